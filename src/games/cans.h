// The cans game: twenty cans of water worth 5 down to 1, four of each; the
// Wizard and the player take one can a turn, the Wizard first, and the
// values fill a shared water column. Whoever brings the total to exactly 27
// wins; whoever takes it past 27 loses.
#pragma once

#include <string>

#include "shell/state.h"

struct can_type {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // the can's box
    picture* empty = nullptr;             // the can drawn emptied
    picture* red = nullptr;               // the can drawn as the last one taken
    int visible = 0;                      // 1 once taken this round (free while 0)
    int can = 0;                          // value 1 to 5
};

extern can_type cans_list[21];           // 1..20
extern int cans_total;                   // the shared total, 0 at the start of a round
extern int cans_state;                   // 0 round over, 1 the player's turn, 2 the Wizard's turn
extern int cans_last_ms;                 // clock time of the last move
extern int cans_opening;                 // value of the Wizard's opening can this round
extern int cans_last_can;                // the can taken last (drawn red)
extern int cans_spilled;                 // 1 once the spill sound has played this round
// Digits of the openings the player has beaten this run, each once; never saved.
extern std::string cans_beaten_openings;
extern img_type cans_markers[5];         // 1..4: the win markers
extern picture* cans_bgd_img;            // the shelf with every can full; null until the first frame
extern picture* cans_full_img;
extern picture* cans_spill_img;
extern picture* cans_water_imgs[28];     // 1..27: the water column filled to n
extern int cans_reward_started;

void cans_frame();
void cans_load();
void cans_reset();
void cans_draw();
// One step of the loading fade: 1 once it has finished.
int cans_load_fade_step();
// The first can (1..20) whose box holds the mouse, or 0; the hit test proper.
int cans_can_under_mouse();
// The clicked free can, or 0 (a used can beeps).
int cans_hit_test();
// The player takes can n during the player's turn.
void cans_player_take(int n);
void cans_wizard_move();
// The Wizard's can for the current total and cans.
int cans_choose_can();
int cans_random_can_of_value(int v);
void cans_player_wins();
std::string cans_shuffle_text(const std::string& text);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void cans_reset_state();
