// The sums puzzle's answers, shared with its own tests.
#pragma once

// An expression for each target 0..7, digit operator digit ... digit, as
// written with the operators + - x /.
extern const char* const sums_answers[8];

// The state slot k (0..6) shows for the symbol of expression `e` there.
int sums_answer_state(const char* e, int k);

// Clears the row, clicks each slot until it shows its symbol of `e`, then
// clicks "try". False (and a failure) when a slot never shows it.
bool sums_enter_expression(const char* e);
