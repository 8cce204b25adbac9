#include <gtest/gtest.h>

#include <set>

#include "harness.h"
#include "puzzle_walk.h"
#include "solve/solve.h"
#include "puzzles/tunes.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

int lit_count() {
    int n = 0;
    for (int b = 1; b <= 5; b++) n += tunes_buttons[b].on;
    return n;
}

struct tunes_rules : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        puzzle_name = "tunes";
        tunes_buttons_off_img = nullptr;
        tunes_load();
        tunes_reset();
    }
};

}  // namespace

TEST_F(tunes_rules, fragments_are_dealt_once_and_the_test_order_is_a_permutation) {
    std::set<int> dealt, asked;
    for (int b = 1; b <= 5; b++) dealt.insert(tunes_buttons[b].ogg);
    for (int k = 1; k <= 5; k++) asked.insert(tunes_order[k]);
    EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(asked, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tunes_buttons[0].ogg, 0);
    int deal[6];
    for (int b = 1; b <= 5; b++) deal[b] = tunes_buttons[b].ogg;
    tunes_reset();   // the book's reset: a new order, the same deal
    for (int b = 1; b <= 5; b++) EXPECT_EQ(tunes_buttons[b].ogg, deal[b]);
}

TEST_F(tunes_rules, listening_toggles_one_button_and_the_test_asks_in_order) {
    tunes_press(3);
    EXPECT_EQ(tunes_buttons[3].on, 1);
    tunes_press(4);
    EXPECT_EQ(tunes_buttons[3].on, 0);
    EXPECT_EQ(tunes_buttons[4].on, 1);
    tunes_press(4);
    EXPECT_EQ(lit_count(), 0);
    tunes_press(2);
    tunes_press(0);   // the test starts with every button dark
    EXPECT_EQ(lit_count(), 0);
    EXPECT_EQ(tunes_buttons[0].on, 0);
    EXPECT_EQ(tunes_progress, 1);
    tunes_press(0);   // during the test it does nothing
    EXPECT_EQ(tunes_progress, 1);
    tunes_press(tunes_order[1]);
    tunes_press(tunes_order[2]);
    EXPECT_EQ(tunes_progress, 3);
    EXPECT_EQ(lit_count(), 2);
    // An already lit button is wrong: back to listening, the same order next time.
    int order[6];
    for (int k = 1; k <= 5; k++) order[k] = tunes_order[k];
    tunes_press(tunes_order[1]);
    EXPECT_EQ(tunes_progress, 0);
    EXPECT_EQ(tunes_buttons[0].on, 1);
    EXPECT_EQ(lit_count(), 0);
    tunes_press(0);
    for (int k = 1; k <= 5; k++) {
        EXPECT_EQ(tunes_order[k], order[k]);
        tunes_press(tunes_order[k]);
    }
    EXPECT_EQ(tunes_progress, 6);
    EXPECT_EQ(lit_count(), 5);
}

// ---------------------------------------------------------------- the screen

namespace {

int button_x(int b) { return tunes_panel_x + (tunes_boxes[b][0] + tunes_boxes[b][2]) / 2; }
int button_y(int b) { return tunes_panel_y + (tunes_boxes[b][1] + tunes_boxes[b][3]) / 2; }

}  // namespace

TEST(tunes_screen, the_panel_of_scene_83_rises_and_five_right_answers_solve_it) {
    harness_start();
    harness_give_character("tester");
    tunes_buttons_off_img = nullptr;
    option_music = 0;   // the note pictures stand in for the fragments
    walk_into_puzzle(83, "tunes");   // the panel rises as the player arrives
    ASSERT_EQ(program, "puzzle");
    harness_pass(2);
    ASSERT_NE(tunes_buttons_off_img, nullptr);

    // Listening: the lit button shows its fragment's notes.
    harness_click(button_x(2), button_y(2));
    harness_settle();
    EXPECT_EQ(tunes_buttons[2].on, 1);
    harness_shot("tunes_listening.png");
    harness_click(button_x(0), button_y(0));
    harness_settle();
    ASSERT_EQ(tunes_progress, 1);
    // A wrong answer first: back to listening.
    int wrong = tunes_order[1] % 5 + 1;
    harness_click(button_x(wrong), button_y(wrong));
    harness_settle();
    EXPECT_EQ(tunes_progress, 0);
    solve_tunes();   // by the notes shown: the music is off
    EXPECT_EQ(tunes_progress, 6);
    EXPECT_EQ(puzzle_is_solved("tunes"), 1);
    EXPECT_EQ(puzzle_finale_done("tunes"), 1);
    EXPECT_EQ(hotspot_is_visible(10, 1), 1);
    harness_pass(1100);
    harness_shot("tunes_solved.png");
    uint32_t clue = harness_pixel(332 + 60, 300 + 30);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";
    harness_click(500, 100, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 82);
}

TEST(tunes_screen, with_the_music_on_the_fragments_are_told_apart_by_what_plays) {
    harness_start();
    harness_give_character("tester");
    tunes_buttons_off_img = nullptr;
    const int music = option_music;
    option_music = 1;   // no note pictures: only the pieces played tell the fragments
    walk_into_puzzle(83, "tunes");
    ASSERT_EQ(program, "puzzle");
    solve_tunes();
    EXPECT_EQ(tunes_progress, 6);
    EXPECT_EQ(puzzle_is_solved("tunes"), 1);
    option_music = music;
}
