// Solving the oct puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_oct() { ADD_FAILURE() << "no solver for oct yet"; }
