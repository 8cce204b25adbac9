// The soma cube's pieces, tray and isometric cells, shared by the puzzle and
// the painter of its pictures, so that a painted piece has the shape and the
// place the puzzle gives it. Plain data.
#pragma once

constexpr int soma_pieces = 7;
constexpr int soma_levels = 5;   // 1..3 the cube, 4..5 above it

// Each piece's cells in the solved cube as (x, y, level); piece 6 has three.
inline constexpr int soma_piece_cells[soma_pieces + 1] = {0, 4, 4, 4, 4, 4, 3, 4};
inline constexpr int soma_piece_table[soma_pieces + 1][4][3] = {
    {},
    {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {1, 2, 2}},
    {{2, 1, 3}, {1, 1, 3}, {1, 2, 3}, {1, 1, 2}},
    {{3, 2, 2}, {3, 3, 2}, {3, 1, 3}, {3, 2, 3}},
    {{1, 3, 3}, {2, 3, 3}, {3, 3, 3}, {2, 3, 2}},
    {{3, 1, 1}, {3, 2, 1}, {3, 3, 1}, {3, 1, 2}},
    {{2, 1, 2}, {2, 2, 2}, {2, 2, 3}, {0, 0, 0}},
    {{2, 2, 1}, {2, 3, 1}, {1, 3, 1}, {1, 3, 2}},
};

// Top-left of each piece's tray picture.
inline constexpr int soma_tray_x[soma_pieces + 1] = {0, 631, 417, 773, 820, 263, 605, 410};
inline constexpr int soma_tray_y[soma_pieces + 1] = {0, 235, 290, 425, 219, 155, 399, 511};

// The nine cells of a level in drawing order, and where each is drawn from
// the level's first point (144, 468 - 66 (level - 1)).
inline constexpr int soma_draw_order[9][2] = {{1, 1}, {2, 1}, {1, 2}, {3, 1}, {2, 2}, {1, 3}, {3, 2}, {2, 3}, {3, 3}};
inline constexpr int soma_draw_offset[9][2] = {{0, 0},    {-57, 33}, {57, 33}, {-114, 66}, {0, 66},
                                               {114, 66}, {-57, 99}, {57, 99}, {0, 132}};
constexpr int soma_origin_x = 144, soma_origin_y = 468, soma_level_step = 66;
constexpr int soma_cell_w = 114, soma_cell_h = 132;   // one isometric unit cube
