// The rosette, the reward of the pawns game: red, green and blue rosettes of
// one petal turned evenly about a point of the petal; each colour's point
// slides up and down the petal on its own, so the rosettes breathe through
// each other. A left click gives a new rosette.
#pragma once

#include "shell/state.h"

extern picture* oval2_img;         // the petal; its handle is set before each rosette
extern int oval2_pos[4];           // 1..3: the handle's y in the petal, 0..341
extern int oval2_vel[4];           // 1..3: +1 or -1
extern int oval2_count;            // petals per rosette, 5..20
extern int oval2_last_ms;
extern const int oval2_interval;   // 50 ms between steps
extern picture* oval2_title_img;
extern picture* oval2_wizard_img;
extern int oval2_first;            // the wizard shows until the first left click

void oval2_frame();
void oval2_reset_state();   // the state of a new run (tests)
// One 50 ms step of the three handles, with the bounce and its jump.
void oval2_step();
