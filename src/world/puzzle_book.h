// The puzzle book: a 4 x 4 book of the sixteen puzzles; a found puzzle opens
// from it after that puzzle's own reset rule.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

extern picture* puzzle_book_last_img;
extern picture* puzzle_book_last0_img;

void puzzle_book_frame();
void puzzle_book_draw();
void puzzle_book_click();
void puzzle_book_help_page();

// Cell geometry, as in the game book: cell n (1..16) at (x, y), box
// x..x+253, y..y+189.
int puzzle_book_cell_x(int n);
int puzzle_book_cell_y(int n);
int puzzle_book_cell_at(int x, int y);
// Opens puzzle n (1..16): program, return_program, scene, puzzle_name, the
// finale flag, "please wait", then the puzzle's load and reset rule.
void puzzle_book_open(int n);
// The load and reset rule of the named puzzle alone.
void puzzle_book_apply_rule(const std::string& name);
std::vector<std::string> puzzle_book_help_lines();
