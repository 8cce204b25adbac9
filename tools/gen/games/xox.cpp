// The noughts-and-crosses machines: the board between the blue machine and
// the gold one, its cells with a gold or a blue piece (and bright ones for a
// winning line), the control panel, and the tuning screen: switched off and
// on, the scale, the machines' emblems, the glaze and the frame, and the ten
// tiles that show their line of pieces.
#include <cmath>
#include <string>
#include <vector>

#include "games/xox_layout.h"
#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

// Paints the pictures of the xox game from the coordinates in the layout header and saves them as
// PNGs. make_game finishes and saves the empty board first, then cuts every cell out of it and
// paints a piece on the cut, so those pictures carry their own piece of board. make_tuning builds
// two versions of one room, then the badges, overlays and frame that share the scale's rectangle,
// and one tile for each line code. The noise seeds are fixed numbers, and gold and blue are shared
// so that pieces, machines, badges and tiles match.
const uint32_t gold = rgb(232, 180, 52), blue = rgb(64, 110, 222);

// A machine: a cabinet with a round face, dials and a glowing eye, in a colour.
void machine(canvas& c, float x, float y, float w, float h, uint32_t colour, uint64_t seed) {
    // The parts are painted back to front: the offset shadow, the dark rim, then the lighter panel
    // that leaves 6 pixels of rim showing.
    fill_round_rect(c, x + 6, y + 8, w, h, 18, rgb(10, 8, 20, 130));
    fill_round_rect(c, x, y, w, h, 18, shade(colour, 0.55f));
    fill_round_rect(c, x + 6, y + 6, w - 12, h - 12, 14, shade(colour, 0.85f));
    add_noise(c, x + 6, y + 6, w - 12, h - 12, 10, seed, 3);
    float cx = x + w / 2;
    fill_circle(c, cx, y + h * 0.28f, w * 0.32f, shade(colour, 0.5f));
    fill_circle(c, cx, y + h * 0.28f, w * 0.26f, rgb(20, 24, 40));
    fill_circle(c, cx, y + h * 0.28f, w * 0.12f, mix(colour, rgb(255, 255, 255), 0.5f));
    for (int k = 0; k < 3; k++) {
        float dy = y + h * 0.58f + k * h * 0.12f;
        fill_round_rect(c, x + 18, dy, w - 36, h * 0.07f, 5, rgb(30, 30, 40));
        // The lamp moves from the left end to the right end as k grows: for a width of 220 it sits
        // 30, 110 and 190 pixels from the cabinet's left edge.
        fill_circle(c, x + 30 + k * (w - 60) / 2, dy + h * 0.035f, 6, mix(colour, rgb(255, 255, 255), 0.3f));
    }
}

void piece(canvas& c, float cx, float cy, uint32_t colour, bool bright) {
    if (bright) {
        // The halo goes from the widest circle (radius 62, alpha 56) in to the narrowest (radius
        // 47, alpha 26). The circles are translucent and overlap, so the glow thickens toward the
        // piece. The mask clears the mixed colour's own alpha before the new one is put in.
        for (int k = 6; k >= 1; k--) fill_circle(c, cx, cy, 44.0f + k * 3, (mix(colour, rgb(255, 255, 255), 0.5f) & 0xFFFFFF) | uint32_t(20 + k * 6) << 24);
    }
    fill_circle(c, cx + 4, cy + 6, 42, rgb(20, 14, 10, 140));
    fill_circle(c, cx, cy, 42, shade(colour, bright ? 0.9f : 0.6f));
    fill_circle(c, cx - 2, cy - 2, 36, bright ? mix(colour, rgb(255, 255, 255), 0.35f) : colour);
    ring(c, cx - 2, cy - 2, 24, 3, shade(colour, bright ? 1.0f : 0.75f));
    fill_ellipse(c, cx - 14, cy - 16, 10, 6, rgb(255, 255, 250, bright ? 230 : 160));
}

void make_game() {
    canvas board(1024, 768);
    vertical_gradient(board, 0, 0, 1024, 768, rgb(58, 44, 70), rgb(30, 22, 40));
    add_noise(board, 0, 0, 1024, 768, 10, 7101, 5);
    // the table under the cells
    fill_polygon(board, {{270, 30}, {830, 10}, {840, 660}, {262, 640}}, rgb(20, 14, 24, 120));
    fill_polygon(board, {{276, 20}, {826, 4}, {834, 650}, {270, 630}}, rgb(120, 84, 50));
    add_noise(board, 270, 4, 570, 650, 14, 7102, 3);
    // Cells are numbered from 1 here and in the file names below, so entry 0 of the point table is
    // not read.
    for (int cell = 1; cell <= 9; cell++) {
        float x = float(xox_cell_points[cell][0]), y = float(xox_cell_points[cell][1]);
        fill_round_rect(board, x + 8, y + 10, 136, 136, 14, rgb(40, 26, 14, 140));
        fill_round_rect(board, x + 6, y + 6, 136, 136, 14, rgb(205, 170, 120));
        fill_round_rect(board, x + 12, y + 12, 124, 124, 10, rgb(226, 196, 150));
        ring(board, x + 75, y + 75, 44, 2, rgb(170, 130, 85));
    }
    machine(board, 22, 160, 220, 420, blue, 7103);
    machine(board, 850, 160, 160, 420, gold, 7104);
    text(board, "Wizard's machine", 132, 598, 18, rgb(200, 215, 255), "serif-bold", true);
    text(board, "Your machine", 930, 598, 18, rgb(255, 230, 170), "serif-bold", true);
    // the tuning dial in its spot
    float sx = (xox_spot_x1 + xox_spot_x2) / 2.0f, sy = (xox_spot_y1 + xox_spot_y2) / 2.0f;
    // The dial is centred on the spot's rectangle from the layout, so it follows when that
    // rectangle moves, but its radius of 26 does not follow the rectangle's size.
    fill_circle(board, sx + 2, sy + 3, 26, rgb(20, 12, 6, 150));
    fill_circle(board, sx, sy, 26, rgb(150, 110, 40));
    fill_circle(board, sx, sy, 21, rgb(235, 195, 90));
    for (int k = 0; k < 8; k++) {
        float a = k * 45 * 3.14159265f / 180;
        line(board, sx + 12 * std::cos(a), sy + 12 * std::sin(a), sx + 19 * std::cos(a), sy + 19 * std::sin(a), 3,
             rgb(120, 80, 20));
    }
    fill_circle(board, sx, sy, 7, rgb(120, 80, 20));
    text(board, "tune", sx, float(xox_spot_y2 + 4), 14, rgb(255, 230, 170), "serif-bold", true);
    // This must come before the save and the crops below, so that the background in a piece
    // picture equals the same pixels of empty.png.
    lift_black(board);
    save_png(board, "images/xox/empty.png");

    // The order is tied to the tests on k below: even k is gold, odd is blue, and 2 and up are
    // bright. So k = 3 paints a bright blue piece into bright_blue.
    const char* folders[4] = {"gold", "blue", "bright_gold", "bright_blue"};
    for (int k = 0; k < 4; k++)
        for (int cell = 1; cell <= 9; cell++) {
            int x = xox_cell_points[cell][0], y = xox_cell_points[cell][1];
            canvas c = crop(board, x, y, xox_cell_size, xox_cell_size);
            // The piece goes on the crop and not on the board, so the board stays empty for the
            // next cut.
            piece(c, 74, 74, k % 2 == 0 ? gold : blue, k >= 2);
            lift_black(c);
            save_png(c, std::string("images/xox/") + folders[k] + "/" + std::to_string(cell) + ".png");
        }

    canvas control(430, 77);
    fill(control, rgb(60, 40, 30));
    fill_round_rect(control, 2, 2, 426, 73, 12, rgb(150, 110, 55));
    fill_round_rect(control, 6, 6, 418, 65, 10, rgb(95, 64, 36));
    add_noise(control, 6, 6, 418, 65, 10, 7105, 3);
    lift_black(control);
    save_png(control, "images/xox/control.png");
}

// The tile of a line code: three slots, gold pieces first, then blue ones.
canvas tile(int code) {
    // A code is the number of gold pieces plus four times the number of blue ones. Code 6 gives g
    // = 2 and b = 1, drawn gold, gold, blue; code 5 gives one of each and an empty slot. The two
    // counts together must not exceed the three slots.
    int g = code % 4, b = code / 4;
    canvas t(xox_tile_w, xox_tile_h, 0);
    fill(t, rgb(70, 50, 30));
    fill_round_rect(t, 1, 1, xox_tile_w - 2, xox_tile_h - 2, 6, rgb(238, 226, 200));
    for (int k = 0; k < 3; k++) {
        // The slots sit at x = 20, 50 and 80 whatever xox_tile_w is, so a change of tile width
        // needs new numbers here; the height does follow the layout.
        float cx = 20.0f + k * 30, cy = xox_tile_h / 2.0f;
        // Zero can stand for an empty slot because gold and blue are both non-zero.
        uint32_t col = k < g ? gold : k < g + b ? blue : 0;
        if (col) {
            fill_circle(t, cx, cy, 11, shade(col, 0.6f));
            fill_circle(t, cx - 1, cy - 1, 9, col);
        } else {
            ring(t, cx, cy, 9, 1.5f, rgb(150, 130, 100));
        }
    }
    lift_black(t);
    return t;
}

void make_tuning() {
    const float px = float(xox_scale_x), py = float(xox_scale_y), pw = float(xox_scale_w), ph = float(xox_scale_h);
    // Both screens come from this one painter, so the switch stays in the same place when the game
    // swaps one for the other; only the lighting, noise seed, lever and label depend on the state.
    auto room = [&](bool on) {
        canvas c(1024, 768);
        vertical_gradient(c, 0, 0, 1024, 768, on ? rgb(40, 52, 70) : rgb(18, 20, 26), on ? rgb(22, 30, 44) : rgb(8, 10, 14));
        add_noise(c, 0, 0, 1024, 768, 8, on ? 7201 : 7202, 5);
        // the switch
        float sx = (xox_switch_x1 + xox_switch_x2) / 2.0f, sy = (xox_switch_y1 + xox_switch_y2) / 2.0f;
        fill_round_rect(c, float(xox_switch_x1), float(xox_switch_y1), float(xox_switch_x2 - xox_switch_x1),
                        float(xox_switch_y2 - xox_switch_y1), 12, rgb(90, 90, 100));
        fill_round_rect(c, float(xox_switch_x1 + 5), float(xox_switch_y1 + 5), float(xox_switch_x2 - xox_switch_x1 - 10),
                        float(xox_switch_y2 - xox_switch_y1 - 10), 9, rgb(40, 40, 48));
        // y grows downward, so the lever points up when on.
        float tip = on ? sy - 26 : sy + 26;
        line(c, sx, sy, sx, tip, 10, rgb(200, 200, 210));
        fill_circle(c, sx, tip, 11, on ? rgb(90, 220, 110) : rgb(220, 70, 60));
        text(c, on ? "ON" : "OFF", sx, float(xox_switch_y2 + 6), 18, on ? rgb(150, 240, 160) : rgb(240, 150, 140),
             "sans-bold", true);
        return c;
    };
    canvas off = room(false);
    text(off, "Switch the tuner on to tune your machine", 512, 300, 26, rgb(150, 160, 180), "serif", true);
    lift_black(off);
    save_png(off, "images/xox/tune/off.png");

    canvas bgd = room(true);
    fill_round_rect(bgd, px - 6, py - 6, pw + 12, ph + 12, 22, rgb(14, 20, 30));
    fill_round_rect(bgd, px, py, pw, ph, 18, rgb(52, 70, 92));
    add_noise(bgd, px, py, pw, ph, 6, 7203, 4);
    // the weight scale: where a tile's left edge gives each weight
    for (int v = -100; v <= 100; v += 10) {
        // This is weight = x * 0.24 - 118 solved for x: weight -100 lands at x = 75, 0 at about
        // 491.7 and 100 at about 908.3. Code that turns a tile's position into a weight has to use
        // the same two constants, or the marks will be off.
        float x = (v + 118) / 0.24f;
        bool major = v % 50 == 0;
        line(bgd, x, py + 4, x, py + (major ? 26 : 14), major ? 2.5f : 1.2f, rgb(220, 230, 240, 200));
        line(bgd, x, py + ph - (major ? 26 : 14), x, py + ph - 4, major ? 2.5f : 1.2f, rgb(220, 230, 240, 200));
        if (major) {
            // to_string writes the minus sign itself, so only positive weights need a sign added;
            // zero gets none.
            std::string label = v > 0 ? "+" : "";
            label += std::to_string(v);
            text(bgd, label, x, py - 32, 18, rgb(230, 235, 245), "sans-bold", true);
        }
    }
    text(bgd, "Tune your machine", 170, 40, 30, rgb(255, 225, 150), "serif-bold", true);
    text(bgd, "Pick a line up, slide it, click to put it down.", 512, 650, 20, rgb(225, 230, 240), "serif", true);
    text(bgd, "Further right: your machine likes that line more. Further left: it avoids it.", 512, 680, 20,
         rgb(225, 230, 240), "serif", true);
    text(bgd, "Right click: back to the machines.", 512, 716, 18, rgb(170, 180, 200), "serif", true);
    lift_black(bgd);
    save_png(bgd, "images/xox/tune/bgd.png");

    canvas blue_badge(100, 100, 0);
    fill_circle(blue_badge, 50, 50, 46, shade(blue, 0.6f));
    fill_circle(blue_badge, 50, 50, 40, blue);
    line(blue_badge, 28, 50, 72, 50, 8, rgb(230, 240, 255));
    // hard_mask turns the transparent corners opaque black and gives the disc a hard edge, with no
    // half-transparent pixels left.
    save_png(hard_mask(blue_badge), "images/xox/tune/blue.png");
    canvas gold_badge(100, 100, 0);
    fill_circle(gold_badge, 50, 50, 46, shade(gold, 0.6f));
    fill_circle(gold_badge, 50, 50, 40, gold);
    line(gold_badge, 28, 50, 72, 50, 8, rgb(255, 250, 230));
    line(gold_badge, 50, 28, 50, 72, 8, rgb(255, 250, 230));
    save_png(hard_mask(gold_badge), "images/xox/tune/gold.png");

    // The picture is 20 pixels larger than the scale each way, with the scale's shape starting at
    // (9, 10) inside it; the red one below has the scale's exact size and no margin.
    canvas green(int(pw) + 20, int(ph) + 20, 0);
    fill_round_rect(green, 9, 10, pw, ph, 18, rgb(90, 200, 140));
    save_png(hard_mask(green), "images/xox/tune/green.png");

    canvas red(int(pw), int(ph), 0);
    fill_round_rect(red, 0, 0, pw, ph, 18, rgb(220, 40, 40));
    save_png(hard_mask(red), "images/xox/tune/red.png");

    // the frame drawn over everything: a bevelled rim around the scale
    canvas mask(1024, 768, 0);
    fill_round_rect(mask, px - 14, py - 14, pw + 28, ph + 28, 26, rgb(150, 160, 175));
    fill_round_rect(mask, px - 8, py - 8, pw + 16, ph + 16, 22, rgb(90, 100, 115));
    canvas hole(1024, 768, 0);
    fill_round_rect(hole, px - 2, py - 2, pw + 4, ph + 4, 18, rgb(255, 255, 255));
    // Painting a transparent colour would leave the rim as it is, so the opening is drawn on a
    // second canvas and its pixels are cleared one by one. The hole reaches 2 pixels past the
    // scale and the rim 14, which leaves a frame 12 wide.
    for (int y = 0; y < 768; y++)
        for (int x = 0; x < 1024; x++)
            if ((hole.get(x, y) >> 24) >= 128) mask.at(x, y) = 0;
    save_png(hard_mask(mask), "images/xox/tune/mask.png");

    // The code itself is the file name, so renumbering the codes renames the pictures.
    for (int code : xox_codes) save_png(tile(code), "images/xox/tune/" + std::to_string(code) + ".png");
}

}   // namespace

GEN_MODULE(xox) {
    make_game();
    make_tuning();
}
