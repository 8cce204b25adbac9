// The coins puzzle: sixteen coins of six kinds lie scattered over a board of
// 2 x 8 cells; the player carries them one at a time until every cell holds
// the kind the board wants there.
#pragma once

#include "puzzles/coins_layout.h"
#include "shell/state.h"

struct coins_type {
    int n = 0;         // the kind, 1..6
    int x = 0, y = 0;  // the centre on screen
};

extern coins_type coins_list[coins_count + 1];   // 1..16; coin i is of kind coins_board_table[i]
extern int coins_order[coins_count + 1];          // drawing order 1..16, the last on top
extern picture* coins_board_img;                  // null until the puzzle is loaded
extern picture* coins_shadow_img;
extern picture* coins_imgs[7];                    // kinds 1..6, centred
extern picture* coins_clue_img;
// The box coin centres are kept in (87..930, 416..540).
extern int coins_min_x, coins_max_x, coins_min_y, coins_max_y;
extern int coins_held;                 // the coin being carried, 0 for none
extern int coins_grab_dx, coins_grab_dy;
extern int coins_solved;               // 1 once the board is right; clicks are then ignored

void coins_frame();
void coins_load();
void coins_reset();
void coins_draw();
void coins_click();
void coins_raise_coin(int coin);
int coins_is_solved();
// The box and the coins' kinds, without pictures (coins_load does this too).
void coins_build();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void coins_reset_state();
