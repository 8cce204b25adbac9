// Playing the fleet puzzle to its mastery through the player's input: the
// grid is painted from the fleet, one palette tile at a time; a grid whose
// errors already count too many is reset first.
#include "solve/bs.h"

#include <gtest/gtest.h>

#include "games/bs.h"
#include "games/bs_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace solve_bs {

constexpr int bs_water = 8;   // the water tile's code

void click_cell(int r, int c) {
    harness_click(bs_grid_x + bs_cell * (c - 1) + 30, bs_grid_y + bs_cell * (r - 1) + 30);
    harness_settle();
}

void choose(int code) {
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 3; c++)
            if (bs_palette[r][c] == code) {
                harness_click(bs_palette_x + bs_palette_dx * c + 30, bs_palette_y + bs_palette_dy * r + 30);
                harness_settle();
                EXPECT_EQ(bs_selected, code);
                return;
            }
    ADD_FAILURE() << "no palette tile " << code;
}

void solve_by_clicks(int wrong) {
    for (int r = 1; r <= 10 && wrong > 0; r++)
        for (int c = 1; c <= 10 && wrong > 0; c++)
            if (bs_solution[r][c] != bs_water && !bs_is_given(r, c) && !bs_locked[r][c]) {
                choose(bs_water);
                click_cell(r, c);
                wrong--;
            }
    // water first, so that the last click is a ship's part
    for (int code : {bs_water, 1, 2, 3, 4, 5, 6}) {
        bool chosen = false;
        for (int r = 1; r <= 10; r++)
            for (int c = 1; c <= 10; c++) {
                int want = bs_solution[r][c], got = bs_grid[r][c];
                if (want != code || got == want || (want == bs_water && got == 0)) continue;
                if (!chosen) choose(code);
                chosen = true;
                click_cell(r, c);
            }
    }
    EXPECT_TRUE(bs_is_solved());
}

}  // namespace solve_bs

void master_bs() {
    const std::string reward = reward_table[reward_row("bs")].screen;
    for (int rounds = 0; rounds < 10; rounds++) {
        if (!game_goes_on("bs")) return;
        if (!bs_is_solved()) {
            if (bs_errors > 10) {
                harness_click(752, 680);   // "reset": the errors go
                harness_settle();
            }
            solve_bs::solve_by_clicks();
        }
        harness_pass();   // a fourth win starts the reward in the pass after
        if (program == reward) return;
        harness_click(870, 680);   // "new round"
        harness_settle();
    }
    ADD_FAILURE() << "bs not mastered, " << game_wins() << " wins";
}
