// Where the strips of the colours puzzle lie, shared by the puzzle and the
// painter of its pictures so that the cut strips and the painted bands match.
// Plain data, no platform include.
#pragma once

constexpr int colours_strip_count = 18, colours_colour_count = 6;
constexpr int colours_x0 = 160, colours_y0 = 259;   // where the strip row is drawn
constexpr int colours_strip_h = 126;

// Strip j runs from colours_bounds[j] to colours_bounds[j + 1] (j = 1..18)
// in the colour pictures; on the screen it is drawn colours_x0 further right.
inline constexpr int colours_bounds[colours_strip_count + 2] = {
    0, 5, 95, 142, 187, 230, 252, 301, 352, 409, 459, 501, 548, 608, 650, 694, 734, 776, 816, 845};

// The clue's place, below the strips.
constexpr int colours_clue_x = 405, colours_clue_y = 437;
