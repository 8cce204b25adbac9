#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "puzzle_walk.h"
#include "puzzles/colours.h"
#include "solve/colours.h"
#include "solve/solve.h"
#include "shell/flags.h"
#include "world/scene_walk.h"

namespace {

void set_strips(const std::vector<int>& colours) {
    for (int j = 1; j <= 18; j++) colours_strips[j] = colours[j - 1];
}

const std::vector<int> near_miss = {6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1};

}  // namespace

TEST(colours_rules, strip_under_the_pointer_left_strip_owns_the_shared_column) {
    struct at_case {
        int x, y, strip;
    };
    const at_case cases[] = {
        {165, 259, 1},     // strip 1's first column
        {255, 300, 1},     // 95 + 160: the column strips 1 and 2 share
        {256, 300, 2},
        {1005, 385, 18},   // strip 18's far column, one row below the picture
        {1006, 300, 0},    // right of the row
        {164, 300, 0},     // left of the row
        {500, 258, 0},     // above
        {500, 386, 0},     // below
    };
    for (const at_case& ac : cases) {
        SCOPED_TRACE(testing::Message() << ac.x << "," << ac.y);
        mouse_x = ac.x;
        mouse_y = ac.y;
        EXPECT_EQ(colours_strip_at_mouse(), ac.strip);
    }
}

TEST(colours_rules, solved_and_near_miss_are_told_apart_and_a_twinkle_never_solves) {
    colours_twinkle = 0;
    std::vector<int> solution;
    for (int j = 1; j <= 18; j++) solution.push_back(colours_answer(j));
    set_strips(solution);
    EXPECT_EQ(colours_is_solved(), 1);
    EXPECT_EQ(colours_is_near_miss(), 0);
    colours_twinkle = 1;
    EXPECT_EQ(colours_is_solved(), 0);

    colours_twinkle = 0;
    set_strips(near_miss);
    EXPECT_EQ(colours_is_solved(), 0);
    EXPECT_EQ(colours_is_near_miss(), 1);
    colours_twinkle = 1;
    EXPECT_EQ(colours_is_near_miss(), 1);   // the near miss does not look at the twinkle

    colours_twinkle = 0;
    std::vector<int> one_off = solution;
    one_off[17] = 2;
    set_strips(one_off);
    EXPECT_EQ(colours_is_solved(), 0);
}

// ---------------------------------------------------------------- the screen

namespace {

struct colours_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        program = "scene";
        go_to_scene(42);
        program = "scene";
        harness_pass(2);
    }
    // Scene 42's hotspot 1, which opens the puzzle.
    void open_from_the_hotspot() {
        harness_click(500, 340);
        harness_settle();
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "colours");
        harness_pass();
    }
    static int strip_x(int j) { return colours_x0 + (colours_bounds[j] + colours_bounds[j + 1]) / 2; }
    // Clicks strip j until it shows colour c.
    void click_to(int j, int c) {
        while (colours_strips[j] != c) {
            harness_click(strip_x(j), colours_y0 + 60);
            harness_settle();
        }
    }
};

}  // namespace

TEST_F(colours_screen, the_hotspot_opens_it_the_first_click_stills_it_and_the_order_solves_it) {
    open_from_the_hotspot();
    EXPECT_EQ(colours_twinkle, 1);
    harness_shot("colours_twinkling.png");
    // A click beside the strips stops the twinkle and changes no strip; from
    // then on they keep their colours.
    harness_click(500, 600);
    harness_settle();
    EXPECT_EQ(colours_twinkle, 0);
    std::vector<int> before(colours_strips + 1, colours_strips + 19);
    harness_pass(50);
    EXPECT_EQ(std::vector<int>(colours_strips + 1, colours_strips + 19), before);
    // Each click on a strip steps it one colour down, 1 to 6.
    int j = 4, was = colours_strips[4];
    harness_click(strip_x(j), colours_y0 + 10);
    harness_settle();
    EXPECT_EQ(colours_strips[4], was == 1 ? 6 : was - 1);
    solve_colours();
    EXPECT_EQ(puzzle_is_solved("colours"), 1);
    EXPECT_EQ(hotspot_is_visible(88, 1), 1);
    EXPECT_EQ(colours_input_on, 0);
    harness_move(1000, 740);
    harness_pass(1100);   // the clue fades in over ten seconds
    harness_shot("colours_solved.png");
    uint32_t red = harness_pixel(strip_x(1), colours_y0 + 60), violet = harness_pixel(strip_x(18), colours_y0 + 60);
    EXPECT_GT((red >> 16) & 255, 2 * ((red >> 8) & 255)) << "strip 1 shows colour 6, red";
    EXPECT_GT(violet & 255, (violet >> 8) & 255) << "strip 18 shows colour 1, violet";
    uint32_t clue = harness_pixel(colours_clue_x + 30, colours_clue_y + 30);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";
    // Clicks no longer change the strips; a right click leaves to scene 42.
    harness_click(strip_x(1), colours_y0 + 60);
    harness_settle();
    EXPECT_EQ(colours_strips[1], 6);
    harness_click(500, 100, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 42);
}

TEST_F(colours_screen, the_rainbow_three_times_over_is_a_near_miss) {
    open_from_the_hotspot();
    harness_click(500, 600);
    harness_settle();
    for (int k = 1; k <= 18; k++) click_to(k, 6 - (k - 1) % 6);
    EXPECT_EQ(message, "Colour order correct - but we're looking for a different layout!");
    EXPECT_EQ(puzzle_is_solved("colours"), 0);
    harness_key(KEY_A);   // any key clears it
    harness_settle();
    EXPECT_EQ(message, "");
}
