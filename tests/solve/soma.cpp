// Solving the soma puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_soma() { ADD_FAILURE() << "no solver for soma yet"; }
