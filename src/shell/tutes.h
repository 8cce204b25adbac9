#pragma once

#include <string>

#include "shell/state.h"

void tute_frame();
