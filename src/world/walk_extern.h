// What the walk, the animations and the title use from other modules.
#pragma once

#include <string>

#include "shell/display.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/movies.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "world/menu.h"

// Declared here until the puzzles that own them declare them.
int code_is_nearly_solved();
extern int hexagon2_drag_piece;
extern int oct_drag_piece;
