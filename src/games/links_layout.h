// The links board: where its cells lie and which chain picture each cell
// shows, shared by the game and the painter of the chain pictures. Plain data.
#pragma once

constexpr int links_size = 8;
constexpr int links_x0 = 213, links_y0 = 67;   // top-left corner of cell (1, 1)
constexpr int links_cell = 75;
constexpr int links_tree_offset = 38;          // a tree's centre from its cell's corner

// The chain picture (1..9) of each cell, in reading order: the number goes
// up by one a cell, and where it would pass 9 it starts again at a value
// that is 3 the first time and one more each time after (1 after 8).
inline int links_picture_of(int row, int col) {
    int p = 0, q = 3;
    for (int k = 1; k <= 8 * (row - 1) + col; k++) {
        if (k == 1) {
            p = 1;
            continue;
        }
        if (p + 1 > 9) {
            p = q;
            q = q == 8 ? 1 : q + 1;
        } else {
            p++;
        }
    }
    return p;
}
