// Playing senet to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_senet() { ADD_FAILURE() << "no solver for senet yet"; }
