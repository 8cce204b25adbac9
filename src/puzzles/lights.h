#pragma once

#include <string>

#include "shell/state.h"

void lights_frame();
