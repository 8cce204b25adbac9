// The cubes puzzle: 48 picture cubes in six rows of eight cover the screen.
// Each cube carries on its six faces the matching 128 x 128 cell of the
// pictures of six scenes; a click on one of a cube's four triangles rolls it
// that way, and a click on the left or top triangle of cube 1 rolls them
// all. Every cube showing cube 1's front and top solves it: the cells then
// join into one scene, and leaving goes there.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

struct cubes_type {
    int n = 0;          // the face in front, 1..6
    int x = 0, y = 0;   // the top-left corner of the cube's cell
    int top = 0;        // the face on top, 1..6
};

constexpr int cubes_rows = 6, cubes_cols = 8;
constexpr int cubes_max = cubes_rows * cubes_cols;
extern int cubes_count;                 // 48
extern int cubes_cell_w, cubes_cell_h;  // 128 x 128

// Cube c = 8(r - 1) + k sits in row r and column k.
extern cubes_type cubes_list[cubes_max + 1];
// Cube c's cell of face k (1..6); [1][1] is null until the puzzle is loaded.
extern picture* cubes_faces[cubes_max + 1][7];
// For each face on top, the four faces around it in cyclic order.
extern int cubes_neighbours[7][5];
// Face k is the picture of the k-th of these scenes; opposite faces add up to 7.
extern const int cubes_face_scenes[7];
extern int cubes_start_face;   // the face every cube shows after a reset
extern int cubes_exit_scene;   // 0 while playing; after the solution the scene cube 1 shows

extern picture* cubes_clue_img;
extern picture* cubes_cross_img;
extern picture* cubes_cross_red_img;

enum cubes_side { CUBES_LEFT = 1, CUBES_BOTTOM = 2, CUBES_RIGHT = 3, CUBES_TOP = 4 };

void cubes_frame();
void cubes_load();
void cubes_reset();
// The save file "<character>_cubes.txt": the face and the top of cubes 1
// to 48, a line each. The restore answers 1 when it read a file its
// validator takes.
int cubes_restore();
void cubes_save();
std::vector<std::string> cubes_save_lines();
// 1 for 96 whole numbers in which every cube's top fits its face (a face
// and top no roll can give would leave the rolls without a ring to turn in).
int cubes_save_valid(const std::vector<std::string>& lines);
int cubes_faces_loaded();
int cubes_is_solved();
void cubes_draw();
void cubes_click();
int cubes_cube_at_mouse();
int cubes_click_side(int c);
void cubes_roll(int c, int side, int animate);
void cubes_roll_animation(int c, int side, int old_face);
void cubes_roll_all(int side, int random);
// The cubes in their cells and the rings, without pictures (cubes_load does
// this and cuts the faces).
void cubes_build();
// 1 when face `top` can stand on top of face `n` (a neighbour, not itself or its opposite).
int cubes_top_fits(int n, int top);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void cubes_reset_state();
