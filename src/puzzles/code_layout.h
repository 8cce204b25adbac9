// Where the code puzzle's two boards, the magic picture and the turns grid
// lie, shared by the puzzle and the painter of its pictures. Plain data.
#pragma once

constexpr int code_side = 6;
constexpr int code_tiles = code_side * code_side;   // 36
constexpr int code_cell = 80;                       // tile size and pitch
constexpr int code_x0 = 58, code_y0 = code_x0;      // centre of the left board's first cell
constexpr int code_right_x0 = 624 - code_x0;        // 566: centre of the right board's first cell
constexpr int code_magic_x = 257, code_magic_y = 637;
constexpr int code_grid_x = 1024 - code_magic_x;    // 767: the turns grid's centre
constexpr int code_letters_x0 = 934 - code_magic_x, code_letters_y0 = code_magic_y - 90;   // (677, 547)
constexpr int code_letters_pitch = 36;

// The tile shown in each cell of the left board, row by row.
inline constexpr int code_left_table[code_tiles + 1] = {
    0,  26, 35, 1,  19, 6,  24, 17, 8,  28, 10, 33, 15, 30, 12, 14, 23, 25, 7,
    3,  21, 5,  32, 34, 16, 31, 22, 27, 9,  2,  20, 4,  13, 36, 18, 11, 29};
