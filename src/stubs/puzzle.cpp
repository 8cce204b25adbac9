// Temporary stand-ins for what the puzzles call before the owning modules land.
#include <string>

#include "platform/platform.h"

__attribute__((weak)) void puzzle_mark_solved() {}
__attribute__((weak)) void puzzle_mark_finale() {}
__attribute__((weak)) int puzzle_is_solved(const std::string&) { return 0; }
__attribute__((weak)) int puzzle_finale_done(const std::string&) { return 0; }
__attribute__((weak)) void start_fadein(picture*, int, int, int) {}
__attribute__((weak)) int fadein_step() { return 1; }
__attribute__((weak)) void start_crossfade(picture*, picture*, int) {}
__attribute__((weak)) int crossfade_step() { return 1; }
__attribute__((weak)) void play_music(const std::string&) {}
__attribute__((weak)) void hotspot_show(int, int) {}
__attribute__((weak)) int hotspot_is_visible(int, int) { return 0; }
__attribute__((weak)) void puzzle_clear_finale(const std::string&) {}
__attribute__((weak)) void go_to_scene(int) {}
__attribute__((weak)) int mouse_over_player_icon() { return 0; }

// Reached through the world's own tables once they are on main.
__attribute__((weak)) std::string puzzle_player_name() { return ""; }
__attribute__((weak)) picture* puzzle_scene_picture() { return nullptr; }
