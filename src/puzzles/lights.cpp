#include "puzzles/lights.h"

void lights_frame() {}
