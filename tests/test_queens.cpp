/*
 * Checks the six queens puzzle at two levels. The rules tests write a board straight into the
 * shared grid and count, set the mouse position, call the click handler directly and compare the
 * queens left standing. The screen tests start the whole program in a fixture, send clicks and
 * keys through the harness and then read the program name, the scene, the overlays and the pixels.
 * Both levels work on the same global board, so each rules test rebuilds it first, and squares are
 * written as (row, column), counted from 1.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "harness.h"
#include "puzzle_walk.h"
#include "puzzles/queens.h"
#include "solve/queens.h"
#include "solve/solve.h"
#include "world/anims.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/puzzle_book.h"
#include "world/scene_walk.h"

namespace {

using square = std::pair<int, int>;

std::set<square> queens_on_board() {
    std::set<square> on;
    for (int i = 1; i <= 6; i++)
        for (int j = 1; j <= 6; j++)
            if (queens_grid[i][j].piece) on.insert({i, j});
    return on;
}

// Writes the pieces directly instead of clicking, so the clearing rule cannot touch the starting
// position. The count is not derived from the grid, so it has to be set along with the squares.
void empty_board_with(const std::set<square>& queens) {
    queens_build_grid();
    queens_reset();
    for (auto [i, j] : queens) queens_grid[i][j].piece = 1;
    queens_count = int(queens.size());
}

void click_at(int x, int y) {
    mouse_x = x;
    mouse_y = y;
    queens_click();
}

// Row i sets y and column j sets x. Square (3, 4) gives x0 + 225 and y0 + 160, well inside its
// 65-pixel square and so clear of the shared lines.
void click_square(int i, int j) { click_at(queens_x0 + 65 * (j - 1) + 30, queens_y0 + 65 * (i - 1) + 30); }

// Equal row minus column means one diagonal, as with (5, 6) and (2, 3), both -1; an equal sum
// means the other, as with (1, 6) and (3, 4), both 7. A square attacks itself here, so callers
// must skip equal pairs.
bool attack(square a, square b) {
    return a.first == b.first || a.second == b.second || a.first - a.second == b.first - b.second ||
           a.first + a.second == b.first + b.second;
}

}  // namespace

TEST(queens_rules, a_click_places_or_removes_and_clears_the_attacked_squares) {
    struct click_case {
        const char* what;
        std::set<square> before;
        square clicked;
        std::set<square> after;
    };
    const click_case cases[] = {
        {"on an empty board", {}, {3, 4}, {{3, 4}}},
        {"on a queen: it goes", {{3, 4}}, {3, 4}, {}},
        {"the same row", {{2, 1}}, {2, 6}, {{2, 6}}},
        {"the same column", {{6, 5}}, {1, 5}, {{1, 5}}},
        {"down-right diagonal", {{5, 6}}, {2, 3}, {{2, 3}}},
        {"up-left diagonal", {{1, 1}}, {6, 6}, {{6, 6}}},
        {"down-left and up-right", {{1, 6}, {6, 1}}, {3, 4}, {{3, 4}}},
        {"attacked by two, a third stays", {{1, 2}, {4, 1}, {2, 5}}, {4, 2}, {{2, 5}, {4, 2}}},
        {"a knight's move away stays", {{1, 1}}, {2, 3}, {{1, 1}, {2, 3}}},
    };
    for (const click_case& cc : cases) {
        SCOPED_TRACE(cc.what);
        empty_board_with(cc.before);
        click_square(cc.clicked.first, cc.clicked.second);
        EXPECT_EQ(queens_on_board(), cc.after);
        // The count must follow removals too: with three queens standing, a click that clears two
        // and places one leaves 2.
        EXPECT_EQ(queens_count, int(cc.after.size()));
    }
}

TEST(queens_rules, shared_lines_belong_to_the_square_above_or_left_and_outside_does_nothing) {
    struct edge_case {
        int x, y;
        std::set<square> after;
    };
    // Six squares of 65 pixels run from 318 to 708 across and from 175 to 565 down, both ends
    // included. Column 1 therefore holds 318 to 383, and column 2 starts at 384.
    const edge_case cases[] = {
        {318, 175, {{1, 1}}},          // the board's own corner
        {383, 200, {{1, 1}}},          // the line between columns 1 and 2
        {340, 240, {{1, 1}}},          // the line between rows 1 and 2
        {383, 240, {{1, 1}}},          // the corner four squares share
        {384, 241, {{2, 2}}},
        {708, 565, {{6, 6}}},          // the last square's far corner
        {709, 300, {}},                // just right of the board
        {317, 175, {}},
        {500, 100, {}},
    };
    for (const edge_case& ec : cases) {
        SCOPED_TRACE(testing::Message() << ec.x << "," << ec.y);
        empty_board_with({});
        click_at(ec.x, ec.y);
        EXPECT_EQ(queens_on_board(), ec.after);
    }
}

TEST(queens_rules, random_clicks_never_leave_two_queens_attacking_and_six_solve) {
    // A fixed seed repeats the same clicks on each run, so a failure can be reproduced.
    seed_rnd(5);
    empty_board_with({});
    for (int step = 0; step < 20000; step++) {
        click_square(rand_int(1, 6), rand_int(1, 6));
        std::set<square> on = queens_on_board();
        ASSERT_EQ(int(on.size()), queens_count);
        for (square a : on)
            for (square b : on)
                if (a != b) {
                    ASSERT_FALSE(attack(a, b));
                }
    }
    // The four solutions of six queens, clicked square by square.
    for (const auto& cols : queens_solutions) {
        empty_board_with({});
        // No two queens of a solution attack each other, so no click clears an earlier one and the
        // count reaches six. Rows count from 1 but the array from 0, hence i - 1.
        for (int i = 1; i <= 6; i++) click_square(i, cols[i - 1]);
        EXPECT_EQ(queens_count, 6);
    }
}

// ---------------------------------------------------------------- the screen

namespace {

struct queens_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        program = "scene";
        harness_pass();
    }
    void click_square_on_screen(int i, int j) {
        harness_click(queens_x0 + 65 * (j - 1) + 32, queens_y0 + 65 * (i - 1) + 32);
        harness_settle();
    }
};

// A queen's red robe is drawn at the square's middle, a little below it.
bool queen_shown(int i, int j) {
    uint32_t p = harness_pixel(queens_x0 + 65 * (j - 1) + 32, queens_y0 + 65 * (i - 1) + 40);
    // Red sits in bits 16 to 23 and green in bits 8 to 15; strong red with weak green tells the
    // robe from an empty square.
    return ((p >> 16) & 255) > 150 && ((p >> 8) & 255) < 90;
}

}  // namespace

TEST_F(queens_screen, the_walk_opens_it_six_queens_raise_the_ladder_and_open_the_way_on) {
    int from = walk_into_puzzle(3, "queens");
    harness_pass();
    harness_shot("queens_empty.png");
    EXPECT_FALSE(queen_shown(1, 1));
    // A queen that belongs to no answer is placed by a click; the solver's
    // clicks clear it on the way to six.
    click_square_on_screen(1, 1);
    EXPECT_TRUE(queen_shown(1, 1));
    EXPECT_EQ(puzzle_is_solved("queens"), 0);
    solve_queens();
    EXPECT_EQ(queens_count, 6);
    EXPECT_EQ(program, "anim");   // the ladder rises
    // The solved mark, overlay 2 and the scene's new f value are expected while the animation
    // still runs; overlay 3 is checked only after it ends.
    EXPECT_EQ(puzzle_is_solved("queens"), 1);
    EXPECT_EQ(overlay_is_visible(2), 1);
    EXPECT_EQ(scenes[3].f, 2);
    // The limit of 2000 passes turns an animation that never ends into a failed check below
    // instead of a hang.
    for (int i = 0; i < 2000 && program == "anim"; i++) harness_pass();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 3);
    EXPECT_EQ(overlay_is_visible(3), 1);
    // The way forward now leads to scene 2, and scene 3 no longer opens the puzzle.
    harness_key(KEY_UP);
    harness_drain();
    for (int i = 0; i < 100 && scene != 2; i++) harness_pass();
    EXPECT_EQ(scene, 2);
    go_to_scene(3);
    EXPECT_EQ(program, "scene");
    (void)from;
}

TEST_F(queens_screen, leaving_goes_back_where_it_came_from_or_to_25_from_the_book) {
    int from = walk_into_puzzle(3, "queens");
    harness_pass();
    click_square_on_screen(2, 2);
    harness_click(100, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, from);
    // Back in: the same board.
    go_to_scene(3);
    harness_pass();
    EXPECT_EQ(queens_count, 1);
    EXPECT_TRUE(queen_shown(2, 2));
    // From the book the board is emptied and the way out is scene 25.
    puzzles[puzzle_row_of("queens")].found = 1;
    program = "puzzle_book";
    harness_pass();
    // The cell number is fixed at 4, while the row above is looked up by name; if the queens move
    // in the book, the name check below fails.
    harness_click(puzzle_book_cell_x(4) + 100, puzzle_book_cell_y(4) + 100);
    harness_settle();
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "queens");
    EXPECT_EQ(queens_count, 0);
    harness_click(100, 700, 2);
    harness_settle();
    EXPECT_EQ(scene, 25);
}

TEST_F(queens_screen, coming_back_with_six_queens_standing_makes_the_change_again) {
    walk_into_puzzle(3, "queens");
    harness_pass();
    const int* cols = queens_solutions[1];
    // Setting the squares without clicks gives a full board whose solving click never happened.
    for (int i = 1; i <= 6; i++) {
        queens_grid[i][cols[i - 1]].piece = 1;
    }
    queens_count = 6;
    // Undoes what solving changes in the scene, so the checks below can pass only if the next pass
    // makes those changes again.
    overlay_hide(2);
    overlay_hide(3);
    scenes[3].f = 0;
    harness_pass();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(overlay_is_visible(2), 1);
    EXPECT_EQ(overlay_is_visible(3), 1);
    EXPECT_EQ(scenes[3].f, 2);
}
