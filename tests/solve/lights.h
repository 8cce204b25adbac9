// The candle puzzle's plan, shared with its own tests.
#pragma once

#include <vector>

// The candles (1..25) to press so that every candle is lit, worked out from
// the lit candles in lights_candles by elimination over GF(2) with a press
// matrix built from the grid alone. False when the board cannot be solved.
bool lights_plan_presses(std::vector<int>& presses);
