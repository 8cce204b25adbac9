// The fade-in, the crossfade and the four transition screens.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/fades.h"
#include "widget_frames.h"

namespace {

// Moves a test clock by hand, calls the step functions and checks their answers, the alpha, the
// click flag and pixels of both buffers. A step function answers 0 while its fade runs and 1 once
// it is over, and the alpha advances only when more than the delay has passed since the last step.
// The fades, the names of the current screen and left_click are globals, so the fixture sets the
// screen and clears the click before each test. The later tests call whole frame functions, which
// start a crossfade on the first call and switch to another screen at its end.
class fades_test : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        program = "puzzle";
        puzzle_name = "lights";
        left_click = 0;
    }
};

// Calls fadein_step with the clock moving `advance` ms before each call;
// answers how many calls returned 0 before the first 1.
int fade_calls(int advance) {
    int zeros = 0;
    while (zeros < 10000) {
        platform_advance_clock(advance);
        if (fadein_step() == 1) break;
        zeros++;
    }
    return zeros;
}

TEST_F(fades_test, fadein_takes_101_steps_at_most_one_per_call_and_more_than_the_delay_apart) {
    picture* img = load_picture("images/dice/1.png", PIC_MASKED);
    struct c {
        int delay, advance, zeros;
    };
    // With a delay of 100 and 50 ms a call, the time since the last step reads 50, 100, 150, so
    // only the third call steps and 101 steps take 303 calls. The step that passes 1 still answers
    // 0; the call after it answers 1.
    const c cases[] = {
        {100, 101, 101},   // one step a call: single-precision 0.01 steps pass 1 after 101
        {100, 50, 303},    // a step every third call: 100 ms since the last is not yet due
        {20, 20, 202},     // exactly the delay is not enough
        {5, 20, 101},      // a short delay is bounded by the calls
    };
    for (const c& k : cases) {
        start_fadein(img, 10, 10, k.delay);
        EXPECT_EQ(fade_calls(k.advance), k.zeros) << k.delay << "/" << k.advance;
        EXPECT_GT(fadein.perc, 1.0f);
        EXPECT_EQ(fadein_step(), 1) << "a finished fade stays finished";
    }
}

TEST_F(fades_test, fadein_draws_at_its_alpha_and_a_click_ends_it_without_drawing) {
    picture* img = load_picture("images/dice/1.png", PIC_MASKED);
    set_clear_color(0, 0, 200);
    cls();
    start_fadein(img, 100, 100, 100);
    for (int i = 0; i < 50; i++) {
        platform_advance_clock(101);
        ASSERT_EQ(fadein_step(), 0);
    }
    const uint32_t half = back_pixel(150, 150);   // the die's ivory face, half faded in over blue
    // The background has no red, so red above 80 shows that the picture was drawn, and below 200
    // that it is not yet opaque.
    EXPECT_GT(red_of(half), 80);
    EXPECT_LT(red_of(half), 200);

    cls();
    left_click = 1;
    // The clock has not moved since the last step, so this 1 comes from the click, not from
    // elapsed time.
    EXPECT_EQ(fadein_step(), 1);
    EXPECT_EQ(left_click, 0) << "the click is taken";
    EXPECT_EQ(back_pixel(150, 150) & 0xFFFFFF, 0x0000C8u) << "nothing drawn";
    platform_advance_clock(101);
    EXPECT_EQ(fadein_step(), 1);
}

TEST_F(fades_test, fadein_belongs_to_the_screen_that_started_it) {
    picture* img = load_picture("images/dice/1.png", PIC_MASKED);
    puzzle_name = "tunes";
    start_fadein(img, 332, 300, 100);
    platform_advance_clock(101);
    ASSERT_EQ(fadein_step(), 0);
    const float perc = fadein.perc;

    // Another puzzle asking whether a fade is running: it is not, for it.
    puzzle_name = "coins";
    set_clear_color(0, 0, 200);
    cls();
    left_click = 1;
    // Makes a step due, so that an unchanged perc below is owed to the screen and not to the
    // delay.
    platform_advance_clock(101);
    EXPECT_EQ(fadein_step(), 1);
    EXPECT_EQ(left_click, 1) << "its click is left alone";
    EXPECT_EQ(back_pixel(350, 350) & 0xFFFFFF, 0x0000C8u) << "the other clue is not drawn";
    EXPECT_EQ(fadein.perc, perc);
    program = "game";
    game_name = "tunes";
    EXPECT_EQ(fadein_step(), 1) << "a game of the same name is another screen";

    // Back on its own screen the fade carries on.
    left_click = 0;
    program = "puzzle";
    puzzle_name = "tunes";
    // The clock has not moved since the calls from the other screens: the step is still due
    // because they did not use it up.
    EXPECT_EQ(fadein_step(), 0);
    EXPECT_GT(fadein.perc, perc);
}

TEST_F(fades_test, crossfade_steps_and_a_click_shows_the_target_on_both_buffers) {
    picture* a = load_picture("images/sums/complete.png");
    picture* b = load_picture("images/words/alpha.png");
    ASSERT_NE(b, nullptr);
    draw_picture(b, 0, 0);
    const uint32_t target = back_pixel(40, 40);

    start_crossfade(a, b, 20);
    int zeros = 0;
    for (;; zeros++) {
        platform_advance_clock(21);
        if (crossfade_step() == 1) break;
        ASSERT_LT(zeros, 1000);
    }
    // One fewer than the fade-in: here the 101st step answers 1 itself, while fadein_step answers
    // 0 for it and 1 on the next call.
    EXPECT_EQ(zeros, 100) << "the step that passes 1 already reports the end";

    start_crossfade(a, b, 20);
    for (int i = 0; i < 10; i++) crossfade_step(), platform_advance_clock(21);
    left_click = 1;
    const long presents = flip_count();
    EXPECT_EQ(crossfade_step(), 1);
    EXPECT_EQ(left_click, 0);
    EXPECT_EQ(flip_count(), presents + 1);
    EXPECT_EQ(front_pixel(40, 40), target);
    EXPECT_EQ(back_pixel(40, 40), target);

    // Ended by the click, it stays ended for the next caller: nothing more
    // is drawn of it.
    set_clear_color(0, 0, 200);
    cls();
    platform_advance_clock(21);
    EXPECT_EQ(crossfade_step(), 1);
    EXPECT_EQ(back_pixel(40, 40) & 0xFFFFFF, 0x0000C8u);
}

// One transition screen: its frame function, the flag that is 1 while it runs, and where it hands
// over. The sleeps are the ms the clock moves inside the first and the last frame call. A null
// end_game leaves game_name unchecked.
struct transition_case {
    const char* name;
    void (*frame)();
    int* flag;
    int delay;
    const char* end_program;
    const char* end_game;
    int first_sleep, end_sleep;
    int hides_pointer;
};

const transition_case transitions[] = {
    {"chess_crossfade", chess_crossfade_frame, &chess_crossfading, 20, "game", "chess", 0, 0, 0},
    {"fn_crossfade", fn_crossfade_frame, &fn_crossfading, 100, "game", "fn", 0, 2000, 1},
    {"alpha_crossfade", alpha_crossfade_frame, &alpha_crossfading, 100, "game", "alpha", 1000, 2000, 1},
    {"green_door_crossfade", green_door_crossfade_frame, &green_door_fading, 200, "scene", nullptr, 1000, 2000, 1},
};

TEST_F(fades_test, transition_screens_run_their_crossfade_and_hand_over) {
    for (const transition_case& k : transitions) {
        SCOPED_TRACE(k.name);
        program = "somewhere";
        game_name = "";
        pointer_on = 1;
        int t = millisecs();
        k.frame();
        EXPECT_EQ(program, k.name);
        EXPECT_EQ(*k.flag, 1);
        EXPECT_EQ(crossfade.deelay, k.delay);
        EXPECT_EQ(millisecs() - t, k.first_sleep);
        EXPECT_EQ(pointer_on, k.hides_pointer ? 0 : 1);

        int passes = 0, end_sleep = -1;
        while (program == k.name && passes < 1000) {
            platform_advance_clock(k.delay + 1);
            // Checked before the frame, because the last frame turns the pointer back on.
            EXPECT_EQ(pointer_on, k.hides_pointer ? 0 : 1);
            t = millisecs();
            k.frame();
            passes++;
            // Overwritten on each pass, so after the loop it holds the sleep of the pass that
            // handed over.
            end_sleep = millisecs() - t;
        }
        EXPECT_EQ(passes, 101);
        EXPECT_EQ(end_sleep, k.end_sleep);
        EXPECT_EQ(program, k.end_program);
        if (k.end_game) {
            EXPECT_EQ(game_name, k.end_game);
        }
        EXPECT_EQ(*k.flag, 0);
        EXPECT_EQ(pointer_on, 1);
    }
}

TEST_F(fades_test, a_click_ends_a_transition_screen_in_the_same_pass) {
    program = "puzzle";
    fn_crossfade_frame();
    // An ordinary pass after the one that started the crossfade. The test never moves the clock
    // here, so the hand-over must come from the click.
    fn_crossfade_frame();
    left_click = 1;
    fn_crossfade_frame();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "fn");
    EXPECT_EQ(fn_crossfading, 0);
}

}   // namespace
