// Solving the words puzzle through the player's input: each unsolved word
// spelled in turn, every other one typed on the keyboard and tried with
// Return, the rest clicked on the ring and tried with the button, so that a
// solve goes through both ways of spelling.
#include "words.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "puzzles/words.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "solve.h"

void words_click_letter(char letter) {
    const int* p = words_ring[letter - 'A'];
    harness_click(p[0], p[1]);
}

void words_click_button(const std::string& name) {
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program == "words" && buttons[i].name == name) {
            harness_click((buttons[i].x1 + buttons[i].x2) / 2, (buttons[i].y1 + buttons[i].y2) / 2);
            return;
        }
    ADD_FAILURE() << "no button " << name;
}

void solve_words() {
    for (int i = 0; i < 10 && !words_bgd_img; i++) harness_pass();
    if (!words_bgd_img) {
        ADD_FAILURE() << "the words puzzle is not running";
        return;
    }
    // Sixteen words, and a step over each solved one on the way: a bound of
    // two steps a word is plenty.
    for (int step = 0; step < 2 * words_count + 2 && !words_is_solved(); step++) {
        if (words_solved[words_current]) {
            words_click_button("next word");
            harness_settle();
            continue;
        }
        const int word = words_current;
        const std::string answer = words_answer;
        if (!words_typed.empty()) words_click_button("clear");
        if (step % 2 == 0) {
            for (char ch : answer) harness_key(ch);
            harness_key(KEY_RETURN);
        } else {
            for (char ch : answer) words_click_letter(ch);
            words_click_button("try");
        }
        harness_settle();
        if (!words_solved[word] && !words_is_solved()) {
            ADD_FAILURE() << "word " << word << " (" << answer << ") not taken";
            return;
        }
        if (step % 2 == 0 && !words_is_solved()) {
            harness_key(KEY_RETURN);   // the answer still typed: on to the next word
            harness_settle();
        }
    }
    // The last word's pass holds the pause and opens the first solution.
    for (int i = 0; i < 5 && !puzzle_is_solved("words"); i++) harness_pass();
    if (!puzzle_is_solved("words")) ADD_FAILURE() << "the words puzzle is not solved";
}
