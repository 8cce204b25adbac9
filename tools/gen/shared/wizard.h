// The Wizard as the shared pictures paint him (120 x 160, on transparent),
// for the screens that show him in their own pictures.
#pragma once

#include "gen/kit/gen.h"

canvas paint_wizard();
