// Puzzles and games that are not built yet still let the player go on.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/not_built.h"
#include "games/game_frame.h"
#include "harness.h"
#include "shell/flags.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

TEST(not_built, a_puzzle_scene_leaves_to_the_walk_on_a_right_click) {
    harness_start();
    player_icon.name = "tester";
    program = "scene";
    return_program = "scene";
    go_to_scene(88);
    go_to_scene(89);   // the sums puzzle's own scene opens the puzzle
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "sums");
    harness_pass(2);
    harness_click(600, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 89) << "the walk stays where it was, and does not reopen the puzzle";
    harness_pass(3);
    EXPECT_EQ(program, "scene");
}

TEST(not_built, a_game_leaves_to_its_scene) {
    // Any game still standing in for itself; the games get built one by one.
    std::string name;
    for (int i = 1; i <= game_count && name.empty(); i++)
        if (app_game_frame(game_rules_table[i].name.c_str()) == not_built_game_frame) name = game_rules_table[i].name;
    if (name.empty()) GTEST_SKIP() << "every game is built";
    harness_start();
    player_icon.name = "tester";
    go_to_scene(game_rules(name).leave_scene);
    program = "game";
    game_name = name;
    harness_pass(2);
    EXPECT_EQ(pointer_on, 1);
    harness_click(600, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene") << name;
}

}  // namespace

namespace {

// A walk through the whole world keeps only the last scenes' pixels, and a
// resting picture that something still holds draws as before.
TEST(scene_pictures, only_the_last_scenes_keep_their_pixels) {
    harness_start();
    player_icon.name = "tester";
    picture* first = load_scene_image(2);
    for (int n = 2; n <= 96; n++) {
        program = "scene";
        go_to_scene(n);
    }
    EXPECT_LE(scene_pictures_in_memory(), 12);
    EXPECT_GE(scene_pictures_in_memory(), 1);
    ASSERT_TRUE(picture_resting(first));
    pixmap* disk = load_pixmap("scene/2.jpg");
    set_blend(BLEND_SOLID);
    draw_picture(first, 0, 0);
    flip();
    EXPECT_FALSE(picture_resting(first));
    for (auto [x, y] : {std::pair{10, 700}, {512, 384}, {1000, 20}})
        EXPECT_EQ(front_pixel(x, y) & 0xffffff, read_pixel(disk, x, y) & 0xffffff);
    EXPECT_EQ(pictures_overlap(first, 0, 0, 0, probe_img, 100, 100, 0), 1);
}

}  // namespace
