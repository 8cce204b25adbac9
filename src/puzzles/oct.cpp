/*
 * Fills one jigsaw_type with the oct's description and hands it to the shared jigsaw code for
 * loading, saving and drawing. That code calls back through two hooks: one starts the finale after
 * a click, the other draws the clue after the board.
 */
#include "puzzles/oct.h"

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/tables.h"

picture* oct_clue_img = nullptr;

// The neighbours of octagons 1..17; the squares 18..32 have no list of
// their own. A number may stand twice in a list: only membership counts.
static const int oct_neighbour_data[] = {
    18, 19, 5, 21, 4, 0,           //  1
    19, 20, 6, 22, 5, 0,           //  2
    20, 7, 23, 6, 0,               //  3
    18, 1, 21, 8, 24, 0,           //  4
    1, 19, 2, 22, 9, 25, 8, 21, 0, //  5
    2, 20, 3, 23, 10, 26, 9, 22, 0, // 6
    3, 10, 23, 0,                  //  7
    4, 21, 5, 25, 12, 27, 11, 24, 0, // 8
    5, 22, 6, 26, 13, 28, 12, 25, 0, // 9
    6, 23, 7, 14, 29, 13, 26, 0,   // 10
    24, 8, 27, 15, 30, 0,          // 11
    8, 25, 9, 28, 16, 31, 15, 27, 0, // 12
    9, 26, 10, 29, 17, 32, 16, 28, 0, // 13
    10, 17, 29, 0,                 // 14
    11, 27, 12, 31, 30, 0,         // 15
    12, 28, 13, 32, 31, 12, 0,     // 16
    13, 29, 14, 32, 13, 0,         // 17
};

static void oct_after_click();
static void oct_after_draw();

// The count of 32 makes a save file of 1 + 5 * 32 = 161 lines, the number in the oct's row of
// puzzle_rules, so the two must change together.
static jigsaw_type oct_make() {
    jigsaw_type j;
    j.name = "oct";
    j.count = 32;
    j.listed = 17;
    j.list_len = 8;
    j.clear_r = 255;
    j.clear_g = 128;
    j.clear_b = 128;
    j.has_play_switch = 1;
    j.neighbour_data = oct_neighbour_data;
    j.after_click = oct_after_click;
    j.after_draw = oct_after_draw;
    return j;
}

jigsaw_type oct_jigsaw = oct_make();

void oct_load() { jigsaw_load(oct_jigsaw); }
void oct_reset() { jigsaw_reset(oct_jigsaw); }
void oct_start_shatter() { jigsaw_start_shatter(oct_jigsaw); }
int oct_restore() { return jigsaw_restore(oct_jigsaw); }
std::vector<std::string> oct_save_lines() { return jigsaw_save_lines(oct_jigsaw); }
int oct_save_valid(const std::vector<std::string>& lines) { return jigsaw_save_valid(oct_jigsaw, lines); }
void oct_save() { jigsaw_save(oct_jigsaw, oct_is_solved()); }
int oct_is_solved() { return jigsaw_is_solved(oct_jigsaw); }
int oct_pieces_built() { return oct_jigsaw.built; }
int oct_dragging() { return oct_jigsaw.drag_piece != 0; }

// Marking the finale closes the guard, so later clicks on the solved board do not start it again.
static void oct_after_click() {
    if (!oct_is_solved() || !puzzle_may_play_finale("oct")) return;
    puzzle_solve_begin("oct");
    scenes[5].l = 6;
    puzzle_start_clue("oct", oct_clue_img);
    puzzle_mark_finale();
    // With has_play_switch set, this stops clicks and drags on the finished board.
    oct_jigsaw.playing = 0;
}

// Needs both the board and the progress flag, so a board shattered again after a solution shows no
// clue.
static void oct_after_draw() {
    if (oct_is_solved() && puzzle_is_solved("oct")) puzzle_step_clue("oct", oct_clue_img);
}

void oct_frame() {
    jigsaw_frame(oct_jigsaw);
    puzzle_leave("oct");
}

void oct_reset_state() {
    // Building afresh also drops the pieces, so built is 0 again.
    oct_jigsaw = oct_make();
    oct_clue_img = nullptr;
}
