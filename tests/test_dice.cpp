// Dice, the win badge and the move arrows.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/dice.h"
#include "shell/tables.h"
#include "widget_frames.h"

namespace {

class dice_test : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        set_clear_color(40, 110, 70);
        cls();
    }
};

bool is_red(uint32_t p) { return red_of(p) > 180 && green_of(p) < 90 && blue_of(p) < 90; }

TEST_F(dice_test, a_roll_shows_20_frames_and_ends_on_a_plain_face_drawn_from_the_seed) {
    seed_rnd(2024);
    const int n = add_dice(10, 10);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(add_dice(926, 10), 2);
    EXPECT_EQ(dice_count, 2);

    for (int roll = 0; roll < 30; roll++) {
        // The same draws again: 19 faces from 1..12, then the result from 1..6.
        const uint32_t seed = 77 + roll;
        seed_rnd(seed);
        int want = 0;
        for (int i = 1; i <= 19; i++) rand_int(1, 12);
        want = rand_int(1, 6);
        seed_rnd(seed);
        const long presents = flip_count();
        const int t = millisecs();
        const int got = roll_dice(2);
        EXPECT_EQ(got, want);
        EXPECT_EQ(dice[2].val, got);
        EXPECT_EQ(flip_count() - presents, 20);
        EXPECT_EQ(millisecs() - t, 1000);
    }
}

TEST_F(dice_test, a_die_redraws_its_own_background) {
    add_dice(200, 200);
    dice[1].val = 1;
    const uint32_t before = back_pixel(203, 203);   // a corner outside the face
    draw_dice(1);
    set_clear_color(250, 250, 250);
    cls();
    draw_dice(1);
    EXPECT_EQ(back_pixel(203, 203), before);
    dice[1].val = 0;   // nothing shown
    cls();
    draw_dice(1);
    EXPECT_EQ(back_pixel(250, 250) & 0xFFFFFF, 0xFAFAFAu);
}

TEST_F(dice_test, badge_shows_the_current_games_wins_up_to_four) {
    game_index = 3;
    // A lit star has a pale centre, an unlit one a dark one; stars sit 30 apart from x 23.
    struct c {
        int wins, lit;
    };
    const c cases[] = {{0, 0}, {3, 3}, {4, 4}, {7, 4}};
    for (const c& k : cases) {
        games[game_index].wins = k.wins;
        cls();
        draw_score(100, 100, 0);
        int lit = 0;
        for (int i = 0; i < 4; i++)
            if (red_of(back_pixel(100 + 23 + 30 * i, 100 + 20)) > 200) lit++;
        EXPECT_EQ(lit, k.lit) << k.wins << " wins";
    }
    // Centred on x by the width of badge 1.
    games[game_index].wins = 4;
    cls();
    draw_score(512, 100, 1);
    EXPECT_GT(red_of(back_pixel(512 - picture_width(score_imgs[1]) / 2 + 23, 120)), 200);
}

TEST_F(dice_test, arrows_follow_the_move) {
    // The chess board: cell (1, 1) at (210, 84), cells of 76; a cell's centre
    // is (210 + 76 (c - 1) + 38, 84 + 76 (r - 1) + 38).
    auto cx = [](int c) { return 210 + 76 * (c - 1) + 38; };
    auto cy = [](int r) { return 84 + 76 * (r - 1) + 38; };
    struct c {
        const char* what;
        int r1, c1, r2, c2;
    };
    const c cases[] = {
        {"along a row", 4, 2, 4, 6}, {"along a row leftwards", 4, 6, 4, 2}, {"up a column", 7, 3, 2, 3},
        {"up right", 6, 2, 3, 5},    {"down left", 3, 5, 6, 2},            {"up left", 6, 5, 3, 2},
        {"down right", 2, 2, 5, 5},  {"knight", 1, 2, 3, 3},
    };
    for (const c& k : cases) {
        cls();
        draw_move_arrow(210, 84, 76, k.r1, k.c1, k.r2, k.c2);
        // Red all along the way from centre to centre (a little in from each end).
        for (int i = 1; i <= 9; i++) {
            const float t = 0.1f * i * 0.9f + 0.05f;
            const int x = int(cx(k.c1) + (cx(k.c2) - cx(k.c1)) * t);
            const int y = int(cy(k.r1) + (cy(k.r2) - cy(k.r1)) * t);
            EXPECT_TRUE(is_red(back_pixel(x, y))) << k.what << " at " << x << "," << y;
        }
        // The head sits on the target cell.
        bool head = false;
        for (int dy = -6; dy <= 6 && !head; dy++)
            for (int dx = -6; dx <= 6; dx++)
                if (is_red(back_pixel(cx(k.c2) + dx, cy(k.r2) + dy))) head = true;
        EXPECT_TRUE(head) << k.what;
        // Nothing red around the start cell's far side.
        const int bx = cx(k.c1) - (cx(k.c2) - cx(k.c1)) / 4, by = cy(k.r1) - (cy(k.r2) - cy(k.r1)) / 4;
        EXPECT_FALSE(is_red(back_pixel(bx, by))) << k.what;
    }
}

}   // namespace
