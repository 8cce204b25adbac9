// The tuning screen of the player's noughts-and-crosses machine: a tile for
// each line code, dragged along a scale; where a tile is put down sets the
// weight of its code.
#pragma once

#include "shell/state.h"

struct xox_tune_type {
    int v = 0;               // the weight
    int x = 0, y = 0;        // top-left on the screen
    int z = 0;               // place in the drawing order, as read from the file
    picture* img = nullptr;
};

extern xox_tune_type xox_tunes[13];   // by line code; tiles for 0..6, 8, 9, 12
extern int xox_tune_order[11];        // positions 1..10: the code drawn there, 10 on top
extern int xox_tune_picked;           // the code being dragged, -1 none
extern int xox_tune_grab_dx, xox_tune_grab_dy;
extern int xox_tune_on;               // the switch has been clicked in this run
extern picture* xox_tune_off_img;
extern picture* xox_tune_bgd_img;     // null until the first frame
extern picture* xox_tune_blue_img;
extern picture* xox_tune_gold_img;
extern picture* xox_tune_green_img;
extern picture* xox_tune_mask_img;
extern picture* xox_tune_red_img;     // never drawn: its shape is the scale

void xox_tune_frame();
void xox_tune_load();
void xox_tune_draw();
void xox_tune_click();
void xox_tune_raise_tile(int position);
// The default column: the k-th tile at (497 + k - 1, 238 + 36 (k - 1)), weight 0.
void xox_tune_default_column();

// Back to the values at program start, for a new run in the same process.
void xox_tune_reset_state();
