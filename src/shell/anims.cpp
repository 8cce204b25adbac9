/*
 * Defines the shared animation record and an empty frame function.
 */
#include "shell/anims.h"

anim_type anim;
void anim_frame() {}
