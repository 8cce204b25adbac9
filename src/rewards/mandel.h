// The fractal zoom, the reward of the draughts game: blue bars close in
// from the screen edges onto a 320 x 320 window of a fractal picture; a
// sequence of pre-made pictures, each a deeper view into the fractal, grows
// square by square from the window's centre, level after level; then it
// zooms back out to the background's own window, the bars open, and the
// next of six sequences starts. A left click skips to the next sequence.
#pragma once

#include "shell/state.h"

struct mandel_sequence_type {
    int x, y;     // the window's top-left corner
    int levels;   // level pictures of the sequence
};
// Rows 1..7; row 1 is never used for a sequence.
extern const mandel_sequence_type mandel_sequence_table[8];

extern picture* mandel_bgd_img;
extern picture* mandel_frame_img;
extern picture* mandel_title_img;
extern picture* mandel_prev_img;       // the level around the zoom square (or none)
extern picture* mandel_cur_img;        // the level inside the zoom square (or none)
extern picture* mandel_snapshot_img;   // the background inside the window: level 0
extern float mandel_edge_pos[4];       // top, right, bottom, left: the bars' inner edges
extern float mandel_edge_speed[4];     // per tick
extern int mandel_state;               // 1 close, 2 zoom in, 3 zoom out, 4 open, 5 next
extern int mandel_seq;                 // 2..7
extern int mandel_win_x, mandel_win_y;
extern int mandel_levels;              // N of the sequence
extern int mandel_level;
extern const int mandel_win_size;      // 320
extern const int mandel_blue;          // 120: the bars' and the clear colour's blue
extern int mandel_half;                // half the side of the zoom square
extern int mandel_last_ms;
extern const int mandel_interval;      // 20 ms a tick

void mandel_frame();
// The timer, then a random sequence before the next one to be shown.
void mandel_reset();
void mandel_next_sequence();
void mandel_tick();   // one 20 ms tick of the state machine
void mandel_draw();
void mandel_reset_state();   // the state of a new run (tests)
