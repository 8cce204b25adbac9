#pragma once

#include <string>

#include "shell/state.h"

void nim2d_frame();
