// Mancala: the deal, sowing on the board as the balls fly, the extra move,
// the capture, the Wizard's look-ahead (which follows the order in which the
// flying balls come to rest), and a game played through real clicks.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "games/mancala.h"
#include "games_test_util.h"
#include "harness.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "solve/solve.h"
#include "world/title.h"

namespace {

using counts_type = std::array<int, 14>;

counts_type board_counts() {
    counts_type c{};
    for (int d = 0; d < 14; d++) c[size_t(d)] = mancala_dish_count(d);
    return c;
}

// Lays the balls out as the counts say (dishes in order, balls in index order).
void set_position(const counts_type& c, int state) {
    mancala_stop_motion();
    mancala_state = 0;   // laying balls out is no one's move
    int ball = 1;
    for (int d = 0; d < 14; d++)
        for (int k = 0; k < c[size_t(d)]; k++) {
            mancala_balls[ball].moving = 0;
            mancala_balls[ball].dish = 14;   // placed by landing, as in play
            mancala_land_ball(ball, d);
            ball++;
        }
    ASSERT_EQ(ball, 49);
    mancala_stop_motion();
    mancala_state = state;
}

class mancala : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("Drune");
        seed_rnd(9);
        enter_game_from_scene("mancala", 93);
    }
    // Runs passes until the balls rest and it is the player's turn or the game is over.
    void settle_move(int max_passes = 20000) {
        for (int i = 0; i < max_passes; i++) {
            if (!mancala_balls_moving() && mancala_state != 2) return;
            harness_pass();
        }
        FAIL() << "the balls never came to rest";
    }
    void click_dish(int d) {
        harness_click(mancala_dish_x[d], mancala_dish_y[d]);
        harness_drain();
    }
};

TEST_F(mancala, deals_24_balls_a_side) {
    for (int round = 0; round < 50; round++) {
        mancala_reset();
        counts_type c = board_counts();
        EXPECT_EQ(c[0] + c[7], 0);
        for (int first : {1, 8}) {
            int sum = 0;
            for (int k = 0; k < 6; k++) {
                int n = c[size_t(first + k)];
                if (k < 5) {
                    EXPECT_GE(n, 3);
                    EXPECT_LE(n, 5);
                } else {
                    EXPECT_GE(n, 0);
                    EXPECT_LE(n, 9);
                }
                sum += n;
            }
            EXPECT_EQ(sum, 24);
        }
        EXPECT_EQ(mancala_state, 1);
    }
}

TEST(mancala_rules, the_last_ball_to_rest_and_the_wizards_sowing) {
    // Where the last ball comes to rest, as the flying group drops them.
    const struct {
        int a, k, mover, last;
    } landings[] = {
        {10, 3, 1, 7},
        {10, 15, 1, 8},    // a second ball into 9 and 8 after one round
        {8, 14, 1, 8},     // two into the store: the second drops there on the crossing, early
        {8, 13, 1, 8},
        {1, 14, 2, 1},
        {3, 3, 2, 0},
        {4, 1, 2, 3},
    };
    for (const auto& l : landings)
        EXPECT_EQ(mancala_last_landing(l.a, l.k, l.mover), l.last) << l.a << " " << l.k << " " << l.mover;

    const struct {
        counts_type before;
        int dish, extra;
        counts_type after;
    } sowings[] = {
        // three balls from dish 3 end in the store: another move
        {{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // the last ball alone in dish 2 takes the facing dish 12
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0}, 3, 0, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // alone, but facing an empty dish: nothing taken
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 0, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // past the store into the player's row, skipping dish 7
        {{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        // fourteen from dish 1: two into the store, and the last ball to
        // rest is the one back in dish 1, alone, which takes dish 13
        {{0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 1, 0, {2 + 1 + 3, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0}},
    };
    for (const auto& s : sowings) {
        int c[14];
        for (int d = 0; d < 14; d++) c[d] = s.before[size_t(d)];
        EXPECT_EQ(mancala_simulate_sow(c, s.dish), s.extra) << s.dish;
        for (int d = 0; d < 14; d++) EXPECT_EQ(c[d], s.after[size_t(d)]) << "dish " << d << " sowing " << s.dish;
    }
}

TEST(mancala_rules, the_wizards_sowing_skips_the_players_store_when_it_wraps_round) {
    // Nine balls from dish 1: past the Wizard's store and round the player's
    // row, over dish 7, into dishes 6 and 5.
    set_position({0, 9, 2, 2, 2, 2, 2, 0, 4, 4, 4, 4, 4, 9}, 2);
    mancala_start_sowing(1);
    std::vector<int> dests;
    for (int i = 1; i <= mancala_balls_count; i++)
        if (mancala_balls[i].moving) dests.push_back(mancala_balls[i].dest);
    EXPECT_EQ(dests, (std::vector<int>{0, 13, 12, 11, 10, 9, 8, 6, 5}));
    for (int t = 0; t < 100000 && mancala_balls_moving(); t++) mancala_animate();
    EXPECT_EQ(board_counts(), (counts_type{1, 0, 2, 2, 2, 3, 3, 0, 5, 5, 5, 5, 5, 10}));
    EXPECT_EQ(mancala_state, 1);
}

TEST(mancala_rules, wizard_prefers_another_move_to_a_small_capture) {
    seed_rnd(2);
    // Dish 3 ends in the store (1 + 5); dish 6 with one ball lands alone in
    // dish 5 and takes dish 9: 4 balls there lose to the extra move...
    int a[14] = {0, 0, 0, 3, 0, 0, 1, 0, 0, 4, 0, 0, 0, 0};
    EXPECT_EQ(mancala_wizard_choice(a), 3);
    // ...5 balls tie with it, and the later dish replaces the earlier one
    // about one time in three.
    int b[14] = {0, 0, 0, 3, 0, 0, 1, 0, 0, 5, 0, 0, 0, 0};
    int later = 0;
    for (int i = 0; i < 600; i++) later += mancala_wizard_choice(b) == 6;
    EXPECT_GT(later, 150);
    EXPECT_LT(later, 260);
}

TEST_F(mancala, three_balls_from_dish_10_end_in_the_store_and_keep_the_turn) {
    set_position({6, 4, 4, 4, 4, 4, 4, 0, 4, 4, 3, 2, 3, 2}, 1);
    click_dish(10);
    EXPECT_EQ(std::string(mancala_status_text()), "Making your move");
    settle_move();
    counts_type c = board_counts();
    EXPECT_EQ(c[10], 0);
    EXPECT_EQ(c[9], 5);
    EXPECT_EQ(c[8], 5);
    EXPECT_EQ(c[7], 1);
    EXPECT_EQ(mancala_state, 1);
    EXPECT_EQ(mancala_last_dish, 7);
    EXPECT_EQ(std::string(mancala_status_text()), "You have scored another go by ending in your target dish");
    harness_move(300, 700);
    harness_pass(2);
    harness_shot("mancala_extra.png");
}

TEST_F(mancala, fifteen_balls_go_round_past_the_wizards_store) {
    set_position({0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 15, 3, 10, 12}, 1);
    click_dish(10);
    // Watch the player's flight: it never stops in the Wizard's store. The
    // last ball rests in dish 8, so the turn passes and the Wizard's balls
    // are already in the air when the pass ends.
    for (int i = 0; i < 20000 && mancala_state == 1; i++) {
        harness_pass();
        ASSERT_EQ(mancala_dish_count(0), 0);
    }
    EXPECT_EQ(mancala_state, 2);
    counts_type c = board_counts();
    c[size_t(mancala_wizard_dish)] = 0;   // its dish, just emptied
    // one into each of 9, 8, 7, 6..1, 13, 12, 11, 10, then 9 and 8 again
    EXPECT_EQ(c[9], 3);
    EXPECT_EQ(c[8], 3);
    EXPECT_EQ(c[7], 1);
    EXPECT_EQ(c[10], 1);
    EXPECT_EQ(c[13], 13);
}

TEST_F(mancala, a_last_ball_alone_in_an_own_dish_captures_the_facing_dish) {
    // One ball from dish 13 into the empty dish 12, facing dish 2's five.
    set_position({7, 3, 5, 4, 4, 4, 4, 0, 4, 4, 4, 4, 0, 1}, 1);
    int t0 = -1, ticks = 0;
    click_dish(13);
    std::set<std::string> said;
    for (int i = 0; i < 5000 && (mancala_balls_moving() || mancala_state == 1); i++) {
        if (mancala_capture_ticks > 0) {
            if (t0 < 0) t0 = i;
            ticks = i - t0 + 1;
            said.insert(mancala_status_text());
        }
        if (mancala_state == 2) break;
        harness_pass();
    }
    EXPECT_TRUE(said.count("Well done! Extra goodies for you!"));
    EXPECT_GE(ticks, 199);   // |7 - 2| x 40 ticks in flight
    EXPECT_LE(ticks, 201);
    // the five balls of dish 2 and the capturing ball sit in the store, and
    // the turn passed: the Wizard's balls are flying
    EXPECT_EQ(mancala_state, 2);
    EXPECT_EQ(mancala_dish_count(7), 6);
    EXPECT_EQ(mancala_dish_count(12), 0);
    EXPECT_EQ(mancala_dish_count(2), 0);
}

TEST_F(mancala, fourteen_balls_from_dish_8_rest_last_in_dish_8_and_capture) {
    // Two balls reach the store; the one that lands last is back in dish 8,
    // alone, facing dish 6: the capture follows the order the balls come to
    // rest in, and the turn passes.
    set_position({2, 2, 2, 2, 2, 2, 2, 0, 14, 4, 4, 4, 4, 4}, 1);
    click_dish(8);
    int captured = 0;
    for (int i = 0; i < 20000 && mancala_state == 1; i++) {
        if (mancala_capture_dish == 6) captured = 1;
        harness_pass();
    }
    EXPECT_EQ(captured, 1);
    EXPECT_NE(mancala_state, 1);
    EXPECT_GE(mancala_dish_count(7), 2 + 3 + 1);
}

// ---------------------------------------------------------------- a whole game

TEST_F(mancala, games_played_from_scene_93_through_clicks_to_four_wins_start_the_reward) {
    ASSERT_EQ(program, "game");
    master_mancala();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(mancala_state, 0);
    EXPECT_GT(mancala_dish_count(7), mancala_dish_count(0));
    EXPECT_EQ(std::string(mancala_status_text()), "Game Over");
    EXPECT_EQ(program, "mancala_magic");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "mancala");
}

}  // namespace
