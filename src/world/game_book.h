// The game book: a 4 x 4 book of the sixteen games with each game's progress.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

extern picture* game_book_frame_img;

// What the book calls in the rewards (filled by the top layer).
struct game_book_hooks_type {
    void (*start_reward)() = nullptr;   // replays the reward of game_name
};
extern game_book_hooks_type game_book_hooks;

void game_book_frame();
void game_book_draw();
void game_book_click();
// The highest row whose game is found or whose unlocking puzzle is solved;
// 0 for an empty book.
int game_book_highest_shown();
void game_book_help_page();

// Cell geometry: cell i (1..16) has its top-left corner at (x, y); its box
// is x..x+253, y..y+189 and its picture area x+23..x+231, y+21..y+166.
int game_book_cell_x(int i);
int game_book_cell_y(int i);
// The cell whose box holds (x, y), 0 for none (between cells or outside).
int game_book_cell_at(int x, int y);
// The help lines the menu shows, as the list handed to wrap_lines.
std::vector<std::string> game_book_help_lines();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void game_book_reset_state();
