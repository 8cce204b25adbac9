// Playing draughts to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_draughts() { ADD_FAILURE() << "no solver for draughts yet"; }
