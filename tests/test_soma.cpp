#include <gtest/gtest.h>

#include <cstring>

#include "harness.h"
#include "solve/soma.h"
#include "solve/solve.h"
#include "puzzles/soma.h"
#include "shell/flags.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// The level of the lowest cell of piece p in the cube, 0 when not there.
int lowest_in_cube(int p) {
    for (int l = 1; l <= soma_levels; l++)
        for (int x = 1; x <= 3; x++)
            for (int y = 1; y <= 3; y++)
                if (soma_cube[x][y][l] == p) return l;
    return 0;
}

int cells_filled() {
    int n = 0;
    for (int l = 1; l <= 3; l++)
        for (int x = 1; x <= 3; x++)
            for (int y = 1; y <= 3; y++) n += soma_cube[x][y][l] != 0;
    return n;
}

struct soma_rules : testing::Test {
    void SetUp() override {
        harness_start();
        soma_find_lowest_levels();
        soma_reset();
    }
};

}  // namespace

TEST_F(soma_rules, the_level_1_pieces_first_fill_the_cube) {
    const int lowest[8] = {0, 1, 2, 2, 2, 1, 2, 1};
    for (int p = 1; p <= 7; p++) EXPECT_EQ(soma_lowest[p], lowest[p]) << p;
    for (int p : {1, 5, 7, 6, 2, 3, 4}) {
        soma_drop_piece(p);
        EXPECT_EQ(soma_in_tray[p], 0) << p;
        EXPECT_EQ(lowest_in_cube(p), soma_lowest[p]) << "piece " << p << " rests at its solved place";
    }
    EXPECT_EQ(cells_filled(), 27);
    EXPECT_EQ(soma_is_solved(), 1);
}

TEST_F(soma_rules, a_piece_sinks_as_far_as_its_columns_let_it) {
    soma_drop_piece(6);   // solved at level 2, it sinks to 1 in an empty cube
    EXPECT_EQ(lowest_in_cube(6), 1);
    soma_reset();
    soma_drop_piece(5);
    soma_drop_piece(1);
    EXPECT_EQ(lowest_in_cube(1), 1);
}

TEST_F(soma_rules, a_piece_that_would_stick_out_goes_back_to_the_tray_and_leaves_the_cube_alone) {
    soma_drop_piece(4);   // sinks to level 1, under its solved place
    ASSERT_EQ(lowest_in_cube(4), 1);
    int before[4][4][soma_levels + 1];
    std::memcpy(before, soma_cube, sizeof before);
    int clock = millisecs();
    soma_drop_piece(7);   // rests on piece 4 at height 3: above the cube
    EXPECT_EQ(soma_in_tray[7], 1);
    EXPECT_EQ(std::memcmp(before, soma_cube, sizeof before), 0);
    EXPECT_GE(millisecs() - clock, 2000) << "shown for two seconds first";
}

// ---------------------------------------------------------------- the screen

TEST(soma_screen, the_table_of_scene_59_opens_it_and_dropping_in_order_builds_the_cube) {
    harness_start();
    harness_give_character("tester");
    soma_bgd_img = nullptr;
    program = "scene";
    harness_pass();
    go_to_scene(59);
    harness_pass();
    harness_click(840, 560);   // the cube on its table
    harness_settle();
    harness_pass();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "soma");
    ASSERT_NE(soma_bgd_img, nullptr);
    harness_shot("soma_tray.png");

    // A wrong first piece: 4 sinks too deep.
    int x, y;
    ASSERT_TRUE(soma_tray_point(4, x, y));
    harness_click(x, y);
    harness_settle();
    EXPECT_EQ(soma_in_tray[4], 0);
    harness_click(x, y);   // its tray place is empty now: a beep, nothing else
    harness_settle();
    EXPECT_EQ(soma_in_tray[4], 0);
    harness_shot("soma_wrong.png");
    // The solver empties the cube by its outline and drops the pieces in order.
    solve_soma();
    EXPECT_EQ(soma_is_solved(), 1);
    EXPECT_EQ(puzzle_is_solved("soma"), 1);
    EXPECT_EQ(puzzle_finale_done("soma"), 1);
    EXPECT_EQ(hotspot_is_visible(12, 1), 1);
    harness_pass(1100);
    harness_shot("soma_solved.png");
    uint32_t clue = harness_pixel(538 + 60, 235 + 30);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";
    harness_click(500, 100, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 59);
}
