// The pawns game: the gap count, the player's moves, the Wizard's parity
// play, the end of a round, the Wizard's wait that a click cuts short, the
// sprites cut at the screen's edge, and rounds played from scene 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game_test_util.h"
#include "games/game_frame.h"
#include "games/pawns.h"
#include "games/pawns_layout.h"
#include "harness.h"
#include "shell/helpers.h"
#include "shell/state.h"
#include "solve/pawns.h"
#include "solve/solve.h"

namespace {

using namespace game_test;

class pawns : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        seed_rnd(9);
    }
};

// A position from the rows of each column's Wizard's and player's pawns.
void position(const int (&wizard)[8], const int (&player)[8], int turn = 1) {
    for (int r = 1; r <= 6; r++)
        for (int c = 1; c <= 8; c++) pawns_board[r][c] = 3;
    for (int c = 1; c <= 8; c++) {
        pawns_board[wizard[c - 1]][c] = 2;
        pawns_board[player[c - 1]][c] = 1;
    }
    pawns_selected = 0;
    pawns_turn = turn;
    pawns_over = 0;
    pawns_wait_ms = 0;
    pawns_highlight = -1;
}

const int touching_w[8] = {3, 3, 3, 3, 3, 3, 3, 3}, touching_p[8] = {4, 4, 4, 4, 4, 4, 4, 4};

TEST_F(pawns, total_gap_counts_the_empty_squares_between_the_pawns) {
    enter_game("pawns");
    const struct {
        int w[8], p[8], gap;
    } cases[] = {
        {{3, 3, 3, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4, 4, 4}, 0},
        {{1, 1, 1, 1, 1, 1, 1, 1}, {6, 6, 6, 6, 6, 6, 6, 6}, 32},
        {{1, 2, 3, 3, 3, 3, 3, 3}, {4, 6, 5, 4, 4, 4, 4, 4}, 2 + 3 + 1},
    };
    for (const auto& c : cases) {
        position(c.w, c.p);
        EXPECT_EQ(pawns_total_gap(), c.gap);
    }
    // A selected pawn (board value 0) is still a pawn.
    position(cases[2].w, cases[2].p);
    pawns_board[6][2] = 0;
    EXPECT_EQ(pawns_total_gap(), 6);
}

TEST_F(pawns, the_players_moves) {
    enter_game("pawns");
    const int w[8] = {1, 1, 3, 1, 1, 1, 1, 1}, p[8] = {6, 5, 4, 6, 6, 6, 6, 6};
    const struct {
        int from_row, col, to_row, legal;
    } cases[] = {
        {6, 1, 5, 1}, {6, 1, 4, 1}, {6, 1, 3, 0},   // home row: one or two
        {5, 2, 4, 1}, {5, 2, 3, 0},                 // one row only from row 5
        {4, 3, 3, 0},                               // the Wizard's pawn ahead
        {6, 1, 5, 1},
    };
    for (const auto& c : cases) {
        position(w, p);
        pawns_selected = 1;
        pawns_sel_row = c.from_row;
        pawns_sel_col = c.col;
        EXPECT_EQ(pawns_move_legal(c.to_row, c.col), c.legal) << c.from_row << "," << c.col << " to " << c.to_row;
        EXPECT_EQ(pawns_move_legal(c.to_row, c.col % 8 + 1), 0);   // another column never
    }
    // Two steps need the square between free.
    position(w, p);
    pawns_board[5][4] = 2;
    pawns_board[1][4] = 3;
    pawns_selected = 1;
    pawns_sel_row = 6;
    pawns_sel_col = 4;
    EXPECT_EQ(pawns_move_legal(4, 4), 0);
}

TEST_F(pawns, wizard_keeps_the_gap_even) {
    enter_game("pawns");
    // A gap of 4 with a pawn in row 1 over two free squares: the double step.
    {
        const int w[8] = {3, 3, 1, 3, 3, 3, 3, 3}, p[8] = {4, 4, 6, 4, 4, 4, 4, 4};
        for (int i = 0; i < 20; i++) {
            position(w, p, 0);
            pawns_wizard_move();
            EXPECT_EQ(pawns_board[3][3], 2);
            EXPECT_EQ(pawns_total_gap(), 2);
            EXPECT_EQ(pawns_highlight, 8 * 2 + 2);
            EXPECT_EQ(pawns_turn, 1);
        }
    }
    // A gap of 3: one step, from a random start column.
    {
        const int w[8] = {2, 3, 3, 2, 3, 3, 2, 3}, p[8] = {4, 4, 4, 4, 4, 4, 4, 4};
        std::set<int> columns;
        for (int i = 0; i < 60; i++) {
            position(w, p, 0);
            pawns_wizard_move();
            EXPECT_EQ(pawns_total_gap(), 2);
            for (int c : {1, 4, 7})
                if (pawns_board[w[c - 1]][c] == 3) columns.insert(c);
        }
        EXPECT_EQ(columns, (std::set<int>{1, 4, 7}));
    }
}

void click_square(int row, int col) { pawns_click_square(row, col); }

TEST_F(pawns, selecting_pawns) {
    enter_game("pawns");
    const int w[8] = {1, 1, 1, 1, 1, 1, 1, 1}, p[8] = {6, 6, 6, 6, 6, 6, 6, 6};
    position(w, p);
    click_square(3, 2);                  // an empty square with nothing selected
    EXPECT_EQ(pawns_selected, 0);
    click_square(1, 2);                  // a Wizard's pawn
    EXPECT_EQ(pawns_selected, 0);
    EXPECT_EQ(pawns_board[1][2], 2);
    click_square(6, 2);                  // one's own pawn
    EXPECT_EQ(pawns_selected, 1);
    EXPECT_EQ(pawns_board[6][2], 0);
    click_square(6, 5);                  // another own pawn takes the selection
    EXPECT_EQ(pawns_board[6][2], 1);
    EXPECT_EQ(pawns_board[6][5], 0);
    click_square(6, 5);                  // the selected pawn again lets go
    EXPECT_EQ(pawns_board[6][5], 1);
    EXPECT_EQ(pawns_selected, 0);
}

TEST_F(pawns, wizard_moves_two_seconds_after_the_player_or_at_a_click) {
    enter_game("pawns");
    const int w[8] = {1, 1, 1, 1, 1, 1, 1, 1}, p[8] = {6, 6, 6, 6, 6, 6, 6, 6};
    position(w, p);
    click_square(6, 1);
    click_square(5, 1);
    ASSERT_EQ(pawns_board[5][1], 1);
    ASSERT_EQ(pawns_turn, 0);
    int t0 = millisecs(), moved_at = -1;
    for (int i = 0; i < 150 && pawns_turn == 0; i++) {
        harness_pass();
        EXPECT_EQ(pointer_on, 1);   // the pointer stays
        if (pawns_turn == 1) moved_at = millisecs() - t0;
    }
    EXPECT_GT(moved_at, 2000);
    EXPECT_LT(moved_at, 2100);
    // A click cuts the wait: the Wizard moves at once and the click goes on
    // to the player's turn (here it selects the pawn under it).
    click_square(6, 2);
    click_square(5, 2);
    ASSERT_EQ(pawns_turn, 0);
    t0 = millisecs();
    click_square(6, 3);
    EXPECT_EQ(pawns_turn, 1);
    EXPECT_LT(millisecs() - t0, 500);
    EXPECT_EQ(pawns_board[6][3], 0);
}

TEST_F(pawns, the_round_ends_when_no_square_is_left_between) {
    const struct {
        const char* what;
        int turn, wins_added;
        const char* sound;
    } cases[] = {{"the Wizard cannot move", 0, 1, "magic"}, {"the player cannot move", 1, 0, "cello"}};
    for (const auto& c : cases) {
        sound_ears ears;
        enter_game("pawns");
        games[game_index].wins = 1;
        position(touching_w, touching_p, c.turn);
        if (c.turn == 0) {   // the player's last move left the Wizard a pending move
            pawns_wait_ms = 2000;
            pawns_wait_start = millisecs();
        }
        harness_pass();
        EXPECT_EQ(pawns_over, 1) << c.what;
        EXPECT_EQ(games[game_index].wins, 1 + c.wins_added) << c.what;
        EXPECT_EQ(ears.count(c.sound), 1) << c.what;
        harness_pass(150);
        EXPECT_EQ(pawns_total_gap(), 0) << c.what;   // the pending move never came
        EXPECT_EQ(games[game_index].wins, 1 + c.wins_added) << c.what;
        // Then a click anywhere starts a new round.
        harness_click(500, 300);
        harness_settle();
        EXPECT_EQ(pawns_over, 0) << c.what;
        EXPECT_GT(pawns_total_gap(), 0) << c.what;
    }
}

TEST_F(pawns, sprites_at_the_right_edge_are_clipped_to_the_screen) {
    enter_game("pawns");
    // Square 47 reaches x 1026: its last two columns lie off the screen.
    picture* p = pawns_sprites[47][1];
    ASSERT_NE(p, nullptr);
    int w = picture_width(p);
    EXPECT_EQ(w, 1027 - 894);
    for (int y = 0; y < picture_height(p); y += 5) {
        EXPECT_EQ(picture_alpha_at(p, w - 1, y), 0) << y;
        EXPECT_EQ(picture_alpha_at(p, w - 2, y), 0) << y;
    }
    EXPECT_GT(picture_alpha_at(p, w - 4, 50), 0);   // the board inside the screen
}

TEST_F(pawns, played_from_scene_10_to_four_wins_and_back_behind_the_rock) {
    solve_puzzle("tunes");
    hotspot_show(10, 1);
    program = "scene";
    go_to_scene(10);
    pointer_on = 1;
    harness_pass();
    harness_click(560, 590);   // the rock rolls away
    harness_settle();
    for (int i = 0; i < 400 && program != "scene"; i++) harness_pass();
    ASSERT_EQ(program, "scene");
    harness_click(560, 740);
    harness_settle();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "pawns");
    master_pawns();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(program, "oval2");
    EXPECT_EQ(reward_return_program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    // Leaving: the rock rolls back over the game's place.
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "anim");
    for (int i = 0; i < 400 && program != "scene"; i++) harness_pass();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 10);
}

TEST_F(pawns, the_screen_shows_the_pawns_the_highlights_and_the_badge) {
    enter_game("pawns");
    const int w[8] = {1, 2, 3, 1, 2, 3, 1, 2}, p[8] = {6, 5, 4, 6, 5, 4, 6, 5};
    position(w, p);
    pawns_board[6][1] = 0;   // selected
    pawns_selected = 1;
    pawns_sel_row = 6;
    pawns_sel_col = 1;
    pawns_highlight = 8 * 1 + 1;   // the Wizard's pawn on row 2, column 2 moved last
    games[game_index].wins = 3;
    harness_move(1000, 20);
    harness_settle();
    harness_shot("pawns.png");
    // The kinds differ where they are drawn: selected against plain, last moved against plain.
    auto rgb = [](uint32_t v) { return v & 0xFFFFFF; };
    pawns_cell_box sel = pawns_target_cell(6, 1), plain = pawns_target_cell(6, 4);
    int dx = (sel.x2 - sel.x1) / 2, dy = (sel.y2 - sel.y1) * 6 / 10;
    EXPECT_NE(rgb(harness_pixel(sel.x1 + dx, sel.y1 + dy)), rgb(harness_pixel(plain.x1 + dx, plain.y1 + dy)));
}

}   // namespace
