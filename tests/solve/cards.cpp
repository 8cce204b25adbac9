// Playing cards to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_cards() { ADD_FAILURE() << "no solver for cards yet"; }
