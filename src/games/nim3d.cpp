#include "games/nim3d.h"

void nim3d_frame() {}
