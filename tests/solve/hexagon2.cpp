// Solving the hexagon2 puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_hexagon2() { ADD_FAILURE() << "no solver for hexagon2 yet"; }
