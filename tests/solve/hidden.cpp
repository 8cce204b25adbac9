// Solving the hidden puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_hidden() { ADD_FAILURE() << "no solver for hidden yet"; }
