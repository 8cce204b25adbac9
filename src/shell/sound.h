#pragma once

#include <string>

#include "shell/state.h"

void update_ambience();
