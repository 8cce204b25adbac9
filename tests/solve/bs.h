// The clicks that play the fleet puzzle, for its own tests as well.
#pragma once

namespace solve_bs {

// Clicks the palette tile of `code` (the grid's next clicks paint it).
void choose(int code);
// Clicks cell (r, c) of the grid.
void click_cell(int r, int c);
// Solves the grid on the screen by clicks, reading the fleet: `wrong` water
// tiles on ship cells first (each an error), then every cell that does not
// show its part gets it and water wrongly painted gets water again.
void solve_by_clicks(int wrong = 0);

}  // namespace solve_bs
