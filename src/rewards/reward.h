// What every reward shares: the reward table, the start with its music and
// caption, the title and caption drawing and the exit on a right click.
#pragma once

#include <string>

#include "shell/movies.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/world_data.h"

struct reward_row_type {
    std::string game;
    std::string screen;
    std::string music;       // "music/" + music + ".ogg"
    int caption_black = 0;   // its caption is drawn black
};

// One reward per game of the world tables.
constexpr int reward_count = world_games;
// Rows 1..reward_count in the games' order (which is also the order of the
// caption lines of text/music.txt), filled by the top layer from its rows;
// row 0 is empty.
extern reward_row_type reward_table[reward_count + 1];

extern std::string reward_caption;

// The row of a game in the reward table, 0 when it has none.
int reward_row(const std::string& game);

// Starts the reward of game_name: its music, its screen and its caption.
void start_reward();
// 1 when the reward is left in this pass (on a right click), else 0.
int reward_check_exit();
void reward_draw_title(picture* img);
void reward_draw_caption();

// What starting a reward resets of its entry state, by row of the reward
// table (filled by the top layer; null: the reward goes on from where it
// was left). The movie rows reset movie_state (shell/movies.h) here.
extern void (*reward_entry_reset[reward_count + 1])();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void reward_reset_state();
