// The menu, the options screen and the credits, which share the menu's
// background (the Wizard with the player's picture, or a comic).
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/world_data.h"

extern picture* menu_buttons_off_img;
extern img_type menu_imgs[10];
extern picture* menu_wizard_img;
extern picture* menu_glow_img;
extern int menu_visits;
extern picture* menu_comic_img;
extern std::string menu_comic_name;
extern picture* options_img;
extern picture* options_on_img;
extern picture* options_off_img;
extern std::string credits_lines[22];

// The comics table: names ended by "".
extern const data_item menu_comics_data[];

void menu_frame();
void options_frame();
void credits_frame();
void menu_draw_background();
void menu_build_buttons();
void menu_enable_buttons();
void menu_pick_comic();

// The column of the nine buttons: its top-left corner and size (from the
// unlit picture), and the button i (1..9) whose area holds (x, y), 0 for none.
int menu_bx();
int menu_by();
int menu_button_at(int x, int y);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void menu_reset_state();
