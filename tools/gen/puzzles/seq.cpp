// The sequences puzzle: the large digits of the terms, the dial digits, the
// glowing arrow of a right answer, the clue, and the panel that scene 28
// carries under the terms.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/clue_card.h"
#include "gen/puzzles/seq_scene.h"
#include "puzzles/seq_layout.h"

namespace {

// A digit, light on transparent, cropped to its ink with a small margin.
canvas paint_digit(int d, int size, int h) {
    std::string s = std::to_string(d);
    // The 8 extra pixels leave 4 on each side of the digit, since it is centred at w / 2.
    int w = text_width(s, size, "serif-bold") + 8;
    canvas c(w, h, 0);
    // The line is taken as 1.2 times the size and centred in h. At size 150 in 170 that is 180, so
    // y is -5 and the line box hangs over by 5 at top and bottom.
    text(c, s, w / 2.0f, (h - size * 1.2f) / 2, size, rgb(250, 250, 244), "serif-bold", true);
    return c;
}

canvas paint_arrow() {
    canvas c(60, 60, 0);
    // The glow fades to alpha 0 at radius 30, just where it meets the canvas edge, so no square
    // border shows.
    radial_gradient(c, 30, 30, 30, rgb(255, 240, 140, 200), rgb(255, 220, 80, 0));
    fill_polygon(c, {{12, 22}, {34, 22}, {34, 10}, {52, 30}, {34, 50}, {34, 38}, {12, 38}}, rgb(255, 214, 60));
    line(c, 14, 30, 46, 30, 2, rgb(255, 250, 200));
    return c;
}

// The door keypad of the cliff with its four digits lit in order.
canvas paint_clue() {
    return clue_card(360, 260, "The cliff door's code", "6 0 9 3", 2901, [](canvas& c, float x, float y, float w, float h) {
        // With kx 60 left of the middle and the backing starting 8 further left, the 136 wide
        // backing runs from -68 to +68 and is centred in the card's box.
        float kx = x + w / 2 - 60, ky = y + 4;
        fill_round_rect(c, kx - 8, ky - 6, 136, h + 2, 8, rgb(120, 112, 104));
        // Twelve cells read row by row, three to a row. The blanks at 9 and 11 keep the 0 in the
        // middle of the bottom row.
        const char* keys = "123456789 0 ";
        const char* lit = "6093";
        for (int k = 0; k < 12; k++) {
            if (keys[k] == ' ') continue;
            float bx = kx + (k % 3) * 40, by = ky + (k / 3) * (h - 8) / 4;
            // Counted from 1 so that 0 can mean unlit: '6' gives 1, '9' gives 3, and '5' stays 0.
            int order = 0;
            for (int o = 0; o < 4; o++)
                if (lit[o] == keys[k]) order = o + 1;
            fill_round_rect(c, bx, by, 36, (h - 8) / 4 - 4, 4, order ? rgb(250, 210, 90) : rgb(210, 200, 186));
            text(c, std::string(1, keys[k]), bx + 18, by + 2, 20, rgb(60, 40, 30), "sans-bold", true);
        }
    });
}

}  // namespace

void paint_seq_panel(canvas& c) {
    // The panel's box is fixed here in scene pixels, while dials, buttons and slots come from the
    // layout header. Moving those means checking that they still lie inside this box.
    float x1 = 110, y1 = 420, x2 = 534, y2 = 700;
    fill_round_rect(c, x1 - 6, y1 - 6, x2 - x1 + 12, y2 - y1 + 12, 18, rgb(96, 84, 70));
    fill_round_rect(c, x1, y1, x2 - x1, y2 - y1, 14, rgb(170, 160, 140));
    add_noise(c, x1, y1, x2 - x1, y2 - y1, 12, 2802, 8.0f);
    for (int i = 0; i <= 2; i++) {
        float cx = float(seq_dial_x + seq_dial_pitch * i), cy = float(seq_dial_y);
        fill_round_rect(c, cx - seq_dial_half_w, cy - seq_dial_half_h, 2.0f * seq_dial_half_w, 2.0f * seq_dial_half_h, 10,
                        rgb(70, 60, 50));
        fill_round_rect(c, cx - seq_dial_half_w + 5, cy - seq_dial_half_h + 5, 2.0f * seq_dial_half_w - 10,
                        2.0f * seq_dial_half_h - 10, 8, rgb(40, 44, 60));
        // The pointer comes after both window fills, because its tip reaches 8 pixels down over
        // them.
        fill_polygon(c, {{cx - 8, cy - seq_dial_half_h - 2}, {cx + 8, cy - seq_dial_half_h - 2}, {cx, cy - seq_dial_half_h + 8}},
                     rgb(240, 220, 120));
    }
    auto button = [&](const int b[4], const char* label) {
        // Box corners are inclusive, hence the + 1: from 10 to 50 is 41 pixels wide. The inner
        // face below is 50 - 10 - 5 = 35, a rim of 3 on each side.
        fill_round_rect(c, float(b[0]), float(b[1]), float(b[2] - b[0] + 1), float(b[3] - b[1] + 1), 10, rgb(90, 60, 40));
        fill_round_rect(c, b[0] + 3.0f, b[1] + 3.0f, float(b[2] - b[0] - 5), float(b[3] - b[1] - 5), 8, rgb(200, 150, 80));
        text(c, label, (b[0] + b[2]) / 2.0f, b[1] + 8.0f, 26, rgb(60, 36, 20), "serif-bold", true);
    };
    button(seq_next_box, "next");
    button(seq_check_box, "check");
    for (int j = 0; j < 4; j++) {
        float cx = float(seq_arrow_x + seq_arrow_pitch * j), cy = float(seq_arrow_y);
        fill_circle(c, cx, cy, 28, rgb(110, 100, 86));
        fill_circle(c, cx, cy, 24, rgb(140, 130, 114));
    }
}

GEN_MODULE(seq) {
    for (int d = 0; d <= 9; d++) {
        save_png(paint_digit(d, 150, 170), "images/seq/" + std::to_string(d) + ".png");
        save_png(paint_digit(d, 64, 76), "images/seq/panel/" + std::to_string(d) + ".png");
    }
    save_png(paint_arrow(), "images/seq/arrow_glow.png");
    save_png(paint_clue(), "images/seq/clue.png");
}
