#include "shell/tables.h"

void build_world_tables() {}
