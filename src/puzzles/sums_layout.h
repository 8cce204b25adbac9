// Where the sums board's targets and slots stand, shared by the puzzle and the
// painter of its pictures so that the cut looks and the click boxes agree.
// Plain data, no platform include.
#pragma once

// Rectangles x1, y1, x2, y2 in board coordinates. The target board sits on
// the screen at (217, 394), the slot row at (182, 478).
constexpr int sums_target_count = 8, sums_slot_count = 7;
constexpr int sums_targets_x0 = 217, sums_targets_y0 = 394;
constexpr int sums_slots_x0 = 182, sums_slots_y0 = 478;

inline constexpr int sums_target_rects[sums_target_count][4] = {
    {6, 69, 72, 125},   {74, 43, 137, 86},  {147, 16, 211, 65}, {221, 4, 286, 51},
    {296, 1, 363, 42},  {375, 2, 437, 43},  {450, 10, 513, 57}, {524, 32, 589, 81},
};

// Slots 0, 2, 4, 6 take digits, 1, 3, 5 operators.
inline constexpr int sums_slot_rects[sums_slot_count][4] = {
    {3, 46, 105, 139},   {105, 36, 205, 130}, {205, 29, 305, 118}, {302, 24, 401, 110},
    {397, 17, 493, 98},  {489, 10, 591, 90},  {588, 1, 689, 83},
};

// Screen boxes of the "try" button (its picture's corner is the box's) and
// of the clear area painted on the board.
inline constexpr int sums_try_box[4] = {652, 575, 757, 651};
inline constexpr int sums_clear_box[4] = {349, 605, 446, 681};

// The result text is centred on this point.
constexpr int sums_message_x = 480, sums_message_y = 207;
