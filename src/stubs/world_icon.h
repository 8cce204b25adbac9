// The player's character record now comes from the character choice.
#pragma once

#include "world/title.h"
