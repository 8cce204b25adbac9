// Pictures of the sprite animations that other modules may want to match:
// the scenery drawn in front of the rolling rocks of scenes 61 and 10, and
// the tunes panel that rises in scene 83.
#pragma once

#include "gen/kit/gen.h"

// Paints the foreground (bushes, grass) of scene 61 or 10 onto a 1024 x 768
// canvas; everything else stays as it is.
void paint_rock_foreground(canvas& c, int scene_number);
// The unlit tunes panel, 730 x 125.
canvas paint_tunes_panel();
