// The code puzzle: a sign cut into 36 tiles, each turned at random and laid
// out scrambled on the left board; the player moves them to the right board
// and turns them there until every cell i holds tile i upright.
#pragma once

#include <string>
#include <vector>

#include "puzzles/code_layout.h"
#include "shell/state.h"

extern int code_rotations[code_tiles + 1];   // quarter turns of tiles 1..36, 0..3 (0 upright); saved
extern int code_board[code_tiles + 1];       // the tile in each right cell 1..36, 0 empty; saved
extern int code_selected;                    // the tile picked on the left, 0 for none
extern int code_done;                        // 1 once solved in this run: clicks are ignored
extern picture* code_sign_img;               // 36 frames, centred; null until loaded
extern picture* code_bgd_img;
extern picture* code_frame_img;
extern picture* code_magic_img;
extern picture* code_grid_img;

void code_frame();
void code_load();
void code_reset();
void code_draw();
void code_click();
int code_is_solved();
// Fewer than ten faults: a turned tile (placed or not) and a cell without
// its own tile (empty included) count one each.
int code_is_nearly_solved();
// The save file "<character>_code.txt": for each right cell 1 to 36 the
// turns of its tile, then the tile.
void code_save();
int code_restore();
std::vector<std::string> code_save_lines();
// 1 for 72 whole numbers that index the tables and the sign's frames: turns
// 0..3, tiles 0..36 and no tile in two cells.
int code_save_valid(const std::vector<std::string>& lines);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void code_reset_state();
