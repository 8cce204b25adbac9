// Runs the real game headless for tests: dummy video and audio drivers, the
// software renderer, a virtual clock, and an input queue the test fills.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/state.h"

// Starts the game in a fresh temporary program folder whose resource folders
// link to the generated ones; runs the start-up. `run_startup` 0 only
// prepares the folder and the platform seams (for tests of start-up itself).
void harness_start(int run_startup = 1);
// harness_start, then the previous start's folder removed: for programs that
// start the game afresh many times in one run.
void harness_start_afresh(int run_startup = 1);
// A new empty folder under /tmp.
std::string harness_temp_folder();
// The player as the character choice leaves it: name, corner icon and the
// 100-pixel picture (no progress is loaded).
void harness_give_character(const std::string& name);

// Starts the game again in an existing program folder (its saves kept).
void harness_start_in(const std::string& folder);
// The temporary program folder (the current folder after harness_start).
const std::string& harness_dir();

// Queues input. Each queued event is taken by one pass of the main loop.
void harness_move(int x, int y);
void harness_click(int x, int y, int button = 1);
// A press without its release: after harness_drain the click flag is set
// for the screen's next pass.
void harness_press(int x, int y, int button = 1);
void harness_key(int code);        // down and up
void harness_key_down(int code);
void harness_key_up(int code);
void harness_terminate();

// Called whenever the game asks for input and none is queued (also inside
// screens with their own event loop, such as the quit dialog); it may queue
// more. Without it an empty queue gives timer ticks.
void harness_set_refill(std::function<void()> f);
// Queued events taken by the game so far.
long harness_events_taken();

// Runs n passes (when nothing is queued, a pass takes a timer tick).
void harness_pass(int n = 1);
// Runs passes until the queued input is used up.
void harness_drain();
// Runs passes until the queued input is used up, then one more.
void harness_settle();
// Passes run by harness_pass, harness_drain and harness_settle so far.
long harness_passes();
// Number of queued events not yet taken.
int harness_pending();

// Runs a pass expecting the program to end; answers its exit status, or -1
// when it did not end within max_passes.
int harness_run_until_exit(int max_passes = 1000);

// Plays a little as the character (the candle puzzle solved, a lever game
// won once, standing in scene 40) and answers the progress file it saved.
std::string harness_make_progress(const std::string& character);

uint32_t harness_pixel(int x, int y);   // of the frame last presented
void harness_shot(const std::string& png_path);
void harness_write_file(const std::string& name, const std::string& content);
std::string harness_read_file(const std::string& name);
