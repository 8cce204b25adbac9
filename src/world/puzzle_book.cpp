#include "world/puzzle_book.h"

#include "puzzles/lights.h"
#include "shell/helpers.h"
#include "world/books_deps.h"
#include "world/puzzle_hooks.h"
#include "world/title.h"

picture* puzzle_book_last_img = nullptr;
picture* puzzle_book_last0_img = nullptr;

int puzzle_book_cell_x(int n) { return 2 + 256 * ((n - 1) % 4); }
int puzzle_book_cell_y(int n) { return 2 + 192 * ((n - 1) / 4); }

int puzzle_book_cell_at(int x, int y) {
    for (int n = 1; n <= 16; n++) {
        int cx = puzzle_book_cell_x(n), cy = puzzle_book_cell_y(n);
        if (x >= cx && x <= cx + 253 && y >= cy && y <= cy + 189) return n;
    }
    return 0;
}

void puzzle_book_draw() {
    int blend = get_blend();
    draw_picture(title_bgd_img, 0, 0);
    for (int n = 1; n <= 16; n++) {
        int x = puzzle_book_cell_x(n), y = puzzle_book_cell_y(n);
        const puzzle_type& p = puzzles[n];
        draw_text_shadow(str(n), float(x + 126), float(y + 94), 1, 1, 1, 0.3f);
        if (p.found) {
            draw_picture(p.img, float(x), float(y));
            if (p.name == "pairs" && player_icon.img100) {
                set_blend(BLEND_ALPHA);
                draw_picture(player_icon.img100, float(x + picture_width(p.img) / 2),
                             float(y + picture_height(p.img) / 2));
                set_blend(blend);
            }
        } else if (games_count_mastered() == 15) {
            if (!puzzle_book_last_img) puzzle_book_last_img = load_picture("images/puzzle_book/last.png", 0);
            draw_picture(puzzle_book_last_img, float(x), float(y));
        } else if (puzzles_count_found() == 15) {
            if (!puzzle_book_last0_img) puzzle_book_last0_img = load_picture("images/puzzle_book/last0.png", 0);
            draw_picture(puzzle_book_last0_img, float(x), float(y));
        }
        draw_box_outline(x, y, 253, 189);
    }
    if (puzzle_book_highest_found() < 9) {
        set_color(255, 255, 192);
        draw_text_shadow("PUZZLES", 512, 545, 1, 1, 0, 1.0f);
        set_color(255, 255, 255);
    }
}

void puzzle_book_apply_rule(const std::string& name) {
    if (name == "lights") {
        if (!lights_sky_img) lights_load();
        lights_reset();
        lights_stage = 4;
    } else if (name == "cubes") {
        if (cubes_faces_loaded() && cubes_is_solved()) cubes_reset();
    } else if (name == "oct") {
        if (oct_pieces_built() && oct_is_solved()) {
            oct_reset();
            oct_start_shatter();
        }
    } else if (name == "queens") {
        if (!queens_grid_img) queens_load();
        queens_reset();
    } else if (name == "hexagon2") {
        if (hexagon2_pieces_built() && hexagon2_is_solved()) {
            hexagon2_reset();
            hexagon2_start_shatter();
        }
    } else if (name == "sums") {
        if (!sums_bgd_img) sums_load();
        if (sums_found == "11111111") sums_reset();
    } else if (name == "colours") {
        if (!colours_bgd_img) colours_load();
        colours_reset();
    } else if (name == "pairs") {
        if (!pairs_first_img()) pairs_load();
        pairs_reset();
    } else if (name == "words") {
        if (words_bgd_img && words_is_solved()) words_reset();
    } else if (name == "swap") {
        if (swap_tiles_img && swap_is_solved()) swap_new_picture();
    } else if (name == "soma") {
        if (!soma_bgd_img) soma_load();
        soma_reset();
    } else if (name == "hidden") {
        if (!hidden_scene_img) hidden_load();
        hidden_reset();
    } else if (name == "coins") {
        if (!coins_board_img) coins_load();
        coins_reset();
    } else if (name == "code") {
        if (!code_sign_img) code_load();
        code_reset();
    } else if (name == "tunes") {
        if (!tunes_buttons_off_img) tunes_load();
        tunes_reset();
    } else if (name == "seq") {
        if (!seq_first_img()) seq_load();
        seq_clear_states();
        seq_reset();
    }
}

void puzzle_book_open(int n) {
    const puzzle_type& p = puzzles[n];
    program = "puzzle";
    return_program = "puzzle_book";
    if (p.scene > 0) {
        scene = p.scene;
        scene_img = load_scene_image(scene);
    }
    puzzle_name = p.name;
    puzzle_clear_finale(p.name);
    show_message_now("please wait");
    puzzle_book_apply_rule(p.name);
}

void puzzle_book_click() {
    int n = puzzle_book_cell_at(mouse_x, mouse_y);
    if (n > 0 && puzzles[n].found) puzzle_book_open(n);
}

void puzzle_book_frame() {
    set_font(font_number);
    puzzle_book_draw();
    if (left_click && !mouse_over_player_icon()) {
        puzzle_book_click();
        left_click = 0;
    }
    if (right_click) {
        right_click = 0;
        program = "menu";
    }
}

std::vector<std::string> puzzle_book_help_lines() {
    return {"The Puzzle Book", "", "Clicking on a puzzle will reset it and take you straight there.", "",
            "Solving a puzzle opens the gateway to a game."};
}

void puzzle_book_help_page() {
    if (puzzle_book_highest_found() == 0) return;
    set_font(font_text);
    wrap_lines(puzzle_book_help_lines(), 55, 352, 502);
}
