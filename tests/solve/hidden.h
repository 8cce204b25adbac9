// The hidden-objects puzzle's clicks as the solver gives them, for the
// screen's own test.
#pragma once

// An opaque point of object i on screen, clear of the player's corner icon
// (which would take the click); false when none.
bool hidden_point_on(int i, int& x, int& y);
// Finds the next n targets the message box asks for, one click each.
void hidden_find_wanted(int n);
