#pragma once

#include <string>

#include "shell/state.h"

void menu_frame();
void options_frame();
void credits_frame();
