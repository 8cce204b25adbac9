/*
 * Shows the sixteen puzzles as a 4 x 4 grid and reopens a found one when its cell is clicked. A
 * pass draws the grid first and handles clicks afterwards. A click is turned into a cell number,
 * which is also the row in puzzles; opening that row sets the program, scene and puzzle name, then
 * applies the reset rule looked up by name. Drawing and clicking share the same cell geometry, so
 * they stay aligned.
 */
#include "world/puzzle_book.h"

#include "shell/helpers.h"
#include "shell/progress.h"
#include "world/books_deps.h"
#include "world/title.h"

picture* puzzle_book_last_img = nullptr;
picture* puzzle_book_last0_img = nullptr;

// Cells are numbered from 1, row by row: n = 6 gives column 1 and row 1, so its corner is (258,
// 194).
int puzzle_book_cell_x(int n) { return 2 + 256 * ((n - 1) % 4); }
int puzzle_book_cell_y(int n) { return 2 + 192 * ((n - 1) / 4); }

int puzzle_book_cell_at(int x, int y) {
    for (int n = 1; n <= 16; n++) {
        int cx = puzzle_book_cell_x(n), cy = puzzle_book_cell_y(n);
        // Both bounds are inclusive, and the two pixels between neighbours belong to no cell: cell
        // 1 spans x 2..255, cell 2 starts at 258.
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
        // Drawn first, so that any picture of the cell goes over the number.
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
            // Fifteen mastered games take precedence over fifteen found puzzles, as this case is
            // tested first. Either picture is loaded when first needed and then kept.
            if (!puzzle_book_last_img) puzzle_book_last_img = load_picture("images/puzzle_book/last.png", 0);
            draw_picture(puzzle_book_last_img, float(x), float(y));
        } else if (puzzles_count_found() == 15) {
            if (!puzzle_book_last0_img) puzzle_book_last0_img = load_picture("images/puzzle_book/last0.png", 0);
            draw_picture(puzzle_book_last0_img, float(x), float(y));
        }
        draw_box_outline(x, y, 253, 189);
    }
    // With nothing found beyond cell 8, the lower two rows (from y = 386) hold no puzzle pictures,
    // which leaves room for the title.
    if (puzzle_book_highest_found() < 9) {
        set_color(255, 255, 192);
        draw_text_shadow("PUZZLES", 512, 545, 1, 1, 0, 1.0f);
        set_color(255, 255, 255);
    }
}

int puzzle_book_sums_all_targets() { return sums_found == "11111111"; }

// The rules themselves; the top layer fills each puzzle's functions.
puzzle_book_rule_type puzzle_book_rules[world_puzzles + 1] = {
    {},
    {"lights", 1, RESET_ALWAYS},
    {"cubes", 0, RESET_IF_SOLVED},
    {"oct", 0, RESET_IF_SOLVED},
    {"queens", 1, RESET_ALWAYS},
    {"hexagon2", 0, RESET_IF_SOLVED},
    {"sums", 1, RESET_IF_DONE},
    {"colours", 1, RESET_ALWAYS},
    {"pairs", 1, RESET_ALWAYS},
    {"words", 0, RESET_IF_SOLVED},
    {"swap", 0, RESET_IF_SOLVED},
    {"soma", 1, RESET_ALWAYS},
    {"hidden", 1, RESET_ALWAYS},
    {"coins", 1, RESET_ALWAYS},
    {"code", 1, RESET_ALWAYS},
    {"tunes", 1, RESET_ALWAYS},
    {"seq", 1, RESET_ALWAYS},
};

// Returns a pointer into the table itself, so functions set through it stay in force; null for an
// unknown name.
puzzle_book_rule_type* puzzle_book_rule(const std::string& name) {
    for (int n = 1; n <= 16; n++)
        if (name == puzzle_book_rules[n].name) return &puzzle_book_rules[n];
    return nullptr;
}

void puzzle_book_apply_rule(const std::string& name) {
    for (int n = 1; n <= 16; n++) {
        const puzzle_book_rule_type& r = puzzle_book_rules[n];
        if (name != r.name) continue;
        // A puzzle not built has no functions: not loaded, not solved,
        // nothing to load or reset.
        auto loaded = [&] { return r.loaded && r.loaded(); };
        auto solved = [&] { return r.solved && r.solved(); };
        auto reset = [&] {
            if (r.reset) r.reset();
        };
        // Loading comes before the reset, so that solved and reset work on a loaded puzzle.
        if (r.load_here && !loaded() && r.load) r.load();
        switch (r.reset_when) {
        case RESET_ALWAYS:
            reset();
            break;
        case RESET_IF_SOLVED:
            // These load themselves on their first frame; a board that is
            // not loaded yet, or not solved, is kept as it is.
            if (loaded() && solved()) reset();
            break;
        case RESET_IF_DONE:
            // Needs no loaded test: the row using this rule has load_here set, so its load has
            // already been tried above.
            if (solved()) reset();
            break;
        }
        return;
    }
}

void puzzle_book_open(int n) {
    const puzzle_type& p = puzzles[n];
    program = "puzzle";
    return_program = "puzzle_book";
    // A puzzle without its own scene leaves the current scene and its picture unchanged.
    if (p.scene > 0) {
        scene = p.scene;
        // The scene's picture replaces the current one, as a move does; the
        // walk keeps every scene picture it loaded, so none is freed here.
        scene_img = load_scene_image(scene);
    }
    puzzle_name = p.name;
    puzzle_clear_finale(p.name);
    // Shown before the rule runs, because the rule may load the puzzle.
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
    // A click on the player icon is left set here; any other is consumed, even between cells or on
    // a puzzle not yet found.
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
    // Clearing the pointers makes the next draw that needs these pictures load them again.
    puzzle_book_last_img = puzzle_book_last0_img = nullptr;
}
