// The moves the tests play: one solver per puzzle and one per game, kept
// here so that a screen's own test and the whole-game playthrough play the
// same way.
//
// Every solver plays through queued input only (clicks, drags, keys through
// the harness, the virtual clock running as passes go by). It may read the
// screen's state to plan its input, but never writes any of it: no
// assignment to a board, a flag, `program` or a table, no go_to_scene.
// Each stops after a bounded number of passes and reports a failure
// (ADD_FAILURE) when it could not finish, so a broken screen fails its test
// instead of hanging it.
#pragma once

#include <string>

using solver_fn = void (*)();

// Puzzle solvers. Called with the puzzle's screen running (`program` is
// "puzzle" and `puzzle_name` its name), fresh or resumed from its save
// file or the progress file, part solved or not. They answer once the input
// that solves the puzzle has been taken and the puzzle counts as solved.
// They do not leave the screen: where a first solution goes by itself (a
// crossfade into a game, a finale) is for the caller to follow.
void solve_lights();
void solve_cubes();
void solve_oct();
void solve_queens();
void solve_hexagon2();
void solve_sums();
void solve_colours();
void solve_pairs();
void solve_words();
void solve_swap();
void solve_soma();
void solve_hidden();
void solve_coins();
void solve_code();
void solve_tunes();
void solve_seq();

// Game solvers. Called with the game's screen running (`program` is "game"
// and `game_name` its name), on whatever it shows when it is entered (a
// first tutorial, a movie's end, a round resumed from a file, wins already
// counted). They play rounds until the fourth win has started the game's
// reward and answer with the reward's screen running.
void master_nim2d();
void master_nim3d();
void master_cans();
void master_senet();
void master_bs();
void master_fn();
void master_chess();
void master_boxes();
void master_alpha();
void master_xox();
void master_dom();
void master_draughts();
void master_mancala();
void master_cards();
void master_pawns();
void master_links();

// By name; nullptr for a name with no solver.
solver_fn puzzle_solver(const std::string& name);
solver_fn game_solver(const std::string& name);

// Between a game solver's rounds: 1 while `game`'s screen still runs, 0 once
// its reward does, or (a failure) once anything else has taken its place.
int game_goes_on(const std::string& game);
