// Book pages (a puzzle's notes, a game's rules and hints) and the story pages.
#pragma once

#include <string>

#include "shell/state.h"

extern picture* book_bgd_img;
extern picture* book_page_img;
extern std::string book_page_img_path;
extern int intro_page;
extern int intro_button_made;

void how_to_play_frame(const std::string& name);
void how_to_win_frame(const std::string& name);
void puzzle_notes_frame(const std::string& name);
void intro_frame();
void draw_book_page(const std::string& path, picture* pic);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void pages_reset_state();
