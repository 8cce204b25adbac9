#pragma once

#include <string>

#include "shell/state.h"

void build_world_tables();
