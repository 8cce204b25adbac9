// The cans game: the Wizard's choice of can, the turns and their pace, the
// results, the spill, and rounds played from the shelf in scene 38.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game_test_util.h"
#include "games/cans.h"
#include "games/cans_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "solve/solve.h"
#include "shell/helpers.h"
#include "shell/state.h"

namespace {

using namespace game_test;

class cans : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        seed_rnd(11);
        solve_puzzle("pairs");
    }
};

// Marks the cans of the given values as used, one per value listed.
void use_values(std::initializer_list<int> values) {
    for (int v : values) {
        int k = cans_random_can_of_value(v);
        ASSERT_NE(k, 0) << v;
        cans_list[k].visible = 1;
    }
}

void fresh_round(int total) {
    for (int k = 1; k <= cans_count; k++) cans_list[k].visible = 0;
    cans_total = total;
}

void click_can(int k) {
    const can_type& c = cans_list[k];
    // the middle of the can's box, away from the strips its neighbours share
    harness_click((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
    harness_settle();
}

TEST_F(cans, wizard_aims_at_the_key_totals_then_its_opening_then_any_can) {
    enter_game("cans");
    struct choice_case {
        const char* what;
        int total, opening;
        std::vector<int> used;
        std::set<int> values;   // the values the Wizard may take
    };
    const choice_case cases[] = {
        {"one short of 9", 8, 5, {5, 3}, {1}},
        {"four short of 15", 11, 5, {5, 5, 1}, {4}},
        {"five short of 27", 22, 5, {4, 4, 4, 4, 3, 3}, {5}},
        {"just past a key total", 10, 4, {4, 5, 1}, {5}},
        {"on a key total: its opening", 9, 2, {2, 1, 4, 2}, {2}},
        {"on a key total, the opening gone: six minus it", 9, 2, {2, 2, 2, 2, 1}, {4}},
        {"key value gone, opening 4: any value left", 8, 4, {4, 1, 1, 1, 1}, {2, 3, 4, 5}},
        {"near the end, the key value gone: only what fits", 25, 5, {2, 2, 2, 2}, {1}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; i++) {
            fresh_round(c.total);
            use_values({});
            for (int v : c.used) use_values({v});
            cans_opening = c.opening;
            int k = cans_choose_can();
            ASSERT_NE(k, 0) << c.what;
            ASSERT_FALSE(cans_list[k].visible) << c.what;
            seen.insert(cans_list[k].can);
        }
        EXPECT_EQ(seen, c.values) << c.what;
    }
    // Only cans that pass 27 are left: one of them is taken all the same.
    fresh_round(26);
    for (int k = 1; k <= 16; k++) cans_list[k].visible = 1;   // 5s, 4s, 3s and 2s gone ...
    for (int k = 17; k <= 20; k++) cans_list[k].visible = 1;  // ... and the 1s
    cans_list[13].visible = 0;                                // one 2 left
    cans_opening = 5;
    EXPECT_EQ(cans_choose_can(), 13);
}

TEST_F(cans, wizard_avoids_the_openings_it_has_lost_with_this_run) {
    enter_game("cans");
    const struct {
        std::string beaten;
        std::set<int> openings;
    } cases[] = {{"", {1, 2, 3, 4, 5}}, {"31", {2, 4, 5}}, {"5421", {3}}, {"31524", {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        cans_beaten_openings = c.beaten;
        std::set<int> seen;
        for (int i = 0; i < 300; i++) {
            fresh_round(0);
            int k = cans_choose_can();
            seen.insert(cans_list[k].can);
            EXPECT_EQ(cans_opening, cans_list[k].can);
        }
        EXPECT_EQ(seen, c.openings) << c.beaten;
    }
    // A win notes the opening once.
    cans_beaten_openings = "3";
    cans_opening = 3;
    cans_player_wins();
    cans_opening = 1;
    cans_player_wins();
    EXPECT_EQ(cans_beaten_openings, "31");
}

TEST_F(cans, shuffle_keeps_the_characters) {
    std::multiset<char> want{'1', '2', '3', '4', '5'};
    std::set<std::string> orders;
    for (int i = 0; i < 200; i++) {
        std::string s = cans_shuffle_text("12345");
        EXPECT_EQ(std::multiset<char>(s.begin(), s.end()), want);
        orders.insert(s);
    }
    EXPECT_GT(orders.size(), 30u);
    EXPECT_EQ(cans_shuffle_text(""), "");
}

TEST_F(cans, wizard_moves_a_second_after_the_player_with_the_pointer_hidden) {
    sound_ears ears;
    enter_game("cans");
    cans_reset();
    int t0 = millisecs();
    int wizard_at = -1;
    for (int i = 0; i < 100 && cans_state == 2; i++) {
        harness_pass();
        if (cans_state == 2) EXPECT_EQ(pointer_on, 0);
        else wizard_at = millisecs() - t0;
    }
    EXPECT_GT(wizard_at, 1000);
    EXPECT_LT(wizard_at, 1100);
    EXPECT_EQ(pointer_on, 1);
    ASSERT_EQ(cans_state, 1);
    int total = cans_total;
    // A used can beeps, in any state.
    click_can(cans_last_can);
    EXPECT_EQ(ears.count("beep"), 1);
    EXPECT_EQ(cans_total, total);
    // The player's can passes the turn; another free can during the
    // Wizard's second does nothing.
    int mine = 0, other = 0;
    for (int k = 1; k <= cans_count && !other; k++)
        if (!cans_list[k].visible) (mine ? other : mine) = k;
    click_can(mine);
    EXPECT_EQ(cans_state, 2);
    EXPECT_EQ(cans_total, total + cans_list[mine].can);
    cans_wizard_move();   // too early: nothing yet
    pointer_on = 1;       // the main loop drops the click while it is 0; the game must ignore it too
    click_can(other);
    EXPECT_FALSE(cans_list[other].visible);
}

TEST_F(cans, results_of_reaching_or_passing_27) {
    sound_ears ears;
    enter_game("cans");
    const struct {
        const char* what;
        int total, state, value;   // the mover and its can's value
        int wins_after;            // wins added
        const char* sound;
    } cases[] = {
        {"the player makes 27", 24, 1, 3, 1, "magic"},
        {"the player passes 27", 25, 1, 5, 0, "cello"},
        {"the Wizard makes 27", 22, 2, 5, 0, "cello"},
        {"the Wizard passes 27", 26, 2, 2, 1, "magic"},
    };
    for (const auto& c : cases) {
        fresh_round(c.total);
        games[game_index].wins = 0;
        ears.heard.clear();
        cans_state = c.state;
        cans_opening = 5;
        cans_last_ms = millisecs() - 2000;
        if (c.state == 1) {
            cans_player_take(cans_random_can_of_value(c.value));
        } else {
            // only cans of that value are free
            for (int k = 1; k <= cans_count; k++) cans_list[k].visible = cans_list[k].can != c.value;
            cans_wizard_move();
        }
        EXPECT_EQ(cans_state, 0) << c.what;
        EXPECT_EQ(games[game_index].wins, c.wins_after) << c.what;
        EXPECT_EQ(ears.count(c.sound), 1) << c.what;
    }
    // The spill sounds once per round, the first time the total passes 27.
    ears.heard.clear();
    harness_pass(5);
    EXPECT_EQ(ears.count("waterflow"), 1);
    cans_reset();
    harness_pass(3);
    EXPECT_EQ(ears.count("waterflow"), 1);
}

TEST_F(cans, played_from_the_shelf_to_four_wins_starts_the_kaleidoscope) {
    enter_from_scene(38, 128, 500);
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "cans");
    ASSERT_NE(cans_bgd_img, nullptr);
    master_cans();
    ASSERT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(program, "kaleid");
    EXPECT_EQ(reward_return_program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    harness_pass(3);
    EXPECT_EQ(program, "game");
    // A new round sets the count back and lets the reward come again.
    harness_click(130, 600);
    harness_settle();
    EXPECT_EQ(games[game_index].wins, 0);
    EXPECT_EQ(cans_reward_started, 0);
}

TEST_F(cans, a_round_the_wizard_wins_records_nothing) {
    enter_game("cans");
    games[game_index].wins = 1;
    // The player answers every can with a 1: the Wizard reaches 27 first.
    for (int turn = 0; turn < 30 && cans_state != 0; turn++) {
        for (int i = 0; i < 100 && cans_state == 2; i++) harness_pass();
        if (cans_state != 1) break;
        int k = 0;
        for (int v = 1; v <= 5 && !k; v++)
            if (cans_total + v != 27) k = cans_random_can_of_value(v);
        click_can(k);
    }
    EXPECT_EQ(cans_state, 0);
    if (cans_total == 27) { EXPECT_EQ(games[game_index].wins, 1); }
}

TEST_F(cans, screen_shows_the_water_the_taken_cans_and_the_markers) {
    enter_game("cans");
    games[game_index].wins = 2;
    fresh_round(12);
    cans_state = 1;
    cans_list[1].visible = cans_list[9].visible = cans_list[17].visible = 1;
    cans_last_can = 9;
    harness_move(600, 740);
    harness_settle();
    harness_shot("cans.png");
    pixmap* bgd = load_pixmap("images/cans/bgd.png");
    pixmap* empty = load_pixmap("images/cans/empty.png");
    pixmap* red = load_pixmap("images/cans/red.png");
    ASSERT_TRUE(bgd && empty && red);
    auto rgb = [](uint32_t p) { return p & 0xFFFFFF; };
    auto at = [&](int k) { return std::pair<int, int>{(cans_list[k].x1 + cans_list[k].x2) / 2, (cans_list[k].y1 + cans_list[k].y2) / 2}; };
    auto [x1, y1] = at(1);
    EXPECT_EQ(rgb(harness_pixel(x1, y1)), rgb(read_pixel(empty, x1, y1)));
    auto [x9, y9] = at(9);
    EXPECT_EQ(rgb(harness_pixel(x9, y9)), rgb(read_pixel(red, x9, y9)));
    auto [x5, y5] = at(5);
    EXPECT_EQ(rgb(harness_pixel(x5, y5)), rgb(read_pixel(bgd, x5, y5)));
    // Water up to 12/27 of the column: the bottom is wet, the top dry.
    EXPECT_NE(rgb(harness_pixel(130, 740)), rgb(read_pixel(bgd, 130, 740)));
    EXPECT_EQ(rgb(harness_pixel(130, 320)), rgb(read_pixel(bgd, 130, 320)));
    // Markers 1 and 2 lit, 3 not.
    for (int i = 1; i <= 3; i++) {
        int mx = (cans_marker_boxes[i][0] + cans_marker_boxes[i][2]) / 2;
        int my = (cans_marker_boxes[i][1] + cans_marker_boxes[i][3]) / 2;
        if (i <= 2) EXPECT_NE(rgb(harness_pixel(mx, my)), rgb(read_pixel(bgd, mx, my))) << i;
        else EXPECT_EQ(rgb(harness_pixel(mx, my)), rgb(read_pixel(bgd, mx, my))) << i;
    }
    free_pixmap(bgd);
    free_pixmap(empty);
    free_pixmap(red);
}

}   // namespace
