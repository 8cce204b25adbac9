// Found, solved and finale flags of the puzzles; state and wins of the games.
#include "world_test_util.h"

namespace {

using world_test::file_there;

// The puzzle and game tables are shared globals, so tests here set rows directly and read them
// back. A test that checks for saves calls arm_save_probe first.
class flags : public world_test::fixture {
protected:
    // Saving writes the progress file once "lights" is solved, so the file's
    // appearance tells whether a save happened.
    void arm_save_probe() {
        // Solving comes before the removal, so a file written by the solving itself is not taken
        // for a save by the code under test.
        solve("lights");
        std::filesystem::remove(progress_file());
    }
    // Reading the probe also resets it: the file is deleted, so each call reports only on the time
    // since the last one. The answer is 0 or 1, so two saves in between look like one.
    int saved() {
        int was = file_there(progress_file());
        std::filesystem::remove(progress_file());
        return was;
    }
};

}  // namespace

TEST_F(flags, record_win_counts_to_mastery_and_wraps_the_fifth) {
    arm_save_probe();
    game_name = "senet";
    // The row is looked up through game_name, which therefore has to be set first.
    int row = game_current_index();
    ASSERT_EQ(row, 4);
    games[row].state = 1;
    struct {
        // The rows form one running sequence: the fourth win raises state from 2 to 3, the fifth
        // puts wins back to 1, and state stays at 3.
        int wins, state;
    } after[] = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {1, 3}, {2, 3}};
    for (auto& a : after) {
        game_record_win();
        EXPECT_EQ(games[row].wins, a.wins);
        EXPECT_EQ(games[row].state, a.state);
        EXPECT_EQ(saved(), 1) << "every win is saved";
    }
    // A new round that set the count back to 0 leaves the game mastered.
    games[row].wins = 0;
    game_record_win();
    EXPECT_EQ(games[row].state, 3);
    EXPECT_EQ(games[row].wins, 1);
}

TEST_F(flags, record_win_for_an_unknown_game_changes_nothing_but_saves) {
    arm_save_probe();
    game_name = "nosuch";
    game_record_win();
    EXPECT_EQ(saved(), 1);
    for (int i = 1; i <= world_games; i++) EXPECT_EQ(games[i].wins + games[i].state, 0);
}

TEST_F(flags, game_mark_found_sets_the_row_and_saves_once) {
    arm_save_probe();
    game_name = "links";
    game_mark_found();
    EXPECT_EQ(game_index, 16);
    EXPECT_EQ(games[16].state, 1);
    EXPECT_EQ(saved(), 1);
    game_mark_found();
    EXPECT_EQ(saved(), 0);
    // A row already past 1 must not be pulled back to 1 when the game is opened again.
    games[16].state = 2;
    game_mark_found();
    EXPECT_EQ(games[16].state, 2);

    game_name = "";
    game_mark_found();
    // The index was 16 after the calls above, so 0 shows that it was reset and not left stale.
    EXPECT_EQ(game_index, 0);
    EXPECT_EQ(saved(), 0);
}

TEST_F(flags, puzzle_marks_touch_only_the_row_named_by_puzzle_name) {
    arm_save_probe();
    scene = 32;   // the lights puzzle's own scene; the current puzzle is still puzzle_name's
    puzzle_name = "words";
    puzzle_mark_found();
    EXPECT_EQ(saved(), 1);
    puzzle_mark_found();
    EXPECT_EQ(saved(), 0) << "only the first opening saves";
    puzzle_mark_solved();
    EXPECT_EQ(saved(), 1);
    puzzle_mark_finale();
    EXPECT_EQ(puzzle_is_found("words"), 1);
    EXPECT_EQ(puzzle_is_solved("words"), 1);
    EXPECT_EQ(puzzle_finale_done("words"), 1);
    EXPECT_EQ(puzzle_is_found("lights"), 0);
    EXPECT_EQ(puzzle_finale_done("lights"), 0);
    // The probe solved "lights" without marking it found, so only "words" counts.
    EXPECT_EQ(puzzles_count_found(), 1);

    puzzle_clear_finale("words");
    EXPECT_EQ(puzzle_finale_done("words"), 0);

    // An unknown name changes no row, reads 0, and solving still saves.
    puzzle_name = "nosuch";
    puzzle_mark_found();
    // No probe was read since the solve of "words", so this 0 also shows that setting and clearing
    // the finale flag write no file.
    EXPECT_EQ(saved(), 0);
    puzzle_mark_solved();
    EXPECT_EQ(saved(), 1);
    puzzle_mark_finale();
    puzzle_clear_finale("nosuch");
    EXPECT_EQ(puzzle_is_solved("nosuch"), 0);
    EXPECT_EQ(puzzles_count_found(), 1);
}

TEST_F(flags, puzzle_of_the_current_scene) {
    struct {
        int scene;
        const char* puzzle;
    } cases[] = {{43, "cubes"}, {9, "cubes"}, {75, "cubes"}, {32, "lights"}, {89, "sums"}, {28, "seq"},
                 {83, "tunes"}, {2, ""},      {33, ""},      {0, ""}};
    for (auto& c : cases) {
        scene = c.scene;
        EXPECT_EQ(puzzle_at_current_scene(), c.puzzle) << c.scene;
    }
}

TEST_F(flags, counts_and_highest_found) {
    EXPECT_EQ(puzzle_book_highest_found(), 0);
    EXPECT_EQ(games_any_found(), 0);
    EXPECT_EQ(games_any_mastered(), 0);
    puzzles[3].found = 1;
    puzzles[11].found = 1;
    // The result is the highest row number, 11, not the number of rows found, which is 2.
    EXPECT_EQ(puzzle_book_highest_found(), 11);
    EXPECT_EQ(puzzles_count_found(), 2);
    games[5].state = 1;
    EXPECT_EQ(games_any_found(), 1);
    EXPECT_EQ(games_any_mastered(), 0);
    games[7].state = 3;
    games[16].state = 3;
    // Two games are at state 3 here, yet the answer stays 1: it is a yes or no, unlike the count
    // below.
    EXPECT_EQ(games_any_mastered(), 1);
    EXPECT_EQ(games_count_mastered(), 2);
}
