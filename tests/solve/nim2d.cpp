// Playing nim2d to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_nim2d() { ADD_FAILURE() << "no solver for nim2d yet"; }
