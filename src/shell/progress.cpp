#include "shell/progress.h"

void save_progress() {}
void load_progress() {}
