// The harmonograph, the reward of the king-escape game: a curve traced by two
// damped pairs of sine waves with random whole frequencies and phases, drawn
// over a dark blue screen in three warm colours, each shifted one pixel down
// and right, then shadowed in black; then a new curve. A left click starts a
// new curve at once.
#pragma once

#include "shell/state.h"

extern float hg_freq[5];    // 1..4: the frequencies, whole numbers 1..11
extern float hg_phase[5];   // 1..4: the phases, whole degrees 1..360
extern int hg_state;        // 0 start a new curve, 1 drawing
extern int hg_pass;         // 1..4: the colour pass (4 is the black shadow)
extern int hg_last_ms;
extern int hg_pass_ms;      // 1000 ms for passes 1..3, 2000 ms for pass 4
extern picture* hg_title_img;

constexpr int hg_points = 5000;

void hg_frame();
// The curve's point at t (1..5000) before the pass's shift.
void hg_point(int t, int& x, int& y);
void hg_reset_state();
