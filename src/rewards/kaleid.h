#pragma once

#include <string>

#include "shell/state.h"

void kaleid_frame();
