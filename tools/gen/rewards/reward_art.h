// Pieces the reward pictures share: title lettering with a soft shadow.
#pragma once

#include <string>

#include "gen/kit/gen.h"

// Title lettering on a transparent canvas `height` high, as wide as the text
// plus a margin; no pure black, so it loads masked without holes.
canvas reward_title(const std::string& t, int size, int height, uint32_t colour, uint32_t shadow);
