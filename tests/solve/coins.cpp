// Solving the coins puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_coins() { ADD_FAILURE() << "no solver for coins yet"; }
