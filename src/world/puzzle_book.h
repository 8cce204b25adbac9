#pragma once

#include <string>

#include "shell/state.h"

void puzzle_book_frame();
