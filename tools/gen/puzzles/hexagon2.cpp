// The hexagon2 jigsaw: a painted bay cut into eleven hexagons in rows of
// 4, 3 and 4, each split into a left piece k and a right piece k + 11.
//
// Hexagon 5's split runs from its top corner to its lower-right corner
// instead of straight down, so its edge against hexagon 9 belongs to piece
// 5: pieces 9 and 16 then meet only at a corner, as the puzzle's neighbour
// list of piece 9 (which names 15, not 16) has it.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/jigsaw_cut.h"

namespace {

constexpr int W = 1024, H = 768;
constexpr float radius = 140, pitch = 242.4871f;   // 140 * sqrt(3)
const float row_y[5] = {-36, 174, 384, 594, 804};

// The hexagon whose centre is nearest, 0 when that is outside the eleven.
struct hex_hit {
    int k;
    float cx, cy;
};

hex_hit nearest(float px, float py) {
    hex_hit best{0, 0, 0};
    float best_d = 1e9f;
    for (int row = 0; row <= 4; row++) {
        bool long_row = row % 2 == 1;   // rows 1 and 3 hold four, row 2 three
        for (int c = -1; c <= 5; c++) {
            float cx = long_row ? 27 + pitch * (c - 0.5f) : 27 + pitch * c;
            float dx = px - cx, dy = py - row_y[row];
            float d = dx * dx + dy * dy;
            if (d >= best_d) continue;
            best_d = d;
            int k = 0;
            if (row == 1 && c >= 1 && c <= 4) k = c;
            if (row == 2 && c >= 1 && c <= 3) k = 4 + c;
            if (row == 3 && c >= 1 && c <= 4) k = 7 + c;
            best = {k, cx, row_y[row]};
        }
    }
    return best;
}

int piece_at(int x, int y) {
    float px = x + 0.5f, py = y + 0.5f;
    hex_hit h = nearest(px, py);
    if (h.k == 0) return 0;
    bool left = px < h.cx;
    if (h.k == 5) {
        // the line from the top corner (cx, cy - R) to the lower-right corner
        // (cx + pitch / 2, cy + R / 2): the left piece takes what lies left of it
        float tx = h.cx, ty = h.cy - radius, lx = h.cx + pitch / 2, ly = h.cy + radius / 2;
        float side = (lx - tx) * (py - ty) - (ly - ty) * (px - tx);
        left = side > 0;
    }
    return left ? h.k : h.k + 11;
}

canvas paint_bay() {
    canvas c(W, H, rgb(120, 190, 240));
    vertical_gradient(c, 0, 0, W, 330, rgb(70, 150, 230), rgb(220, 236, 250));
    fill_circle(c, 210, 120, 60, rgb(255, 246, 190));
    radial_gradient(c, 210, 120, 150, rgb(255, 240, 190, 130), rgb(255, 240, 190, 0));
    clouds(c, 6, 380, 30, 620, 200, 8201);
    ridge(c, 560, W, 300, 50, 2.5f, 8202, rgb(100, 140, 120), 340);
    vertical_gradient(c, 0, 330, W, 230, rgb(40, 120, 190), rgb(60, 170, 200));
    sea_glints(c, 0, 340, W, 200, 8203, rgb(235, 250, 255));
    // sail boats on the bay
    for (int k = 0; k < 3; k++) {
        float bx = 300.0f + k * 230, by = 380.0f + k * 30;
        fill_polygon(c, {{bx - 40, by}, {bx + 40, by}, {bx + 28, by + 14}, {bx - 28, by + 14}}, rgb(140, 70, 40));
        fill_polygon(c, {{bx, by - 80}, {bx, by - 4}, {bx + 44, by - 4}}, hsv(10.0f + k * 120, 0.5f, 0.98f));
        line(c, bx, by - 84, bx, by, 3, rgb(90, 60, 40));
    }
    // the beach, its dunes and palms
    std::vector<std::pair<float, float>> shore;
    for (int k = 0; k <= 32; k++) shore.push_back({k * 32.0f, 540 + 30 * std::sin(k * 0.6f)});
    shore.push_back({float(W), float(H)});
    shore.push_back({0, float(H)});
    fill_polygon(c, shore, rgb(236, 210, 150));
    add_noise(c, 0, 500, W, 268, 16, 8204, 6.0f);
    hill(c, 850, 700, 260, 90, rgb(214, 186, 120));
    palm(c, 110, 690, 300, 0.4f);
    palm(c, 900, 650, 260, -0.5f);
    palm(c, 520, 720, 220, 0.2f);
    boulder(c, 300, 640, 110, 70, rgb(150, 140, 130), 8205);
    for (int k = 0; k < 9; k++) fill_circle(c, 640.0f + k * 31 % 300, 600.0f + (k * 47) % 140, 9, hsv(k * 40.0f, 0.5f, 1.0f));
    grass_tufts(c, 0, 620, W, 148, 60, rgb(120, 160, 60), 8206);
    lift_black(c, 16);
    return c;
}

}  // namespace

GEN_MODULE(hexagon2) { cut_jigsaw("hexagon2", paint_bay(), 22, piece_at); }
