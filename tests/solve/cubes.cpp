// Solving the cubes puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_cubes() { ADD_FAILURE() << "no solver for cubes yet"; }
