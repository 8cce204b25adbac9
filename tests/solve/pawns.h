// Clicking a square of the pawns board where the game's hit test finds it.
#pragma once

void pawns_click_square(int row, int col);
