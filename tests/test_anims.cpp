// The screen "anim": timed steps, the click that skips, the end rules and the
// shrinking flight of the chosen character.
#include <gtest/gtest.h>

#include <cmath>

#include "harness.h"
#include "world/anims.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"
#include "world/walk_extern.h"

namespace {

// Calls anim_frame itself and moves the clock by hand, so that a test decides exactly how much
// time lies between two passes.
class anims : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        option_sound = 0;
        program = "scene";
    }
    // Makes n the current scene with its picture loaded, without walking there; the animation
    // returns to this scene.
    void place(int n) {
        scene = n;
        scene_img = load_scene_image(n);
        program = "scene";
    }
    // One pass of the screen, `ms` after the one before.
    void pass(int ms) {
        platform_advance_clock(ms);
        anim_frame();
    }
};

// A pass of 20 ms is longer than the wait between steps, so each pass makes one step: 199 leave
// the animation running and the 200th ends it. Running backwards swaps the two ends of the path.
// The ladder climbs 904 pixels, 4.52 a step.
TEST_F(anims, overlay_animation_runs_its_row_in_200_steps) {
    struct run_case {
        const char* name;
        int reversing;
        float x0, y0, x1, y1;
    } cases[] = {
        {"51_rock", 0, 486, 554, 486, 786},
        {"51_rock", 1, 486, 786, 486, 554},
        {"88_rock", 0, 214, 344, 598, 543},
        {"ladder", 0, 366, 768, 366, -136},
    };
    for (const run_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.reversing ? " backwards" : ""));
        place(c.name[0] == 'l' ? 3 : (c.name[0] == '5' ? 51 : 88));
        start_overlay_anim(c.name, c.reversing);
        EXPECT_EQ(program, "anim");
        EXPECT_EQ(anim.steps, 200);
        EXPECT_EQ(anim.scene, 1);
        EXPECT_FLOAT_EQ(anim.x, c.x0);
        EXPECT_FLOAT_EQ(anim.y, c.y0);
        EXPECT_NE(anim.img, nullptr);
        for (int i = 1; i < 200; i++) pass(20);
        EXPECT_EQ(program, "anim");
        EXPECT_EQ(anim_done, 0);
        pass(20);
        EXPECT_EQ(anim_done, 1);
        EXPECT_EQ(program, "scene");
        // The small tolerance leaves room for rounding over 200 steps in float.
        EXPECT_NEAR(anim.x, c.x1, 0.05);
        EXPECT_NEAR(anim.y, c.y1, 0.05);
    }
}

TEST_F(anims, every_row_has_its_pictures) {
    // The table ends at a row with an empty name.
    for (int i = 0; overlay_anim_table[i].name[0]; i++) {
        const anim_row_type& row = overlay_anim_table[i];
        SCOPED_TRACE(row.name);
        start_overlay_anim(row.name, 0);
        EXPECT_NE(anim.img, nullptr);
        if (row.foreground[0]) {
            ASSERT_NE(anim.overlay, nullptr);
            // A foreground is laid over the whole screen from (0,0), so it must have the screen's
            // size.
            EXPECT_EQ(picture_width(anim.overlay), 1024);
            EXPECT_EQ(picture_height(anim.overlay), 768);
        }
    }
}

TEST_F(anims, steps_wait_for_the_clock_and_the_first_is_at_once) {
    place(51);
    start_overlay_anim("51_rock", 0);
    pass(0);
    EXPECT_EQ(anim.count, 2);
    // Passes 5 ms apart: a step needs more than 10 ms, so every third pass steps.
    for (int i = 1; i < 30; i++) pass(5);
    // After a step, passes at 5 and 10 ms are too early and the one at 15 ms steps. The 29 passes
    // hold nine such steps, and 2 + 9 is 11.
    EXPECT_EQ(anim.count, 11);
    // A clock that went back steps at once.
    pass(-1000);
    EXPECT_EQ(anim.count, 12);
}

TEST_F(anims, click_ends_at_once_with_the_end_state) {
    place(61);
    start_overlay_anim("61_rock", 0);
    pass(20);
    left_click = 1;
    long before = flip_count();
    anim_frame();
    EXPECT_EQ(left_click, 0);
    EXPECT_EQ(anim_done, 1);
    EXPECT_EQ(program, "scene");
    EXPECT_FALSE(overlay_is_visible(61));
    EXPECT_EQ(scenes[61].f, 67);
    // The ending pass shows no frame of its own.
    EXPECT_EQ(flip_count(), before);
    // Idle afterwards: further passes change nothing.
    program = "anim";
    pass(20);
    // Had the end rules run a second time, program would be "scene" again.
    EXPECT_EQ(program, "anim");
}

// What follows is chosen by the animation's name: "tunes" opens its puzzle, and a name without a
// rule returns to the scene. The click ends each one on its first pass.
TEST_F(anims, end_rules) {
    struct end_case {
        const char* name;
        int in_scene;
        const char* program_after;
    } cases[] = {{"ladder", 3, "scene"}, {"tunes", 83, "puzzle"}, {"who_knows", 9, "scene"}};
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.in_scene);
        start_anim(c.name, nullptr, 0, 0, 10, 10, "", 5, 0, 1, nullptr, 0);
        left_click = 1;
        anim_frame();
        EXPECT_EQ(program, c.program_after);
    }
    EXPECT_EQ(puzzle_name, "tunes");
    EXPECT_TRUE(overlay_is_visible(3));   // the ladder stands in scene 3
}

// With no start_program the choice leads to the scene, or to the intro when show_intro is set; a
// start_program is opened instead of the scene.
TEST_F(anims, icon_flight_ends_the_character_choice) {
    struct leave_case {
        const char* start;
        int intro;
        const char* program_after;
    } cases[] = {{"", 0, "scene"}, {"game_book", 0, "game_book"}, {"", 1, "intro"}};
    for (const leave_case& c : cases) {
        SCOPED_TRACE(c.program_after);
        start_program = c.start;
        show_intro = c.intro;
        start_anim("icon", nullptr, 200, 200, 10, 600, "", 100, 0.4f, 0, nullptr, 0);
        left_click = 1;
        anim_frame();
        EXPECT_EQ(program, c.program_after);
    }
}

TEST_F(anims, flight_shrinks_to_its_final_scale_and_never_past_it) {
    // At 1 ms a step needs eleven passes, so 100 steps take about 1100, within the bound of 2000
    // below.
    for (int ms : {20, 4, 1}) {
        SCOPED_TRACE(ms);
        start_anim("icon", nullptr, 200, 200, 10, 600, "", 100, 0.4f, 0, nullptr, 0);
        EXPECT_FLOAT_EQ(anim.scale, 1);
        float smallest = 1;
        for (int i = 0; i < 2000 && !anim_done; i++) {
            pass(ms);
            smallest = std::fmin(smallest, anim.scale);
        }
        EXPECT_EQ(anim_done, 1);
        // Compared without tolerance: even one pass below the final scale fails.
        EXPECT_GE(smallest, 0.4f);
        EXPECT_NEAR(anim.scale, 0.4f, 0.01f);
    }
}

TEST_F(anims, foreground_covers_the_rock_on_every_pass) {
    // Halfway down its path the rock of scene 61 passes behind the bushes
    // that the foreground picture shows at the bottom of the scene.
    place(61);
    start_overlay_anim("61_rock", 0);
    ASSERT_NE(anim.overlay, nullptr);
    picture* foreground = anim.overlay;
    draw_picture(scene_img, 0, 0);
    draw_picture(foreground, 0, 0);
    flip();
    // The reference pixel, taken from the scene and its foreground before any rock is drawn.
    uint32_t bushes = harness_pixel(400, 720);
    for (int i = 1; i <= 100; i++) {
        // The scene is drawn afresh before each pass, so that the pixel shows this pass's drawing
        // order and no remains of an earlier one.
        scene_draw_image();
        pass(20);
    }
    flip();
    EXPECT_EQ(harness_pixel(400, 720), bushes);
    // Without the foreground the rock would show there.
    anim.overlay = nullptr;
    scene_draw_image();
    pass(20);
    flip();
    // Proves that the rock does reach this pixel; without it the check above could pass for a
    // point the rock never touches.
    EXPECT_NE(harness_pixel(400, 720), bushes);
    anim.overlay = foreground;
}

TEST_F(anims, background_is_black_without_a_scene) {
    place(9);
    // Puts the scene's picture in the frame first, so that black at the end can only come from the
    // animation clearing it. The pixel read lies far from the short path.
    draw_picture(scene_img, 0, 0);
    start_anim("plain", nullptr, 0, 0, 10, 10, "", 5, 0, 0, nullptr, 0);
    pass(20);
    flip();
    EXPECT_EQ(harness_pixel(500, 300) & 0xFFFFFF, 0u);
}

}  // namespace
