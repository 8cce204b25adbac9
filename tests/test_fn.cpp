// The king-escape game: its rules, the Wizard's search, the screen played
// through clicks and the game played to mastery from the sums puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "solve/fn.h"
#include "solve/solve.h"
#include "world/scene_walk.h"
#include "games/fn.h"
#include "games/game_frame.h"
#include "shell/flags.h"
#include "puzzles/sums.h"
#include "shell/progress.h"
#include "shell/tables.h"

namespace {

// A board drawn as nine rows of nine characters: '.' empty, 's' sword,
// 'h' helmet, 'K' king.
void set_board(const std::vector<std::string>& rows) {
    std::memset(fn_board, 255, sizeof fn_board);
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) {
            char ch = rows[r - 1][c - 1];
            fn_board[r][c] = ch == 's' ? 1 : ch == 'h' ? 2 : ch == 'K' ? 3 : 0;
        }
}

struct fn_move {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

int count_of(int value) {
    int n = 0;
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) n += fn_board[r][c] == value;
    return n;
}

}  // namespace

TEST(fn_rules, the_round_starts_with_twenty_swords_eight_helmets_and_the_king_in_the_middle) {
    for (uint32_t seed = 1; seed <= 6; seed++) {
        seed_rnd(seed);
        std::memset(fn_board, 255, sizeof fn_board);
        fn_reset();
        EXPECT_EQ(count_of(1), 20);
        EXPECT_EQ(count_of(2), 8);
        EXPECT_EQ(fn_board[5][5], 3);
        for (int i = 0; i <= 10; i++) {
            EXPECT_EQ(fn_board[0][i], 255);
            EXPECT_EQ(fn_board[10][i], 255);
            EXPECT_EQ(fn_board[i][0], 255);
            EXPECT_EQ(fn_board[i][10], 255);
        }
        // The swords move first: the player's turn, or the Wizard's at once.
        EXPECT_EQ(fn_state, fn_player_side == 1 ? 1 : 4);
    }
}

TEST(fn_rules, moves_go_like_rooks_over_empty_squares_only) {
    const std::vector<std::string> rows = {
        "s........",
        ".........",
        "...h.....",
        ".........",
        "s..hK..s.",
        ".........",
        ".........",
        ".........",
        "........s",
    };
    const struct {
        const char* name;
        int r1, c1, r2, c2, side, legal;
    } cases[] = {
        {"a sword along its row", 1, 1, 1, 8, 1, 1},
        {"a sword down its column past nothing", 1, 1, 4, 1, 1, 1},
        {"not in line", 1, 1, 2, 2, 1, 0},
        {"onto a piece", 1, 1, 5, 1, 1, 0},
        {"the path is blocked", 5, 1, 5, 6, 1, 0},
        {"the king any distance", 5, 5, 5, 7, 2, 1},
        {"the king onto a corner", 5, 5, 1, 5, 2, 1},
        {"a helmet moves for side 2", 3, 4, 3, 9, 2, 1},
        {"the king is not a sword", 5, 5, 6, 5, 1, 0},
        {"a sword is not a helmet", 5, 8, 6, 8, 2, 0},
        {"an empty origin", 2, 2, 2, 3, 1, 0},
        {"standing still", 1, 1, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_board(rows);
        uint8_t before[11][11];
        std::memcpy(before, fn_board, sizeof before);
        EXPECT_EQ(fn_try_move(c.r1, c.c1, c.r2, c.c2, c.side), c.legal);
        EXPECT_EQ(std::memcmp(before, fn_board, sizeof before), 0) << "the test leaves the board as it was";
    }
}

TEST(fn_rules, captures_flank_an_opponent_on_one_line) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int r1, c1, r2, c2, side;
        int cap1_row, cap1_col, cap2_row, cap2_col;
    } cases[] = {
        {"a sword flanks a helmet",
         {".........", ".........", ".........", ".........", "..sh.....", ".........", "....s....", ".........",
          "....K...."},
         7, 5, 5, 5, 1, 5, 4, 0, 0},
        {"the king does not help the swords",
         {".........", ".........", ".........", ".........", "..Kh.....", ".........", "....s....", ".........",
          "........."},
         7, 5, 5, 5, 1, 0, 0, 0, 0},
        {"the king helps the helmets",
         {".........", ".........", ".........", ".........", "..Ks.....", ".........", "....h....", ".........",
          "........."},
         7, 5, 5, 5, 2, 5, 4, 0, 0},
        {"the king itself captures",
         {".........", ".........", ".........", ".........", "..hs.....", ".........", "....K....", ".........",
          "........."},
         7, 5, 5, 5, 2, 5, 4, 0, 0},
        {"the king is never captured",
         {".........", ".........", ".........", ".........", "..sK.....", ".........", "....s....", ".........",
          "........."},
         7, 5, 5, 5, 1, 0, 0, 0, 0},
        {"moving between two enemies is safe",
         {".........", ".........", ".........", ".........", "...s.s...", ".........", "....h....", ".........",
          "K........"},
         7, 5, 5, 5, 2, 0, 0, 0, 0},
        {"three flanked: the first and the last found are taken",
         {".........", ".........", "....s....", "....h....", "..sh.hs..", ".........", ".........", "........K",
          "....s...."},
         9, 5, 5, 5, 1, 5, 4, 4, 5},
        {"two flanked: both",
         {".........", ".........", ".........", ".........", "..sh.hs..", ".........", ".........", "........K",
          "....s...."},
         9, 5, 5, 5, 1, 5, 4, 5, 6},
        {"the edge flanks nothing",
         {".........", ".........", ".........", ".........", "h........", ".........", ".........", "........K",
          ".s......."},
         9, 2, 5, 2, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_board(c.rows);
        ASSERT_EQ(fn_try_move(c.r1, c.c1, c.r2, c.c2, c.side), 1);
        EXPECT_EQ(fn_cap1_row, c.cap1_row);
        EXPECT_EQ(fn_cap1_col, c.cap1_col);
        EXPECT_EQ(fn_cap2_row, c.cap2_row);
        EXPECT_EQ(fn_cap2_col, c.cap2_col);
        // Making and unmaking the move gives the board back.
        uint8_t before[11][11];
        std::memcpy(before, fn_board, sizeof before);
        int piece = fn_board[c.r1][c.c1];
        fn_make_move(c.r1, c.c1, c.r2, c.c2, piece);
        if (c.cap1_row) { EXPECT_EQ(fn_board[c.cap1_row][c.cap1_col], 0); }
        fn_unmake_move(c.r1, c.c1, c.r2, c.c2, piece);
        EXPECT_EQ(std::memcmp(before, fn_board, sizeof before), 0);
    }
}

TEST(fn_rules, the_round_ends_when_the_king_is_closed_in_or_reaches_an_edge) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int status;
    } cases[] = {
        {"four swords", {".........", ".........", ".........", "....s....", "...sKs...", "....s....", ".........",
                         ".........", "........."}, 1},
        {"three swords and a helmet", {".........", ".........", ".........", "....s....", "...sKh...", "....s....",
                                       ".........", ".........", "........."}, 0},
        {"an edge", {".........", ".........", ".........", ".........", "........K", ".........", ".........",
                     ".........", "........."}, 2},
        {"an edge with swords around", {"sKs......", ".s.......", ".........", ".........", ".........", ".........",
                                        ".........", ".........", "........."}, 2},
        {"free in the middle", {".........", ".........", ".........", ".........", "....K....", ".........",
                                ".........", ".........", "........."}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_board(c.rows);
        fn_cap1_row = 0;
        EXPECT_EQ(fn_king_status(), c.status);
        EXPECT_EQ(fn_cap1_row != 0, c.status == 1) << "the mark shows on a closed-in king";
    }
}

TEST(fn_rules, the_evaluation_takes_the_first_rule_that_applies) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int value;
    } cases[] = {
        {"the king on an edge", {"....K....", "s........", ".........", ".........", ".........", ".........",
                                 ".........", ".........", "........."}, 10000},
        {"the king's row is empty", {"s...s....", ".........", ".........", ".........", "....K....", ".........",
                                     ".........", ".........", "....s...."}, 1000},
        {"one half of the king's column is empty", {"....s....", ".........", ".........", ".........",
                                                    "s...K...s", ".........", ".........", ".........",
                                                    "........."}, 500},
        {"four swords round the king", {"....s....", ".........", ".........", "....s....", "s..sKs..s", "....s....",
                                        ".........", ".........", "....s...."}, -10000},
        {"three swords and an empty side", {"....s....", ".........", ".........", "....s....", "s..sK...s",
                                            "....s....", ".........", ".........", "....s...."}, -1000},
        // Otherwise the sum: here every row and column holds a piece but
        // row 3 and column 3; the swords (4,5) and (5,4) each stand beside
        // the king with the square beyond empty; three swords, one helmet.
        {"the sum", {"....s....", ".........", ".........", "....s....", "s..sK...h", ".........", ".........",
                     ".........", "....h...."}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_board(c.rows);
        if (std::string(c.name) == "the sum") {
            // Worked out by hand from the rules, in their order:
            //   swords with a helmet (or the king) on one side of a line and an empty square on the
            //   other: (4,5) in its column, (5,4) in its row -> +6
            //   helmets flanked so by a sword: none (they stand on edges) -> 0
            //   swords next to the king: two -> -10
            //   pieces: 4 swords -40, 2 helmets +20
            //   empty rows 2, 3, 6, 7, 8: +50; the king's column is open down to 6, 7 and 8 (+600)
            //   but not up to 2 and 3 (the sword on (4,5))
            //   empty columns 2, 3, 6, 7, 8: +50; the king's row is open to 6, 7 and 8 (+600)
            EXPECT_EQ(fn_evaluate(), 6 - 10 - 40 + 20 + 50 + 600 + 50 + 600);
        } else {
            EXPECT_EQ(fn_evaluate(), c.value);
        }
        EXPECT_EQ(fn_signed_evaluation(1), -fn_evaluate());
        EXPECT_EQ(fn_signed_evaluation(2), fn_evaluate());
    }
}

TEST(fn_rules, path_clear_looks_along_the_kings_column_or_row) {
    set_board({".........", "....s....", ".........", ".........", "..s.K....", ".........", ".........",
               ".........", "........."});
    EXPECT_EQ(fn_path_clear(5, 5, "row", 3), 1);   // (4,5) empty
    EXPECT_EQ(fn_path_clear(5, 5, "row", 1), 0);   // (2,5) in the way
    EXPECT_EQ(fn_path_clear(5, 5, "row", 9), 1);
    EXPECT_EQ(fn_path_clear(5, 5, "col", 4), 1);   // next to the king
    EXPECT_EQ(fn_path_clear(5, 5, "col", 1), 0);   // (5,3) in the way
    EXPECT_EQ(fn_path_clear(5, 5, "diagonal", 1), 0);
}

TEST(fn_rules, the_wizard_takes_a_win_and_stops_one) {
    for (uint32_t seed = 1; seed <= 5; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        seed_rnd(seed);
        // The Wizard on the helmets walks the king out.
        set_board({"s.......s", ".........", ".........", "....h....", "s...K....", "....h....", ".........",
                   ".........", "s...s...s"});
        fn_player_side = 1;
        fn_wizard_move();
        EXPECT_EQ(fn_king_status(), 2);
        // The Wizard on the swords closes the king in.
        set_board({".........", ".........", ".........", "....s....", "...sK....", "....s....", ".....s...",
                   ".........", "........."});
        fn_player_side = 2;
        fn_wizard_move();
        EXPECT_EQ(fn_board[5][6], 1);
        EXPECT_EQ(fn_king_status(), 1);
        // Its arrow shows the move it made.
        EXPECT_EQ(fn_arrow_from_row, 7);
        EXPECT_EQ(fn_arrow_to_col, 6);
    }
}

TEST(fn_rules, the_wizard_with_no_move_passes) {
    // The swords' only sword is walled in by two helmets.
    set_board({"s........", "hK.......", ".........", ".........", ".........", ".........", ".........",
               ".........", "........."});
    fn_board[1][2] = 2;
    fn_player_side = 2;
    uint8_t before[11][11];
    std::memcpy(before, fn_board, sizeof before);
    fn_arrow_from_row = 0;
    fn_wizard_move();
    EXPECT_EQ(std::memcmp(before, fn_board, sizeof before), 0);
    EXPECT_EQ(fn_arrow_from_row, 0);
}

TEST(fn_rules, among_equal_moves_a_later_one_replaces_the_choice_one_time_in_four) {
    // The player's only sword is walled in by helmets that cannot move, so
    // after any of the Wizard's moves the player has none: every move is
    // worth the same, and only the draws of 1..4 decide.
    set_board({"shh......", "hh.......", "h........", ".........", "....K....", ".........", ".........",
               ".........", "........."});
    fn_player_side = 1;
    // The Wizard's moves in its order: squares by rows then columns, then
    // left, right, up, down, the nearest square first (the border round the
    // board is not empty).
    std::vector<fn_move> moves;
    const int dr[4] = {0, 0, -1, 1}, dc[4] = {-1, 1, 0, 0};
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) {
            if (fn_board[r][c] != 2 && fn_board[r][c] != 3) continue;
            for (int d = 0; d < 4; d++)
                for (int r2 = r + dr[d], c2 = c + dc[d]; fn_board[r2][c2] == 0; r2 += dr[d], c2 += dc[d])
                    moves.push_back({r, c, r2, c2});
        }
    ASSERT_EQ(moves.size(), 14u + 14u + 14u + 16u);
    std::vector<int> picked(moves.size(), 0);
    for (uint32_t seed = 1; seed <= 40; seed++) {
        seed_rnd(seed);
        size_t want = 0;
        for (size_t k = 1; k < moves.size(); k++)
            if (rand_int(1, 4) == 1) want = k;
        picked[want]++;
        seed_rnd(seed);
        uint8_t before[11][11];
        std::memcpy(before, fn_board, sizeof before);
        fn_wizard_move();
        const fn_move& m = moves[want];
        EXPECT_EQ(fn_arrow_from_row * 1000 + fn_arrow_from_col * 100 + fn_arrow_to_row * 10 + fn_arrow_to_col,
                  m.r1 * 1000 + m.c1 * 100 + m.r2 * 10 + m.c2)
            << "seed " << seed;
        std::memcpy(fn_board, before, sizeof before);
    }
    // The seeds lead to many different moves.
    EXPECT_GT(std::count_if(picked.begin(), picked.end(), [](int n) { return n > 0; }), 4);
}

namespace {

// The value of the Wizard's best move by the plain two-ply search, every
// reply of every candidate looked at.
int reference_value(int wizard, int& candidates) {
    int player = 3 - wizard, best = -1000001;
    candidates = 0;
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++)
            for (int r2 = 1; r2 <= 9; r2++)
                for (int c2 = 1; c2 <= 9; c2++) {
                    if ((r == r2) == (c == c2) || !fn_try_move(r, c, r2, c2, wizard)) continue;
                    candidates++;
                    uint8_t before[11][11];
                    std::memcpy(before, fn_board, sizeof before);
                    fn_make_move(r, c, r2, c2, fn_board[r][c]);
                    int reply = -1000001;
                    for (int a = 1; a <= 9; a++)
                        for (int b = 1; b <= 9; b++)
                            for (int a2 = 1; a2 <= 9; a2++)
                                for (int b2 = 1; b2 <= 9; b2++) {
                                    if ((a == a2) == (b == b2) || !fn_try_move(a, b, a2, b2, player)) continue;
                                    int piece = fn_board[a][b];
                                    fn_make_move(a, b, a2, b2, piece);
                                    reply = std::max(reply, fn_signed_evaluation(player));
                                    fn_unmake_move(a, b, a2, b2, piece);
                                }
                    best = std::max(best, -reply);
                    std::memcpy(fn_board, before, sizeof before);
                }
    return best;
}

}  // namespace

TEST(fn_rules, the_wizard_always_takes_a_move_of_the_full_searchs_best_value) {
    // Positions from random play, both sides, the Wizard on either.
    int checked = 0;
    for (uint32_t seed = 1; seed <= 12; seed++) {
        seed_rnd(seed);
        std::memset(fn_board, 255, sizeof fn_board);
        fn_reset();
        for (int ply = 0; ply < 24 && fn_king_status() == 0; ply++) {
            int mover = ply % 2 + 1;
            if (ply % 3 == 2) {
                fn_player_side = 3 - mover;
                int candidates = 0;
                int want = reference_value(mover, candidates);
                if (candidates == 0) break;
                uint8_t before[11][11];
                std::memcpy(before, fn_board, sizeof before);
                fn_wizard_move();
                ASSERT_NE(fn_arrow_from_row, 0);
                fn_move m{fn_arrow_from_row, fn_arrow_from_col, fn_arrow_to_row, fn_arrow_to_col};
                // The value of the move it chose, by the plain search again.
                std::memcpy(fn_board, before, sizeof before);
                uint8_t only[11][11];
                std::memcpy(only, fn_board, sizeof only);
                fn_make_move(m.r1, m.c1, m.r2, m.c2, fn_board[m.r1][m.c1]);
                int reply = -1000001;
                for (int a = 1; a <= 9; a++)
                    for (int b = 1; b <= 9; b++)
                        for (int a2 = 1; a2 <= 9; a2++)
                            for (int b2 = 1; b2 <= 9; b2++) {
                                if ((a == a2) == (b == b2) || !fn_try_move(a, b, a2, b2, 3 - mover)) continue;
                                int piece = fn_board[a][b];
                                fn_make_move(a, b, a2, b2, piece);
                                reply = std::max(reply, fn_signed_evaluation(3 - mover));
                                fn_unmake_move(a, b, a2, b2, piece);
                            }
                EXPECT_EQ(-reply, want) << "seed " << seed << " ply " << ply;
                checked++;
                std::memcpy(fn_board, only, sizeof only);
            } else {
                // a random legal move
                std::vector<fn_move> moves;
                for (int r = 1; r <= 9; r++)
                    for (int c = 1; c <= 9; c++)
                        for (int r2 = 1; r2 <= 9; r2++)
                            for (int c2 = 1; c2 <= 9; c2++)
                                if ((r == r2) != (c == c2) && fn_try_move(r, c, r2, c2, mover))
                                    moves.push_back({r, c, r2, c2});
                if (moves.empty()) break;
                fn_move m = moves[rand_int(0, int(moves.size()) - 1)];
                fn_make_move(m.r1, m.c1, m.r2, m.c2, fn_board[m.r1][m.c1]);
            }
        }
    }
    EXPECT_GT(checked, 40);
}

// ---------------------------------------------------------------- the screen

namespace {

int square_x(int c) { return fn_x0 + fn_cell * (c - 1) + fn_cell / 2; }
int square_y(int r) { return fn_y0 + fn_cell * (r - 1) + fn_cell / 2; }


// The solver's choice for the helmets.
fn_move helmets_move() {
    solve_fn::move m = solve_fn::helmets_move();
    return {m.r1, m.c1, m.r2, m.c2};
}

// The first legal move of the player's side, in the Wizard's scan order.
fn_move first_move() {
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++)
            for (int r2 = 1; r2 <= 9; r2++)
                for (int c2 = 1; c2 <= 9; c2++)
                    if (fn_try_move(r, c, r2, c2, fn_player_side)) return {r, c, r2, c2};
    return {};
}

struct fn_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("Osko");
        program = "game";
        game_name = "fn";
        pointer_on = 1;   // as the crossfade into the game leaves it
        harness_pass(2);
        ASSERT_NE(fn_board_img, nullptr);
        fn_reset();   // a round of its own, whatever an earlier test left
        harness_pass();
    }
    // A crafted position is the player's turn with nothing chosen.
    void fn_clear_for_test() {
        fn_state = 1;
        fn_sel_row = fn_cap1_row = fn_cap2_row = fn_arrow_from_row = 0;
    }
    void click_square(int r, int c) {
        harness_click(square_x(c), square_y(r));
        harness_settle();
    }
    // Plays the round to its end with moves chosen by `choose`; answers the
    // number of moves made.
    template <typename F>
    int play_round(F choose) {
        int moves = 0;
        for (; moves < 300 && fn_state != 8; moves++) {
            for (int i = 0; i < 10 && fn_state != 1 && fn_state != 5 && fn_state != 8; i++) harness_pass();
            if (fn_state == 8) break;
            fn_move m = choose();
            if (!m.r1) break;

            click_square(m.r1, m.c1);
            EXPECT_EQ(fn_state, 2);
            click_square(m.r2, m.c2);
            if (fn_state == 3) {
                harness_click(960, 720);   // a click cuts the pause
                harness_settle();
            }
            harness_pass();
        }
        return moves;
    }
    void play_side(int side) {
        if (fn_state == 4) harness_pass();   // the Wizard on the swords opens
        for (int i = 0; i < 10 && fn_state != 1 && fn_state != 5; i++) harness_pass();
        if (fn_player_side != side) {
            if (fn_state == 5) {
                harness_click(960, 720);
                harness_settle();
            }
            harness_click(130, 230);   // the side badge
            harness_settle();
        }
        ASSERT_EQ(fn_player_side, side);
    }
};

}  // namespace

TEST_F(fn_screen, a_round_won_through_clicks_from_a_fork_of_the_king) {
    play_side(2);
    // The king steps into an empty column, open to both edges; the Wizard
    // can close only one of them.
    set_board({"s.......s", ".........", ".........", "....h....", ".s..Kh...", "....h....", ".........",
               ".........", "s.......s"});
    fn_clear_for_test();
    int moves = play_round(helmets_move);
    harness_shot("fn_won.png");
    ASSERT_EQ(fn_state, 8) << moves << " moves";
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(fn_king_status(), 2);
    EXPECT_EQ(game_wins(), 1);
    EXPECT_EQ(games[game_index].state, 2);
}

TEST_F(fn_screen, a_round_lost_through_clicks_when_the_swords_dawdle) {
    seed_rnd(1);
    harness_click(134, 590);   // new round
    harness_settle();
    play_side(1);
    harness_shot("fn_start.png");
    int moves = play_round(first_move);
    harness_shot("fn_lost.png");
    ASSERT_EQ(fn_state, 8) << moves << " moves";
    EXPECT_EQ(fn_king_status(), 2) << "the Wizard's king got away";
    EXPECT_EQ(game_wins(), 0);
    // "new round" starts again with the swords' first move.
    harness_click(134, 590);
    harness_settle();
    EXPECT_EQ(count_of(1), 20);
}

TEST_F(fn_screen, right_click_goes_back_to_the_sums_puzzle) {
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "sums");
}

TEST(fn_entry, entered_from_the_solved_sums_puzzle_and_played_to_mastery) {
    harness_start();
    harness_give_character("Osko");
    // The sums puzzle solved, as a progress file holds it: every target lit.
    for (int i = 1; i < max_puzzles; i++)
        if (puzzles[i].name == "sums") puzzles[i].solved = 1;
    sums_found = "11111111";
    sums_bgd_img = nullptr;   // the puzzle loads again, as in a new run, and lights them
    // Scene 89's hotspot opens the solved puzzle; a click in it crossfades into the game.
    program = "scene";
    go_to_scene(89);
    pointer_on = 1;
    harness_pass();
    for (int i = 1; i < max_hotspots; i++) {
        const hotspot_type& h = hotspots[i];
        if (h.scene != 89 || h.game != "sums" || !h.visible) continue;
        harness_click((h.x1 + h.x2) / 2, (h.y1 + h.y2) / 2);
        harness_settle();
        break;
    }
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "sums");
    harness_pass(2);
    harness_click(480, 200);
    harness_settle();
    for (int i = 0; i < 1000 && program == "fn_crossfade"; i++) harness_pass();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "fn");
    harness_pass();
    master_fn();
    EXPECT_EQ(program, "hg");
    EXPECT_EQ(game_wins(), 4);
    EXPECT_EQ(reward_return_program, "game");
    harness_pass(3);
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "fn");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "sums");
}
