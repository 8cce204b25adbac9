// Where the dots of the boxes board lie, shared by the game and the painter
// of its board so that the drawn lines meet the painted dots. Plain data, no
// platform include.
#pragma once

constexpr int boxes_cell = 120;         // from one dot to the next
constexpr int boxes_line_w = 6;         // a drawn line is 126 x 6 or 6 x 126 from its dot
constexpr int boxes_tile_inset = 3;     // an owned box's tile from the box's corner
constexpr int boxes_bgd_size = 606;     // the board picture, square: 5 boxes and a line's width
constexpr int boxes_board_y = 50;       // the board's top; it is centred on x = 512
