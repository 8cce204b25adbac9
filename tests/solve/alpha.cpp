// Playing alpha to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_alpha() { ADD_FAILURE() << "no solver for alpha yet"; }
