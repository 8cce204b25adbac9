// The progress file of each character: "<name>.txt" beside the program, 71
// lines ended by CR LF (found and solved puzzles, state and wins of each
// game, where the player was, and values that puzzles and games keep there).
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

// Lines in a progress file.
constexpr int progress_lines = 71;

// The screen read from line 35; leave_icons_screen makes it `program`
// ("scene" when it is "").
extern std::string start_program;
// 1 once load_progress found no file (a new player); never cleared.
extern int show_intro;

// Values that other screens own and the progress file carries, with their
// start values. Their owners use them from here.
extern int menu_visits;              // line 41, 0
extern std::string sums_found;       // line 42, "00000000"
extern int chess_experienced;        // line 43, 0
extern int cards_mode;               // line 44, 0
extern int cards_experienced_deal;   // line 45, 1
extern int cards_novice_deal;        // line 46, 1
extern int cards_wins_experienced;   // line 47, 0
extern int cards_wins_novice;        // line 48, 0
extern int cards_novice_part;        // line 49, 1
extern int xox_weights_table[3][13]; // rows 1 and 2, codes 0..12; row 1 on lines 50..62
// The weights the noughts-and-crosses tuning scale can give; a row 1 read
// with any other value (or no whole number) counts as all 0.
constexpr int xox_weight_min = -125, xox_weight_max = 109;
extern int seq_state[10];            // sequences 1..9 on lines 63..71

// Writes the file when "lights" or "cubes" is solved, then always runs the
// nine savers of the puzzles and games with files of their own. A failed
// write ends the program with "Unable to save to " + the path; the file
// written before stays as it was.
void save_progress();
// Reads the current character's file (or starts a new player) and re-makes
// the world changes of the solved puzzles.
void load_progress();
// The path of the current character's progress file.
std::string progress_path();

std::string puzzles_found_to_string();
std::string puzzles_solved_to_string();
void puzzles_found_from_string(const std::string& s);
void puzzles_solved_from_string(const std::string& s);

// The 71 lines as save_progress writes them (line 1 at index 0).
std::vector<std::string> progress_save_lines();
// The validator of the progress file, line by line: 1 when line i (1..71)
// holds a value the loader takes as it stands. The loader puts every other
// line right by that line's own rule (a number into its range, a name the
// program does not know to none, and so on) before it takes the lines.
int progress_line_valid(int i, const std::string& text);
// 1 when all 71 lines are valid.
int progress_save_valid(const std::vector<std::string>& lines);

// The savers of the puzzles and games with save files of their own, in the
// order save_progress calls them: xox, cubes, oct, hexagon2, words, swap,
// hidden, code, senet. The top layer fills each owner's `save` (its
// <owner>_save); a null one (not built) has nothing to save.
struct progress_saver_row {
    const char* owner;
    void (*save)();
};
constexpr int progress_saver_count = 9;
extern progress_saver_row progress_savers[progress_saver_count];
// The row of the named owner, null for none.
progress_saver_row* progress_saver(const std::string& owner);

// The screen names a progress file may resume in, ended by a null (filled by
// the top layer from its rows; null: none).
extern const char* const* progress_resumable_screens;
int progress_screen_known(const std::string& name);

// The scene change the loader makes (go_to_scene; filled by the top layer,
// tests replace it).
extern void (*progress_go_to_scene)(int n);
// Re-makes the world changes of the solved puzzles, which the file does not
// keep (filled by the top layer with the walk's world_reapply_solved).
extern void (*progress_reapply_world)();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void progress_reset_state();

// 1 when the text is exactly eight "0"/"1" characters (the sums targets line).
int progress_valid_sums_found(const std::string& text);
