// Solving the queens puzzle through the player's input: of the four
// answers, the one that needs the fewest new queens is clicked in. A queen
// of an answer never attacks another, so those already standing stay, and
// every other queen shares a row with an answer's square and is cleared
// when that square is clicked.
#include "queens.h"

#include <gtest/gtest.h>

#include "clicks.h"
#include "harness.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "puzzles/queens.h"
#include "solve.h"

const int queens_solutions[4][6] = {{2, 4, 6, 1, 3, 5}, {3, 6, 2, 5, 1, 4}, {4, 1, 5, 2, 6, 3}, {5, 3, 1, 6, 4, 2}};

void solve_queens() {
    if (!queens_grid_img) harness_pass();   // the board is built on the screen's first pass
    if (puzzle_is_solved("queens") && queens_count == queens_size) return;
    int best = 0, best_missing = queens_size + 1;
    for (int s = 0; s < 4; s++) {
        int missing = 0;
        for (int i = 1; i <= queens_size; i++) missing += !queens_grid[i][queens_solutions[s][i - 1]].piece;
        if (missing < best_missing) best = s, best_missing = missing;
    }
    for (int i = 1; i <= queens_size; i++) {
        int j = queens_solutions[best][i - 1];
        if (queens_grid[i][j].piece) continue;
        int x = queens_x0 + queens_pitch * (j - 1) + queens_pitch / 2, y = queens_y0 + queens_pitch * (i - 1) + queens_pitch / 2;
        if (!solve_clear_of_icon(x, y)) ADD_FAILURE() << "square " << i << "," << j << " lies under the icon";
        harness_click(x, y);
        harness_settle();
    }
    if (!puzzle_is_solved("queens")) ADD_FAILURE() << "six queens clicked but the puzzle is not solved";
}
