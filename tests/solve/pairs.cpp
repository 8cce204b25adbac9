// Solving the pairs puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_pairs() { ADD_FAILURE() << "no solver for pairs yet"; }
