// The coins puzzle's moves as the solver plays them, for the screen's own test.
#pragma once

// The centre of cell 1..16 on screen.
int coins_cell_x(int cell);
int coins_cell_y(int cell);
// A point of coin i where a click takes it (no coin drawn above it there);
// false when every point of it is covered.
bool coins_grab_point(int i, int& x, int& y);
// Carries coin i by clicks so that its centre ends on (x, y); a failure
// when the coin could not be taken or did not end there.
bool coins_carry(int i, int x, int y);
