// Solving the swap puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_swap() { ADD_FAILURE() << "no solver for swap yet"; }
