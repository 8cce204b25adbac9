// The code puzzle: the carved sign (cut into 36 tiles by the game) that
// tells how the chest of the canyon opens, the room behind the boards, the
// board frames, the legend of the turn letters and the empty turns grid.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "puzzles/code_layout.h"

namespace {

constexpr int sign_w = code_side * code_cell;   // 480

// The sign: lettering in every row of tiles, the chest with its three
// studs, and a border whose top differs from its bottom, so that every
// tile shows which way is up.
canvas paint_sign() {
    canvas c(sign_w, sign_w, 0);
    vertical_gradient(c, 0, 0, sign_w, sign_w, rgb(236, 214, 160), rgb(196, 150, 96));
    add_noise(c, 0, 0, sign_w, sign_w, 12, 2801, 14.0f);
    for (int k = 0; k < 24; k++) line(c, 0, 10.0f + k * 20, sign_w, 12.0f + k * 20, 1, rgb(150, 104, 60, 70));
    rect_outline(c, 6, 6, sign_w - 12, sign_w - 12, 6, rgb(110, 64, 34));
    // the top border carries small suns, the bottom one waves
    for (int k = 0; k < 12; k++) {
        float x = 20 + k * 40;
        fill_circle(c, x, 20, 5, rgb(200, 120, 40));
        line(c, x - 10, sign_w - 20.0f, x, sign_w - 26.0f, 2.5f, rgb(60, 100, 150));
        line(c, x, sign_w - 26.0f, x + 10, sign_w - 20.0f, 2.5f, rgb(60, 100, 150));
    }
    // the sides carry arrows pointing up
    for (int k = 0; k < 6; k++) {
        float y = 60 + k * 72;
        for (float x : {20.0f, float(sign_w - 20)})
            fill_polygon(c, {{x, y - 12}, {x + 8, y + 4}, {x - 8, y + 4}}, rgb(130, 40, 40));
    }
    // The lettering keeps inside the border and its suns, waves and arrows.
    mark_panel(c, 6, 6, sign_w - 12, sign_w - 12, 24);
    uint32_t ink = rgb(80, 40, 20);
    text(c, "THE CANYON CHEST", sign_w / 2.0f, 38, 32, ink, "serif-bold", true);
    text(c, "opens to the studs", sign_w / 2.0f, 86, 32, ink, "serif", true);
    text(c, "pressed in order:", sign_w / 2.0f, 128, 32, ink, "serif", true);
    // the chest with the studs numbered by their dots
    fill_round_rect(c, 120, 180, 240, 120, 10, rgb(96, 50, 30));
    fill_round_rect(c, 126, 186, 228, 108, 8, rgb(150, 84, 46));
    fill_rect(c, 126, 198, 228, 6, rgb(214, 170, 70));
    fill_rect(c, 126, 276, 228, 6, rgb(214, 170, 70));
    const float studs[3][2] = {{190, 220}, {240, 242}, {290, 264}};
    for (int k = 0; k < 3; k++) {
        fill_round_rect(c, studs[k][0] - 14, studs[k][1] - 14, 28, 28, 5, rgb(240, 206, 96));
        for (int d = 0; d <= k; d++) fill_circle(c, studs[k][0], studs[k][1] + (d - k / 2.0f) * 7, 2.6f, rgb(110, 60, 20));
        text(c, std::to_string(k + 1), studs[k][0] + 26, studs[k][1] - 16, 26, rgb(150, 30, 30), "sans-bold", true);
    }
    text(c, "one dot, two dots,", sign_w / 2.0f, 310, 30, ink, "serif", true);
    text(c, "then three dots", sign_w / 2.0f, 354, 30, ink, "serif", true);
    text(c, "and the lid lifts", sign_w / 2.0f, 398, 30, ink, "serif-bold", true);
    lift_black(c);
    return c;
}

canvas paint_background() {
    canvas c(1024, 768, 0);
    vertical_gradient(c, 0, 0, 1024, 768, rgb(150, 108, 76), rgb(96, 66, 46));
    add_noise(c, 0, 0, 1024, 768, 14, 2802, 30.0f);
    for (int k = 0; k < 8; k++) line(c, 0, 96.0f * k + 40, 1024, 96.0f * k + 44, 2, rgb(80, 54, 36, 90));
    lift_black(c);
    return c;
}

canvas paint_frame() {
    canvas c(500, 500, 0);
    fill_round_rect(c, 0, 0, 500, 500, 10, rgb(92, 56, 30));
    fill_rect(c, 10, 10, 480, 480, rgb(60, 44, 34));
    add_noise(c, 0, 0, 500, 500, 10, 2803, 8.0f);
    lift_black(c);
    return c;
}

canvas paint_magic() {
    canvas c(440, 220, 0);
    fill_round_rect(c, 0, 0, 440, 220, 16, rgb(60, 40, 26));
    fill_round_rect(c, 6, 6, 428, 208, 12, rgb(236, 220, 184));
    add_noise(c, 6, 6, 428, 208, 10, 2804, 16.0f);
    uint32_t ink = rgb(80, 52, 30);
    text(c, "Pick a tile on the left,", 220, 18, 24, ink, "serif-bold", true);
    text(c, "place it on the right,", 220, 50, 24, ink, "serif-bold", true);
    text(c, "click it there to turn it.", 220, 82, 24, ink, "serif-bold", true);
    text(c, "Q  a quarter turn", 220, 124, 22, rgb(120, 40, 40), "serif", true);
    text(c, "H  a half turn", 220, 152, 22, rgb(120, 40, 40), "serif", true);
    text(c, "T  three quarters", 220, 180, 22, rgb(120, 40, 40), "serif", true);
    lift_black(c);
    return c;
}

canvas paint_grid() {
    const int n = code_side * code_letters_pitch;   // 216
    canvas c(n, n, 0);
    fill_rect(c, 0, 0, n, n, rgb(70, 50, 36));
    for (int i = 0; i < code_side; i++)
        for (int j = 0; j < code_side; j++)
            fill_rect(c, i * 36 + 2.0f, j * 36 + 2.0f, 32, 32, rgb(120, 90, 64));
    lift_black(c);
    return c;
}

}  // namespace

GEN_MODULE(code) {
    save_png(paint_sign(), "images/code/sign.png");
    save_png(paint_background(), "images/code/bgd.png");
    save_png(paint_frame(), "images/code/frame.png");
    save_png(paint_magic(), "images/code/magic.png");
    save_png(paint_grid(), "images/code/rotn_grid.png");
}
