#pragma once

#include <string>

#include "shell/state.h"

void movie_frame(const std::string& name);
void chess_movie_frame();
