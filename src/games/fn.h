// The king-escape game: on a 9 x 9 board twenty swords try to close in on
// the king of the eight helmets from all four sides, while the helmets try to
// bring their king to an edge. Pieces move like rooks; a piece is taken when
// a move flanks it on both sides of one line. The player's side is drawn at
// random each round; the swords always move first.
#pragma once

#include <cstdint>

#include "games/fn_layout.h"
#include "shell/state.h"

// [row 0..10][column 0..10]; the playing squares are 1..9. The outer ring
// holds 255 (off board) so that a neighbour test may look one square past an
// edge. Squares: 0 empty, 1 swords, 2 helmet, 3 king.
extern uint8_t fn_board[11][11];
extern uint8_t fn_search_copy[9][9];   // squares 1..9 while the Wizard searches
// Side 1 the swords, side 2 the helmets (and their king).
extern int fn_player_side;
// 1 player to choose a piece, 2 piece chosen, 3 pause after the player's
// move, 4 the Wizard moves, 5 the Wizard's move on show, 6 the swords have
// won, 7 the helmets have won, 8 round over.
extern int fn_state;
extern int fn_sel_row, fn_sel_col;                 // the chosen piece, row 0 = none
extern int fn_cap1_row, fn_cap1_col;               // captures of the last move, row 0 = empty
extern int fn_cap2_row, fn_cap2_col;
extern int fn_arrow_from_row, fn_arrow_from_col;   // the Wizard's last move, from-row 0 = none
extern int fn_arrow_to_row, fn_arrow_to_col;
extern int fn_wait_start, fn_wait_ms;
extern int fn_reward_started;

// 1..6: swords, helmet, king, the king on the centre square, and the
// player's side badges for the swords and the helmets.
extern picture* fn_piece_imgs[7];
extern picture* fn_board_img;   // null until the game is loaded
extern picture* fn_frame_img;
extern picture* fn_x_img;       // the capture mark, centred

void fn_frame();
void fn_load();
void fn_reset();
void fn_draw();
void fn_click();
// 1 when the move is legal for the side (the capture slots then hold what it
// would take); the board is left as it was.
int fn_try_move(int r1, int c1, int r2, int c2, int side);
// 1 the king stands between four swords, 2 it stands on an edge, else 0.
int fn_king_status();
void fn_check_end();
int fn_hit_square();   // 1..81 under the pass's mouse, 0 off the board
int fn_square_row(int n);
int fn_square_col(int n);
// The Wizard: two plies, its move and the player's best reply.
void fn_wizard_move();
int fn_best_reply();
void fn_make_move(int r1, int c1, int r2, int c2, int piece);
void fn_unmake_move(int r1, int c1, int r2, int c2, int piece);
int fn_signed_evaluation(int side);
int fn_evaluate();   // for the helmets
int fn_path_clear(int king_row, int king_col, const char* kind, int n);
void fn_save_board();
void fn_restore_board();
void fn_draw_message();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void fn_reset_state();
