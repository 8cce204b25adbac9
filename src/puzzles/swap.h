// The swap puzzle: a scene picture cut into 7 x 6 tiles and shuffled over
// the whole screen; two clicks swap two tiles, the arrow keys turn every row
// or every column one step round. Whole again, it reveals scene 62.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/state.h"

constexpr int swap_rows = 6, swap_cols = 7;
constexpr int swap_count = swap_rows * swap_cols;   // 42

// The tile shown at each place 1..42; place i is row (i - 1) / 7 + 1,
// column (i - 1) % 7 + 1. The picture is whole when place i shows tile i.
extern uint8_t swap_order[swap_count + 1];
extern int swap_tile_w, swap_tile_h;   // 146 x 128 on the 1024 x 768 display
extern int swap_x0, swap_y0;           // top-left of the tile area (1, 0)
extern picture* swap_tiles_img;        // 42 frames, frame t - 1 is tile t; null until loaded
extern picture* swap_picture_img;      // the same picture whole, for the notes page
extern int swap_picture_number;        // the scene whose picture is in use; saved
extern int swap_selected;              // the selected place, 0 for none

// The scenes a new game picks from once the puzzle has been solved.
constexpr int swap_picture_table_count = 23;
extern const int swap_picture_table[swap_picture_table_count + 1];

void swap_frame();
void swap_layout();
void swap_new_picture();
void swap_draw();
int swap_tile_at_mouse();
void swap_click();
int swap_is_solved();
void swap_shift_up();
void swap_shift_down();
void swap_shift_left();
void swap_shift_right();
// The save file "<character>_swap.txt": the picture's scene, then the
// order of the 42 tiles.
void swap_save();
int swap_restore();
std::vector<std::string> swap_save_lines();
// 1 for 43 whole numbers: a scene of the picture table, then a permutation
// of the tiles.
int swap_save_valid(const std::vector<std::string>& lines);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void swap_reset_state();
