// Tuning the player's noughts-and-crosses machine as a player does: a tile
// picked up, slid along the scale in a few moves and put down where its
// place gives the weight. Needs the tuning screen running and switched on;
// answers 1 when the tile's weight became `weight`.
#pragma once

int xox_drag_tile(int code, int weight);
