/*
 * Runs the code puzzle frame by frame: code_frame loads on demand, draws, and passes a waiting
 * click to code_click, then tests for the solution. The state is two tables with different
 * indexes, code_rotations by tile and code_board by right-hand cell. The left board is not stored:
 * a tile shows there as long as code_on_right does not find it. Saving and restoring use the same
 * two tables, and code_save_valid guards their ranges.
 */
#include "puzzles/code.h"

#include <vector>

#include "puzzles/puzzle_frame.h"
#include "shell/helpers.h"
#include "world/title.h"

int code_rotations[code_tiles + 1];
int code_board[code_tiles + 1];
int code_selected = 0;
int code_done = 0;
picture* code_sign_img = nullptr;
picture* code_bgd_img = nullptr;
picture* code_frame_img = nullptr;
picture* code_magic_img = nullptr;
picture* code_grid_img = nullptr;

// Cells count from 1, row by row: cell 8 is column 1, row 1 from zero, so on the left board its
// centre is (138, 138).
static int code_cx(int x0, int i) { return x0 + (i - 1) % code_side * code_cell; }
static int code_cy(int i) { return code_y0 + (i - 1) / code_side * code_cell; }

void code_load() {
    std::string dir = data_dir + "images/code/";
    code_sign_img = load_anim_picture(dir + "sign.png", code_cell, code_cell, 0, code_tiles);
    // Tiles are placed by their centres, which also makes them turn in place.
    mid_handle(code_sign_img);
    code_bgd_img = load_picture(dir + "bgd.png");
    code_frame_img = load_picture(dir + "frame.png");
    code_magic_img = load_picture(dir + "magic.png");
    mid_handle(code_magic_img);
    code_grid_img = load_picture(dir + "rotn_grid.png");
    mid_handle(code_grid_img);
}

void code_reset() {
    for (int t = 1; t <= code_tiles; t++) {
        code_rotations[t] = rand_int(0, 3);
        code_board[t] = 0;
    }
    code_selected = 0;
    code_done = 0;
    // Tile 1 is given: it starts upright in its own cell, overriding the random turn from the
    // loop.
    code_board[1] = 1;
    code_rotations[1] = 0;
}

// Returns the right cell holding tile t, or 0 while it is still on the left.
static int code_on_right(int t) {
    for (int i = 1; i <= code_tiles; i++)
        if (code_board[i] == t) return i;
    return 0;
}

static void code_draw_tile(int t, int cx, int cy) {
    static const float turn_degrees[4] = {0, 90, 180, -90};
    set_rotation(turn_degrees[code_rotations[t] & 3]);
    draw_picture(code_sign_img, float(cx), float(cy), t - 1);
    // The rotation stays in force for later drawing, so it is put back to 0.
    set_rotation(0);
}

static void code_cell_frame(int cx, int cy) {
    set_color(0, 0, 255);
    draw_frame_inside(cx - code_cell / 2, cy - code_cell / 2, code_cell, code_cell, 1);
    set_color(255, 255, 255);
}

void code_draw() {
    draw_picture(code_bgd_img, 0, 0);
    draw_picture(code_frame_img, code_x0 - 50, code_y0 - 50);
    // 574 - code_x0 equals code_right_x0 - 50, so the frame sits around the right board as the
    // other does around the left.
    draw_picture(code_frame_img, 574 - code_x0, code_y0 - 50);
    draw_picture(code_magic_img, code_magic_x, code_magic_y);
    draw_picture(code_grid_img, code_grid_x, code_magic_y);
    int selected_cell = 0;
    for (int k = 1; k <= code_tiles; k++) {
        int t = code_left_table[k];
        if (!code_on_right(t)) code_draw_tile(t, code_cx(code_x0, k), code_cy(k));
        code_cell_frame(code_cx(code_x0, k), code_cy(k));
        if (t == code_selected) selected_cell = k;
    }
    for (int i = 1; i <= code_tiles; i++) {
        if (code_board[i]) code_draw_tile(code_board[i], code_cx(code_right_x0, i), code_cy(i));
        if (!code_done) code_cell_frame(code_cx(code_right_x0, i), code_cy(i));
    }
    set_font(font_text);
    // Indexed by quarter turns, so an upright tile gets no letter.
    static const char* letters[4] = {"", "Q", "H", "T"};
    for (int i = 1; i <= code_tiles; i++) {
        if (!code_board[i]) continue;
        const char* letter = letters[code_rotations[code_board[i]] & 3];
        if (!*letter) continue;
        draw_text_shadow(letter, float(code_letters_x0 + (i - 1) % code_side * code_letters_pitch),
                         float(code_letters_y0 + (i - 1) / code_side * code_letters_pitch), 1, 1, 1, 1);
    }
    // Drawn last, because the outline reaches into neighbouring cells and their tiles would cover
    // it.
    if (selected_cell) {
        set_color(0, 255, 0);
        draw_frame_outside(code_cx(code_x0, selected_cell) - code_cell / 2, code_cy(selected_cell) - code_cell / 2,
                           code_cell, code_cell, 4);
        set_color(255, 255, 255);
    }
}

static int code_mouse_in_cell(int cx, int cy) {
    return mouse_in_rect(cx - code_cell / 2, cy - code_cell / 2, cx + code_cell / 2, cy + code_cell / 2);
}

// Handles at most one cell per click. A selected tile is not on the right board, since selecting
// requires that and placing clears the selection; this keeps a tile from lying in two cells.
void code_click() {
    for (int k = 1; k <= code_tiles; k++) {
        if (!code_mouse_in_cell(code_cx(code_x0, k), code_cy(k))) continue;
        int t = code_left_table[k];
        int cell = code_on_right(t);
        if (cell) {
            // The tile returns to the left board but keeps its turns.
            code_board[cell] = 0;
            code_selected = 0;
        } else {
            code_selected = t;
        }
        return;
    }
    for (int i = 1; i <= code_tiles; i++) {
        if (!code_mouse_in_cell(code_cx(code_right_x0, i), code_cy(i))) continue;
        if (code_selected) {
            // A tile already in this cell is overwritten and so reappears on the left.
            code_board[i] = code_selected;
            code_selected = 0;
        } else if (code_board[i]) {
            int& r = code_rotations[code_board[i]];
            r = (r + 1) % 4;
        }
        return;
    }
}

int code_is_solved() {
    for (int i = 1; i <= code_tiles; i++)
        if (code_board[i] != i || code_rotations[i] != 0) return 0;
    return 1;
}

int code_is_nearly_solved() {
    int faults = 0;
    // Swapping two upright tiles makes two faults, and a turned tile in a wrong cell also two. A
    // solved board has none and passes as well.
    for (int i = 1; i <= code_tiles; i++) {
        if (code_rotations[i] != 0) faults++;
        if (code_board[i] != i) faults++;
    }
    return faults < 10;
}

// Pair i holds the turns of tile i and then the tile in cell i, which may be a different tile.
// code_restore and code_save_valid rely on this order.
std::vector<std::string> code_save_lines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= code_tiles; i++) {
        lines.push_back(str(code_rotations[i]));
        lines.push_back(str(code_board[i]));
    }
    return lines;
}

void code_save() { puzzle_save_file("code", code_sign_img != nullptr, code_is_solved(), code_save_lines); }

int code_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> v;
    if (int(lines.size()) != 2 * code_tiles || !save_file_numbers(lines, v)) return 0;
    std::vector<int> seen(code_tiles + 1, 0);
    for (int i = 1; i <= code_tiles; i++) {
        int turns = v[2 * i - 2], tile = v[2 * i - 1];
        if (turns < 0 || turns > 3 || tile < 0 || tile > code_tiles) return 0;
        // The count is tested before it is raised, so a second use of a tile fails, while 0 may
        // repeat.
        if (tile && seen[tile]++) return 0;
    }
    return 1;
}

int code_restore() {
    std::vector<int> v;
    // The tables are changed only after this succeeds, so a refused save leaves them as they were.
    if (!save_file_read_numbers(puzzle_save_path("code"), 2 * code_tiles, code_save_valid, v)) return 0;
    for (int i = 1; i <= code_tiles; i++) {
        code_rotations[i] = v[2 * i - 2];
        code_board[i] = v[2 * i - 1];
    }
    code_selected = 0;
    code_done = 0;
    return 1;
}

void code_frame() {
    puzzle_lazy_load(code_sign_img != nullptr, code_load, code_restore, code_reset);
    code_draw();
    if (puzzle_click_waiting()) {
        // The click is used up even when the puzzle is done.
        left_click = 0;
        if (!code_done) {
            code_click();
            // Tested only after a click, and code_done then blocks further ones, so the solving
            // sequence starts once.
            if (code_is_solved()) {
                code_done = 1;
                puzzle_solve_begin("code");
            }
        }
    }
    puzzle_leave("code");
}

void code_reset_state() {
    for (auto& v : code_rotations) v = {};
    for (auto& v : code_board) v = {};
    code_selected = code_done = 0;
    // A null code_sign_img is what code_frame and code_save take as not loaded.
    code_sign_img = code_bgd_img = code_frame_img = code_magic_img = code_grid_img = nullptr;
}
