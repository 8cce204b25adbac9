#pragma once

#include <string>

#include "shell/state.h"

void reward_draw_caption();
void start_reward();
