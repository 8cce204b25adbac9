// The pawns game on a board of 8 columns and 6 rows in perspective: each
// column holds one of the Wizard's pawns (top three rows) and one of the
// player's (bottom three); pawns move straight towards each other, one
// square or two from their home row, and never pass or take. Whoever cannot
// move on their turn loses. The Wizard plays on the parity of the empty
// squares left between the pawns.
#pragma once

#include <string>

#include "shell/state.h"

// Rows 1..6 (1 the far row), columns 1..8: 0 the player's selected pawn, 1 a
// player's pawn, 2 a Wizard's pawn, 3 empty.
extern int pawns_board[7][9];
extern picture* pawns_board_img;             // null until the first frame
// Square s (0..47) with piece kind k: 0 the selected player's pawn, 1 a
// player's pawn, 2 a Wizard's pawn, 3 the Wizard's pawn that moved last.
extern picture* pawns_sprites[48][4];
extern int pawns_sprite_x[48], pawns_sprite_y[48];
extern int pawns_hit_row, pawns_hit_col;     // the square of the last hit test
extern int pawns_selected, pawns_sel_row, pawns_sel_col;
extern int pawns_turn;                       // 1 the player's turn, 0 the Wizard's
extern int pawns_wait_start, pawns_wait_ms;  // the Wizard's pending delay (2000, or 0 for none)
extern int pawns_over;
// The square of the Wizard's last moved pawn, 100 after a player's move, -1 after a reset.
extern int pawns_highlight;
extern int pawns_reward_started;

void pawns_frame();
void pawns_load();
void pawns_reset();
void pawns_draw();
void pawns_click();
void pawns_move(int from_row, int from_col, int to_row, int to_col);
// 1 when a target cell (or a pawn) is under the mouse; its square in pawns_hit_row, pawns_hit_col.
int pawns_square_under_mouse();
int pawns_pawn_under_mouse();
void pawns_wizard_move();
// Empty squares between the two pawns of every column, summed: 0 when nobody can move.
int pawns_total_gap();
// 1 when the player's selected pawn may move to (row, col).
int pawns_move_legal(int row, int col);

// Back to the values at program start, for a new run in the same process.
void pawns_reset_state();
