// The top layer: the rows that plug every screen in (app/rows.h), the
// start-up wiring that fills the lower layers' lists and hook tables from
// them, and the start-up itself. Everything that starts the game (the
// program, the drive tool, the tests' harness, the benchmark) starts it
// through here.
#pragma once

struct app_row;

// Fills every list and hook table of the lower layers from the rows and
// points the main loop at the screen tables. Start-up calls it; tests that
// set up the program without a start-up call it alone.
void app_fill_hooks();
// The same from other rows (tests). A row naming what a lower layer has no
// row for (a puzzle with no puzzle book rule, a saver with no row of the
// progress file, a game with no reward) ends the program with a message
// naming the row.
void app_fill_hooks_from(const app_row* rows, int count);
// Puts the state of every file of the game back as it is at program start,
// so that a run started again in the same process (the tests' harness) finds
// what a fresh program finds.
void app_reset_state();
// The hooks, then the shell's start-up (which, through the hook filled here,
// sets the start times the rows' `start` functions set).
void app_startup(const char* argv0);
// The whole program: hooks, start-up, the main loop until it ends.
int app_main(int argc, char** argv);

// The frame of a named puzzle or game in the tables the rows filled (null
// for a name that is none of them), for the "puzzle" and "game" screens and
// for tests.
void (*app_puzzle_frame(const char* name))();
void (*app_game_frame(const char* name))();
