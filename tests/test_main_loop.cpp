// The main loop's event and key handling, the dispatch and the quit dialog.
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "book_util.h"
#include "harness.h"
#include "rewards/pursuit.h"
#include "rewards/sier.h"
#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/game_book.h"

namespace {

event ev(int id, int data = 0) {
    event e;
    e.id = id;
    e.data = data;
    return e;
}

struct event_case {
    const char* what;
    std::string program;
    std::string puzzle;
    int ctrl_before;
    int pointer_before;
    event e;
    int left, right, pointer_after, ctrl_after;
    std::string key_name_after;
};

class main_loop : public ::testing::Test {
protected:
    void SetUp() override { harness_start(); }
};

TEST_F(main_loop, event_table) {
    const event_case cases[] = {
        {"plain left click", "scene", "", 0, 1, ev(EVENT_MOUSE_DOWN, 1), 1, 0, 1, 0, ""},
        {"ctrl + left is a right click and shows the pointer", "scene", "", 1, 0, ev(EVENT_MOUSE_DOWN, 1), 0, 1,
         1, 1, ""},
        {"ctrl + left in a game during the Wizard's turn", "game", "", 1, 0, ev(EVENT_MOUSE_DOWN, 1), 0, 1, 1, 1,
         ""},
        {"left click dropped while a game hides the pointer", "game", "", 0, 0, ev(EVENT_MOUSE_DOWN, 1), 0, 0, 0,
         0, ""},
        {"hidden pointer elsewhere still takes the click", "menu", "", 0, 0, ev(EVENT_MOUSE_DOWN, 1), 1, 0, 0, 0,
         ""},
        {"right button", "scene", "", 0, 0, ev(EVENT_MOUSE_DOWN, 2), 0, 1, 1, 0, ""},
        {"middle button does nothing", "scene", "", 0, 0, ev(EVENT_MOUSE_DOWN, 3), 0, 0, 0, 0, ""},
        {"button release does nothing", "scene", "", 0, 0, ev(EVENT_MOUSE_UP, 1), 0, 0, 0, 0, ""},
        {"ctrl down", "scene", "", 0, 1, ev(EVENT_KEY_DOWN, KEY_LCTRL), 0, 0, 1, 1, ""},
        {"right ctrl up clears even after left ctrl down", "scene", "", 1, 1, ev(EVENT_KEY_UP, KEY_RCTRL), 0, 0, 1,
         0, ""},
        {"letters type in the words puzzle", "puzzle", "words", 0, 1, ev(EVENT_KEY_DOWN, KEY_W), 0, 0, 1, 0, "W"},
        {"backspace types in the words puzzle", "puzzle", "words", 0, 1, ev(EVENT_KEY_DOWN, KEY_BACKSPACE), 0, 0,
         1, 0, "BACKSPACE"},
        {"return types in the words puzzle", "puzzle", "words", 0, 1, ev(EVENT_KEY_DOWN, KEY_RETURN), 0, 0, 1, 0,
         "RETURN"},
        {"ctrl still works in the words puzzle", "puzzle", "words", 0, 1, ev(EVENT_KEY_DOWN, KEY_RCTRL), 0, 0, 1,
         1, ""},
        {"letters elsewhere do not type", "puzzle", "lights", 0, 1, ev(EVENT_KEY_DOWN, KEY_A), 0, 0, 1, 0, ""},
    };
    for (const event_case& c : cases) {
        SCOPED_TRACE(c.what);
        program = c.program;
        puzzle_name = c.puzzle;
        ctrl_down = c.ctrl_before;
        pointer_on = c.pointer_before;
        left_click = right_click = 0;
        key_name = "";
        message = "old";
        handle_event(c.e);
        EXPECT_EQ(left_click, c.left);
        EXPECT_EQ(right_click, c.right);
        EXPECT_EQ(pointer_on, c.pointer_after);
        EXPECT_EQ(ctrl_down, c.ctrl_after);
        EXPECT_EQ(key_name, c.key_name_after);
        bool clears = c.e.id == EVENT_KEY_DOWN || c.e.id == EVENT_MOUSE_DOWN;
        EXPECT_EQ(message, clears ? "" : "old");
    }
}

TEST_F(main_loop, key_messages) {
    program = "scene";
    handle_event(ev(EVENT_KEY_DOWN, KEY_X));
    EXPECT_EQ(message, "Quillora 1.16 from " + maker_address);
    handle_event(ev(EVENT_KEY_DOWN, KEY_F2));
    EXPECT_EQ(left(message, 22), "width:1024 height:768 ");
    EXPECT_NE(instr(message, "depth:0 freq:60 "), 0) << message;
    // In the words puzzle X types instead.
    program = "puzzle";
    puzzle_name = "words";
    message = "kept until a key";
    handle_event(ev(EVENT_KEY_DOWN, KEY_X));
    EXPECT_EQ(message, "");
    EXPECT_EQ(key_name, "X");
}

TEST_F(main_loop, w_key_keeps_a_window_without_full_screen_modes) {
    // The dummy driver lists no 1024 x 768 full-screen mode at the desktop rate.
    EXPECT_EQ(windowed, 0);
    handle_event(ev(EVENT_KEY_DOWN, KEY_W));
    EXPECT_EQ(windowed, 1);
    EXPECT_EQ(display_depth(), 0);
    handle_event(ev(EVENT_KEY_DOWN, KEY_W));
    EXPECT_EQ(windowed, 0);
    EXPECT_EQ(display_width(), 1024);
    EXPECT_EQ(display_height(), 768);
}

TEST_F(main_loop, click_is_seen_in_the_next_pass_and_then_gone) {
    program = "nowhere";   // runs no screen
    pointer_on = 1;
    harness_press(100, 200);
    harness_drain();
    EXPECT_EQ(left_click, 1);
    EXPECT_EQ(mouse_x, 100);
    harness_pass(1);
    EXPECT_EQ(left_click, 0);
}

TEST_F(main_loop, unknown_screen_still_draws_message_and_pointer) {
    program = "no such screen";
    set_clear_color(10, 20, 30);
    cls();
    flip();
    cls();
    message = "hello";
    pointer_on = 0;
    harness_pass(1);
    // The message box's cyan fill sits in the middle of the display.
    uint32_t c = harness_pixel(512 - 30, 384 - 10);
    EXPECT_NE(c & 0xffffff, 0x0a141eu);
}

TEST_F(main_loop, terminate_ends_without_saving) {
    program = "nowhere";
    harness_terminate();
    EXPECT_EQ(harness_run_until_exit(10), 0);
    EXPECT_FALSE(file_exists("options.txt"));
}

TEST_F(main_loop, esc_twice_saves_options_and_ends) {
    program = "nowhere";
    option_sound = 0;
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(10), 0);
    EXPECT_EQ(harness_read_file("options.txt"), "1\r\n0\r\n1\r\n");
}

struct dialog_case {
    const char* what;
    int x, y;
    int ends;
};

TEST_F(main_loop, quit_dialog_boxes) {
    const dialog_case cases[] = {
        {"yes box top-left corner", 527, 358, 1}, {"yes box bottom-right corner", 605, 407, 1},
        {"just right of yes", 606, 380, 0},       {"no box top-left corner", 417, 342, 0},
        {"no box bottom-right", 498, 421, 0},     {"between the boxes", 510, 380, 0},
    };
    for (const dialog_case& c : cases) {
        SCOPED_TRACE(c.what);
        harness_start();
        program = "nowhere";
        harness_key_down(KEY_ESCAPE);
        harness_click(c.x, c.y);
        // anything but yes/no keeps the dialog open: leave it with "no" then
        harness_click(450, 380);
        int code = harness_run_until_exit(6);
        EXPECT_EQ(code, c.ends ? 0 : -1);
        EXPECT_EQ(file_exists("options.txt"), c.ends);
    }
}

TEST_F(main_loop, quit_dialog_right_click_is_ignored_and_terminate_saves_nothing) {
    program = "nowhere";
    harness_key(KEY_ESCAPE);
    harness_click(560, 380, 2);   // the right button over yes
    harness_terminate();
    EXPECT_EQ(harness_run_until_exit(10), 0);
    EXPECT_FALSE(file_exists("options.txt"));
}

TEST_F(main_loop, ctrl_released_in_quit_dialog_is_not_left_held) {
    program = "nowhere";
    pointer_on = 1;
    harness_key_down(KEY_LCTRL);
    harness_key_down(KEY_ESCAPE);
    harness_key_up(KEY_LCTRL);
    harness_click(450, 380);   // "no"
    harness_settle();
    EXPECT_EQ(ctrl_down, 0);
    harness_press(300, 300);
    harness_drain();
    EXPECT_EQ(left_click, 1);
    EXPECT_EQ(right_click, 0);
}

// ---------------------------------------------------------------- the screen after "no"

// Pixels of a buffer: a grid over the whole screen and, closer, the box of
// the quit dialog.
std::vector<uint32_t> samples(uint32_t (*read)(int, int)) {
    std::vector<uint32_t> v;
    for (int y = 0; y < 768; y += 8)
        for (int x = 0; x < 1024; x += 8) v.push_back(read(x, y) & 0xFFFFFF);
    for (int y = 320; y < 450; y += 2)
        for (int x = 370; x < 660; x += 2) v.push_back(read(x, y) & 0xFFFFFF);
    return v;
}

// Samples that differ, leaving out those of a colour the screen may have
// drawn since.
int differing(const std::vector<uint32_t>& was, const std::vector<uint32_t>& now, uint32_t drawn_since) {
    int n = 0;
    for (size_t i = 0; i < was.size(); i++) n += now[i] != was[i] && now[i] != drawn_since;
    return n;
}

// Esc and "no" while the screen waits after presenting a frame; answers the
// frame presented and the back buffer as they were at the Esc.
std::pair<std::vector<uint32_t>, std::vector<uint32_t>> quit_and_stay() {
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> before;
    bool asked = false;
    harness_set_refill([&] {
        if (asked) return;
        asked = true;
        before = {samples(front_pixel), samples(back_pixel)};
        harness_key(KEY_ESCAPE);
        harness_click(450, 380);   // "no"
    });
    harness_pass(1);   // the frame before the Esc, then the dialog until "no"
    harness_set_refill(nullptr);
    EXPECT_TRUE(asked);
    return before;
}

// Screens that draw over what is already there get their screen back after
// "no": both buffers, so the next two presents show the two frames the
// dialog covered, and the dialog's box never comes back under new drawing.
TEST_F(main_loop, no_in_the_quit_dialog_gives_the_screen_back) {
    harness_give_character("Osko");
    {
        SCOPED_TRACE("pursuit curves");
        replay_from_game_book("senet", "pursuit");
        harness_pass(30);
        ASSERT_EQ(pursuit_state, 1) << "still drawing its lines";
        auto [front, back] = quit_and_stay();
        // The clock stands still while the queued input lasts: no new line.
        harness_pass(1);
        EXPECT_EQ(differing(back, samples(front_pixel), 0), 0) << "the back buffer as it was";
        harness_pass(1);
        EXPECT_EQ(differing(front, samples(front_pixel), 0), 0) << "the frame before the Esc";
        harness_pass(20);
        ASSERT_EQ(pursuit_state, 1);
        int box_black = 0, box_now_black = 0;
        std::vector<uint32_t> now = samples(front_pixel);
        for (size_t i = 128 * 96; i < now.size(); i++)
            if (front[i] == 0) {
                box_black++;
                box_now_black += now[i] == 0;
            }
        ASSERT_GT(box_black, 1000);
        EXPECT_GT(box_now_black, box_black * 8 / 10) << "new lines, over the black sky of the curves";
        harness_click(500, 400, 2);
        harness_settle();
        EXPECT_EQ(program, "game_book");
    }
    {
        SCOPED_TRACE("chaos game, page 3");
        replay_from_game_book("links", "sier");
        harness_pass(2);
        harness_click(int(sier_x), int(sier_y));   // the point: its moves start
        harness_settle();
        harness_click(600, 600);   // page 3: the points plotted one a pass
        harness_settle();
        ASSERT_EQ(sier_state, 3);
        harness_pass(40);
        auto [front, back] = quit_and_stay();
        // Each pass plots one more point, in yellow.
        const uint32_t point = 0xFFFF64;
        harness_pass(1);
        EXPECT_EQ(differing(back, samples(front_pixel), point), 0) << "the back buffer as it was";
        harness_pass(1);
        EXPECT_EQ(differing(front, samples(front_pixel), point), 0) << "the frame before the Esc";
        harness_pass(10);
        EXPECT_EQ(differing(front, samples(front_pixel), point), 0) << "page 3 and its points stay";
        EXPECT_EQ(sier_state, 3);
    }
}

TEST_F(main_loop, quit_saves_progress_before_options) {
    // An options file that cannot be written is fatal, but only after the
    // progress was saved: make options.txt a folder so it cannot be replaced.
    harness_make_progress("tester");
    delete_file("tester.txt");
    std::filesystem::create_directory("options.txt");
    program = "nowhere";
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(10), fatal_exit_code);
    EXPECT_TRUE(file_exists("tester.txt"));
}

TEST_F(main_loop, pointer_is_a_cut_out_whatever_blend_the_screen_left) {
    program = "nowhere";
    set_clear_color(200, 40, 40);
    cls();
    flip();
    cls();
    set_blend(BLEND_SOLID);
    pointer_on = 1;
    harness_move(300, 300);
    harness_drain();
    harness_pass(1);
    // Beside the arrow's shaft, inside its 32 x 32 picture, the frame shows through.
    EXPECT_EQ(harness_pixel(300 + 28, 300 + 4) & 0xffffff, 0xc82828u);
    EXPECT_EQ(get_blend(), BLEND_SOLID) << "the screen's own blend is put back";
}

// A letter typed in the words puzzle must not outlive it: after leaving,
// the key table works again.
TEST_F(main_loop, a_letter_typed_in_the_words_puzzle_does_not_lock_the_keys) {
    harness_give_character("Amy");
    scene = 77;
    previous_scene = 77;
    return_program = "scene";
    program = "puzzle";
    puzzle_name = "words";
    harness_pass(2);
    harness_key(KEY_A);
    harness_click(500, 400, 2);   // leave
    harness_settle();
    ASSERT_EQ(program, "scene");
    harness_key(KEY_ESCAPE);      // the quit dialog, then its yes box
    harness_click(560, 380);
    EXPECT_EQ(harness_run_until_exit(20), 0) << "Esc opened no quit dialog";
    EXPECT_TRUE(file_exists("options.txt"));
}

// Every key and button the system reports clears the message, held keys
// repeating excepted; the presses go through the platform's own conversion.
TEST_F(main_loop, every_key_and_button_press_clears_the_message) {
    program = "nowhere";
    const char* keys[] = {"Space", "Tab", "Left Shift", "Left Alt", ",", "Keypad 5", "F9"};
    for (const char* k : keys) {
        SCOPED_TRACE(k);
        message = "kept until a press";
        platform_inject_key(k, 1, 0);
        harness_pass(1);
        EXPECT_EQ(message, "");
        platform_inject_key(k, 0, 0);
        harness_pass(1);
    }
    for (int b : {4, 5}) {
        SCOPED_TRACE(b);
        message = "kept until a press";
        platform_inject_button(b, 1, 10, 10);
        harness_pass(1);
        EXPECT_EQ(message, "");
        EXPECT_EQ(left_click + right_click, 0) << "a side button is no click";
        platform_inject_button(b, 0, 10, 10);
        harness_pass(1);
    }
    message = "kept while a key repeats";
    platform_inject_key("Space", 1, 1);
    harness_pass(1);
    EXPECT_EQ(message, "kept while a key repeats");
}

// The seed comes from the wall clock: two start-ups at the same point of the
// program's own clock but at different times of day draw different numbers,
// and the same wall time repeats the same numbers.
TEST_F(main_loop, start_up_seeds_from_the_wall_clock) {
    auto first_draws = [](int64_t wall) {
        platform_set_wall_clock(wall);
        startup(nullptr);
        std::vector<int> v;
        for (int i = 0; i < 4; i++) v.push_back(rand_int(1, 1000000));
        return v;
    };
    const int at = millisecs();
    std::vector<int> a = first_draws(1767225600000LL);
    std::vector<int> b = first_draws(1767225600000LL);
    std::vector<int> c = first_draws(1767225600137LL);
    ASSERT_EQ(millisecs(), at) << "the program's clock did not move";
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    platform_set_wall_clock(-1);
    EXPECT_GT(wall_millisecs(), 1700000000000LL) << "the real wall clock";
}

TEST_F(main_loop, fatal_error_is_not_success) {
    try {
        fatal_error("Can't find sound/click.ogg");
        FAIL();
    } catch (const program_ended& e) {
        EXPECT_NE(e.code, 0);
    }
}

}  // namespace

namespace {

int run_drive(const std::string& dir, const std::string& script) {
    std::string tool = std::filesystem::absolute(QUILLORA_GAME_DIR "/quillora-drive").string();
    harness_write_file(dir + "/script.txt", script);
    std::string cmd = "cd " + dir + " && " + tool + " --dir " + dir + " script.txt >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The quit dialog through the drive tool, as a reviewer would look at it.
TEST(drive_quit, esc_shows_the_dialog_over_the_title_and_twice_quits) {
    harness_start(0);   // a fresh program folder with the resources linked
    const std::string dir = harness_dir();
    EXPECT_EQ(run_drive(dir, "tick 3\nkey Esc\nshot quit.png\nquit\n"), 0);
    pixmap* shot = load_pixmap(dir + "/quit.png");
    pixmap* bgd = load_pixmap(dir + "/images/title/bgd.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(bgd, nullptr);
    // The title background around the dialog, the dialog in the middle.
    for (auto [x, y] : {std::pair{40, 40}, {1000, 700}, {200, 600}})
        EXPECT_EQ(read_pixel(shot, x, y) & 0xffffff, read_pixel(bgd, x, y) & 0xffffff) << x << "," << y;
    EXPECT_NE(read_pixel(shot, 460, 360) & 0xffffff, read_pixel(bgd, 460, 360) & 0xffffff);
    EXPECT_FALSE(file_exists(dir + "/options.txt")) << "a terminate request writes nothing";

    EXPECT_EQ(run_drive(dir, "tick 3\nkey Esc\nkey Esc\n"), 0);
    EXPECT_EQ(harness_read_file(dir + "/options.txt"), "1\r\n1\r\n1\r\n");
}

}  // namespace
