#pragma once

#include <string>

#include "shell/state.h"

void game_mark_found();
void puzzle_mark_found();
