// The pairs puzzle: sixteen cards in four rows of four, eight pictures each
// on two cards, taken from eight scene pictures. Cards turn up one at a
// time; two matching cards up together are shown for a moment and taken
// away. All gone within 29 counted clicks solves it; more and the player is
// told so and must start again.
#pragma once

#include <cstdint>

#include "shell/state.h"

constexpr int pairs_cards = 16;
constexpr int pairs_card_w = 253, pairs_card_h = 189;   // card size
constexpr int pairs_x0 = 3, pairs_y0 = 3;               // the first card's corner
constexpr int pairs_dx = 255, pairs_dy = 191;           // pitch
constexpr int pairs_max_clicks = 29;
constexpr int pairs_show_ms = 2000;                     // how long a match is shown

extern picture* pairs_back_img;
// The face of each card value; values 2k - 1 and 2k (k = 1..8) share one
// picture. Picture 1 is null until the puzzle is loaded.
extern picture* pairs_imgs[pairs_cards + 1];
extern uint8_t pairs_deck[pairs_cards + 1];   // the value at each place, 0 once gone
extern uint8_t pairs_first, pairs_second;     // the places face up, 0 none; second is newer
extern uint8_t pairs_state;                   // 1 playing, 2 showing a match, 3 too many clicks
extern int pairs_match_time;
extern int pairs_clicks;                      // counted clicks since the reset

// The scenes whose pictures give the faces of values 2k - 1 and 2k.
extern const int pairs_face_scenes[9];

void pairs_frame();
void pairs_load();
void pairs_reset();
void pairs_draw(int show_older);
void pairs_click_card();
int pairs_is_pair(int p, int q);
int pairs_all_gone();
picture* pairs_first_img();
// Where the card of place p (1..16) is drawn.
int pairs_card_x(int p);
int pairs_card_y(int p);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void pairs_reset_state();
