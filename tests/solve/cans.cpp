// Playing cans to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_cans() { ADD_FAILURE() << "no solver for cans yet"; }
