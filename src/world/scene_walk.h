// The scene walk: the screen "scene", moving between scenes and the rules of
// the world that belong to places (rocks, the box of scene 73, the door
// keypad of scene 96, passages with sounds).
#pragma once

#include <string>

#include "shell/state.h"
#include "shell/tables.h"

extern picture* scene_img;     // the current scene's picture
extern int slide_step;         // pixels per frame of a sliding turn
extern int box_progress;       // targets of the scene-73 box clicked in order (0..2)
extern std::string door_digits;   // last digits typed on the scene-96 keypad

void scene_frame();
picture* load_scene_image(int n);
// How many scene pictures hold their pixels (the ones used last; the others rest).
int scene_pictures_in_memory();
void go_to_scene(int n);
void scene_forward();
void scene_back();
void scene_turn_left();
void scene_turn_right();

void scene_draw_image();
void scene_draw_overlay();
void scene_draw_hotspot_images();
void scene_draw_arrows();
void scene_update_pointer();
int scene_click_arrows();
int scene_click_hotspot();
void scene73_box_click();
void scene96_keypad_click();

// k = 2 selects the scene's second hotspot, any other value the first.
void hotspot_show(int n, int k);
void hotspot_hide(int n, int k);
int hotspot_is_visible(int n, int k);
// n = 0 means the current scene; a scene without an overlay is left alone.
void overlay_show(int n);
void overlay_hide(int n);
int overlay_is_visible(int n);

// 1 when n is a scene number of the world (the scenes table has a row for it).
int scene_exists(int n);

// The world changes of the solved puzzles, which the progress file does not
// keep; the loader re-makes them after reading the flags.
void world_reapply_solved();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void scene_walk_reset_state();
