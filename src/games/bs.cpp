/*
 * Runs a ship-finding puzzle on a 10 x 10 grid, from laying the hidden fleet to judging the solved
 * board. A new round fills bs_solution and bs_occupied at random, derives the row and column
 * targets from them and reveals four cells in bs_grid. Each frame draws first and then handles a
 * click, which selects a palette code, paints or presses a button. Painting leaves the counts,
 * locks and fleet tally alone, so bs_recount must follow every change to bs_grid. The grids number
 * rows and columns from 1.
 */
#include "games/bs.h"

#include "games/bs_layout.h"
#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"

int bs_solution[11][11];
// Rows and columns 0 and 11 form an empty ring, so bs_cell_fits can read all neighbours of an edge
// cell without a bounds check; for (10, 10) it reads as far as [11][11].
int bs_occupied[12][12];
int bs_grid[11][11];
int bs_locked[11][11];
int bs_row_targets[11], bs_col_targets[11];
int bs_row_counts[11], bs_col_counts[11];
int bs_given_rows[5], bs_given_cols[5];
int bs_fleet_found[5];
int bs_selected = 8;
int bs_errors = 0;
picture* bs_tile_imgs[12];
picture* bs_found_tile_imgs[7];
picture* bs_fleet_imgs[5];
picture* bs_frame_img = nullptr;
picture* bs_found_img = nullptr;
int bs_reward_started = 0;

static const int bs_water = 8, bs_fill_row = 9, bs_fill_col = 10, bs_some_part = 11;

static int bs_cell_x(int col) { return bs_grid_x + bs_cell * (col - 1); }
static int bs_cell_y(int row) { return bs_grid_y + bs_cell * (row - 1); }
static int bs_is_ship_code(int code) { return code >= 1 && code <= 6; }

// ---------------------------------------------------------------- load

void bs_load() {
    for (int k = 1; k <= 11; k++) bs_tile_imgs[k] = load_picture("images/bs/" + str(k) + ".png");
    for (int k = 1; k <= 6; k++) bs_found_tile_imgs[k] = load_picture("images/bs/a" + str(k) + ".png");
    for (int n = 1; n <= 4; n++) bs_fleet_imgs[n] = load_picture("images/bs/f" + str(n) + ".png", PIC_MASKED | PIC_FILTERED);
    bs_frame_img = load_picture("images/bs/frame.png");
    bs_found_img = load_picture("images/bs/found.png", PIC_MASKED | PIC_FILTERED);
    add_button("bs", "reset", "", 741, 668, 1, 0);
    add_button("bs", "new round", "", 852, 668, 1, 0);
    // Tile 0 comes last because bs_frame takes a non-null bs_tile_imgs[0] as the sign that loading
    // is done.
    bs_tile_imgs[0] = load_picture("images/bs/0.png");
}

// ---------------------------------------------------------------- the fleet

int bs_cell_fits(int row, int col, const std::string& part) {
    // Only neighbours are tested here, not the cell itself. bs_place_ship checks the first cell,
    // and the order of lengths in bs_reset keeps the later ones free.
    if (row < 1 || row > bs_size || col < 1 || col > bs_size) return 0;
    auto is_free = [&](int r, int c) { return bs_occupied[r][c] == 0; };
    if (part == "lr_middle") return is_free(row - 1, col) && is_free(row + 1, col);
    if (part == "tb_middle") return is_free(row, col - 1) && is_free(row, col + 1);
    // An end tests the three cells beyond it and the two at its sides, a middle only its two
    // sides. The parts of one ship together cover its whole ring, corners included.
    if (part == "left")
        return is_free(row - 1, col - 1) && is_free(row, col - 1) && is_free(row + 1, col - 1) &&
               bs_cell_fits(row, col, "lr_middle");
    if (part == "right")
        return is_free(row - 1, col + 1) && is_free(row, col + 1) && is_free(row + 1, col + 1) &&
               bs_cell_fits(row, col, "lr_middle");
    if (part == "top")
        return is_free(row - 1, col - 1) && is_free(row - 1, col) && is_free(row - 1, col + 1) &&
               bs_cell_fits(row, col, "tb_middle");
    if (part == "bottom")
        return is_free(row + 1, col - 1) && is_free(row + 1, col) && is_free(row + 1, col + 1) &&
               bs_cell_fits(row, col, "tb_middle");
    return 0;
}

// Lays a ship whose cells all fit: their length, code 2, then the end codes.
static void bs_lay(int row, int col, int dr, int dc, int n, int first, int last) {
    for (int k = 0; k < n; k++) {
        bs_occupied[row + dr * k][col + dc * k] = n;
        bs_solution[row + dr * k][col + dc * k] = 2;
    }
    // A single must return here, or its one cell would be overwritten by the end codes.
    if (n == 1) {
        bs_solution[row][col] = 1;
        return;
    }
    bs_solution[row][col] = first;
    bs_solution[row + dr * (n - 1)][col + dc * (n - 1)] = last;
}

int bs_place_horizontal(int row, int col, int n) {
    // The last cell is col + n - 1, so a ship of 4 may start at column 7 (cells 7 to 10) but not
    // at 8.
    if (col + n > 11) return 0;
    // With n = 1 the same cell takes both the left and the right test, which covers all eight
    // neighbours. Nothing is written until every cell has passed, so a refusal leaves the grids
    // unchanged.
    for (int k = 0; k < n; k++) {
        if (k == 0 && !bs_cell_fits(row, col, "left")) return 0;
        if (k == n - 1 && !bs_cell_fits(row, col + k, "right")) return 0;
        if (k > 0 && k < n - 1 && !bs_cell_fits(row, col + k, "lr_middle")) return 0;
    }
    bs_lay(row, col, 0, 1, n, 3, 4);
    return 1;
}

int bs_place_vertical(int row, int col, int n) {
    if (row + n > 11) return 0;
    if (n == 1) {
        // a single ship tests its ring as a horizontal one does
        if (!bs_cell_fits(row, col, "left") || !bs_cell_fits(row, col, "right")) return 0;
    } else {
        for (int k = 0; k < n; k++) {
            if (k == 0 && !bs_cell_fits(row, col, "top")) return 0;
            if (k == n - 1 && !bs_cell_fits(row + k, col, "bottom")) return 0;
            if (k > 0 && k < n - 1 && !bs_cell_fits(row + k, col, "tb_middle")) return 0;
        }
    }
    bs_lay(row, col, 1, 0, n, 5, 6);
    return 1;
}

int bs_place_ship(int n) {
    for (int attempt = 1; attempt <= 1000; attempt++) {
        int row = rand_int(1, 10), col = rand_int(1, 10);
        if (bs_occupied[row][col] != 0) continue;
        // The draw only decides which direction is tried first; || stops at the first success, so
        // the ship is laid once.
        if (rand_int(1, 2) == 1) {
            if (bs_place_horizontal(row, col, n) || bs_place_vertical(row, col, n)) return 1;
        } else {
            if (bs_place_vertical(row, col, n) || bs_place_horizontal(row, col, n)) return 1;
        }
    }
    return 0;
}

// Asks for at least one ship of two or more cells lying each way, seen by a left end (3) and a top
// end (5). Without both, bs_choose_givens would search forever for its first or second cell.
static int bs_fleet_accepted() {
    int across = 0, down = 0;
    for (int r = 1; r <= bs_size; r++)
        for (int c = 1; c <= bs_size; c++) {
            across |= bs_solution[r][c] == 3;
            down |= bs_solution[r][c] == 5;
        }
    return across && down;
}

// Draws random cells until each of the four kinds is found. The kinds have separate codes, so the
// cells are distinct. It needs the water codes in bs_solution, finished targets and a cleared
// bs_grid.
void bs_choose_givens() {
    for (int g = 1; g <= 4; g++) {
        for (;;) {
            int r = rand_int(1, 10), c = rand_int(1, 10), code = bs_solution[r][c];
            bool ok = g == 1   ? code == 3 || code == 4
                      : g == 2 ? code == 5 || code == 6
                      : g == 3 ? code == 2
                               : code == bs_water && bs_row_targets[r] > 0 && bs_col_targets[c] > 0;
            if (!ok) continue;
            bs_given_rows[g] = r;
            bs_given_cols[g] = c;
            bs_grid[r][c] = code;
            break;
        }
    }
}

void bs_reset() {
    // Each try starts from empty arrays, since a failed one leaves its ships behind.
    for (;;) {
        for (auto& row : bs_occupied)
            for (int& cell : row) cell = 0;
        for (auto& row : bs_solution)
            for (int& cell : row) cell = 0;
        // The lengths must not increase. Later cells are tested only by their neighbours, so a
        // longer ship could cover a shorter one: with a single at (5, 5), a ship of 2 from (5, 4)
        // would find every tested cell free. Laid longest first, an earlier ship is at least as
        // long and cannot hide inside a later one.
        static const int lengths[10] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
        bool placed = true;
        for (int n : lengths)
            if (!bs_place_ship(n)) {
                placed = false;
                break;
            }
        if (placed && bs_fleet_accepted()) break;
    }
    for (int r = 1; r <= bs_size; r++)
        for (int c = 1; c <= bs_size; c++) {
            bs_grid[r][c] = 0;
            bs_locked[r][c] = 0;
            if (bs_solution[r][c] == 0) bs_solution[r][c] = bs_water;
        }
    for (int i = 1; i <= bs_size; i++) {
        bs_row_targets[i] = bs_col_targets[i] = 0;
        for (int j = 1; j <= bs_size; j++) {
            bs_row_targets[i] += bs_occupied[i][j] > 0;
            bs_col_targets[i] += bs_occupied[j][i] > 0;
        }
    }
    // The givens need the water codes and targets made above, and the recount must follow them so
    // that revealed ship cells enter the counts.
    bs_choose_givens();
    bs_recount();
    bs_errors = 0;
    game_new_round("bs", bs_reward_started);
}

// ---------------------------------------------------------------- the player's grid

int bs_is_given(int row, int col) {
    for (int g = 1; g <= 4; g++)
        if (bs_given_rows[g] == row && bs_given_cols[g] == col) return 1;
    return 0;
}

// A ship of length n from (row, col) when the grid shows it exactly as the fleet has it.
static int bs_ship_matches(int row, int col, int dr, int dc, int n, int first, int last) {
    if (row + dr * (n - 1) > bs_size || col + dc * (n - 1) > bs_size) return 0;
    for (int k = 0; k < n; k++) {
        // Both ends are compared, so at most one length matches from a cell. For a ship 3 2 2 4,
        // length 3 wants a 4 in the third cell, finds 2 and fails; length 4 matches.
        int want = k == 0 ? first : k == n - 1 ? last : 2;
        int r = row + dr * k, c = col + dc * k;
        if (bs_grid[r][c] != want || bs_solution[r][c] != want) return 0;
    }
    return 1;
}

// Locks last until the next round. bs_paint_cell refuses locked cells, so a found ship keeps
// matching and each recount finds it again.
static void bs_lock(int row, int col, int dr, int dc, int n) {
    for (int k = 0; k < n; k++) bs_locked[row + dr * k][col + dc * k] = 1;
    bs_fleet_found[n]++;
}

void bs_recount() {
    // Found ships are counted afresh each time: a recount never adds a ship twice.
    for (int n = 1; n <= 4; n++) bs_fleet_found[n] = 0;
    for (int r = 1; r <= bs_size; r++)
        for (int c = 1; c <= bs_size; c++) {
            if (bs_grid[r][c] == 1 && bs_solution[r][c] == 1) bs_lock(r, c, 0, 0, 1);
            for (int n = 2; n <= 4; n++) {
                if (bs_ship_matches(r, c, 0, 1, n, 3, 4)) bs_lock(r, c, 0, 1, n);
                if (bs_ship_matches(r, c, 1, 0, n, 5, 6)) bs_lock(r, c, 1, 0, n);
            }
        }
    for (int i = 1; i <= bs_size; i++) {
        bs_row_counts[i] = bs_col_counts[i] = 0;
        for (int j = 1; j <= bs_size; j++) {
            bs_row_counts[i] += bs_is_ship_code(bs_grid[i][j]);
            bs_col_counts[i] += bs_is_ship_code(bs_grid[j][i]);
        }
    }
}

void bs_paint_cell(int row, int col) {
    int s = bs_selected;
    if (s == bs_fill_row || s == bs_fill_col) {
        // Only blanks become water, so painted tiles, givens and locked ships stay. The return
        // comes before the error count, so a fill leaves bs_errors as it is.
        for (int k = 1; k <= bs_size; k++) {
            int& cell = s == bs_fill_row ? bs_grid[row][k] : bs_grid[k][col];
            if (cell == 0) cell = bs_water;
        }
        return;
    }
    if (bs_locked[row][col] || bs_is_given(row, col)) return;
    // Blank (0) and the unspecified part (11) cost nothing. Any other code must equal the
    // solution: a 2 painted where a 3 belongs adds one error, and painting it again adds another.
    if (s != bs_some_part && s != 0 && s != bs_solution[row][col]) bs_errors++;
    bs_grid[row][col] = s;
}

// Keeps completed ships and givens and blanks the rest, with the same fleet. Without the recount,
// removed ship tiles would still show in the row and column counts.
void bs_clear_to_givens() {
    for (int r = 1; r <= bs_size; r++)
        for (int c = 1; c <= bs_size; c++)
            bs_grid[r][c] = bs_locked[r][c] || bs_is_given(r, c) ? bs_solution[r][c] : 0;
    bs_recount();
    bs_errors = 0;
}

// Blanks pass as water, so the sea need not be filled in. Code 11 equals no solution code, so one
// left anywhere keeps the puzzle unsolved.
int bs_is_solved() {
    for (int r = 1; r <= bs_size; r++)
        for (int c = 1; c <= bs_size; c++) {
            int want = bs_solution[r][c], got = bs_grid[r][c];
            if (got != want && !(want == bs_water && got == 0)) return 0;
        }
    return 1;
}

// Asks only whether anything is undecided, a blank or an 11, not whether the tiles are right.
int bs_row_complete(int row) {
    for (int c = 1; c <= bs_size; c++)
        if (bs_grid[row][c] == 0 || bs_grid[row][c] == bs_some_part) return 0;
    return 1;
}

int bs_col_complete(int col) {
    for (int r = 1; r <= bs_size; r++)
        if (bs_grid[r][col] == 0 || bs_grid[r][col] == bs_some_part) return 0;
    return 1;
}

// ---------------------------------------------------------------- click

void bs_click() {
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 3; c++) {
            int code = bs_palette[r][c];
            if (code < 0) continue;
            int x = bs_palette_x + bs_palette_dx * c, y = bs_palette_y + bs_palette_dy * r;
            if (!mouse_in_rect(x, y, x + bs_cell, y + bs_cell)) continue;
            left_click = 0;
            bs_selected = code;
            return;
        }
    // A solved grid takes no more paint, so a round is scored once. Even "reset" leaves it solved,
    // as every ship is locked by then and blanks count as water; only a new round opens it again.
    if (!bs_is_solved()) {
        for (int r = 1; r <= bs_size; r++)
            for (int c = 1; c <= bs_size; c++) {
                int x = bs_cell_x(c), y = bs_cell_y(r);
                if (!mouse_in_rect(x, y, x + bs_cell, y + bs_cell)) continue;
                left_click = 0;
                bs_paint_cell(r, c);
                bs_recount();
                if (bs_is_solved()) {
                    if (bs_errors <= 10) {
                        game_player_won();
                    } else {
                        game_player_lost();
                        message = "Well done but too many errors to count as a win!";
                    }
                }
                return;
            }
    }
    std::string name = clicked_button("bs");
    if (name == "reset") {
        left_click = 0;
        bs_clear_to_givens();
    } else if (name == "new round") {
        left_click = 0;
        bs_reset();
    }
}

// ---------------------------------------------------------------- drawing

void bs_draw_fleet() {
    int blend = get_blend();
    for (int n = 1; n <= 4; n++) {
        int x = bs_tally_x[n];
        // The fleet has 5 - n ships of length n: four singles, three of 2, two of 3 and one of 4.
        // The found ones come first in green, the others faint.
        for (int k = 1; k <= 5 - n; k++) {
            if (k <= bs_fleet_found[n]) {
                set_color(0, 170, 0);
                set_alpha(1);
            } else {
                set_color(255, 255, 255);
                set_alpha(0.2f);
            }
            draw_picture(bs_fleet_imgs[n], x, bs_tally_y[n]);
            x += bs_tally_step[n];
        }
    }
    set_alpha(1);
    set_color(255, 255, 255);
    set_blend(blend);
}

void bs_draw() {
    set_clear_color(128, 0, 0);
    cls();
    draw_picture(bs_frame_img, bs_frame_x, bs_frame_y);
    set_color(0, 0, 128);
    draw_frame_outside(bs_grid_x, bs_grid_y, bs_cell * bs_size, bs_cell * bs_size, 30);
    set_color(255, 255, 255);
    for (int r = 1; r <= bs_size; r++)
        for (int c = 1; c <= bs_size; c++) {
            int x = bs_cell_x(c), y = bs_cell_y(r), code = bs_grid[r][c];
            picture* tile = bs_locked[r][c] && bs_is_ship_code(code) ? bs_found_tile_imgs[code] : bs_tile_imgs[code];
            draw_picture(tile, x, y);
            set_color(150, 150, 150);
            draw_box_outline(x, y, bs_cell, bs_cell);
            if (bs_is_given(r, c)) {
                set_color(255, 0, 255);
                draw_frame_inside(x, y, bs_cell, bs_cell, 2);
            }
            set_color(255, 255, 255);
        }
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_font(font_main);
    for (int i = 1; i <= bs_size; i++) {
        draw_text(str(bs_row_targets[i]), 687, float(97 + bs_cell * (i - 1)));
        draw_text(str(bs_col_targets[i]), float(106 + bs_cell * (i - 1)), 678);
    }
    set_blend(blend);
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 3; c++) {
            int code = bs_palette[r][c];
            if (code < 0) continue;
            int x = bs_palette_x + bs_palette_dx * c, y = bs_palette_y + bs_palette_dy * r;
            draw_picture(bs_tile_imgs[code], x, y);
            if (code == bs_selected) {
                set_color(0, 255, 0);
                draw_frame_outside(x, y, bs_cell, bs_cell, 5);
                set_color(255, 255, 255);
            }
        }
    set_color(255, 0, 0);
    set_blend(BLEND_ALPHA);
    for (int i = 1; i <= bs_size; i++) {
        // A count above the target shows at once, one below it only when the line has nothing
        // undecided left. With a target of 3, a 4 appears immediately and a 2 only in a finished
        // row.
        if (bs_row_counts[i] > bs_row_targets[i] || (bs_row_complete(i) && bs_row_counts[i] != bs_row_targets[i]))
            draw_text(str(bs_row_counts[i]), 61, float(97 + bs_cell * (i - 1)));
        if (bs_col_counts[i] > bs_col_targets[i] || (bs_col_complete(i) && bs_col_counts[i] != bs_col_targets[i]))
            draw_text(str(bs_col_counts[i]), float(106 + bs_cell * (i - 1)), 48);
    }
    set_color(0, 200, 0);
    draw_picture(bs_found_img, bs_found_x, bs_found_y);
    set_color(255, 255, 255);
    bs_draw_fleet();
    set_blend(blend);
    draw_buttons("bs");
    draw_score(820, 32, 0);
    set_font(font_text);
    set_alpha(1);
    draw_text("Errors: " + str(bs_errors), 890, 723);
}

// ---------------------------------------------------------------- the frame

void bs_frame() {
    game_lazy_load("bs", bs_tile_imgs[0] != nullptr, bs_load, bs_reset);
    game_check_mastery(bs_reward_started, bs_draw);
    // Drawing comes before the click, so a painted tile shows from the next frame on.
    bs_draw();
    if (left_click) bs_click();
    game_check_leave("bs");
}

// The values must match the initialisers at the top. Nulling bs_tile_imgs also makes bs_frame see
// the pictures as not yet loaded.
void bs_reset_state() {
    for (auto& row : bs_solution)
        for (auto& v : row) v = {};
    for (auto& row : bs_occupied)
        for (auto& v : row) v = {};
    for (auto& row : bs_grid)
        for (auto& v : row) v = {};
    for (auto& row : bs_locked)
        for (auto& v : row) v = {};
    for (auto& v : bs_row_targets) v = {};
    for (auto& v : bs_col_targets) v = {};
    for (auto& v : bs_row_counts) v = {};
    for (auto& v : bs_col_counts) v = {};
    for (auto& v : bs_given_rows) v = {};
    for (auto& v : bs_given_cols) v = {};
    for (auto& v : bs_fleet_found) v = {};
    bs_selected = 8;
    bs_errors = 0;
    for (auto& v : bs_tile_imgs) v = {};
    for (auto& v : bs_found_tile_imgs) v = {};
    for (auto& v : bs_fleet_imgs) v = {};
    bs_frame_img = bs_found_img = nullptr;
    bs_reward_started = 0;
}
