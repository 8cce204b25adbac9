// Playing fn to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_fn() { ADD_FAILURE() << "no solver for fn yet"; }
