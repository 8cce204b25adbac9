// Functions of the shell and the world that the puzzles call, declared here
// until their owners' headers declare them.
#pragma once

#include <string>

#include "platform/platform.h"

// progress flags
void puzzle_mark_solved();
void puzzle_mark_finale();
int puzzle_is_solved(const std::string& name);
int puzzle_finale_done(const std::string& name);
void puzzle_clear_finale(const std::string& name);

// fades
void start_fadein(picture* img, int x, int y, int delay);
int fadein_step();
void start_crossfade(picture* img1, picture* img2, int delay);
int crossfade_step();

// music
void play_music(const std::string& name);
void stop_music();

// scene walk
void hotspot_show(int n, int k);
int hotspot_is_visible(int n, int k);
