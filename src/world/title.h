// The title screen, the character choice and the player's corner icon.
#pragma once

#include <string>

#include "shell/state.h"

// The player's character, `player_icon`, is shared state (shell/state.h).

// Title screen.
extern int title_state;
// title_bgd_img, the background that many screens share: shell/state.h
extern picture* title_word1_img;
extern picture* title_word2_img;
extern float title_alpha;

// Character choice.
extern int icons_state;
extern picture* icons_img;
extern float icons_alpha;
extern picture* icon_glow_img;
extern picture* icon_big_img;
extern int icon_glow_x, icon_glow_y;
extern int icon_glow_ms;

// The six characters: click box, name, where the glow is drawn (rows 1..6).
struct icons_row_type {
    int x1, y1, x2, y2;
    const char* name;
    int glow_x, glow_y;
};
extern const icons_row_type icons_table[7];

void title_frame();
void icons_frame();
void leave_icons_screen();
void player_icon_update();
int mouse_over_player_icon();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void title_reset_state();
