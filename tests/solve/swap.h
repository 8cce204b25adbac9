// The swap puzzle's clicks as the solver gives them, for the screen's own test.
#pragma once

#include <vector>

// The centre of a place on screen.
int swap_place_cx(int place);
int swap_place_cy(int place);
// Swaps tiles by clicks until place i shows want[i - 1], dropping a
// selection first.
void swap_arrange_by_clicks(const std::vector<int>& want);
