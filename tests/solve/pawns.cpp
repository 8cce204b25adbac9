// Playing pawns to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_pawns() { ADD_FAILURE() << "no solver for pawns yet"; }
