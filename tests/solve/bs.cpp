// Playing bs to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_bs() { ADD_FAILURE() << "no solver for bs yet"; }
