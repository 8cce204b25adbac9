// Playing dom to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_dom() { ADD_FAILURE() << "no solver for dom yet"; }
