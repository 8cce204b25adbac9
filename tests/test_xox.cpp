// The noughts-and-crosses machines and their tuning screen: lines, the
// machines' choices (a tuning so low that gold finds no cell included), the
// result, the replay, the weights a tile's place gives, the drawing order,
// the tuning file, and a match tuned through real drags, saved and resumed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/xox.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "games_test_util.h"
#include "harness.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "solve/solve.h"
#include "solve/xox.h"
#include "world/title.h"

namespace {

void set_board(const char* cells) {   // 9 characters: . g b
    for (int k = 0; k < 9; k++) {
        char ch = cells[k];
        xox_board[k / 3 + 1][k % 3 + 1] = ch == 'g' ? 1 : ch == 'b' ? 2 : 0;
    }
}

void weights_from(std::initializer_list<std::pair<int, int>> code_weight) {
    for (int code : xox_codes) xox_tunes[code].v = 0;
    for (auto [code, w] : code_weight) xox_tunes[code].v = w;
}

// As a new start of the program: nothing of either screen loaded or read.
void forget_the_run() {
    xox_empty_img = nullptr;
    xox_tune_bgd_img = nullptr;
    xox_tiles_read = 0;
    for (auto& t : xox_tunes) t.v = t.x = t.y = t.z = 0;
    for (int& o : xox_tune_order) o = 0;
}

class xox : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("Drune");
        seed_rnd(4);
        forget_the_run();
    }
};

TEST_F(xox, lines_values_and_results) {
    xox_restore();
    for (int c = 0; c <= 12; c++) xox_weights_table[2][c] = 0;
    xox_weights_table[2][1] = 8;
    xox_weights_table[2][5] = 3;
    xox_weights_table[2][8] = -25;
    // Blue's view of a board: one gold row (code 1 twice... ) and so on.
    set_board("g.." ".b." "..b");
    xox_to_move = 2;
    // lines: row1 g(1), row2 b(4), row3 b(4), col1 g(1), col2 b(4), col3 b(4),
    // diagonal g b b (9), anti-diagonal b (4): weights 8 + 8 for the two codes 1
    EXPECT_EQ(xox_evaluate(), 16);
    // Gold evaluates with the tiles' weights, copied into row 1.
    weights_from({{1, 10}, {9, -3}});
    xox_to_move = 1;
    EXPECT_EQ(xox_evaluate(), 10 + 10 - 3);
    EXPECT_EQ(xox_weights_table[1][9], -3);

    const struct {
        const char* cells;
        int result;
        int marked;   // the cell that turns bright, 0 for none
    } wins[] = {
        {"ggg" "bb." "...", 1, 2},
        {"g.." "bbb" "g..", 2, 5},
        {"b.g" "bg." "b..", 2, 4},     // a column
        {"g.b" ".gb" "..g", 1, 5},     // the diagonal
        {"gbg" "bgb" "bgb", 0, 0},     // full, no line: the frame calls it gold's draw
        {"ggg" "..." "bbb", 1, 2},     // two lines: the first in order decides
    };
    for (const auto& w : wins) {
        set_board(w.cells);
        EXPECT_EQ(xox_check_win(), w.result) << w.cells;
        if (w.marked) {
            int v = xox_board[(w.marked - 1) / 3 + 1][(w.marked - 1) % 3 + 1];
            EXPECT_EQ(v, w.result + 2) << w.cells;
        }
    }
}

TEST_F(xox, machine_takes_the_best_cell_and_breaks_ties_by_coin) {
    xox_restore();
    for (int c = 0; c <= 12; c++) xox_weights_table[2][c] = c == 12 ? -100 : c == 8 ? -25 : 0;
    // Blue completes its line.
    set_board("bb." "gg." "...");
    xox_move_count = 4;
    xox_to_move = 2;
    xox_machine_move(2);
    EXPECT_EQ(xox_board[1][3], 2);
    EXPECT_EQ(xox_moves[5].r, 1);
    EXPECT_EQ(xox_moves[5].c, 3);
    EXPECT_EQ(xox_to_move, 1);
    // With every weight 0 every cell ties: the coin spreads the choice.
    weights_from({});
    std::set<int> cells;
    for (int i = 0; i < 100; i++) {
        set_board(".........");
        xox_move_count = 0;
        xox_to_move = 1;
        xox_machine_move(1);
        cells.insert(xox_moves[1].r * 3 + xox_moves[1].c);
    }
    EXPECT_GE(cells.size(), size_t(4));
}

TEST_F(xox, the_lowest_tuning_finds_no_cell_and_changes_nothing) {
    enter_game_from_scene("xox", 62);
    games[game_index].wins = 2;
    // Every tile put down at the far left of the scale.
    for (int code : xox_codes) xox_tunes[code].v = xox_weight_min;
    harness_click(350, 720);   // start
    harness_settle();
    ASSERT_EQ(xox_running, 1);
    for (int i = 0; i < 2000 && !xox_over; i++) harness_pass();
    ASSERT_EQ(xox_over, 1);
    int gold_moves = 0, pieces = 0;
    for (int m = 1; m <= xox_move_count; m++)
        if (xox_moves[m].p == 1) {
            gold_moves++;
            EXPECT_EQ(xox_moves[m].r, 0);
            EXPECT_EQ(xox_moves[m].c, 0);
        }
    for (int r = 1; r <= 3; r++)
        for (int c = 1; c <= 3; c++) pieces += xox_board[r][c] != 0;
    EXPECT_GT(gold_moves, 0);
    EXPECT_EQ(pieces, xox_move_count - gold_moves);   // gold's moves changed no cell
    EXPECT_EQ(xox_board[0][0], 0);
    // Blue won: the win count goes back to 0.
    EXPECT_EQ(games[game_index].wins, 0);
    // The replay rebuilds the game, passing over gold's empty moves, and
    // marks the line again.
    harness_click(525, 720);   // replay
    harness_settle();
    ASSERT_EQ(xox_replay_running, 1);
    for (int i = 0; i < 3000 && xox_replay_running; i++) harness_pass();
    int bright = 0;
    for (int r = 1; r <= 3; r++)
        for (int c = 1; c <= 3; c++) bright += xox_board[r][c] == 4;
    EXPECT_EQ(bright, 3);
    EXPECT_EQ(xox_board[0][0], 0);
}

TEST(xox_tune_rules, weight_from_a_tiles_place) {
    const struct {
        int x, v;
    } cases[] = {{69, -101}, {75, -100}, {100, -94}, {475, -4}, {491, 0}, {492, 0},
                 {500, 1},   {525, 7},   {600, 25},  {800, 73}, {908, 99}, {925, 103}};
    for (const auto& c : cases) EXPECT_EQ(xox_weight_at(c.x), c.v) << c.x;
}

TEST_F(xox, default_column_and_raising_a_tile) {
    xox_restore();   // no file
    for (int k = 1; k <= 10; k++) {
        const xox_tune_type& t = xox_tunes[xox_codes[k - 1]];
        EXPECT_EQ(t.x, 496 + k);
        EXPECT_EQ(t.y, 238 + 36 * (k - 1));
        EXPECT_EQ(t.z, k);
        EXPECT_EQ(t.v, 0);
        EXPECT_EQ(xox_tune_order[k], xox_codes[k - 1]);
    }
    xox_tune_raise_tile(3);   // code 2 to the top
    const int want[11] = {0, 0, 1, 3, 4, 5, 6, 8, 9, 12, 2};
    for (int p = 1; p <= 10; p++) EXPECT_EQ(xox_tune_order[p], want[p]) << p;
    EXPECT_EQ(xox_tunes[2].z, 3);   // z stays as read
}

TEST_F(xox, tuning_file_restores_only_a_sound_tuning) {
    auto good = [] {
        std::string s;
        for (int k = 1; k <= 10; k++)
            s += std::to_string(k * 3 - 20) + "\r\n" + std::to_string(100 + 10 * k) + "\r\n" +
                 std::to_string(240 + 30 * k) + "\r\n" + std::to_string(11 - k) + "\r\n";
        return s;
    };
    harness_write_file("Drune_xox.txt", good());
    xox_restore();
    EXPECT_EQ(xox_tunes[0].v, -17);
    EXPECT_EQ(xox_tunes[12].x, 200);
    EXPECT_EQ(xox_tune_order[1], 12);
    EXPECT_EQ(xox_tune_order[10], 0);

    auto with_line = [&](int line, const std::string& value) {
        std::string s = good(), out;
        int n = 0;
        size_t pos = 0;
        while (pos < s.size()) {
            size_t e = s.find("\r\n", pos);
            out += (++n == line ? value : s.substr(pos, e - pos)) + "\r\n";
            pos = e + 2;
        }
        return out;
    };
    const struct {
        const char* what;
        std::string content;
    } bad[] = {
        {"a weight past the scale", with_line(1, "110")},
        {"a weight below it", with_line(5, "-126")},
        {"a tile off the scale", with_line(2, "2000")},
        {"a tile above it", with_line(3, "-500")},
        {"z out of range", with_line(4, "11")},
        {"z twice", with_line(8, "10")},
        {"z zero", with_line(40, "0")},
        {"not a number", with_line(6, "12a")},
        {"39 lines", good().substr(0, good().size() - 3)},
        {"41 lines", good() + "5\r\n"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        harness_write_file("Drune_xox.txt", b.content);
        xox_restore();
        for (int k = 1; k <= 10; k++) {
            EXPECT_EQ(xox_tunes[xox_codes[k - 1]].x, 496 + k);
            EXPECT_EQ(xox_tunes[xox_codes[k - 1]].v, 0);
            EXPECT_EQ(xox_tune_order[k], xox_codes[k - 1]);
        }
    }
}

TEST_F(xox, progress_keeps_only_weights_the_scale_can_give) {
    std::string good = harness_make_progress("Drune");
    auto with_weights = [&](const std::string& w) {
        std::string out;
        size_t pos = 0;
        for (int n = 1; pos < good.size(); n++) {
            size_t e = good.find("\r\n", pos);
            out += (n >= 50 && n <= 62 ? w : good.substr(pos, e - pos)) + "\r\n";
            pos = e + 2;
        }
        return out;
    };
    const struct {
        const char* value;
        int kept;
    } cases[] = {{"7", 7}, {"-125", -125}, {"109", 109}, {"110", 0}, {"-126", 0}, {"9x", 0}, {"", 0}, {"99999", 0}};
    for (const auto& c : cases) {
        harness_write_file("Drune.txt", with_weights(c.value));
        load_progress();
        for (int code = 0; code <= 12; code++) EXPECT_EQ(xox_weights_table[1][code], c.kept) << c.value;
    }
}

// ---------------------------------------------------------------- tuned through drags, played, saved, resumed

void drag_tile(int code, int weight) { EXPECT_TRUE(xox_drag_tile(code, weight)) << "code " << code; }

TEST_F(xox, a_match_tuned_through_drags_is_saved_and_resumed) {
    harness_make_progress("Drune");
    enter_game_from_scene("xox", 62);
    games[game_index].wins = 1;
    // The spot opens the tuning screen.
    harness_move((xox_spot_x1 + xox_spot_x2) / 2, (xox_spot_y1 + xox_spot_y2) / 2);
    harness_settle();
    harness_pass();
    EXPECT_EQ(pointer_cur_img, pointer_rose_img);
    harness_click((xox_spot_x1 + xox_spot_x2) / 2, (xox_spot_y1 + xox_spot_y2) / 2);
    harness_settle();
    ASSERT_EQ(program, "xox_tune");
    // Switched off, a tile does not move.
    harness_click(xox_tunes[3].x + 2, xox_tunes[3].y + 16);
    harness_settle();
    EXPECT_EQ(xox_tune_picked, -1);
    harness_click(527, 74);   // the switch
    harness_settle();
    ASSERT_EQ(xox_tune_on, 1);
    drag_tile(3, 108);   // three of mine: the best
    drag_tile(2, 20);
    drag_tile(8, -60);   // two of the Wizard's: block them
    drag_tile(1, 5);
    harness_shot("xox_tune.png");
    // A tile taken off the scale stays where it left it, weight unchanged.
    int x12 = xox_tunes[12].x, y12 = xox_tunes[12].y;
    harness_click(x12 + 2, y12 + 16);
    harness_settle();
    ASSERT_EQ(xox_tune_picked, 12);
    harness_move(x12 + 40, y12 + 16);
    harness_settle();
    harness_pass();
    harness_move(x12 + 40, 700);   // below the scale
    harness_settle();
    EXPECT_EQ(xox_tune_picked, -1);
    EXPECT_EQ(xox_tunes[12].x, x12 + 38);
    EXPECT_EQ(xox_tunes[12].v, 0);

    harness_click(500, 400, 2);   // back to the machines
    harness_settle();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "xox");
    harness_click(350, 720);   // start
    harness_settle();
    for (int i = 0; i < 2000 && !xox_over; i++) harness_pass();
    ASSERT_EQ(xox_over, 1);
    harness_shot("xox_over.png");
    EXPECT_NE(xox_check_win(), 2) << "the tuned machine lost";
    EXPECT_EQ(games[game_index].wins, 2);

    // Saved (the tuning file too, as the tuning screen was open in this run)
    // and resumed in a new run: the tiles come back from the file.
    save_progress();
    int v3 = xox_tunes[3].v, x8 = xox_tunes[8].x, z12 = xox_tunes[12].z;
    std::string folder = harness_dir();
    forget_the_run();
    harness_start_in(folder);
    harness_give_character("Drune");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "game");
    harness_pass();
    EXPECT_EQ(xox_tunes[3].v, v3);
    EXPECT_EQ(xox_tunes[8].x, x8);
    EXPECT_EQ(xox_tunes[12].z, z12);

    // Saved on the tuning screen and resumed there: a new tuning made before
    // the game loads survives the game's load.
    program = "xox_tune";
    save_progress();
    forget_the_run();
    harness_start_in(folder);
    harness_give_character("Drune");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "xox_tune");
    harness_pass();
    EXPECT_EQ(xox_tunes[3].v, v3);
    harness_click(527, 74);
    harness_settle();
    drag_tile(5, -30);
    harness_click(500, 400, 2);
    harness_settle();
    ASSERT_EQ(program, "game");
    EXPECT_NE(xox_empty_img, nullptr);   // the game loaded
    EXPECT_EQ(xox_tunes[5].v, -30);
    EXPECT_EQ(xox_tunes[3].v, v3);
}

TEST_F(xox, entered_from_scene_62_tuned_and_played_to_four_wins_starts_the_reward) {
    enter_game_from_scene("xox", 62);
    master_xox();
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_NE(xox_check_win(), 2);
    EXPECT_EQ(xox_tunes[3].v, 108);
    EXPECT_EQ(xox_reward_started, 1);
    EXPECT_EQ(program, "tiler");
    EXPECT_EQ(reward_return_program, "game");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "xox");
}

}  // namespace
