// Playing nim3d to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_nim3d() { ADD_FAILURE() << "no solver for nim3d yet"; }
