// The senet race: the player's four cyan pieces and the Wizard's four purple
// ones run a track of 29 squares, each side moving one piece a turn by its
// own die. A piece landing on an unprotected opponent exchanges places with
// it; squares 26 and 28 are safe; square 27 is a trapdoor down to 15; pieces
// that pass the end are borne off, and whoever bears off all four wins. The
// position is kept in a save file while a game is unfinished.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

extern int senet_board[31];          // squares 0..30: 0 empty, 1 the player's piece, 2 the Wizard's
extern int senet_x[31], senet_y[31]; // the centre of each square on the screen
extern int senet_player_left;        // pieces not borne off yet (4 at the start)
extern int senet_wizard_left;
extern int senet_player_roll;        // the last roll of each die, 1..6
extern int senet_wizard_roll;
extern int senet_player_die;         // the dice's numbers as add_dice gave them
extern int senet_wizard_die;
// The turn: 0 roll, 1 rolling, 2 choose a piece, 3 showing the move, 4 the
// Wizard rolls, 5 the Wizard moves, 6 game over, 7 the player cannot move,
// 8 the Wizard cannot move.
extern int senet_state;
// The Wizard's last move, shown as an arrow while senet_line_x1 > 0;
// senet_line_swap 1 when it exchanged pieces.
extern int senet_line_x1, senet_line_y1, senet_line_x2, senet_line_y2, senet_line_swap;
extern picture* senet_bgd_img;       // null until the first frame
extern picture* senet_trapdoor_img;
extern picture* senet_cyan_img;
extern picture* senet_purple_img;
extern picture* senet_green_img;
extern picture* senet_red_img;
extern picture* senet_icon_img;
extern int senet_reward_started;

void senet_frame();
void senet_load();
void senet_reset();
void senet_draw();
void senet_draw_message();
// The player's move for a click in state 2: 1 when a piece moved.
int senet_click();
void senet_wizard_move();
void senet_check_end();
// The square of the piece the side would move with its last roll, 0 when it
// has no legal move.
int senet_best_piece(int side);
// The move rule: 1 when side's piece on square i may move by r.
int senet_move_allowed(int side, int i, int r);
// Moves side's piece on square i by r by the rule; answers the target square
// (30 for a bearing-off) and sets `swapped` when pieces exchanged.
int senet_move(int side, int i, int r, int& swapped);
// The save file, user_dir + the player's name + "_senet.txt": squares 0 to
// 30, then the pieces left of the player and of the Wizard.
std::string senet_save_path();
void senet_save();
// 1 when a save file was read and its validator took it.
int senet_restore();
std::vector<std::string> senet_save_lines();
// 1 for a position that holds together: 33 whole numbers, 0 to 2 on the
// track and nothing off it, and each side's pieces left (0 to 4) matching
// its pieces on the board.
int senet_save_valid(const std::vector<std::string>& lines);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void senet_reset_state();
