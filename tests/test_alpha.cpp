/*
 * Tests the letters game from its dictionary up to its screen. The dictionary and rules tests call
 * the game's functions directly on a grid and word lists they set up themselves, while the screen
 * tests send clicks through the harness and run passes until the game has answered. Both kinds
 * work on the same globals (grid, scores, turn, letter, open word files), so a test first resets
 * or starts what it relies on. Scoring credits the side that alpha_turn names, 0 for the player
 * and 1 for the Wizard, so it is set before alpha_score_words is called.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "games/alpha.h"
#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "world/title.h"
#include "puzzles/puzzle_frame.h"
#include "solve/solve.h"

namespace {

// Points the game at word lists of our own in a new folder.
struct own_word_lists {
    // The data folder as it was found; the destructor puts it back so that later tests read the
    // game's own lists again.
    std::string saved_dir;
    // lists[i] becomes words/(i + 3).txt, so lists[0] holds the three-letter words. A list of just
    // "<missing>" writes no file at all, whereas an empty list writes an empty file; the game
    // tells them apart by a line count of -1 against 0. Words must be given sorted and in lower
    // case, as the lookup bisects.
    explicit own_word_lists(const std::vector<std::vector<std::string>>& lists) {
        saved_dir = data_dir;
        std::string dir = harness_temp_folder() + "/";
        std::filesystem::create_directories(dir + "words");
        for (size_t i = 0; i < lists.size(); i++) {
            if (lists[i].size() == 1 && lists[i][0] == "<missing>") continue;
            // Binary mode keeps the line end at exactly two bytes on every platform, so each
            // record is the word's length + 2 bytes.
            std::ofstream out(dir + "words/" + std::to_string(i + 3) + ".txt", std::ios::binary);
            for (const std::string& w : lists[i]) out << w << "\r\n";
        }
        // Lists opened from the former folder are closed first, or lookups could go on reading
        // them after data_dir has changed.
        alpha_close_word_files();
        data_dir = dir;
    }
    ~own_word_lists() {
        alpha_close_word_files();
        data_dir = saved_dir;
    }
};

// After this the scores, word counts and done runs start from zero as well, which the exact totals
// below depend on.
void empty_grid() {
    alpha_letter = 0;
    alpha_reset();
}

// Rows and columns count from 1, and letters are stored as 1..26 with 0 for an empty square: 'C'
// is stored as 3. Nothing is scored and the turn doesn't pass; the caller does that.
void place(int r, int c, char letter) { alpha_grid[r][c] = uint8_t(letter - 'A' + 1); }

}  // namespace

TEST(alpha_dictionary, bisection_finds_every_word_and_nothing_else) {
    // Sizes 0, 1, 2 and 7 take the bisection through its edge cases. The words looked up in vain
    // sort before the first entry, after the last or between two neighbours, or have a length with
    // no list.
    const std::vector<std::string> lists[] = {
        {}, {"cat"}, {"ant", "cat"}, {"ant", "bee", "cat", "dog", "eel", "fox", "gnu"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(testing::Message() << list.size() << " words");
        own_word_lists own({list, {"<missing>"}, {"<missing>"}});
        for (const std::string& w : list) {
            EXPECT_EQ(alpha_is_word(w), 1) << w;
            EXPECT_EQ(alpha_is_word(upper(w)), 1) << "upper case is lowered";
        }
        for (const char* w : {"aaa", "zzz", "bat", "cow", "dot", "ccc", "ca", "catt"}) EXPECT_EQ(alpha_is_word(w), 0) << w;
        EXPECT_EQ(alpha_word_file_lines[0], int(list.size()));
    }
}

TEST(alpha_dictionary, a_missing_list_holds_no_word_and_the_game_goes_on) {
    own_word_lists own({{"<missing>"}, {"<missing>"}, {"<missing>"}});
    for (const char* w : {"cat", "tree", "house", "CAT"}) EXPECT_EQ(alpha_is_word(w), 0);
    EXPECT_EQ(alpha_word_files[0], nullptr);
    EXPECT_EQ(alpha_word_file_lines[0], -1);
    empty_grid();
    place(1, 1, 'C');
    place(1, 2, 'A');
    place(1, 3, 'T');
    alpha_turn = 0;
    alpha_score_words();
    EXPECT_EQ(alpha_scores[0], 0);
    // C A T across from (1,1) is the only complete run here, and it is marked done even though no
    // list could be read, so a missing file can't keep the grid from filling up.
    EXPECT_EQ(alpha_runs_done[1][1] & 1, 1);
}

TEST(alpha_dictionary, the_generated_lists_are_sorted_lower_case_records) {
    harness_start(0);
    for (int length = 3; length <= 5; length++) {
        SCOPED_TRACE(length);
        std::ifstream in(std::string(QUILLORA_GAME_DIR) + "/words/" + std::to_string(length) + ".txt",
                         std::ios::binary);
        ASSERT_TRUE(in.good());
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Records of one fixed size let a lookup find record i at byte i * (length + 2), for
        // example 5 bytes apart for three letters; one odd line would shift all that follow.
        ASSERT_EQ(bytes.size() % (length + 2), 0u);
        size_t n = bytes.size() / (length + 2);
        EXPECT_GT(n, 500u);
        // The empty string sorts before any word, so the first record passes the order check too.
        std::string previous;
        std::set<std::string> all;
        for (size_t i = 0; i < n; i++) {
            std::string rec = bytes.substr(i * (length + 2), length + 2);
            ASSERT_EQ(rec.substr(length), "\r\n");
            std::string w = rec.substr(0, length);
            for (char ch : w) ASSERT_TRUE(ch >= 'a' && ch <= 'z') << w;
            ASSERT_LT(previous, w) << "sorted, no repeats";
            previous = w;
            all.insert(w);
        }
        for (const char* not_word : {"etc", "adj", "xii", "viii", "mph", "blvd", "xxxiv"}) EXPECT_EQ(all.count(not_word), 0u) << not_word;
        for (const char* word : {"cat", "mix", "tree", "apple", "house"})
            if (std::strlen(word) == size_t(length)) { EXPECT_EQ(all.count(word), 1u) << word; }
    }
}

// The Wizard may spell any listed word in front of a child: crude words,
// slurs and sexual terms are not words to the game, while the words that
// merely hold one stay.
TEST(alpha_dictionary, the_generated_lists_hold_no_obscenity_or_slur) {
    harness_start(0);
    // The lookups below go through the game, so lists left open by an earlier test must not answer
    // for the generated ones.
    alpha_close_word_files();
    for (const char* w : {"cum", "fag", "tit", "cunt", "dyke", "fuck", "shit", "bitch", "nigga", "penis", "whore"})
        EXPECT_EQ(alpha_is_word(w), 0) << w;
    for (const char* w : {"cat", "dam", "hello", "class", "scrap", "title", "cocky"}) EXPECT_EQ(alpha_is_word(w), 1) << w;
    alpha_close_word_files();
}

TEST(alpha_rules, a_placement_scores_the_runs_it_completes_for_its_side) {
    own_word_lists own({{"ace", "cat", "eat", "tea"}, {"cats", "teas"}, {"scats"}});
    empty_grid();
    // Row 1: S C A T _ ; column 4 from row 1: T E A _ .
    place(1, 1, 'S');
    place(1, 2, 'C');
    place(1, 3, 'A');
    place(1, 4, 'T');
    alpha_turn = 1;
    alpha_score_words();   // CAT; SCA and SCAT are no words of ours
    EXPECT_EQ(alpha_scores[1], 1);
    ASSERT_EQ(alpha_word_counts[1], 1);
    EXPECT_EQ(alpha_words[1][1], "CAT");
    place(2, 4, 'E');
    place(3, 4, 'A');
    alpha_turn = 0;
    alpha_score_words();   // TEA down from (1,4)
    EXPECT_EQ(alpha_scores[0], 1);
    // One letter completes SCATS (10), CATS (5) and ATS (no word) at once.
    place(1, 5, 'S');
    alpha_score_words();
    // 1 for TEA, 5 for the four-letter CATS and 10 for the five-letter SCATS: 16.
    EXPECT_EQ(alpha_scores[0], 1 + 5 + 10);
    EXPECT_EQ(alpha_words[0][2], "SCATS") << "runs are looked up square by square from the top left";
    EXPECT_EQ(alpha_words[0][3], "CATS");
    // Runs are looked up once: the same grid scores nothing more.
    alpha_score_words();
    EXPECT_EQ(alpha_scores[0], 16);
    // A run that was no word stays done even when its letters change.
    place(1, 1, 'T');
    place(1, 2, 'E');
    place(1, 3, 'A');
    // Row 1 now reads T E A T S, and both TEA and EAT are listed, but their runs were already
    // looked up as SCA and CAT.
    alpha_score_words();
    EXPECT_EQ(alpha_scores[0], 16);
}

TEST(alpha_rules, the_grid_is_full_exactly_when_every_run_is_done) {
    empty_grid();
    EXPECT_EQ(alpha_board_full(), 0);
    own_word_lists own({{}, {}, {}});
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            EXPECT_EQ(alpha_board_full(), 0);
            place(r, c, 'Q');
            alpha_score_words();
        }
    // The last square, (5,5), ends a run across and a run down, so the grid can't count as full
    // before the 25th letter. With empty lists this also shows that runs without a word are done.
    EXPECT_EQ(alpha_board_full(), 1);
}

TEST(alpha_rules, a_new_letter_never_repeats_the_one_before) {
    seed_rnd(3);
    alpha_letter = 5;
    std::set<int> seen;
    for (int i = 0; i < 3000; i++) {
        int before = alpha_letter;
        alpha_pick_letter();
        ASSERT_NE(alpha_letter, before);
        ASSERT_GE(alpha_letter, 1);
        ASSERT_LE(alpha_letter, 26);
        seen.insert(alpha_letter);
    }
    EXPECT_EQ(seen.size(), 26u);
}

TEST(alpha_rules, the_wizard_takes_the_square_that_scores_most) {
    own_word_lists own({{"cat", "cot"}, {"cats"}, {}});
    // Several seeds show that the choice follows the score and not the random draws.
    for (uint32_t seed = 1; seed <= 5; seed++) {
        seed_rnd(seed);
        empty_grid();
        // S on (1,4) makes CATS (5 + CAT was there already); S on (3,3)... nothing.
        place(1, 1, 'C');
        place(1, 2, 'A');
        place(1, 3, 'T');
        place(3, 1, 'C');
        place(3, 2, 'O');
        alpha_turn = 0;
        // CAT is scored for the player first, so its run is done and the S can bring the Wizard
        // only the 5 points of CATS.
        alpha_score_words();
        alpha_turn = 1;
        int before_words = alpha_word_counts[1];
        alpha_letter = 'S' - 'A' + 1;
        alpha_wizard_move();
        EXPECT_EQ(alpha_wizard_row, 1);
        EXPECT_EQ(alpha_wizard_col, 4);
        EXPECT_EQ(alpha_scores[1], 5);
        EXPECT_EQ(alpha_wizard_words_before, before_words);
        EXPECT_EQ(alpha_turn, 0);
        EXPECT_NE(alpha_letter, 'S' - 'A' + 1);
        // The trials left nothing behind.
        int letters = 0;
        for (int r = 1; r <= 5; r++)
            for (int c = 1; c <= 5; c++) letters += alpha_grid[r][c] != 0;
        // Five letters placed above and the Wizard's S.
        EXPECT_EQ(letters, 6);
    }
}

// ---------------------------------------------------------------- the screen

namespace {

int square_x(int c) { return alpha_x0 + alpha_cell * (c - 1) + alpha_cell / 2; }
int square_y(int r) { return alpha_y0 + alpha_cell * (r - 1) + alpha_cell / 2; }

struct alpha_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("Osko");
        program = "game";
        game_name = "alpha";
        pointer_on = 1;
        harness_pass(2);
        ASSERT_NE(alpha_letters_img, nullptr);
    }
};

}  // namespace

TEST_F(alpha_screen, a_round_played_to_its_end_through_clicks) {
    seed_rnd(11);
    harness_click(512, 680);   // new round
    harness_settle();
    // The letter box exchanges the letter once a turn.
    int first = alpha_letter;
    harness_click(alpha_letter_x + 40, alpha_letter_y + 40);
    harness_settle();
    EXPECT_NE(alpha_letter, first);
    int second = alpha_letter;
    harness_click(alpha_letter_x + 40, alpha_letter_y + 40);
    harness_settle();
    EXPECT_EQ(alpha_letter, second) << "a second exchange only beeps";

    int placed = 0;
    // Of the 25 squares the player fills 13 and the Wizard 12, so the thirteenth turn ends the
    // round with no answer from the Wizard.
    for (int turn = 0; turn < 13; turn++) {
        // The player takes the first empty square.
        int r = 0, c = 0;
        // The break leaves only the inner loop; the test of r stops the outer one.
        for (int i = 1; i <= 5 && !r; i++)
            for (int j = 1; j <= 5; j++)
                if (!alpha_grid[i][j]) {
                    r = i;
                    c = j;
                    break;
                }
        ASSERT_NE(r, 0);
        ASSERT_EQ(alpha_turn, 0);
        harness_click(square_x(c), square_y(r));
        harness_settle();
        ASSERT_NE(alpha_grid[r][c], 0);
        placed++;
        if (turn == 12) break;
        EXPECT_EQ(alpha_turn, 1);
        EXPECT_EQ(pointer_on, 0) << "no pointer while the Wizard thinks";
        // The bound turns a Wizard who never moves into a failure instead of an endless loop.
        for (int i = 0; i < 200 && alpha_turn == 1; i++) harness_pass();
        ASSERT_EQ(alpha_turn, 0);
        EXPECT_EQ(pointer_on, 1);
        EXPECT_NE(alpha_wizard_row, 0);
        if (turn == 6) harness_shot("alpha_middle.png");
    }
    harness_pass(2);
    EXPECT_EQ(alpha_board_full(), 1);
    EXPECT_EQ(alpha_turn, 0);
    harness_shot("alpha_end.png");
    EXPECT_EQ(game_wins(), alpha_scores[0] > alpha_scores[1] ? 1 : 0);
    // After the end square clicks only beep.
    harness_click(square_x(3), square_y(3));
    harness_settle();
    EXPECT_EQ(alpha_turn, 0);
}

TEST_F(alpha_screen, an_equal_score_is_a_loss) {
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            place(r, c, 'Q');
            // 63 sets six bits, one for each run that can start on a square: three, four or five
            // letters, across or down. The board counts as full without any scoring.
            alpha_runs_done[r][c] = 63;
        }
    alpha_scores[0] = alpha_scores[1] = 7;
    // With the Wizard to move on a full board, the next pass ends the round and counts the result.
    alpha_turn = 1;
    harness_pass();
    EXPECT_EQ(alpha_turn, 0);
    EXPECT_EQ(game_wins(), 0);
    alpha_scores[0] = 8;
    alpha_turn = 1;
    harness_pass();
    EXPECT_EQ(game_wins(), 1);
}

TEST_F(alpha_screen, right_click_leaves_to_scene_92) {
    harness_click(512, 384, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 92);
    EXPECT_EQ(pointer_on, 1);
}

TEST(alpha_played, entered_through_the_words_crossfade_four_rounds_won_start_the_reward) {
    harness_start();
    harness_give_character("Osko");
    // Pictures and a started reward left from an earlier test in this process would keep the game
    // from loading afresh and its reward from starting.
    alpha_letters_img = nullptr;
    alpha_reward_started = 0;
    // The words puzzle's sixteen words found, as its save file keeps them:
    // the next visit leads through the crossfade into the letters game.
    std::string all_found;
    for (int i = 1; i <= 16; i++) all_found += "1\r\n";
    harness_write_file(puzzle_save_path("words"), all_found);
    program = "scene";
    go_to_scene(92);
    pointer_on = 1;
    harness_pass();
    harness_click(550, 530);
    harness_settle();
    for (int i = 0; i < 2000 && program != "game"; i++) harness_pass();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "alpha");
    master_alpha();
    EXPECT_EQ(game_wins(), 4);
    EXPECT_EQ(alpha_reward_started, 1);
    EXPECT_EQ(program, "oval");
    EXPECT_EQ(reward_return_program, "game");
    // Leaving the reward returns to the game that earned it; only the second right click goes back
    // to the scene.
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "alpha");
    harness_click(512, 384, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 92);
}
