#include "games/nim2d.h"

void nim2d_frame() {}
