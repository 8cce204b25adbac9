// Where things lie on the noughts-and-crosses screens, shared by the games
// and the painter of their pictures: the board's cells, the spot that opens
// the tuning screen, the tuning scale and its tiles. Plain data and the
// weight a tile's place gives; no platform include.
#pragma once

#include "shell/progress.h"

// Top-left corner of each cell's picture, cells 1..9 in reading order.
inline constexpr int xox_cell_points[10][2] = {
    {0, 0},     {290, 102}, {457, 70},  {663, 27},  {297, 293},
    {457, 278}, {664, 263}, {287, 472}, {460, 484}, {666, 497},
};
constexpr int xox_cell_size = 150;   // each cell's picture is a crop of the board this size

// The spot on the game screen that opens the tuning screen (bounds included).
constexpr int xox_spot_x1 = 253, xox_spot_y1 = 312, xox_spot_x2 = 308, xox_spot_y2 = 367;

// The tuning screen: the scale (the red picture's shape, placed here), the
// tiles, the default column, the switch.
constexpr int xox_scale_x = 69, xox_scale_y = 232, xox_scale_w = 880, xox_scale_h = 390;
constexpr int xox_tile_w = 100, xox_tile_h = 32;
constexpr int xox_column_x = 497, xox_column_y = 238, xox_column_dy = 36;
constexpr int xox_switch_x1 = 487, xox_switch_y1 = 35, xox_switch_x2 = 568, xox_switch_y2 = 114;

// The line codes that have tiles, in file order.
inline constexpr int xox_codes[10] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 12};

// The weight of a tile put down with its left edge at x: 0.24 as a single
// float, the product and difference in double, truncated toward zero (so
// x = 500 gives 1).
constexpr int xox_weight_at(int x) { return int(double(0.24f) * double(x) - 118.0); }

// Where a tile can be while it is dragged: its grab point stays on the scale.
constexpr int xox_tile_x_min = xox_scale_x - xox_tile_w + 1, xox_tile_x_max = xox_scale_x + xox_scale_w - 1;
constexpr int xox_tile_y_min = xox_scale_y - xox_tile_h + 1, xox_tile_y_max = xox_scale_y + xox_scale_h - 1;
static_assert(xox_weight_at(xox_tile_x_min) == xox_weight_min, "the progress file's weight range follows the scale");
static_assert(xox_weight_at(xox_tile_x_max) == xox_weight_max, "the progress file's weight range follows the scale");
