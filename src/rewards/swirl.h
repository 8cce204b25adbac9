// The swirl, the reward of the ship game: thirty-six copies of the
// player's own character stand on an ellipse round the screen centre whose
// two radii swell, shrink and turn inside out at different rates, so the
// ring swirls, flattens and crosses itself. Clicks do nothing.
#pragma once

#include "shell/state.h"

struct swirl_type {
    int angle = 0;            // the copy's place on the ellipse, degrees
    float radx = 0, rady = 0;   // the ellipse's radii now (the same in every copy)
};

extern swirl_type swirls[37];   // 1..36: angle 80 + 10 i
extern picture* swirl_bgd_img;
extern float swirl_phase;       // 1200 at program start, never reset
extern int swirl_last_ms;

constexpr int swirl_interval = 30;

void swirl_frame();
// One step: the phase on by 2.5 (wrapping at 252000) and the radii from it.
void swirl_step();
void swirl_reset_state();
