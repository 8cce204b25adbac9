// A progress file saved inside a game resumes in that game's own screen.
#include <gtest/gtest.h>

#include <string>

#include "games_test_util.h"
#include "harness.h"
#include "shell/progress.h"
#include "world/title.h"

namespace {

TEST(games_resume, a_game_saved_in_resumes_on_its_own_screen) {
    const struct {
        const char* game;
        int scene;
        int x, y;            // a pixel only the game's own screen shows there:
        uint32_t colour;     // 0xRRGGBB, or
        const char* file;    // the same pixel of the game's background picture
        void (*before)();    // what the world must show first (a hidden hotspot)
    } cases[] = {
        {"cans", 38, 600, 200, 0, "images/cans/bgd.png"},
        {"senet", 76, 512, 300, 0, "images/senet/bgd.png"},
        {"bs", 80, 1010, 300, 0x800000, nullptr},
        {"boxes", 87, 5, 5, 0x500000, nullptr},
        {"xox", 62, 10, 10, 0, "images/xox/empty.png"},
        {"dom", 14, 20, 740, 0, "images/dom/bgd.png"},
        {"mancala", 93, 500, 20, 0, "images/mancala/bgd.png"},
        {"draughts", 60, 5, 5, 0, "images/draughts/empty.png"},
        {"pawns", 10, 5, 5, 0, "images/pawns/board.png", [] { hotspot_show(10, 2); }},
        {"links", 96, 5, 400, 0x0D0A9D, nullptr, [] { hotspot_show(96, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        harness_start();
        harness_give_character("Drune");
        harness_make_progress("Drune");
        if (c.before) c.before();
        enter_game_from_scene(c.game, c.scene);
        save_progress();
        std::string folder = harness_dir();
        harness_start_in(folder);
        harness_give_character("Drune");
        load_progress();
        leave_icons_screen();
        EXPECT_EQ(program, "game");
        EXPECT_EQ(game_name, c.game);
        harness_move(1000, 10);
        harness_pass(3);
        uint32_t want = c.colour;
        if (c.file) {
            pixmap* pm = load_pixmap(c.file);
            ASSERT_NE(pm, nullptr);
            want = read_pixel(pm, c.x, c.y) & 0xFFFFFF;
            free_pixmap(pm);
        }
        EXPECT_EQ(harness_pixel(c.x, c.y) & 0xFFFFFF, want);
    }
}

}  // namespace
