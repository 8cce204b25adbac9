// Animation pictures and the characters' pictures.
#include <algorithm>
#include <cmath>

#include "gen/world/anim_art.h"
#include "gen/shared/characters.h"

namespace {

// Pixels below this alpha count as empty; the rest are kept off pure black,
// since the game loads these pictures masked.
void finish_masked(canvas& c) {
    for (auto& p : c.px) p = ((p >> 24) < 8) ? 0 : not_black(p);
}

// A soft halo around the figure: alpha falls off over 35 pixels outside it
// and the figure itself stays clear so that it shows through.
canvas glow_for(const canvas& big) {
    // The result is 70 pixels wider and taller than the figure, whose top left corner falls at
    // (35, 35) in it. Code that lays the halo behind the figure has to shift it by 35 both ways.
    const int pad = 35;
    int w = big.w + 2 * pad, h = big.h + 2 * pad;
    // 1e9 means "not reached yet". If no pixel of the figure has alpha above 100, nothing seeds a
    // distance and the halo comes out empty.
    std::vector<float> d(size_t(w) * h, 1e9f);
    for (int y = 0; y < big.h; y++)
        for (int x = 0; x < big.w; x++)
            if ((big.get(x, y) >> 24) > 100) d[size_t(y + pad) * w + x + pad] = 0;
    // Two-pass chamfer distance.
    const float a = 1.0f, b = 1.4142f;
    // The four neighbours read here were visited earlier in the scan, so their distances are up to
    // date. This pass carries distances right and down; the next one, scanning in reverse, carries
    // them left and up. A changed scan order would read stale values.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            float& v = d[size_t(y) * w + x];
            if (x > 0) v = std::min(v, d[size_t(y) * w + x - 1] + a);
            if (y > 0) v = std::min(v, d[size_t(y - 1) * w + x] + a);
            if (x > 0 && y > 0) v = std::min(v, d[size_t(y - 1) * w + x - 1] + b);
            if (x < w - 1 && y > 0) v = std::min(v, d[size_t(y - 1) * w + x + 1] + b);
        }
    for (int y = h - 1; y >= 0; y--)
        for (int x = w - 1; x >= 0; x--) {
            float& v = d[size_t(y) * w + x];
            if (x < w - 1) v = std::min(v, d[size_t(y) * w + x + 1] + a);
            if (y < h - 1) v = std::min(v, d[size_t(y + 1) * w + x] + a);
            if (x < w - 1 && y < h - 1) v = std::min(v, d[size_t(y + 1) * w + x + 1] + b);
            if (x > 0 && y < h - 1) v = std::min(v, d[size_t(y + 1) * w + x - 1] + b);
        }
    canvas g(w, h, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            float v = d[size_t(y) * w + x];
            if (v <= 0 || v > pad) continue;
            float t = 1.0f - v / pad;
            // Squaring makes the light fade fast: at distance 7, t is 0.8 and alpha 150; at 28
            // alpha is 9. Beyond about 28.5 it falls under 8 and is dropped, so the visible glow
            // ends before the full 35.
            int al = int(235 * t * t);
            if (al < 8) continue;
            g.at(x, y) = rgb(255, 226, 110, al);
        }
    return g;
}

// The 100-pixel portrait: the figure on a round badge.
canvas portrait_for(const canvas& big, int k) {
    // Indexed by character number, 1 to 6; entry 0 only fills the slot.
    static const uint32_t backs[7] = {0,
                                      rgb(255, 236, 200),
                                      rgb(215, 245, 215),
                                      rgb(230, 220, 250),
                                      rgb(240, 226, 205),
                                      rgb(255, 245, 200),
                                      rgb(210, 240, 245)};
    canvas p(100, 100, 0);
    fill_circle(p, 50, 50, 49.5f, rgb(70, 56, 96));
    fill_circle(p, 50, 50, 46, backs[k]);
    // The longer side becomes 84 pixels: a 168 x 336 figure gets s = 0.25 and ends as 42 x 84,
    // placed at (29, 10).
    float s = 84.0f / std::max(big.w, big.h);
    canvas fig = scaled(big, int(big.w * s), int(big.h * s));
    blit(p, fig, 50 - fig.w / 2, 52 - fig.h / 2);
    // Keep the figure inside the badge.
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 100; x++) {
            float dx = x + 0.5f - 50, dy = y + 0.5f - 50;
            // The corners of an 84-pixel square lie about 59 from the centre, past the 49.5 rim,
            // so a wide figure would otherwise stick out of the badge.
            if (dx * dx + dy * dy > 49.5f * 49.5f) p.at(x, y) = 0;
        }
    finish_masked(p);
    return p;
}

// Builds the bush from three layers of circles, dark, middle and light, each smaller and sitting
// higher than the last, which reads as light from above. The dry value blends the greens towards
// olive, from 0 to 1.
void bush(canvas& c, float cx, float cy, float r, uint64_t seed, float dry = 0) {
    gen_rng rng(seed);
    uint32_t dark = mix(rgb(40, 96, 44), rgb(78, 88, 40), dry), mid = mix(rgb(62, 130, 58), rgb(110, 120, 56), dry),
             light = mix(rgb(96, 165, 80), rgb(150, 150, 80), dry);
    for (int i = 0; i < 9; i++) {
        float x = cx + rng.uniform(-r, r), y = cy + rng.uniform(-r * 0.35f, r * 0.25f);
        fill_circle(c, x, y, r * rng.uniform(0.45f, 0.7f), dark);
    }
    for (int i = 0; i < 9; i++) {
        float x = cx + rng.uniform(-r * 0.85f, r * 0.85f), y = cy + rng.uniform(-r * 0.4f, r * 0.1f);
        fill_circle(c, x, y, r * rng.uniform(0.3f, 0.5f), mid);
    }
    for (int i = 0; i < 6; i++) {
        float x = cx + rng.uniform(-r * 0.7f, r * 0.7f), y = cy + rng.uniform(-r * 0.5f, -r * 0.1f);
        fill_circle(c, x, y, r * rng.uniform(0.12f, 0.22f), light);
    }
}

// Blades start every 5 pixels but are 8 wide at the foot, so they overlap into an unbroken strip.
// They rise from base to between half and full height, and their tips lean up to 14 pixels either
// way.
void grass(canvas& c, float x1, float x2, float base, float height, uint64_t seed) {
    gen_rng rng(seed);
    for (float x = x1; x < x2; x += 5) {
        float hgt = height * rng.uniform(0.5f, 1.0f);
        float lean = rng.uniform(-14, 14);
        uint32_t col = mix(rgb(60, 120, 50), rgb(120, 175, 80), rng.uniform(0, 1));
        fill_polygon(c, {{x - 4, base}, {x + 4, base}, {x + lean, base - hgt}}, col);
    }
}

}  // namespace

void paint_rock_foreground(canvas& c, int scene_number) {
    // Any number other than 61 takes the scene 10 branch. In both branches the grass comes last,
    // so its blades stand in front of the bushes, rooted at the bottom edge, 768.
    if (scene_number == 61) {
        // Bushes along the foot of the slope the rock rolls down behind.
        for (int i = 0; i < 9; i++) bush(c, 170 + i * 80, 740 - (i % 2) * 14, 70, 6100 + i, 0.6f);
        grass(c, 120, 850, 768, 60, 6199);
    } else {
        // Tall grass and a bush in front of the rock's resting place.
        bush(c, 900, 735, 80, 1000);
        grass(c, 440, 980, 768, 70, 1099);
    }
}

canvas paint_tunes_panel() {
    canvas p(730, 125, 0);
    fill_round_rect(p, 0, 0, 730, 125, 18, rgb(70, 44, 26));
    fill_round_rect(p, 4, 4, 722, 117, 15, rgb(150, 98, 56));
    add_noise(p, 4, 4, 722, 117, 18, 8300, 6);
    // Five fragment buttons, each with a note, and the listen / test button.
    static const int boxes[6][4] = {{541, 16, 711, 69}, {62, 14, 129, 58},  {159, 15, 228, 57},
                                    {257, 15, 324, 56}, {354, 16, 420, 57}, {448, 16, 517, 56}};
    static const uint32_t cols[6] = {rgb(80, 120, 200), rgb(210, 80, 80),  rgb(230, 160, 60),
                                     rgb(90, 170, 90),  rgb(90, 150, 210), rgb(170, 100, 190)};
    for (int i = 0; i < 6; i++) {
        float x = boxes[i][0], y = boxes[i][1], w = boxes[i][2] - x, h = boxes[i][3] - y;
        fill_round_rect(p, x, y, w, h, 12, rgb(40, 28, 20));
        fill_round_rect(p, x + 3, y + 3, w - 6, h - 6, 10, shade(cols[i], 0.75f));
        if (i == 0) {
            text(p, "Listen / Test", x + w / 2, y + 12, 22, rgb(250, 245, 225), "sans-bold", true);
        } else {
            float cx = x + w / 2, cy = y + h / 2;
            fill_ellipse(p, cx - 6, cy + 8, 9, 7, rgb(250, 245, 225));
            line(p, cx + 2, cy + 8, cx + 2, cy - 14, 3, rgb(250, 245, 225));
            line(p, cx + 2, cy - 14, cx + 11, cy - 8, 3, rgb(250, 245, 225));
            text(p, std::to_string(i), x + 7, y + 4, 14, rgb(250, 245, 225), "sans-bold");
        }
    }
    text(p, "Play each tune, then test your ear", 365, 84, 22, rgb(255, 240, 200), "serif-bold", true);
    finish_masked(p);
    return p;
}

GEN_MODULE(anims) {
    for (int k = 1; k <= 6; k++) {
        // The character's name becomes the file name in four folders, so renaming a character
        // renames its pictures.
        const character_info& ci = characters[k];
        canvas big = paint_character(k);
        std::string n = ci.name;
        save_png(big, "images/icons/" + n + ".png");
        // Portrait and halo are made from the full-size figure, not from this reduced copy, so
        // they lose no detail to a second scaling.
        canvas small = scaled(big, int(std::lround(ci.w * 0.4f)), int(std::lround(ci.h * 0.4f)));
        finish_masked(small);
        save_png(small, "images/icons/small/" + n + ".png");
        save_png(portrait_for(big, k), "images/icons/s100/" + n + ".png");
        save_png(glow_for(big), "images/icons/glow/" + n + ".png");
    }
    for (int s : {61, 10}) {
        // Starting from an empty canvas leaves only the foreground in the file, with everything
        // around it transparent.
        canvas fg(1024, 768, 0);
        paint_rock_foreground(fg, s);
        finish_masked(fg);
        save_png(fg, "overlay/" + std::to_string(s) + ".png");
    }
    save_png(paint_tunes_panel(), "overlay/tunes.png");
}
