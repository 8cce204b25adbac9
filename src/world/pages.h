#pragma once

#include <string>

#include "shell/state.h"

void how_to_play_frame(const std::string& name);
void how_to_win_frame(const std::string& name);
void puzzle_notes_frame(const std::string& name);
void intro_frame();
