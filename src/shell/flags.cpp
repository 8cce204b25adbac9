#include "shell/flags.h"

void game_mark_found() {}
void puzzle_mark_found() {}
