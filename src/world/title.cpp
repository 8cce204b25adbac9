#include "world/title.h"

picture* title_bgd_img = nullptr;
void title_frame() {}
void icons_frame() {}
void player_icon_update() {}
int mouse_over_player_icon() { return 0; }
