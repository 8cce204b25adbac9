// The king-escape game's move choice for the helmets, for the game's own
// tests as well.
#pragma once

namespace solve_fn {

struct move {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;   // row 0: no move
};

// The helmets' move on the board on the screen (see fn.cpp).
move helmets_move();

}  // namespace solve_fn
