// A progress file saved inside a puzzle or game screen opens that screen
// again on the next start, drawn by the screen itself.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "games/alpha.h"
#include "games/fn.h"
#include "puzzles/sums.h"
#include "puzzles/words.h"
#include "shell/progress.h"
#include "world/title.h"

// Takes two puzzle and two game screens through the same round trip: a first start shows the
// screen and saves the progress, a second start in the same folder loads the file and leaves the
// choice screen, which must bring the saved screen back. Each case clears one of its screen's
// image pointers in between, and the pointer being set again is the evidence that the screen's own
// code ran.
TEST(resume_screens, a_progress_file_saved_inside_a_screen_reopens_it) {
    const struct {
        const char* program;
        const char* name;
        std::function<void()> forget;   // as a new start of the program finds it
        std::function<bool()> loaded;
    } cases[] = {
        {"puzzle", "sums", [] { sums_bgd_img = nullptr; }, [] { return sums_bgd_img != nullptr; }},
        {"game", "fn", [] { fn_board_img = nullptr; }, [] { return fn_board_img != nullptr; }},
        {"puzzle", "words", [] { words_bgd_img = nullptr; }, [] { return words_bgd_img != nullptr; }},
        {"game", "alpha", [] { alpha_letters_img = nullptr; }, [] { return alpha_letters_img != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness_start();
        harness_give_character("Osko");
        harness_make_progress("Osko");
        program = c.program;
        (std::string(c.program) == "game" ? game_name : puzzle_name) = c.name;
        pointer_on = 1;
        harness_pass(2);
        save_progress();

        // The image pointers are globals of this one process, so one left over from the first
        // visit would make loaded() true without a frame being drawn.
        c.forget();
        harness_start_in(harness_dir());
        harness_give_character("Osko");
        load_progress();
        leave_icons_screen();
        EXPECT_EQ(program, c.program);
        harness_pass(2);
        EXPECT_EQ(program, c.program);
        EXPECT_EQ(std::string(c.program) == "game" ? game_name : puzzle_name, c.name);
        EXPECT_TRUE(c.loaded()) << "the screen's own frame ran";
    }
}
