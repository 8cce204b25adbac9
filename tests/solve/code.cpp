// Solving the code puzzle through the player's input: cell by cell, its own
// tile is taken from the left board (back from another cell first, where it
// lies on the right) and laid there, and then turned upright by clicks on the
// cell. A tile it replaces goes back to the left until its own turn.
#include "code.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "puzzles/code.h"
#include "shell/flags.h"
#include "solve.h"

int code_left_x(int k) { return code_x0 + (k - 1) % code_side * code_cell; }
int code_right_x(int i) { return code_right_x0 + (i - 1) % code_side * code_cell; }
int code_cell_y(int i) { return code_y0 + (i - 1) / code_side * code_cell; }

namespace {

int left_cell_of(int t) {
    for (int k = 1; k <= code_tiles; k++)
        if (code_left_table[k] == t) return k;
    return 0;
}

int right_cell_of(int t) {
    for (int i = 1; i <= code_tiles; i++)
        if (code_board[i] == t) return i;
    return 0;
}

}  // namespace

void code_place_by_clicks(int first, int last) {
    if (code_selected) {
        // A tile picked on entry goes to its own cell, which then counts as placed.
        int t = code_selected;
        harness_click(code_right_x(t), code_cell_y(t));
        harness_settle();
    }
    for (int t = first; t <= last && !code_done; t++) {
        if (code_board[t] != t) {
            int k = left_cell_of(t);
            if (right_cell_of(t)) {   // on the right elsewhere: its left cell takes it back
                harness_click(code_left_x(k), code_cell_y(k));
                harness_settle();
            }
            harness_click(code_left_x(k), code_cell_y(k));
            harness_click(code_right_x(t), code_cell_y(t));
            harness_settle();
            if (code_board[t] != t) {
                ADD_FAILURE() << "tile " << t << " did not go to its cell";
                return;
            }
        }
        for (int turns = 0; turns < 4 && code_rotations[t] != 0 && !code_done; turns++) {
            harness_click(code_right_x(t), code_cell_y(t));
            harness_settle();
        }
        if (code_rotations[t] != 0 && !code_done) {
            ADD_FAILURE() << "tile " << t << " does not turn upright";
            return;
        }
    }
}

void solve_code() {
    for (int i = 0; i < 10 && !code_sign_img; i++) harness_pass();
    if (!code_sign_img) {
        ADD_FAILURE() << "the code puzzle is not running";
        return;
    }
    code_place_by_clicks(1, code_tiles);
    if (!code_done || !code_is_solved() || !puzzle_is_solved("code"))
        ADD_FAILURE() << "the code puzzle is not solved";
}
