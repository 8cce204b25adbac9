// The hidden-objects puzzle: seventy-one small pictures over scene 19, 23
// decoys anywhere and 48 targets, one in each cell of an 8 x 6 grid. The
// message box names one target at a time; clicking it finds it.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

struct hidden_type {
    picture* img = nullptr;    // the object, masked
    picture* glow = nullptr;   // its halo (targets only)
    std::string name;          // its file name without ".png"
    int x = 0, y = 0;          // top-left where it is drawn
    int visible = 0;           // 1 until found
};

constexpr int hidden_count = 71;      // 1..23 decoys, 24..71 targets
constexpr int hidden_first_target = 24;
constexpr int hidden_targets = hidden_count - hidden_first_target + 1;   // 48
extern hidden_type hidden_objects[hidden_count + 1];
extern picture* hidden_scene_img;     // scene 19's picture; null until loaded
extern picture* hidden_clue_img;
extern int hidden_wanted;             // the object asked for now, 24..71
extern int hidden_found;              // targets found, 0..48

void hidden_frame();
void hidden_load();
void hidden_reset();
void hidden_draw();
void hidden_click();
int hidden_next_target();
// The save file "<character>_hidden.txt": the count found, the object
// wanted, the object count, then name, x, y and visible of objects 1 to 71.
// The restore also needs every object's picture to load.
void hidden_save();
int hidden_restore();
std::vector<std::string> hidden_save_lines();
// 1 for the file as the puzzle writes it: 71 objects, fewer than 48
// targets found and as many hidden, a visible object wanted among the
// targets, every name a plain file name (no folder, no ".."), visible 0 or 1.
int hidden_save_valid(const std::vector<std::string>& lines);
// The folder of the object pictures, and the ".png" names the puzzle takes
// from its listing (at most 71, in listing order).
std::string hidden_objects_folder();
std::vector<std::string> hidden_object_names();

// Back to the values at program start, for a new run in the same process.
void hidden_reset_state();
