// Stand-ins for what the built screens use of the puzzles and rewards that
// are not in the game yet. Every definition is weak: a puzzle's or reward's
// own definition replaces it when its file is added, and the stand-in goes.
// They answer "not loaded, not solved, nothing to show", which makes the
// puzzle book, the walk and the pages skip the missing puzzles.
#include <string>

#include "shell/helpers.h"
#include "world/books_deps.h"
#include "world/puzzle_hooks.h"
#include "world/walk_extern.h"

#define WEAK __attribute__((weak))

// ---------------------------------------------------------------- puzzles

WEAK int cubes_faces_loaded() { return 0; }
WEAK int cubes_is_solved() { return 0; }
WEAK void cubes_reset() {}

WEAK int oct_pieces_built() { return 0; }
WEAK int oct_is_solved() { return 0; }
WEAK void oct_reset() {}
WEAK void oct_start_shatter() {}
WEAK int oct_drag_piece = 0;

WEAK int hexagon2_pieces_built() { return 0; }
WEAK int hexagon2_is_solved() { return 0; }
WEAK void hexagon2_reset() {}
WEAK void hexagon2_start_shatter() {}
WEAK int hexagon2_drag_piece = 0;

WEAK picture* queens_grid_img = nullptr;
WEAK void queens_load() {}
WEAK void queens_reset() {}

WEAK picture* sums_bgd_img = nullptr;
WEAK void sums_load() {}
WEAK void sums_reset() {}

WEAK picture* colours_bgd_img = nullptr;
WEAK void colours_load() {}
WEAK void colours_reset() {}

WEAK picture* pairs_first_img() { return nullptr; }
WEAK void pairs_load() {}
WEAK void pairs_reset() {}

WEAK picture* words_bgd_img = nullptr;
WEAK int words_is_solved() { return 0; }
WEAK void words_reset() {}

WEAK picture* swap_picture_img = nullptr;
WEAK picture* swap_tiles_img = nullptr;
WEAK int swap_is_solved() { return 0; }
WEAK void swap_layout() {}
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
WEAK int code_is_nearly_solved() { return 0; }

WEAK picture* tunes_buttons_off_img = nullptr;
WEAK void tunes_load() {}
WEAK void tunes_reset() {}

WEAK picture* seq_first_img() { return nullptr; }
WEAK void seq_clear_states() {}
WEAK void seq_load() {}
WEAK void seq_reset() {}

// ---------------------------------------------------------------- rewards
// The entry states that starting a reward resets.

WEAK int pursuit_state = 0;
WEAK int hg_state = 0;
WEAK int sier_state = 0;
WEAK float shower_congrats_alpha = 0;
