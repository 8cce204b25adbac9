// The words puzzle: sixteen picture clues, each standing for a compound
// word; the player spells the word on a ring of 26 letters or by typing and
// tries it. All sixteen right solve the puzzle, which then crossfades into
// the letters game.
#pragma once

#include <string>
#include <vector>

#include "puzzles/words_layout.h"
#include "shell/state.h"

constexpr int words_count = 16;

extern picture* words_bgd_img;       // the background with the ring; null until loaded
extern picture* words_frame_img;     // the frame round the clue picture
extern picture* words_picture_img;   // the clue of the current word
extern int words_current;            // 1..16
extern std::string words_answer;     // the current word's answer
extern std::string words_typed;      // typed so far, upper case, no limit
extern int words_wrong;              // 1 after a wrong try until the text changes
extern int words_solved[words_count + 1];   // 1..16; saved

// The answers, words 1..16 (element 0 is "").
extern const char* const words_answers[words_count + 1];

void words_frame();
void words_load();
void words_reset();
// The save file "<character>_words.txt": the sixteen solved flags.
int words_restore();   // 1 when a valid save file was read
void words_save();
std::vector<std::string> words_save_lines();
// 1 for sixteen lines of 0 or 1.
int words_save_valid(const std::vector<std::string>& lines);
int words_is_solved();
int words_count_solved();
void words_next_word();
void words_click();
void words_key();
void words_check_word();
std::string words_letter_at_mouse();   // "A".."Z", "" when none
void words_draw();

// Back to the values at program start, for a new run in the same process.
void words_reset_state();
