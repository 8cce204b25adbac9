// Where the fleet puzzle's grid, palette, numbers and tally stand, shared by
// the game and the painter of its pictures. Plain data.
#pragma once

constexpr int bs_size = 10;
constexpr int bs_grid_x = 80, bs_grid_y = 80, bs_cell = 60;
constexpr int bs_palette_x = 765, bs_palette_y = 80, bs_palette_dx = 80, bs_palette_dy = 80;
constexpr int bs_frame_x = 35, bs_frame_y = 35;
constexpr int bs_found_x = 823, bs_found_y = 414;

// The palette in rows of three (the last of two), read in this order; 0 ends a row early.
inline constexpr int bs_palette[4][3] = {{8, 2, 0}, {3, 4, 5}, {11, 1, 6}, {9, 10, -1}};

// The fleet tally: one line per ship length 1..4.
inline constexpr int bs_tally_y[5] = {0, 465, 515, 565, 615};
inline constexpr int bs_tally_x[5] = {0, 765, 765, 765, 816};
inline constexpr int bs_tally_step[5] = {0, 65, 82, 133, 0};
