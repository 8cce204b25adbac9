// The sequences puzzle: five terms of a number sequence written over scene 28
// in growing digits, and three dials for the sixth. Each right answer marks
// its sequence; the fourth right answer solves the puzzle.
#pragma once

#include "puzzles/seq_layout.h"
#include "shell/state.h"

extern picture* seq_imgs[10];        // the term digits 0..9; picture 0 is null until loaded
extern picture* seq_panel_imgs[10];  // the dial digits, centred
extern picture* seq_arrow_img;       // one glowing arrow per right answer
extern picture* seq_clue_img;
extern int seq_dials[3];             // 0..9 each; the value is 100 x dial 0 + 10 x dial 1 + dial 2
// seq_state[1..9] (1 for each sequence answered right) lives with the
// progress file: shell/progress.h.
extern int seq_current;              // the sequence shown, 1..9
extern int seq_answer;               // its sixth term, taken when it is drawn
extern int seq_solved_count;         // right answers toward the solution, 0..4
extern int seq_clue_on;              // 1 while the clue is to be shown

void seq_frame();
void seq_load();
void seq_reset();
void seq_draw();
void seq_click();
void seq_next_sequence();
void seq_draw_sequence();
void seq_draw_number(int n, int position);
int seq_dial_value();
void seq_draw_dials();
// For the puzzle book: picture 0 of seq_imgs, and every seq_state to 0.
picture* seq_first_img();
void seq_clear_states();

// Back to the values at program start, for a new run in the same process.
void seq_reset_state();
