// The soma puzzle's click points as the solver finds them, for the screen's
// own test.
#pragma once

// An opaque point of piece p's tray picture on screen; false when none.
bool soma_tray_point(int p, int& x, int& y);
// An opaque point of the cube's outline (the click that empties the cube).
bool soma_outline_point(int& x, int& y);
