// What the books, pages, menu and tutorials use from the other modules.
#pragma once

#include <string>
#include <vector>

#include "shell/buttons.h"
#include "shell/flags.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "world/scene_walk.h"
#include "world/title.h"
