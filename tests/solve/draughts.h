// Where the player clicks on the draughts board: a point of a square's box,
// or of a target's highlight box, that the game's click scan gives to it.
#pragma once

#include <utility>

std::pair<int, int> draughts_point_for_square(int n);
std::pair<int, int> draughts_point_for_target(int n);
