#include "shell/tutes.h"

void tute_frame() {}
