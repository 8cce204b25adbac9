#pragma once

#include <string>

#include "shell/state.h"

void nim3d_frame();
