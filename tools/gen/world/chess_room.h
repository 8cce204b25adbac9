// The chess room: the picture the walk into chess ends on. The movie's last
// frame paints it at scale 1; the scene painter can call it for the same
// room so that the two match.
#pragma once

#include "gen/kit/gen.h"

// Paints the room into a 1024 x 768 canvas seen at `zoom` (1 = the room's
// own view, smaller = from further back, through the arch) about the
// centre of the view.
void paint_chess_room(canvas& c, float zoom = 1.0f);

// The chess pieces: kind 1 king, 2 queen, 3 rook, 4 bishop, 5 knight,
// 6 pawn; white or black side; standing on (cx, base_y), `size` high.
void paint_chess_piece(canvas& c, int kind, bool white, float cx, float base_y, float size);

// The chess game's table seen from above: the board with its frame at the
// game's squares (cell (1, 1) at (210, 84), 76 pixels), with the pieces at
// the start when `pieces` (the picture the walk crossfades into) or empty
// (the game's background).
void paint_chess_table(canvas& c, bool pieces);
