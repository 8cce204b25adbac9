#pragma once

#include <string>

#include "shell/state.h"

void title_frame();
void icons_frame();
void player_icon_update();
int mouse_over_player_icon();
extern picture* title_bgd_img;
