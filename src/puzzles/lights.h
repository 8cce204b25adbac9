// The lights puzzle: twenty-five candles in five rows of five; a click
// switches a candle and its orthogonal neighbours; all lit solves it.
#pragma once

#include <string>

#include "puzzles/lights_layout.h"
#include "shell/state.h"

struct candle_type {
    picture* img = nullptr;   // the lit candle, cut from the lit room
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int visible = 0;          // 1 lit, 0 dark
    int dx = 0, dy = 0;       // the lit candle's jitter, -1..1
};

// Candle k stands in row (k - 1) / 5 + 1 (1 = back) and column (k - 1) % 5 + 1.
extern candle_type lights_candles[lights_rows * lights_cols + 1];

// 1 intro not started, 2 intro crossfade, 3 building, 4 playing, 5 solved.
extern int lights_stage;
extern int lights_sky_y;       // where the sky is drawn; falls to -460 and stays
extern int lights_sky_time;    // clock time of the sky's last step
extern int lights_resetting;   // 1 while the scramble runs

extern picture* lights_unlit0_img;
// The intro fades from the puzzle's own copy of the scene picture, so that
// it never depends on what the walk does with its own.
extern picture* lights_intro_img;
extern picture* lights_unlit_img;
extern picture* lights_sky_img;   // null until the puzzle is loaded
extern picture* lights_flames_img;
extern picture* lights_clue_img;

void lights_frame();
void lights_load();
void lights_reset();
void lights_draw();
void lights_click();
void lights_press(int row, int column);
void lights_toggle(int row, int column);
int lights_is_solved();

// The rectangles and all candles lit, without pictures (lights_load does
// this and cuts the pictures as well).
void lights_build_candles();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void lights_reset_state();
