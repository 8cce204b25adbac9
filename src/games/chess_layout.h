// Where the chess screen's squares are: shared by the game (click boxes,
// pieces) and the generator (the board painted under them).
#pragma once

// Square (r, c) has its top-left corner at
// (chess_x0 + chess_cell (c - 1), chess_y0 + chess_cell (r - 1)).
constexpr int chess_x0 = 210, chess_y0 = 84, chess_cell = 76, chess_half_cell = 38;
