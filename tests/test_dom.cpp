// Dominoes: placements, the Wizard's choice, the board that grows with the
// wins (kept to 6 x 6 whatever the win count), and rounds played through
// real clicks up to the fourth win and its reward.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "games/dom.h"
#include "games_test_util.h"
#include "harness.h"
#include "shell/state.h"
#include "solve/solve.h"
#include "shell/tables.h"
#include "world/title.h"

namespace {

class dom : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("Drune");
        seed_rnd(5);
    }
};

void empty_board(int n) {
    std::memset(dom_board, 0, sizeof dom_board);
    dom_size = n;
    dom_counts[1] = dom_counts[2] = 0;
}

void put(int side, int r, int c) {
    dom_board[r][c] = side;
    if (side == 1) dom_board[r][c + 1] = 3;
    else dom_board[r + 1][c] = 3;
}

TEST_F(dom, placements_and_the_wizards_choice) {
    empty_board(3);
    EXPECT_EQ(dom_count_moves(1), 6);
    EXPECT_EQ(dom_count_moves(2), 6);
    put(1, 2, 1);   // the middle row's left pair
    EXPECT_EQ(dom_count_moves(1), 4);
    EXPECT_EQ(dom_count_moves(2), 2);   // only the right column is left upright

    // The Wizard's choice leaves the player the fewest placements, and
    // equal choices are taken at random; the board is left as it was.
    empty_board(4);
    std::set<std::pair<int, int>> chosen;
    for (int i = 0; i < 200; i++) {
        int r, c;
        int left = dom_wizard_choice(r, c);
        EXPECT_EQ(left, 8);   // an upright domino in the middle columns blocks four of twelve
        EXPECT_TRUE(c == 2 || c == 3) << r << " " << c;
        chosen.insert({r, c});
    }
    EXPECT_GT(chosen.size(), size_t(2));
    EXPECT_EQ(dom_count_moves(1), 12);

    // No upright placement: no choice.
    empty_board(3);
    put(1, 1, 1);
    put(1, 2, 2);
    put(1, 3, 1);
    int r, c;
    EXPECT_EQ(dom_wizard_choice(r, c), 1000);
}

TEST_F(dom, board_size_follows_the_wins_and_stays_on_the_board) {
    enter_game_from_scene("dom", 14);
    const struct {
        int wins, size;
    } cases[] = {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {5, 6}, {9, 6}, {-2, 3}};
    for (const auto& k : cases) EXPECT_EQ(dom_size_for(k.wins), k.size) << k.wins;
    // A next size beyond the board (as a damaged win count would ask) gives
    // the largest board, played to its end without touching past it.
    games[game_index].wins = 2;
    dom_next_size = 9;
    dom_reset();
    EXPECT_EQ(dom_size, 6);
    EXPECT_EQ(dom_x0, 212);
    EXPECT_EQ(dom_count_moves(1), 30);
    while (dom_result() == 0) {
        int rr, cc;
        if (dom_wizard_choice(rr, cc) == 1000) break;
        put(2, rr, cc);
    }
    // The fourth win's new round starts again on 3 x 3.
    games[game_index].wins = 4;
    dom_next_size = 7;
    dom_reset();
    EXPECT_EQ(dom_size, 3);
    EXPECT_EQ(games[game_index].wins, 0);
    EXPECT_EQ(dom_x0, 362);   // half of 3 cells is 150 pixels
}

TEST_F(dom, clicks_place_only_on_a_free_pair_and_never_in_the_last_column) {
    enter_game_from_scene("dom", 14);
    games[game_index].wins = 0;
    dom_next_size = 3;
    dom_reset();
    const struct {
        int x, y;
        int placed;
        int r, c;
    } cases[] = {
        {362 + 250, 234 + 50, 0, 0, 0},     // the last column
        {362 + 100, 234 + 100, 1, 1, 1},    // a corner shared by four cells: the first in scan order
        {362 + 150, 234 + 50, 0, 0, 0},     // now taken
        {362 + 50, 234 + 250, 1, 3, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
        mouse_x = k.x;
        mouse_y = k.y;
        EXPECT_EQ(dom_click(), k.placed);
        if (k.placed) {
            EXPECT_EQ(dom_board[k.r][k.c], 1);
            EXPECT_EQ(dom_board[k.r][k.c + 1], 3);
        }
    }
    EXPECT_EQ(dom_counts[1], 2);
}

TEST_F(dom, equal_counts_end_the_round_with_no_result) {
    enter_game_from_scene("dom", 14);
    int wins = games[game_index].wins;
    empty_board(3);
    put(1, 1, 1);
    put(2, 2, 3);
    put(1, 3, 1);
    put(2, 2, 1);   // overlaps nothing left: fill the rest
    dom_board[2][2] = 3;
    dom_counts[1] = 2;
    dom_counts[2] = 2;
    dom_state = 1;
    dom_result_done = 0;
    ASSERT_EQ(dom_result(), 3);
    harness_pass();
    EXPECT_EQ(dom_state, 0);
    EXPECT_EQ(dom_result_done, 1);
    EXPECT_EQ(games[game_index].wins, wins);
    EXPECT_EQ(pointer_on, 1);
}

// ---------------------------------------------------------------- played through clicks

TEST_F(dom, four_rounds_won_on_growing_boards_start_the_reward) {
    enter_game_from_scene("dom", 14);
    ASSERT_EQ(dom_size, 3);
    master_dom();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(dom_size, 6) << "the fourth win came on the largest board";
    EXPECT_EQ(program, "batik");
    EXPECT_EQ(dom_reward_started, 1);
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "dom");
}

TEST_F(dom, the_wizard_wins_against_a_careless_player_and_a_right_click_leaves) {
    enter_game_from_scene("dom", 14);
    games[game_index].wins = 1;
    dom_next_size = 4;
    harness_click(512, 730);
    harness_settle();
    // The careless player lays its dominoes down the right-hand pairs first.
    for (int turn = 0; turn < 40 && dom_result() == 0; turn++) {
        for (int i = 0; i < 20 && dom_state == 2; i++) harness_pass();
        if (dom_result() != 0) break;
        int n = dom_size, pr = 0, pc = 0;
        for (int c = n - 1; c >= 1 && !pr; c--)
            for (int r = n; r >= 1 && !pr; r--)
                if (!dom_board[r][c] && !dom_board[r][c + 1]) pr = r, pc = c;
        harness_click(dom_x0 + dom_cell * (pc - 1) + 50, dom_y0 + dom_cell * (pr - 1) + 50);
        harness_settle();
    }
    harness_pass();
    EXPECT_EQ(dom_result(), 2);
    EXPECT_EQ(games[game_index].wins, 1);
    EXPECT_EQ(dom_size, 4);   // a loss keeps the size
    harness_click(500, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 14);
}

}  // namespace
