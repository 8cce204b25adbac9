// Cutting a jigsaw picture into pieces for the jigsaw puzzles.
//
// The picture lies in screen coordinates; piece_at(x, y) names the piece of
// each screen pixel (0 for none). For piece i the cut writes:
//   - images/<name>/i.png: the piece's bounding box, the picture inside the
//     piece and pure black (see-through once loaded masked) outside it;
//   - images/<name>/glow/i.png: 35 pixels bigger on every side, a warm
//     light fading out round the outside of the piece and see-through
//     black everywhere else, its inside too (a lone piece's glow is drawn
//     over it);
//   - images/<name>/pieces.txt: the box's top-left corner of every piece,
//     x then y, which is where the piece belongs.
// The pixels along every cut are darkened, so the pieces read as pieces
// even when the picture is whole.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"

inline void cut_jigsaw(const std::string& name, const canvas& picture, int count,
                       const std::function<int(int x, int y)>& piece_at) {
    const int W = picture.w, H = picture.h, margin = 35;
    std::vector<int> owner(size_t(W) * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) owner[size_t(y) * W + x] = piece_at(x, y);
    auto own = [&](int x, int y) { return x < 0 || y < 0 || x >= W || y >= H ? 0 : owner[size_t(y) * W + x]; };

    std::string list;
    for (int i = 1; i <= count; i++) {
        int x0 = W, y0 = H, x1 = -1, y1 = -1;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (own(x, y) == i) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0) throw std::runtime_error(name + ": piece " + std::to_string(i) + " is empty");
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        canvas piece(w, h, rgb(0, 0, 0));
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int sx = x0 + x, sy = y0 + y;
                if (own(sx, sy) != i) continue;
                uint32_t p = picture.get(sx, sy) | 0xFF000000u;
                bool edge = own(sx - 1, sy) != i || own(sx + 1, sy) != i || own(sx, sy - 1) != i || own(sx, sy + 1) != i;
                bool near_edge = own(sx - 2, sy) != i || own(sx + 2, sy) != i || own(sx, sy - 2) != i || own(sx, sy + 2) != i;
                if (edge) p = shade(p, 0.45f);
                else if (near_edge) p = mix(p, rgb(255, 250, 230), 0.35f);
                piece.at(x, y) = not_black(p);
            }
        save_png(piece, "images/" + name + "/" + std::to_string(i) + ".png");

        // The glow: distance from the piece by a two-pass chamfer transform.
        int gw = w + 2 * margin, gh = h + 2 * margin;
        const float far = 1e9f;
        std::vector<float> d(size_t(gw) * gh, far);
        auto at = [&](int x, int y) -> float& { return d[size_t(y) * gw + x]; };
        for (int y = 0; y < gh; y++)
            for (int x = 0; x < gw; x++)
                if (own(x0 - margin + x, y0 - margin + y) == i) at(x, y) = 0;
        const float s = 1.0f, diag = 1.4142f;
        for (int y = 0; y < gh; y++)
            for (int x = 0; x < gw; x++) {
                float& v = at(x, y);
                if (x > 0) v = std::min(v, at(x - 1, y) + s);
                if (y > 0) v = std::min(v, at(x, y - 1) + s);
                if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + diag);
                if (x + 1 < gw && y > 0) v = std::min(v, at(x + 1, y - 1) + diag);
            }
        for (int y = gh - 1; y >= 0; y--)
            for (int x = gw - 1; x >= 0; x--) {
                float& v = at(x, y);
                if (x + 1 < gw) v = std::min(v, at(x + 1, y) + s);
                if (y + 1 < gh) v = std::min(v, at(x, y + 1) + s);
                if (x + 1 < gw && y + 1 < gh) v = std::min(v, at(x + 1, y + 1) + diag);
                if (x > 0 && y + 1 < gh) v = std::min(v, at(x - 1, y + 1) + diag);
            }
        canvas glow(gw, gh, rgb(0, 0, 0));
        for (int y = 0; y < gh; y++)
            for (int x = 0; x < gw; x++) {
                float v = at(x, y);
                if (v <= 0 || v > 24) continue;
                float t = 1 - (v - 1) / 24.0f;   // 1 next to the piece, 0 at 25 pixels
                int a = int(255 * std::min(1.0f, t * t * 1.3f));
                if (a < 8) continue;
                glow.at(x, y) = v < 3 ? rgb(255, 255, 225) : rgb(255, 236, 140, a);
            }
        save_png(glow, "images/" + name + "/glow/" + std::to_string(i) + ".png");
        list += std::to_string(x0) + "\n" + std::to_string(y0) + "\n";
    }
    list.pop_back();
    write_text_file("images/" + name + "/pieces.txt", list);
}
