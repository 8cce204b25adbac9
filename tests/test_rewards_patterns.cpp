// The pattern rewards: the turtle patterns (batik, mancala magic), the
// fractal zoom, the ring pattern with its flood fill, the rosette and the
// chaos game. Rules on plain buffers and states, then each reward replayed
// from the game book as a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "book_util.h"
#include "harness.h"
#include "rewards/mandel.h"
#include "rewards/oval2.h"
#include "rewards/pattern.h"
#include "rewards/reward.h"
#include "rewards/sier.h"
#include "rewards/turtle.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/title.h"

namespace {

class reward_patterns : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("Osko");
    }
};

// ---------------------------------------------------------------- flood fill

constexpr uint32_t W = 0xFFFFFFFFu, B = 0xFF000000u, F = 0xFFFF8000u;

struct image {
    int w, h;
    std::vector<uint32_t> px;
    image(int w, int h) : w(w), h(h), px(size_t(w) * h, B) {}
    uint32_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    void box(int x0, int y0, int x1, int y1) {   // a white outline, its sides beyond the image left out
        for (int x = x0; x <= x1; x++) {
            if (y0 >= 0) at(x, y0) = W;
            if (y1 < h) at(x, y1) = W;
        }
        for (int y = std::max(y0, 0); y <= std::min(y1, h - 1); y++) at(x0, y) = at(x1, y) = W;
    }
    int count(uint32_t c) const {
        int n = 0;
        for (uint32_t p : px) n += p == c;
        return n;
    }
};

TEST_F(reward_patterns, flood_fill_cases) {
    struct {
        const char* what;
        std::function<void(image&)> draw;
        int sx, sy;
        int filled;   // pixels of the fill colour afterwards
    } cases[] = {
        {"a convex box fills its inside only", [](image& im) { im.box(10, 10, 29, 29); }, 20, 20, 18 * 18},
        // A comb: 60 teeth hanging from a bar leave 60 pockets open below
        // the bar, far more pending seeds than a 99-value stack holds.
        {"a comb of pockets overflows no stack",
         [](image& im) {
             im.box(2, 2, 245, 60);
             for (int k = 0; k < 60; k++)
                 for (int y = 3; y <= 50; y++) im.at(5 + 4 * k, y) = W;
         },
         3, 55, -1},
        {"an area touching column 0 stops at its first span",
         [](image& im) {
             for (int x = 0; x < 40; x++) im.at(x, 10) = im.at(x, 20) = W;
         },
         5, 15, 0},
        // Boxes whose top or bottom side lies beyond the image: rows 0 to 28, and 51 to 79.
        {"an area open to the top row fills that row too", [](image& im) { im.box(10, -1, 29, 29); }, 20, 20, 18 * 29},
        {"an area open to the bottom row fills that row too", [](image& im) { im.box(10, 50, 29, 80); }, 20, 60,
         18 * 29},
        {"a seed outside the buffer fills nothing", [](image& im) { im.box(10, 10, 29, 29); }, 400, 20, 0},
        {"a seed of the fill colour does nothing", [](image& im) { im.at(20, 20) = F; }, 20, 20, 1},
    };
    for (auto& c : cases) {
        image im(250, 80);
        c.draw(im);
        int black_before = im.count(B);
        flood_fill(im.px.data(), c.sx, c.sy, F, im.w, im.h);
        if (c.filled >= 0) {
            EXPECT_EQ(im.count(F), c.filled) << c.what;
        } else {
            // Every black pixel inside the comb's frame is filled, none outside.
            int inside_black = 0;
            for (int y = 3; y < 60; y++)
                for (int x = 3; x < 245; x++) inside_black += im.at(x, y) == B;
            EXPECT_EQ(inside_black, 0) << c.what;
            EXPECT_EQ(im.at(1, 1), B) << c.what;
            EXPECT_EQ(im.count(F) + im.count(B), black_before) << c.what;
            EXPECT_GT(flood_stack.size(), 100u) << c.what;
        }
    }
}

// Two white rings about the centre: the ray finds the gap between them, and
// the fill paints that gap and nothing else; a blot at one rotation's sample
// point keeps the gap from being filled anywhere.
TEST_F(reward_patterns, symmetric_fill_paints_gaps_black_in_every_rotation) {
    const int w = 400, h = 300, cx = w / 2, cy = h / 2;
    auto rings = [&] {
        image im(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                float d = std::sqrt(float((x - cx) * (x - cx) + (y - cy) * (y - cy)));
                if ((d >= 40 && d < 44) || (d >= 100 && d < 104)) im.at(x, y) = W;
            }
        return im;
    };
    image im = rings();
    std::vector<int> radii = pattern_ray_radii(im.px.data(), w, h, 0);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0], 44 + 8, 1);
    pattern_fill_symmetric(im.px.data(), w, h, 4, 0, F);
    EXPECT_EQ(im.at(cx + 70, cy), F);   // the gap between the rings
    EXPECT_EQ(im.at(cx, cy), B);        // inside the inner ring: no radius before it
    EXPECT_EQ(im.at(5, 5), B);          // outside the outer ring: the last radius is dropped

    image blotted = rings();
    int r = radii[0];
    blotted.at(cx + r, cy) = W;   // the sample point of the rotation at 90 degrees
    pattern_fill_symmetric(blotted.px.data(), w, h, 4, 0, F);
    EXPECT_EQ(blotted.count(F), 0);

    // A ray whose rotated points leave the buffer (a 180-degree turn of a
    // radius longer than half the height) drops that radius instead of
    // reading outside.
    image tall(w, h);
    for (int x = 0; x < w; x++) tall.at(x, 10) = tall.at(x, 4) = W;
    pattern_fill_symmetric(tall.px.data(), w, h, 2, 0, F);
    EXPECT_EQ(tall.count(F), 0);
}

// ---------------------------------------------------------------- the turtle patterns

TEST_F(reward_patterns, turtle_reset_pairs_headings_and_margin) {
    turtle_reset_state();
    std::set<int> counts;
    for (int k = 0; k < 300; k++) {
        batik_reset();
        int n = batik_pairs;
        counts.insert(n);
        if (n % 2 == 1) { EXPECT_FLOAT_EQ(batik_turtles[1].h, 90); }
        for (int j = 1; j <= n; j++) {
            EXPECT_FLOAT_EQ(batik_turtles[2 * j].h, batik_turtles[2 * j - 1].h);
            EXPECT_NEAR(batik_turtles[2 * j - 1].h - batik_turtles[1].h, (j - 1) * 360.0f / n, 1e-3);
            EXPECT_FLOAT_EQ(batik_turtles[2 * j].x, 256);
        }
    }
    EXPECT_EQ(counts, (std::set<int>{4, 5, 6, 8, 9, 10, 12}));

    // A pattern ends at the first step that would cross the margin, and its
    // pause follows; the turtles that stayed inside still moved.
    mancala_magic_reset();
    int steps = 0;
    while (!turtle_step(mancala_magic_state) && steps < 2000) steps++;
    EXPECT_LT(steps, 1001);
    EXPECT_EQ(mancala_magic_state.cur_interval, 4000);
    for (int t = 1; t <= 2 * mancala_magic_pairs; t++) {
        EXPECT_GT(mancala_magic_turtles[t].x, 25);
        EXPECT_LT(mancala_magic_turtles[t].x, 768 - 25);
    }
}

// ---------------------------------------------------------------- the fractal zoom

TEST_F(reward_patterns, mandel_sequences_cycle_and_a_click_starts_the_next) {
    mandel_reset_state();
    mandel_seq = 6;
    mandel_next_sequence();
    EXPECT_EQ(mandel_seq, 7);
    EXPECT_EQ(mandel_levels, 7);
    mandel_next_sequence();
    EXPECT_EQ(mandel_seq, 2);   // row 1 is never a sequence
    // One whole sequence, tick by tick: the bars close in about 100 ticks,
    // each level takes 80, the zoom-out ends on the snapshot.
    int ticks = 0, close_ticks = 0;
    while (mandel_state == 1 && ticks < 500) {
        mandel_draw();
        mandel_tick();
        ticks++;
    }
    close_ticks = ticks;
    EXPECT_NEAR(close_ticks, 100, 1);
    ASSERT_NE(mandel_snapshot_img, nullptr);
    while (mandel_state == 2 && ticks < 5000) mandel_tick(), ticks++;
    EXPECT_NEAR(ticks - close_ticks, 80 * 15, 2);
    picture* last_prev = nullptr;
    while (mandel_state == 3 && ticks < 10000) {
        last_prev = mandel_prev_img;
        mandel_tick();
        ticks++;
    }
    EXPECT_EQ(mandel_state, 4);
    EXPECT_EQ(last_prev, mandel_snapshot_img);
    while (mandel_state == 4 && ticks < 12000) mandel_tick(), ticks++;
    EXPECT_EQ(mandel_state, 5);
    mandel_tick();
    EXPECT_EQ(mandel_seq, 3);
    EXPECT_EQ(mandel_state, 1);
    EXPECT_EQ(mandel_snapshot_img, nullptr);
    EXPECT_FLOAT_EQ(mandel_edge_pos[1], 1024);
}

// ---------------------------------------------------------------- the rosette

TEST_F(reward_patterns, oval2_handles_bounce_within_the_petal) {
    oval2_reset_state();
    for (int trial = 0; trial < 200; trial++) {
        oval2_pos[1] = 1, oval2_vel[1] = -1;     // reaches 0: turns, jumps 0..6
        oval2_pos[2] = 340, oval2_vel[2] = 1;    // reaches 341: turns, jumps back 0..6
        oval2_pos[3] = 100, oval2_vel[3] = 1;
        oval2_step();
        EXPECT_EQ(oval2_vel[1], 1);
        EXPECT_GE(oval2_pos[1], 0);
        EXPECT_LE(oval2_pos[1], 6);
        EXPECT_EQ(oval2_vel[2], -1);
        EXPECT_GE(oval2_pos[2], 335);
        EXPECT_LE(oval2_pos[2], 341);
        EXPECT_EQ(oval2_pos[3], 101);
    }
}

// ---------------------------------------------------------------- the chaos game

TEST_F(reward_patterns, sier_moves_halfway_and_clicks_step_the_stages) {
    game_name = "links";
    reward_return_program = "game_book";
    start_reward();
    ASSERT_EQ(program, "sier");
    harness_pass(2);
    ASSERT_EQ(sier_state, 1);
    EXPECT_FLOAT_EQ(sier_x, 512);
    // A click on the green corner moves the point halfway up to it.
    harness_click(512, 40);
    harness_settle();
    EXPECT_FLOAT_EQ(sier_x, 512);
    EXPECT_FLOAT_EQ(sier_y, (497 + 40) / 2.0f);
    // A click on nothing does nothing; a click on the point starts the moves,
    // the first in the very next pass.
    harness_click(300, 300);
    harness_settle();
    EXPECT_EQ(sier_state, 1);
    harness_click(512, int(sier_y));
    harness_drain();
    EXPECT_EQ(sier_state, 2);
    float y = sier_y;
    harness_pass(1);
    EXPECT_NE(sier_y, y);
    harness_click(600, 600);
    harness_settle();
    EXPECT_EQ(sier_state, 3);
    EXPECT_EQ(pointer_on, 0);
    harness_pass(50);
    harness_click(600, 600);
    harness_settle();
    EXPECT_EQ(sier_state, 4);
    harness_pass(210);   // 4000 ms at 20 ms a tick, and then some
    EXPECT_EQ(sier_state, 5);
    harness_click(600, 600, 2);
    harness_settle();
    EXPECT_EQ(program, "game_book");
}

// ---------------------------------------------------------------- each reward from the game book

TEST_F(reward_patterns, each_replays_from_the_game_book_draws_and_returns) {
    struct {
        const char* game;
        const char* screen;
        int ticks;
    } cases[] = {
        {"dom", "batik", 80},  {"mancala", "mancala_magic", 80}, {"draughts", "mandel", 80},
        {"cards", "pattern", 12}, {"pawns", "oval2", 40},          {"links", "sier", 40},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(replay_from_game_book(c.game, c.screen)) << c.game;
        EXPECT_EQ(reward_return_program, "game_book");
        harness_pass(c.ticks / 2);
        harness_click(400, 300);
        harness_settle();
        harness_pass(c.ticks / 2);
        EXPECT_EQ(program, c.screen) << c.game;
        // Something is drawn across the screen, not only a caption.
        int lit = 0;
        for (int y = 8; y < 720; y += 16)
            for (int x = 8; x < 1024; x += 16) lit += (harness_pixel(x, y) & 0xFFFFFF) != 0;
        EXPECT_GT(lit, 40) << c.game;
        if (const char* d = std::getenv("QUILLORA_SHOTS")) harness_shot(std::string(d) + "/reward_" + c.screen + ".png");
        harness_click(500, 500, 2);
        harness_settle();
        EXPECT_EQ(program, "game_book") << c.game;
        EXPECT_EQ(pointer_on, 1) << c.game;
    }
}

// Saved while a reward runs, with or without a way back on file: the load
// resumes in the reward, which draws and leaves on a right click.
TEST_F(reward_patterns, a_progress_file_saved_in_a_reward_resumes_in_a_working_screen) {
    const struct {
        const char* game;
        const char* screen;
    } cases[] = {{"dom", "batik"},   {"mancala", "mancala_magic"}, {"draughts", "mandel"},
                 {"cards", "pattern"}, {"pawns", "oval2"},         {"links", "sier"}};
    for (const auto& c : cases) {
        for (const char* back : {"game_book", ""}) {
            SCOPED_TRACE(std::string(c.screen) + " back to '" + back + "'");
            harness_start();
            harness_make_progress("Faltz");
            game_name = c.game;
            reward_return_program = back;
            program = c.screen;
            save_progress();
            std::string folder = harness_dir();
            harness_start_in(folder);
            harness_give_character("Faltz");
            load_progress();
            leave_icons_screen();
            EXPECT_EQ(program, c.screen);
            harness_pass(15);
            int lit = 0;
            for (int y = 8; y < 720; y += 16)
                for (int x = 8; x < 1024; x += 16) lit += (harness_pixel(x, y) & 0xFFFFFF) != 0;
            EXPECT_GT(lit, 40);
            harness_click(500, 500, 2);
            harness_settle();
            EXPECT_EQ(program, *back ? back : "scene");
        }
    }
}

}   // namespace
