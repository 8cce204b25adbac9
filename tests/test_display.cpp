// The display mode choice and the two settings files.
#include <filesystem>
#include <gtest/gtest.h>

#include "app/app.h"
#include "harness.h"
#include "shell/display.h"

namespace {

// answer is 1 when a mode was chosen and 0 when none fits; chosen is compared only for an answer
// of 1.
struct mode_case {
    const char* what;
    std::vector<display_mode> modes;
    int is_windowed, hz;
    int answer;
    display_mode chosen;
};

TEST(display_mode, choice_table) {
    // In full screen the size and the rate must both match, and depth 32 wins over 16 even when it
    // is listed later. A rate of 0 means unknown: only depth 16 will do, and the result says 60 Hz
    // although the listed mode has 85. A window has depth 0.
    const mode_case cases[] = {
        {"windowed: always a 60 Hz window", {{1024, 768, 32, 75}}, 1, 75, 1, {1024, 768, 0, 60}},
        {"depth 32 preferred at the desktop rate", {{1024, 768, 16, 75}, {1024, 768, 32, 75}}, 0, 75, 1,
         {1024, 768, 32, 75}},
        {"depth 16 at the desktop rate", {{1024, 768, 32, 60}, {1024, 768, 16, 75}}, 0, 75, 1, {1024, 768, 16, 75}},
        {"no mode at that rate", {{1024, 768, 32, 60}, {800, 600, 32, 75}}, 0, 75, 0, {}},
        {"unknown rate never takes depth 32", {{1024, 768, 32, 85}}, 0, 0, 0, {}},
        {"unknown rate opens depth 16 at 60 Hz", {{1024, 768, 32, 85}, {1024, 768, 16, 85}}, 0, 0, 1,
         {1024, 768, 16, 60}},
        {"wrong size", {{1280, 1024, 32, 75}}, 0, 75, 0, {}},
        {"first match wins", {{1024, 768, 32, 75}, {1024, 768, 32, 75}}, 0, 75, 1, {1024, 768, 32, 75}},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.what);
        display_mode got;
        EXPECT_EQ(choose_graphics_mode(c.modes, 1024, 768, c.is_windowed, c.hz, got), c.answer);
        if (c.answer) {
            EXPECT_EQ(got.width, c.chosen.width);
            EXPECT_EQ(got.height, c.chosen.height);
            EXPECT_EQ(got.depth, c.chosen.depth);
            EXPECT_EQ(got.hz, c.chosen.hz);
        }
    }
}

class settings_files : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start(0);
        // Known start values that the tests below change or expect to find kept.
        option_slide = option_sound = option_music = 1;
        desktop_hz = 60;
    }
};

TEST_F(settings_files, options_round_trip_is_three_crlf_lines) {
    option_slide = 0;
    option_sound = 1;
    option_music = 0;
    save_options();
    EXPECT_EQ(harness_read_file("options.txt"), "0\r\n1\r\n0\r\n");
    // 7 is not in the file, so an option that load_options fails to set shows up in the checks.
    option_slide = option_sound = option_music = 7;
    load_options();
    EXPECT_EQ(option_slide, 0);
    EXPECT_EQ(option_sound, 1);
    EXPECT_EQ(option_music, 0);
}

struct options_case {
    const char* what;
    std::string content;
    int slide, sound, music;
};

TEST_F(settings_files, options_reading) {
    // Reading takes the digits at the start of a line, after any spaces: "1abc" gives 1 and "x"
    // gives 0. A number that is too large stops at 2147483647.
    const options_case cases[] = {
        {"one line: the missing lines read as 0", "0\r\n", 0, 0, 0},
        {"LF only", "1\n0\n1\n", 1, 0, 1},
        {"leading digits", "1abc\n  0\nx\n", 1, 0, 0},
        {"empty file", "", 0, 0, 0},
        {"huge number saturates", "99999999999999999999\n1\n1\n", 2147483647, 1, 1},
    };
    for (const options_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set back to 1 before each case, so that a 0 must come from reading the file and not from
        // the case before.
        option_slide = option_sound = option_music = 1;
        harness_write_file("options.txt", c.content);
        load_options();
        EXPECT_EQ(option_slide, c.slide);
        EXPECT_EQ(option_sound, c.sound);
        EXPECT_EQ(option_music, c.music);
    }
}

TEST_F(settings_files, failed_options_save_keeps_the_old_file) {
    save_options();
    std::string before = harness_read_file("options.txt");
    // A folder where the temporary file goes makes the write fail.
    std::filesystem::create_directory("options.txt.tmp");
    // Changes what would be written, so a file that was replaced after all would differ from the
    // copy in before.
    option_slide = 0;
    try {
        save_options();
        FAIL() << "a failed save must be reported";
    } catch (const program_ended& e) {
        EXPECT_NE(e.code, 0);
    }
    EXPECT_EQ(harness_read_file("options.txt"), before);
}

TEST_F(settings_files, missing_options_keep_defaults) {
    load_options();
    // Without a file the three 1s from SetUp stay, unlike an empty file, which sets every option
    // to 0.
    EXPECT_EQ(option_slide + option_sound + option_music, 3);
}

TEST_F(settings_files, refresh_override) {
    read_refresh_override();
    EXPECT_EQ(desktop_hz, 60) << "no file keeps the system's rate";
    // Only the first line counts.
    harness_write_file("refresh.txt", "75\r\nignored\r\n");
    read_refresh_override();
    EXPECT_EQ(desktop_hz, 75);
    // A line without digits gives 0, the unknown rate of the choice table, and does not keep the
    // 75 read before.
    harness_write_file("refresh.txt", "fast\r\n");
    read_refresh_override();
    EXPECT_EQ(desktop_hz, 0);
}

TEST_F(settings_files, refresh_rate_no_mode_has_opens_the_window) {
    harness_write_file("refresh.txt", "13\r\n");
    app_startup(nullptr);
    EXPECT_EQ(desktop_hz, 13);
    // Depth 0 and 60 Hz are the marks of the window, while desktop_hz keeps the 13 from the file.
    EXPECT_EQ(display_depth(), 0);
    EXPECT_EQ(display_width(), 1024);
    EXPECT_EQ(display_hz(), 60);
}

}  // namespace
