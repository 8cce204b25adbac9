// The sums puzzle: seven slots form digit, operator, digit, operator, digit,
// operator, digit from the digits 1 to 4 and the operators + - x /, each at
// most once; "try" works the expression out, multiplication and division
// first. A whole result from 0 to 7 lights that target; all eight lit solve
// the puzzle, which then crossfades into the king-escape game.
#pragma once

#include <string>

#include "puzzles/sums_layout.h"
#include "shell/state.h"

// The lit targets live in sums_found (shell/progress.h): character t + 1 is
// "1" while target t is lit.

extern img_type sums_targets[sums_target_count];                    // 0..7, visible = lit
extern img_type sums_slot_looks[sums_slot_count][sums_target_count]; // [slot 0..6][state 0..7]
// State 0..7 of each slot: even = empty; odd 1, 3, 5, 7 = the digits 1..4 in
// a digit slot, "+", "-", "x", "/" in an operator slot.
extern int sums_slots[sums_slot_count];
extern rect_type sums_try_button;
extern std::string sums_message;     // the result shown over the board, "" = none
// The working lists of the evaluation: values 1..4, operators 1..3.
extern float sums_values[5];
extern std::string sums_operators[4];
extern int sums_ops_left;
extern picture* sums_bgd_img;        // null until the puzzle is loaded

void sums_frame();
void sums_load();
void sums_reset();    // all targets dark, then sums_clear (the puzzle book only)
void sums_clear();    // every slot empty, no message
void sums_draw();
void sums_click();
int sums_slot_at_mouse();            // 0..6, -1 = none
void sums_cycle_slot(int k);
int sums_all_slots_set();
void sums_try();
float sums_evaluate();
void sums_apply_muldiv(int p);
void sums_apply_addsub(int p);
void sums_store_found();
int sums_is_solved();
// Lights the targets that sums_found names (a string that is not eight
// "0"/"1" characters lights none).
void sums_light_from_found();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void sums_reset_state();
