// The pawns board's geometry, shared by the game and the painter of its
// pictures: the rectangle of each square's sprite and the perspective grid
// that takes the clicks on a target square. Plain data.
#pragma once

constexpr int pawns_rows = 6, pawns_cols = 8;

// Sprite rectangles x1, y1, x2, y2 of squares 0..47, row by row from the top
// left (index = 8 (row - 1) + (column - 1)).
inline constexpr int pawns_square_rects[pawns_rows * pawns_cols][4] = {
    {54, 5, 170, 123},   {176, 3, 280, 125},  {299, 5, 392, 126},  {413, 0, 499, 126},
    {525, 6, 610, 126},  {638, 3, 723, 125},  {744, 0, 848, 128},  {851, 3, 974, 126},
    {40, 125, 165, 234}, {166, 126, 274, 234}, {293, 126, 384, 234}, {406, 128, 496, 232},
    {525, 128, 608, 232}, {635, 128, 726, 234}, {749, 128, 854, 237}, {856, 128, 981, 232},
    {26, 242, 152, 347}, {157, 242, 269, 344}, {285, 242, 379, 347}, {405, 245, 501, 344},
    {525, 242, 610, 342}, {640, 246, 736, 342}, {752, 250, 864, 344}, {866, 246, 995, 346},
    {16, 358, 149, 459}, {150, 358, 261, 459}, {285, 362, 381, 462}, {408, 366, 494, 461},
    {530, 370, 616, 461}, {645, 368, 741, 461}, {758, 366, 872, 462}, {875, 366, 1010, 464},
    {3, 486, 141, 590},  {141, 485, 256, 590}, {275, 486, 384, 587}, {403, 486, 499, 587},
    {523, 486, 622, 590}, {643, 491, 750, 582}, {766, 483, 885, 592}, {883, 483, 1024, 594},
    {0, 606, 131, 712},  {131, 602, 250, 712}, {272, 605, 379, 718}, {400, 606, 510, 720},
    {525, 606, 629, 720}, {646, 603, 763, 717}, {771, 608, 894, 723}, {894, 605, 1027, 718},
};

// The target grid: row 1 starts at (84, 46) with cells 107.4 wide and 100
// high; each row below starts 10.5 further left, with cells 2.8 wider and
// 4.5 higher. Single precision, as the clicks are tested; corners truncate.
struct pawns_cell_box {
    int x1, y1, x2, y2;
};
inline pawns_cell_box pawns_target_cell(int row, int col) {
    float x0 = 84.0f, y = 46.0f, w = 107.4f, h = 100.0f;
    for (int r = 1; r < row; r++) {
        y += h;
        x0 -= 10.5f;
        w += 2.8f;
        h += 4.5f;
    }
    float x = x0 + w * float(col - 1);
    return {int(x), int(y), int(x + w), int(y + h)};
}
