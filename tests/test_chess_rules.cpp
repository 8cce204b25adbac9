// Chess rules as the game plays them (no castling, no en passant, no
// promotion), check and pins, mate and stalemate, the move count, the
// evaluation, and the Wizard's choice: the fast search must pick exactly the
// literal three-ply search's move.
#include <gtest/gtest.h>

#include <string>

#include "chess_positions.h"
#include "games/chess_rules.h"

namespace {

// Rows 1..8 from the top; upper case White, lower case Black, '.' empty.
void set_board(const char* rows) {
    chess_clear_board();
    const std::string kinds = "pnbrqk";
    std::string s(rows);
    int i = 0;
    for (char ch : s) {
        if (ch == ' ' || ch == '\n' || ch == '/') continue;
        int r = i / 8 + 1, c = i % 8 + 1;
        i++;
        if (ch == '.') continue;
        auto k = kinds.find(char(std::tolower(ch)));
        ASSERT_NE(k, std::string::npos) << ch;
        chess_board[r][c] = int(k) + 1 + (std::isupper(ch) ? 6 : 0);
    }
    ASSERT_EQ(i, 64);
}

struct move_case {
    const char* board;
    int r1, c1, r2, c2;
    int can, legal;
    const char* what;
};

TEST(chess_rules, each_piece_moves_by_its_rule) {
    const char* pawns =
        "......../"
        "...p..../"
        "......../"
        "......../"
        "......../"
        "..b...../"
        "...P..P./"
        "......p.";
    const char* blocked =
        "......../"
        "......../"
        "......../"
        "......../"
        "......../"
        "...n..../"
        "...P..../"
        "........";
    const char* lines =
        "k......./"
        "......../"
        "..P...../"
        "......../"
        "....Q.p./"
        "......../"
        "..N...../"
        "R...K...";
    const move_case cases[] = {
        {pawns, 7, 4, 6, 4, 1, 1, "white pawn one step"},
        {pawns, 7, 4, 5, 4, 1, 1, "white pawn two steps from row 7"},
        {pawns, 7, 4, 6, 3, 1, 1, "white pawn takes diagonally"},
        {pawns, 7, 4, 6, 5, 0, 0, "no diagonal step onto an empty square"},
        {pawns, 7, 4, 8, 4, 0, 0, "no step back"},
        {pawns, 7, 7, 8, 7, 0, 0, "no capture backwards"},
        {pawns, 2, 4, 4, 4, 1, 1, "black pawn two steps from row 2"},
        {pawns, 2, 4, 3, 4, 1, 1, "black pawn one step down"},
        {pawns, 2, 4, 1, 4, 0, 0, "black pawn does not move up"},
        {blocked, 7, 4, 6, 4, 0, 0, "a pawn does not take straight ahead"},
        {blocked, 7, 4, 5, 4, 0, 0, "the double step needs row 6 empty"},
        {lines, 8, 1, 8, 4, 1, 1, "rook along its row"},
        {lines, 8, 1, 8, 6, 0, 0, "rook does not jump its own king"},
        {lines, 8, 1, 1, 1, 1, 0, "a king may be attacked but never taken"},
        {lines, 5, 5, 5, 7, 1, 1, "queen takes along a row"},
        {lines, 5, 5, 5, 8, 0, 0, "queen stops at the first piece"},
        {lines, 5, 5, 2, 8, 1, 1, "queen along a diagonal"},
        {lines, 5, 5, 2, 2, 0, 0, "queen stops behind a pawn"},
        {lines, 5, 5, 3, 4, 0, 0, "queen has no knight's step"},
        {lines, 5, 5, 5, 5, 0, 0, "the same square is no move"},
        {lines, 7, 3, 5, 4, 1, 1, "knight"},
        {lines, 7, 3, 8, 5, 0, 0, "knight does not take its own king"},
        {lines, 7, 3, 6, 3, 0, 0, "knight moves only in its L"},
        {lines, 8, 5, 7, 4, 1, 1, "king one square diagonally"},
        {lines, 8, 5, 8, 7, 0, 0, "no castling: the king never moves two squares"},
        {lines, 3, 3, 2, 3, 1, 1, "a pawn on row 3 steps on"},
    };
    for (const auto& m : cases) {
        set_board(m.board);
        EXPECT_EQ(chess_can_move(m.r1, m.c1, m.r2, m.c2), m.can) << m.what;
        EXPECT_EQ(chess_is_legal(m.r1, m.c1, m.r2, m.c2), m.legal) << m.what;
    }
    // A pawn that reaches the far row stays a pawn and has no move left.
    set_board("P......k/......../......../......../......../......../......../.......K");
    EXPECT_EQ(chess_mark_targets(1, 1), 0);
    EXPECT_EQ(chess_board[1][1], CHESS_WP);
}

TEST(chess_rules, check_pins_and_the_kings_safety) {
    // White king e1 (8,5) pinned rook e4 (5,5) by the black rook on e8 (1,5);
    // a black bishop on b4 (5,2) gives no check through the knight on d2 (7,4).
    const char* pinned =
        "....r..k/"
        "......../"
        "......../"
        "......../"
        ".b..R.../"
        "......../"
        "...N..../"
        "....K...";
    set_board(pinned);
    EXPECT_EQ(chess_in_check(CHESS_WHITE), 0);
    const move_case cases[] = {
        {pinned, 5, 5, 3, 5, 1, 1, "a pinned rook slides along the pin"},
        {pinned, 5, 5, 1, 5, 1, 1, "and may take the pinner"},
        {pinned, 5, 5, 5, 7, 1, 0, "but not off the line"},
        {pinned, 7, 4, 5, 3, 1, 0, "the knight is pinned by the bishop"},
        {pinned, 8, 5, 7, 5, 1, 1, "the king steps along the file behind its rook"},
        {pinned, 8, 5, 8, 4, 1, 1, "king to an unattacked square"},
    };
    for (const auto& m : cases) {
        set_board(m.board);
        EXPECT_EQ(chess_is_legal(m.r1, m.c1, m.r2, m.c2), m.legal) << m.what;
    }
    // In check from a rook: the king may not step back along the line, a
    // piece may block or take, anything else is refused.
    set_board(
        "k...r.../"
        "......../"
        "......../"
        "......../"
        "......../"
        "..B...../"
        "......../"
        "....K.R.");
    EXPECT_EQ(chess_in_check(CHESS_WHITE), 1);
    EXPECT_EQ(chess_in_check(CHESS_BLACK), 0);
    EXPECT_EQ(chess_is_legal(8, 5, 8, 4), 1);
    EXPECT_EQ(chess_is_legal(8, 5, 7, 5), 0) << "still on the rook's file";
    EXPECT_EQ(chess_is_legal(6, 3, 4, 5), 1) << "the bishop blocks";
    EXPECT_EQ(chess_is_legal(6, 3, 5, 4), 0) << "a bishop move that ignores the check";
    EXPECT_EQ(chess_is_legal(8, 7, 1, 7), 0) << "a rook move that ignores the check";
    EXPECT_EQ(chess_is_legal(8, 5, 8, 6), 1);
    // Kings never stand next to each other.
    set_board("......../......../...k..../......../...K..../......../......../........");
    EXPECT_EQ(chess_is_legal(5, 4, 4, 4), 0);
    EXPECT_EQ(chess_is_legal(5, 4, 6, 4), 1);
    // Without a king a side is never in check.
    set_board("......../......../......../...q..../......../......../......../........");
    EXPECT_EQ(chess_in_check(CHESS_WHITE), 0);
    EXPECT_EQ(chess_in_check(CHESS_BLACK), 0);
}

TEST(chess_rules, move_counts_mate_and_stalemate) {
    const struct {
        const char* board;
        int white, black;
        int white_check, black_check;
        const char* what;
    } cases[] = {
        {"......../......../......../...R..../......../......../......../........", 14, 0, 0, 0, "rook alone"},
        {"......../......../......../...K..../......../......../......../........", 8, 0, 0, 0, "king alone"},
        {"......../......../......../...Q..../......../......../......../........", 27, 0, 0, 0, "queen alone"},
        {"......../......../......../......../......../......../PPPPPPPP/.N......", 18, 0, 0, 0,
         "pawns step one or two, the knight jumps"},
        // White mated by two rooks, then stalemated: 0 moves either way.
        {"......../......../......../......../......../......../.r....../...K...r", 0, 24, 1, 0, "white mated"},
        {"......../......../......../......../......../......../.rr...../K.......", 0, 20, 0, 0, "white stalemated"},
        {"......../......../......../......../......../kQK...../......../........", 21, 0, 0, 1, "black mated"},
        {"......../......../......../......../......../R......./..K...../k.......", 19, 0, 0, 1,
         "black mated by a rook"},
    };
    for (const auto& c : cases) {
        set_board(c.board);
        EXPECT_EQ(chess_count_moves(CHESS_WHITE), c.white) << c.what;
        EXPECT_EQ(chess_count_moves(CHESS_BLACK), c.black) << c.what;
        EXPECT_EQ(chess_in_check(CHESS_WHITE), c.white_check) << c.what;
        EXPECT_EQ(chess_in_check(CHESS_BLACK), c.black_check) << c.what;
        EXPECT_EQ(chess_player_has_move(), c.white > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(chess_fast_count_moves(CHESS_WHITE), c.white) << c.what;
        EXPECT_EQ(chess_fast_count_moves(CHESS_BLACK), c.black) << c.what;
    }
}

TEST(chess_rules, evaluation_on_known_positions) {
    const struct {
        const char* board;
        int experienced, value;
        const char* what;
    } cases[] = {
        // Black king a8 (1 move: a7), White rook b6 (14) and king h1 (3).
        {"k......./......../.R....../......../......../......../......../.......K", 1, -50 + 1 - 17, "rook up"},
        // Novice: + 10 (14 + 8) for the White king, - 10 (14 + 3 + 6) for the Black king.
        {"k......./......../.R....../......../......../......../......../.......K", 0, -66 + 220 - 230,
         "with king distances"},
        // Black in check from the rook on h8: 2 Black moves, 15 White.
        {"k......R/......../......../......../......../......../......../.......K", 1, -50 + 2 - 15 - 1000,
         "black in check"},
        // White in check from the black queen: +800, queen against nothing.
        {"k......./......../......../......../......../......../......../q......K", 1,
         90 + (3 + 19) - 2 + 800, "white in check"},
    };
    for (const auto& c : cases) {
        set_board(c.board);
        chess_experienced = c.experienced;
        EXPECT_EQ(chess_evaluate(), c.value) << c.what;
        EXPECT_EQ(chess_fast_evaluate(), c.value) << c.what;
    }
    // Without the distance term, moving the kings while keeping the move
    // counts leaves the value alone.
    chess_experienced = 1;
    set_board("......../.k....../......../......../......../......../......K./........");
    int a = chess_evaluate();
    set_board("......../......../..k...../......../......../.....K../......../........");
    EXPECT_EQ(chess_evaluate(), a);
    chess_experienced = 0;
    EXPECT_NE(chess_evaluate(), a);
}

// The value of each of Black's root moves by the literal search.
std::vector<std::pair<std::array<int, 4>, int>> root_values() {
    std::vector<std::pair<std::array<int, 4>, int>> out;
    for (auto& m : chess_test_moves(CHESS_BLACK)) {
        chess_make_move(m[0], m[1], m[2], m[3]);
        out.push_back({m, chess_min_reply()});
        chess_unmake_move();
    }
    return out;
}

TEST(chess_search, ties_go_to_the_last_move_and_no_reply_scores_the_most) {
    chess_experienced = 1;
    // Black queen b4, king c3; White king a1. Qb3 stalemates, Qb2 mates: both
    // leave White without a reply and score 1000000.
    set_board("......../......../......../......../.q....../..k...../......../K.......");
    auto values = root_values();
    int stalemate = -1, mate = -1, best = -1000000;
    for (auto& [m, v] : values) {
        best = std::max(best, v);
        if (m == std::array<int, 4>{5, 2, 6, 2}) stalemate = v;
        if (m == std::array<int, 4>{5, 2, 7, 2}) mate = v;
    }
    EXPECT_EQ(stalemate, 1000000);
    EXPECT_EQ(mate, 1000000);
    EXPECT_EQ(best, 1000000);
    // Last of the equal best in scan order.
    std::array<int, 4> last{};
    int equal = 0;
    for (auto& [m, v] : values)
        if (v == best) {
            last = m;
            equal++;
        }
    EXPECT_GT(equal, 1);
    for (auto search : {chess_best_move_literal, chess_best_move}) {
        search();
        EXPECT_EQ((std::array<int, 4>{chess_best_from_row, chess_best_from_col, chess_best_to_row, chess_best_to_col}),
                  last);
    }
    EXPECT_EQ(chess_move_sp, 0);
    // A quiet position with many equal moves: bare kings.
    set_board("k......./......../......../......../......../......../......../.......K");
    values = root_values();
    best = -1000000;
    for (auto& [m, v] : values) best = std::max(best, v);
    for (auto& [m, v] : values)
        if (v == best) last = m;
    chess_best_move();
    EXPECT_EQ((std::array<int, 4>{chess_best_from_row, chess_best_from_col, chess_best_to_row, chess_best_to_col}),
              last);
}

TEST(chess_search, no_legal_move_leaves_the_wizard_without_a_choice) {
    chess_experienced = 0;
    set_board("......../......../......../......../......../kQK...../......../........");
    EXPECT_EQ(chess_wizard_move(), 0);
    EXPECT_EQ(chess_best_from_row, 0);
    EXPECT_EQ(chess_board[6][1], CHESS_BK);
    // With a move the Wizard plays it on the board.
    set_board("......../......../......../..k...../......../......../......../.......K");
    EXPECT_EQ(chess_wizard_move(), 1);
    EXPECT_EQ(chess_board[4][3], 0);
    EXPECT_EQ(chess_board[chess_best_to_row][chess_best_to_col], CHESS_BK);
}

// The fast count and evaluation against the literal ones on positions with
// any mix of pieces, with or without kings, either side in check.
TEST(chess_search, fast_counts_and_evaluations_match_the_literal_ones) {
    std::mt19937 rng(11);
    auto rnd = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    int checked = 0;
    for (int i = 0; i < 3000; i++) {
        chess_clear_board();
        auto place = [&](int v) {
            for (;;) {
                int r = rnd(1, 8), c = rnd(1, 8);
                if (!chess_board[r][c]) {
                    chess_board[r][c] = v;
                    return;
                }
            }
        };
        int kings = rnd(0, 3);
        if (kings & 1) place(CHESS_WK);
        if (kings & 2) place(CHESS_BK);
        for (int n = rnd(0, 24); n > 0; n--) {
            int v = rnd(1, 10);
            place(v >= 6 ? v + 1 : v);
        }
        chess_experienced = rnd(0, 1);
        ASSERT_EQ(chess_fast_count_moves(CHESS_WHITE), chess_count_moves(CHESS_WHITE)) << i;
        ASSERT_EQ(chess_fast_count_moves(CHESS_BLACK), chess_count_moves(CHESS_BLACK)) << i;
        ASSERT_EQ(chess_fast_evaluate(), chess_evaluate()) << i;
        checked++;
    }
    EXPECT_EQ(checked, 3000);
}

void expect_same_choice(const std::vector<chess_test_position>& table, const char* what) {
    int i = 0;
    for (const auto& p : table) {
        chess_test_restore(p);
        chess_best_move_literal();
        std::array<int, 4> literal{chess_best_from_row, chess_best_from_col, chess_best_to_row, chess_best_to_col};
        chess_test_restore(p);
        chess_best_move();
        std::array<int, 4> fast{chess_best_from_row, chess_best_from_col, chess_best_to_row, chess_best_to_col};
        ASSERT_EQ(fast, literal) << what << " position " << i << " with " << p.pieces << " pieces";
        i++;
    }
}

TEST(chess_search, fast_choice_matches_the_literal_one_on_the_builtin_positions) {
    auto table = chess_builtin_positions();
    // The puzzles after every first move hold 13 to 25 pieces and the literal
    // search takes seconds on each under the sanitizers: here the puzzles'
    // own positions stand for them (the benchmark compares all of them).
    std::vector<chess_test_position> some;
    for (size_t i = 0; i < table.size(); i++)
        if (table[i].pieces <= 6 || i < 16) some.push_back(table[i]);
    expect_same_choice(some, "built-in");
}

TEST(chess_search, fast_choice_matches_the_literal_one_with_few_pieces) {
    expect_same_choice(chess_random_positions(1500, 5, 6), "few pieces");
}

TEST(chess_search, fast_choice_matches_the_literal_one_with_more_pieces) {
    auto table = chess_random_positions(200, 9, 12);
    expect_same_choice(table, "more pieces");
}

}  // namespace
