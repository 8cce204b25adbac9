// The lever game with three heaps: take any number of pieces from one heap
// a turn; whoever takes the last piece wins.
#pragma once

#include <string>

#include "shell/state.h"

extern rect_type nim3d_slots[22];    // 1..21; heap 1 is slots 1-7, 2 is 8-14, 3 is 15-21
extern rect_type nim3d_levers[4];
extern rect_type nim3d_coins[5];
extern picture* nim3d_empty_img;
extern int nim3d_lever;              // 1 the Wizard's turn, 2 neutral, 3 the player's turn
extern int nim3d_heaps[4];           // 1..3
extern int nim3d_player_heap;        // the heap taken from in this turn, 0 while none
extern int nim3d_wizard_busy;
extern int nim3d_wizard_plan;
extern int nim3d_wizard_heap;
extern int nim3d_wizard_taken;
extern int nim3d_last_ms;
extern int nim3d_reward_started;
extern int nim3d_drag;
extern int nim3d_drag_x;

void nim3d_frame();
void nim3d_load();
void nim3d_reset();
void nim3d_draw();
std::string nim3d_hit_test();
void nim3d_click(const std::string& name);
void nim3d_move();
int nim3d_all_heaps_empty();
int nim3d_nim_sum_is_zero();
// The nim-sum test on any three heap sizes (their three lowest bits).
int nim3d_sum_is_zero(int a, int b, int c);
// The Wizard's choice on heaps[1..3]: the heap to take from and how many.
void nim3d_plan(const int heaps[4], int& heap, int& count);
void nim3d_track_drag();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void nim3d_reset_state();
