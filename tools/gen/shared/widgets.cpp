// Shared widget art: button stock pictures, dice faces, win badges, move
// arrow pieces and the movie border.
#include <cmath>

#include "gen/kit/gen.h"

namespace {

constexpr uint32_t black = rgb(0, 0, 0);

// A rounded rectangle filled with a vertical gradient, edges anti-aliased.
void fill_round_gradient(canvas& c, float x, float y, float w, float h, float r, uint32_t top, uint32_t bottom) {
    canvas mask(c.w, c.h, 0);
    fill_round_rect(mask, x, y, w, h, r, rgb(255, 255, 255));
    for (int py = 0; py < c.h; py++) {
        const float t = h > 1 ? std::fmin(1.0f, std::fmax(0.0f, (py - y) / (h - 1))) : 0;
        const uint32_t colour = mix(top, bottom, t);
        for (int px = 0; px < c.w; px++) {
            const float cover = float(mask.at(px, py) >> 24) / 255.0f;
            if (cover > 0) c.blend_pixel(px, py, colour, cover);
        }
    }
}

// ---------------------------------------------------------------- buttons

// One button body: left cap, a one-pixel middle strip, right cap. The caps'
// corners are pure black on purpose: the composed button is masked.
void make_buttons() {
    const int cap = 14, h = 40, w = cap * 2 + 1;
    canvas body(w, h, black);
    fill_round_rect(body, 0.5f, 0.5f, w - 1.0f, h - 1.0f, 12, rgb(170, 215, 245));
    fill_round_gradient(body, 2, 2, w - 4.0f, h - 4.0f, 10, rgb(64, 120, 178), rgb(22, 50, 96));
    fill_round_rect(body, 5, 4, w - 10.0f, 7, 3.5f, rgb(255, 255, 255, 45));   // soft highlight
    save_png(crop(body, 0, 0, cap, h), "images/buttons/left.png");
    save_png(crop(body, cap, 0, 1, h), "images/buttons/1.png");
    save_png(crop(body, cap + 1, 0, cap, h), "images/buttons/right.png");
}

// ---------------------------------------------------------------- dice

void pips(canvas& c, float x0, float y0, float size, int face, uint32_t colour) {
    const float a = size * 0.25f, m = size * 0.5f, b = size * 0.75f, r = size * 0.085f;
    auto pip = [&](float px, float py) { fill_circle(c, x0 + px, y0 + py, r, colour); };
    if (face % 2 == 1) pip(m, m);
    if (face >= 2) pip(a, a), pip(b, b);
    if (face >= 4) pip(b, a), pip(a, b);
    if (face == 6) pip(a, m), pip(b, m);
}

canvas die(int face, float size) {
    canvas c(100, 100, 0);
    const float x0 = (100 - size) / 2, y0 = (100 - size) / 2;
    fill_round_rect(c, x0 + 3, y0 + 4, size, size, size * 0.16f, rgb(40, 30, 20, 110));   // shadow
    fill_round_rect(c, x0, y0, size, size, size * 0.16f, rgb(120, 96, 60));
    fill_round_gradient(c, x0 + 2, y0 + 2, size - 4, size - 4, size * 0.14f, rgb(255, 252, 238), rgb(218, 204, 172));
    pips(c, x0, y0, size, face, face == 1 ? rgb(170, 24, 30) : rgb(24, 28, 60));
    return c;
}

void make_dice() {
    for (int k = 1; k <= 6; k++) {
        save_png(die(k, 86), "images/dice/" + std::to_string(k) + ".png");
        // The tumbling look: smaller, turned and smeared.
        canvas small = die(k, 68);
        canvas tumble(100, 100, 0);
        const float base = 18.0f + 9.0f * k;
        for (int s = 0; s < 4; s++) {
            canvas turned = rotated(small, base - 8.0f * s);
            for (auto& p : turned.px) {
                const uint32_t a = (p >> 24) * (s == 0 ? 255u : 70u) / 255u;
                p = (p & 0x00FFFFFFu) | (a << 24);
            }
            blit(tumble, turned, 0, 0);
        }
        save_png(tumble, "images/dice/1" + std::to_string(k) + ".png");
    }
}

// ---------------------------------------------------------------- win badges

std::vector<std::pair<float, float>> star(float cx, float cy, float r_out, float r_in) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; i++) {
        const float a = float(M_PI) * (-0.5f + i / 5.0f);
        const float r = i % 2 == 0 ? r_out : r_in;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void make_badges() {
    const int w = 136, h = 40;
    for (int n = 0; n <= 4; n++) {
        canvas c(w, h, 0);
        fill_round_rect(c, 0.5f, 0.5f, w - 1.0f, h - 1.0f, 19, rgb(250, 232, 170, 235));
        fill_round_rect(c, 2.5f, 2.5f, w - 5.0f, h - 5.0f, 17, rgb(92, 40, 30, 235));
        for (int i = 0; i < 4; i++) {
            const float cx = 23 + i * 30.0f, cy = h / 2.0f + 1;
            if (i < n) {
                fill_polygon(c, star(cx, cy, 14, 6), rgb(255, 214, 60));
                fill_polygon(c, star(cx - 1, cy - 1, 7, 3), rgb(255, 246, 190));
            } else {
                fill_polygon(c, star(cx, cy, 13, 5.5f), rgb(150, 110, 90));
                fill_polygon(c, star(cx, cy, 10, 4), rgb(110, 62, 48));
            }
        }
        save_png(c, "images/score/" + std::to_string(n) + ".png");
    }
}

// ---------------------------------------------------------------- arrows

// A 24 x 24 arrow head pointing at `deg` (0 up, 90 right, clockwise).
canvas head(float deg) {
    canvas c(24, 24, 0);
    const float a = deg * float(M_PI) / 180.0f;
    auto pt = [&](float fx, float fy) {   // fx across, fy along the point
        const float x = 12 + fx * std::cos(a) + fy * std::sin(a);
        const float y = 12 + fx * std::sin(a) - fy * std::cos(a);
        return std::pair<float, float>(x, y);
    };
    fill_polygon(c, {pt(0, 11.5f), pt(10.5f, -8.5f), pt(0, -4), pt(-10.5f, -8.5f)}, rgb(120, 10, 10));
    fill_polygon(c, {pt(0, 9), pt(8, -6.5f), pt(0, -2.5f), pt(-8, -6.5f)}, rgb(236, 36, 30));
    return c;
}

void make_arrows() {
    const float a_deg[5] = {0, 45, 225, 315, 135};   // up-right, down-left, up-left, down-right
    const float b_deg[5] = {0, 0, 90, 180, 270};      // up, right, down, left
    for (int k = 1; k <= 4; k++) {
        save_png(head(a_deg[k]), "images/arrow/a" + std::to_string(k) + ".png");
        save_png(head(b_deg[k]), "images/arrow/b" + std::to_string(k) + ".png");
    }
    const int cell = 76;
    canvas up(cell, cell, 0), down(cell, cell, 0);
    // A chain piece is drawn 2 pixels left of the centre it starts from and
    // 2 pixels below the square it spans, so the bands that run from centre
    // to centre lie on y = cell - x (up) and y = x - 4 (down).
    line(up, 0, float(cell), float(cell), 0, 6, rgb(236, 36, 30));
    line(down, 3, -1, cell + 1.0f, cell - 3.0f, 6, rgb(236, 36, 30));
    save_png(up, "images/arrow/up.png");
    save_png(down, "images/arrow/down.png");
}

// ---------------------------------------------------------------- movie border

void make_movie_frame() {
    const int w = 602, h = 474, b = 45;
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, float(w), float(h), 22, rgb(70, 38, 22));
    fill_round_rect(c, 6, 6, w - 12.0f, h - 12.0f, 18, rgb(196, 150, 70));
    fill_round_rect(c, 12, 12, w - 24.0f, h - 24.0f, 14, rgb(120, 74, 36));
    add_noise(c, 12, 12, w - 24.0f, h - 24.0f, 18, 4101, 6.0f);
    // Studs around the border.
    for (int i = 0; i < 14; i++) {
        const float x = 28 + i * (w - 56.0f) / 13;
        fill_circle(c, x, 26, 6, rgb(240, 206, 110));
        fill_circle(c, x, h - 26.0f, 6, rgb(240, 206, 110));
    }
    for (int i = 1; i < 10; i++) {
        const float y = 26 + i * (h - 52.0f) / 10;
        fill_circle(c, 26, y, 6, rgb(240, 206, 110));
        fill_circle(c, w - 26.0f, y, 6, rgb(240, 206, 110));
    }
    rect_outline(c, b - 5.0f, b - 5.0f, 512 + 10.0f, 384 + 10.0f, 4, rgb(250, 226, 150));
    // The window the movie plays in: transparent.
    for (int y = b; y < b + 384; y++)
        for (int x = b; x < b + 512; x++) c.at(x, y) = 0;
    save_png(c, "movie/frame.png");
}

}   // namespace

GEN_MODULE(widgets) {
    make_buttons();
    make_dice();
    make_badges();
    make_arrows();
    make_movie_frame();
}
