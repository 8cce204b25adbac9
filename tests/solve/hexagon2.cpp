// Solving the hexagon2 jigsaw through the player's input (see jigsaw.h).
#include "jigsaw.h"
#include "puzzles/hexagon2.h"
#include "puzzles/puzzle_frame.h"
#include "solve.h"

void solve_hexagon2() { jigsaw_solve(hexagon2_jigsaw, hexagon2_is_solved); }
