// Temporary stand-ins for what other areas have not delivered yet; their
// real definitions override these.
#include <string>

#include "shell/tables.h"

#define WEAK __attribute__((weak))

WEAK int movie_state = 0;
WEAK int pursuit_state = 0;
WEAK int hg_state = 0;
WEAK int sier_state = 0;
WEAK float shower_congrats_alpha = 0;

WEAK int game_current_index() {
    for (int i = 1; i <= 16; i++)
        if (games[i].name == game_name) return i;
    return 0;
}
WEAK void game_record_win() {
    int i = game_current_index();
    if (i <= 0) return;
    games[i].wins++;
    if (games[i].state < 3) games[i].state = 2;
    if (games[i].wins > 3) games[i].state = 3;
    if (games[i].wins > 4) games[i].wins = 1;
}
WEAK void go_to_scene(int n) { scene = n; }
WEAK int mouse_over_player_icon() { return 0; }
WEAK void play_magic() {}
WEAK void play_cello() {}
WEAK void play_ping() {}
WEAK void play_beep() {}
WEAK void play_click() {}
WEAK void play_lever_forward() {}
WEAK void play_lever_back() {}
WEAK void play_music(const std::string&) {}
WEAK void stop_music() {}
