// The cards screen. Experienced mode plays whole hands from the deal table:
// nine of the thirteen tricks win. Novice mode is a tutorial in four parts:
// the names of the cards, finding a named card, a demonstration of four
// three-card deals with notes, and three-card hands against the Wizard where
// two of the three tricks win. Each mode keeps its own win counter (progress
// lines 44-49, shell/progress.h). The card play itself is cards_play.h.
#pragma once

#include <string>

#include "games/cards_play.h"
#include "shell/state.h"

extern picture* cards_small_img;     // 52 frames of 78 x 113
extern picture* cards_arrow_img;     // the turn arrow, pointing up, handle centred
extern picture* cards_player_img;    // the player's small icon, handle centred
constexpr int cards_small_w = 78, cards_small_h = 113;
extern int cards_deck[52];           // part 2: the order cards are named in
extern int cards_deck_x[52], cards_deck_y[52];
extern int cards_card_choice;        // part 1: the card clicked (-1); part 2: index into cards_deck
extern std::string cards_note_name;  // part 1: the name of the card clicked
extern int cards_demo_step;          // part 3: 1..62
extern int cards_demo_script[12];    // part 3: the slot of each successive card
extern int cards_demo_pos;
extern int cards_part4_note;         // 1 until the first part-4 hand of the run ends
extern int cards_reward_started;

// Seat positions of the trick, seats 0..3.
extern const int cards_seat_xy[4][2];
// The demonstration: per deal 1..4 the leading seat, then the 12 slots played.
extern const int cards_demo_table[4][13];

void cards_frame();
void cards_load();
void cards_reset();
void cards_draw();
void cards_click();
void cards_draw_table();
void cards_draw_scores();
void cards_draw_deck();
void cards_shuffle();
void cards_draw_note(const std::string& first, const std::string& second, const std::string& third);
void cards_tutorial_text();
void cards_deal_tutorial(int n);
// The small card under the mouse (-1: none).
int cards_deck_hit();

// Back to the values at program start, for a new run in the same process.
void cards_reset_state();
