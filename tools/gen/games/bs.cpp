// The fleet puzzle's pictures: the twelve tiles of the grid and the palette
// (blank, the ship parts, water, the row and column water fills and "some
// ship part"), the green tiles of completed ships, the ship silhouettes of
// the fleet tally, its label and the rope surround of the grid.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/bs_layout.h"

#include <string>

namespace {

const uint32_t paper = rgb(226, 232, 238), sea = rgb(70, 130, 200), hull = rgb(80, 86, 96);

void waves(canvas& c, uint32_t colour) {
    for (int k = 0; k < 3; k++) {
        float y = 14 + k * 16;
        for (int x = 4; x < 56; x += 12) {
            line(c, x, y + 3, x + 6, y, 2.2f, colour);
            line(c, x + 6, y, x + 12, y + 3, 2.2f, colour);
        }
    }
}

// A ship part on a pale tile: code 1 single, 2 middle, 3..6 the four ends.
canvas ship_tile(int code, uint32_t body, uint32_t ground) {
    const int s = bs_cell;
    canvas c(s, s, ground);
    float m = 9;
    switch (code) {
    case 1: fill_circle(c, 30, 30, 21, body); break;
    case 2: fill_rect(c, 0, m, s, s - 2 * m, body); break;
    case 3:
        fill_circle(c, 30, 30, 21, body);
        fill_rect(c, 30, m, 30, s - 2 * m, body);
        break;
    case 4:
        fill_circle(c, 30, 30, 21, body);
        fill_rect(c, 0, m, 30, s - 2 * m, body);
        break;
    case 5:
        fill_circle(c, 30, 30, 21, body);
        fill_rect(c, m, 30, s - 2 * m, 30, body);
        break;
    case 6:
        fill_circle(c, 30, 30, 21, body);
        fill_rect(c, m, 0, s - 2 * m, 30, body);
        break;
    default: break;
    }
    if (code >= 1 && code <= 6) fill_circle(c, 30, 30, 5, mix(body, rgb(255, 255, 255), 0.45f));   // a porthole
    lift_black(c);
    return c;
}

canvas plain_tile(int code) {
    const int s = bs_cell;
    canvas c(s, s, paper);
    if (code == 7) fill_circle(c, 30, 30, 3, rgb(160, 160, 170));
    if (code == 8) {
        fill(c, sea);
        waves(c, rgb(180, 215, 245));
    }
    if (code == 9 || code == 10) {
        fill(c, rgb(120, 170, 225));
        waves(c, rgb(200, 225, 250));
        uint32_t ink = rgb(20, 40, 90);
        if (code == 9) {
            line(c, 8, 30, 52, 30, 4, ink);
            fill_polygon(c, {{4, 30}, {14, 22}, {14, 38}}, ink);
            fill_polygon(c, {{56, 30}, {46, 22}, {46, 38}}, ink);
        } else {
            line(c, 30, 8, 30, 52, 4, ink);
            fill_polygon(c, {{30, 4}, {22, 14}, {38, 14}}, ink);
            fill_polygon(c, {{30, 56}, {22, 46}, {38, 46}}, ink);
        }
    }
    if (code == 11) {
        fill_round_rect(c, 14, 14, 32, 32, 6, hull);
        text(c, "?", 30, 15, 26, rgb(240, 240, 240), "sans-bold", true);
    }
    lift_black(c);
    return c;
}

// A ship of n cells, white on black, for the tally (tinted when drawn).
canvas silhouette(int n) {
    const int widths[5] = {0, 56, 76, 120, 190};
    int w = widths[n], h = 36;
    canvas c(w, h, rgb(0, 0, 0));
    float cell = float(w) / n;
    fill_round_rect(c, 2, 8, w - 4, h - 16, (h - 16) / 2.0f, rgb(255, 255, 255));
    for (int k = 1; k < n; k++) line(c, cell * k, 10, cell * k, h - 10, 1.5f, rgb(120, 120, 120));
    fill_rect(c, w / 2.0f - 6, 2, 12, 8, rgb(255, 255, 255));   // a small bridge
    return c;
}

}   // namespace

GEN_MODULE(bs) {
    for (int code = 0; code <= 11; code++) {
        canvas t = code >= 1 && code <= 6 ? ship_tile(code, hull, paper) : plain_tile(code);
        save_png(t, "images/bs/" + std::to_string(code) + ".png");
    }
    for (int code = 1; code <= 6; code++)
        save_png(ship_tile(code, rgb(40, 150, 60), rgb(210, 240, 210)), "images/bs/a" + std::to_string(code) + ".png");
    for (int n = 1; n <= 4; n++) save_png(silhouette(n), "images/bs/f" + std::to_string(n) + ".png");
    canvas label(190, 40, rgb(0, 0, 0));
    text(label, "Fleet found", 95, 4, 28, rgb(255, 255, 255), "serif-bold", true);
    save_png(label, "images/bs/found.png");
    // a rope around the grid's blue frame, on weathered planks
    canvas frame(690, 690, rgb(120, 84, 50));
    add_noise(frame, 0, 0, 690, 690, 16, 4801, 8);
    for (int k = 0; k < 690; k += 46) line(frame, 0, k, 690, k, 1.5f, rgb(90, 60, 34));
    for (int k = 0; k < 40; k++) {
        float t = k * 690.0f / 40;
        fill_circle(frame, t, 7, 5, rgb(210, 180, 120));
        fill_circle(frame, t, 683, 5, rgb(210, 180, 120));
        fill_circle(frame, 7, t, 5, rgb(210, 180, 120));
        fill_circle(frame, 683, t, 5, rgb(210, 180, 120));
    }
    lift_black(frame);
    save_png(frame, "images/bs/frame.png");
}
