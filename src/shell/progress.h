#pragma once

#include <string>

#include "shell/state.h"

void save_progress();
void load_progress();
