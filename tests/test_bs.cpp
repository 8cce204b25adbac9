// The fleet puzzle: the fleet and its givens, the placing rule, completed
// ships, painting and its errors, the solved test, "reset", the frame's
// numbers and tally, and puzzles solved from scene 80.
#include <gtest/gtest.h>

#include <set>

#include "game_test_util.h"
#include "games/bs.h"
#include "games/bs_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "solve/bs.h"
#include "solve/solve.h"
#include "shell/helpers.h"
#include "shell/state.h"

namespace {

using namespace game_test;

class bs : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        seed_rnd(3);
        enter_game("bs");
        bs_reset();   // a fresh fleet also when an earlier test of this process left one
    }
};

void clear_fleet() {
    for (auto& row : bs_occupied)
        for (int& cell : row) cell = 0;
    for (auto& row : bs_solution)
        for (int& cell : row) cell = 0;
}

TEST_F(bs, every_fleet_keeps_the_rules) {
    for (int i = 0; i < 200; i++) {
        bs_reset();
        int cells = 0, across = 0, down = 0;
        for (int r = 1; r <= 10; r++)
            for (int c = 1; c <= 10; c++) {
                int code = bs_solution[r][c];
                ASSERT_TRUE(code == 8 || (code >= 1 && code <= 6)) << code;
                if (code == 8) continue;
                cells++;
                across |= code == 3;
                down |= code == 5;
                // no other ship touches, not even at a corner
                for (int dr = -1; dr <= 1; dr++)
                    for (int dc = -1; dc <= 1; dc++) {
                        int n = bs_occupied[r + dr][c + dc];
                        if (n && (dr || dc)) {
                            bool same_line = (dr == 0) != (dc == 0);
                            EXPECT_TRUE(same_line) << "diagonal neighbour at " << r << "," << c;
                        }
                    }
            }
        EXPECT_EQ(cells, 4 + 3 + 3 + 2 + 2 + 2 + 4);
        EXPECT_TRUE(across && down);
        int row_sum = 0;
        for (int k = 1; k <= 10; k++) row_sum += bs_row_targets[k];
        EXPECT_EQ(row_sum, cells);
        // the four givens, of their kinds, shown in the grid
        const std::set<int> kinds[5] = {{}, {3, 4}, {5, 6}, {2}, {8}};
        for (int g = 1; g <= 4; g++) {
            int r = bs_given_rows[g], c = bs_given_cols[g];
            EXPECT_TRUE(kinds[g].count(bs_solution[r][c])) << g;
            EXPECT_EQ(bs_grid[r][c], bs_solution[r][c]);
        }
        EXPECT_GT(bs_row_targets[bs_given_rows[4]], 0);
        EXPECT_GT(bs_col_targets[bs_given_cols[4]], 0);
        EXPECT_EQ(bs_errors, 0);
    }
}

TEST_F(bs, a_part_fits_where_its_side_of_the_ring_is_free) {
    const struct {
        const char* part;
        int r, c;    // an occupied cell next to (5, 5)
        int fits;
    } cases[] = {
        {"left", 5, 4, 0},      {"left", 4, 4, 0},      {"left", 4, 5, 0},  {"left", 5, 6, 1},
        {"lr_middle", 4, 5, 0}, {"lr_middle", 5, 4, 1}, {"right", 6, 6, 0}, {"right", 5, 4, 1},
        {"top", 4, 6, 0},       {"top", 5, 4, 0},       {"top", 6, 5, 1},   {"tb_middle", 5, 6, 0},
        {"tb_middle", 4, 5, 1}, {"bottom", 6, 4, 0},    {"bottom", 4, 5, 1},
    };
    for (const auto& c : cases) {
        clear_fleet();
        bs_occupied[c.r][c.c] = 2;
        EXPECT_EQ(bs_cell_fits(5, 5, c.part), c.fits) << c.part << " with " << c.r << "," << c.c;
    }
    clear_fleet();
    EXPECT_EQ(bs_cell_fits(0, 5, "left"), 0);
    EXPECT_EQ(bs_cell_fits(5, 11, "right"), 0);
    EXPECT_EQ(bs_place_horizontal(3, 8, 4), 0);   // would leave the grid
    EXPECT_EQ(bs_place_horizontal(3, 7, 4), 1);
    EXPECT_EQ(bs_solution[3][7], 3);
    EXPECT_EQ(bs_solution[3][8], 2);
    EXPECT_EQ(bs_solution[3][10], 4);
    EXPECT_EQ(bs_place_vertical(4, 6, 2), 0);     // touches the end at a corner
    EXPECT_EQ(bs_place_vertical(5, 6, 2), 1);
    EXPECT_EQ(bs_solution[5][6], 5);
    EXPECT_EQ(bs_solution[6][6], 6);
    EXPECT_EQ(bs_place_vertical(9, 1, 1), 1);
    EXPECT_EQ(bs_solution[9][1], 1);
}

// Puts the fleet's exact codes into the grid for one ship, cell by cell.
void paint_solution(int r, int c) {
    bs_selected = bs_solution[r][c];
    bs_paint_cell(r, c);
}

TEST_F(bs, completed_ships_lock_and_count_once) {
    // the player's grid showing one ship of 3 across, from the fleet itself
    int r0 = 0, c0 = 0;
    for (int r = 1; r <= 10 && !r0; r++)
        for (int c = 1; c <= 8 && !r0; c++)
            if (bs_solution[r][c] == 3 && bs_occupied[r][c] == 3) r0 = r, c0 = c;
    if (!r0) GTEST_SKIP() << "this fleet has its threes upright";
    bs_clear_to_givens();
    for (int k = 0; k < 3; k++) paint_solution(r0, c0 + k);
    bs_recount();
    bs_recount();
    EXPECT_EQ(bs_fleet_found[3], 1);
    for (int k = 0; k < 3; k++) EXPECT_EQ(bs_locked[r0][c0 + k], 1);
    // Locked cells take no more paint; "reset" keeps them and clears the errors.
    bs_selected = 8;
    bs_paint_cell(r0, c0 + 1);
    EXPECT_EQ(bs_grid[r0][c0 + 1], 2);
    bs_errors = 7;
    bs_clear_to_givens();
    EXPECT_EQ(bs_errors, 0);
    EXPECT_EQ(bs_grid[r0][c0 + 1], 2);
    EXPECT_EQ(bs_fleet_found[3], 1);
    // A ship part alone is not a ship.
    bs_clear_to_givens();
    for (auto& row : bs_locked)
        for (int& l : row) l = 0;
    bs_clear_to_givens();
    paint_solution(r0, c0);
    paint_solution(r0, c0 + 1);
    bs_grid[r0][c0 + 2] = 0;   // its end left blank (even where it is a given)
    bs_recount();
    EXPECT_EQ(bs_fleet_found[3], 0);
}

TEST_F(bs, painting_and_its_errors) {
    // a ship cell and a water cell of this fleet, neither given
    int sr = 0, sc = 0, wr = 0, wc = 0;
    for (int r = 1; r <= 10; r++)
        for (int c = 1; c <= 10; c++) {
            if (bs_is_given(r, c)) continue;
            if (!sr && bs_solution[r][c] == 2) sr = r, sc = c;
            if (!wr && bs_solution[r][c] == 8) wr = r, wc = c;
        }
    ASSERT_TRUE(sr && wr);
    const struct {
        const char* what;
        int code, on_ship, errors;
    } cases[] = {
        {"the right part", 2, 1, 0}, {"water on a ship", 8, 1, 1}, {"a wrong part", 3, 1, 1},
        {"blank", 0, 1, 0},          {"some ship part", 11, 1, 0}, {"water on water", 8, 0, 0},
        {"a ship on water", 1, 0, 1},
    };
    for (const auto& c : cases) {
        bs_clear_to_givens();
        bs_selected = c.code;
        bs_paint_cell(c.on_ship ? sr : wr, c.on_ship ? sc : wc);
        EXPECT_EQ(bs_errors, c.errors) << c.what;
        bs_paint_cell(c.on_ship ? sr : wr, c.on_ship ? sc : wc);
        EXPECT_EQ(bs_errors, 2 * c.errors) << c.what << ", twice";
    }
    // Row and column fills cover only blanks, ship cells too, and cost nothing.
    bs_clear_to_givens();
    bs_selected = 9;
    bs_paint_cell(sr, 1);
    bs_selected = 10;
    bs_paint_cell(1, sc);
    EXPECT_EQ(bs_errors, 0);
    EXPECT_EQ(bs_grid[sr][sc], 8);
    for (int g = 1; g <= 4; g++) EXPECT_EQ(bs_grid[bs_given_rows[g]][bs_given_cols[g]], bs_solution[bs_given_rows[g]][bs_given_cols[g]]);
    // A given cell takes no paint.
    bs_selected = 8;
    bs_paint_cell(bs_given_rows[1], bs_given_cols[1]);
    EXPECT_NE(bs_grid[bs_given_rows[1]][bs_given_cols[1]], 8);
}

TEST_F(bs, solved_with_every_ship_cell_and_water_left_blank) {
    bs_clear_to_givens();
    EXPECT_FALSE(bs_is_solved());
    for (int r = 1; r <= 10; r++)
        for (int c = 1; c <= 10; c++)
            if (bs_solution[r][c] != 8) paint_solution(r, c);
    // a given water cell stays painted, every other water cell blank
    EXPECT_TRUE(bs_is_solved());
    bs_selected = 11;
    for (int r = 1; r <= 10; r++)
        for (int c = 1; c <= 10; c++)
            if (bs_solution[r][c] == 8 && !bs_is_given(r, c)) {
                bs_paint_cell(r, c);
                EXPECT_FALSE(bs_is_solved());
                bs_selected = 0;
                bs_paint_cell(r, c);
                EXPECT_TRUE(bs_is_solved());
                return;
            }
}

using solve_bs::choose;
using solve_bs::click_cell;
using solve_bs::solve_by_clicks;

TEST_F(bs, too_many_errors_solve_without_a_win) {
    sound_ears ears;
    int wins = games[game_index].wins;
    solve_by_clicks(11);
    EXPECT_EQ(bs_errors, 11);
    EXPECT_EQ(games[game_index].wins, wins);
    EXPECT_EQ(message, "Well done but too many errors to count as a win!");
    EXPECT_EQ(ears.count("cello"), 1);
    // Solved: the grid takes no more clicks; the palette and the buttons still do.
    int before = bs_grid[1][1];
    choose(11);
    click_cell(1, 1);
    EXPECT_EQ(bs_grid[1][1], before);
    harness_click(752, 680);   // "reset": still solved, no second result
    harness_settle();
    EXPECT_EQ(bs_errors, 0);
    EXPECT_TRUE(bs_is_solved());
    EXPECT_EQ(games[game_index].wins, wins);
}

TEST_F(bs, solved_from_scene_80_four_times_starts_the_swirl) {
    solve_puzzle("lights");
    enter_from_scene(80, 646, 74);
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "bs");
    // Ten errors still win.
    solve_by_clicks(10);
    EXPECT_EQ(games[game_index].wins, 1);
    harness_click(870, 680);   // "new round"
    harness_settle();
    EXPECT_FALSE(bs_is_solved());
    EXPECT_EQ(bs_errors, 0);
    master_bs();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(program, "swirl");
    EXPECT_EQ(reward_return_program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 80);
    // The hints page leads to the picture tutorial.
    program = "how_to_win";
    game_name = "bs";
    harness_pass();
    harness_click(500, 400);
    harness_settle();
    EXPECT_EQ(program, "tute");
}

TEST_F(bs, the_screen_shows_targets_red_counts_and_the_tally) {
    auto rgb = [](uint32_t p) { return p & 0xFFFFFF; };
    // a row filled with ship tiles beyond its target: its count turns red
    bs_clear_to_givens();
    int row = 1;
    while (bs_row_targets[row] >= 9) row++;
    bs_selected = 2;
    for (int c = 1; c <= 10; c++) bs_paint_cell(row, c);
    bs_recount();
    harness_move(1000, 20);
    harness_settle();
    harness_shot("bs.png");
    bool red = false;
    for (int y = 97 + 60 * (row - 1); y < 97 + 60 * (row - 1) + 24; y++)
        for (int x = 61; x < 78; x++) red |= rgb(harness_pixel(x, y)) == 0xFF0000u;
    EXPECT_TRUE(red);
    // the blue frame, the backdrop, the selected palette tile's green frame
    EXPECT_EQ(rgb(harness_pixel(65, 300)), 0x000080u);
    EXPECT_EQ(rgb(harness_pixel(1010, 300)), 0x800000u);
    EXPECT_EQ(rgb(harness_pixel(bs_palette_x + 80 + 30, bs_palette_y - 3)), 0x00FF00u);   // code 2 selected
}

}   // namespace
