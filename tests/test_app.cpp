// The top layer's tables: every screen the progress file may name has a row,
// and every puzzle and game of the world has a frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/rows.h"
#include "game_test_util.h"
#include "harness.h"
#include "solve/solve.h"
#include "rewards/reward.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"

namespace {

TEST(app, the_screen_table_holds_the_fixed_order_of_screen_names) {
    harness_start();
    const std::vector<std::string> order = {
        "title", "icons", "scene", "game", "puzzle", "movie", "anim", "game_book", "puzzle_book",
        "how_to_play", "how_to_win", "puzzle_notes", "menu", "options", "intro", "credits", "kaleid",
        "hg", "swirl", "pursuit", "shower", "tute", "chess_movie", "chess_crossfade", "fn_crossfade",
        "alpha_crossfade", "green_door_crossfade", "mancala_magic", "mandel", "batik", "tiler",
        "xox_tune", "oval", "pattern", "oval2", "sier"};
    std::vector<std::string> rows;
    for (const screen_row* r = screen_table; r && r->name; r++) {
        rows.push_back(r->name);
        EXPECT_NE(r->frame, nullptr) << r->name;
        EXPECT_TRUE(progress_screen_known(r->name)) << r->name << " cannot be resumed from a file";
    }
    EXPECT_EQ(rows, order);
}

TEST(app, every_puzzle_and_game_of_the_world_has_a_frame) {
    harness_start();
    for (int i = 1; i <= world_puzzles; i++)
        EXPECT_NE(app_puzzle_frame(puzzles[i].name.c_str()), nullptr) << puzzles[i].name;
    for (int i = 1; i <= world_games; i++)
        EXPECT_NE(app_game_frame(games[i].name.c_str()), nullptr) << games[i].name;
    EXPECT_EQ(app_puzzle_frame("nothing"), nullptr);
    EXPECT_EQ(app_game_frame(""), nullptr);
}

// The rows name the world's own puzzles and games, each once, and the reward
// table follows the game rows.
TEST(app, the_rows_name_the_worlds_puzzles_and_games_and_the_reward_table_follows_them) {
    harness_start();
    std::set<std::string> world_puzzle_names, world_game_names, row_puzzles, row_games;
    for (int i = 1; i <= world_puzzles; i++) world_puzzle_names.insert(puzzles[i].name);
    for (int i = 1; i <= world_games; i++) world_game_names.insert(games[i].name);
    for (const app_row* r : app_rows_of(ROW_PUZZLE)) EXPECT_TRUE(row_puzzles.insert(r->name).second) << r->name;
    for (const app_row* r : app_rows_of(ROW_GAME)) EXPECT_TRUE(row_games.insert(r->name).second) << r->name;
    EXPECT_EQ(row_puzzles, world_puzzle_names);
    EXPECT_EQ(row_games, world_game_names);
    int n = 0;
    for (const app_row* g : app_rows_of(ROW_GAME)) {
        n++;
        const app_row* reward = app_reward_of(g->name);
        ASSERT_NE(reward, nullptr) << g->name;
        EXPECT_EQ(reward_table[n].game, g->name);
        EXPECT_EQ(reward_table[n].screen, reward->name);
        EXPECT_EQ(reward_table[n].music, reward->music);
        EXPECT_EQ(reward_row(g->name), n);
    }
    EXPECT_EQ(n, reward_count);
}

// start_reward reads the caption of reward row i from line i of the file: the
// file's lines follow the rows.
TEST(app, the_caption_file_has_each_rewards_caption_on_its_rows_line) {
    harness_start();
    text_file* f = open_read(data_dir + "text/music.txt");
    ASSERT_NE(f, nullptr);
    int n = 0;
    for (const app_row* g : app_rows_of(ROW_GAME)) {
        n++;
        ASSERT_FALSE(file_eof(f)) << "no caption line for " << g->name;
        std::string line = read_line(f);
        const app_row* reward = app_reward_of(g->name);
        ASSERT_NE(reward, nullptr) << g->name;
        EXPECT_EQ(line.rfind(std::string(reward->caption) + "  -  music: ", 0), 0u)
            << "line " << n << " (" << g->name << "'s " << reward->name << "): " << line;
    }
    close_file(f);
}

namespace {

// Wires the game from `rows`, expecting it to stop the program; answers what
// it wrote to stderr. The game's own rows are wired again after.
std::string wiring_stops(std::vector<app_row>& rows) {
    platform_set_exit_handler([](int code) { throw program_ended{code}; });
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(app_fill_hooks_from(rows.data(), int(rows.size())), program_ended);
    std::string said = ::testing::internal::GetCapturedStderr();
    platform_set_exit_handler(nullptr);
    app_fill_hooks();
    return said;
}

}  // namespace

// A row naming what the lower layers have no row for stops the start-up with
// a message naming the row, rather than writing through a null row.
TEST(app, a_misspelt_row_stops_the_wiring_with_a_message_naming_it) {
    const struct {
        const char* what;
        int kind;
        const char* name;
        const char* misspelt;
        const char* said;
    } cases[] = {
        {"a puzzle with no puzzle book rule", ROW_PUZZLE, "lights", "lightz", "no puzzle book rule"},
        {"a game with no reward row", ROW_GAME, "links", "link", "no reward row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness_start();
        std::vector<app_row> rows(app_rows, app_rows + app_row_count);
        for (app_row& r : rows)
            if (r.kind == c.kind && std::string(r.name) == c.name) r.name = c.misspelt;
        std::string said = wiring_stops(rows);
        EXPECT_NE(said.find(std::string("\"") + c.misspelt + "\""), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// A saver whose owner the progress file does not know is stopped the same way.
TEST(app, a_saver_the_progress_file_does_not_know_stops_the_wiring) {
    harness_start();
    std::vector<app_row> rows(app_rows, app_rows + app_row_count);
    for (app_row& r : rows)
        if (r.kind == ROW_SCREEN && std::string(r.name) == "credits") r.save = [] {};
    std::string said = wiring_stops(rows);
    EXPECT_NE(said.find("\"credits\" names no saver of the progress file"), std::string::npos) << said;
}

// The tests start the program again in one process: a game mastered in one
// run must start its reward again when mastered in the next, which it cannot
// while its reward-started flag or its loaded pictures (and so its buttons,
// made on loading) survive from the run before.
TEST(app, a_game_mastered_again_after_a_new_start_starts_its_reward_again) {
    for (const char* name : {"pawns", "cards", "xox"}) {
        SCOPED_TRACE(name);
        std::string reward_screen;
        for (int run = 1; run <= 2; run++) {
            SCOPED_TRACE(run);
            harness_start();
            seed_rnd(9);
            game_test::enter_game(name);
            ASSERT_EQ(program, "game");
            game_solver(name)();
            EXPECT_EQ(games[game_index].wins, 4);
            EXPECT_NE(program, "game");
            if (run == 1) reward_screen = program;
            else EXPECT_EQ(program, reward_screen);
        }
    }
}

}  // namespace
