// The tunes puzzle: a panel of six buttons over scene 83. Five play a music
// fragment each, dealt to the buttons once per run; the sixth starts a test
// that plays them in a shuffled order, and the player presses the button of
// each fragment heard. Five right in a row solve it; with the music off, note
// pictures stand in for the sound.
#pragma once

#include <cstdint>

#include "puzzles/tunes_layout.h"
#include "shell/state.h"

struct tunes_type {
    picture* img = nullptr;   // the lit button, cut from the lit panel
    int x = 0, y = 0;         // its top-left on the panel
    int on = 0;               // 1 while lit
    int ogg = 0;              // the fragment it plays, 1..5 (0 for button 0)
};

extern tunes_type tunes_buttons[tunes_fragments + 1];   // 0 listen/test, 1..5 fragments
extern picture* tunes_buttons_off_img;                   // the unlit panel; null until loaded
extern picture* tunes_note_imgs[tunes_fragments + 1];    // each fragment's notes, 1..5
extern picture* tunes_clue_img;
extern uint8_t tunes_order[tunes_fragments + 1];         // the buttons the test asks for, 1..5
// 0 listening; 1..5 the question being asked in the test; 6 all answered.
extern int tunes_progress;

void tunes_frame();
void tunes_load();
void tunes_reset();
void tunes_draw();
void tunes_click();
void tunes_restart();
// What pressing button b does in the current state (the click's rules
// without the pointer test).
void tunes_press(int b);

// Back to the values at program start, for a new run in the same process.
void tunes_reset_state();
