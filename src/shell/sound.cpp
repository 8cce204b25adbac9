#include "shell/sound.h"

void update_ambience() {}
