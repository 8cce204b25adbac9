// Solving the words puzzle through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void solve_words() { ADD_FAILURE() << "no solver for words yet"; }
