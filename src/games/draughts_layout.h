// The draughts board of thirteen squares in perspective, shared by the game
// and the painter of its pictures: each square's box (where its sprite is
// cut and drawn, and where a click selects it), its highlight's box (where a
// move's click lands) and the centres of the selection spot over a man and a
// king. Plain data.
#pragma once

constexpr int draughts_count = 13;

// Per square 1..13: row and column on the 9 x 9 grid.
inline constexpr int draughts_cells[draughts_count + 1][2] = {
    {0, 0}, {2, 2}, {2, 4}, {2, 6}, {3, 3}, {3, 5}, {4, 2}, {4, 4},
    {4, 6}, {5, 3}, {5, 5}, {6, 2}, {6, 4}, {6, 6},
};
inline constexpr int draughts_square_boxes[draughts_count + 1][4] = {
    {0, 0, 0, 0},          {193, 33, 306, 167},   {451, 35, 562, 169},   {709, 34, 827, 167},
    {309, 104, 428, 250},  {585, 102, 704, 249},  {139, 180, 272, 340},  {449, 188, 571, 340},
    {745, 187, 881, 340},  {271, 284, 416, 456},  {604, 283, 745, 454},  {54, 401, 233, 588},
    {433, 403, 588, 589},  {792, 405, 970, 586},
};
inline constexpr int draughts_green_boxes[draughts_count + 1][4] = {
    {0, 0, 0, 0},          {181, 67, 329, 136},   {445, 67, 577, 136},   {693, 67, 838, 136},
    {295, 136, 448, 215},  {575, 136, 725, 215},  {117, 217, 296, 312},  {430, 217, 588, 312},
    {725, 217, 901, 312},  {250, 313, 434, 428},  {588, 313, 770, 428},  {26, 430, 250, 573},
    {411, 430, 607, 573},  {768, 430, 992, 573},
};
// Spot centres: 1..13 over a man on square n, 14..26 over a king.
inline constexpr int draughts_spots[2 * draughts_count + 1][2] = {
    {0, 0},
    {248, 87},  {509, 86},  {770, 88},  {367, 162}, {646, 162}, {205, 248}, {510, 250},
    {812, 250}, {340, 354}, {675, 353}, {139, 483}, {508, 481}, {884, 481},
    {245, 64},  {508, 65},  {771, 67},  {364, 140}, {648, 142}, {203, 227}, {510, 225},
    {817, 226}, {336, 335}, {677, 329}, {131, 460}, {509, 459}, {891, 459},
};
