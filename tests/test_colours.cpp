#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "puzzles/colours.h"

namespace {

void set_strips(const std::vector<int>& colours) {
    for (int j = 1; j <= 18; j++) colours_strips[j] = colours[j - 1];
}

const std::vector<int> solution = {6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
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
