// The screen "anim": one sprite moving in a straight line over timed steps,
// optionally shrinking, and the change in the world it stands for when it
// ends (rocks rolling, the ladder, the tunes panel, the character's flight).
#pragma once

#include <string>

#include "shell/state.h"

struct anim_type {
    std::string name;             // selects the end rule
    picture* img = nullptr;       // the sprite
    float dx = 0, dy = 0;         // movement per step
    int ms = 0;                   // time of the last step
    float x = 0, y = 0;           // the sprite's current position
    int count = 0;                // steps made, starting at 1
    int steps = 0;
    float scale = 0;              // current scale
    float delta_scale = 0;        // scale lost per pass
    float final_scale = 0;        // 0 = no scaling
    int scene = 0;                // 1 = the current scene's picture is the background
    picture* overlay = nullptr;   // drawn over the sprite at (0, 0)
    int reversing = 0;            // 1 = running backwards
};

extern anim_type anim;
extern int anim_started;
extern int anim_done;
extern int anim_interval;

// One row of the overlay animation table.
struct anim_row_type {
    const char* name;
    float x0, y0, x1, y1;
    const char* sound;
    const char* foreground;
};
// The rows, ended by a row whose name is "".
extern const anim_row_type overlay_anim_table[];

void start_anim(const std::string& name, picture* img, float x0, float y0, float x1, float y1,
                const std::string& sound, int steps, float final_scale, int scene, picture* overlay,
                int reversing);
void start_overlay_anim(const std::string& name, int reversing);
void anim_frame();
void anim_finished();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void anims_reset_state();
