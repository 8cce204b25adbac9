// The load and reset entry points of the puzzles that the puzzle book calls.
// Puzzles that are not built yet are stood in for by weak definitions in
// src/stubs/books.cpp (their sentinels stay null or "not loaded", so the
// book's rule for them does nothing); a puzzle's own definitions replace them.
//
// Where a puzzle's "loaded" sentinel is an array (cubes_faces, oct_pieces,
// hexagon2_pieces, pairs_imgs, seq_imgs) or its reset touches an array the
// book would otherwise reach into (seq_state), the book asks a small query
// function of that puzzle instead; the puzzle defines it next to its array.
#pragma once

#include <string>

#include "shell/progress.h"
#include "shell/state.h"

// lights
#include "puzzles/lights.h"

// cubes
int cubes_faces_loaded();   // 1 when cubes_faces holds its pictures
int cubes_is_solved();
void cubes_reset();

// oct and hexagon2
int oct_pieces_built();   // 1 when oct_pieces is built
int oct_is_solved();
void oct_reset();
void oct_start_shatter();
int hexagon2_pieces_built();
int hexagon2_is_solved();
void hexagon2_reset();
void hexagon2_start_shatter();

// queens
extern picture* queens_grid_img;
void queens_load();
void queens_reset();

// sums
extern picture* sums_bgd_img;
// sums_found (the targets made, kept in the progress file): shell/progress.h
void sums_load();
void sums_reset();

// colours
extern picture* colours_bgd_img;
void colours_load();
void colours_reset();

// pairs
picture* pairs_first_img();   // picture 1 of pairs_imgs
void pairs_load();
void pairs_reset();

// words
extern picture* words_bgd_img;
int words_is_solved();
void words_reset();

// swap
extern picture* swap_tiles_img;
int swap_is_solved();
void swap_new_picture();

// soma
extern picture* soma_bgd_img;
void soma_load();
void soma_reset();

// hidden
extern picture* hidden_scene_img;
void hidden_load();
void hidden_reset();

// coins
extern picture* coins_board_img;
void coins_load();
void coins_reset();

// code
extern picture* code_sign_img;
void code_load();
void code_reset();

// tunes
extern picture* tunes_buttons_off_img;
void tunes_load();
void tunes_reset();

// seq
picture* seq_first_img();   // picture 0 of seq_imgs
void seq_clear_states();    // seq_state[1..9] := 0
void seq_load();
void seq_reset();
