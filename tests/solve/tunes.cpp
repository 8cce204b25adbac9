// Solving the tunes puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_tunes() { ADD_FAILURE() << "no solver for tunes yet"; }
