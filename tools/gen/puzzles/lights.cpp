// The candle room of the lights puzzle: the dark room, the lit room the
// candles are cut from, the sky behind the windows, the flames and the clue.
//
// The candles stand on a 5 x 5 floor of tiles seen in perspective; thin
// brass lines join each candle to its orthogonal neighbours, so the floor
// itself shows which candles one click switches together. A candle stands
// wholly inside its click rectangle, its wick where the flame sprite's
// bottom centre lands.
#include <cmath>
#include <vector>

#include "gen/kit/gen.h"
#include "puzzles/lights_layout.h"

namespace {

constexpr int W = 1024, H = 768;

// The candles and their flames, as the puzzle places them.
constexpr auto& rects = lights_rects;
constexpr auto& flame_scale = lights_flame_scale;
constexpr auto& flame_ox = lights_flame_dx;
constexpr auto& flame_oy = lights_flame_dy;
constexpr int flame_w = 16, flame_h = 59;

int row_of(int k) { return (k - 1) / 5 + 1; }

// Where the flame's bottom centre lands: the top of the wick.
float wick_x(int k) { return rects[k][0] + flame_ox[row_of(k)] + (flame_w / 2) * flame_scale[row_of(k)]; }
float wick_y(int k) { return rects[k][1] + flame_oy[row_of(k)] + (flame_h - 1) * flame_scale[row_of(k)]; }
// The candle stands on the floor just above the bottom of its rectangle.
float dish_ry(int k) { return 2.0f + 4.0f * flame_scale[row_of(k)]; }
float base_y(int k) { return rects[k][3] - 2.0f - dish_ry(k); }
float candle_half_width(int k) { return 3.0f + 14.0f * flame_scale[row_of(k)]; }

// ---------------------------------------------------------------- the windows

struct window_box {
    float x, y, w, h;   // the opening; its top is a half circle
};
const window_box windows[] = {{110, 70, 190, 300}, {417, 50, 190, 320}, {724, 70, 190, 300}};

bool in_window(float x, float y) {
    for (const window_box& b : windows) {
        float r = b.w / 2;
        float cx = b.x + r, top = b.y + r;
        if (x < b.x || x >= b.x + b.w || y >= b.y + b.h) continue;
        if (y >= top) return true;
        float dx = x - cx, dy = y - top;
        if (dx * dx + dy * dy < r * r) return true;
    }
    return false;
}

// ---------------------------------------------------------------- the floor grid

// Row centres on the floor and the spacing of the columns there.
float row_floor_y(int r) { return base_y(5 * (r - 1) + 3); }
float row_spacing(int r) { return float(rects[5 * (r - 1) + 2][0] - rects[5 * (r - 1) + 1][0]); }
float row_centre_x(int r) { return wick_x(5 * (r - 1) + 3); }

// Corner j (0..5) of the tile boundary i (0..5, back to front).
std::pair<float, float> floor_corner(int i, int j) {
    float y, w, cx;
    if (i == 0) {
        y = row_floor_y(1) - (row_floor_y(2) - row_floor_y(1)) / 2;
        w = row_spacing(1) - (row_spacing(2) - row_spacing(1)) / 2;
        cx = row_centre_x(1);
    } else if (i == 5) {
        y = std::min(767.0f, row_floor_y(5) + (row_floor_y(5) - row_floor_y(4)) / 2);
        w = row_spacing(5) + (row_spacing(5) - row_spacing(4)) / 2;
        cx = row_centre_x(5);
    } else {
        y = (row_floor_y(i) + row_floor_y(i + 1)) / 2;
        w = (row_spacing(i) + row_spacing(i + 1)) / 2;
        cx = (row_centre_x(i) + row_centre_x(i + 1)) / 2;
    }
    return {cx + (j - 2.5f) * w, y};
}

const float wall_bottom = 432;

// ---------------------------------------------------------------- painting

void paint_room(canvas& c) {
    // Back wall: dark plaster with soft texture and a wainscot.
    vertical_gradient(c, 0, 0, W, wall_bottom, rgb(30, 28, 48), rgb(22, 20, 36));
    add_noise(c, 0, 0, W, wall_bottom, 6, 3201, 3.0f);
    fill_rect(c, 0, wall_bottom - 60, W, 60, rgb(44, 32, 30));
    line(c, 0, wall_bottom - 60, W, wall_bottom - 60, 3, rgb(84, 64, 50));
    // Floor: stone beyond the tiles.
    vertical_gradient(c, 0, wall_bottom, W, H - wall_bottom, rgb(26, 24, 32), rgb(40, 38, 46));
    add_noise(c, 0, wall_bottom, W, H - wall_bottom, 5, 3202, 3.0f);
    line(c, 0, wall_bottom, W, wall_bottom, 2, rgb(70, 58, 52));

    // Window frames: a stone surround and a cross of glazing bars; the panes
    // themselves are painted afterwards.
    for (const window_box& b : windows) {
        float r = b.w / 2;
        fill_round_rect(c, b.x - 14, b.y - 14, b.w + 28, b.h + 28, r + 14, rgb(70, 66, 84));
        fill_rect(c, b.x - 22, b.y + b.h, b.w + 44, 16, rgb(86, 80, 98));
    }

    // The 5 x 5 tiles, in two shades, with a dark border.
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++) {
            auto a = floor_corner(i, j), b2 = floor_corner(i, j + 1);
            auto d = floor_corner(i + 1, j), e = floor_corner(i + 1, j + 1);
            uint32_t tile = (i + j) % 2 ? rgb(44, 48, 68) : rgb(56, 60, 82);
            fill_polygon(c, {a, b2, e, d}, tile);
        }
    for (int i = 0; i <= 5; i++) {
        auto a = floor_corner(i, 0), b2 = floor_corner(i, 5);
        line(c, a.first, a.second, b2.first, b2.second, 1.5f, rgb(38, 38, 54));
    }
    for (int j = 0; j <= 5; j++) {
        auto a = floor_corner(0, j), b2 = floor_corner(5, j);
        line(c, a.first, a.second, b2.first, b2.second, 1.5f, rgb(38, 38, 54));
    }

    // Brass lines joining orthogonal neighbours: what one click switches.
    for (int k = 1; k <= 25; k++) {
        int r = row_of(k), col = (k - 1) % 5 + 1;
        float x = wick_x(k), y = base_y(k);
        uint32_t brass = rgb(150, 122, 64);
        float width = 1.0f + 2.0f * flame_scale[r];
        if (col < 5) line(c, x, y, wick_x(k + 1), base_y(k + 1), width, brass);
        if (r < 5) line(c, x, y, wick_x(k + 5), base_y(k + 5), width, brass);
    }

}

void paint_candles(canvas& c, bool lit) {
    for (int k = 1; k <= 25; k++) {
        float s = flame_scale[row_of(k)];
        float cx = wick_x(k), top = wick_y(k) + 3 * s, bottom = base_y(k);
        float hw = candle_half_width(k);
        // brass dish
        fill_ellipse(c, cx, bottom, hw * 2.0f, dish_ry(k), lit ? rgb(196, 150, 70) : rgb(104, 86, 60));
        fill_ellipse(c, cx, bottom - 1, hw * 1.5f, dish_ry(k) * 0.7f, lit ? rgb(230, 186, 96) : rgb(124, 104, 74));
        // wax
        uint32_t wax_left = lit ? rgb(255, 236, 196) : rgb(150, 150, 172);
        uint32_t wax_right = lit ? rgb(222, 184, 130) : rgb(104, 104, 128);
        for (float x = cx - hw; x < cx + hw; x += 1.0f) {
            float t = (x - (cx - hw)) / (2 * hw);
            fill_rect(c, x, top, 1.0f, bottom - top, mix(wax_left, wax_right, t));
        }
        fill_ellipse(c, cx, top, hw, 1.5f + 3 * s, lit ? rgb(255, 246, 220) : rgb(170, 170, 190));
        // wick: dark when out, glowing at its tip when lit
        line(c, cx, top, cx, top - 5 * s - 1, 1.0f + s, lit ? rgb(120, 60, 30) : rgb(30, 26, 26));
        if (lit) fill_circle(c, cx, top - 5 * s - 1, 1.0f + 1.5f * s, rgb(255, 200, 90));
    }
}

// A warm glow inside each candle's rectangle, fading to nothing at its
// edge, so that the lit picture cut from it meets the dark room seamlessly.
void paint_halos(canvas& c) {
    for (int k = 1; k <= 25; k++) {
        float x1 = rects[k][0], y1 = rects[k][1], x2 = rects[k][2], y2 = rects[k][3];
        float cx = wick_x(k), cy = wick_y(k) - 2;
        float rx = std::min(cx - x1, x2 - cx) - 1, ry = std::min(cy - y1, y2 - cy) - 1;
        // a taller glow: centre lower so the whole flame and candle sit in it
        cy = (y1 + y2) / 2;
        ry = (y2 - y1) / 2 - 1;
        for (int y = int(y1); y < int(y2); y++)
            for (int x = int(x1); x < int(x2); x++) {
                float dx = (x - cx) / rx, dy = (y - cy) / ry;
                float d = std::sqrt(dx * dx + dy * dy);
                if (d >= 1) continue;
                float a = (1 - d) * (1.2f - d) * 0.8f;
                c.blend_pixel(x, y, rgb(255, 196, 96), a);
            }
    }
}

// The window panes become pure black (unlit: the sky shows there) or take
// the sky (unlit0, lit); everything else stays off pure black.
void finish_room(canvas& c, const canvas* sky) {
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            if (in_window(x + 0.5f, y + 0.5f)) c.at(x, y) = sky ? sky->get(x, y) : rgb(0, 0, 0);
    // glazing bars over the panes
    for (const window_box& b : windows) {
        float cx = b.x + b.w / 2;
        uint32_t bar = rgb(62, 50, 44);
        fill_rect(c, cx - 3, b.y, 6, b.h, bar);
        fill_rect(c, b.x, b.y + b.h * 0.55f, b.w, 6, bar);
        fill_rect(c, b.x, b.y + b.h * 0.25f, b.w, 5, bar);
    }
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            uint32_t& p = c.at(x, y);
            p |= 0xFF000000u;
            if (sky || !in_window(x + 0.5f, y + 0.5f)) p = not_black(p);
        }
}

// Dusk at the top fading to a starry night below; the windows show ever
// lower parts of it as the sky rises.
canvas paint_sky() {
    const int sh = 1228;
    canvas sky(W, sh, rgb(0, 0, 0));
    const uint32_t stops[] = {rgb(250, 196, 140), rgb(226, 128, 120), rgb(132, 84, 140), rgb(48, 46, 108),
                              rgb(18, 22, 60), rgb(10, 12, 36)};
    const int n = 6;
    for (int y = 0; y < sh; y++) {
        float t = float(y) / (sh - 1) * (n - 1);
        int i = std::min(n - 2, int(t));
        uint32_t col = mix(stops[i], stops[i + 1], t - i);
        for (int x = 0; x < W; x++) sky.at(x, y) = col;
    }
    add_noise(sky, 0, 0, W, sh, 4, 3203, 40.0f);
    // stars, more of them lower down
    gen_rng rng(3204);
    for (int i = 0; i < 900; i++) {
        int x = rng.range(0, W - 1), y = rng.range(300, sh - 1);
        float depth = float(y - 300) / (sh - 300);
        if (rng.uniform(0, 1) > depth) continue;
        float r = rng.uniform(0.6f, 1.6f);
        fill_circle(sky, x, y, r, mix(rgb(200, 200, 230), rgb(255, 255, 240), rng.uniform(0, 1)));
    }
    // the moon, risen by the time the night is deep
    fill_circle(sky, 700, 760, 34, rgb(250, 244, 214));
    fill_circle(sky, 714, 750, 30, mix(rgb(48, 46, 108), rgb(18, 22, 60), 0.4f));
    return sky;
}

// Five flickering flames on black, each with its base at the bottom centre.
canvas paint_flames() {
    canvas strip(flame_w * 5, flame_h, rgb(0, 0, 0));
    const float sway[5] = {0.0f, 1.2f, -1.0f, 0.6f, -0.5f};
    const float height[5] = {54, 57, 52, 56, 53};
    for (int f = 0; f < 5; f++) {
        canvas one(flame_w, flame_h, 0);
        float cx = flame_w / 2.0f, base = flame_h - 1.0f;
        auto teardrop = [&](float hgt, float halfw, uint32_t colour) {
            std::vector<std::pair<float, float>> pts;
            for (int i = 0; i <= 24; i++) {
                float t = float(i) / 24;   // 0 at the tip, 1 at the base
                float y = base - hgt * (1 - t);
                float wdt = halfw * std::sin(t * 3.14159f * 0.85f + 0.15f) * std::sqrt(t);
                pts.push_back({cx + sway[f] * (1 - t) * (1 - t) + wdt, y});
            }
            for (int i = 24; i >= 0; i--) {
                float t = float(i) / 24;
                float y = base - hgt * (1 - t);
                float wdt = halfw * std::sin(t * 3.14159f * 0.85f + 0.15f) * std::sqrt(t);
                pts.push_back({cx + sway[f] * (1 - t) * (1 - t) - wdt, y});
            }
            fill_polygon(one, pts, colour);
        };
        teardrop(height[f], 7.5f, rgb(255, 120, 30));
        teardrop(height[f] * 0.8f, 5.5f, rgb(255, 190, 60));
        teardrop(height[f] * 0.55f, 3.6f, rgb(255, 244, 170));
        fill_ellipse(one, cx, base - 4, 2.2f, 4.0f, rgb(140, 170, 255));
        // onto black: nearly clear pixels become the transparent black,
        // the rest are kept off pure black
        for (int y = 0; y < flame_h; y++)
            for (int x = 0; x < flame_w; x++) {
                uint32_t p = one.at(x, y);
                int a = p >> 24;
                uint32_t out = a < 40 ? rgb(0, 0, 0) : not_black(shade(p | 0xFF000000u, a / 255.0f));
                strip.at(f * flame_w + x, y) = out;
            }
    }
    return strip;
}

// The clue: a card showing a candle-lit doorway that has opened.
canvas paint_clue() {
    const int cw = 360, ch = 276;
    canvas c(cw, ch, rgb(60, 44, 30));
    fill_round_rect(c, 6, 6, cw - 12, ch - 12, 14, rgb(236, 220, 184));
    add_noise(c, 6, 6, cw - 12, ch - 12, 10, 3205, 16.0f);
    rect_outline(c, 14, 14, cw - 28, ch - 28, 2, rgb(150, 116, 70));
    // the doorway with light pouring out
    float dx = 130, dy = 44, dw = 100, dh = 150;
    fill_round_rect(c, dx - 10, dy - 10, dw + 20, dh + 10, 50, rgb(120, 104, 96));
    fill_round_rect(c, dx, dy, dw, dh, 46, rgb(255, 226, 150));
    radial_gradient(c, dx + dw / 2, dy + dh * 0.6f, 60, rgb(255, 250, 220), rgb(255, 226, 150, 0));
    fill_polygon(c, {{dx, dy + dh}, {dx + dw, dy + dh}, {dx + dw + 60, 222}, {dx - 60, 222}}, rgb(250, 214, 140, 200));
    // two candles either side
    for (float x : {78.0f, 282.0f}) {
        fill_rect(c, x - 7, 140, 14, 50, rgb(250, 240, 210));
        fill_ellipse(c, x, 190, 16, 5, rgb(190, 150, 70));
        fill_ellipse(c, x, 128, 5, 11, rgb(255, 170, 50));
        fill_ellipse(c, x, 132, 2.5f, 6, rgb(255, 240, 170));
    }
    // the line keeps clear of the inner rule at the card's foot
    text(c, "The way on is lit", cw / 2.0f, 226, 22, rgb(80, 52, 30), "serif-bold", true);
    return c;
}

}  // namespace

GEN_MODULE(lights) {
    canvas sky = paint_sky();
    save_png(sky, "images/lights/sky.png");

    canvas room(W, H, rgb(30, 30, 40));
    paint_room(room);

    canvas unlit = room;
    paint_candles(unlit, false);
    canvas unlit0 = unlit;
    finish_room(unlit, nullptr);
    save_png(unlit, "images/lights/unlit.png");
    finish_room(unlit0, &sky);
    save_png(unlit0, "images/lights/unlit0.png");

    // Only the candles' rectangles of the lit room are used: glow, then the lit candle.
    canvas lit = room;
    paint_halos(lit);
    paint_candles(lit, true);
    finish_room(lit, &sky);
    save_png(lit, "images/lights/lit.png");

    save_png(paint_flames(), "images/lights/flames.png");
    save_png(paint_clue(), "images/lights/clue.png");
}
