// Solving the sequences puzzle through the player's input: the sixth term of
// the sequence on screen is dialled in and checked, then "next" shows
// another, until the fourth right answer solves the puzzle. Sequences
// answered before (the progress file keeps them) are passed over.
#include <gtest/gtest.h>

#include "harness.h"
#include "puzzles/seq.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "solve.h"

namespace {

void click_box(const int b[4]) {
    harness_click((b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
    harness_settle();
}

// Turns the dials one step a click until they show n.
void dial_in(int n) {
    const int digits[3] = {n / 100 % 10, n / 10 % 10, n % 10};
    for (int i = 0; i <= 2; i++) {
        int clicks = (digits[i] - seq_dials[i] + 10) % 10;
        for (int k = 0; k < clicks; k++) harness_click(seq_dial_x + seq_dial_pitch * i, seq_dial_y);
    }
    harness_settle();
}

}  // namespace

void solve_seq() {
    for (int i = 0; i < 10 && !seq_imgs[0]; i++) harness_pass();
    if (!seq_imgs[0]) {
        ADD_FAILURE() << "the sequences puzzle is not running";
        return;
    }
    // Nine sequences and a step past each one answered before: twice round
    // is more than enough.
    for (int step = 0; step < 2 * seq_count && !puzzle_is_solved("seq"); step++) {
        const int shown = seq_current;
        if (seq_state[shown] == 0) {
            const int count = seq_solved_count;
            // The answer the sequence on screen asks for: its sixth term.
            dial_in(seq_table[shown][seq_terms]);
            if (seq_dial_value() != seq_table[shown][seq_terms]) {
                ADD_FAILURE() << "the dials do not show " << seq_table[shown][seq_terms];
                return;
            }
            click_box(seq_check_box);
            if (seq_state[shown] != 1 || (count < 4 && seq_solved_count != count + 1)) {
                ADD_FAILURE() << "the answer to sequence " << shown << " was not taken";
                return;
            }
            if (puzzle_is_solved("seq")) break;
        }
        click_box(seq_next_box);
    }
    if (!puzzle_is_solved("seq")) ADD_FAILURE() << "the sequences puzzle is not solved";
}
