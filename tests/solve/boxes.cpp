// Playing boxes to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_boxes() { ADD_FAILURE() << "no solver for boxes yet"; }
