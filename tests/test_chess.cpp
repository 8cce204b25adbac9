// The chess screen played through real clicks: the walk in from scene 50,
// a novice endgame won against the Wizard, the experienced puzzles solved
// within their limit and lost by the extra move, the tutorial's parts and
// counts, mastery, and a resumed progress file.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/chess.h"
#include "games/game_frame.h"
#include "harness.h"
#include "solve/clicks.h"
#include "solve/chess.h"
#include "solve/solve.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

using move = std::array<int, 4>;

class chess_screen : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        chess_bgd_img = nullptr;
        chess_reward_started = 0;
        chess_experienced = 0;
        // The button list lives for the process: a test that loads the game
        // again must not find the buttons of an earlier one.
        int n = 0;
        for (int i = 0; i < button_count; i++)
            if (buttons[i].program != "chess") buttons[n++] = buttons[i];
        button_count = n;
    }
    // Enters the game as the game book does and runs its first frame.
    void enter(int experienced = 0, int wins = 0) {
        chess_experienced = experienced;
        program = "game";
        game_name = "chess";
        game_index = game_current_index();
        games[game_index].wins = wins;
        pointer_on = 1;
        harness_pass();
    }
    void click_square(int r, int c) {
        harness_click(chess_x0 + chess_cell * (c - 1) + chess_half_cell, chess_y0 + chess_cell * (r - 1) + chess_half_cell);
        harness_settle();
    }
    // The player's move by two clicks; the Wizard answers in the pass after
    // the second (harness_settle runs it).
    void play(const move& m) {
        click_square(m[0], m[1]);
        ASSERT_EQ(chess_sel_row, m[0]) << "no White piece chosen";
        int count = chess_move_count;
        click_square(m[2], m[3]);
        ASSERT_EQ(chess_move_count, count + 1) << "the move was not taken";
        harness_pass(2);
    }
    void click_button(const std::string& name) {
        if (!solve_click_button("chess", name)) FAIL() << "no active button " << name;
    }
    int active(const std::string& name) {
        for (int i = 0; i < button_count; i++)
            if (buttons[i].program == "chess" && buttons[i].name == name) return buttons[i].active;
        return -1;
    }
    move wizard_move() { return {chess_best_from_row, chess_best_from_col, chess_best_to_row, chess_best_to_col}; }
    // In scene 50, a click on the chess table's hotspot: its movie starts.
    void click_the_chess_table() {
        program = "scene";
        go_to_scene(50);
        pointer_on = 1;
        harness_pass();
        harness_click(510, 505);
        harness_settle();
    }
    // The movie and the crossfade play out into the game.
    void wait_for_the_game() {
        for (int i = 0; i < 400 && program != "game"; i++) {
            platform_advance_clock(20);
            harness_pass();
        }
    }
};

TEST_F(chess_screen, walk_from_scene_50_through_the_movie_and_crossfade_into_the_game) {
    click_the_chess_table();
    EXPECT_TRUE(program == "chess_movie" || program == "chess_crossfade") << program;
    wait_for_the_game();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "chess");
    harness_pass(2);
    ASSERT_NE(chess_bgd_img, nullptr);
    EXPECT_EQ(chess_part, 1);
    EXPECT_EQ(chess_board[4][4], CHESS_WR);
    harness_shot("chess_part1.png");
    // The rook moves where its marks show.
    click_square(4, 4);
    EXPECT_EQ(chess_marks[4][8], 1);
    EXPECT_EQ(chess_marks[5][5], 0);
    click_square(4, 8);
    EXPECT_EQ(chess_board[4][8], CHESS_WR);
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 50);
}

TEST_F(chess_screen, walked_into_from_scene_50_and_played_to_mastery_starts_the_shower) {
    click_the_chess_table();
    wait_for_the_game();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "chess");
    harness_pass();
    master_chess();
    EXPECT_EQ(program, "shower");
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(games[game_index].state, 3);
    EXPECT_EQ(chess_experienced, 1);
    harness_pass(3);
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "chess");
    harness_pass(2);
    EXPECT_EQ(program, "game");
}

TEST_F(chess_screen, a_novice_endgame_is_won_against_the_wizard) {
    enter(0, 1);   // one win: the tutorial resumes at part 7
    ASSERT_EQ(chess_part, 7);
    ASSERT_EQ(chess_wizard_plays, 1);
    // Two rooks herd the king into the corner; the Wizard's answers are fixed.
    const move white[] = {{3, 3, 1, 3}, {1, 3, 1, 2}, {1, 2, 2, 2}, {6, 6, 6, 1}};
    const move black[] = {{7, 2, 8, 1}, {8, 1, 7, 1}, {7, 1, 8, 1}};
    for (int i = 0; i < 4; i++) {
        play(white[i]);
        if (i < 3) {
            EXPECT_EQ(wizard_move(), black[i]) << "answer " << i;
            EXPECT_EQ(pointer_on, 1);
            EXPECT_EQ(chess_round_over, 0);
        }
    }
    EXPECT_EQ(chess_round_over, 1);
    EXPECT_EQ(chess_result, "CHECKMATE");
    EXPECT_EQ(chess_player_won, 1);
    EXPECT_EQ(games[game_index].wins, 2);
    EXPECT_EQ(active("next"), 1);
    harness_shot("chess_part7_won.png");
    click_button("next");
    EXPECT_EQ(chess_part, 8);
    EXPECT_EQ(chess_board[4][4], CHESS_WQ);
}

TEST_F(chess_screen, the_wizard_thinks_in_the_pass_after_the_move) {
    enter(0, 1);
    click_square(3, 3);
    harness_click(chess_x0 + chess_half_cell + 2 * chess_cell, chess_y0 + chess_half_cell);   // to (1, 3)
    // The press: the move is made, the pointer hides and "thinking" shows.
    harness_drain();
    EXPECT_EQ(chess_board[1][3], CHESS_WR);
    EXPECT_EQ(chess_wizard_to_move, 1);
    EXPECT_EQ(pointer_on, 0);
    EXPECT_EQ(message, "thinking");
    harness_pass();
    EXPECT_EQ(chess_wizard_to_move, 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(chess_board[8][1], CHESS_BK);
    EXPECT_EQ(chess_best_from_row, 7);
    harness_pass();
    EXPECT_EQ(pointer_on, 1);
    harness_shot("chess_wizard_arrow.png");
    // The arrow stays until the next click on the board.
    EXPECT_EQ(chess_best_from_row, 7);
    click_square(1, 3);
    EXPECT_EQ(chess_best_from_row, 0);
}

using solve_chess::puzzle_lines;

TEST_F(chess_screen, experienced_puzzles_are_solved_within_their_limits_to_mastery) {
    enter(0, 0);
    click_button("experienced");
    ASSERT_EQ(chess_experienced, 1);
    EXPECT_EQ(active("novice"), 1);
    EXPECT_EQ(active("experienced"), 0);
    for (const auto& line : puzzle_lines) {
        SCOPED_TRACE(line.position);
        ASSERT_EQ(games[game_index].wins, line.position - 1);
        EXPECT_EQ(chess_mate_limit, line.position > 2 ? 4 : 3);
        for (size_t i = 0; i < line.white.size(); i++) {
            play(line.white[i]);
            if (i < line.black.size()) { EXPECT_EQ(wizard_move(), line.black[i]) << "answer " << i; }
        }
        EXPECT_EQ(chess_result, "CHECKMATE");
        EXPECT_EQ(chess_player_won, 1);
        EXPECT_EQ(games[game_index].wins, line.position);
        if (line.position == 1) harness_shot("chess_experienced_won.png");
        if (line.position < 4) {
            EXPECT_EQ(active("new round"), 1);
            click_button("new round");
        }
    }
    // Four wins: mastered, the reward starts once, "restart" replaces "new round".
    harness_pass();
    EXPECT_EQ(games[game_index].state, 3);
    EXPECT_EQ(program, "shower");
    EXPECT_EQ(chess_reward_started, 1);
    // The reward leaves to where it was started from.
    ASSERT_EQ(reward_return_program, "game");
    program = reward_return_program;
    harness_pass(2);
    EXPECT_EQ(program, "game");
    EXPECT_EQ(active("new round"), 0);
    EXPECT_EQ(active("restart1"), 1);
    click_button("restart1");
    EXPECT_EQ(games[game_index].wins, 0);
    EXPECT_EQ(chess_board[1][7], CHESS_BK);   // position 1 again
    EXPECT_EQ(chess_board[3][8], CHESS_WQ);
}

TEST_F(chess_screen, the_move_past_the_limit_ends_the_puzzle_with_the_cello) {
    enter(1, 0);
    // Three moves that do not mate, then the winning line's mate as the
    // fourth: past the limit it ends the round before the Wizard answers.
    for (int i = 0; i < 3; i++) {
        move quiet{};
        for (int r1 = 1; r1 <= 8 && !quiet[0]; r1++)
            for (int c1 = 1; c1 <= 8 && !quiet[0]; c1++)
                if (chess_board[r1][c1] == CHESS_WP)
                    for (int r2 = 1; r2 <= 8 && !quiet[0]; r2++)
                        for (int c2 = 1; c2 <= 8 && !quiet[0]; c2++)
                            if (chess_is_legal(r1, c1, r2, c2)) quiet = {r1, c1, r2, c2};
        ASSERT_NE(quiet[0], 0);
        play(quiet);
        ASSERT_EQ(chess_round_over, 0) << i;
    }
    EXPECT_EQ(active("reset"), 1);
    move last{};
    for (int r1 = 1; r1 <= 8 && !last[0]; r1++)
        for (int c1 = 1; c1 <= 8 && !last[0]; c1++)
            if (chess_board[r1][c1] > 6)
                for (int r2 = 1; r2 <= 8 && !last[0]; r2++)
                    for (int c2 = 1; c2 <= 8 && !last[0]; c2++)
                        if (chess_is_legal(r1, c1, r2, c2)) last = {r1, c1, r2, c2};
    ASSERT_NE(last[0], 0);
    click_square(last[0], last[1]);
    int before[10][10];
    click_square(last[2], last[3]);
    for (int r = 0; r <= 9; r++)
        for (int c = 0; c <= 9; c++) before[r][c] = chess_board[r][c];
    EXPECT_EQ(chess_move_count, 4);
    EXPECT_EQ(chess_round_over, 1);
    harness_pass(3);
    EXPECT_EQ(chess_best_from_row, 0) << "no arrow: the Wizard did not answer";
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) EXPECT_EQ(chess_board[r][c], before[r][c]) << "the Wizard moved";
    EXPECT_EQ(chess_result, "");
    EXPECT_EQ(games[game_index].wins, 0);
    // "reset" starts the same puzzle again.
    click_button("reset");
    EXPECT_EQ(chess_round_over, 0);
    EXPECT_EQ(chess_move_count, 0);
    EXPECT_EQ(chess_board[7][1], CHESS_WP);
}

TEST_F(chess_screen, tutorial_parts_set_their_buttons_messages_and_counts) {
    enter(0, 0);
    ASSERT_EQ(chess_part, 1);
    EXPECT_EQ(active("previous"), 0);
    for (int p = 2; p <= 6; p++) {
        click_button("next");
        ASSERT_EQ(chess_part, p);
        EXPECT_EQ(active("previous"), 1);
        if (p == 5) { EXPECT_EQ(message, "CHECKMATE"); }
    }
    harness_shot("chess_part6.png");
    EXPECT_EQ(games[game_index].wins, 1);   // part 6 shown
    click_button("next");
    EXPECT_EQ(chess_part, 7);
    EXPECT_EQ(active("next"), 0);
    EXPECT_EQ(active("reset"), 1);
    // Back to part 6 sets the count to 1 again; a new visit resumes at part 7.
    games[game_index].wins = 0;
    click_button("previous");
    EXPECT_EQ(games[game_index].wins, 1);
    chess_reset();
    EXPECT_EQ(chess_part, 7);
    // In the parts where the Wizard does not answer, the pieces move freely.
    chess_part = 8;
    chess_set_part();
    harness_pass();
    click_square(4, 4);
    click_square(1, 1);
    harness_pass(2);
    EXPECT_EQ(chess_board[1][1], CHESS_WQ);
    EXPECT_EQ(chess_wizard_to_move, 0);
    EXPECT_EQ(pointer_on, 1);
}

TEST_F(chess_screen, a_damaged_win_count_never_reads_past_the_puzzles) {
    for (int wins : {-3, 5, 99}) {
        chess_experienced = 1;
        game_name = "chess";
        game_index = game_current_index();
        games[game_index].wins = wins;
        chess_clear_board();
        chess_reset();
        int pieces = 0;
        for (int r = 1; r <= 8; r++)
            for (int c = 1; c <= 8; c++) pieces += chess_board[r][c] > 0;
        EXPECT_GT(pieces, 10) << wins;
    }
}

TEST_F(chess_screen, resumed_from_a_progress_file_saved_inside_it) {
    harness_make_progress("tester");
    enter(1, 2);
    harness_pass();
    EXPECT_EQ(chess_board[2][7], CHESS_BK);   // the third puzzle
    save_progress();
    std::string saved = harness_read_file("tester.txt");
    std::string folder = harness_dir();
    chess_bgd_img = nullptr;
    chess_experienced = 0;
    harness_start_in(folder);
    harness_give_character("tester");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "chess");
    harness_pass(2);
    ASSERT_NE(chess_bgd_img, nullptr);
    EXPECT_EQ(chess_experienced, 1);
    EXPECT_EQ(chess_mate_limit, 4);
    harness_shot("chess_resumed.png");
    // The board is drawn: a dark square and a light one differ.
    EXPECT_NE(harness_pixel(chess_x0 + 5, chess_y0 + 5) & 0xffffff,
              harness_pixel(chess_x0 + chess_cell + 5, chess_y0 + 5) & 0xffffff);
}

TEST_F(chess_screen, the_mode_line_of_the_progress_file_reads_as_novice_or_experienced) {
    std::string good = harness_make_progress("tester");
    for (auto [line, mode] : {std::pair{"1", 1}, {"0", 0}, {"7", 0}, {"-1", 0}, {"x", 0}}) {
        std::string text;
        int n = 0;
        size_t at = 0;
        while (at < good.size()) {
            size_t end = good.find("\r\n", at);
            n++;
            text += (n == 43 ? std::string(line) : good.substr(at, end - at)) + "\r\n";
            at = end + 2;
        }
        harness_write_file("tester.txt", text);
        chess_experienced = 1 - mode;
        load_progress();
        EXPECT_EQ(chess_experienced, mode) << line;
    }
}

}  // namespace
