// Noughts and crosses between two machines: the player's gold machine, tuned
// on the tuning screen, against the Wizard's blue one, a move every two
// seconds. Each machine scores a cell by adding a weight for each of the
// eight lines, the weight chosen by the line's code: gold pieces + 4 x blue
// pieces. A gold line or a draw is the player's win; a blue line sets the
// win count back to 0.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

struct xox_type {
    int r = 0, c = 0;   // row and column; 0, 0 for a move that found no cell
    int p = 0;          // side 1 gold, 2 blue
};

extern int xox_board[4][4];       // [row 1..3][column 1..3]: 0 empty, 1 gold, 2 blue, 3 and 4 a winning line's
extern xox_type xox_moves[10];    // moves 1..9 of the game
extern int xox_move_count;
extern int xox_to_move;           // the side whose machine moves next
extern int xox_running;           // the machines play
extern int xox_over;              // the result has been taken
extern int xox_last_ms, xox_step_ms;
extern int xox_replaying;         // from "replay" to the next new round
extern int xox_replay_running;
extern int xox_replay_index;      // moves replayed
extern int xox_reward_started;
extern picture* xox_empty_img;    // the empty board; null until the first frame
extern picture* xox_control_img;
extern picture* xox_cell_imgs[5][10];   // [colour 1..4][cell 1..9]
// 1 once the tiles have been read from the save file (or set to the
// default column) in this run, by either screen.
extern int xox_tiles_read;

void xox_frame();
void xox_load();
void xox_reset();
void xox_draw();
void xox_machine_move(int side);
int xox_evaluate();
int xox_check_win();
void xox_replay_step();
// The tuning file: "<character>_xox.txt", per tile in code order v, x, y, z.
// The restore takes a file its validator takes, else the default column.
std::string xox_save_path();
void xox_save();
void xox_restore();
std::vector<std::string> xox_save_lines();
// 1 for 40 whole numbers that make a tuning the screen can show: weights the
// scale can give, tiles where the scale can put them, and the ten z a
// permutation of 1 to 10.
int xox_save_valid(const std::vector<std::string>& lines);

// Back to the values at program start, for a new run in the same process.
void xox_reset_state();
