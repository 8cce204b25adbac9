// Functions and globals of other modules that the walk, the animations and
// the title use, declared here until their own headers declare them.
#pragma once

#include <string>

#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/state.h"

// sound
void play_effect(const std::string& name, const std::string& ext);
void play_ping();
void play_music(const std::string& name);
void stop_music();
extern int music_channel;

// progress flags
std::string puzzle_at_current_scene();
int puzzle_is_solved(const std::string& name);
int games_count_mastered();

// progress file
extern std::string start_program;
extern int show_intro;

// puzzles
int code_is_nearly_solved();
extern int hexagon2_drag_piece;
extern int oct_drag_piece;

// transitions and movies
extern int green_door_fading;
extern int movie_state;

// menu
void menu_pick_comic();
