// Mirror tiles, the reward of the noughts-and-crosses machines: a 128 x 96
// window wanders over a hidden picture, bouncing off its margins, and what
// it sees is tiled over the whole screen in 2 x 2 mirrored blocks, like a
// slowly flowing wallpaper. The window carries on between visits.
#pragma once

#include "shell/state.h"

extern picture* tiler_pic_img;    // the hidden picture
extern picture* tiler_tile_img;   // the window's view, 128 x 96, refilled every step
extern int tiler_x, tiler_y;      // the window's top-left on the picture: x 94..853, y 25..671
extern int tiler_dx, tiler_dy;    // +1 or -1
extern int tiler_last_ms;

constexpr int tiler_interval = 70;

void tiler_frame();
// The window one pixel on along each axis, turning at the margins (with a
// jump back of up to two pixels at the left and right), then its new view.
void tiler_move();
void tiler_reset_state();
