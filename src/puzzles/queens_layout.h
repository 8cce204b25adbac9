// Where the queens board lies over scene 3, shared by the puzzle and the
// painter of the board. Plain data, no platform include.
#pragma once

constexpr int queens_size = 6;
constexpr int queens_x0 = 318, queens_y0 = 175;   // the corner of square [1, 1]
constexpr int queens_pitch = 65;
// The board picture has a frame this wide round the squares and is drawn
// this much up and left of square [1, 1].
constexpr int queens_border = 5;
