// The chaos game, the reward of the links game: a white point between three
// coloured corners. The player first moves it halfway to a corner by
// clicking the corner; clicking the point lets the program choose corners
// every 400 ms, a further click plots every point as fast as it can, so the
// triangle appears, and a last click shows the finished picture.
#pragma once

#include "shell/state.h"

extern float sier_px[4], sier_py[4];   // 0: the start point; 1..3: the corners
extern float sier_x, sier_y;           // the current point
extern picture* sier_circle_img;       // the marker
extern pixmap* sier_bg;                // the background with the three corner markers
extern int sier_state;                 // 0 set the point, 1 by hand, 2 every 400 ms, 3 fast, 4 wait, 5 final
extern int sier_next_ms;
extern int sier_interval;              // 400 for the slow moves, 4000 before the final picture
extern picture* sier_final_img;

void sier_frame();
void sier_reset_state();    // the state of a new run (tests)
void sier_move(int k);      // halfway to corner k
void sier_click();          // a left click in the current state
