// What the books, pages, menu and tutorials use from modules that are still
// being written. Each block goes away once its owner's header declares it.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

#include "shell/tables.h"

// ---- progress flags
int puzzle_is_found(const std::string& name);
int puzzle_is_solved(const std::string& name);
void puzzle_clear_finale(const std::string& name);
int puzzle_book_highest_found();
int puzzles_count_found();
int games_any_found();
int games_any_mastered();
int games_count_mastered();

// ---- the player's character
#include "world/title.h"

// ---- scenes
picture* load_scene_image(int n);
extern picture* scene_img;

// ---- sound
void play_beep();

// ---- text pages and boxes
extern int reveal_pictures;
void draw_text_page(const std::string& path, int x, int y, int width, int bottom, int x2, picture* pic, int r,
                    int g, int b, int centred);
void draw_text_box(const std::vector<std::string>& lines, int cx, int cy, int width, int r, int g, int b);
void wrap_lines(const std::vector<std::string>& lines, int x, int y, int width);

// ---- buttons
void add_button(const std::string& program, const std::string& name, const std::string& label, int x, int y,
                int active, int centred);
void draw_buttons(const std::string& program);
std::string clicked_button(const std::string& program);
