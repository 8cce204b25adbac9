#include "shell/fades.h"

void chess_crossfade_frame() {}
void fn_crossfade_frame() {}
void alpha_crossfade_frame() {}
void green_door_crossfade_frame() {}
