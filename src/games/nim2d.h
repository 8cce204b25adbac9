// The lever game with one pile: take 1, 2 or 3 pieces a turn; whoever takes
// the last piece wins.
#pragma once

#include <string>

#include "shell/state.h"

extern rect_type nim2d_slots[22];    // 1..21
extern rect_type nim2d_levers[4];    // 1..3
extern rect_type nim2d_coins[5];     // 1..4
extern picture* nim2d_empty_img;     // the empty board; null until the first frame
extern int nim2d_lever;              // 1 the Wizard's turn, 2 neutral, 3 the player's turn
extern int nim2d_remaining;
extern int nim2d_taken;              // pieces taken in the current turn (both sides)
extern int nim2d_over;
extern int nim2d_wizard_busy;
extern int nim2d_wizard_plan;
extern int nim2d_last_ms;
extern int nim2d_reward_started;
// The lever drag: set by a press on the neutral lever, decided in a later
// pass once the mouse has moved more than 10 pixels sideways.
extern int nim2d_drag;
extern int nim2d_drag_x;

void nim2d_frame();
void nim2d_load();
void nim2d_reset();
void nim2d_draw();
std::string nim2d_hit_test();
void nim2d_click(const std::string& name);
void nim2d_move();
// The Wizard's choice for a pile of `remaining` pieces: remaining mod 4, or a
// random 1 to 3 when that is 0.
int nim2d_plan(int remaining);
// Decides a pending lever drag from the live mouse position.
void nim2d_track_drag();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void nim2d_reset_state();
