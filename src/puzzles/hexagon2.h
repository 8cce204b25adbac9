// The hexagon2 jigsaw: a picture cut into eleven hexagons, each split into
// a left and a right half (piece k + 11 is the right half of hexagon k).
// The end of the last glow reveals scene 4's picture.
#pragma once

#include "puzzles/jigsaw.h"

// Pieces, order, neighbour lists (pieces 1..11, thirteen entries each),
// the held piece, the glow and the flight.
extern jigsaw_type hexagon2_jigsaw;

void hexagon2_frame();
// Every global back at its value at program start (a new run in the same process).
void hexagon2_reset_state();
void hexagon2_load();
void hexagon2_reset();
void hexagon2_start_shatter();
// The save file "<character>_hexagon2.txt", by the jigsaws' rule (jigsaw.h).
int hexagon2_restore();
void hexagon2_save();
std::vector<std::string> hexagon2_save_lines();
int hexagon2_save_valid(const std::vector<std::string>& lines);
int hexagon2_is_solved();
int hexagon2_pieces_built();
int hexagon2_dragging();   // 1 while a piece is held, or while the last snap glows
