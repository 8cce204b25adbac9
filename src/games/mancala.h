// Mancala against the Wizard: two rows of six dishes and a store at each
// end, 48 coloured balls that fly from dish to dish. A move sows one dish's
// balls anticlockwise (skipping the opponent's store); a last ball in the
// mover's store earns another move, a last ball alone in an own dish
// captures it with the facing dish. The Wizard looks one sowing ahead.
//
// Dishes 0..13: 0 the Wizard's store (left), 1..6 the Wizard's row (top,
// left to right), 7 the player's store (right), 8..13 the player's row
// (bottom, right to left); dish d faces dish 14 - d.
#pragma once

#include <cstdint>

#include "shell/state.h"

constexpr int mancala_balls_count = 48;

struct mancala_type {
    int dish = 0;          // the dish it rests in, or the one it is passing in flight
    float x = 0, y = 0;    // centre
    int z = 0;             // stacking layer 0, 1 or 2
    uint8_t r = 0, g = 0, b = 0;
    float dx = 0, dy = 0;  // per tick
    int steps = 0;         // ticks of the current hop or capture flight
    int moving = 0;        // 0 at rest, 1 flying along, 2 crossing between lanes, 3 flying to a store
    int dest = 0;          // where it is bound
};

extern int mancala_x0, mancala_y0, mancala_dish_dx, mancala_row_dy, mancala_lift, mancala_cross;
extern int mancala_hop_ticks, mancala_tick_ms;
extern mancala_type mancala_balls[mancala_balls_count + 1];   // 1..48
extern int mancala_dish_x[14], mancala_dish_y[14];            // dish centres
extern picture* mancala_bgd_img;   // null until the first frame
extern picture* mancala_top_img;   // the dishes' front rims, over resting balls
extern picture* mancala_ball_img;
extern picture* mancala_shadow_img;
extern picture* mancala_dish_img;  // click and hover shape, capture mark
extern picture* mancala_dish2_img; // extra-turn mark on a store
extern picture* mancala_dishw_img; // the Wizard's choice
extern int mancala_state;          // 0 game over, 1 the player's turn, 2 the Wizard's
extern int mancala_last_dish;      // where the latest sowing's last ball came to rest
extern int mancala_wizard_dish;    // the dish the Wizard sowed last, 0 none
extern int mancala_capture_dish;   // the Wizard's-side dish of a capture, 0 none
extern int mancala_capture_ticks;  // length of the capture flight, 0 none
extern int mancala_last_ms;
extern int mancala_reward_started;

void mancala_frame();
void mancala_load();
void mancala_reset();
void mancala_stop_motion();
void mancala_draw();
void mancala_draw_status();
// The status line's text.
const char* mancala_status_text();
// 1 when a sowing started.
int mancala_click();
void mancala_wizard_move();
// The Wizard's dish for a position (counts of dishes 0..13); 0 for none.
int mancala_wizard_choice(const int counts[14]);
// Sows dish d on the counts (the Wizard's rule: its own store is 0, dish 7
// is skipped); 1 when the last ball to come to rest is in dish 0.
int mancala_simulate_sow(int counts[14], int d);
// The dish where the last of k balls sown from dish a comes to rest, in the
// order the flying group drops them (mover 1 the player, 2 the Wizard).
int mancala_last_landing(int a, int k, int mover);
void mancala_start_sowing(int a);
void mancala_launch_ball(int ball);
void mancala_start_capture(int a);
void mancala_animate();
void mancala_land_ball(int ball, int d);
int mancala_dish_count(int d);
int mancala_balls_moving();
int mancala_game_over();
int mancala_side_empty(int side);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void mancala_reset_state();
