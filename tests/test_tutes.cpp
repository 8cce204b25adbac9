// The picture tutorials: opened from their book pages, stepped through by
// clicks, alternating each picture with the one before, and left again.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/display.h"
#include "shell/state.h"
#include "shell/tutes.h"
#include "world/pages.h"
#include "world/title.h"

namespace {

class tutes : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        option_sound = 0;
        return_program = "game";
    }
    // Opens the tutorial of a game from its book page, as a reader does.
    void open(const std::string& game, const std::string& page) {
        game_name = game;
        program = page;
        harness_pass(1);
        harness_click(600, 400);
        harness_settle();
        ASSERT_EQ(program, "tute");
        ASSERT_EQ(tute_ready, 1);
    }
};

TEST_F(tutes, clicking_through_every_page_returns_to_the_book) {
    struct {
        const char* game;
        const char* page;
        int pages;
    } cases[] = {{"bs", "how_to_win", 8}, {"draughts", "how_to_play", 5}};
    for (const auto& c : cases) {
        open(c.game, c.page);
        EXPECT_EQ(pointer_on, 0);
        EXPECT_EQ(tute.n, c.pages);
        EXPECT_EQ(tute.current, 1);
        for (int k = 2; k <= c.pages; k++) {
            harness_click(300, 300);
            harness_settle();
            EXPECT_EQ(tute.current, k) << c.game;
            EXPECT_EQ(program, "tute");
            EXPECT_NE(tute.curr_img, nullptr) << c.game << " page " << k;
            EXPECT_FALSE(tute.text[k].empty()) << c.game << " caption " << k;
        }
        harness_click(300, 300);
        harness_settle();
        EXPECT_EQ(program, c.page);
        EXPECT_EQ(pointer_on, 1);
    }
}

TEST_F(tutes, a_right_click_leaves_at_once_and_the_next_opening_starts_again) {
    open("bs", "how_to_win");
    harness_click(300, 300);
    harness_click(300, 300);
    harness_settle();
    ASSERT_EQ(tute.current, 3);
    harness_click(300, 300, 2);
    harness_settle();
    EXPECT_EQ(program, "how_to_win");
    EXPECT_EQ(pointer_on, 1);
    open("bs", "how_to_win");
    EXPECT_EQ(tute.current, 1);
}

TEST_F(tutes, pictures_alternate_once_a_second) {
    open("draughts", "how_to_play");
    // page 1 shows the same picture both ways
    EXPECT_EQ(tute.prev_img, tute.curr_img);
    left_click = 1;
    tute_frame();
    ASSERT_EQ(tute.current, 2);
    EXPECT_NE(tute.prev_img, tute.curr_img);
    int shown = tute.curr;
    platform_advance_clock(900);
    tute_frame();
    EXPECT_EQ(tute.curr, shown);
    platform_advance_clock(200);
    tute_frame();
    EXPECT_EQ(tute.curr, 1 - shown);
    platform_advance_clock(1001);
    tute_frame();
    EXPECT_EQ(tute.curr, shown);
}

// A game without a tutorial (a damaged progress file can name any game)
// goes straight back to its page.
TEST_F(tutes, a_game_without_a_tutorial_goes_back) {
    game_name = "chess";
    program = "tute";
    tute_ready = 0;
    pointer_on = 0;
    tute_frame();
    EXPECT_EQ(program, "how_to_play");
    EXPECT_EQ(pointer_on, 1);
}

}  // namespace
