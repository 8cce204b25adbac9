/*
 * Runs a board of picture cubes that roll in their cells, from cutting the pictures to the
 * solution and the save file. Loading sets up cells and rings and cuts the faces; a saved or
 * freshly mixed board then gives each cube its front and top. A frame draws first, then turns a
 * click into a cube and a side and rolls it. Front and top must be neighbours, or a sideways roll
 * finds no place in the ring. Solving sets cubes_exit_scene, which ends the clicks and picks the
 * scene to leave for.
 */
#include "puzzles/cubes.h"

#include <vector>

#include "puzzles/puzzle_frame.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"

int cubes_count = cubes_max;
int cubes_cell_w = 128, cubes_cell_h = 128;
cubes_type cubes_list[cubes_max + 1];
picture* cubes_faces[cubes_max + 1][7];
int cubes_neighbours[7][5];
const int cubes_face_scenes[7] = {0, 9, 17, 35, 43, 49, 75};
int cubes_start_face = 1;
int cubes_exit_scene = 0;
picture* cubes_clue_img = nullptr;
picture* cubes_cross_img = nullptr;
picture* cubes_cross_red_img = nullptr;

// The ring of faces around each face on top.
static const int cubes_ring_table[7][5] = {
    {0, 0, 0, 0, 0}, {0, 4, 2, 3, 5}, {0, 1, 4, 6, 3}, {0, 6, 5, 1, 2},
    {0, 2, 1, 5, 6}, {0, 3, 6, 4, 1}, {0, 5, 3, 2, 4},
};
// Where leaving from the book may lead before the cubes are solved again.
static const int cubes_book_exits[7] = {0, 7, 16, 34, 42, 44, 74};
static const int cubes_open_scene = 85, cubes_open_to = 86;
static const int cubes_clue_x = 332, cubes_clue_y = 246;

// Without a display the size falls back to 1024 x 768, so the board can be set up with no window.
// Cube 10 is row 2, column 2 and lies at (128, 128).
void cubes_build() {
    cubes_count = cubes_rows * cubes_cols;
    cubes_cell_w = (display_open() ? display_width() : 1024) / cubes_cols;
    cubes_cell_h = (display_open() ? display_height() : 768) / cubes_rows;
    for (int r = 1; r <= cubes_rows; r++)
        for (int k = 1; k <= cubes_cols; k++) {
            cubes_type& c = cubes_list[cubes_cols * (r - 1) + k];
            c.x = cubes_cell_w * (k - 1);
            c.y = cubes_cell_h * (r - 1);
        }
    for (int t = 1; t <= 6; t++)
        for (int j = 1; j <= 4; j++) cubes_neighbours[t][j] = cubes_ring_table[t][j];
}

int cubes_faces_loaded() { return cubes_faces[1][1] != nullptr; }

void cubes_load() {
    cubes_clue_img = load_picture(data_dir + "images/cubes/clue.png");
    picture* bgd = load_picture(data_dir + "images/cubes/bgd.png");
    draw_picture(bgd, 0, 0);
    flip(1);
    free_picture(bgd);
    cubes_build();
    for (int k = 1; k <= 6; k++) {
        int s = cubes_face_scenes[k];
        picture* whole = load_picture(data_dir + "scene/" + str(s) + ".jpg", PIC_MASKED | PIC_FILTERED);
        // The board starts on the picture of the scene the player is in; when none of the six
        // matches, the start face keeps its earlier value.
        if (s == scene) cubes_start_face = k;
        draw_picture(whole, 0, 0);
        // The cells are grabbed from the screen, so the picture must be drawn before this loop and
        // nothing may cover it in between.
        for (int c = 1; c <= cubes_count; c++) {
            cubes_faces[c][k] = create_picture(cubes_cell_w, cubes_cell_h, 1, PIC_MASKED | PIC_FILTERED);
            grab_picture(cubes_faces[c][k], cubes_list[c].x, cubes_list[c].y);
        }
        free_picture(whole);
    }
    cubes_cross_img = load_picture(data_dir + "images/cubes/cross.png", PIC_MASKED | PIC_FILTERED);
    cubes_cross_red_img = load_picture(data_dir + "images/cubes/cross_red.png", PIC_MASKED | PIC_FILTERED);
}

// Reads the constant table and not cubes_neighbours, so it works before cubes_build has run. Top 5
// has the ring 3, 6, 4, 1: front 2 is not in it because it lies opposite.
int cubes_top_fits(int n, int top) {
    if (n < 1 || n > 6 || top < 1 || top > 6) return 0;
    for (int j = 1; j <= 4; j++)
        if (cubes_ring_table[top][j] == n) return 1;
    return 0;
}

// The position of face n in the ring around t, 0 when it is not there.
static int cubes_ring_index(int t, int n) {
    for (int j = 1; j <= 4; j++)
        if (cubes_neighbours[t][j] == n) return j;
    return 0;
}

// Left and right keep the top and step the front along the closed ring: top 1 has the ring 4, 2,
// 3, 5, so front 2 becomes 4 to the left and 3 to the right. A roll to the top turns front 2, top
// 1 into front 1, top 5, and a roll to the bottom undoes it. The old values are copied first
// because the new ones are worked out from them.
void cubes_roll(int c, int side, int animate) {
    cubes_type& cube = cubes_list[c];
    int n = cube.n, t = cube.top;
    if (side == CUBES_LEFT || side == CUBES_RIGHT) {
        int j = cubes_ring_index(t, n);
        if (j == 0) return;   // front and top are always neighbours; nothing to roll otherwise
        j += side == CUBES_LEFT ? -1 : 1;
        if (j == 0) j = 4;
        if (j == 5) j = 1;
        cube.n = cubes_neighbours[t][j];
    } else if (side == CUBES_TOP) {
        cube.n = t;
        cube.top = 7 - n;
    } else if (side == CUBES_BOTTOM) {
        cube.n = 7 - t;
        cube.top = n;
    }
    if (animate) cubes_roll_animation(c, side, n);
}

// Frame f (1..3) of a cube's squeeze from the old face to the new one.
static void cubes_squeeze_frame(int c, int side, int old_face, int f) {
    const cubes_type& cube = cubes_list[c];
    picture* old_img = cubes_faces[c][old_face];
    picture* new_img = cubes_faces[c][cube.n];
    float x = float(cube.x), y = float(cube.y);
    // The two parts add up to the whole cell: in frame 1 of a 128-pixel cell the old face takes 96
    // pixels and the new one 32.
    float old_part = 1 - 0.25f * f, new_part = 0.25f * f;
    int w = cubes_cell_w, h = cubes_cell_h;
    if (side == CUBES_LEFT) {
        set_scale(old_part, 1);
        draw_picture(old_img, x, y);
        set_scale(new_part, 1);
        draw_picture(new_img, x + w * old_part, y);
    } else if (side == CUBES_RIGHT) {
        set_scale(old_part, 1);
        draw_picture(old_img, x + w * new_part, y);
        set_scale(new_part, 1);
        draw_picture(new_img, x, y);
    } else if (side == CUBES_TOP) {
        set_scale(1, old_part);
        draw_picture(old_img, x, y);
        set_scale(1, new_part);
        draw_picture(new_img, x, y + h * old_part);
    } else {
        set_scale(1, old_part);
        draw_picture(old_img, x, y + h * new_part);
        set_scale(1, new_part);
        draw_picture(new_img, x, y);
    }
    set_scale(1, 1);
}

// Expects the roll to be done already: cube.n is the new face, and only the old one is passed in.
// It holds the program for about 200 ms, four waits of 50.
void cubes_roll_animation(int c, int side, int old_face) {
    if (!cubes_faces_loaded()) return;
    for (int f = 1; f <= 3; f++) {
        cubes_squeeze_frame(c, side, old_face, f);
        flip(1);
        delay(50);
    }
    const cubes_type& cube = cubes_list[c];
    draw_picture(cubes_faces[c][cube.n], cube.x, cube.y);
    flip(1);
    delay(50);
    draw_picture(cubes_faces[c][cube.n], cube.x, cube.y);
}

// Pass 0 rolls everything and notes the old fronts, passes 1 to 3 squeeze the cubes in step, and 4
// and 5 show the finished faces. Without pictures only pass 0 does any work. At random a cube may
// be picked twice or not at all, so the old front is kept per roll and not per cube.
void cubes_roll_all(int side, int random) {
    int cube_of[cubes_max + 1], side_of[cubes_max + 1], old_of[cubes_max + 1];
    for (int i = 1; i <= cubes_count; i++) {
        cube_of[i] = random ? rand_int(1, cubes_count) : i;
        side_of[i] = random ? rand_int(1, 4) : side;
    }
    int shown = cubes_faces_loaded();
    for (int pass = 0; pass <= 5; pass++) {
        for (int i = 1; i <= cubes_count; i++) {
            int c = cube_of[i];
            if (pass == 0) {
                old_of[i] = cubes_list[c].n;
                cubes_roll(c, side_of[i], 0);
            } else if (!shown) {
                break;
            } else if (pass <= 3) {
                cubes_squeeze_frame(c, side_of[i], old_of[i], pass);
            } else {
                draw_picture(cubes_faces[c][cubes_list[c].n], cubes_list[c].x, cubes_list[c].y);
            }
        }
        if (!shown) continue;
        set_scale(1, 1);
        flip(1);
        delay(50);
    }
}

// The tops come from the start face's ring, so front and top fit from the outset and the rolls
// keep them so. This needs the rings of cubes_build. The mixing makes 20 x 48 = 960 single rolls.
void cubes_reset() {
    for (int c = 1; c <= cubes_count; c++) {
        cubes_list[c].n = cubes_start_face;
        cubes_list[c].top = cubes_neighbours[cubes_start_face][rand_int(1, 4)];
    }
    for (int i = 1; i <= 20; i++) cubes_roll_all(0, 1);
    cubes_exit_scene = 0;
}

int cubes_is_solved() {
    for (int c = 2; c <= cubes_count; c++)
        if (cubes_list[c].n != cubes_list[1].n || cubes_list[c].top != cubes_list[1].top) return 0;
    return 1;
}

void cubes_draw() {
    for (int c = 1; c <= cubes_count; c++) {
        const cubes_type& cube = cubes_list[c];
        draw_picture(cubes_faces[c][cube.n], cube.x, cube.y);
        draw_picture(cubes_cross_img, cube.x, cube.y);
    }
    draw_picture(cubes_cross_red_img, 0, 0);
    // The tests stop at the first that fails, so the fade advances only while the board is solved
    // and the puzzle is marked so.
    if (cubes_is_solved() && puzzle_is_solved("cubes") && fadein_step())
        draw_picture(cubes_clue_img, cubes_clue_x, cubes_clue_y);
}

int cubes_cube_at_mouse() {
    for (int c = 1; c <= cubes_count; c++) {
        const cubes_type& cube = cubes_list[c];
        if (mouse_in_rect(cube.x, cube.y, cube.x + cubes_cell_w, cube.y + cubes_cell_h)) return c;
    }
    return 0;
}

// The cell's diagonals split it into four triangles. At (20, 60) the point is below the falling
// diagonal (60 > 20) and above the rising one (60 < 128 - 20), hence left. The exact centre (64,
// 64) counts as right.
int cubes_click_side(int c) {
    int dx = live_mouse_x() - cubes_list[c].x, dy = live_mouse_y() - cubes_list[c].y;
    if (dy > dx) return dy < cubes_cell_w - dx ? CUBES_LEFT : CUBES_BOTTOM;
    return dy < cubes_cell_w - dx ? CUBES_TOP : CUBES_RIGHT;
}

void cubes_click() {
    int c = cubes_cube_at_mouse();
    if (c == 0) return;
    int side = cubes_click_side(c);
    if (c == 1 && (side == CUBES_LEFT || side == CUBES_TOP))
        cubes_roll_all(side, 0);
    else
        cubes_roll(c, side, 1);
}

// Runs once per board: the exit scene set here is not 0, and cubes_frame then takes no more
// clicks. With face 3 in front it is scene 35.
static void cubes_first_solution() {
    puzzle_solve_begin("cubes");   // the solved mark comes before the music here
    start_fadein(cubes_clue_img, cubes_clue_x, cubes_clue_y, 100);
    scenes[cubes_open_scene].f = cubes_open_to;
    cubes_exit_scene = cubes_face_scenes[cubes_list[1].n];
}

// The scene a right click leaves to.
static int cubes_leave_scene() {
    if (!puzzle_is_solved("cubes") && !puzzle_is_solved("lights")) return 34;
    if (cubes_exit_scene != 0) return cubes_exit_scene;
    if (return_program == "scene" && scene_exists(previous_scene)) return previous_scene;   // as puzzle_exit_scene
    return cubes_book_exits[rand_int(1, 6)];
}

void cubes_frame() {
    puzzle_lazy_load(cubes_faces_loaded(), cubes_load, cubes_restore, cubes_reset);
    cubes_draw();
    if (left_click && cubes_exit_scene == 0 && !mouse_over_player_icon()) {
        left_click = 0;
        cubes_click();
        if (cubes_is_solved()) cubes_first_solution();
    }
    // Comes after the click, so a board solved in this same frame already leaves for its own
    // scene.
    if (right_click) puzzle_leave("cubes", cubes_leave_scene());
}

// ---------------------------------------------------------------- save file

std::vector<std::string> cubes_save_lines() {
    std::vector<std::string> lines;
    for (int c = 1; c <= cubes_count; c++) {
        lines.push_back(str(cubes_list[c].n));
        lines.push_back(str(cubes_list[c].top));
    }
    return lines;
}

void cubes_save() { puzzle_save_file("cubes", cubes_faces_loaded(), cubes_is_solved(), cubes_save_lines); }

int cubes_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> v;
    if (int(lines.size()) != 2 * cubes_max || !save_file_numbers(lines, v)) return 0;
    for (int c = 0; c < cubes_max; c++)
        if (!cubes_top_fits(v[2 * c], v[2 * c + 1])) return 0;
    return 1;
}

// Writes nothing until the whole file has passed the check, so a refused file leaves the board as
// it was. Corners and rings are not saved; they come from cubes_build.
int cubes_restore() {
    std::vector<int> v;
    if (!save_file_read_numbers(puzzle_save_path("cubes"), 2 * cubes_max, cubes_save_valid, v)) return 0;
    for (int c = 1; c <= cubes_max; c++) {
        cubes_list[c].n = v[2 * c - 2];
        cubes_list[c].top = v[2 * c - 1];
    }
    cubes_exit_scene = 0;
    return 1;
}

// With the faces cleared cubes_faces_loaded answers 0 again. The corners and rings stay zero until
// the next cubes_build.
void cubes_reset_state() {
    cubes_count = cubes_max;
    cubes_cell_w = cubes_cell_h = 128;
    for (auto& v : cubes_list) v = {};
    for (auto& row : cubes_faces)
        for (auto& v : row) v = {};
    for (auto& row : cubes_neighbours)
        for (auto& v : row) v = {};
    cubes_start_face = 1;
    cubes_exit_scene = 0;
    cubes_clue_img = cubes_cross_img = cubes_cross_red_img = nullptr;
}
