// Solving the seq puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_seq() { ADD_FAILURE() << "no solver for seq yet"; }
