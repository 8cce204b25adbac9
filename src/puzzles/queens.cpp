/*
 * Lets the player put queens on a square board, where each new queen removes those it would
 * attack. Two queens therefore never attack each other, and queens_count reaching queens_size is
 * the whole test for a solution. That makes the count the key shared state: each change of a piece
 * has to change it too. The frame loads on first use, handles a click and opens the way on when
 * the board is full.
 */
#include "puzzles/queens.h"

#include "puzzles/puzzle_frame.h"
#include "world/anims.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/tables.h"
#include "world/scene_walk.h"

grid_type queens_grid[queens_size + 1][queens_size + 1];
int queens_count = 0;
picture* queens_grid_img = nullptr;
picture* queens_queen_img = nullptr;

void queens_build_grid() {
    for (int i = 1; i <= queens_size; i++)
        for (int j = 1; j <= queens_size; j++) {
            // The first index is the row and sets y; the second is the column and sets x.
            queens_grid[i][j].x = queens_x0 + queens_pitch * (j - 1);
            queens_grid[i][j].y = queens_y0 + queens_pitch * (i - 1);
        }
}

void queens_load() {
    queens_build_grid();
    queens_grid_img = load_picture(data_dir + "images/queens/grid.png", PIC_MASKED | PIC_FILTERED);
    queens_queen_img = load_picture(data_dir + "images/queens/queen.png", PIC_MASKED | PIC_FILTERED);
}

void queens_reset() {
    // Only the pieces are cleared; the corners from queens_build_grid stay valid.
    for (int i = 1; i <= queens_size; i++)
        for (int j = 1; j <= queens_size; j++) queens_grid[i][j].piece = 0;
    queens_count = 0;
}

void queens_draw() {
    draw_picture(scene_img, 0, 0);
    // The grid picture has a border, so it starts that much further up and left for its squares to
    // meet the stored corners.
    draw_picture(queens_grid_img, queens_x0 - queens_border, queens_y0 - queens_border);
    for (int i = 1; i <= queens_size; i++)
        for (int j = 1; j <= queens_size; j++)
            if (queens_grid[i][j].piece > 0) draw_picture(queens_queen_img, queens_grid[i][j].x, queens_grid[i][j].y);
}

static void queens_clear_square(int i, int j) {
    // Returning on an empty square keeps the count right when the lines in queens_place cross the
    // same square several times.
    if (queens_grid[i][j].piece == 0) return;
    queens_grid[i][j].piece = 0;
    queens_count--;
}

// Empties the squares from [i, j] towards (di, dj) up to the edge.
static void queens_clear_ray(int i, int j, int di, int dj) {
    for (; i >= 1 && i <= queens_size && j >= 1 && j <= queens_size; i += di, j += dj) queens_clear_square(i, j);
}

static void queens_place(int i, int j) {
    for (int k = 1; k <= queens_size; k++) queens_clear_square(i, k);
    for (int k = 1; k <= queens_size; k++) queens_clear_square(k, j);
    queens_clear_ray(i, j, 1, 1);
    queens_clear_ray(i, j, 1, -1);
    queens_clear_ray(i, j, -1, 1);
    queens_clear_ray(i, j, -1, -1);
    // Set after the clearing, because every one of those lines also passes through this square.
    queens_grid[i][j].piece = 1;
    queens_count++;
}

void queens_click() {
    for (int i = 1; i <= queens_size; i++)
        for (int j = 1; j <= queens_size; j++) {
            grid_type& g = queens_grid[i][j];
            if (!mouse_in_rect(g.x, g.y, g.x + queens_pitch, g.y + queens_pitch)) continue;
            if (g.piece) {
                g.piece = 0;
                queens_count--;
            } else {
                queens_place(i, j);
            }
            // Stops at the first square hit, so one click changes one square at most.
            return;
        }
}

// The lasting change of the solution: the ladder stands in scene 2 and leads
// on from scene 3.
static void queens_open_way() {
    overlay_show(2);
    scenes[3].f = 2;
}

void queens_frame() {
    if (!queens_grid_img) {
        queens_load();
        queens_reset();
    }
    if (queens_count == queens_size) {
        // Back on a solved board (the ladder has already played): the world
        // change again and on to the walk.
        overlay_show(3);
        queens_open_way();
        program = "scene";
    } else {
        queens_draw();
        if (puzzle_click_waiting()) {
            left_click = 0;
            queens_click();
            // Tested straight after the click, and only on a board that was not full before it, so
            // the ladder starts at the moment of solving.
            if (queens_count == queens_size) {
                start_overlay_anim("ladder", 0);
                puzzle_mark_solved();
                queens_open_way();
            }
        }
    }
    puzzle_leave("queens");
}

void queens_reset_state() {
    // This clears the corners as well; the null grid picture makes the next frame load and rebuild
    // them.
    for (auto& row : queens_grid)
        for (auto& v : row) v = {};
    queens_count = 0;
    queens_grid_img = queens_queen_img = nullptr;
}
