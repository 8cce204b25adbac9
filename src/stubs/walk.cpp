// Temporary stand-ins for functions and globals of other modules that the
// walk, the animations and the title use; the real definitions override them.
#include <string>

#include "world/walk_extern.h"

#define WEAK __attribute__((weak))

WEAK void play_effect(const std::string&, const std::string&) {}
WEAK void play_ping() {}
WEAK void play_music(const std::string&) {}
WEAK void stop_music() {}
WEAK int music_channel = 0;

WEAK std::string puzzle_at_current_scene() { return ""; }
WEAK int puzzle_is_solved(const std::string&) { return 0; }
WEAK int games_count_mastered() { return 0; }

WEAK int show_intro = 0;
WEAK void load_progress() {}

WEAK int code_is_nearly_solved() { return 0; }
WEAK int hexagon2_drag_piece = 0;
WEAK int oct_drag_piece = 0;

WEAK int green_door_fading = 0;
WEAK int movie_state = 0;

WEAK void menu_pick_comic() {}
