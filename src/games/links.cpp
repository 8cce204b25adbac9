/*
 * Runs a chain game on one grid and one end cell, which the click, the Wizard and the drawing all
 * share. A pass of links_frame draws, takes the player's link and starts a delay; the Wizard
 * answers in a later pass, once the delay is over. After either move links_trapped decides whether
 * the mover has won. No separate flag marks a finished round: the trapped end itself blocks
 * further moves until a reset.
 */
#include "games/links.h"

#include <cstdlib>

#include "games/game_frame.h"
#include "games/links_layout.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"

int links_grid[10][10];
int links_end_row = 1, links_end_col = 1;
int links_player_turn = 1;
int links_wait_start = 0, links_wait_ms = 0;
picture* links_imgs[10];
picture* links_tree_img = nullptr;
int links_reward_started = 0;

// The four neighbours in the Wizard's order: above, below, left, right.
static const int links_dr[5] = {0, -1, 1, 0, 0};
static const int links_dc[5] = {0, 0, 0, -1, 1};

void links_load() {
    for (int n = 1; n <= 9; n++) links_imgs[n] = load_picture("images/links/" + str(n) + ".png");
    links_tree_img = load_picture("images/links/tree.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(links_tree_img);
    // The reset fills only rows and columns 1..8, so the ring around them keeps this -1. The
    // neighbour tests read one cell past the edge without a range check, and a 0 there would pass
    // for an empty cell.
    for (auto& row : links_grid)
        for (int& cell : row) cell = -1;
    add_button("links", "new round", "", 512, 700, 1, 1);
}

void links_reset() {
    for (int r = 1; r <= links_size; r++)
        for (int c = 1; c <= links_size; c++) links_grid[r][c] = 0;
    // Throws may hit the same cell twice, so there can be fewer trees than throws. The four corner
    // cells are emptied afterwards, which gives the end at (1, 1) two empty neighbours to start
    // with.
    for (int n = rand_int(10, 30); n > 0; n--) links_grid[rand_int(1, 8)][rand_int(1, 8)] = 1;
    for (int r = 1; r <= 2; r++)
        for (int c = 1; c <= 2; c++) links_grid[r][c] = 0;
    links_grid[1][1] = 2;
    links_end_row = links_end_col = 1;
    links_player_turn = 1;
    // Cancels a Wizard's move still pending from the old round.
    links_wait_ms = 0;
    game_new_round("links", links_reward_started);
}

// Border, tree and link are all non-zero, so one test covers the three.
int links_trapped() {
    for (int d = 1; d <= 4; d++)
        if (links_grid[links_end_row + links_dr[d]][links_end_col + links_dc[d]] == 0) return 0;
    return 1;
}

void links_extend(int row, int col) {
    links_grid[row][col] = 2;
    links_end_row = row;
    links_end_col = col;
}

// Plays the link on the real grid, because links_trapped looks only at the current end, and takes
// it back if it does not win.
int links_try_trap(int row, int col) {
    if (links_grid[row][col] != 0) return 0;
    int er = links_end_row, ec = links_end_col;
    links_extend(row, col);
    if (links_trapped()) return 1;
    // Not a trap: the cell is emptied and the end goes back where it was.
    links_grid[row][col] = 0;
    links_end_row = er;
    links_end_col = ec;
    return 0;
}

// Takes the first trap it finds, else a random empty neighbour. The random loop ends only if there
// is one; links_frame ensures this by passing the turn only when the player's link left the end
// free.
void links_wizard_move() {
    int er = links_end_row, ec = links_end_col;
    for (int d = 1; d <= 4; d++)
        if (links_try_trap(er + links_dr[d], ec + links_dc[d])) return;
    int d;
    do d = rand_int(1, 4);
    while (links_grid[er + links_dr[d]][ec + links_dc[d]] != 0);
    links_extend(er + links_dr[d], ec + links_dc[d]);
}

int links_click() {
    for (int r = 1; r <= links_size; r++)
        for (int c = 1; c <= links_size; c++) {
            int x = links_x0 + links_cell * (c - 1), y = links_y0 + links_cell * (r - 1);
            if (!mouse_in_rect(x, y, x + links_cell, y + links_cell)) continue;
            // With the end at (3, 4), cell (3, 5) gives 0 + 1 and may be taken; the diagonal (4,
            // 5) gives 2 and the end itself 0.
            int next_to = std::abs(r - links_end_row) + std::abs(c - links_end_col) == 1;
            if (links_grid[r][c] == 0 && next_to) {
                links_extend(r, c);
                return 1;
            }
            play_beep();
            return 0;
        }
    return 0;
}

void links_draw() {
    set_clear_color(13, 10, 157);
    cls();
    const int box_x = links_x0 - 8, box_y = links_y0 - 8, box = 8 * links_cell + 16;
    set_color(8, 8, 8);
    draw_frame_outside(box_x, box_y, box, box, 6);
    set_color(80, 0, 0);
    draw_rect(box_x, box_y, box, box);
    // Pictures are tinted by the colour: white again before any is drawn.
    set_color(255, 255, 255);
    for (int r = 1; r <= links_size; r++)
        for (int c = 1; c <= links_size; c++)
            if (links_grid[r][c] == 2)
                draw_picture(links_imgs[links_picture_of(r, c)], links_x0 + links_cell * (c - 1),
                             links_y0 + links_cell * (r - 1));
    set_color(0, 255, 0);
    draw_frame_outside(links_x0 + links_cell * (links_end_col - 1), links_y0 + links_cell * (links_end_row - 1),
                       links_cell, links_cell, 4);
    set_color(255, 255, 255);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    for (int r = 1; r <= links_size; r++)
        for (int c = 1; c <= links_size; c++)
            if (links_grid[r][c] == 1)
                draw_picture(links_tree_img, links_x0 + links_cell * (c - 1) + links_tree_offset,
                             links_y0 + links_cell * (r - 1) + links_tree_offset);
    set_blend(blend);
    draw_buttons("links");
    draw_score(512, 20, 1);
}

void links_frame() {
    game_lazy_load("links", links_imgs[1] != nullptr, links_load, links_reset);
    game_check_mastery(links_reward_started, links_draw);
    links_draw();
    if (left_click && !mouse_over_player_icon()) {
        left_click = 0;
        // The button is tried before the board and works at any time, also while the Wizard's move
        // is pending.
        if (clicked_button("links") == "new round") {
            links_reset();
        } else if (links_player_turn == 1 && !links_trapped() && links_click()) {
            if (links_trapped()) {
                game_player_won();
            } else {
                links_player_turn = 0;
                links_wait_ms = game_rules("links").wizard_ms;
                links_wait_start = millisecs();
            }
        }
    }
    game_check_leave("links");
    if (links_wait_ms && game_step_due(millisecs(), links_wait_start, links_wait_ms)) {
        // Cleared first, so that one delay gives one move. The turn returns to the player even
        // after a Wizard's win.
        links_wait_ms = 0;
        if (links_player_turn == 0) {
            links_wizard_move();
            links_player_turn = 1;
            if (links_trapped()) game_player_lost();
        }
    }
}

void links_reset_state() {
    for (auto& row : links_grid)
        for (auto& v : row) v = {};
    links_end_row = links_end_col = 1;
    links_player_turn = 1;
    links_wait_start = links_wait_ms = 0;
    // With no picture the next links_frame loads again, which also puts back the -1 ring zeroed
    // above.
    for (auto& v : links_imgs) v = {};
    links_tree_img = nullptr;
    links_reward_started = 0;
}
