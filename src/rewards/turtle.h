// The turtle patterns, the rewards of the dominoes game ("batik") and the
// mancala game ("mancala_magic"): pairs of turtles leave the middle of a
// square canvas headed evenly round the compass; at each step every turtle
// turns by one random angle (the two of a pair in opposite senses) and moves
// one random length, leaving a trace, so a symmetric pattern grows. A
// pattern ends after 1000 steps or when a turtle would cross the margin,
// stays for four seconds, and a new one begins.
#pragma once

#include "shell/state.h"

struct turtle_type {
    float x = 0, y = 0;   // on the canvas
    float h = 0;          // heading, degrees
};

// How the two rewards differ: one row each.
struct turtle_reward_type {
    const char* screen;   // "batik" or "mancala_magic"
    int size;             // canvas side
    int interval;         // ms between steps while drawing
    int len_lo, len_hi;   // step length range
    int ball_traces;      // 0: lines in batik colours; 1: tinted balls in rainbow colours
};

// The state each of the two rewards keeps for the run.
struct turtle_state_type {
    const turtle_reward_type* row = nullptr;
    turtle_type turtles[25];   // 1..24; turtles 2j - 1 and 2j form pair j
    int pairs = 0;             // pairs in the pattern
    picture* canvas = nullptr; // the pattern so far (size x size)
    int last_ms = 0;
    int cur_interval = 0;      // the row's interval while drawing, 4000 during the pause
    int steps = 0;             // steps of the current pattern
    int loaded = 0;
    picture* title_img = nullptr;
    picture* frame_img = nullptr;   // batik only
    picture* ball_img = nullptr;    // mancala_magic only
};

extern const turtle_reward_type turtle_reward_table[3];   // rows 1 (batik) and 2 (mancala_magic)
extern const int batik_colours[9][3];                      // rows 1..8 (red, green, blue)
extern turtle_state_type batik_state, mancala_magic_state;

// The names the two rewards' state goes by.
extern turtle_type* const batik_turtles;
extern turtle_type* const mancala_magic_turtles;
extern int& batik_pairs;
extern int& mancala_magic_pairs;
extern int& batik_steps;
extern int& mancala_magic_steps;
extern picture*& batik_canvas;            // the pattern so far, size x size
extern picture*& mancala_magic_canvas;
extern const int& batik_size;             // 512
extern const int& mancala_magic_size;     // 768
extern int& batik_last_ms;
extern int& mancala_magic_last_ms;
extern int& batik_interval;               // 50 while drawing, 4000 during the pause
extern const int& mancala_magic_interval; // 100
extern int& mancala_magic_cur_interval;   // 100 while drawing, 4000 during the pause
extern picture*& batik_frame_img;
extern picture*& batik_title_img;
extern picture*& mancala_magic_title_img;
extern picture*& mancala_magic_ball_img;

void batik_frame();
void mancala_magic_frame();
void batik_reset();
void mancala_magic_reset();
void batik_step();
void mancala_magic_step();

// The shared steps (tests use them on either state).
void turtle_reset(turtle_state_type& s);
// One step: returns 1 when the pattern ended in it.
int turtle_step(turtle_state_type& s);
void turtle_reset_state();   // the state of a new run (tests)
