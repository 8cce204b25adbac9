// Solving the code puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_code() { ADD_FAILURE() << "no solver for code yet"; }
