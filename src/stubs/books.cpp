// Temporary stand-ins for what the books, pages, menu and tutorials use from
// modules that have not landed yet. Every definition is weak: the owner's own
// definition replaces it.
#include <string>
#include <vector>

#include "world/books_deps.h"
#include "world/puzzle_hooks.h"

// The linker takes an ordinary definition over a weak one without a duplicate symbol error. For
// functions this depends on identical parameter types, since C++ encodes them in the symbol: a
// stub with different parameters would be a separate function and would not be replaced.
#define WEAK __attribute__((weak))

// world tables and flags
WEAK int puzzle_is_found(const std::string&) { return 0; }
WEAK int puzzle_is_solved(const std::string&) { return 0; }
WEAK void puzzle_clear_finale(const std::string&) {}
// Rows of the puzzle array start at 1, so 0 names no puzzle. It agrees with puzzle_is_found, which
// answers 0 for each name.
WEAK int puzzle_book_highest_found() { return 0; }
WEAK int puzzles_count_found() { return 0; }
WEAK int games_any_found() { return 0; }
WEAK int games_any_mastered() { return 0; }
// Has to agree with games_any_mastered: a count above 0 beside an answer of "none" would
// contradict it.
WEAK int games_count_mastered() { return 0; }

// character, scenes, sound
WEAK icon_type player_icon;
WEAK picture* load_scene_image(int) { return nullptr; }
WEAK picture* scene_img = nullptr;
WEAK void play_beep() {}

// text pages and buttons
WEAK int reveal_pictures = 0;
// The parameters follow shell/text.h: path, five layout numbers, the heading picture, the colour
// and the centring flag. A change there has to be repeated here.
WEAK void draw_text_page(const std::string&, int, int, int, int, int, picture*, int, int, int, int) {}
WEAK void draw_text_box(const std::vector<std::string>&, int, int, int, int, int, int) {}
WEAK void wrap_lines(const std::vector<std::string>&, int, int, int) {}
WEAK void add_button(const std::string&, const std::string&, const std::string&, int, int, int, int) {}
WEAK void draw_buttons(const std::string&) {}
// Goes with add_button, which stores nothing: no button exists, so no name is ever reported.
WEAK std::string clicked_button(const std::string&) { return ""; }

// puzzles the book opens
WEAK picture* lights_sky_img = nullptr;
WEAK int lights_stage = 0;
// Leaves lights_sky_img null, so a caller that tests that pointer after loading still finds no
// picture. The load stubs further down leave their pictures null in the same way.
WEAK void lights_load() {}
WEAK void lights_reset() {}
WEAK int cubes_faces_loaded() { return 0; }
WEAK int cubes_is_solved() { return 0; }
WEAK void cubes_reset() {}
WEAK int oct_pieces_built() { return 0; }
WEAK int oct_is_solved() { return 0; }
WEAK void oct_reset() {}
// Changes no state, so oct_is_solved and oct_pieces_built go on answering 0 afterwards.
WEAK void oct_start_shatter() {}
WEAK int hexagon2_pieces_built() { return 0; }
WEAK int hexagon2_is_solved() { return 0; }
WEAK void hexagon2_reset() {}
WEAK void hexagon2_start_shatter() {}
WEAK picture* queens_grid_img = nullptr;
WEAK void queens_load() {}
WEAK void queens_reset() {}
WEAK picture* sums_bgd_img = nullptr;
WEAK std::string sums_found;
WEAK void sums_load() {}
WEAK void sums_reset() {}
WEAK picture* colours_bgd_img = nullptr;
WEAK void colours_load() {}
WEAK void colours_reset() {}
// A function rather than a variable, unlike most pictures here, so the replacement must be a
// function too; seq_first_img is the same.
WEAK picture* pairs_first_img() { return nullptr; }
WEAK void pairs_load() {}
WEAK void pairs_reset() {}
WEAK picture* words_bgd_img = nullptr;
WEAK int words_is_solved() { return 0; }
WEAK void words_reset() {}
WEAK picture* swap_tiles_img = nullptr;
WEAK int swap_is_solved() { return 0; }
// Does not set swap_tiles_img, which therefore stays null after the call.
WEAK void swap_new_picture() {}
WEAK picture* soma_bgd_img = nullptr;
WEAK void soma_load() {}
WEAK void soma_reset() {}
WEAK picture* hidden_scene_img = nullptr;
WEAK void hidden_load() {}
WEAK void hidden_reset() {}
WEAK picture* coins_board_img = nullptr;
WEAK void coins_load() {}
WEAK void coins_reset() {}
WEAK picture* code_sign_img = nullptr;
WEAK void code_load() {}
WEAK void code_reset() {}
WEAK picture* tunes_buttons_off_img = nullptr;
WEAK void tunes_load() {}
WEAK void tunes_reset() {}
WEAK picture* seq_first_img() { return nullptr; }
WEAK void seq_clear_states() {}
WEAK void seq_load() {}
WEAK void seq_reset() {}
