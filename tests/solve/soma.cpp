// Solving the soma puzzle through the player's input: the pieces are
// dropped from the tray in an order in which each one comes to rest at its
// place in the solution. A cube already holding a piece anywhere else is
// emptied first.
#include "soma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "harness.h"
#include "puzzles/soma.h"
#include "shell/flags.h"
#include "solve.h"

namespace {

using cube_cells = int[4][4][soma_levels + 1];

// 1 when the picture drawn at (x0, y0) has more than `alpha` at the screen
// point (x, y).
bool opaque_at(picture* img, int x0, int y0, int x, int y, int alpha = 200) {
    if (!img) return false;
    int px = x - x0, py = y - y0;
    if (px < 0 || py < 0 || px >= picture_width(img) || py >= picture_height(img)) return false;
    return picture_alpha_at(img, px, py) > alpha;
}

// The opaque point of a picture drawn at (x0, y0) nearest its middle for
// which `free` holds.
template <typename F>
bool opaque_point(picture* img, int x0, int y0, int& x, int& y, F free) {
    if (!img) return false;
    int w = picture_width(img), h = picture_height(img);
    for (int r = 0; r < w; r++)
        for (int dy = -r; dy <= r; dy++)
            for (int dx = -r; dx <= r; dx++) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;   // the ring of radius r only
                int px = x0 + w / 2 + dx, py = y0 + h / 2 + dy;
                if (opaque_at(img, x0, y0, px, py) && free(px, py)) {
                    x = px;
                    y = py;
                    return true;
                }
            }
    return false;
}

// The height at which piece p's lowest cells come to rest when dropped into
// `cube`; 0 when it would stick out above the cube.
int rest_height(int p, const cube_cells& cube) {
    for (int h = 4; h >= 2; h--) {
        for (int k = 0; k < soma_piece_cells[p]; k++) {
            const int* c = soma_piece_table[p][k];
            int below = cube[c[0]][c[1]][c[2] - soma_lowest[p] + h - 1];
            if (below != 0 && below != p) return h >= 3 ? 0 : h;
        }
    }
    return 1;
}

// Drops piece p into `cube` as the puzzle does; false when it would not
// come to rest at its place in the solution.
bool drop_into_place(int p, cube_cells& cube) {
    if (rest_height(p, cube) != soma_lowest[p]) return false;
    for (int k = 0; k < soma_piece_cells[p]; k++) {
        const int* c = soma_piece_table[p][k];
        cube[c[0]][c[1]][c[2]] = p;
    }
    return true;
}

// An order of the pieces in `tray` that drops each into its place; a piece
// resting on another can shut a lower one out, so this searches.
bool plan_drops(cube_cells& cube, int tray[soma_pieces + 1], std::vector<int>& order) {
    if (int(order.size()) == soma_pieces) return true;
    bool any = false;
    for (int p = 1; p <= soma_pieces; p++) {
        if (!tray[p]) continue;
        any = true;
        cube_cells next;
        std::memcpy(next, cube, sizeof next);
        if (!drop_into_place(p, next)) continue;
        tray[p] = 0;
        order.push_back(p);
        if (plan_drops(next, tray, order)) return true;
        order.pop_back();
        tray[p] = 1;
    }
    return !any;
}

// Every piece out of the tray lies in its cells of the solution.
bool cube_holds_only_solved_places() {
    for (int p = 1; p <= soma_pieces; p++) {
        if (soma_in_tray[p]) continue;
        for (int k = 0; k < soma_piece_cells[p]; k++) {
            const int* c = soma_piece_table[p][k];
            if (soma_cube[c[0]][c[1]][c[2]] != p) return false;
        }
    }
    return true;
}

}  // namespace

// A click goes to the first piece in 1..7 whose tray picture is under the
// pointer, in the tray or not: the point must be clear of the pieces before p.
bool soma_tray_point(int p, int& x, int& y) {
    return opaque_point(soma_tray_imgs[p], soma_tray_x[p], soma_tray_y[p], x, y, [p](int px, int py) {
        for (int q = 1; q < p; q++)
            if (opaque_at(soma_tray_imgs[q], soma_tray_x[q], soma_tray_y[q], px, py, 0)) return false;
        return true;
    });
}

// The tray comes before the outline: the point must be clear of every piece.
bool soma_outline_point(int& x, int& y) {
    return opaque_point(soma_outline_img, 27, 337, x, y, [](int px, int py) {
        for (int q = 1; q <= soma_pieces; q++)
            if (opaque_at(soma_tray_imgs[q], soma_tray_x[q], soma_tray_y[q], px, py, 0)) return false;
        return true;
    });
}

namespace {

// Plans the drops from the cube as it stands; false when no order finishes it.
bool plan_from_screen(std::vector<int>& order) {
    if (!cube_holds_only_solved_places()) return false;
    cube_cells cube;
    std::memcpy(cube, soma_cube, sizeof cube);
    int tray[soma_pieces + 1];
    order.clear();
    for (int p = 1; p <= soma_pieces; p++) {
        tray[p] = soma_in_tray[p];
        if (!tray[p]) order.push_back(p);
    }
    return plan_drops(cube, tray, order);
}

}  // namespace

void solve_soma() {
    for (int i = 0; i < 10 && !soma_bgd_img; i++) harness_pass();
    if (!soma_bgd_img) {
        ADD_FAILURE() << "the soma puzzle is not running";
        return;
    }
    int x, y;
    std::vector<int> order;
    if (!soma_is_solved() && !plan_from_screen(order)) {
        // Pieces in the cube that block the solution: empty it and start over.
        if (!soma_outline_point(x, y)) {
            ADD_FAILURE() << "no point on the cube's outline";
            return;
        }
        harness_click(x, y);
        harness_settle();
        if (!plan_from_screen(order)) {
            ADD_FAILURE() << "no order of the pieces drops each into its place";
            return;
        }
    }
    for (int next : order) {
        if (!soma_in_tray[next]) continue;
        if (!soma_tray_point(next, x, y)) {
            ADD_FAILURE() << "no point on piece " << next << " in the tray";
            return;
        }
        harness_click(x, y);
        harness_settle();
        if (soma_in_tray[next]) {
            ADD_FAILURE() << "piece " << next << " stayed in the tray";
            return;
        }
    }
    // The solution is taken on the pass after the last drop.
    for (int i = 0; i < 5 && !puzzle_is_solved("soma"); i++) harness_pass();
    if (!soma_is_solved() || !puzzle_is_solved("soma")) ADD_FAILURE() << "the soma puzzle is not solved";
}
