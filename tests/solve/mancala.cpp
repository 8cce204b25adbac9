// Playing mancala to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_mancala() { ADD_FAILURE() << "no solver for mancala yet"; }
