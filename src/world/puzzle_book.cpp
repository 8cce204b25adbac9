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

namespace {

int lights_loaded() { return lights_sky_img != nullptr; }
void lights_reset_to_play() {
    lights_reset();
    lights_stage = 4;
}
int queens_loaded() { return queens_grid_img != nullptr; }
int sums_loaded() { return sums_bgd_img != nullptr; }
int sums_all_targets() { return sums_found == "11111111"; }
int colours_loaded() { return colours_bgd_img != nullptr; }
int pairs_loaded() { return pairs_first_img() != nullptr; }
int words_loaded() { return words_bgd_img != nullptr; }
int swap_loaded() { return swap_tiles_img != nullptr; }
int soma_loaded() { return soma_bgd_img != nullptr; }
int hidden_loaded() { return hidden_scene_img != nullptr; }
int coins_loaded() { return coins_board_img != nullptr; }
int code_loaded() { return code_sign_img != nullptr; }
int tunes_loaded() { return tunes_buttons_off_img != nullptr; }
int seq_loaded() { return seq_first_img() != nullptr; }
void oct_reset_shattered() {
    oct_reset();
    oct_start_shatter();
}
void hexagon2_reset_shattered() {
    hexagon2_reset();
    hexagon2_start_shatter();
}
void seq_reset_all() {
    seq_clear_states();
    seq_reset();
}

}  // namespace

puzzle_rule_type puzzle_book_rules[17] = {
    {},
    {"lights", 1, RESET_ALWAYS, lights_loaded, lights_load, nullptr, lights_reset_to_play},
    {"cubes", 0, RESET_IF_SOLVED, cubes_faces_loaded, nullptr, cubes_is_solved, cubes_reset},
    {"oct", 0, RESET_IF_SOLVED, oct_pieces_built, nullptr, oct_is_solved, oct_reset_shattered},
    {"queens", 1, RESET_ALWAYS, queens_loaded, queens_load, nullptr, queens_reset},
    {"hexagon2", 0, RESET_IF_SOLVED, hexagon2_pieces_built, nullptr, hexagon2_is_solved, hexagon2_reset_shattered},
    {"sums", 1, RESET_IF_DONE, sums_loaded, sums_load, sums_all_targets, sums_reset},
    {"colours", 1, RESET_ALWAYS, colours_loaded, colours_load, nullptr, colours_reset},
    {"pairs", 1, RESET_ALWAYS, pairs_loaded, pairs_load, nullptr, pairs_reset},
    {"words", 0, RESET_IF_SOLVED, words_loaded, nullptr, words_is_solved, words_reset},
    {"swap", 0, RESET_IF_SOLVED, swap_loaded, nullptr, swap_is_solved, swap_new_picture},
    {"soma", 1, RESET_ALWAYS, soma_loaded, soma_load, nullptr, soma_reset},
    {"hidden", 1, RESET_ALWAYS, hidden_loaded, hidden_load, nullptr, hidden_reset},
    {"coins", 1, RESET_ALWAYS, coins_loaded, coins_load, nullptr, coins_reset},
    {"code", 1, RESET_ALWAYS, code_loaded, code_load, nullptr, code_reset},
    {"tunes", 1, RESET_ALWAYS, tunes_loaded, tunes_load, nullptr, tunes_reset},
    {"seq", 1, RESET_ALWAYS, seq_loaded, seq_load, nullptr, seq_reset_all},
};

void puzzle_book_apply_rule(const std::string& name) {
    for (int n = 1; n <= 16; n++) {
        const puzzle_rule_type& r = puzzle_book_rules[n];
        if (name != r.name) continue;
        if (r.load_here && !r.loaded()) r.load();
        switch (r.reset_when) {
        case RESET_ALWAYS:
            r.reset();
            break;
        case RESET_IF_SOLVED:
            // These load themselves on their first frame; a board that is
            // not loaded yet, or not solved, is kept as it is.
            if (r.loaded() && r.solved()) r.reset();
            break;
        case RESET_IF_DONE:
            if (r.solved()) r.reset();
            break;
        }
        return;
    }
}

void puzzle_book_open(int n) {
    const puzzle_type& p = puzzles[n];
    program = "puzzle";
    return_program = "puzzle_book";
    if (p.scene > 0) {
        scene = p.scene;
        // The scene's picture replaces the current one, as a move does; the
        // walk keeps every scene picture it loaded, so none is freed here.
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

void puzzle_book_reset_state() {
    puzzle_book_last_img = puzzle_book_last0_img = nullptr;
}
