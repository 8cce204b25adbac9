// The top layer's tables: every screen the progress file may name has a row,
// every puzzle and game of the world has a frame, and no stand-in screen is a
// dead end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"

namespace {

TEST(app, the_screen_table_holds_the_fixed_order_of_screen_names) {
    harness_start();
    const std::vector<std::string> order = {
        "title", "icons", "scene", "game", "puzzle", "movie", "anim", "game_book", "puzzle_book",
        "how_to_play", "how_to_win", "puzzle_notes", "menu", "options", "intro", "credits", "kaleid",
        "hg", "swirl", "pursuit", "shower", "tute", "chess_movie", "chess_crossfade", "fn_crossfade",
        "alpha_crossfade", "green_door_crossfade", "mancala_magic", "mandel", "batik", "tiler",
        "xox_tune", "oval", "pattern", "oval2", "sier"};
    std::vector<std::string> rows;
    for (const screen_row* r = screen_table; r && r->name; r++) {
        rows.push_back(r->name);
        EXPECT_NE(r->frame, nullptr) << r->name;
        EXPECT_TRUE(progress_screen_known(r->name)) << r->name << " cannot be resumed from a file";
    }
    EXPECT_EQ(rows, order);
}

TEST(app, every_puzzle_and_game_of_the_world_has_a_frame) {
    harness_start();
    for (int i = 1; i <= world_puzzles; i++)
        EXPECT_NE(app_puzzle_frame(puzzles[i].name.c_str()), nullptr) << puzzles[i].name;
    for (int i = 1; i <= world_games; i++)
        EXPECT_NE(app_game_frame(games[i].name.c_str()), nullptr) << games[i].name;
    EXPECT_EQ(app_puzzle_frame("nothing"), nullptr);
    EXPECT_EQ(app_game_frame(""), nullptr);
}

// Reward screens that are not built, and the xox machine's tuning screen,
// show where the player is and leave on a right click: to where the reward
// was started from, or to the walk when no way back is known.
TEST(app, stand_in_screens_leave_on_a_right_click) {
    const std::vector<std::string> stand_ins = {"shower", "tiler", "xox_tune"};
    for (const std::string& back : {std::string("game_book"), std::string("")}) {
        for (const std::string& screen : stand_ins) {
            harness_start();
            harness_give_character("Zelby");
            program = "title";
            harness_pass(2);   // the title's background
            program = screen;
            reward_return_program = back;
            harness_pass(3);
            uint32_t centre = harness_pixel(512, 384);
            EXPECT_NE(centre & 0xffffff, harness_pixel(512, 200) & 0xffffff)
                << screen << " shows no label over its backdrop";
            harness_click(600, 400, 2);
            harness_settle();
            std::string expected = screen == "xox_tune" || back.empty() ? "scene" : back;
            EXPECT_EQ(program, expected) << screen << " from " << (back.empty() ? "(nowhere)" : back);
        }
    }
}

}  // namespace
