// Solving the lights puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_lights() { ADD_FAILURE() << "no solver for lights yet"; }
