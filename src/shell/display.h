// Display mode choice, the options file and the refresh override.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

extern int option_slide;
extern int option_sound;
extern int option_music;

void init_desktop_refresh();
void init_user_dir();
void read_refresh_override();
int set_graphics_mode(int w, int h);
// The choice of set_graphics_mode over a list of modes, without opening
// anything: answers 1 and fills the mode to open, or 0.
int choose_graphics_mode(const std::vector<display_mode>& modes, int w, int h, int is_windowed, int hz,
                         display_mode& chosen);
// "options.txt": three lines, slide, sound and music. The options screen
// writes 0 or 1; a reader takes any whole number, and reads a line its
// validator does not take by text-to-integer conversion, as the file has
// always been read.
void load_options();
void save_options();
std::vector<std::string> options_save_lines();
// 1 for three lines that are each a whole decimal number that fits an int.
int options_save_valid(const std::vector<std::string>& lines);

extern const std::string options_path;
extern const std::string refresh_path;

// Back to the values at program start, for a new run in the same process.
void display_reset_state();
