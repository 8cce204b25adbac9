// The links game on an 8 x 8 grid scattered with trees: one chain starts in
// the top-left cell, and the player and the Wizard take turns adding a link
// to its end, into an empty cell above, below, left or right of it. Whoever
// leaves the end with no empty neighbour wins.
#pragma once

#include <string>

#include "shell/state.h"

// Rows and columns 0..9: -1 outside the board (rows and columns 0 and 9),
// 0 empty, 1 a tree, 2 a link of the chain; row 1 is the top.
extern int links_grid[10][10];
extern int links_end_row, links_end_col;   // the cell of the chain's end
extern int links_player_turn;              // 1 while the player may move
extern int links_wait_start, links_wait_ms; // the Wizard's pending delay (1000, or 0 for none)
extern picture* links_imgs[10];            // 1..9 the chain pictures; null until the first frame
extern picture* links_tree_img;
extern int links_reward_started;

void links_frame();
void links_load();
void links_reset();
void links_draw();
// The player's click: 1 when it added a link.
int links_click();
void links_wizard_move();
// 1 when the link into (row, col) traps the end; the link is then kept.
int links_try_trap(int row, int col);
void links_extend(int row, int col);
// 1 when the end has no empty neighbour.
int links_trapped();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void links_reset_state();
