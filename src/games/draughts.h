// Draughts on thirteen squares: a 5 x 5 board in perspective whose dark
// squares make 3 + 2 + 3 + 2 + 3 playing squares. The player's three men
// start on the near row, the Wizard's on the far row; men step or jump
// diagonally forward (a jump is never forced), a man reaching the far row
// becomes a king that moves both ways, and whoever loses every piece loses.
// The Wizard answers after a second with a two-move search.
#pragma once

#include <cstdint>
#include <string>

#include "shell/state.h"

struct draughts_type {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // where the sprite stands and a click selects the square
};

struct draughts_green_type {
    picture* img = nullptr;               // the highlight of a move's target
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // where it is drawn and a move's click lands
};

extern picture* draughts_board_img;       // the empty board; null until the first frame
// [row 0..8][column 0..8]: 0 empty square, 1 the player's man, 2 the Wizard's
// man, 3 the player's king, 4 the Wizard's king, 5 not a playing square.
extern uint8_t draughts_board[9][9];
extern picture* draughts_piece_imgs[14][5];     // [square 1..13][kind 1..4]
extern draughts_type draughts_squares[14];      // 1..13
extern draughts_green_type draughts_greens[14]; // 1..13
extern int draughts_spot_x[27], draughts_spot_y[27];   // 1..13 over a man, 14..26 over a king
extern picture* draughts_spot_img;
// [level][square 1..13]: 1 where a listed move ends. Level 0: the player's
// selected piece and the Wizard's own moves; level 1: the player's replies
// inside the Wizard's search.
extern uint8_t draughts_targets[2][14];
extern uint8_t draughts_target_count[2];
extern uint8_t draughts_saved_boards[2][14];
extern int draughts_selected;             // square of the player's selected piece, 0 for none
extern uint8_t draughts_state;            // 0 round over, 1 the player's turn, 2 the Wizard's
extern int draughts_reward_started;

void draughts_frame();
void draughts_load();
void draughts_reset();
void draughts_draw();
int draughts_click();
void draughts_make_move(int from, int to);
void draughts_find_moves(int level, int row, int col);
int draughts_can_move_up(int r, int c, int tr, int tc);
int draughts_can_move_down(int r, int c, int tr, int tc);
void draughts_clear_moves(int level);
int draughts_wizard_move();
int draughts_best_reply();
int draughts_evaluate();
void draughts_save_board(int level);
void draughts_restore_board(int level);
// 1 and 4 a man and a king of the side: side 1 the player, side 0 the Wizard.
int draughts_material(int side);
void draughts_draw_target(int square);
void draughts_draw_selection(int square);
int draughts_square_row(int n);
int draughts_square_col(int n);
int draughts_square_number(int row, int col);
int draughts_owner(int kind);
int draughts_opponent(int kind);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void draughts_reset_state();
