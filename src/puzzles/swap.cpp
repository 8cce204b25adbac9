/*
 * Keeps the tiles as a permutation in swap_order, from which drawing, the solved test and the save
 * file all work. The first frame lays out the grid and then picks a picture, in that order,
 * because the tile size cuts the picture and the ordered tiles are what gets shuffled. Clicks and
 * shifts only move tiles between places, so the permutation holds throughout. When place i shows
 * tile i everywhere, the frame plays the finale and hands over to the scene program.
 */
#include "puzzles/swap.h"

#include <vector>

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/text.h"
#include "world/title.h"

uint8_t swap_order[swap_count + 1];
int swap_tile_w = 0, swap_tile_h = 0;
int swap_x0 = 0, swap_y0 = 0;
picture* swap_tiles_img = nullptr;
picture* swap_picture_img = nullptr;
int swap_picture_number = 0;
int swap_selected = 0;

// Entry 0 is a filler that the loops and the random pick skip. The first game's picture, 62, has
// to be in the table too, since swap_save_valid accepts no other scenes.
const int swap_picture_table[swap_picture_table_count + 1] = {
    0, 5, 7, 14, 15, 17, 21, 23, 35, 42, 50, 60, 63, 65, 68, 69, 70, 73, 77, 80, 82, 84, 86, 62};

static const int swap_first_picture = 62;
static const int swap_exit_scene = 15;

// Places count from 1, so 1 comes off before the split into row and column: place 9 gives column 1
// and row 1 counted from 0, at (147, 128) on a 1024 x 768 display.
static int swap_place_x(int i) { return swap_x0 + (i - 1) % swap_cols * swap_tile_w; }
static int swap_place_y(int i) { return swap_y0 + (i - 1) / swap_cols * swap_tile_h; }

void swap_layout() {
    swap_tile_w = display_width() / swap_cols;
    swap_tile_h = display_height() / swap_rows;
    // Half of what the whole-number division leaves over goes to each side: 1024 - 7 x 146 = 2, so
    // the tiles start at x = 1.
    swap_x0 = (display_width() - swap_cols * swap_tile_w) / 2;
    swap_y0 = (display_height() - swap_rows * swap_tile_h) / 2;
    for (int i = 1; i <= swap_count; i++) swap_order[i] = uint8_t(i);
}

void swap_new_picture() {
    int n = swap_first_picture;
    if (puzzle_is_solved("swap")) n = swap_picture_table[rand_int(1, swap_picture_table_count)];
    // A valid save overrides the picture chosen above and brings its own order. Without one, the
    // order from swap_layout is shuffled.
    if (swap_restore()) {
        n = swap_picture_number;
    } else {
        swap_picture_number = n;
        shuffle_bytes(swap_order, swap_count);
    }
    std::string path = data_dir + "scene/" + str(n) + ".jpg";
    free_picture(swap_tiles_img);
    free_picture(swap_picture_img);
    swap_tiles_img = load_anim_picture(path, swap_tile_w, swap_tile_h, 0, swap_count);
    swap_picture_img = load_picture(path);
    swap_selected = 0;
    reveal_pictures = 0;
}

void swap_draw() {
    set_clear_color(0, 0, 0);
    cls();
    for (int i = 1; i <= swap_count; i++)
        draw_picture(swap_tiles_img, float(swap_place_x(i)), float(swap_place_y(i)), swap_order[i] - 1);
    if (swap_selected) {
        set_color(0, 255, 0);
        draw_frame_outside(swap_place_x(swap_selected), swap_place_y(swap_selected), swap_tile_w, swap_tile_h, 3);
        set_color(255, 255, 255);
    }
}

int swap_tile_at_mouse() {
    for (int i = 1; i <= swap_count; i++) {
        int x = swap_place_x(i), y = swap_place_y(i);
        if (mouse_in_rect(x, y, x + swap_tile_w, y + swap_tile_h)) return i;
    }
    return 0;
}

// The first click selects a place, a second on the same place drops the selection, and one on
// another place swaps the two tiles. A click outside the tiles is left unused.
void swap_click() {
    int p = swap_tile_at_mouse();
    if (!p) return;
    left_click = 0;
    if (!swap_selected) {
        swap_selected = p;
    } else if (p == swap_selected) {
        swap_selected = 0;
    } else {
        uint8_t t = swap_order[p];
        swap_order[p] = swap_order[swap_selected];
        swap_order[swap_selected] = t;
        swap_selected = 0;
    }
}

int swap_is_solved() {
    for (int i = 1; i <= swap_count; i++)
        if (swap_order[i] != i) return 0;
    return 1;
}

// Every row (dc) or every column (dr) turns one step round; the selection
// stays on its place.
static void swap_shift(int dr, int dc) {
    uint8_t before[swap_count + 1];
    // The copy is needed because a tile written to its new place would overwrite one not yet
    // moved.
    for (int i = 0; i <= swap_count; i++) before[i] = swap_order[i];
    for (int i = 1; i <= swap_count; i++) {
        int r = (i - 1) / swap_cols, c = (i - 1) % swap_cols;
        // The size is added before the remainder because -1 % 6 is -1 in C++. Shifting up, place 3
        // in row 0 goes to row (0 - 1 + 6) % 6 = 5, which is place 38.
        int to_r = (r + dr + swap_rows) % swap_rows, to_c = (c + dc + swap_cols) % swap_cols;
        swap_order[to_r * swap_cols + to_c + 1] = before[i];
    }
}

void swap_shift_up() { swap_shift(-1, 0); }
void swap_shift_down() { swap_shift(1, 0); }
void swap_shift_left() { swap_shift(0, -1); }
void swap_shift_right() { swap_shift(0, 1); }

std::vector<std::string> swap_save_lines() {
    std::vector<std::string> lines;
    lines.push_back(str(swap_picture_number));
    for (int i = 1; i <= swap_count; i++) lines.push_back(str(swap_order[i]));
    return lines;
}

void swap_save() { puzzle_save_file("swap", swap_tiles_img != nullptr, swap_is_solved(), swap_save_lines); }

static int swap_picture_allowed(int n) {
    for (int k = 1; k <= swap_picture_table_count; k++)
        if (swap_picture_table[k] == n) return 1;
    return 0;
}

int swap_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> v;
    // The order of the tests matters: v[0] is read only after the line count and the numbers have
    // passed.
    return int(lines.size()) == 1 + swap_count && save_file_numbers(lines, v) && swap_picture_allowed(v[0]) &&
           save_values_permutation(v, 1, swap_count);
}

// A failed read returns before anything is assigned, so the order and picture number stay as they
// were. The permutation check keeps each value within 1..42, which fits the byte.
int swap_restore() {
    std::vector<int> v;
    if (!save_file_read_numbers(puzzle_save_path("swap"), 1 + swap_count, swap_save_valid, v)) return 0;
    swap_picture_number = v[0];
    for (int i = 1; i <= swap_count; i++) swap_order[i] = uint8_t(v[i]);
    return 1;
}

void swap_frame() {
    if (!swap_tiles_img) {
        swap_layout();
        swap_new_picture();
    }
    swap_draw();
    if (puzzle_click_waiting()) swap_click();
    puzzle_leave("swap", swap_exit_scene);
    if (swap_is_solved() && puzzle_may_play_finale("swap")) {
        // The frame was drawn before the click, so it is drawn again to show the finished picture
        // during the pause.
        swap_draw();
        flip(1);
        delay(2000);
        puzzle_solve_begin("swap");
        curtain_reveal("scene/62.jpg");
        program = "scene";
        puzzle_mark_finale();
    }
}

// With swap_tiles_img null, the next swap_frame goes through layout and loading again, which also
// refills the zeroed order.
void swap_reset_state() {
    for (auto& v : swap_order) v = {};
    swap_tile_w = swap_tile_h = 0;
    swap_x0 = swap_y0 = 0;
    swap_tiles_img = swap_picture_img = nullptr;
    swap_picture_number = swap_selected = 0;
}
