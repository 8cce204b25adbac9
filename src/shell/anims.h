/*
 * Declares a shared animation record, scene 0 at first, and its frame function.
 */
#pragma once

#include <string>

#include "shell/state.h"

struct anim_type {
    int scene = 0;
};
extern anim_type anim;
void anim_frame();
