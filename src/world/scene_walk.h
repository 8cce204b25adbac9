#pragma once

#include <string>

#include "shell/state.h"

void scene_frame();
void scene_draw_image();
void scene_forward();
void scene_back();
void scene_turn_left();
void scene_turn_right();
void go_to_scene(int n);
