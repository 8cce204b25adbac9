// Solving the queens puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_queens() { ADD_FAILURE() << "no solver for queens yet"; }
