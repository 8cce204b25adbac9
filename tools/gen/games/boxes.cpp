// The dots-and-boxes board: a green baize square with brass studs at the
// dots, the player's cream tile (the player's picture is drawn on it) and
// the Wizard's starry blue tile.
#include <cmath>
#include <vector>

#include "games/boxes_layout.h"
#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

// A five-pointed star centred on (cx, cy).
void star(canvas& c, float cx, float cy, float r, uint32_t colour) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 10; k++) {
        float a = (k * 36 - 90) * 3.14159265f / 180, rr = (k % 2 ? 0.42f : 1.0f) * r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(c, pts, colour);
}

void make_board() {
    const int n = boxes_bgd_size;
    canvas board(n, n, 0);
    fill_round_rect(board, 0, 0, n, n, 10, rgb(70, 44, 22));
    fill_round_rect(board, 2, 2, n - 4, n - 4, 9, rgb(28, 84, 52));
    add_noise(board, 2, 2, n - 4, n - 4, 14, 8101, 5);
    // faint guide lines where lines can be drawn
    for (int k = 0; k <= 5; k++) {
        float p = k * boxes_cell + boxes_line_w / 2.0f;
        line(board, 3, p, n - 3, p, 1, rgb(60, 120, 80, 120));
        line(board, p, 3, p, n - 3, 1, rgb(60, 120, 80, 120));
    }
    for (int r = 0; r <= 5; r++)
        for (int c = 0; c <= 5; c++) {
            float x = c * boxes_cell + boxes_line_w / 2.0f, y = r * boxes_cell + boxes_line_w / 2.0f;
            fill_circle(board, x + 1, y + 1, 6, rgb(10, 30, 15, 160));
            fill_circle(board, x, y, 6, rgb(150, 110, 40));
            fill_circle(board, x - 0.5f, y - 0.5f, 4.5f, rgb(225, 185, 90));
            fill_circle(board, x - 1.5f, y - 1.5f, 1.6f, rgb(255, 245, 200));
        }
    lift_black(board);
    save_png(board, "images/boxes/bgd.png");
}

// A tile of an owned box: 120 x 120, its visible part inside the lines.
canvas tile(uint32_t edge, uint32_t face, uint64_t seed) {
    const int s = boxes_cell, m = 3;   // the box's inside starts 3 pixels in
    canvas t(s, s, 0);
    fill_round_rect(t, m, m, s - 2 * m - 3, s - 2 * m - 3, 8, edge);
    fill_round_rect(t, m + 3, m + 3, s - 2 * m - 9, s - 2 * m - 9, 6, face);
    add_noise(t, m + 3, m + 3, s - 2 * m - 9, s - 2 * m - 9, 10, seed, 4);
    return t;
}

void make_tiles() {
    canvas player = tile(rgb(170, 130, 70), rgb(245, 232, 196), 8201);
    save_png(player, "images/boxes/tile.png");

    canvas wizard = tile(rgb(30, 40, 110), rgb(60, 80, 170), 8202);
    const float cx = 57, cy = 57;
    // a pointed hat with a moon and stars
    fill_polygon(wizard, {{cx - 30, cy + 28}, {cx + 30, cy + 28}, {cx + 4, cy - 36}}, rgb(35, 30, 90));
    fill_polygon(wizard, {{cx - 26, cy + 25}, {cx + 26, cy + 25}, {cx + 3, cy - 31}}, rgb(95, 60, 170));
    fill_round_rect(wizard, cx - 38, cy + 22, 76, 12, 6, rgb(70, 45, 140));
    star(wizard, cx - 2, cy + 2, 9, rgb(255, 220, 90));
    star(wizard, cx - 30, cy - 26, 5, rgb(255, 240, 170));
    star(wizard, cx + 30, cy - 14, 4, rgb(255, 240, 170));
    fill_circle(wizard, cx + 24, cy - 34, 8, rgb(250, 240, 190));
    fill_circle(wizard, cx + 28, cy - 37, 7, rgb(60, 80, 170));
    save_png(wizard, "images/boxes/wizard.png");
}

}   // namespace

GEN_MODULE(boxes) {
    make_board();
    make_tiles();
}
