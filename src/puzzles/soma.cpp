/*
 * Lets pieces fall straight down into a stack of cells until something stops them. A frame loads
 * on first use, draws, and then either runs the solved branch or passes a click on; a click on a
 * tray picture drops that piece, and one on the cube's outline empties the cube. soma_cube holds
 * what lies where and soma_in_tray which pieces are left, and the two must change together.
 */
#include "puzzles/soma.h"

#include <cstring>

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/scene_walk.h"

picture* soma_bgd_img = nullptr;
picture* soma_base_img = nullptr;
picture* soma_shadow_img = nullptr;
picture* soma_back_img = nullptr;
picture* soma_front_img = nullptr;
picture* soma_outline_img = nullptr;
picture* soma_cell_imgs[soma_pieces + 1] = {};
picture* soma_tray_imgs[soma_pieces + 1] = {};
picture* soma_clue_img = nullptr;
int soma_cube[4][4][soma_levels + 1];
int soma_in_tray[soma_pieces + 1];
int soma_lowest[soma_pieces + 1];

static const int soma_hotspot_scene = 12;

void soma_find_lowest_levels() {
    for (int p = 1; p <= soma_pieces; p++) {
        soma_lowest[p] = soma_levels;
        // Counting by soma_piece_cells leaves out the unused {0, 0, 0} row of piece 6, which would
        // make its lowest level 0 instead of 2.
        for (int k = 0; k < soma_piece_cells[p]; k++)
            if (soma_piece_table[p][k][2] < soma_lowest[p]) soma_lowest[p] = soma_piece_table[p][k][2];
    }
}

void soma_load() {
    std::string dir = data_dir + "images/soma/";
    const int mf = PIC_MASKED | PIC_FILTERED;
    soma_bgd_img = load_picture(dir + "bgd.jpg");
    soma_base_img = load_picture(dir + "00.png", mf);
    soma_shadow_img = load_picture(dir + "shadow.png", mf);
    soma_back_img = load_picture(dir + "back.png", mf);
    soma_front_img = load_picture(dir + "front.png", mf);
    soma_outline_img = load_picture(dir + "cube_outline.png", mf);
    for (int i = 0; i <= soma_pieces; i++) {
        soma_cell_imgs[i] = load_picture(dir + str(i) + ".png", mf);
        soma_tray_imgs[i] = load_picture(dir + "pieces/" + str(i) + ".png", mf);
    }
    soma_find_lowest_levels();
}

void soma_reset() {
    std::memset(soma_cube, 0, sizeof soma_cube);
    for (int p = 1; p <= soma_pieces; p++) soma_in_tray[p] = 1;
}

// An empty tray is proof enough: the pieces have 27 cells in all, never overlap and come to rest
// only within levels 1 to 3 of the nine columns, so together they fill the cube.
int soma_is_solved() {
    for (int p = 1; p <= soma_pieces; p++)
        if (soma_in_tray[p]) return 0;
    return 1;
}

void soma_draw() {
    int blend = get_blend();
    draw_picture(soma_bgd_img, 0, 0);
    set_blend(BLEND_ALPHA);
    set_alpha(0.3f);
    draw_picture(soma_shadow_img, 29, 425);
    set_alpha(0.2f);
    draw_picture(soma_back_img, 31, 332);
    set_blend(blend);
    set_alpha(1);
    draw_picture(soma_base_img, 26, 332);
    for (int p = 1; p <= soma_pieces; p++)
        if (soma_in_tray[p]) draw_picture(soma_tray_imgs[p], float(soma_tray_x[p]), float(soma_tray_y[p]));
    // Levels go bottom up and cells in drawing order, so later ones cover those behind; cell (2,
    // 2) on level 2 lands at (144, 468). The grid follows level 3 so that cells sticking out on 4
    // and 5 cover it.
    for (int level = 1; level <= soma_levels; level++) {
        int y0 = soma_origin_y - soma_level_step * (level - 1);
        for (int j = 0; j < 9; j++) {
            int p = soma_cube[soma_draw_order[j][0]][soma_draw_order[j][1]][level];
            if (p) draw_picture(soma_cell_imgs[p], float(soma_origin_x + soma_draw_offset[j][0]), float(y0 + soma_draw_offset[j][1]));
        }
        if (level == 3) draw_picture(soma_cell_imgs[0], 26, 332);
    }
    set_blend(BLEND_ALPHA);
    set_alpha(0.4f);
    draw_picture(soma_front_img, 27, 433);
    set_blend(blend);
    set_alpha(1);
}

// Writes the piece into its columns with its lowest cells at height h.
static void soma_place(int p, int h) {
    for (int k = 0; k < soma_piece_cells[p]; k++) {
        const int* c = soma_piece_table[p][k];
        soma_cube[c[0]][c[1]][c[2] - soma_lowest[p] + h] = p;
    }
}

// Needs the piece already written at height h, since a cell lying on another cell of the same
// piece must not count as blocked.
static int soma_can_sink(int p, int h) {
    for (int k = 0; k < soma_piece_cells[p]; k++) {
        const int* c = soma_piece_table[p][k];
        int below = soma_cube[c[0]][c[1]][c[2] - soma_lowest[p] + h - 1];
        if (below != 0 && below != p) return 0;
    }
    return 1;
}

// Tries heights 4 down to 1, restoring the cube before each so that only one trial copy stands in
// it. With piece 4 lying on levels 1 and 2, piece 7 is stopped at height 3 by the cell at (2, 3,
// 2), reaches level 4 and goes back to the tray.
void soma_drop_piece(int p) {
    int before[4][4][soma_levels + 1];
    std::memcpy(before, soma_cube, sizeof before);
    for (int h = 4; h >= 1; h--) {
        std::memcpy(soma_cube, before, sizeof before);
        soma_place(p, h);
        if (h == 1 || soma_can_sink(p, h)) continue;
        soma_in_tray[p] = 0;
        if (h >= 3) {
            // It sticks out above the cube: shown for a moment, then back in the tray.
            soma_draw();
            flip(1);
            delay(2000);
            play_ping();
            std::memcpy(soma_cube, before, sizeof before);
            soma_in_tray[p] = 1;
        }
        return;
    }
    // Reached only when the piece sank to height 1, the floor, where the last trial copy stays in
    // place.
    soma_in_tray[p] = 0;
}

void soma_click() {
    for (int p = 1; p <= soma_pieces; p++) {
        if (!mouse_over_image(soma_tray_imgs[p], float(soma_tray_x[p]), float(soma_tray_y[p]), 0)) continue;
        left_click = 0;
        if (soma_in_tray[p])
            soma_drop_piece(p);
        else
            play_beep();
        return;
    }
    if (mouse_over_image(soma_outline_img, 27, 337, 0)) {
        left_click = 0;
        soma_reset();
    }
}

void soma_frame() {
    if (!soma_bgd_img) {
        soma_load();
        soma_reset();
    }
    soma_draw();
    if (soma_is_solved()) {
        if (puzzle_may_play_finale("soma")) {
            puzzle_solve_begin("soma");
            hotspot_show(soma_hotspot_scene, 1);
            puzzle_start_clue("soma", soma_clue_img);
            puzzle_mark_finale();
        } else {
            puzzle_step_clue("soma", soma_clue_img);
        }
    } else if (puzzle_click_waiting()) {
        soma_click();
    }
    puzzle_leave("soma");
}

// An all-zero soma_in_tray would read as solved, but the null soma_bgd_img makes the next
// soma_frame load and reset before it asks.
void soma_reset_state() {
    soma_bgd_img = soma_base_img = soma_shadow_img = soma_back_img = nullptr;
    soma_front_img = soma_outline_img = soma_clue_img = nullptr;
    for (picture*& p : soma_cell_imgs) p = nullptr;
    for (picture*& p : soma_tray_imgs) p = nullptr;
    for (auto& plane : soma_cube)
        for (auto& row : plane)
            for (int& v : row) v = 0;
    for (int& v : soma_in_tray) v = 0;
    for (int& v : soma_lowest) v = 0;
}
