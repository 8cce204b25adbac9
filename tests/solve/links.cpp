// Playing links to its mastery through the player's input.
#include <gtest/gtest.h>

#include "solve.h"

void master_links() { ADD_FAILURE() << "no solver for links yet"; }
