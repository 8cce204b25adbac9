// Where the king-escape board and its pieces stand, shared by the game and
// the painter of its pictures. Plain data, no platform include.
#pragma once

// Square (r, c), 1..9 each, has its top-left corner at
// (fn_x0 + fn_cell (c - 1), fn_y0 + fn_cell (r - 1)).
constexpr int fn_x0 = 291, fn_y0 = 36, fn_cell = 77;
constexpr int fn_board_x = 285, fn_board_y = 30;   // the board picture's corner
constexpr int fn_frame_x = 270, fn_frame_y = 16;   // the frame drawn over the pieces
constexpr int fn_badge_x = 80, fn_badge_y = 177;   // the player's side badge
// The badge's click box, bounds included.
constexpr int fn_badge_box[4] = {78, 175, 190, 290};
