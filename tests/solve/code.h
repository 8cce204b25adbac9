// The code puzzle's clicks as the solver gives them, for the screen's own test.
#pragma once

// The centres of a cell on screen: cell k of the left board, cell i of the right.
int code_left_x(int k);
int code_right_x(int i);
int code_cell_y(int i);
// Places tiles first..last into their own cells and turns each upright.
void code_place_by_clicks(int first, int last);
