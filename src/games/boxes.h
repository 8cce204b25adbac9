// Dots and boxes on 5 x 5 boxes against the Wizard: a line that completes a
// box wins it and draws again; 13 boxes win the round. The Wizard takes
// every box it can, then draws the line that leaves the player the fewest
// boxes after a greedy reply.
#pragma once

#include "shell/state.h"

// Lines: 0 open, 1 drawn, 2 the Wizard's last line (highlighted until the
// player draws).
extern int boxes_h_lines[7][6];   // [row 1..6][column 1..5]: dot (r, c) to dot (r, c + 1)
extern int boxes_v_lines[6][7];   // [row 1..5][column 1..6]: dot (r, c) to dot (r + 1, c)
extern int boxes_owners[6][6];    // [row 1..5][column 1..5]: 0 none, 1 the player, 2 the Wizard
extern int boxes_state;           // 0 no turn (setting up or over), 1 the player's, 2 the Wizard's
extern int boxes_player_score, boxes_wizard_score;
extern int boxes_over;            // all 25 boxes owned
extern int boxes_result_done;
extern int boxes_reward_started;
extern int boxes_x0, boxes_y0;    // the top-left dot
extern picture* boxes_bgd_img;    // null until the first frame
extern picture* boxes_tile_img;
extern picture* boxes_wizard_img;

void boxes_frame();
void boxes_load();
void boxes_reset();
void boxes_draw();
// 1 when the click drew a new line for the player.
int boxes_click();
int boxes_box_complete(int r, int c);
// Gives every complete box without an owner to `owner` (0 only counts them);
// answers how many there were.
int boxes_claim_boxes(int owner);
// Draws every line that completes a box, pass after pass, until none does;
// with `show` 1 each take is shown a second after the one before.
int boxes_take_all(int owner, int show);
// The Wizard's line for the position on the board (left as it was): kind 1
// horizontal, 2 vertical, 0 when no line is open.
void boxes_wizard_choice(int& kind, int& r, int& c);
void boxes_wizard_move();
void boxes_clear_highlight();
void boxes_count_scores();
void boxes_save_state();
void boxes_restore_state();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void boxes_reset_state();
