// The kaleidoscope's pictures: the colourful picture seen through the lens,
// the quarter mask, the lens rim and the title.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

#include <algorithm>
#include <cmath>

namespace {

// Large and busy enough to fill the lens at every angle: 1200 x 1200, with
// no pure black (it would be transparent) and no pure white (the lens turns
// it into black).
void make_picture() {
    const int s = 1200;
    canvas c(s, s);
    for (int y = 0; y < s; y++)
        for (int x = 0; x < s; x++) {
            float hue = std::fmod(x * 0.15f + y * 0.1f + 40 * std::sin(y * 0.01f), 360.0f);
            c.at(x, y) = hsv(hue, 0.55f, 0.6f);
        }
    gen_rng r(4102);
    for (int k = 0; k < 1600; k++) {
        float cx = r.uniform(0, s), cy = r.uniform(0, s), rad = r.uniform(4, 40);
        uint32_t col = hsv(r.uniform(0, 360), r.uniform(0.5f, 1.0f), r.uniform(0.6f, 1.0f), r.range(150, 230));
        switch (k % 4) {
        case 0: fill_circle(c, cx, cy, rad, col); break;
        case 1: ring(c, cx, cy, rad, r.uniform(2, 6), col); break;
        case 2: {
            std::vector<std::pair<float, float>> star;
            int n = r.range(5, 8);
            float turn = r.uniform(0, 6.283f);
            for (int i = 0; i < 2 * n; i++) {
                float a = turn + i * 3.14159265f / n, rr = i % 2 ? rad * 0.45f : rad;
                star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
            }
            fill_polygon(c, star, col);
            break;
        }
        default:
            line(c, cx, cy, cx + r.uniform(-90, 90), cy + r.uniform(-90, 90), r.uniform(2, 5), col);
        }
    }
    for (auto& p : c.px) {
        int red = std::clamp(int(p >> 16 & 255), 16, 248), g = std::clamp(int(p >> 8 & 255), 16, 248),
            b = std::clamp(int(p & 255), 16, 248);
        p = rgb(red, g, b);
    }
    save_png(c, "images/rewards/kaleid/img.png");
}

// One quarter of the lens, whose bottom-right corner is the lens centre:
// pure black (shown) in the 45-degree sector between the leftward direction
// and the up-left diagonal, pure white (hidden) elsewhere, no soft edge.
void make_mask() {
    canvas c(128, 128);
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++) {
            int dx = 128 - x, dy = 128 - y;
            bool shown = dx * dx + dy * dy <= 128 * 128 && y >= x;
            c.at(x, y) = shown ? rgb(0, 0, 0) : rgb(255, 255, 255);
        }
    save_png(c, "images/rewards/kaleid/mask.png");
}

// A brass rim around the 256-pixel lens, transparent inside and outside.
void make_ring() {
    const int s = 272;
    canvas c(s, s, 0);
    float m = s / 2.0f;
    ring(c, m, m, 131, 10, rgb(120, 85, 30));
    ring(c, m, m, 131, 6, rgb(205, 160, 70));
    ring(c, m - 1, m - 1, 131.5f, 2, rgb(250, 220, 140));
    for (int k = 0; k < 16; k++) {
        float a = k * 3.14159265f / 8;
        fill_circle(c, m + 131 * std::cos(a), m + 131 * std::sin(a), 2.2f, rgb(110, 75, 25));
    }
    lift_black(c);
    save_png(c, "images/rewards/kaleid/ring.png");
}

void make_title() {
    const std::string t = "Kaleidoscope";
    int w = text_width(t, 56, "serif-bold") + 40;
    canvas c(w, 90, 0);
    text(c, t, w / 2.0f + 3, 15, 56, rgb(60, 20, 80, 180), "serif-bold", true);
    text(c, t, w / 2.0f, 12, 56, rgb(250, 210, 90), "serif-bold", true);
    lift_black(c);
    save_png(c, "images/rewards/kaleid/title.png");
}

}   // namespace

GEN_MODULE(kaleid) {
    reward_music({"reward_cans", 62, 0, 120, {1.0f, 0.2f, 0.4f, 0.1f}, 2});
    make_picture();
    make_mask();
    make_ring();
    make_title();
}
