// The senet race: the move rule and the Wizard's scores, the turn machine
// with its no-move branches, the player's clicks, the end of a game, the
// save file (kept through a restart, gone once a game is over, refused when
// it does not hold together) and games played from scene 76.
#include <gtest/gtest.h>

#include <set>

#include "game_test_util.h"
#include "games/game_frame.h"
#include "games/senet.h"
#include "games/senet_layout.h"
#include "harness.h"
#include "solve/solve.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "world/title.h"

namespace {

using namespace game_test;

// The game forgets that it was loaded in this run, as in a new run of the
// program: its pictures, its dice and its button.
void senet_forget() {
    senet_bgd_img = nullptr;
    dice_count = 0;
    int kept = 0;
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program != "senet") buttons[kept++] = buttons[i];
    button_count = kept;
}

class senet : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("Drune");
        seed_rnd(5);
        senet_forget();
    }
};

// A position: squares of the player's and the Wizard's pieces, pieces left.
void position(std::initializer_list<int> mine, std::initializer_list<int> his, int my_left = -1, int his_left = -1) {
    for (int& b : senet_board) b = 0;
    for (int i : mine) senet_board[i] = 1;
    for (int i : his) senet_board[i] = 2;
    senet_player_left = my_left < 0 ? int(mine.size()) : my_left;
    senet_wizard_left = his_left < 0 ? int(his.size()) : his_left;
    senet_line_x1 = 0;
}

TEST(senet_rules, the_move_rule) {
    const struct {
        const char* what;
        std::initializer_list<int> mine, his;
        int from, roll, allowed;
        int to;          // where the piece stands after the move (0: borne off)
        int his_on;      // where the Wizard's exchanged piece stands (0: no exchange)
    } cases[] = {
        {"step to an empty square", {5}, {}, 5, 3, 1, 8, 0},
        {"own piece on the target", {5, 8}, {}, 5, 3, 0, 5, 0},
        {"exchange with a lone piece", {5}, {8}, 5, 3, 1, 8, 5},
        {"opponent guarded from below", {5}, {7, 8}, 5, 3, 0, 5, 0},
        {"opponent guarded from above", {5}, {8, 9}, 5, 3, 0, 5, 0},
        {"opponent on safe 26", {22}, {26}, 22, 4, 0, 22, 0},
        {"opponent on safe 28", {22}, {28}, 22, 6, 0, 22, 0},
        {"empty safe square", {22}, {}, 22, 4, 1, 26, 0},
        {"trapdoor with 15 free", {23}, {}, 23, 4, 1, 15, 0},
        {"trapdoor with 15 taken", {23}, {15}, 23, 4, 1, 27, 0},
        {"exactly to 30 bears off", {24}, {}, 24, 6, 1, 0, 0},
        {"past 30 bears off", {29}, {}, 29, 6, 1, 0, 0},
        {"exchanged piece lands on the trapdoor", {27}, {29}, 27, 2, 1, 29, 15},
    };
    for (const auto& c : cases) {
        position(c.mine, c.his);
        EXPECT_EQ(senet_move_allowed(1, c.from, c.roll), c.allowed) << c.what;
        if (!c.allowed) continue;
        int left = senet_player_left, swapped = 0;
        senet_move(1, c.from, c.roll, swapped);
        if (c.to == 0) {
            EXPECT_EQ(senet_player_left, left - 1) << c.what;
        } else {
            EXPECT_EQ(senet_board[c.to], 1) << c.what;
        }
        EXPECT_EQ(senet_board[c.from], c.his_on == c.from ? 2 : 0) << c.what;
        EXPECT_EQ(swapped, c.his_on != 0) << c.what;
        if (c.his_on) { EXPECT_EQ(senet_board[c.his_on], 2) << c.what; }
    }
}

TEST(senet_rules, wizard_scores_its_moves) {
    const struct {
        const char* what;
        std::initializer_list<int> mine, his;
        int roll, best;
    } cases[] = {
        {"bearing off exactly beats everything", {20}, {17, 24}, 6, 24},
        {"a safe square beats an exchange", {12}, {9, 22}, 4, 22},
        {"an exchange beats a plain step", {12}, {9, 3}, 3, 9},
        {"a step beside empty squares beats one between pieces", {}, {2, 10, 13, 15}, 2, 2},
        {"past 30 scores low, a step beside space wins", {}, {28, 5}, 4, 5},
        {"the trapdoor scores nothing", {}, {23, 25}, 4, 25},
        {"the first of equal scores", {}, {3, 9}, 2, 3},
        {"no legal move", {7, 8}, {4, 5}, 3, 0},
        {"no pieces", {}, {}, 3, 0},
    };
    for (const auto& c : cases) {
        position(c.mine, c.his);
        senet_wizard_roll = c.roll;
        EXPECT_EQ(senet_best_piece(2), c.best) << c.what;
    }
}

// Clicks the centre of square i.
void click_square(int i) {
    harness_click(senet_x[i], senet_y[i]);
    harness_settle();
}
void click_die(int x) {
    harness_click(x + 50, senet_die_y + 50);
    harness_settle();
}

// Rolls until the player has roll r (a seeded roll, read back): the test
// drives the roll by the die like a player, and sets the value it needs.
void player_rolls(int r) {
    ASSERT_EQ(senet_state, 0);
    click_die(senet_player_die_x);
    ASSERT_EQ(senet_state, 2) << "the die rolls in one pass";
    senet_player_roll = r;
}

TEST_F(senet, the_turn_machine_with_its_no_move_branches) {
    enter_game("senet");
    ASSERT_NE(senet_bgd_img, nullptr);
    ASSERT_EQ(senet_state, 0);
    // A click off the die does nothing.
    harness_click(500, 400);
    harness_settle();
    EXPECT_EQ(senet_state, 0);
    position({5}, {20});
    player_rolls(2);
    EXPECT_EQ(message, "");
    click_square(5);
    EXPECT_EQ(senet_board[7], 1);
    // The Wizard's turn runs by itself: roll, move, back to the player's roll.
    for (int i = 0; i < 5 && senet_state != 0; i++) harness_pass();
    EXPECT_EQ(senet_state, 0);
    EXPECT_GT(senet_line_x1, 0);
    EXPECT_EQ(pointer_on, 1);
    // The player without a move: only the Wizard's die acts.
    position({7, 8}, {9, 10});
    player_rolls(1);
    harness_pass();
    EXPECT_EQ(senet_state, 7);
    click_square(8);
    EXPECT_EQ(senet_state, 7);
    harness_click(senet_wizard_die_x + 50, 60);
    harness_drain();
    EXPECT_EQ(senet_state, 4);
}

TEST_F(senet, wizard_without_a_move_skips_its_turn) {
    enter_game("senet");
    // The Wizard's only piece sits behind a wall of three: every roll up to 6
    // lands on a guarded piece or past it onto the guarded row.
    position({2, 3, 4, 5, 6, 7, 8}, {1}, 4, 1);
    senet_state = 4;
    harness_pass();
    EXPECT_EQ(senet_state, 8);
    harness_pass();
    EXPECT_EQ(pointer_on, 1);
    click_die(senet_player_die_x);
    EXPECT_EQ(senet_state, 2);
}

TEST_F(senet, a_click_moves_the_first_allowed_piece_under_the_mouse) {
    enter_game("senet");
    // The boxes of squares 9 and 10 overlap: a point between them is in both.
    position({9, 10}, {20});
    senet_state = 2;
    senet_player_roll = 2;
    int x = (senet_x[9] + senet_x[10]) / 2, y = (senet_y[9] + senet_y[10]) / 2;
    // 9 + 2 = 11 is free: the piece on 9 moves, not the one on 10.
    harness_click(x, y);
    harness_settle();
    EXPECT_EQ(senet_board[11], 1);
    EXPECT_EQ(senet_board[9], 0);
    EXPECT_EQ(senet_board[10], 1);
    // A move that is not allowed is passed over: 11 holds the player's own piece.
    position({9, 10, 11}, {20});
    senet_state = 2;
    senet_player_roll = 2;
    harness_click(x, y);
    harness_settle();
    EXPECT_EQ(senet_board[12], 1);
    EXPECT_EQ(senet_board[10], 0);
    EXPECT_EQ(senet_board[9], 1);
    // A click on a piece whose move is refused does nothing.
    position({5, 20}, {7, 8});
    senet_state = 2;
    senet_player_roll = 2;
    click_square(5);
    EXPECT_EQ(senet_board[5], 1);
    EXPECT_EQ(senet_state, 2);
}

TEST_F(senet, new_round_resets_from_any_state) {
    enter_game("senet");
    position({20, 21}, {22}, 2, 3);
    senet_state = 7;
    harness_click(senet_button_x, senet_button_y + 20);
    harness_settle();
    EXPECT_EQ(senet_state, 0);
    std::set<int> mine, his;
    for (int i = 1; i <= 29; i++) {
        if (senet_board[i] == 1) mine.insert(i);
        if (senet_board[i] == 2) his.insert(i);
    }
    EXPECT_EQ(mine, (std::set<int>{1, 3, 5, 7}));
    EXPECT_EQ(his, (std::set<int>{2, 4, 6, 8}));
    EXPECT_EQ(senet_player_left, 4);
    EXPECT_EQ(senet_wizard_left, 4);
}

TEST_F(senet, a_game_in_progress_is_saved_by_esc_and_restored_by_a_restart) {
    enter_from_scene(76, 528, 540);
    ASSERT_EQ(game_name, "senet");
    position({5, 9, 12}, {3, 14, 20, 22});
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(10), 0);
    std::string saved = harness_read_file(senet_save_path());
    ASSERT_FALSE(saved.empty());
    int lines = 0;
    for (char ch : saved) lines += ch == '\n';
    EXPECT_EQ(lines, 33);

    std::string folder = harness_dir();
    harness_start_in(folder);
    harness_give_character("Drune");
    senet_forget();
    for (int& b : senet_board) b = 0;
    enter_game("senet");
    EXPECT_EQ(harness_read_file(senet_save_path()), saved) << saved;
    EXPECT_EQ(senet_board[5], 1);
    EXPECT_EQ(senet_board[12], 1);
    EXPECT_EQ(senet_board[14], 2);
    EXPECT_EQ(senet_board[1], 0);
    EXPECT_EQ(senet_player_left, 3);
    EXPECT_EQ(senet_wizard_left, 4);
    EXPECT_EQ(senet_state, 0);   // the player rolls first
}

TEST_F(senet, a_win_leaves_no_file_and_the_next_run_records_no_second_win) {
    solve_puzzle("lights");   // so that the progress file, and the wins in it, are written
    enter_game("senet");
    position({29}, {10}, 1, 4);
    save_progress();
    ASSERT_TRUE(file_exists(senet_save_path()));
    int wins = games[game_index].wins;
    player_rolls(3);
    click_square(29);   // borne off: the last piece, a win, which saves
    EXPECT_EQ(games[game_index].wins, wins + 1);
    EXPECT_EQ(senet_state, 6);
    // The window is closed now: no further save.
    EXPECT_FALSE(file_exists(senet_save_path()));

    std::string folder = harness_dir();
    harness_start_in(folder);
    harness_give_character("Drune");
    load_progress();
    senet_forget();
    enter_game("senet");
    int after = games[game_index].wins;
    EXPECT_EQ(senet_player_left, 4);   // a new game
    harness_pass(20);
    EXPECT_EQ(games[game_index].wins, after);
    EXPECT_EQ(after, wins + 1);
}

TEST_F(senet, save_files_that_do_not_hold_together_count_as_none) {
    auto file = [](std::vector<int> board, int mine, int his) {
        std::string s;
        for (int v : board) s += std::to_string(v) + "\r\n";
        return s + std::to_string(mine) + "\r\n" + std::to_string(his) + "\r\n";
    };
    std::vector<int> good(31, 0);
    good[5] = good[9] = 1;
    good[3] = good[14] = good[20] = 2;
    auto with = [&](int square, int v) {
        std::vector<int> b = good;
        b[square] = v;
        return b;
    };
    const struct {
        const char* what;
        std::string content;
        int restored;
    } cases[] = {
        {"a good file", file(good, 2, 3), 1},
        {"a 3 on the track", file(with(7, 3), 2, 3), 0},
        {"a piece on square 0", file(with(0, 1), 2, 3), 0},
        {"a piece on square 30", file(with(30, 2), 2, 3), 0},
        {"pieces left not matching the board", file(good, 3, 3), 0},
        {"the Wizard's pieces left too many", file(good, 2, 4), 0},
        {"five pieces of one side", file(with(11, 1), 5, 3), 0},
        {"a negative count", file(good, -1, 3), 0},
        {"not a number", "x\r\n" + file(good, 2, 3).substr(3), 0},
        {"one line short", file(good, 2, 3).substr(3), 0},
        {"a line too many", file(good, 2, 3) + "0\r\n", 0},
        {"a finished game's board", file(std::vector<int>(31, 0), 0, 0), 1},
    };
    for (const auto& c : cases) {
        harness_write_file(senet_save_path(), c.content);
        position({1}, {2});
        EXPECT_EQ(senet_restore(), c.restored) << c.what;
        if (!c.restored) { EXPECT_EQ(senet_board[1], 1) << c.what; }   // untouched
    }
}

TEST_F(senet, played_from_scene_76_until_won_and_the_fourth_win_starts_pursuit) {
    enter_from_scene(76, 528, 540);
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "senet");
    master_senet();
    ASSERT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(senet_state, 6);
    EXPECT_EQ(program, "pursuit");
    EXPECT_EQ(reward_return_program, "game");
}

TEST_F(senet, the_screen_shows_pieces_markers_the_wizards_arrow_and_the_message) {
    enter_game("senet");
    position({5, 9}, {14, 7});
    senet_state = 2;
    senet_player_roll = 2;   // 5 + 2 = 7 is a lone Wizard's piece: green; 9 + 2 = 11 free: green
    senet_line_x1 = senet_x[12];
    senet_line_y1 = senet_y[12];
    senet_line_x2 = senet_x[14];
    senet_line_y2 = senet_y[14];
    senet_line_swap = 0;
    harness_move(senet_x[5], senet_y[5]);
    harness_settle();
    harness_pass();   // the pass after the move sees the mouse there
    harness_shot("senet.png");
    auto rgb = [](uint32_t p) { return p & 0xFFFFFF; };
    pixmap* bgd = load_pixmap("images/senet/bgd.png");
    ASSERT_NE(bgd, nullptr);
    // the pieces, the marker ring on square 7 and the arrow between 12 and 14
    EXPECT_NE(rgb(harness_pixel(senet_x[9], senet_y[9])), rgb(read_pixel(bgd, senet_x[9], senet_y[9])));
    EXPECT_NE(rgb(harness_pixel(senet_x[7] + 19, senet_y[7])), rgb(read_pixel(bgd, senet_x[7] + 19, senet_y[7])));
    int mx = (senet_x[12] + senet_x[13]) / 2, my = (senet_y[12] + senet_y[13]) / 2;
    EXPECT_EQ(rgb(harness_pixel(mx, my)), 0xFFCD4Du);
    // the message box's dark blue inside
    EXPECT_EQ(rgb(harness_pixel(senet_message_x - 100, senet_message_y)), 0x000064u);
    // the trapdoor sign: squares 15 and 27 are empty
    EXPECT_NE(rgb(harness_pixel(senet_trapdoor_x + 20, senet_trapdoor_y + 20)),
              rgb(read_pixel(bgd, senet_trapdoor_x + 20, senet_trapdoor_y + 20)));
    free_pixmap(bgd);
}

}   // namespace
