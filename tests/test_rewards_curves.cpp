// The curve and tile rewards: pursuit curves, swirl, harmonograph, character
// shower, mirror tiling and symmetric ovals. Their rules on plain values,
// then each reward replayed from the game book as a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "book_util.h"
#include "harness.h"
#include "rewards/hg.h"
#include "rewards/oval.h"
#include "rewards/pursuit.h"
#include "rewards/shower.h"
#include "rewards/swirl.h"
#include "rewards/tiler.h"
#include "rewards/reward.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/title.h"
#include "world/game_book.h"

namespace {

// Checks six rewards at two levels. Rule tests write a reward's global state directly, call one
// step or geometry function and compare the state with worked values. Replay tests enter through
// the game book, let passes run, sample screen pixels and leave by a click with button 2. The
// state is global and outlives a visit, so SetUp starts the harness anew for each test, and rule
// tests set the globals they depend on before the call. Where a reward moves at random, the tests
// repeat the step and check ranges instead of single values.
class reward_curves : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("Osko");
    }
    // The mastered game's gold frame in the game book starts its reward.
    void enter_from_book(const std::string& game, const std::string& screen) {
        replay_from_game_book(game, screen);
        // ASSERT_EQ needs a function that returns void, and a failure leaves just this helper, not
        // the test that called it. The return program is checked on entry because leave_to_book
        // later relies on it.
        ASSERT_EQ(reward_return_program, "game_book");
    }
    void leave_to_book(const std::string& screen) {
        ASSERT_EQ(program, screen);
        // Button 2 is what leaves a reward; the plain clicks elsewhere in these tests go to the
        // reward itself. The pointer must be on again afterwards, since hg and pursuit run with it
        // off.
        harness_click(500, 400, 2);
        harness_settle();
        EXPECT_EQ(program, "game_book");
        EXPECT_EQ(pointer_on, 1);
    }
};

// Counts sampled points, not all pixels: the upper bounds are excluded and step sets the grid, so
// a threshold makes sense just for its own step. The mask drops the top byte, so match sees plain
// red, green and blue.
int count_pixels(int x0, int y0, int x1, int y1, int step, bool (*match)(uint32_t)) {
    int n = 0;
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) n += match(harness_pixel(x, y) & 0xFFFFFF);
    return n;
}

// ---------------------------------------------------------------- harmonograph

TEST_F(reward_curves, hg_curve_points_follow_the_damped_sines) {
    struct {
        float f[5], p[5];
        // Slot 0 of f and p is filler, because the reward numbers its four sines from 1. In the
        // first case each sine is sin 91 = 0.99985, so x is 0.9999 * 256 * 1.9997 = 511.87, cut to
        // 511, and y is 329.92, cut to 329.
        int t;
    } cases[] = {
        {{0, 1, 1, 1, 1}, {0, 90, 90, 90, 90}, 1},      // both pairs at their crest
        {{0, 3, 7, 2, 11}, {0, 10, 200, 45, 300}, 1234},
        {{0, 11, 11, 5, 4}, {0, 360, 1, 180, 90}, 5000},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 4; k++) {
            hg_freq[k] = c.f[k];
            hg_phase[k] = c.p[k];
        }
        const double r = 3.14159265358979 / 180, d = std::exp(-0.0001 * c.t);
        const double want_x = d * 256 * (std::sin((c.f[2] * c.t + c.p[2]) * r) + std::sin((c.f[1] * c.t + c.p[1]) * r));
        const double want_y = d * 165 * (std::sin((c.f[4] * c.t + c.p[4]) * r) + std::sin((c.f[3] * c.t + c.p[3]) * r));
        int x, y;
        hg_point(c.t, x, y);
        // The expected value is worked out in double and cut toward zero. The tolerance of 1 lets
        // a slightly different rounding inside hg_point fall on the other side of a whole number.
        EXPECT_NEAR(x, std::trunc(want_x), 1) << c.t;
        EXPECT_NEAR(y, std::trunc(want_y), 1) << c.t;
    }
}

TEST_F(reward_curves, hg_passes_last_one_one_one_and_two_seconds_then_a_new_curve) {
    game_name = "fn";
    reward_return_program = "game";
    start_reward();
    ASSERT_EQ(program, "hg");
    harness_pass(1);
    ASSERT_EQ(hg_state, 1);
    int seen_pass_at_ms[6] = {};
    const int start = millisecs();
    for (int i = 0; i < 400 && hg_state == 1; i++) {
        harness_pass(1);
        // Notes the time at which each pass is first seen; 0 means not seen yet. The state is
        // tested again after harness_pass because that call may have ended the curve, and hg_pass
        // is then already 5.
        if (hg_state == 1 && !seen_pass_at_ms[hg_pass]) seen_pass_at_ms[hg_pass] = millisecs() - start;
    }
    // The allowance grows by 40 ms a pass because each change is noticed on a tick, so lateness
    // can add up from one pass to the next.
    EXPECT_NEAR(seen_pass_at_ms[2], 1000, 40);
    EXPECT_NEAR(seen_pass_at_ms[3], 2000, 80);
    EXPECT_NEAR(seen_pass_at_ms[4], 3000, 120);
    EXPECT_EQ(hg_pass, 5);
    EXPECT_EQ(hg_state, 0) << "after the black pass's two seconds";
    harness_pass(1);
    EXPECT_EQ(hg_state, 1) << "the next pass starts a new curve";
    EXPECT_EQ(hg_pass, 1);
}

// Red must be full, blue absent and green at most 130, which takes in everything from pure red to
// orange: 0xFF8000 has green 128 and matches.
bool hg_warm(uint32_t c) { return (c >> 16) == 255 && ((c >> 8) & 255) <= 130 && (c & 255) == 0; }
bool hg_blue(uint32_t c) { return c == 0x000046u; }

TEST_F(reward_curves, hg_from_the_game_book_draws_warm_curves_on_blue_and_returns) {
    enter_from_book("fn", "hg");
    harness_pass(20);
    EXPECT_EQ(pointer_on, 0);
    // The curve is thin, so it is sampled every 2 pixels; the plain ground needs just every 8th,
    // which gives 128 x 78 = 9984 samples, of which more than 2000 must be blue.
    const int warm = count_pixels(0, 120, 1024, 740, 2, hg_warm), blue = count_pixels(0, 120, 1024, 740, 8, hg_blue);
    EXPECT_GT(warm, 200) << "the curve in red and orange";
    EXPECT_GT(blue, 2000) << "over the dark blue screen";
    // A click starts a new curve: the screen is blue again but for the new curve.
    harness_click(300, 300);
    harness_settle();
    EXPECT_EQ(hg_state, 1);
    EXPECT_EQ(hg_pass, 1);
    harness_pass(300);
    leave_to_book("hg");
}

// ---------------------------------------------------------------- pursuit curves

TEST_F(reward_curves, pursuit_points_move_five_pixels_toward_where_the_next_stood) {
    struct {
        const char* what;
        int n, circling, step;
        // Slot 0 is filler, as points count from 1. Results are cut, not rounded: point 3 of the
        // triangle goes from (200, 300) toward (100, 100), a distance of 223.6, so it reaches
        // (197.76, 295.53) and is stored as (197, 295). In the ellipse case point 2 chases the
        // place point 1 has ridden to, not (1023, 324), which is why its x drops to 1022.
        int x[4], y[4];       // points 1..n before
        int wx[4], wy[4];     // after
    } cases[] = {
        // 1 chases 2 (east), 2 chases 3 (south), 3 chases where 1 stood (north-west)
        {"a triangle", 3, 0, 1, {0, 100, 200, 200}, {0, 100, 100, 300}, {0, 105, 200, 197}, {0, 100, 105, 295}},
        // coincident points: the slope is straight down
        {"on top of each other", 2, 0, 1, {0, 50, 50}, {0, 60, 60}, {0, 50, 50}, {0, 65, 65}},
        // circling at step 1: point 1 rides to 4 degrees on the ellipse, (1022, 346), then moves on
        {"point 1 on the ellipse", 2, 1, 1, {0, 1023, 1023}, {0, 324, 0}, {0, 1022, 1022}, {0, 341, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pursuit_n = c.n;
        pursuit_circling = c.circling;
        pursuit_step = c.step;
        for (int i = 1; i <= c.n; i++) {
            pursuit_x[i] = c.x[i];
            pursuit_y[i] = c.y[i];
        }
        pursuit_move();
        for (int i = 1; i <= c.n; i++) {
            EXPECT_EQ(pursuit_x[i], c.wx[i]) << i;
            EXPECT_EQ(pursuit_y[i], c.wy[i]) << i;
        }
    }
}

bool black(uint32_t c) { return c == 0; }
// Adds the three channels, so one strong channel is enough: pure blue gives 255 and passes, while
// the dark grey 0x404040 gives 192 and does not.
bool bright(uint32_t c) { return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) > 200; }

TEST_F(reward_curves, pursuit_from_the_game_book_runs_ninety_steps_holds_and_starts_again) {
    enter_from_book("senet", "pursuit");
    ASSERT_EQ(pursuit_state, 1);
    EXPECT_EQ(pointer_on, 0);
    // The limit of 400 passes keeps a reward that never changes state from hanging the test; the
    // check after the loop then reports it. The counter ends one past the last step drawn, hence
    // 91.
    for (int i = 0; i < 400 && pursuit_state == 1; i++) harness_pass(1);
    EXPECT_EQ(pursuit_state, 2) << "after 90 steps";
    EXPECT_EQ(pursuit_step, 91);
    // The field holds coloured lines over black.
    EXPECT_GT(count_pixels(0, 130, 1024, 730, 3, bright), 300);
    EXPECT_GT(count_pixels(0, 130, 1024, 730, 8, black), 1000);
    const int held = millisecs();
    while (pursuit_state == 2 && millisecs() - held < 3000) harness_pass(1);
    EXPECT_NEAR(millisecs() - held, 2000, 60);
    harness_pass(1);
    EXPECT_EQ(pursuit_state, 1) << "a new set";
    EXPECT_EQ(pursuit_step, 1);
    // A click starts a new set at once.
    harness_pass(30);
    harness_click(200, 200);
    harness_settle();
    // The click puts the counter back to 1, but settling can let a few steps run before it is
    // read, so a small range is accepted.
    EXPECT_LE(pursuit_step, 3);
    leave_to_book("pursuit");
}

// ---------------------------------------------------------------- swirl

TEST_F(reward_curves, swirl_radii_follow_the_phase_and_wrap_without_a_jump) {
    struct {
        // A step adds 2.5 to the phase, which wraps at 252000. That is a whole number of turns for
        // both radii: 252000 / 28 = 9000 degrees, or 25 turns, and 252000 / 25 = 10080 degrees, or
        // 28 turns. Any other wrap point that broke this would make the ring jump.
        float phase_before, phase_after, radx, rady;
    } cases[] = {
        {1200, 1202.5f, 442 * std::cos(1202.5 / 28 * 3.14159265 / 180), 314 * std::sin(1202.5 / 25 * 3.14159265 / 180)},
        {2517.5f, 2520, 442 * std::cos(90 * 3.14159265 / 180), 314 * std::sin(100.8 * 3.14159265 / 180)},   // radx through 0
        {252000, 2.5f, 442 * std::cos(2.5 / 28 * 3.14159265 / 180), 314 * std::sin(0.1 * 3.14159265 / 180)},  // the wrap
    };
    for (const auto& c : cases) {
        swirl_phase = c.phase_before;
        swirl_step();
        EXPECT_FLOAT_EQ(swirl_phase, c.phase_after);
        EXPECT_NEAR(swirls[7].radx, c.radx, 0.05);
        EXPECT_NEAR(swirls[36].rady, c.rady, 0.05);
    }
}

TEST_F(reward_curves, swirl_from_the_game_book_rings_the_character_and_goes_on_where_it_was_left) {
    enter_from_book("bs", "swirl");
    harness_pass(40);
    EXPECT_EQ(swirls[1].angle, 90);
    // The copies stand 10 degrees apart: 90 + 35 * 10 = 440, which is 80 degrees after a full turn
    // and so closes the ring just before copy 1.
    EXPECT_EQ(swirls[36].angle, 440);
    // The 36 copies stand where the ellipse puts them: the picture's centre
    // pixel differs from the background there.
    pixmap* bgd = load_pixmap("images/rewards/swirl/bgd.png");
    ASSERT_NE(bgd, nullptr);
    int on_ring = 0;
    for (int i = 1; i <= 36; i++) {
        const int x = int(512 + swirls[i].radx * std::cos(swirls[i].angle * 3.14159265 / 180));
        const int y = int(384 + swirls[i].rady * std::sin(swirls[i].angle * 3.14159265 / 180));
        on_ring += (harness_pixel(x, y) & 0xFFFFFF) != (read_pixel(bgd, x, y) & 0xFFFFFF);
    }
    // Six copies may miss, since a picture's centre pixel can happen to equal the background under
    // it.
    EXPECT_GE(on_ring, 30);
    free_pixmap(bgd);
    harness_click(300, 300);   // clicks do nothing
    harness_settle();
    EXPECT_EQ(program, "swirl");
    leave_to_book("swirl");
    const float left_at = swirl_phase;
    enter_from_book("bs", "swirl");
    harness_pass(5);
    EXPECT_GT(swirl_phase, left_at) << "the phase carries on";
    EXPECT_LT(swirl_phase, left_at + 20);
}

// ---------------------------------------------------------------- symmetric ovals

TEST_F(reward_curves, oval_boxes_stand_at_the_eight_symmetric_points) {
    shape_type s;
    s.x = 10, s.y = 20, s.w = 30, s.h = 40;
    // left = ((a - 15) x 4) div 3 + 532, top = b - 20 + 384
    const int want[9][2] = {{0, 0},     {526, 384}, {526, 344}, {499, 344}, {499, 384},
                            {538, 354}, {538, 374}, {486, 374}, {486, 354}};
    for (int k = 1; k <= 8; k++) {
        int left, top;
        oval_box(s, k, left, top);
        EXPECT_EQ(left, want[k][0]) << k;
        EXPECT_EQ(top, want[k][1]) << k;
    }
    // Integer division truncates toward zero on the left too.
    s.x = -1;
    int left, top;
    oval_box(s, 1, left, top);
    // (-1 - 15) * 4 = -64, and -64 / 3 is -21 when cut toward zero, giving 511. Rounding down
    // would give -22 and 510.
    EXPECT_EQ(left, 511);
}

TEST_F(reward_curves, oval_shapes_bounce_back_inside_and_new_patterns_keep_their_sizes) {
    oval_n = 1;
    for (int trial = 0; trial < 100; trial++) {
        // One more step outward from 261 crosses the limit, so the shape must turn and land up to
        // 3 pixels back. The landing place varies, hence the 100 trials.
        oval_shapes[1].x = 261, oval_shapes[1].dx = 1;
        oval_shapes[1].y = -261, oval_shapes[1].dy = -1;
        oval_step();
        EXPECT_EQ(oval_shapes[1].dx, -1);
        EXPECT_GE(oval_shapes[1].x, 258);
        EXPECT_LE(oval_shapes[1].x, 261);
        EXPECT_EQ(oval_shapes[1].dy, 1);
        EXPECT_GE(oval_shapes[1].y, -261);
        EXPECT_LE(oval_shapes[1].y, -258);
    }
    for (int trial = 0; trial < 50; trial++) {
        oval_reset();
        ASSERT_GE(oval_n, 5);
        ASSERT_LE(oval_n, 10);
        for (int i = 1; i <= oval_n; i++) {
            const shape_type& s = oval_shapes[i];
            // The width lies between 20 and 246 - |x|, whichever is larger: x = 100 gives 20 to
            // 146, but x = 240 gives 6 to 20. Near the edge the lower end could fall under 3, so 3
            // is the floor.
            const int lo_w = std::min(20, 246 - std::abs(s.x)), hi_w = std::max(20, 246 - std::abs(s.x));
            EXPECT_GE(s.w, std::max(3, lo_w));
            EXPECT_LE(s.w, std::max(3, hi_w));
            EXPECT_TRUE(s.dx == 1 || s.dx == -1);
        }
    }
}

bool saturated(uint32_t c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return std::max(r, std::max(g, b)) - std::min(r, std::min(g, b)) > 120;
}

TEST_F(reward_curves, oval_from_the_game_book_draws_its_mandala_and_keeps_it_between_visits) {
    enter_from_book("alpha", "oval");
    harness_pass(100);
    EXPECT_GT(count_pixels(20, 0, 1004, 768, 4, saturated), 1000) << "coloured ovals";
    const int n = oval_n, x = oval_shapes[1].x;
    leave_to_book("oval");
    enter_from_book("alpha", "oval");
    EXPECT_EQ(oval_n, n) << "the same pattern";
    EXPECT_LE(std::abs(oval_shapes[1].x - x), 6);
    int changed = 0;
    for (int k = 0; k < 5; k++) {   // a click makes a new pattern
        // Packs width and count into one number; the count is at most 10, so the two cannot run
        // into each other. One of five clicks may repeat both values by chance.
        const int before = oval_shapes[1].w * 1000 + oval_n;
        harness_click(300, 300);
        harness_settle();
        changed += oval_shapes[1].w * 1000 + oval_n != before;
    }
    EXPECT_GE(changed, 4);
    harness_pass(200);
    leave_to_book("oval");
}

// ---------------------------------------------------------------- mirror tiles

TEST_F(reward_curves, tiler_window_turns_at_the_margins_and_stays_inside) {
    struct {
        const char* what;
        int x, y, dx, dy;
        // Only x gets a range, because a turn at the left or right may add a jump: 853 + 1 passes
        // the margin and x ends at 851 to 853. At the top and bottom the step is refused, so y
        // stays at 671 or 25 while x moves on.
        int lo_x, hi_x, want_y, want_dx, want_dy;
    } cases[] = {
        {"diagonal in the middle", 500, 400, 1, 1, 501, 501, 401, 1, 1},
        {"the right margin turns and may jump back", 853, 300, 1, -1, 851, 853, 299, -1, -1},
        {"the left margin likewise", 94, 300, -1, 1, 94, 96, 301, 1, 1},
        {"the bottom margin only turns", 300, 671, 1, 1, 301, 301, 671, 1, -1},
        {"the top margin only turns", 300, 25, -1, -1, 299, 299, 25, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int trial = 0; trial < 30; trial++) {
            tiler_x = c.x, tiler_y = c.y, tiler_dx = c.dx, tiler_dy = c.dy;
            tiler_move();
            EXPECT_GE(tiler_x, c.lo_x);
            EXPECT_LE(tiler_x, c.hi_x);
            EXPECT_EQ(tiler_y, c.want_y);
            EXPECT_EQ(tiler_dx, c.want_dx);
            EXPECT_EQ(tiler_dy, c.want_dy);
        }
    }
}

TEST_F(reward_curves, tiler_from_the_game_book_tiles_mirrored_blocks_and_goes_on_where_it_was_left) {
    enter_from_book("xox", "tiler");
    harness_pass(30);
    // Every 256 x 192 block is the window's view and its three mirror images.
    int mismatches = 0, checked = 0;
    for (int y = 3; y < 96; y += 7)
        for (int x = 5; x < 128; x += 9) {
            // Walks the upper left quarter of the block at (256, 192). Its mirror partners are at
            // 255 - x and 191 - y, so x = 5 pairs with 250. The block at (768, 576), two across
            // and two down, must show the same point.
            const uint32_t p = harness_pixel(256 + x, 192 + y) & 0xFFFFFF;
            mismatches += (harness_pixel(256 + 255 - x, 192 + y) & 0xFFFFFF) != p;
            mismatches += (harness_pixel(256 + x, 192 + 191 - y) & 0xFFFFFF) != p;
            mismatches += (harness_pixel(256 + 255 - x, 192 + 191 - y) & 0xFFFFFF) != p;
            mismatches += (harness_pixel(768 + x, 576 + y) & 0xFFFFFF) != p;   // and the blocks repeat
            checked += 4;
        }
    EXPECT_EQ(mismatches, 0) << "of " << checked;
    EXPECT_GT(count_pixels(0, 0, 1024, 768, 16, saturated), 100) << "the picture's colours";
    harness_click(300, 300);   // taken, without effect
    harness_settle();
    EXPECT_EQ(program, "tiler");
    EXPECT_EQ(left_click, 0);
    const int x = tiler_x, y = tiler_y;
    leave_to_book("tiler");
    enter_from_book("xox", "tiler");
    // The horizontal allowance is wider since a turn at a side margin can jump, which a turn at
    // the top or bottom does not.
    EXPECT_LE(std::abs(tiler_x - x), 3) << "the window carries on";
    EXPECT_LE(std::abs(tiler_y - y), 1);
    harness_pass(200);
    EXPECT_GE(tiler_x, 94);
    EXPECT_LE(tiler_x, 853);
    leave_to_book("tiler");
}

// ---------------------------------------------------------------- character shower

TEST_F(reward_curves, shower_bursts_spread_round_and_fall_out_at_the_sides_and_bottom) {
    shower_list.clear();
    shower_count = 0;
    shower_spawn_burst();
    const int k = shower_count;
    ASSERT_GE(k, 10);
    ASSERT_LE(k, 20);
    EXPECT_EQ(int(shower_list.size()), k);
    const shower_type first = shower_list.front();
    for (const shower_type& s : shower_list) {
        EXPECT_EQ(s.x, first.x);
        EXPECT_EQ(s.img_n, first.img_n) << "one kind a burst";
        const float speed = std::sqrt(s.xs * s.xs + s.ys * s.ys);
        EXPECT_GE(speed, 5.99f);
        EXPECT_LE(speed, 8.01f);
    }
    // One leaving left, right, bottom; one thrown up far above the top stays.
    shower_list.clear();
    // The count is kept apart from the list, so it is set by hand to match the four entries below;
    // shower_step must lower it for each entry it removes.
    shower_count = 4;
    shower_list.push_back({-16.5f, 300, -1, 0, 0, 0});
    shower_list.push_back({1040.5f, 300, 1, 0, 0, 0});
    shower_list.push_back({500, 792.99f, 0, 1, 0, 0});
    shower_list.push_back({500, -400, 0, -8, 0, 0});
    shower_congrats_alpha = 1;
    shower_step();
    EXPECT_EQ(shower_count, 1);
    ASSERT_EQ(shower_list.size(), 1u);
    EXPECT_FLOAT_EQ(shower_list.front().y, -408);
    // The position moves by the old speed before gravity adds 0.06: -400 - 8 = -408, then -8 +
    // 0.06 = -7.94. The other order would give y = -407.94.
    EXPECT_FLOAT_EQ(shower_list.front().ys, -7.94f);
    EXPECT_FLOAT_EQ(shower_congrats_alpha, 0.999f);
}

bool not_black(uint32_t c) { return c != 0; }

TEST_F(reward_curves, shower_from_the_game_book_throws_characters_and_empties_on_leaving) {
    enter_from_book("chess", "shower");
    harness_pass(1);
    EXPECT_GT(shower_count, 0);
    EXPECT_GT(shower_congrats_alpha, 0.99f);
    harness_pass(30);
    EXPECT_GE(shower_count, 50) << "bursts until fifty fly";
    EXPECT_EQ(shower_count, int(shower_list.size()));
    EXPECT_GT(count_pixels(0, 0, 1024, 700, 8, not_black), 200) << "characters and the congratulations";
    for (const shower_type& s : shower_list) EXPECT_LE(s.frame, 19.01f);
    harness_click(300, 300);
    harness_pass(300);
    // A character thrown up at 8 and slowed by 0.06 a step turns after about 133 steps, some 530
    // pixels higher, so -2000 is passed only if gravity fails.
    for (const shower_type& s : shower_list) EXPECT_GT(s.y, -2000);
    EXPECT_LT(shower_congrats_alpha, 1.0f);
    leave_to_book("shower");
    EXPECT_TRUE(shower_list.empty());
    EXPECT_EQ(shower_count, 0);
    enter_from_book("chess", "shower");
    EXPECT_GT(shower_congrats_alpha, 0.99f) << "a new visit shows the picture again";
    harness_pass(2);
    leave_to_book("shower");
}

// A progress file saved inside one of these rewards resumes into the
// reward, which draws and leaves to where it was started from.
TEST_F(reward_curves, a_progress_file_saved_inside_each_resumes_into_a_working_reward) {
    const struct {
        const char* game;
        const char* screen;
    } cases[] = {{"senet", "pursuit"}, {"bs", "swirl"}, {"fn", "hg"},
                 {"chess", "shower"},  {"xox", "tiler"}, {"alpha", "oval"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        harness_start();
        harness_give_character("Drune");
        harness_make_progress("Drune");
        enter_from_book(c.game, c.screen);
        harness_pass(10);
        save_progress();
        // Starts again in the same folder, so the saved file is still there while the running
        // state has to come from it.
        harness_start_in(harness_dir());
        harness_give_character("Drune");
        load_progress();
        leave_icons_screen();
        ASSERT_EQ(program, c.screen);
        harness_pass(60);
        std::set<uint32_t> colours;
        for (int y = 10; y < 740; y += 24)
            for (int x = 10; x < 1024; x += 24) colours.insert(harness_pixel(x, y) & 0xF0F0F0);
        // The mask keeps the top four bits of each channel, so close shades such as 0x123456 and
        // 0x103050 count once, and slight shading alone cannot pass for a drawn picture.
        EXPECT_GT(colours.size(), 6u) << "the reward draws";
        harness_click(500, 400, 2);
        harness_settle();
        EXPECT_EQ(program, "game_book");
    }
}

}  // namespace
