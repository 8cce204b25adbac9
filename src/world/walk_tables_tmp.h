// Temporary: the world record types until the world tables land.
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
struct puzzle_type {
    std::string name;
    int scene = 0;
    picture* img = nullptr;
    int found = 0, solved = 0, finale = 0;
};
struct scene_type {
    // Numbers of the scenes reached by the up, down, left and right keys, in that order.
    int f = 0, b = 0, l = 0, r = 0;
    int hotspot1 = 0, hotspot2 = 0;
    int overlay = 0;
};
struct arrow_type {
    std::string n;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    picture* img = nullptr;
};
struct hotspot_type {
    int scene = 0;
    std::string img_file;
    picture* img = nullptr;
    // Two opposite corners, not a corner and a size: x1 100 and x2 300 put the middle at 200.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int new_scene = 0;
    std::string game;
    int visible = 0;
};
struct overlay_type {
    int scene = 0;
    int x = 0, y = 0;
    int visible = 0;
    picture* img = nullptr;
};
extern games_type games[17];
// Lookups by name start at row 1, so 17 entries give 16 usable rows and 0 can mean no match.
extern puzzle_type puzzles[17];
extern scene_type scenes[100];
extern arrow_type arrows[5];
extern hotspot_type hotspots[40];
extern overlay_type overlays[21];
