// Solving the colours puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_colours() { ADD_FAILURE() << "no solver for colours yet"; }
