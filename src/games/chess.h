// The chess screen: novice mode, a tutorial of twelve parts (the rook, the
// king, check, checkmate and stalemate, the queen) ending with three
// endgames against the Wizard; experienced mode, four mate-in-N puzzles won
// by mating the Wizard within N moves. The player is White. The rules, the
// evaluation and the Wizard's search are in chess_rules.h.
#pragma once

#include <string>

#include "games/chess_layout.h"
#include "games/chess_rules.h"
#include "shell/state.h"

extern int chess_part;               // novice part 1..12
extern int chess_wizard_plays;       // 1 in the parts where the Wizard answers (7, 10, 12)
extern int chess_sel_row, chess_sel_col;        // the chosen piece (row 0: none)
extern int chess_target_row, chess_target_col;  // the chosen target (row 0: none)
extern int chess_click_row, chess_click_col;    // the square of the last click
extern int chess_wizard_to_move;     // the Wizard answers in the next pass
extern int chess_move_count;         // the player's moves this round
extern int chess_mate_limit;         // N: 3 for positions 1 and 2, 4 for 3 and 4
extern std::string chess_result;     // "", "STALEMATE" or "CHECKMATE"
extern int chess_player_won;         // the player mated the Wizard this round
extern int chess_round_over;
extern int chess_reward_started;     // the reward was started in this run


extern picture* chess_bgd_img;       // the sentinel: null until the first frame
extern picture* chess_green_img;     // the chosen square
extern picture* chess_white_img;     // a legal target (novice mode)
extern picture* chess_rook_img;
extern picture* chess_king_img;
extern picture* chess_queen_img;
extern picture* chess_piece_imgs[13];   // 1..12 by square value, handle centred

// Built-in positions: records of (value, row, column); a value of 0 ends a
// position. Twelve novice positions, four experienced ones.
extern const int chess_novice_table[];
extern const int chess_experienced_table[];

void chess_frame();
void chess_load();
void chess_reset();
// Clears the squares and places position n of the current mode's table.
void chess_set_position(int n);
// Sets up novice part chess_part.
void chess_set_part();
void chess_click();
int chess_hit_square();
void chess_draw();
void chess_draw_mate_text();
void chess_tutorial_text();
void chess_draw_tutorial_text(const std::string lines[3]);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void chess_reset_state();
