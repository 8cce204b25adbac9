// Playing chess to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_chess() { ADD_FAILURE() << "no solver for chess yet"; }
