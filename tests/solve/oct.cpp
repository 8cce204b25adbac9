// Solving the oct jigsaw through the player's input (see jigsaw.h).
#include "jigsaw.h"
#include "puzzles/oct.h"
#include "puzzles/puzzle_frame.h"
#include "solve.h"

void solve_oct() { jigsaw_solve(oct_jigsaw, oct_is_solved); }
