// The letters game: the player and the Wizard take turns placing letters
// drawn from a bag on a 5 x 5 grid. A placement that completes a row or
// column run of 3, 4 or 5 letters that is an English word scores 1, 5 or 10
// for the side that made it; the higher score when the grid is full wins.
#pragma once

#include <cstdint>
#include <string>

#include "games/alpha_layout.h"
#include "shell/state.h"

extern uint8_t alpha_grid[6][6];        // [row 1..5][column 1..5]: 0 empty, 1..26 A..Z
// One bit per run starting at a square: 1, 2, 4 the runs of 3, 4, 5 to the
// right; 8, 16, 32 the runs of 3, 4, 5 downwards. Set: looked up, or the
// run does not fit on the grid.
extern uint8_t alpha_runs_done[6][6];
extern int alpha_letter;                // the letter to place now, 1..26
extern int alpha_letter_changed;        // the player has exchanged it this turn
extern int alpha_turn;                  // 0 the player's, 1 the Wizard's
extern int alpha_move_ms;               // the time of the player's last placement
extern std::string alpha_words[2][61];  // [0 player / 1 Wizard][1..60] the words found
extern int alpha_word_counts[2];
extern int alpha_scores[2];
extern int alpha_wizard_row, alpha_wizard_col;   // its last square, row 0 = none
extern int alpha_wizard_words_before;   // its words before its last move
// The word lists for lengths 3, 4 and 5, opened on their first lookup and
// kept open; their line counts (-1: the file could not be opened).
extern text_file* alpha_word_files[3];
extern int alpha_word_file_lines[3];
extern int alpha_reward_started;

extern picture* alpha_letters_img;   // 26 frames of 95 x 95; null until the game is loaded
extern picture* alpha_base_img;
extern picture* alpha_bgd_img;
extern picture* alpha_player_img;

void alpha_frame();
void alpha_load();
void alpha_reset();
void alpha_draw();
void alpha_click();
void alpha_pick_letter();
void alpha_score_words();
void alpha_add_word(const std::string& word);
int alpha_is_word(const std::string& word);
int alpha_square_under_mouse();   // 1..25, 0 when none
int alpha_board_full();
void alpha_wizard_move();
// Closes the word lists (tests point the game at other lists).
void alpha_close_word_files();

// Back to the values at program start, for a new run in the same process.
void alpha_reset_state();
