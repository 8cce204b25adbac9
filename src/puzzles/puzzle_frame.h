// What every puzzle screen shares: the table of how each puzzle differs
// from the common shape, the steps of that shape (lazy load, the click gate,
// the first solution, the clue, leaving) and the puzzles' own save files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/save_file.h"
#include "shell/state.h"

// ---------------------------------------------------------------- the puzzles table

// How one puzzle differs from the common frame. Rows 1..16 in the order of
// the puzzles table; row 0 is unused.
struct puzzle_rule_type {
    std::string name;
    int own_scene = 0;           // the scene whose arrival opens it, 0 = none
    int save_lines = 0;          // lines of its own save file, 0 = it keeps none
    int finale_guard = 0;        // 1 = the first solution plays only while its finale flag is clear
    int solve_music = 0;         // 0 none, 1 "guitar" then the solved mark, 2 the mark then "guitar"
    int program_first = 0;       // 1 = leaving sets program before go_to_scene
    int exit_scene = 0;          // the fixed exit scene; 0 = previous_scene or the book's exit;
                                 // -1 = the puzzle's own rule (the cubes leave to the scene they show)
    int book_exit_scene = 0;     // the exit when the puzzle book opened it (exit_scene 0 only)
    std::string clue_path;       // "" = no clue picture
    int clue_x = 0, clue_y = 0;
};

constexpr int puzzle_rule_count = 16;
extern const puzzle_rule_type puzzle_rules[puzzle_rule_count + 1];

// The row of a puzzle, 0 when no puzzle has that name.
int puzzle_rule_index(const std::string& name);
// The row itself; row 0 (all empty) for an unknown name.
const puzzle_rule_type& puzzle_rule(const std::string& name);

// ---------------------------------------------------------------- the steps of one frame

// Lazy load: when `loaded` is 0, runs load, then restore (when there is one)
// and reset when restore answers 0 or there is none. Answers 1 when it loaded.
int puzzle_lazy_load(int loaded, void (*load)(), int (*restore)(), void (*reset)());

// The left-click gate: 1 when a left click is waiting and it is not over the
// player's corner icon (that click is left for the icon).
int puzzle_click_waiting();

// The finale guard: 1 when the first-solve sequence may run now. Unguarded
// puzzles always may; guarded ones only while their finale flag is clear.
int puzzle_may_play_finale(const std::string& name);

// Opens the first-solve sequence: the solve music and the solved mark in the
// puzzle's own order (the mark saves progress and so the puzzle's file).
void puzzle_solve_begin(const std::string& name);

// Loads the puzzle's clue into `clue_img` when it is still null and starts
// its fade-in at the table's position.
void puzzle_start_clue(const std::string& name, picture*& clue_img);

// Steps the clue's fade-in; once it has finished, draws the clue in full.
void puzzle_step_clue(const std::string& name, picture* clue_img);

// The exit scene of a puzzle by the table's rule (-1 for a puzzle with a
// rule of its own).
int puzzle_exit_scene(const std::string& name);

// Leaving: when a right click is waiting, takes it and goes to the exit
// scene in the puzzle's own order. Answers 1 when it left. A puzzle with an
// exit rule of its own passes the scene it chose.
int puzzle_leave(const std::string& name, int exit_scene = 0);

// ---------------------------------------------------------------- save files

// user_dir + the player's name + "_" + the puzzle's name + ".txt".
std::string puzzle_save_path(const std::string& name);

// The saver's rule: nothing when the puzzle was not loaded in this run; the
// file deleted when the board is solved; otherwise the lines written by
// save_file_write (shell/save_file.h), whose failure is fatal.
void puzzle_save_file(const std::string& name, int loaded, int board_solved,
                      const std::function<std::vector<std::string>()>& lines);
