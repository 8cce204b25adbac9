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

// The walk's and the corner icon's questions to the puzzles. The top layer
// fills them at start-up; a null entry (a puzzle not built) answers 0.
struct walk_questions_type {
    int (*code_is_nearly_solved)() = nullptr;   // the code puzzle's board is one step from solved
    int (*oct_dragging)() = nullptr;            // a piece of the oct jigsaw is being dragged
    int (*hexagon2_dragging)() = nullptr;       // a hexagon2 piece is held, or its last snap glows
};
extern walk_questions_type walk_questions;
