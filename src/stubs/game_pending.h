// Temporary: the games table as the world tables will declare it. Removed
// once shell/tables.h declares games_type and games.
#pragma once

#include <string>

#include "shell/state.h"

struct games_type {
    std::string name;
    int state = 0;
    int wins = 0;
    picture* img = nullptr;
    picture* clue = nullptr;
    std::string puzzle;
};

extern games_type games[17];
