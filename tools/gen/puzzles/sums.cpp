// The sums board: a row of eight number lamps in an arc (dark on the board,
// lit in the picture the puzzle cuts them from), the seven tiles below them
// in each of their eight states, a slate for the result, the clear sponge
// and the "try" button.
//
// The lit lamps and the tile looks are painted over copies of the board
// itself, so that a cut rectangle matches the board around what it shows.
#include <cmath>
#include <string>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "puzzles/sums_layout.h"

namespace {

constexpr int W = 1024, H = 768;

void paint_board(canvas& c) {
    vertical_gradient(c, 0, 0, W, H, rgb(92, 64, 112), rgb(46, 34, 70));
    add_noise(c, 0, 0, W, H, 14, 2106);
    // the carved wooden table the puzzle lies on
    fill_round_rect(c, 40, 32, 944, 704, 44, rgb(120, 78, 44));
    fill_round_rect(c, 52, 44, 920, 680, 36, rgb(168, 118, 70));
    add_noise(c, 52, 44, 920, 680, 18, 2107, 4);
    for (int k = 0; k < 12; k++) {   // wood grain
        float y = 70 + k * 55.0f;
        line(c, 70, y, 950, y + 10 * std::sin(k * 1.7f), 2, rgb(140, 96, 56, 120));
    }
    // the slate where a result is chalked
    fill_round_rect(c, 222, 96, 516, 222, 18, rgb(96, 64, 36));
    fill_round_rect(c, 234, 108, 492, 198, 10, rgb(44, 58, 60));
    add_noise(c, 234, 108, 492, 198, 10, 2108, 3);
    // the brass rail the lamps hang on, through their centres
    for (int t = 0; t + 1 < sums_target_count; t++) {
        const int* a = sums_target_rects[t];
        const int* b = sums_target_rects[t + 1];
        line(c, sums_targets_x0 + (a[0] + a[2]) / 2.0f, sums_targets_y0 + (a[1] + a[3]) / 2.0f,
             sums_targets_x0 + (b[0] + b[2]) / 2.0f, sums_targets_y0 + (b[1] + b[3]) / 2.0f, 7, rgb(110, 80, 40));
    }
    // the clear sponge
    const float sx = sums_clear_box[0] + 6, sy = sums_clear_box[1] + 16;
    const float sw = sums_clear_box[2] - sums_clear_box[0] - 12, sh = sums_clear_box[3] - sums_clear_box[1] - 22;
    fill_round_rect(c, sx + 3, sy + 4, sw, sh, 12, rgb(60, 40, 20, 140));
    fill_round_rect(c, sx, sy, sw, sh, 12, rgb(236, 204, 80));
    gen_rng pores(2109);
    for (int k = 0; k < 22; k++)
        fill_circle(c, pores.uniform(sx + 8, sx + sw - 8), pores.uniform(sy + 6, sy + sh - 6), pores.uniform(1.5f, 3.5f),
                    rgb(196, 160, 50));
    text(c, "clear", sx + sw / 2, sy + sh / 2 - 13, 24, rgb(90, 60, 20), "sans-bold", true);
}

// A lamp filling most of a target's rectangle, at screen offset (ox, oy).
void paint_lamp(canvas& c, int t, float ox, float oy, bool lit) {
    const int* r = sums_target_rects[t];
    float x1 = ox + r[0], y1 = oy + r[1], x2 = ox + r[2], y2 = oy + r[3];
    float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, rx = (x2 - x1) / 2 - 3, ry = (y2 - y1) / 2 - 3;
    fill_ellipse(c, cx + 2, cy + 3, rx, ry, rgb(50, 30, 10, 120));
    fill_ellipse(c, cx, cy, rx, ry, rgb(150, 110, 40));
    if (lit) {
        fill_ellipse(c, cx, cy, rx - 3, ry - 3, rgb(255, 196, 48));
        fill_ellipse(c, cx, cy, rx - 8, ry - 7, rgb(255, 228, 120));
        fill_ellipse(c, cx, cy - 1, rx - 14, ry - 12, rgb(255, 248, 196));
        fill_ellipse(c, cx - rx * 0.3f, cy - ry * 0.4f, rx * 0.25f, ry * 0.18f, rgb(255, 255, 240, 200));
    } else {
        fill_ellipse(c, cx, cy, rx - 4, ry - 4, rgb(70, 56, 50));
        fill_ellipse(c, cx - rx * 0.3f, cy - ry * 0.4f, rx * 0.22f, ry * 0.15f, rgb(130, 120, 110, 120));
    }
    int size = int(std::min(rx, ry) * 1.5f);
    text(c, std::to_string(t), cx, cy - size * 0.62f, size, lit ? rgb(120, 50, 10) : rgb(150, 130, 110), "serif-bold",
         true);
}

// A tile of slot k in state s at screen offset (ox, oy); even states are empty.
void paint_tile(canvas& c, int k, int s, float ox, float oy) {
    const int* r = sums_slot_rects[k];
    float x = ox + r[0] + 8, y = oy + r[1] + 6, w = r[2] - r[0] - 16.0f, h = r[3] - r[1] - 12.0f;
    bool digit = k % 2 == 0;
    fill_round_rect(c, x + 3, y + 5, w, h, 14, rgb(50, 30, 10, 130));
    if (s % 2 == 0) {
        fill_round_rect(c, x, y, w, h, 14, rgb(132, 92, 54));
        fill_round_rect(c, x + 5, y + 5, w - 10, h - 10, 10, rgb(150, 106, 64));
        for (int d = 0; d < 3; d++)
            fill_circle(c, x + w / 2 + (d - 1) * 14, y + h / 2, 3, rgb(110, 76, 44));
        return;
    }
    uint32_t face = digit ? rgb(250, 242, 216) : rgb(196, 92, 60);
    fill_round_rect(c, x, y, w, h, 14, digit ? rgb(190, 170, 130) : rgb(130, 56, 36));
    fill_round_rect(c, x + 4, y + 4, w - 8, h - 10, 11, face);
    float cx = x + w / 2, cy = y + h / 2 - 2;
    if (digit) {
        text(c, std::to_string((s + 1) / 2), cx, cy - 36, 64, rgb(36, 60, 130), "serif-bold", true);
        return;
    }
    uint32_t ink = rgb(255, 248, 230);
    float a = std::min(w, h) * 0.26f;
    switch ((s - 1) / 2) {
    case 0:
        line(c, cx - a, cy, cx + a, cy, 9, ink);
        line(c, cx, cy - a, cx, cy + a, 9, ink);
        break;
    case 1:
        line(c, cx - a, cy, cx + a, cy, 9, ink);
        break;
    case 2:
        line(c, cx - a * 0.75f, cy - a * 0.75f, cx + a * 0.75f, cy + a * 0.75f, 9, ink);
        line(c, cx + a * 0.75f, cy - a * 0.75f, cx - a * 0.75f, cy + a * 0.75f, 9, ink);
        break;
    default:
        line(c, cx - a, cy, cx + a, cy, 8, ink);
        fill_circle(c, cx, cy - a * 0.62f, 6, ink);
        fill_circle(c, cx, cy + a * 0.62f, 6, ink);
        break;
    }
}

canvas paint_try() {
    const int w = sums_try_box[2] - sums_try_box[0] + 1, h = sums_try_box[3] - sums_try_box[1] + 1;
    canvas c(w, h, rgb(168, 118, 70));
    fill_round_rect(c, 3, 5, w - 5, h - 6, 16, rgb(60, 40, 20, 150));
    fill_round_rect(c, 1, 1, w - 5, h - 7, 16, rgb(50, 110, 50));
    fill_round_rect(c, 6, 6, w - 15, h - 17, 12, rgb(110, 196, 100));
    text(c, "try", w / 2.0f - 2, h / 2.0f - 22, 34, rgb(20, 60, 20), "sans-bold", true);
    return c;
}

}  // namespace

GEN_MODULE(sums) {
    canvas board(W, H);
    paint_board(board);
    for (int t = 0; t < sums_target_count; t++) paint_lamp(board, t, sums_targets_x0, sums_targets_y0, false);
    for (int k = 0; k < sums_slot_count; k++) paint_tile(board, k, 0, sums_slots_x0, sums_slots_y0);
    lift_black(board);
    save_png(board, "images/sums/bgd.png");

    // The lit lamps, in board coordinates: the puzzle draws this at (0, 0) and cuts.
    canvas lit = board;
    for (int t = 0; t < sums_target_count; t++) paint_lamp(lit, t, sums_targets_x0, sums_targets_y0, true);
    lift_black(lit);
    save_png(crop(lit, sums_targets_x0, sums_targets_y0, 600, 130), "images/sums/white.png");

    for (int s = 0; s < 8; s++) {
        canvas looks = board;
        for (int k = 0; k < sums_slot_count; k++) paint_tile(looks, k, s, sums_slots_x0, sums_slots_y0);
        lift_black(looks);
        save_png(crop(looks, sums_slots_x0, sums_slots_y0, 700, 140), "images/sums/c" + std::to_string(s) + ".png");
    }
    // The finished board the crossfade into the king-escape game starts from.
    canvas complete = lit;
    for (int k = 0; k < sums_slot_count; k++) paint_tile(complete, k, 0, sums_slots_x0, sums_slots_y0);
    save_png(complete, "images/sums/complete.png");

    canvas try_img = paint_try();
    lift_black(try_img);
    save_png(try_img, "images/sums/try.png");
}
