// The progress flags of the puzzles and games: found, solved and finale of
// each puzzle, state and wins of each game, and the look-ups of the current
// puzzle (`puzzle_name`) and game (`game_name`). Rows are 1..16; 0 means none.
#pragma once

#include <string>

#include "shell/state.h"

// The rows named so, 0 when none (or the name is "").
int puzzle_row_of(const std::string& name);
int game_row_of(const std::string& name);

// Puzzles
int puzzle_current_index();       // row named by puzzle_name, 0 when none
void puzzle_mark_found();         // saves progress on the first finding
void puzzle_mark_solved();        // always saves progress
void puzzle_mark_finale();
int puzzle_is_solved(const std::string& name);
int puzzle_finale_done(const std::string& name);
int puzzle_is_found(const std::string& name);
void puzzle_clear_finale(const std::string& name);
int puzzle_book_highest_found();  // highest found row, 0 when none
int puzzles_count_found();
int cubes_is_cube_scene();        // 1 in the six scenes of the cubes puzzle
// The puzzle that lives in the current scene ("cubes" in a cube scene), or "".
std::string puzzle_at_current_scene();

// Games
int game_current_index();         // row named by game_name, 0 when none
void game_mark_found();           // sets game_index; first showing: state 1 and save
void game_record_win();           // one more win, always saves progress
int games_any_found();
int games_any_mastered();
int games_count_mastered();

// The six scenes that open the cubes puzzle, in order.
extern const int cubes_scenes[6];
