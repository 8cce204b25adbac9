/*
 * Runs a two-sided domino placement game on one global board, one step per call of dom_frame. A
 * player's click and the Wizard's search both write cell codes into dom_board, and dom_count_moves
 * rereads that board to choose replies, pass turns and detect the end. dom_state carries the turn
 * from frame to frame, while dom_counts decides the winner. Images must be loaded and a round set
 * up by dom_reset before drawing or clicking makes sense.
 */
#include "games/dom.h"

#include <algorithm>
#include <cstring>

#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"

int dom_board[dom_max_size + 1][dom_max_size + 1];
int dom_size = 3;
int dom_next_size = 3;
int dom_counts[3];
int dom_state = 0;
int dom_result_done = 0;
int dom_reward_started = 0;
int dom_x0 = 0, dom_y0 = 0;
picture* dom_bgd_img = nullptr;
picture* dom_h_img = nullptr;
picture* dom_v_img = nullptr;
picture* dom_frame_img = nullptr;

// The frames of the four board sizes, each loaded once when first needed.
static picture* dom_frame_imgs[dom_max_size + 1];

// The win count comes from the progress file: a count past 3 would ask for a
// board larger than the 6 x 6 there is.
int dom_size_for(int wins) { return std::clamp(wins + 3, 3, dom_max_size); }

void dom_load() {
    dom_bgd_img = load_picture("images/dom/bgd.png");
    dom_v_img = load_picture("images/dom/2.jpg");
    dom_h_img = load_picture("images/dom/1.jpg");
    // dom_reset takes its size from dom_next_size, so this has to be set before the first round
    // starts.
    dom_next_size = dom_size_for(game_wins());
    add_button("dom", "new round", "", 512, 716, 1, 1);
}

void dom_reset() {
    // Four wins bring the board back to 3 x 3, where dom_size_for(4) would give 6.
    if (game_wins() == 4) dom_next_size = 3;
    game_new_round("dom", dom_reward_started);
    dom_size = std::clamp(dom_next_size, 3, dom_max_size);
    if (!dom_frame_imgs[dom_size])
        dom_frame_imgs[dom_size] = load_picture("images/dom/" + str(dom_size) + ".png", PIC_MASKED | PIC_FILTERED);
    dom_frame_img = dom_frame_imgs[dom_size];
    std::memset(dom_board, 0, sizeof dom_board);
    // Half the board's width centres it on (512, 384): size 3 gives a = 150 and the corner (362,
    // 234).
    int a = int(dom_size / 2.0f * dom_cell);
    dom_x0 = 512 - a;
    dom_y0 = 384 - a;
    dom_state = 1;
    dom_counts[1] = dom_counts[2] = 0;
    dom_result_done = 0;
}

// Counts overlapping placements separately, so three empty cells in a row give side 1 two moves
// though one domino fits. An empty 3 x 3 board gives 6 for either side.
int dom_count_moves(int side) {
    int n = dom_size, k = 0;
    if (side == 1) {
        for (int r = 1; r <= n; r++)
            for (int c = 1; c <= n - 1; c++) k += dom_board[r][c] == 0 && dom_board[r][c + 1] == 0;
    } else {
        for (int r = 1; r <= n - 1; r++)
            for (int c = 1; c <= n; c++) k += dom_board[r][c] == 0 && dom_board[r + 1][c] == 0;
    }
    return k;
}

// Tries each vertical placement and keeps the one leaving the fewest horizontal ones. On an empty
// 3 x 3 board, top cell (1, 1) leaves 4, (1, 2) leaves 2 and becomes best, and (2, 2) ties with 2,
// replacing it on a draw of 1 from 1..6.
int dom_wizard_choice(int& r, int& c) {
    int n = dom_size;
    int k = dom_count_moves(2);
    int best = 1000;
    r = c = 0;
    for (int rr = 1; rr <= n - 1; rr++)
        for (int cc = 1; cc <= n; cc++) {
            if (dom_board[rr][cc] || dom_board[rr + 1][cc]) continue;
            // The trial domino goes on the real board because dom_count_moves reads it there; it
            // must come off again before the next candidate.
            dom_board[rr][cc] = 2;
            dom_board[rr + 1][cc] = 3;
            int f = dom_count_moves(1);
            // Ties are tested before best is lowered, so a new best is not drawn against itself.
            if (f == best && rand_int(1, k) == 1) {
                r = rr;
                c = cc;
            }
            dom_board[rr][cc] = dom_board[rr + 1][cc] = 0;
            if (f < best) {
                r = rr;
                c = cc;
                best = f;
            }
        }
    return best;
}

int dom_wizard_move() {
    delay(1000);   // the player's domino stays on screen for a second
    int r, c;
    // With no placement r and c stay 0, so leaving here keeps the board and the count untouched.
    if (dom_wizard_choice(r, c) == 1000) return 0;
    dom_board[r][c] = 2;
    dom_board[r + 1][c] = 3;
    dom_counts[2]++;
    return 1;
}

int dom_result() {
    if (dom_count_moves(1) > 0 || dom_count_moves(2) > 0) return 0;
    if (dom_counts[1] > dom_counts[2]) return 1;
    if (dom_counts[2] > dom_counts[1]) return 2;
    return 3;
}

int dom_click() {
    int n = dom_size;
    for (int r = 1; r <= n; r++)
        for (int c = 1; c <= n - 1; c++) {
            // The click names the left cell of the domino; the last column is not scanned, since
            // its right half would fall off the board.
            int x = dom_x0 + dom_cell * (c - 1), y = dom_y0 + dom_cell * (r - 1);
            if (!mouse_in_rect(x, y, x + dom_cell, y + dom_cell)) continue;
            if (dom_board[r][c] || dom_board[r][c + 1]) return 0;
            dom_board[r][c] = 1;
            dom_board[r][c + 1] = 3;
            dom_counts[1]++;
            return 1;
        }
    return 0;
}

void dom_draw() {
    int blend = get_blend();
    draw_picture(dom_bgd_img, 0, 0);
    set_color(255, 255, 192);
    for (int r = 1; r <= dom_size; r++)
        for (int c = 1; c <= dom_size; c++)
            draw_frame_inside(dom_x0 + dom_cell * (c - 1), dom_y0 + dom_cell * (r - 1), dom_cell, dom_cell, 1);
    set_color(255, 255, 255);
    for (int r = 1; r <= dom_size; r++)
        for (int c = 1; c <= dom_size; c++) {
            float x = float(dom_x0 + dom_cell * (c - 1)), y = float(dom_y0 + dom_cell * (r - 1));
            // Code 3 draws nothing, because the picture drawn from the first cell covers both.
            if (dom_board[r][c] == 1) draw_picture(dom_h_img, x, y);
            if (dom_board[r][c] == 2) draw_picture(dom_v_img, x, y);
        }
    draw_picture(dom_frame_img, float(dom_x0 - 20), float(dom_y0 - 20));
    set_blend(BLEND_ALPHA);
    game_draw_side(player_icon.img100, 920, dom_state == 1, dom_counts[1]);
    game_draw_side(wizard_img, 104, dom_state == 2, dom_counts[2]);
    set_blend(blend);
    draw_score(512, 24, 1);
    draw_buttons("dom");
}

void dom_frame() {
    game_lazy_load("dom", dom_h_img != nullptr, dom_load, dom_reset);
    game_check_mastery(dom_reward_started, dom_draw);
    // The Wizard answers a frame after the click, so the player's domino is already drawn when the
    // delay begins. If the player then has no placement, the state stays 2 and the Wizard goes
    // again next frame.
    if (dom_state == 2) {
        dom_wizard_move();
        if (dom_count_moves(1) > 0) {
            dom_state = 1;
            pointer_on = 1;
        }
    }
    if (game_take_click("dom", 0)) {
        if (clicked_button("dom") != "") {
            dom_reset();
        } else if (dom_state == 1 && dom_click() && dom_count_moves(2) > 0) {
            dom_state = 2;
            pointer_on = 0;
        }
    }
    dom_draw();
    game_check_leave("dom");
    int result = dom_result();
    if (result > 0) {
        pointer_on = 1;
        // A finished board gives a result on each later frame; this flag counts the win or loss
        // once. Equal counts change neither.
        if (!dom_result_done) {
            dom_result_done = 1;
            if (result == 2) {
                game_player_lost();
            } else if (result == 1) {
                game_player_won();
                dom_next_size = dom_size_for(game_wins());
            }
        }
        dom_state = 0;
    }
}

void dom_reset_state() {
    for (auto& row : dom_board)
        for (auto& v : row) v = {};
    dom_size = dom_next_size = 3;
    for (auto& v : dom_counts) v = {};
    dom_state = dom_result_done = dom_reward_started = 0;
    dom_x0 = dom_y0 = 0;
    dom_bgd_img = dom_h_img = dom_v_img = dom_frame_img = nullptr;
    for (auto& v : dom_frame_imgs) v = {};
}
