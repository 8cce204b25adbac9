// Draughts on thirteen squares: squares and moves, promotion and capture,
// the evaluation and the Wizard's two-move search, the player's clicks,
// the ends of a round, the highlights cut clean of the pieces, and rounds
// played from scene 60.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "game_test_util.h"
#include "games/draughts.h"
#include "games/draughts_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "shell/helpers.h"
#include "shell/state.h"
#include "solve/draughts.h"
#include "solve/solve.h"

namespace {

using namespace game_test;

class draughts : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        seed_rnd(21);
        enter_game("draughts");
    }
};

// A position: the kind on each square 1..13 from a 13-character text:
// '.' empty, 'm' the player's man, 'k' the player's king, 'w' the Wizard's
// man, 'q' the Wizard's king.
void position(const char* squares, int state = 1) {
    for (int n = 1; n <= draughts_count; n++) {
        char ch = squares[n - 1];
        int kind = ch == 'm' ? 1 : ch == 'w' ? 2 : ch == 'k' ? 3 : ch == 'q' ? 4 : 0;
        draughts_board[draughts_cells[n][0]][draughts_cells[n][1]] = uint8_t(kind);
    }
    draughts_selected = 0;
    draughts_clear_moves(0);
    draughts_state = uint8_t(state);
}
int kind_on(int n) { return draughts_board[draughts_cells[n][0]][draughts_cells[n][1]]; }
std::set<int> targets(int level = 0) {
    std::set<int> t;
    for (int n = 1; n <= draughts_count; n++)
        if (draughts_targets[level][n]) t.insert(n);
    return t;
}
std::set<int> moves_of(int n) {
    draughts_clear_moves(0);
    draughts_find_moves(0, draughts_square_row(n), draughts_square_col(n));
    return targets();
}

TEST_F(draughts, squares_and_the_first_position) {
    for (int n = 1; n <= draughts_count; n++) {
        EXPECT_EQ(draughts_square_row(n), draughts_cells[n][0]) << n;
        EXPECT_EQ(draughts_square_col(n), draughts_cells[n][1]) << n;
        EXPECT_EQ(draughts_square_number(draughts_cells[n][0], draughts_cells[n][1]), n);
    }
    EXPECT_EQ(draughts_square_number(2, 3), 0);
    EXPECT_EQ(draughts_square_number(1, 1), 0);
    draughts_reset();
    for (int n = 1; n <= draughts_count; n++) EXPECT_EQ(kind_on(n), n <= 3 ? 2 : n >= 11 ? 1 : 0) << n;
    EXPECT_EQ(draughts_state, 1);
}

TEST_F(draughts, moves_of_men_and_kings) {
    const struct {
        const char* what;
        const char* board;
        int square;
        std::set<int> to;
    } cases[] = {
        {"a man steps forward", "............m", 13, {10}},
        {"a man on 7 jumps the Wizard's man on 4 or steps to 5", "...w..m......", 7, {1, 5}},
        {"no jump over one's own man", "...m..m......", 7, {5}},
        {"a man never moves down", "......m......", 7, {4, 5}},
        {"a king moves both ways", "......k......", 7, {4, 5, 9, 10}},
        {"a king jumps down", "......k..w...", 7, {4, 5, 9, 13}},
        {"the Wizard's man moves down", "w............", 1, {4}},
        {"the Wizard's man jumps the player's", "w..m.........", 1, {7}},
        {"a blocked man", "w.www.m......", 7, {}},
    };
    for (const auto& c : cases) {
        position(c.board);
        EXPECT_EQ(moves_of(c.square), c.to) << c.what;
    }
    // The jump: the man taken, the jumper crowned on the far row.
    position("...w..m......");
    draughts_make_move(7, 1);
    EXPECT_EQ(kind_on(4), 0);
    EXPECT_EQ(kind_on(7), 0);
    EXPECT_EQ(kind_on(1), 3);
    position(".........w...");
    draughts_make_move(10, 13);
    EXPECT_EQ(kind_on(13), 4);
}

TEST_F(draughts, evaluation) {
    const struct {
        const char* board;
        int value;
    } cases[] = {
        {"k....w...m...", 20},   // a = 5, b = 1
        {"q....w....mm.", -7},   // a = 2, b = 5
        {"k...q........", 0},    // 4 against 4
        {"...m.........", 2000},
        {"...w.........", -2000},
    };
    for (const auto& c : cases) {
        position(c.board);
        EXPECT_EQ(draughts_evaluate(), c.value) << c.board;
    }
}

TEST_F(draughts, wizard_leaves_the_player_the_least) {
    // The Wizard's man on 4 can take the man on 7 (to 10) or step to 6;
    // taking leaves the player nothing: -2000 is best for the Wizard.
    position("...w..m......", 2);
    EXPECT_EQ(draughts_wizard_move(), 1);
    EXPECT_EQ(kind_on(7), 0);
    EXPECT_EQ(kind_on(10), 2);
    // Blocked: its man on 1 can neither step onto 4 nor jump it onto 7.
    position("w..m..m......", 2);
    EXPECT_EQ(draughts_wizard_move(), 0);
}

std::pair<int, int> point_for_square(int n) { return draughts_point_for_square(n); }
std::pair<int, int> point_for_target(int n) { return draughts_point_for_target(n); }
void click_at(std::pair<int, int> p) {
    ASSERT_NE(p.first, 0);
    harness_click(p.first, p.second);
    harness_settle();
}

TEST_F(draughts, selecting_and_moving_by_clicks) {
    position("w.........m.m");
    click_at(point_for_square(11));
    EXPECT_EQ(draughts_selected, 11);
    EXPECT_EQ(targets(), (std::set<int>{9}));
    click_at(point_for_square(13));     // another own piece
    EXPECT_EQ(draughts_selected, 13);
    EXPECT_EQ(targets(), (std::set<int>{10}));
    click_at(point_for_square(1));      // the Wizard's piece changes nothing
    EXPECT_EQ(draughts_selected, 13);
    click_at(point_for_square(6));      // an empty square that is no target
    EXPECT_EQ(draughts_selected, 13);
    click_at(point_for_square(13));     // the selected piece again
    EXPECT_EQ(draughts_selected, 0);
    EXPECT_TRUE(targets().empty());
    click_at(point_for_square(13));
    click_at(point_for_target(10));
    EXPECT_EQ(kind_on(10), 1);
    EXPECT_EQ(kind_on(13), 0);
    // The Wizard answers in the next pass, after its second.
    EXPECT_EQ(pointer_on, 1);
    EXPECT_EQ(draughts_state, 1);
}

TEST_F(draughts, ends_of_a_round) {
    {
        sound_ears ears;
        int wins = games[game_index].wins;
        position("...w..m......");   // taking the Wizard's last piece
        click_at(point_for_square(7));
        click_at(point_for_target(1));
        EXPECT_EQ(draughts_state, 0);
        EXPECT_EQ(games[game_index].wins, wins + 1);
        EXPECT_EQ(ears.count("magic"), 1);
    }
    {
        sound_ears ears;
        int wins = games[game_index].wins;
        position("...w..m.....m", 2);   // the Wizard takes one man ...
        draughts_board[draughts_cells[13][0]][draughts_cells[13][1]] = 0;
        harness_pass();
        EXPECT_EQ(draughts_state, 0);   // ... the last: lost
        EXPECT_EQ(ears.count("cello"), 1);
        EXPECT_EQ(games[game_index].wins, wins);
    }
    {
        sound_ears ears;
        position("w..m..m......", 2);   // the Wizard blocked: no move, no sound
        harness_pass();
        EXPECT_EQ(draughts_state, 0);
        EXPECT_TRUE(ears.heard.empty());
        EXPECT_EQ(pointer_on, 1);
    }
}

TEST_F(draughts, highlights_carry_nothing_of_the_pieces) {
    // Wherever the highlight picture is clear inside a highlight's box, the
    // cut highlight is clear too, even where a king picture had a piece.
    pixmap* green = load_pixmap("images/draughts/green.png");
    pixmap* kings = load_pixmap("images/draughts/4.png");
    ASSERT_TRUE(green && kings);
    int under_a_king = 0;
    for (int n = 1; n <= draughts_count; n++) {
        const draughts_green_type& g = draughts_greens[n];
        for (int y = g.y1; y < g.y2; y++)
            for (int x = g.x1; x < g.x2; x++) {
                if ((read_pixel(green, x, y) & 0xFFFFFF) != 0) continue;
                EXPECT_EQ(picture_alpha_at(g.img, x - g.x1, y - g.y1), 0) << n << " at " << x << "," << y;
                if ((read_pixel(kings, x, y) & 0xFFFFFF) != 0) under_a_king++;
            }
    }
    EXPECT_GT(under_a_king, 0);   // the pictures do overlap there
    free_pixmap(green);
    free_pixmap(kings);
}

TEST_F(draughts, played_from_scene_60_to_four_wins_starts_the_fractal_zoom) {
    enter_from_scene(60, 260, 506);
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "draughts");
    master_draughts();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(draughts_reward_started, 1);
    EXPECT_EQ(program, "mandel");
    EXPECT_EQ(reward_return_program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    // The rules page leads to the picture tutorial.
    program = "how_to_play";
    game_name = "draughts";
    harness_pass();
    harness_click(500, 400);
    harness_settle();
    EXPECT_EQ(program, "tute");
}

TEST_F(draughts, the_screen_shows_pieces_the_selection_and_green_targets) {
    position("w...q.....m.m");
    click_at(point_for_square(11));
    harness_move(1000, 740);
    harness_settle();
    harness_shot("draughts.png");
    pixmap* board = load_pixmap("images/draughts/empty.png");
    ASSERT_NE(board, nullptr);
    auto rgb = [](uint32_t p) { return p & 0xFFFFFF; };
    // a green target on 9, greener than the empty board there
    const draughts_green_type& g = draughts_greens[9];
    int gx = (g.x1 + g.x2) / 2, gy = (g.y1 + g.y2) / 2;
    uint32_t shown = harness_pixel(gx, gy), under = read_pixel(board, gx, gy);
    EXPECT_GT(int((shown >> 8) & 255), int((under >> 8) & 255));
    // the pieces on 1 and 5, none on 2
    for (int n : {1, 5}) {
        int x = draughts_spot_x[n], y = draughts_spot_y[n] + 3;
        EXPECT_NE(rgb(harness_pixel(x, y)), rgb(read_pixel(board, x, y))) << n;
    }
    EXPECT_EQ(rgb(harness_pixel(draughts_spot_x[2], draughts_spot_y[2])),
              rgb(read_pixel(board, draughts_spot_x[2], draughts_spot_y[2])));
    free_pixmap(board);
}

}   // namespace
