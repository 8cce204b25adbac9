// Pursuit curves, the reward of senet: 4 to 22 points scattered over the
// field each chase the next (the last chases the first), and the lines
// between neighbours, drawn at every step in rainbow colours, fill the
// screen with the spiralling envelopes of pursuit curves. In one set of five
// point 1 rides once round a large ellipse instead. After 90 steps the
// picture holds for two seconds and a new set begins; a click starts one.
#pragma once

#include "shell/state.h"

extern int pursuit_x[26], pursuit_y[26];   // 1..n in field coordinates (1024 x 648); 0 a copy of point 1
extern int pursuit_n;                      // 4..22
extern int pursuit_state;                  // 0 start a set, 1 running, 2 holding the finished picture
extern int pursuit_step;                   // 1..91
extern int pursuit_last_ms;
extern int pursuit_interval;               // 40 ms while running, 2000 ms while holding
extern int pursuit_circling;               // 1: point 1 rides the ellipse in this set
extern picture* pursuit_title_img;

constexpr int pursuit_field_top = 120;     // field y 0 is screen y 120

void pursuit_frame();
// One step's moves: point 1 on the ellipse when circling, then every point
// 5 pixels toward where the next one stood before it moved.
void pursuit_move();
void pursuit_reset_state();
