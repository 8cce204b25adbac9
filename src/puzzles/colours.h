// The colours puzzle: eighteen strips of unequal width over a picture, each
// in one of six colours; a click steps the clicked strip one colour down.
// Three strips of colour 6, then three of 5 and so on down to three of 1
// solve it. The strips twinkle at random until the first click.
#pragma once

#include "puzzles/colours_layout.h"
#include "shell/state.h"

extern picture* colours_bgd_img;    // null until the puzzle is loaded
extern picture* colours_clue_img;
// Strip j (1..18) in colour c (1..6).
extern picture* colours_strip_imgs[colours_strip_count + 1][colours_colour_count + 1];
extern int colours_strips[colours_strip_count + 1];   // each strip's colour, 1..6
extern int colours_twinkle;    // 1 while the strips change colour at random
extern int colours_input_on;   // 1 while clicks on the strips are taken

void colours_frame();
void colours_load();
void colours_reset();
void colours_draw();
int colours_strip_at_mouse();   // 1..18, 0 when none
int colours_is_solved();
int colours_is_near_miss();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void colours_reset_state();
