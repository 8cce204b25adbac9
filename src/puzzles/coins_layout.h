// Where the coins board lies, shared by the coins puzzle and the painter of
// its board so that the painted cells sit under the cell centres the board
// test uses. Plain data, no platform include.
#pragma once

constexpr int coins_rows = 2, coins_cols = 8;
constexpr int coins_count = coins_rows * coins_cols;   // 16
constexpr int coins_x0 = 92, coins_y0 = 421;           // centre of the top-left cell
constexpr int coins_pitch = 119;                       // between cell centres
constexpr int coins_board_x = coins_x0 - 83, coins_board_y = coins_y0 - 62;   // (9, 359)
constexpr int coins_tolerance = 20;                    // a coin lies in a cell when nearer than this

// The kind wanted in each cell, row 1 then row 2; coin i is of kind i as well.
inline constexpr int coins_board_table[coins_count + 1] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 3, 5, 6, 3, 2, 4};
