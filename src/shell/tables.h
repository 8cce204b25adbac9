// The world's record types, its arrays and the start-up builders that fill
// them from the built-in tables (shell/world_data.h).
#pragma once

#include <string>

#include "shell/state.h"
#include "shell/world_data.h"

// One game of the game book.
struct games_type {
    std::string name;           // short name ("nim2d", ...)
    int state = 0;              // 0 not found, 1 found, 2 won, 3 mastered
    int wins = 0;               // wins towards mastery, 0 to 4
    picture* img = nullptr;     // images/game_book/<name>.png
    picture* clue = nullptr;    // images/game_book/clues/<name>.png
    std::string puzzle;         // the puzzle whose solution reveals the clue
};

// One puzzle of the puzzle book.
struct puzzle_type {
    std::string name;           // short name ("lights", ...)
    int scene = 0;              // own scene, 0 = none
    picture* img = nullptr;     // images/puzzle_book/<name>.png
    int found = 0;              // saved
    int solved = 0;             // saved
    int finale = 0;             // first-solution effect played in this run; not saved
};

// One scene, indexed by its number.
struct scene_type {
    int f = 0, b = 0, l = 0, r = 0;   // scenes reached forward, back, left, right; 0 = no exit
    int hotspot1 = 0, hotspot2 = 0;   // rows of hotspots, 0 = none
    int overlay = 0;                  // row of overlays, 0 = none
};

// One navigation arrow.
struct arrow_type {
    std::string n;                       // "up", "down", "left", "right"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // box, bounds inclusive; picture drawn at (x1, y1)
    picture* img = nullptr;              // images/<n>.png
};

// One clickable place of a scene.
struct hotspot_type {
    int scene = 0;
    std::string img_file;                // "" for an invisible click area
    picture* img = nullptr;              // hotspot/<img_file>.png
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // click box, bounds inclusive
    int new_scene = 0;                   // scene a click moves to, 0 = none
    std::string game;                    // game or puzzle a click opens, "" = none
    int visible = 0;                     // 1 = drawn and clickable
};

// One picture drawn over a scene.
struct overlay_type {
    int scene = 0;
    int x = 0, y = 0;
    int visible = 0;
    picture* img = nullptr;   // overlay/<name>.png
};

// The world arrays; element 0 stays empty, and so do the scene numbers
// outside 2..96.
extern games_type games[max_games];
extern puzzle_type puzzles[max_puzzles];
extern scene_type scenes[max_scenes];
extern arrow_type arrows[max_arrows];
extern hotspot_type hotspots[max_hotspots];
extern overlay_type overlays[max_overlays];

// Start-up: builds all six arrays in order (games, puzzles, scenes, arrows,
// hotspots, overlays). Building again replaces every row.
void build_world_tables();

// The single steps, in the order build_world_tables runs them. The overlays
// are read from where the hotspots left the cursor.
void build_games();
void build_puzzles();
void build_scenes();
void build_arrows();
void build_hotspots();
void build_overlays();

// 1 when n is a valid index of `scenes` (0..99); scene numbers read from
// outside must be checked with it before indexing.
int scene_index_ok(int n);
