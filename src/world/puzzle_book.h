// The puzzle book: a 4 x 4 book of the sixteen puzzles; a found puzzle opens
// from it after that puzzle's own reset rule.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/world_data.h"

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
// Each puzzle's rule for being opened from the book: whether the book loads
// it (when its sentinel says it is not loaded yet) and when it resets it.
enum puzzle_reset_rule {
    RESET_ALWAYS = 1,      // always
    RESET_IF_SOLVED = 2,   // only when already loaded and solved
    RESET_IF_DONE = 3,     // only when all its targets are made (`solved` answers that)
};
// The four functions are the puzzle's own, filled by the top layer at
// start-up; null ones (a puzzle not built) mean not loaded, not solved,
// nothing to load or reset.
// Named apart from the puzzles' own rule rows (puzzles/puzzle_frame.h): two types
// of one name in one program would break the one-definition rule.
struct puzzle_book_rule_type {
    const char* name = "";
    int load_here = 0;
    int reset_when = 0;
    int (*loaded)() = nullptr;   // its "loaded" sentinel is set
    void (*load)() = nullptr;
    int (*solved)() = nullptr;   // solved (for sums: all targets made)
    void (*reset)() = nullptr;
};
// Rows 1..world_puzzles in the order of the puzzles table.
extern puzzle_book_rule_type puzzle_book_rules[world_puzzles + 1];
// The row of the named puzzle, null for none.
puzzle_book_rule_type* puzzle_book_rule(const std::string& name);
// The sums puzzle's "done" test, which the book makes on sums_found.
int puzzle_book_sums_all_targets();
// The load and reset rule of the named puzzle alone.
void puzzle_book_apply_rule(const std::string& name);
std::vector<std::string> puzzle_book_help_lines();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void puzzle_book_reset_state();
