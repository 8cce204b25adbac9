// The sequences puzzle's panel painted into scene 28: the three dial windows,
// the "next" and "check" buttons and the four arrow slots.
#pragma once

#include "gen/kit/gen.h"

void paint_seq_panel(canvas& c);
