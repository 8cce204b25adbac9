// The top layer: the screen tables, the hook tables and the start-up that
// fills them. Everything that starts the game (the program, the drive tool,
// the tests' harness, the benchmark) starts it through here.
#pragma once

// Fills every hook table of the lower layers and points the main loop at
// the screen tables. Start-up calls it; tests that set up the program
// without a start-up call it alone.
void app_fill_hooks();
// Puts the state of every file of the game back as it is at program start,
// so that a run started again in the same process (the tests' harness) finds
// what a fresh program finds.
void app_reset_state();
// The hooks, then the shell's start-up (which creates the subsystems'
// arrays through the hook filled here).
void app_startup(const char* argv0);
// The whole program: hooks, start-up, the main loop until it ends.
int app_main(int argc, char** argv);

// The frame of a named puzzle or game in the tables (null for a name that
// is none of them), for the "puzzle" and "game" screens and for tests.
void (*app_puzzle_frame(const char* name))();
void (*app_game_frame(const char* name))();
