// The oct jigsaw: a picture cut into 17 octagons and 15 squares. Solving it
// opens the way left from scene 5 and fades in a clue.
#pragma once

#include "puzzles/jigsaw.h"

// Pieces, order, neighbour lists (pieces 1..17, eight entries each), the
// held piece, the glow, the flight and the play switch.
extern jigsaw_type oct_jigsaw;
extern picture* oct_clue_img;

void oct_frame();
// Every global back at its value at program start (a new run in the same process).
void oct_reset_state();
void oct_load();
void oct_reset();
void oct_start_shatter();
// The save file "<character>_oct.txt", by the jigsaws' rule (jigsaw.h).
int oct_restore();
void oct_save();
std::vector<std::string> oct_save_lines();
int oct_save_valid(const std::vector<std::string>& lines);
int oct_is_solved();
int oct_pieces_built();
int oct_dragging();   // 1 while a piece is held
