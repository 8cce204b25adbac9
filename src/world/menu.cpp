#include "world/menu.h"

void menu_frame() {}
void options_frame() {}
void credits_frame() {}
