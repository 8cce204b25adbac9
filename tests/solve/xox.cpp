// Playing xox to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_xox() { ADD_FAILURE() << "no solver for xox yet"; }
