// Dominoes on an empty n x n board against the Wizard: the player places
// horizontal dominoes, the Wizard vertical ones; a side that cannot place
// passes, and when neither can, more dominoes win. The board grows with the
// player's wins, 3 x 3 up to 6 x 6. The Wizard leaves the player the fewest
// placements.
#pragma once

#include "shell/state.h"

constexpr int dom_cell = 100;
constexpr int dom_max_size = 6;

// [row 1..6][column 1..6]: 0 empty, 1 the left cell of a horizontal domino,
// 2 the top cell of a vertical one, 3 the other cell of either.
extern int dom_board[dom_max_size + 1][dom_max_size + 1];
extern int dom_size;          // n of this round, 3..6
extern int dom_next_size;     // n of the next round
extern int dom_counts[3];     // dominoes placed: 1 the player, 2 the Wizard
extern int dom_state;         // 0 round over, 1 the player's turn, 2 the Wizard's
extern int dom_result_done;
extern int dom_reward_started;
extern int dom_x0, dom_y0;    // top-left corner of cell (1, 1)
extern picture* dom_bgd_img;
extern picture* dom_h_img;    // a horizontal domino; null until the first frame
extern picture* dom_v_img;
extern picture* dom_frame_img;   // the frame of the board of this round's size

void dom_frame();
void dom_load();
void dom_reset();
void dom_draw();
// 1 when the click placed the player's domino.
int dom_click();
// Placements open to side 1 (horizontal) or side 2 (vertical).
int dom_count_moves(int side);
// The Wizard's placement for the position on the board (left as it was):
// the top cell (r, c); answers the player's placements it leaves, 1000 when
// the Wizard has none.
int dom_wizard_choice(int& r, int& c);
// 1 when the Wizard placed a domino.
int dom_wizard_move();
// 0 while either side can place; else 1 the player placed more, 2 the
// Wizard did, 3 equal counts.
int dom_result();
// The board size that a win count gives, kept to the boards there are.
int dom_size_for(int wins);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void dom_reset_state();
