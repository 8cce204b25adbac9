// The single fade-in of a picture, the single full-screen crossfade and the
// four transition screens built on the crossfade.
#pragma once

#include <string>

#include "shell/state.h"

struct fadein_type {
    picture* img = nullptr;
    int x = 0, y = 0;
    float perc = 0;    // alpha, +0.01 per step
    int ms = 0;        // time of the last step
    int deelay = 0;    // milliseconds between steps
    std::string owner; // the screen that started it (see fade_owner)
};

struct crossfade_type {
    picture* img1 = nullptr;   // faded from
    picture* img2 = nullptr;   // faded to
    float perc = 0;            // alpha of img2
    int ms = 0;
    int deelay = 0;
};

extern fadein_type fadein;
extern crossfade_type crossfade;
extern int chess_crossfading, fn_crossfading, alpha_crossfading, green_door_fading;
// The walk's scene change that ends the green door's crossfade (go_to_scene;
// filled by the top layer).
extern void (*fades_go_to_scene)(int n);

// The fade-in belongs to the screen running when it starts: the screen name
// plus the puzzle or game name inside "puzzle" and "game". Another screen
// stepping it sees it as finished.
std::string fade_owner();

void start_fadein(picture* img, int x, int y, int delay);
// One step: 0 while the fade runs (drawn), 1 once finished (nothing drawn).
int fadein_step();
void start_crossfade(picture* img1, picture* img2, int delay);
// One step: 0 while it runs (drawn), 1 once finished.
int crossfade_step();

void chess_crossfade_frame();
void fn_crossfade_frame();
void alpha_crossfade_frame();
void green_door_crossfade_frame();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void fades_reset_state();
