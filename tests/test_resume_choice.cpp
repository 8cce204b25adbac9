// A saved player picked on the character choice always goes on into the game,
// whatever scene and screen the file names, and can leave the puzzle it opens.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "harness.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/title.h"

namespace {

// A progress file saved with the candles solved, on the "puzzle" screen in
// scene n, whose puzzle line names no puzzle.
std::string file_in_scene(int n, const std::string& puzzle_line) {
    std::string s;
    for (int i = 1; i <= 71; i++) {
        std::string line = i <= 2 ? "1000000000000000" : i == 35 ? "puzzle" : i == 36 ? std::to_string(n)
                                                     : i == 38 ? puzzle_line : i == 42 ? "00000000" : "0";
        s += line + "\r\n";
    }
    return s;
}

TEST(resume_choice, a_file_whose_puzzle_line_names_none_goes_on_in_every_scene) {
    harness_start();
    program = "title";
    harness_pass(2);
    for (int n = 2; n <= 96; n++) {
        for (const char* line : {"", "nothing"}) {
            if (line[0] && n != 9) continue;   // a name of no puzzle reads as none
            SCOPED_TRACE("scene " + std::to_string(n) + ", line 38 \"" + line + "\"");
            harness_write_file("Zelby.txt", file_in_scene(n, line));
            program = "icons";
            icons_state = 1;
            harness_click(290, 176);   // Zelby
            for (int k = 0; k < 400 && program == "icons"; k++) harness_pass();
            ASSERT_NE(program, "icons") << "the choice screen stays up";
            if (program == "puzzle") {
                EXPECT_NE(app_puzzle_frame(puzzle_name.c_str()), nullptr) << "a puzzle screen with no puzzle";
                EXPECT_EQ(puzzle_name, puzzle_at_current_scene()) << "not the scene's own puzzle";
            }
            if (program == "game") { EXPECT_NE(app_game_frame(game_name.c_str()), nullptr); }
            // The file names no scene before (line 40 is 0): a right click
            // still leaves the puzzle for a scene of the world.
            if (program == "puzzle") {
                harness_pass(3);
                harness_click(600, 400, 2);
                EXPECT_NO_THROW(harness_settle());
                EXPECT_GE(scene, 2);
            }
        }
    }
}

}  // namespace
