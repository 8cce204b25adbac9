// The words puzzle's input as the solver gives it, for the screen's own test.
#pragma once

#include <string>

// Queues a click on a letter of the ring, 'A'..'Z'.
void words_click_letter(char letter);
// Queues a click on one of the puzzle's buttons ("next word", "try",
// "rubout", "clear"); a failure when the screen has no such button.
void words_click_button(const std::string& name);
