// The pictures of the two picture tutorials: solving a hidden-fleet sea step
// by step, and the moves of the little draughts game. Consecutive pictures
// differ only in what the step changes, since the tutorial alternates them.
#include <cmath>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

const uint32_t ink = rgb(24, 28, 60);
const int pic = 380;

// The draughts pictures stand at x 618: 360 wide, they stay on the page.
const int draughts_pic = 360;

canvas panel(int size = pic) {
    canvas c(size, size, 0);
    fill_round_rect(c, 0, 0, float(size), float(size), 18, rgb(120, 84, 52));
    fill_round_rect(c, 4, 4, float(size - 8), float(size - 8), 15, rgb(250, 244, 226));
    return c;
}

void save_masked(canvas& c, const std::string& path) {
    canvas hard = hard_mask(c);
    save_png(hard, path);
}

// ---------------------------------------------------------------- the fleet

// The hidden fleet of the lesson: 1 = ship, rows and columns 0..9.
const char* const fleet[10] = {
    "....S..S..",   // 0
    ".......S..",   // 1
    ".SSSS..S..",   // 2
    "..........",   // 3
    "...S.....S",   // 4
    "S........S",   // 5
    "S....SSS..",   // 6
    "..........",   // 7
    ".SS.....S.",   // 8
    "......S...",   // 9
};

bool ship_at(int r, int c) { return r >= 0 && r < 10 && c >= 0 && c < 10 && fleet[r][c] == 'S'; }

// The step (1..8) from which each cell is shown.
int shown_from(int r, int c) {
    struct given {
        int r, c;
    };
    // The kinds the game deals: a ship end lying across, a ship end standing
    // up, a middle part, and a water cell whose row and column hold ships.
    for (given g : {given{2, 1}, given{2, 7}, given{6, 6}, given{0, 5}})
        if (g.r == r && g.c == c) return 1;
    if (r == 3 || r == 7) return 2;
    // beside the two given ends and at their corners
    for (given g : {given{1, 0}, given{1, 1}, given{1, 2}, given{2, 0}, given{1, 6}, given{1, 8}, given{2, 6},
                    given{2, 8}})
        if (g.r == r && g.c == c) return 3;
    if ((r == 2 && c == 2) || (r == 1 && c == 7)) return 4;
    if (r == 1) return 5;                                         // row 1 is complete
    if (r == 2) return 6;                                         // the four-cell ship and its row
    if (r <= 6) return 7;
    return 8;
}

void draw_tile(canvas& c, float x, float y, float s, int r, int col) {
    if (!ship_at(r, col)) {
        fill_rect(c, x + 1, y + 1, s - 2, s - 2, rgb(120, 180, 230));
        for (int k = 0; k < 2; k++) {
            float wy = y + s * (0.38f + 0.28f * k);
            line(c, x + s * 0.2f, wy, x + s * 0.45f, wy - 3, 1.5f, rgb(230, 245, 255));
            line(c, x + s * 0.45f, wy - 3, x + s * 0.75f, wy, 1.5f, rgb(230, 245, 255));
        }
        return;
    }
    bool left = ship_at(r, col - 1), right = ship_at(r, col + 1), up = ship_at(r - 1, col), down = ship_at(r + 1, col);
    uint32_t hull = rgb(80, 84, 96);
    fill_rect(c, x + 1, y + 1, s - 2, s - 2, rgb(120, 180, 230));
    float m = s * 0.14f, half = s / 2 - m;
    // Every part stays inside its own cell: an end is a round bow with the
    // hull running on square toward the rest of its ship.
    if (left && right) {
        fill_rect(c, x, y + m, s, s - 2 * m, hull);
    } else if (up && down) {
        fill_rect(c, x + m, y, s - 2 * m, s, hull);
    } else {
        fill_circle(c, x + s / 2, y + s / 2, half, hull);
        if (right) fill_rect(c, x + s / 2, y + m, s / 2, s - 2 * m, hull);
        if (left) fill_rect(c, x, y + m, s / 2, s - 2 * m, hull);
        if (down) fill_rect(c, x + m, y + s / 2, s - 2 * m, s / 2, hull);
        if (up) fill_rect(c, x + m, y, s - 2 * m, s / 2, hull);
    }
}

void make_bs_page(int step) {
    canvas c = panel();
    const float s = 30, ox = 30, oy = 26;
    for (int r = 0; r < 10; r++)
        for (int col = 0; col < 10; col++) {
            float x = ox + col * s, y = oy + r * s;
            fill_rect(c, x, y, s, s, rgb(255, 255, 250));
            if (shown_from(r, col) <= step) draw_tile(c, x, y, s, r, col);
            // the four given cells keep a gold mark
            if (shown_from(r, col) == 1) rect_outline(c, x + 1, y + 1, s - 2, s - 2, 2, rgb(220, 160, 30));
        }
    for (int k = 0; k <= 10; k++) {
        line(c, ox + k * s, oy, ox + k * s, oy + 10 * s, 1, rgb(150, 160, 180));
        line(c, ox, oy + k * s, ox + 10 * s, oy + k * s, 1, rgb(150, 160, 180));
    }
    for (int k = 0; k < 10; k++) {
        int row_count = 0, col_count = 0;
        for (int j = 0; j < 10; j++) {
            row_count += ship_at(k, j);
            col_count += ship_at(j, k);
        }
        text(c, std::to_string(row_count), ox + 10 * s + 18, oy + k * s + 4, 20, ink, "sans-bold", true);
        text(c, std::to_string(col_count), ox + k * s + s / 2, oy + 10 * s + 6, 20, ink, "sans-bold", true);
    }
    text(c, "Step " + std::to_string(step) + " of 8", pic / 2.0f, pic - 24, 14, rgb(110, 80, 50), "sans", true);
    save_masked(c, "tute/bs/" + std::to_string(step) + ".png");
}

// ---------------------------------------------------------------- draughts

struct man {
    int r, c;
    bool mine, king;
};

void draw_board(canvas& c, const std::vector<man>& men, int from_r, int from_c, int to_r, int to_c, int taken_r,
                int taken_c) {
    const float s = 60, ox = 30, oy = 20;
    for (int r = 0; r < 5; r++)
        for (int col = 0; col < 5; col++) {
            bool playing = (r + col) % 2 == 0;
            fill_rect(c, ox + col * s, oy + r * s, s, s, playing ? rgb(236, 212, 164) : rgb(120, 80, 50));
        }
    rect_outline(c, ox, oy, 5 * s, 5 * s, 2, rgb(80, 50, 30));
    auto centre = [&](int r, int col) { return std::pair<float, float>(ox + (col + 0.5f) * s, oy + (r + 0.5f) * s); };
    if (to_r >= 0) {
        auto [tx, ty] = centre(to_r, to_c);
        fill_rect(c, tx - s / 2 + 3, ty - s / 2 + 3, s - 6, s - 6, rgb(90, 210, 110, 150));
    }
    if (taken_r >= 0) {
        auto [x, y] = centre(taken_r, taken_c);
        line(c, x - 16, y - 16, x + 16, y + 16, 6, rgb(210, 40, 40));
        line(c, x + 16, y - 16, x - 16, y + 16, 6, rgb(210, 40, 40));
    }
    for (const man& m : men) {
        auto [x, y] = centre(m.r, m.c);
        uint32_t col = m.mine ? rgb(250, 246, 236) : rgb(190, 40, 40);
        fill_circle(c, x + 2, y + 3, 24, rgb(40, 30, 20, 110));
        fill_circle(c, x, y, 24, col);
        ring(c, x, y, 17, 3, shade(col, 0.75f));
        if (m.king) {
            fill_polygon(c, {{x - 14, y + 8}, {x + 14, y + 8}, {x + 14, y - 6}, {x + 7, y}, {x, y - 12}, {x - 7, y}, {x - 14, y - 6}},
                         rgb(240, 190, 50));
        }
    }
    if (from_r >= 0) {
        auto [fx, fy] = centre(from_r, from_c);
        auto [tx, ty] = centre(to_r, to_c);
        float dx = tx - fx, dy = ty - fy, d = std::sqrt(dx * dx + dy * dy);
        float ux = dx / d, uy = dy / d;
        line(c, fx + ux * 26, fy + uy * 26, tx - ux * 30, ty - uy * 30, 5, rgb(40, 120, 220));
        float hx = tx - ux * 26, hy = ty - uy * 26;
        fill_polygon(c, {{hx, hy}, {hx - ux * 16 - uy * 10, hy - uy * 16 + ux * 10}, {hx - ux * 16 + uy * 10, hy - uy * 16 - ux * 10}},
                     rgb(40, 120, 220));
    }
}

void make_draughts_pages() {
    // Rows 0 (the Wizard's side) to 4 (yours); playing squares have row + column even.
    struct page {
        std::vector<man> men;
        int fr, fc, tr, tc, xr, xc;
    };
    const std::vector<page> pages = {
        {{{0, 0, false, false}, {0, 2, false, false}, {0, 4, false, false}, {4, 0, true, false}, {4, 2, true, false}, {4, 4, true, false}},
         -1, -1, -1, -1, -1, -1},
        {{{0, 0, false, false}, {2, 2, false, false}, {0, 4, false, false}, {4, 0, true, false}, {3, 1, true, false}, {4, 4, true, false}},
         4, 2, 3, 1, -1, -1},
        {{{0, 0, false, false}, {0, 4, false, false}, {4, 0, true, false}, {1, 3, true, false}, {4, 4, true, false}},
         3, 1, 1, 3, 2, 2},
        {{{0, 0, false, false}, {0, 4, false, false}, {4, 0, true, false}, {0, 2, true, true}, {4, 4, true, false}},
         1, 3, 0, 2, -1, -1},
        {{{0, 0, false, false}, {4, 0, true, false}, {2, 4, true, true}, {4, 4, true, false}},
         0, 2, 2, 4, 1, 3},
    };
    for (size_t k = 0; k < pages.size(); k++) {
        canvas c = panel(draughts_pic);
        const page& p = pages[k];
        draw_board(c, p.men, p.fr, p.fc, p.tr, p.tc, p.xr, p.xc);
        text(c, "Step " + std::to_string(k + 1) + " of 5", draughts_pic / 2.0f, draughts_pic - 34, 18, rgb(110, 80, 50), "sans", true);
        save_masked(c, "tute/draughts/" + std::to_string(k + 1) + ".png");
    }
}

}  // namespace

GEN_MODULE(tutes) {
    for (int step = 1; step <= 8; step++) make_bs_page(step);
    make_draughts_pages();
}
