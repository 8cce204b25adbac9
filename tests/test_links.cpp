// The links game: the chain pictures, the player's clicks, the trapping
// Wizard and its random fallback, the deals, the Wizard's delay, and rounds
// played from scene 96.
#include <gtest/gtest.h>

#include <set>

#include "game_test_util.h"
#include "games/game_frame.h"
#include "games/links.h"
#include "games/links_layout.h"
#include "harness.h"
#include "shell/helpers.h"
#include "shell/state.h"
#include "solve/solve.h"

namespace {

using namespace game_test;

class links : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        seed_rnd(13);
    }
};

// A board from eight rows of text: '.' empty, 'T' a tree, 'o' a link, 'E' the end.
void board(const char* const rows[8], int player_turn = 1) {
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) {
            char ch = rows[r - 1][c - 1];
            links_grid[r][c] = ch == '.' ? 0 : ch == 'T' ? 1 : 2;
            if (ch == 'E') {
                links_end_row = r;
                links_end_col = c;
            }
        }
    links_player_turn = player_turn;
    links_wait_ms = 0;
}

void click_cell(int r, int c) {
    harness_click(links_x0 + links_cell * (c - 1) + 37, links_y0 + links_cell * (r - 1) + 37);
    harness_settle();
}

TEST(links_rules, chain_pictures_follow_the_table) {
    const int table[8][8] = {
        {1, 2, 3, 4, 5, 6, 7, 8}, {9, 3, 4, 5, 6, 7, 8, 9}, {4, 5, 6, 7, 8, 9, 5, 6}, {7, 8, 9, 6, 7, 8, 9, 7},
        {8, 9, 8, 9, 1, 2, 3, 4}, {5, 6, 7, 8, 9, 2, 3, 4}, {5, 6, 7, 8, 9, 3, 4, 5}, {6, 7, 8, 9, 4, 5, 6, 7},
    };
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) EXPECT_EQ(links_picture_of(r, c), table[r - 1][c - 1]) << r << "," << c;
}

TEST_F(links, deals_keep_the_corner_free) {
    enter_game("links");
    std::set<int> counts;
    for (int i = 0; i < 300; i++) {
        links_reset();
        int trees = 0;
        for (int r = 1; r <= 8; r++)
            for (int c = 1; c <= 8; c++) trees += links_grid[r][c] == 1;
        EXPECT_LE(trees, 30);
        EXPECT_GE(trees, 1);
        counts.insert(trees);
        EXPECT_EQ(links_grid[1][1], 2);
        EXPECT_EQ(links_grid[1][2], 0);
        EXPECT_EQ(links_grid[2][1], 0);
        EXPECT_EQ(links_grid[2][2], 0);
        EXPECT_EQ(links_end_row * 10 + links_end_col, 11);
        EXPECT_EQ(links_grid[0][5], -1);
        EXPECT_EQ(links_grid[9][9], -1);
    }
    EXPECT_GT(*counts.rbegin(), 20);   // up to 30 draws, some on the same cells
}

TEST_F(links, the_players_clicks) {
    sound_ears ears;
    enter_game("links");
    const char* rows[8] = {"ooo.....", "TTE.....", "..T.....", "........",
                           "........", "........", "........", "........"};
    const struct {
        const char* what;
        int r, c, moved, beeps;
    } cases[] = {
        {"a tree", 2, 2, 0, 1},    {"the chain", 1, 3, 0, 1},  {"two cells away", 2, 5, 0, 1},
        {"diagonal", 3, 4, 0, 1},  {"a free neighbour", 2, 4, 1, 0},
    };
    for (const auto& c : cases) {
        board(rows);
        ears.heard.clear();
        click_cell(c.r, c.c);
        EXPECT_EQ(links_grid[c.r][c.c] == 2 && links_end_row == c.r && links_end_col == c.c, c.moved == 1) << c.what;
        EXPECT_EQ(ears.count("beep"), c.beeps) << c.what;
        EXPECT_EQ(links_player_turn, c.moved ? 0 : 1) << c.what;
    }
    // Outside the board: nothing at all.
    board(rows);
    ears.heard.clear();
    harness_click(100, 400);
    harness_settle();
    EXPECT_TRUE(ears.heard.empty());
    EXPECT_EQ(links_player_turn, 1);
}

TEST_F(links, wizard_traps_when_it_can_in_the_order_above_below_left_right) {
    enter_game("links");
    // The end at (1, 8), (2, 8) its only free neighbour, (2, 7) and (3, 8) blocked.
    const char* corner[8] = {"oooooooE", "......T.", ".......T", "........",
                             "........", "........", "........", "........"};
    {
        sound_ears ears;
        board(corner, 0);
        links_wait_ms = 1000;
        links_wait_start = millisecs();
        harness_pass(60);
        EXPECT_EQ(links_grid[2][8], 2);
        EXPECT_TRUE(links_trapped());
        EXPECT_EQ(ears.count("cello"), 1);
    }
    // Both the cell below and the one to the right would trap: below comes first.
    const char* two[8] = {"........", "...TT...", "..TE.T..", "..T.T...",
                          "...T....", "........", "........", "........"};
    board(two, 0);
    links_wizard_move();
    EXPECT_EQ(links_end_row * 10 + links_end_col, 44);
    EXPECT_EQ(links_grid[3][5], 0);
    // No trap: a random free neighbour of the end as it stood.
    const char* open[8] = {"........", "........", "...T....", "...E....",
                           "........", "........", "........", "........"};
    std::set<int> went;
    for (int i = 0; i < 100; i++) {
        board(open, 0);
        links_wizard_move();
        went.insert(links_end_row * 10 + links_end_col);
        int links_count = 0;
        for (int r = 1; r <= 8; r++)
            for (int c = 1; c <= 8; c++) links_count += links_grid[r][c] == 2;
        EXPECT_EQ(links_count, 2);   // the trials leave nothing behind
    }
    EXPECT_EQ(went, (std::set<int>{54, 43, 45}));
}

TEST_F(links, the_wizard_waits_a_second_and_clicks_meanwhile_do_nothing) {
    enter_game("links");
    links_reset();
    for (int c = 3; c <= 8; c++) links_grid[1][c] = links_grid[2][c] = 0;
    click_cell(1, 2);
    ASSERT_EQ(links_player_turn, 0);
    int t0 = millisecs();
    click_cell(1, 3);   // during the delay
    EXPECT_EQ(links_grid[1][3], 0);
    int moved_at = -1;
    for (int i = 0; i < 100 && links_player_turn == 0; i++) {
        harness_pass();
        EXPECT_EQ(pointer_on, 1);
        if (links_player_turn == 1) moved_at = millisecs() - t0;
    }
    EXPECT_GT(moved_at, 900);
    EXPECT_LT(moved_at, 1100);
    // "new round" works at any time and leaves no delay pending.
    harness_click(512, 715);
    harness_settle();
    EXPECT_EQ(links_end_row * 10 + links_end_col, 11);
    EXPECT_EQ(links_wait_ms, 0);
    EXPECT_EQ(links_player_turn, 1);
}

TEST_F(links, played_from_scene_96_to_four_wins_starts_the_chaos_game) {
    hotspot_show(96, 1);   // the keypad's code opens the door
    enter_from_scene(96, 506, 398);
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "links");
    master_links();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(program, "sier");
    EXPECT_EQ(reward_return_program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    harness_click(500, 400, 2);   // leaving: back to scene 96
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 96);
}

TEST_F(links, the_screen_shows_the_chain_its_end_and_the_trees) {
    enter_game("links");
    const char* rows[8] = {"ooo.....", "T.E.....", "........", "........",
                           "........", "........", "........", ".......T"};
    board(rows);
    links_grid[2][1] = 1;
    harness_move(1000, 740);
    harness_settle();
    harness_shot("links.png");
    auto rgb = [](uint32_t p) { return p & 0xFFFFFF; };
    EXPECT_EQ(rgb(harness_pixel(5, 400)), 0x0D0A9Du);                       // the backdrop
    EXPECT_EQ(rgb(harness_pixel(links_x0 - 10, 400)), 0x080808u);           // the frame
    EXPECT_EQ(rgb(harness_pixel(links_x0 + 75 * 4 + 2, links_y0 + 75 * 5 + 2)), 0x500000u);   // an empty cell
    // the end's green frame, a link (not tinted) and a tree
    EXPECT_EQ(rgb(harness_pixel(links_x0 + 150 + 30, links_y0 + 75 - 2)), 0x00FF00u);
    pixmap* link = load_pixmap("images/links/1.png");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(rgb(harness_pixel(links_x0 + 5, links_y0 + 5)), rgb(read_pixel(link, 5, 5)));
    free_pixmap(link);
    EXPECT_NE(rgb(harness_pixel(links_x0 + 75 * 7 + 38, links_y0 + 75 * 7 + 38)), 0x500000u);
}

}   // namespace
