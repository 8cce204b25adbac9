// The fleet puzzle: a hidden fleet of ten straight ships (lengths 4, 3, 3,
// 2, 2, 2, 1, 1, 1, 1) lies on a 10 x 10 grid, no two touching, not even at
// a corner. The numbers beside the grid tell how many ship cells each row
// and column holds, four cells are given, and the player paints tiles until
// the grid equals the fleet; every tile that contradicts it is an error,
// and a solution with at most ten errors is a win.
#pragma once

#include <string>

#include "shell/state.h"

// Tile codes: 0 blank, 1 a single ship, 2 a middle part, 3 left end, 4 right
// end, 5 top end, 6 bottom end, 8 water; palette only: 9 fill the row's
// blanks with water, 10 the column's; 11 some ship part.
extern int bs_solution[11][11];          // rows, columns 1..10: codes 1..6 and 8
extern int bs_occupied[12][12];          // 0..11: the length of the ship on a cell, 0 free (border stays 0)
extern int bs_grid[11][11];              // the player's tiles
extern int bs_locked[11][11];            // 1 on the cells of ships completed correctly
extern int bs_row_targets[11], bs_col_targets[11];   // ship cells per row and column of the fleet
extern int bs_row_counts[11], bs_col_counts[11];     // cells with codes 1..6 in the player's grid
extern int bs_given_rows[5], bs_given_cols[5];       // 1 a horizontal end, 2 a vertical end, 3 a middle, 4 water
extern int bs_fleet_found[5];            // completed ships of each length 1..4
extern int bs_selected;                  // the palette code in use; 8 at start, kept across rounds
extern int bs_errors;                    // wrong tiles since the last new round or "reset"
extern picture* bs_tile_imgs[12];        // 0..11; tile 0 is null until the first frame
extern picture* bs_found_tile_imgs[7];   // 1..6: the tiles of completed ships
extern picture* bs_fleet_imgs[5];        // 1..4: a ship of each length
extern picture* bs_frame_img;
extern picture* bs_found_img;
extern int bs_reward_started;

void bs_frame();
void bs_load();
void bs_reset();
void bs_draw();
void bs_draw_fleet();
void bs_click();
int bs_place_ship(int length);
int bs_place_horizontal(int row, int col, int length);
int bs_place_vertical(int row, int col, int length);
// part: "left", "lr_middle", "right", "top", "tb_middle" or "bottom".
int bs_cell_fits(int row, int col, const std::string& part);
void bs_choose_givens();
void bs_recount();
void bs_clear_to_givens();
void bs_paint_cell(int row, int col);
int bs_is_given(int row, int col);
int bs_is_solved();
int bs_row_complete(int row);
int bs_col_complete(int col);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void bs_reset_state();
