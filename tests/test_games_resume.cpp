// A game the player quit inside comes back as that game's own screen when
// the progress file is loaded, not as the stand-in of a game not built.
#include <gtest/gtest.h>

#include <functional>

#include "app/not_built.h"
#include "app/app.h"
#include "game_test_util.h"
#include "games/cans.h"
#include "games/pawns.h"
#include "games/senet.h"
#include "harness.h"
#include "shell/progress.h"
#include "world/title.h"

namespace {

using namespace game_test;

TEST(games_resume, a_game_saved_inside_it_comes_back_as_its_own_screen) {
    const struct {
        const char* game;
        std::function<bool()> loaded;   // the game's first frame has run
    } cases[] = {
        {"cans", [] { return cans_bgd_img != nullptr; }},
        {"senet", [] { return senet_bgd_img != nullptr; }},
        {"pawns", [] { return pawns_board_img != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        harness_start();
        harness_give_character("Drune");
        solve_puzzle("lights");   // the progress file is written from then on
        solve_puzzle("pairs");
        solve_puzzle("tunes");
        game_name = c.game;
        program = "game";
        save_progress();
        std::string folder = harness_dir();
        harness_start_in(folder);
        harness_give_character("Drune");
        load_progress();
        leave_icons_screen();
        ASSERT_EQ(program, "game");
        ASSERT_EQ(game_name, c.game);
        EXPECT_NE(app_game_frame(c.game), not_built_game_frame);
        harness_pass(2);
        EXPECT_TRUE(c.loaded());
        EXPECT_EQ(game_name, c.game);
    }
}

}   // namespace
