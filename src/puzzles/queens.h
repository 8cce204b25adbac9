// The queens puzzle: six queens on a 6 x 6 board laid over scene 3. Placing
// a queen first clears every queen that attacks its square, so the queens on
// the board never attack each other and six of them always solve it; the
// solution raises a ladder that opens the way from scene 3 to scene 2.
#pragma once

#include "puzzles/queens_layout.h"
#include "shell/state.h"

struct grid_type {
    int x = 0, y = 0;   // the square's top-left corner on the screen
    int piece = 0;      // 1 a queen stands there, 0 empty
};

// Square [i][j]: row i (1 = top), column j (1 = left), 1..6 each.
extern grid_type queens_grid[queens_size + 1][queens_size + 1];
extern int queens_count;          // queens on the board
extern picture* queens_grid_img;  // the board; null until the puzzle is loaded
extern picture* queens_queen_img;

void queens_frame();
void queens_load();
void queens_reset();
void queens_draw();
void queens_click();
// The squares without their pictures (queens_load does this and loads them).
void queens_build_grid();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void queens_reset_state();
