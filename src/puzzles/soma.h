// The soma puzzle: a 3 x 3 x 3 cube seen from above at an angle, filled by
// dropping seven pieces from the tray. Each piece falls in the columns of its
// place in the solution, so the player's task is the order of the drops.
#pragma once

#include "puzzles/soma_layout.h"
#include "shell/state.h"

extern picture* soma_bgd_img;              // null until the puzzle is loaded
extern picture* soma_base_img;
extern picture* soma_shadow_img;
extern picture* soma_back_img;
extern picture* soma_front_img;
extern picture* soma_outline_img;          // never drawn: the "empty the cube" click area
extern picture* soma_cell_imgs[soma_pieces + 1];   // 0 the grid drawn over level 3, 1..7 a cell of each piece
extern picture* soma_tray_imgs[soma_pieces + 1];   // 1..7
extern picture* soma_clue_img;
// The piece in each cell, 0 empty; x and y 1..3, levels 1..5 (4 and 5 hold a
// piece only while it is shown sticking out).
extern int soma_cube[4][4][soma_levels + 1];
extern int soma_in_tray[soma_pieces + 1];  // 1 while the piece lies in the tray
extern int soma_lowest[soma_pieces + 1];   // each piece's lowest solved level, 1 or 2

void soma_frame();
void soma_load();
void soma_reset();
void soma_draw();
void soma_click();
void soma_drop_piece(int piece);
void soma_find_lowest_levels();
int soma_is_solved();

// Back to the values at program start, for a new run in the same process.
void soma_reset_state();
