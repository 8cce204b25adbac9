#pragma once

#include <string>

#include "shell/state.h"

void game_book_frame();
