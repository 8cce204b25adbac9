// Solving the sums puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_sums() { ADD_FAILURE() << "no solver for sums yet"; }
