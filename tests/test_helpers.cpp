// The shared number, grid, mouse and drawing helpers.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

TEST(helpers, format_2dp_cuts_to_two_decimals) {
    const std::pair<float, const char*> cases[] = {
        {2.999f, "2.99"}, {12.5f, "12.50"}, {1.5f, "1.50"}, {0.0f, "0.00"}, {-3.25f, "-3.25"}, {100.0f, "100.00"},
    };
    for (auto [f, text] : cases) EXPECT_EQ(format_2dp(f), text) << f;
}

TEST(helpers, slope_angle_quadrants) {
    struct c {
        float x1, y1, x2, y2, want;
    };
    const c cases[] = {
        {100, 100, 100, 50, -90}, {100, 100, 100, 150, 90}, {100, 100, 50, 50, -135},
        {100, 100, 150, 150, 45}, {100, 100, 50, 150, 135}, {100, 100, 50, 100, 180},
    };
    for (const c& k : cases) EXPECT_NEAR(slope_angle(k.x1, k.y1, k.x2, k.y2), k.want, 1e-3);
}

TEST(helpers, number_and_grid_helpers) {
    EXPECT_EQ(digits_to_int("a9b"), 9);
    EXPECT_EQ(digits_to_int("x1y2"), 12);
    EXPECT_EQ(digits_to_int(""), 0);
    EXPECT_EQ(digits_to_int("-12"), 12);
    EXPECT_EQ(is_even(-4), 1);
    EXPECT_EQ(is_even(-3), 0);
    EXPECT_EQ(is_odd(-3), 1);
    EXPECT_EQ(sign(-7), -1);
    EXPECT_EQ(sign(0), 0);
    EXPECT_EQ(sign(5), 1);
    EXPECT_EQ(row_of(8, 7), 2);
    EXPECT_EQ(col_of(8, 7), 1);
    EXPECT_EQ(row_of(7, 7), 1);
    EXPECT_EQ(col_of(7, 7), 7);
    EXPECT_EQ(grid_x(1, 40, 77), 40);
    EXPECT_EQ(grid_y(3, 10, 5), 20);
    EXPECT_EQ(cell_offset(2, 3, 7), 10);
}

TEST(helpers, shuffle_bytes_permutes_and_keeps_element_zero) {
    seed_rnd(1234);
    uint8_t a[11] = {99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    shuffle_bytes(a, 10);
    EXPECT_EQ(a[0], 99);
    std::vector<int> v(a + 1, a + 11);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < 10; i++) EXPECT_EQ(v[i], i + 1);
    EXPECT_FALSE(std::is_sorted(a + 1, a + 11)) << "a hundred swaps leave it in order only by freak chance";
}

class drawing_helpers : public ::testing::Test {
protected:
    void SetUp() override { harness_start(); }
};

TEST_F(drawing_helpers, mouse_in_rect_includes_bounds) {
    mouse_x = 30;
    mouse_y = 40;
    EXPECT_EQ(mouse_in_rect(10, 20, 30, 40), 1);
    EXPECT_EQ(mouse_in_rect(30, 40, 50, 60), 1);
    EXPECT_EQ(mouse_in_rect(31, 20, 50, 60), 0);
    EXPECT_EQ(mouse_in_rect(10, 41, 50, 60), 0);
}

TEST_F(drawing_helpers, helpers_restore_drawing_state) {
    set_blend(BLEND_SOLID);
    set_color(10, 20, 30);
    draw_text_shadow("Hello", 100, 100, 1, 1, 1, 0.7f);
    int r, g, b;
    get_color(r, g, b);
    EXPECT_EQ(get_blend(), BLEND_SOLID);
    EXPECT_EQ(r, 10);
    EXPECT_FLOAT_EQ(get_alpha(), 1.0f);
    draw_label_box("Label", 300, 300, "gold");
    draw_message_box("Message", 0);
    get_color(r, g, b);
    EXPECT_EQ(r + g + b, 255 * 3) << "the boxes leave the colour white";
    EXPECT_EQ(get_blend(), BLEND_SOLID);
    EXPECT_EQ(get_font(), font_main);
    draw_thick_line(100, 100, 200, 150, 6, 1);
    EXPECT_FLOAT_EQ(get_rotation(), 0.0f);
}

TEST_F(drawing_helpers, label_box_colours) {
    struct c {
        const char* colour;
        uint32_t inner;
    };
    const c cases[] = {{"gold", 0xf8b422}, {"red", 0xff0000}, {"green", 0x00ff00}};
    for (const c& k : cases) {
        SCOPED_TRACE(k.colour);
        set_clear_color(0, 0, 0);
        cls();
        draw_label_box("Wins", 500, 300, k.colour);
        flip();
        // inside the inner box, away from the text
        EXPECT_EQ(harness_pixel(500 - text_width("Wins") / 2 - 8, 300) & 0xffffff, k.inner);
    }
    cls();
    draw_label_box("Wins", 500, 300, "blue");
    flip();
    uint32_t p = harness_pixel(500 - text_width("Wins") / 2 - 8, 300) & 0xffffff;
    EXPECT_NE(p, 0xf8b422u);
    EXPECT_GT(p & 0xff, 0x40u) << "translucent cyan over the blue outer box";
}

TEST_F(drawing_helpers, load_rainbow_samples_top_row) {
    load_rainbow(22);
    ASSERT_NE(rainbow_pixmap, nullptr);
    int step = pixmap_width(rainbow_pixmap) / 22;
    for (int i = 1; i <= 22; i++) {
        uint32_t c = read_pixel(rainbow_pixmap, (i - 1) * step, 0);
        EXPECT_EQ(palette_r[i], (c >> 16) & 255);
        EXPECT_EQ(palette_b[i], c & 255);
    }
}

}  // namespace

namespace {

// The reveal uncovers the picture row by row from the bottom, one present
// per row of at least 17 ms; a press made before it began neither cuts it
// short nor reaches the screen that follows.
TEST_F(drawing_helpers, curtain_reveal_runs_every_row_and_forgets_an_earlier_press) {
    event press;
    press.id = EVENT_MOUSE_DOWN;
    press.data = 1;
    press.x = 500;
    press.y = 400;
    platform_push_event(press);
    long flips = flip_count();
    int start = millisecs();
    curtain_reveal("scene/4.jpg");
    EXPECT_EQ(flip_count() - flips, 768);
    EXPECT_GE(millisecs() - start, 768 * 17);

    // The last row shown and the frame left for the caller are the picture.
    pixmap* want = load_pixmap("scene/4.jpg");
    ASSERT_NE(want, nullptr);
    for (auto [x, y] : {std::pair{10, 10}, {512, 384}, {1000, 760}, {300, 0}}) {
        EXPECT_EQ(front_pixel(x, y) & 0xffffff, read_pixel(want, x, y) & 0xffffff) << x << "," << y;
        EXPECT_EQ(back_pixel(x, y) & 0xffffff, read_pixel(want, x, y) & 0xffffff) << x << "," << y;
    }
    free_pixmap(want);
    for (event e = poll_event(); e.id != EVENT_NONE; e = poll_event())
        EXPECT_NE(e.id, EVENT_MOUSE_DOWN) << "the press was forgotten";
}

}  // namespace

namespace {

// The bar runs from the first point to the second in every direction: the
// rotation must turn the way the screen's y axis points.
TEST_F(drawing_helpers, thick_line_runs_towards_its_end_point) {
    struct c {
        int x2, y2;
    };
    const c cases[] = {{700, 400}, {300, 400}, {500, 600}, {500, 200}, {650, 550}, {350, 250}};
    for (const c& k : cases) {
        SCOPED_TRACE(testing::Message() << "to " << k.x2 << "," << k.y2);
        set_clear_color(0, 0, 0);
        cls();
        set_color(255, 255, 255);
        draw_thick_line(500, 400, k.x2, k.y2, 6, 0);
        flip();
        int mx = (500 + k.x2) / 2, my = (400 + k.y2) / 2;
        int ox = 500 - (k.x2 - 500) / 2, oy = 400 - (k.y2 - 400) / 2;
        EXPECT_GT(harness_pixel(mx, my) & 0xff, 0xc0u) << "halfway along the line";
        EXPECT_EQ(harness_pixel(ox, oy) & 0xffffff, 0u) << "behind its start";
    }
}

}  // namespace

namespace {

int stopped_channel = 0;

// A left press while the reveal runs skips the rest of it: the whole picture
// is left for the caller and the music that went with it stops.
TEST_F(drawing_helpers, a_click_during_the_curtain_reveal_ends_it_and_stops_the_music) {
    sound_backend_type saved = sound_backend;
    sound_backend.playing = [](int) { return 1; };
    sound_backend.stop = [](int ch) { stopped_channel = ch; };
    stopped_channel = 0;
    music_channel = 7;

    // The press comes from outside while the reveal polls for it; a press
    // made before the reveal forgets pending presses does not count, so
    // they come again and again until it is over.
    std::atomic<bool> done{false};
    std::thread presser([&done] {
        while (!done) {
            platform_inject_button(1, 1, 500, 400);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    long flips = flip_count();
    curtain_reveal("scene/4.jpg");
    done = true;
    presser.join();
    sound_backend = saved;
    music_channel = 0;

    EXPECT_LT(flip_count() - flips, 768) << "the press ended the reveal early";
    EXPECT_EQ(stopped_channel, 7) << "the music stopped";
    flip();
    pixmap* want = load_pixmap("scene/4.jpg");
    ASSERT_NE(want, nullptr);
    for (auto [x, y] : {std::pair{10, 10}, {512, 384}, {1000, 760}, {300, 0}})
        EXPECT_EQ(harness_pixel(x, y) & 0xffffff, read_pixel(want, x, y) & 0xffffff) << x << "," << y;
    free_pixmap(want);
    platform_reset_input();
}

}  // namespace
