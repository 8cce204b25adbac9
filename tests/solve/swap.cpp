// Solving the swap puzzle through the player's input: clicks swap the tiles
// into the picture shifted one column to the right, and the left arrow turns
// every row back into place, so that both kinds of move are played.
#include "swap.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "puzzles/swap.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "solve.h"

int swap_place_cx(int place) { return swap_x0 + (place - 1) % swap_cols * swap_tile_w + swap_tile_w / 2; }
int swap_place_cy(int place) { return swap_y0 + (place - 1) / swap_cols * swap_tile_h + swap_tile_h / 2; }

namespace {

// A click on the player's corner icon is left for the icon, and the icon
// stands over the bottom-left place: a point of the place clear of it.
void click_place(int place) {
    const int x0 = swap_place_cx(place) - swap_tile_w / 2, y0 = swap_place_cy(place) - swap_tile_h / 2;
    for (int dy = swap_tile_h / 2; dy >= 2; dy -= 6)
        for (int dx = swap_tile_w / 2; dx < swap_tile_w - 2; dx += 6) {
            int x = x0 + dx, y = y0 + dy;
            bool on_icon = player_icon.img && x >= player_icon.x1 && y >= player_icon.y1 &&
                           x < player_icon.x1 + picture_width(player_icon.img) &&
                           y < player_icon.y1 + picture_height(player_icon.img);
            if (!on_icon) {
                harness_click(x, y);
                return;
            }
        }
    ADD_FAILURE() << "place " << place << " lies under the player's icon";
}

}  // namespace

void swap_arrange_by_clicks(const std::vector<int>& want) {
    if (swap_selected) {
        click_place(swap_selected);   // drops it
        harness_settle();
    }
    for (int i = 1; i <= swap_count; i++) {
        if (swap_order[i] == want[i - 1]) continue;
        int j = i + 1;
        while (j <= swap_count && swap_order[j] != want[i - 1]) j++;
        if (j > swap_count) {
            ADD_FAILURE() << "tile " << want[i - 1] << " is not on the board";
            return;
        }
        click_place(i);
        click_place(j);
        harness_settle();
        if (swap_order[i] != want[i - 1]) {
            ADD_FAILURE() << "the clicks on places " << i << " and " << j << " swapped nothing";
            return;
        }
    }
}

void solve_swap() {
    for (int i = 0; i < 10 && !swap_tiles_img; i++) harness_pass();
    if (!swap_tiles_img) {
        ADD_FAILURE() << "the swap puzzle is not running";
        return;
    }
    if (!swap_is_solved()) {
        std::vector<int> shifted(swap_count);
        for (int t = 1; t <= swap_count; t++) {
            int r = (t - 1) / swap_cols, c = (t - 1) % swap_cols;
            shifted[r * swap_cols + (c + 1) % swap_cols] = t;
        }
        swap_arrange_by_clicks(shifted);
        harness_key(KEY_LEFT);
        harness_settle();
    }
    // The pause and the reveal follow on the solving pass.
    for (int i = 0; i < 5 && !puzzle_is_solved("swap"); i++) harness_pass();
    if (!swap_is_solved() || !puzzle_is_solved("swap")) ADD_FAILURE() << "the swap puzzle is not solved";
}
