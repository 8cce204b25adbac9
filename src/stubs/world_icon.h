// Stand-in for the player's character record until the character choice
// lands (same fields, same order).
#pragma once

#include <string>

#include "platform/platform.h"

struct icon_type {
    picture* img = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string name;
    picture* img100 = nullptr;
};

extern icon_type player_icon;
