/*
 * Runs the coins board frame by frame: coins_frame loads and scatters the coins on first use,
 * draws them, then handles the click, the carried coin and leaving. A left click picks up the
 * topmost coin under the mouse, and the next one puts it down and tests the board. Positions live
 * in coins_list and stacking in coins_order, while coins_held links the click code to the code
 * that moves the coin. coins_build must run before coins_reset, which needs the box limits and a
 * filled order list.
 */
#include "puzzles/coins.h"

#include <algorithm>
#include <cstdlib>

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "world/scene_walk.h"

coins_type coins_list[coins_count + 1];
int coins_order[coins_count + 1];
picture* coins_board_img = nullptr;
picture* coins_shadow_img = nullptr;
picture* coins_imgs[7] = {};
picture* coins_clue_img = nullptr;
int coins_min_x = 0, coins_max_x = 0, coins_min_y = 0, coins_max_y = 0;
int coins_held = 0;
int coins_grab_dx = 0, coins_grab_dy = 0;
int coins_solved = 0;

static const int coins_hotspot_scene = 15;

void coins_build() {
    // Fills the order list with 1..16, the permutation that coins_reset shuffles and
    // coins_raise_coin rearranges; each coin must stay in it exactly once, or it would vanish or
    // be drawn twice.
    for (int i = 1; i <= coins_count; i++) {
        coins_list[i] = coins_type{};
        coins_list[i].n = coins_board_table[i];
        coins_order[i] = i;
    }
    // The box reaches 5 pixels beyond the outer cell centres, except at the bottom, where the
    // limit is the lower row's centre line: 421 + 119 = 540.
    coins_min_x = coins_x0 - 5;
    coins_max_x = coins_x0 + (coins_cols - 1) * coins_pitch + 5;
    coins_min_y = coins_y0 - 5;
    coins_max_y = coins_y0 + coins_pitch;
}

void coins_load() {
    coins_board_img = load_picture(data_dir + "images/coins/board.png");
    coins_shadow_img = load_picture(data_dir + "images/coins/shadow.png");
    mid_handle(coins_shadow_img);
    for (int k = 1; k <= 6; k++) {
        coins_imgs[k] = load_picture(data_dir + "images/coins/" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
        mid_handle(coins_imgs[k]);
    }
    coins_build();
}

void coins_reset() {
    // The shuffle works on bytes, so the order goes through a byte copy; coin numbers up to 16 fit
    // easily.
    uint8_t order[coins_count + 1];
    for (int i = 0; i <= coins_count; i++) order[i] = uint8_t(coins_order[i]);
    shuffle_bytes(order, coins_count);
    for (int i = 1; i <= coins_count; i++) coins_order[i] = order[i];
    for (int i = 1; i <= coins_count; i++) {
        coins_list[i].x = rand_int(coins_min_x, coins_max_x);
        coins_list[i].y = rand_int(coins_min_y, coins_max_y);
    }
    coins_held = 0;
    coins_solved = 0;
}

static void coins_draw_coin(int i) {
    const coins_type& c = coins_list[i];
    draw_picture(coins_shadow_img, float(c.x + 4), float(c.y + 5));
    draw_picture(coins_imgs[c.n], float(c.x), float(c.y));
}

void coins_draw() {
    int blend = get_blend();
    draw_picture(scene_img, 0, 0);
    draw_picture(coins_board_img, coins_board_x, coins_board_y);
    set_blend(BLEND_ALPHA);
    // The carried coin is skipped here and drawn after the loop, so it lies above the others and
    // appears once.
    for (int k = 1; k <= coins_count; k++)
        if (coins_order[k] != coins_held) coins_draw_coin(coins_order[k]);
    if (coins_held) coins_draw_coin(coins_held);
    set_blend(blend);
    if (coins_solved && puzzle_is_solved("coins")) puzzle_step_clue("coins", coins_clue_img);
}

void coins_raise_coin(int coin) {
    // Finds the coin's place, moves those above it down one and puts it last, so the others keep
    // their relative order. With 3, 7, 5 at the end, raising 7 gives 3, 5, 7.
    int k = 1;
    while (k <= coins_count && coins_order[k] != coin) k++;
    for (; k < coins_count; k++) coins_order[k] = coins_order[k + 1];
    coins_order[coins_count] = coin;
}

void coins_click() {
    // With a coin in hand a click only puts it down, wherever the mouse is; the coin keeps the
    // position it was given in the previous frame.
    if (coins_held) {
        coins_held = 0;
        if (coins_is_solved()) coins_solved = 1;
        return;
    }
    // Searches from the top of the stack down, so that of overlapping coins the visible one is
    // taken. Changing the order inside the loop does no harm because the method returns at once.
    for (int k = coins_count; k >= 1; k--) {
        int i = coins_order[k];
        // Every coin is tested with the outline of kind 1.
        if (mouse_over_image(coins_imgs[1], float(coins_list[i].x), float(coins_list[i].y), 0)) {
            // Keeps the distance from the coin's centre to the mouse, so that the coin does not
            // jump to the pointer when coins_frame moves it.
            coins_grab_dx = live_mouse_x() - coins_list[i].x;
            coins_grab_dy = live_mouse_y() - coins_list[i].y;
            coins_held = i;
            coins_raise_coin(i);
            return;
        }
    }
}

// Sorts the coins into cells by position and compares kinds, so coins of one kind are
// interchangeable. A coin outside every cell leaves some cell at 0, which never matches a wanted
// kind.
int coins_is_solved() {
    int cells[coins_count + 1] = {};
    for (int i = 1; i <= coins_count; i++) {
        for (int cell = 1; cell <= coins_count; cell++) {
            // Cell 10, for example, has column 9 % 8 = 1 and row 9 / 8 = 1, so its centre is (211,
            // 540).
            int cx = coins_x0 + (cell - 1) % coins_cols * coins_pitch;
            int cy = coins_y0 + (cell - 1) / coins_cols * coins_pitch;
            // Both distances must be below 20: 19 pixels off counts, 20 does not. As the centres
            // are 119 apart, a coin can fit one cell at most.
            if (std::abs(coins_list[i].x - cx) < coins_tolerance && std::abs(coins_list[i].y - cy) < coins_tolerance) {
                if (cells[cell]) return 0;
                cells[cell] = coins_list[i].n;
                break;
            }
        }
    }
    for (int cell = 1; cell <= coins_count; cell++)
        if (cells[cell] != coins_board_table[cell]) return 0;
    return 1;
}

static void coins_first_solution() {
    puzzle_solve_begin("coins");
    hotspot_show(coins_hotspot_scene, 1);
    puzzle_start_clue("coins", coins_clue_img);
    puzzle_mark_finale();
}

void coins_frame() {
    if (!coins_board_img) {
        coins_load();
        coins_reset();
    }
    coins_draw();
    if (puzzle_click_waiting()) {
        left_click = 0;
        // coins_solved can only turn 1 inside coins_click, so the finale is considered just on the
        // click that completes the board.
        if (!coins_solved) {
            coins_click();
            if (coins_solved && puzzle_may_play_finale("coins")) coins_first_solution();
        }
    }
    if (coins_held) {
        // Clamping the centre keeps a carried coin over the board even when the mouse leaves it.
        coins_type& c = coins_list[coins_held];
        c.x = std::min(std::max(live_mouse_x() - coins_grab_dx, coins_min_x), coins_max_x);
        c.y = std::min(std::max(live_mouse_y() - coins_grab_dy, coins_min_y), coins_max_y);
    }
    if (right_click) coins_held = 0;   // the carried coin stays where it is
    puzzle_leave("coins");
}

void coins_reset_state() {
    for (auto& v : coins_list) v = {};
    for (auto& v : coins_order) v = {};
    coins_board_img = coins_shadow_img = coins_clue_img = nullptr;
    for (auto& v : coins_imgs) v = {};
    coins_min_x = coins_max_x = coins_min_y = coins_max_y = 0;
    coins_held = coins_grab_dx = coins_grab_dy = coins_solved = 0;
}
