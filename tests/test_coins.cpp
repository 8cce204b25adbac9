/*
 * Checks the coin puzzle, first its rules on the global coin data and then the screen, which opens
 * from scene 26 and is played with simulated mouse input. coins_list holds each coin's position,
 * and coins_order lists the coins from bottom to top, with index 16 on top. That order also
 * matters for clicks where coins overlap. The rules tests build the coins before touching them,
 * and the screen tests clear coins_board_img before the puzzle is entered, since the picture may
 * remain from an earlier test.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "puzzle_walk.h"
#include "solve/coins.h"
#include "solve/solve.h"
#include "puzzles/coins.h"
#include "shell/flags.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// Every coin on its own cell: coin i has the kind cell i wants.
void all_home() {
    // Building again also undoes entries swapped or moved by the previous case.
    coins_build();
    for (int i = 1; i <= coins_count; i++) {
        coins_list[i].x = coins_cell_x(i);
        coins_list[i].y = coins_cell_y(i);
    }
}

// A fresh run standing in scene 26, where the coins open on arrival.
void start_in_scene_26() {
    harness_start();
    harness_give_character("tester");
    coins_board_img = nullptr;
    program = "scene";
    harness_pass();
    go_to_scene(26);
    harness_pass(2);
}

}  // namespace

TEST(coins_rules, board_test_by_cell_distance_and_kind) {
    struct board_case {
        const char* name;
        void (*change)();
        int solved;
    };
    // A coin fills a cell while it is less than 20 pixels from the cell's point in both x and y:
    // 19 off in each still counts, 20 off in either does not. Cells ask for a kind and not for a
    // certain coin, so 10 and 15 may trade places but 9 and 10 may not. Moving coin 9 onto cell 1
    // breaks two rules at once, as it also leaves cell 9 empty.
    const board_case cases[] = {
        {"every coin home", [] {}, 1},
        {"19 pixels off in x and y still counts", [] { coins_list[12].x += 19; coins_list[12].y -= 19; }, 1},
        {"20 pixels off in x is outside the cell", [] { coins_list[12].x += 20; }, 0},
        {"20 pixels off in y is outside the cell", [] { coins_list[3].y -= 20; }, 0},
        {"any kind-1 coin completes a top cell", [] { std::swap(coins_list[1], coins_list[8]); }, 1},
        {"two coins of one kind swapped", [] {
             std::swap(coins_list[10].x, coins_list[15].x);   // kinds 2 and 2
         }, 1},
        {"two kinds swapped", [] { std::swap(coins_list[9].x, coins_list[10].x); }, 0},
        {"a second coin in a cell", [] { coins_list[9].x = coins_cell_x(1) + 5; coins_list[9].y = coins_cell_y(1); }, 0},
        {"a cell left empty", [] { coins_list[16].x = 500; coins_list[16].y = 480; }, 0},
    };
    for (const board_case& bc : cases) {
        SCOPED_TRACE(bc.name);
        all_home();
        bc.change();
        EXPECT_EQ(coins_is_solved(), bc.solved);
    }
}

TEST(coins_rules, raising_moves_a_coin_to_the_top_and_keeps_the_others_in_order) {
    coins_build();
    // The built order is 1 to 16. Raising coin 3 gives 1, 2, 4, 5 and so on to 16, then 3: the
    // coins above it each slide down one index, and those below stay.
    coins_raise_coin(3);
    EXPECT_EQ(coins_order[16], 3);
    EXPECT_EQ(coins_order[3], 4);
    EXPECT_EQ(coins_order[2], 2);
    coins_raise_coin(3);   // already on top
    EXPECT_EQ(coins_order[16], 3);
    EXPECT_EQ(coins_order[15], 16);
}

TEST(coins_rules, reset_scatters_every_coin_inside_the_box) {
    coins_build();
    EXPECT_EQ(coins_min_x, 87);
    EXPECT_EQ(coins_max_x, 930);
    EXPECT_EQ(coins_min_y, 416);
    EXPECT_EQ(coins_max_y, 540);
    seed_rnd(3);
    coins_reset();
    // Index 0 is unused. A coin listed twice would count 2 here and leave another coin at 0.
    std::vector<int> seen(17, 0);
    for (int i = 1; i <= 16; i++) {
        EXPECT_GE(coins_list[i].x, 87);
        EXPECT_LE(coins_list[i].x, 930);
        EXPECT_GE(coins_list[i].y, 416);
        EXPECT_LE(coins_list[i].y, 540);
        seen[coins_order[i]]++;
    }
    for (int i = 1; i <= 16; i++) EXPECT_EQ(seen[i], 1) << "the drawing order is a permutation";
}

// ---------------------------------------------------------------- the screen

TEST(coins_screen, scene_26_opens_it_and_carrying_every_coin_home_solves_it) {
    harness_start();
    harness_give_character("tester");
    coins_board_img = nullptr;
    // Scene 27 turns left into 26 once more than fourteen games are mastered.
    for (int i = 1; i <= 15; i++) games[i].state = 3;
    program = "scene";
    go_to_scene(27);
    walk_into_puzzle(26, "coins");
    harness_pass(2);
    ASSERT_NE(coins_board_img, nullptr);
    harness_shot("coins_fresh.png");

    solve_coins();
    ASSERT_EQ(coins_solved, 1);
    EXPECT_EQ(puzzle_is_solved("coins"), 1);
    EXPECT_EQ(puzzle_finale_done("coins"), 1);
    EXPECT_EQ(hotspot_is_visible(15, 1), 1);
    EXPECT_NE(coins_clue_img, nullptr);

    // Solved: a click takes no coin.
    harness_click(coins_cell_x(5), coins_cell_y(5));
    harness_settle();
    EXPECT_EQ(coins_held, 0);
    harness_pass(1100);   // the clue fades in over ten seconds
    harness_shot("coins_solved.png");
    // The point lies 30 pixels in from (332, 50) on both axes, and the shift by 16 picks out the
    // red channel.
    uint32_t clue = harness_pixel(332 + 30, 50 + 30);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";

    // A right click leaves to scene 27, and scene 26 opens the solved board again.
    harness_click(600, 200, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 27);
    go_to_scene(26);
    // No pass runs in between, so go_to_scene itself has to switch to the puzzle.
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "coins");
}

TEST(coins_screen, a_carried_coin_follows_the_pointer_inside_the_box_and_a_right_click_drops_it) {
    start_in_scene_26();
    // The top coin is chosen because no other coin can cover its centre, so a click there has to
    // take it.
    int i = coins_order[16];
    int x = coins_list[i].x, y = coins_list[i].y;
    harness_click(x, y);
    harness_settle();
    ASSERT_EQ(coins_held, i);
    // The pointer goes beyond the box on both axes and the coin stops at the limits: x 1000
    // becomes 930 and y 760 becomes 540. The move to (5, 5) tests the opposite corner in the same
    // way.
    harness_move(1000, 760);
    harness_settle();
    EXPECT_EQ(coins_list[i].x, 930);
    EXPECT_EQ(coins_list[i].y, 540);
    harness_move(5, 5);
    harness_settle();
    EXPECT_EQ(coins_list[i].x, 87);
    EXPECT_EQ(coins_list[i].y, 416);
    // One right click both drops the coin and leaves the screen. The pointer is still at (5, 5),
    // so the coin has to stay in the corner where it was held.
    harness_click(5, 5, 2);
    harness_settle();
    EXPECT_EQ(coins_held, 0);
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 27);
    EXPECT_EQ(coins_list[i].x, 87);
}

// A coin is taken by its drawn disc only: a click 53 pixels up and left of
// the top coin's centre, in the middle of the coin beneath, takes that one.
TEST(coins_screen, a_click_beside_the_top_coin_takes_the_coin_under_the_pointer) {
    start_in_scene_26();
    int below = coins_order[15], top = coins_order[16];
    // Only the positions are set; the deal has already decided which coin is on top. The click at
    // (243, 492) is 2 pixels from the lower coin's centre on each axis, but 33 and 42 from the
    // upper one's.
    coins_list[below].x = 245, coins_list[below].y = 494;
    coins_list[top].x = 276, coins_list[top].y = 534;
    harness_pass();
    harness_click(243, 492);
    harness_settle();
    EXPECT_EQ(coins_held, below);
}

TEST(coins_screen, the_solver_finishes_any_deal_even_coins_piled_up_or_filling_the_wrong_cells) {
    start_in_scene_26();
    ASSERT_NE(coins_board_img, nullptr);
    struct deal_case {
        const char* name;
        int seed;
        void (*lay)();
    };
    // Each lay runs after the shuffle and replaces the positions but not the drawing order. In the
    // pile, a click reaches only the topmost coin under the pointer, so the solver has to work
    // down through it. In the last case 17 - i sends coin 1 to cell 16 and coin 16 to cell 1, so
    // cells are occupied before their own coins arrive.
    const deal_case cases[] = {
        {"seed 1", 1, [] {}},
        {"seed 2", 2, [] {}},
        {"seed 3", 3, [] {}},
        {"all in one pile", 4, [] {
             for (int i = 1; i <= coins_count; i++) coins_list[i].x = 500, coins_list[i].y = 480;
         }},
        {"every cell holding another's coin", 5, [] {
             for (int i = 1; i <= coins_count; i++)
                 coins_list[i].x = coins_cell_x(17 - i), coins_list[i].y = coins_cell_y(17 - i);
         }},
    };
    for (const deal_case& dc : cases) {
        SCOPED_TRACE(dc.name);
        // Seeding before the shuffle gives each case the same deal on every run.
        seed_rnd(dc.seed);
        coins_reset();
        dc.lay();
        solve_coins();
        EXPECT_EQ(coins_solved, 1);
        // Tests the positions themselves, so the result does not rest on the coins_solved flag
        // alone.
        EXPECT_EQ(coins_is_solved(), 1);
    }
}
