// The top layer's tables: every screen the progress file may name has a row,
// and every puzzle and game of the world has a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "game_test_util.h"
#include "harness.h"
#include "solve/solve.h"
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

// The tests start the program again in one process: a game mastered in one
// run must start its reward again when mastered in the next, which it cannot
// while its reward-started flag or its loaded pictures (and so its buttons,
// made on loading) survive from the run before.
TEST(app, a_game_mastered_again_after_a_new_start_starts_its_reward_again) {
    for (const char* name : {"pawns", "cards", "xox"}) {
        SCOPED_TRACE(name);
        std::string reward_screen;
        for (int run = 1; run <= 2; run++) {
            SCOPED_TRACE(run);
            harness_start();
            seed_rnd(9);
            game_test::enter_game(name);
            ASSERT_EQ(program, "game");
            game_solver(name)();
            EXPECT_EQ(games[game_index].wins, 4);
            EXPECT_NE(program, "game");
            if (run == 1) reward_screen = program;
            else EXPECT_EQ(program, reward_screen);
        }
    }
}

}  // namespace
