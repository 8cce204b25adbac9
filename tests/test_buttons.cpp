// Text buttons: their boxes, the shared list and its limit, and clicks.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/buttons.h"
#include "shell/display.h"
#include "shell/helpers.h"
#include "widget_frames.h"

namespace {

// Exercises text buttons through the shared buttons array and button_count, the mouse globals, the
// clock and the frames presented. The tests index the array right after their first add_button, so
// they need harness_start to leave the list empty. A click is simulated by storing a position in
// mouse_x and mouse_y and then calling clicked_button with a screen name; it returns the name of
// the button hit, or an empty string. Creation order matters throughout, because overlapping
// buttons are resolved by their place in the list.
class buttons_test : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        option_sound = 0;   // the click sound is the sound module's to test
    }
    // Width of a composed button showing `text`.
    int width_of(const std::string& text) {
        // text_width depends on the current font, so the font is set before measuring. The end
        // pictures must be loaded already, which is why an add_button has to come before the first
        // call.
        set_font(font_main);
        return picture_width(button_left_img) + text_width(text) + picture_width(button_right_img);
    }
    void point_at(int x, int y) {
        mouse_x = x;
        mouse_y = y;
    }
};

TEST_F(buttons_test, box_follows_the_picture_and_the_centring) {
    add_button("t", "first", "", 0, 0, 1, 0);   // loads the stock pictures
    ASSERT_NE(button_middle_img, nullptr);
    const int h = picture_height(button_middle_img);
    EXPECT_GE(h, 34) << "the label is drawn at y 4 in a 24-pixel font";

    struct c {
        const char* name;
        const char* label;
        int x, y, centred;
    };
    const c cases[] = {
        {"plain", "new round", 100, 200, 0},
        {"centred", "continue", 757, 633, 1},
        {"odd", "i", 500, 10, 1},
        {"even", "ii", 500, 10, 1},
        {"named", "", 300, 300, 1},   // an empty label shows the name
    };
    for (const c& k : cases) {
        add_button("t", k.name, k.label, k.x, k.y, 1, k.centred);
        // A new button is appended, so the last entry is the one just added.
        const button_type& b = buttons[button_count - 1];
        const int w = width_of(*k.label ? k.label : k.name);
        EXPECT_EQ(picture_width(b.img), w) << k.name;
        EXPECT_EQ(picture_height(b.img), h) << k.name;
        // Integer division puts the odd pixel on the right: centred at 500 with w = 41, x1 is 480
        // and x2 is 521.
        const int x1 = k.centred ? k.x - w / 2 : k.x;
        EXPECT_EQ(b.x1, x1) << k.name;
        EXPECT_EQ(b.x2, x1 + w) << k.name;   // x + w - w/2 when centred
        EXPECT_EQ(b.y1, k.y) << k.name;
        EXPECT_EQ(b.y2, k.y + h) << k.name;
    }
    EXPECT_EQ(get_font(), font_main);
}

TEST_F(buttons_test, clicks_take_the_first_active_button_of_the_screen_bounds_inclusive) {
    add_button("other", "go", "", 100, 100, 1, 0);   // another screen's button, same place and name
    add_button("mine", "go", "", 100, 100, 0, 0);    // inactive
    add_button("mine", "stop", "", 100, 100, 1, 0);  // active, same place
    // The label "stop" gives this button the same width as the one named stop, so the two boxes
    // match exactly and list order alone decides between them.
    add_button("mine", "later", "stop", 100, 100, 1, 0);   // overlaps exactly, created after
    const button_type b = buttons[2];

    struct c {
        int x, y;
        const char* want;
    };
    const c cases[] = {
        {b.x1, b.y1, "stop"}, {b.x2, b.y2, "stop"},   // one past the picture still hits
        {b.x2 + 1, b.y1, ""},  {b.x1, b.y2 + 1, ""},   {b.x1 - 1, b.y1, ""},
    };
    for (const c& k : cases) {
        point_at(k.x, k.y);
        EXPECT_EQ(clicked_button("mine"), k.want) << k.x << "," << k.y;
    }

    point_at(b.x1 + 5, b.y1 + 5);
    // With stop inactive, the search goes on to the next active button under the pointer, later at
    // index 3.
    deactivate_button("mine", "stop");
    EXPECT_EQ(clicked_button("mine"), "later");
    // go sits at index 1, ahead of later at index 3, so it takes the click as soon as it is
    // active.
    activate_button("mine", "go");
    EXPECT_EQ(clicked_button("mine"), "go");
    EXPECT_EQ(buttons[0].active, 1) << "switching one screen's button leaves the other screen's alone";
    activate_button("mine", "nothing");   // no such button: nothing changes
    deactivate_buttons("mine");
    EXPECT_EQ(clicked_button("mine"), "");
    EXPECT_EQ(clicked_button("other"), "go");
}

TEST_F(buttons_test, a_click_shows_the_pressed_look_for_200_ms_and_a_miss_does_nothing) {
    add_button("s", "ok", "", 400, 300, 1, 0);
    const button_type b = buttons[0];

    // The box starts at 400, 300, so this point misses it. A miss must neither present a frame nor
    // advance the clock.
    point_at(10, 10);
    long presents = flip_count();
    int t = millisecs();
    EXPECT_EQ(clicked_button("s"), "");
    EXPECT_EQ(flip_count(), presents);
    EXPECT_EQ(millisecs(), t);

    // This background differs from the value 8 checked below, so the edge pixel cannot pass by
    // showing the cleared screen.
    set_clear_color(40, 80, 40);
    cls();
    draw_buttons("s");
    point_at(b.x1 + 3, b.y1 + 3);
    presents = flip_count();
    t = millisecs();
    EXPECT_EQ(clicked_button("s"), "ok");
    EXPECT_EQ(flip_count(), presents + 2);
    EXPECT_EQ(millisecs() - t, 200);
    // The back buffer now holds the pressed frame: show it.
    flip(0);
    // x1 plus the picture width is already one past the picture, hence the minus 1 to land on its
    // last column, halfway down.
    const uint32_t edge = front_pixel(b.x1 + picture_width(b.img) - 1, b.y1 + picture_height(b.img) / 2);
    EXPECT_EQ(red_of(edge), 8);
    EXPECT_EQ(green_of(edge), 8);
    EXPECT_EQ(blue_of(edge), 8);
}

TEST_F(buttons_test, the_41st_button_ends_the_program) {
    for (int i = 1; i <= max_buttons; i++) add_button("s", std::string("b").append(std::to_string(i)), "", 0, 0, 1, 0);
    EXPECT_EQ(button_count, max_buttons);
    try {
        // The fatal error reaches the test as a program_ended exception, so FAIL runs only if
        // add_button returns normally.
        add_button("s", "one too many", "", 0, 0, 1, 0);
        FAIL() << "no fatal error";
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, fatal_exit_code);
    }
}

TEST_F(buttons_test, frame_row_of_buttons_with_one_pressed) {
    const char* names[] = {"new round", "restart", "try", "next word"};
    int x = 60;
    for (const char* n : names) {
        add_button("row", n, "", x, 340, 1, 0);
        // Starting 30 pixels after the previous right edge keeps the boxes apart, whatever the
        // label widths are.
        x = buttons[button_count - 1].x2 + 30;
    }
    // The row is drawn and shown twice so that the frame the click draws over already holds it.
    for (int i = 0; i < 2; i++) {
        set_clear_color(60, 90, 60);
        cls();
        draw_buttons("row");
        flip(0);
    }
    point_at(buttons[1].x1 + 10, buttons[1].y1 + 10);
    EXPECT_EQ(clicked_button("row"), "restart");
    flip(0);
    save_front_png(widget_frame_path("buttons_row_pressed"));
    // The label colour shows on an unpressed button.
    bool label = false;
    // Button 0 is scanned because the click pressed button 1. High red and green with low blue
    // means a yellowish pixel, and one is enough.
    for (int px = buttons[0].x1; px < buttons[0].x2 && !label; px++)
        for (int py = buttons[0].y1; py < buttons[0].y2; py++) {
            const uint32_t p = front_pixel(px, py);
            if (red_of(p) > 230 && green_of(p) > 230 && blue_of(p) < 160) label = true;
        }
    EXPECT_TRUE(label);
}

}   // namespace
