// The progress file: its 71 lines, the save condition, the loader and what it
// does with damaged files.
#include "world_test_util.h"

#include <functional>

#include "shell/helpers.h"

namespace {

using world_test::file_there;
using world_test::read_bytes;
using world_test::scenes_visited;
using world_test::write_bytes;

// Joins lines with CR LF, as the program writes them.
std::string crlf(const std::vector<std::string>& lines) {
    // Every entry gets its own CR LF, the last one included, so an empty string in the list still
    // takes up a whole line and keeps the later lines at their positions.
    std::string s;
    for (auto& l : lines) s += l + "\r\n";
    return s;
}

// Undoes crlf, but keeps a missing final line end visible: "a\r\nb" gives "a" and "b<no CR LF>",
// which then fails a comparison with the wanted lines. Empty input gives no lines.
std::vector<std::string> split_crlf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        // Steps over both characters of the line end. After a closing CR LF this equals the size,
        // so the loop stops without adding an empty last line.
        at = end + 2;
    }
    return lines;
}

class progress : public world_test::fixture {
protected:
    // A file that puts every line at a value of its own.
    std::vector<std::string> sample_lines() {
        // Only puzzle 1 is solved here. That has to be enough for the save condition, or the round
        // trip below would write no file.
        std::vector<std::string> l = {"1010000000000001", "1000000000000001"};
        // Each game takes two lines, its state and then its wins. The remainders stay within 0 to
        // 3 and 0 to 4, the limits the loader holds them to, so loading changes none of them. Game
        // 7, for example, gets state 3 and wins 2.
        for (int i = 1; i <= world_games; i++) {
            l.push_back(std::to_string(i % 4));
            l.push_back(std::to_string(i % 5));
        }
        l.insert(l.end(), {"puzzle", "40", "chess", "seq", "game", "49", "27", "10110011", "1", "1", "7", "9",
                           "2", "3", "4"});
        // Thirteen weights from -40 to 80 in steps of 10, so negative numbers have to survive the
        // round trip too.
        for (int c = 0; c <= 12; c++) l.push_back(std::to_string(c * 10 - 40));
        for (int s = 1; s <= 9; s++) l.push_back(std::to_string(s % 2));
        return l;
    }
};

}  // namespace

TEST_F(progress, save_writes_71_crlf_lines_and_load_reads_them_back) {
    std::vector<std::string> want = sample_lines();
    // 2 puzzle lines, 2 for each of 16 games, 15 single values, 13 weights and 9 sequence states
    // make 71.
    ASSERT_EQ(want.size(), 71u);
    write_bytes(progress_file(), crlf(want));
    load_progress();
    EXPECT_EQ(scenes_visited(), std::vector<int>{40});
    EXPECT_EQ(start_program, "puzzle");
    EXPECT_EQ(previous_scene, 49) << "line 40 overrides what go_to_scene set";
    EXPECT_EQ(show_intro, 0);
    EXPECT_EQ(cards_novice_part, 4);
    EXPECT_EQ(xox_weights_table[1][0], -40);
    EXPECT_EQ(xox_weights_table[1][12], 80);
    EXPECT_EQ(seq_state[9], 1);

    // What the file said is what the next save writes, line for line.
    program = start_program;
    // With the hand-written file gone, the bytes read below can only come from save_progress.
    std::filesystem::remove(progress_file());
    save_progress();
    std::string bytes = read_bytes(progress_file());
    EXPECT_EQ(split_crlf(bytes), want);
    // The split lines are compared first because they show which line differs; this one checks the
    // exact bytes.
    EXPECT_EQ(bytes, crlf(want));
    EXPECT_FALSE(file_there(progress_file() + ".tmp"));
}

TEST_F(progress, save_needs_lights_or_cubes_solved) {
    struct {
        const char* solved;
        int written;
    } cases[] = {{"", 0}, {"oct", 0}, {"lights", 1}, {"cubes", 1}};
    for (auto& c : cases) {
        // Each row needs a fresh start: a puzzle solved or a file written by an earlier row would
        // decide the result of the next.
        SetUp();
        if (*c.solved) solve(c.solved);
        save_progress();
        EXPECT_EQ(file_there(progress_file()), c.written) << c.solved;
    }
}

TEST_F(progress, start_values_of_the_lines_owned_elsewhere) {
    solve("cubes");
    save_progress();
    std::vector<std::string> lines = split_crlf(read_bytes(progress_file()));
    ASSERT_EQ(lines.size(), 71u);
    EXPECT_EQ(lines[0], "0000000000000000");
    // Solving cubes sets the second digit here but leaves the found line above at all zeros, so
    // solved and found are kept apart.
    EXPECT_EQ(lines[1], "0100000000000000");
    EXPECT_EQ(lines[34], "title");
    EXPECT_EQ(lines[41], "00000000");
    const char* cards[] = {"0", "0", "1", "1", "0", "0", "1"};   // lines 43..49
    for (int i = 0; i < 7; i++) EXPECT_EQ(lines[42 + i], cards[i]) << "line " << 43 + i;
}

TEST_F(progress, loader_re_makes_each_world_change_of_a_solved_puzzle) {
    struct change {
        const char* puzzle;
        std::function<int()> done;
    };
    change cases[] = {
        {"lights", [] { return scenes[78].f == 79; }},
        {"cubes", [] { return scenes[85].f == 86; }},
        {"oct", [] { return scenes[5].l == 6; }},
        {"hidden", [] { return scenes[61].l == 60; }},
        {"coins", [] { return hotspots[31].visible == 1; }},
        {"tunes", [] { return hotspots[3].visible == 1; }},
        {"queens", [] { return overlays[1].visible && overlays[2].visible && scenes[3].f == 2; }},
        {"colours", [] { return hotspots[20].visible == 1; }},
        {"soma", [] { return hotspots[13].visible == 1; }},
    };
    // Each puzzle is solved alone and then checked against every row, 81 loads in all. This shows
    // that its own change is made and that none of the other eight comes with it.
    for (auto& c : cases) {
        for (auto& other : cases) {
            SetUp();
            std::string solved(world_puzzles, '0');
            // Puzzles count from 1 and the digits of the string from 0, so puzzle 2 sets
            // solved[1].
            for (int i = 1; i <= world_puzzles; i++)
                if (puzzles[i].name == c.puzzle) solved[i - 1] = '1';
            // Two lines are enough, since the loader accepts a file that ends early.
            write_bytes(progress_file(), crlf({solved, solved}));
            load_progress();
            if (&other == &c) EXPECT_TRUE(other.done()) << c.puzzle;
            else EXPECT_FALSE(other.done()) << other.puzzle << " changed by solving " << c.puzzle;
        }
    }
}

TEST_F(progress, screen_of_line_35) {
    struct {
        const char* saved;
        const char* game;
        const char* puzzle;
        const char* resumed;
    } cases[] = {
        {"tute", "bs", "", "how_to_win"},
        {"anim", "", "", "scene"},
        {"title", "", "", "scene"},     // would only lead back to the character choice
        {"icons", "", "", "scene"},
        {"menu", "", "", "menu"},
        {"kaleid", "nim2d", "", "kaleid"},
        {"game", "chess", "", "game"},
        {"movie", "nim3d", "", "movie"},
        {"movie", "chess", "", "scene"},   // no movie to play: a blank screen otherwise
        {"game", "../../etc", "", "scene"},
        {"how_to_play", "", "", "scene"},
        {"puzzle", "", "seq", "puzzle"},
        {"puzzle", "", "nosuch", "scene"},
        {"puzzle_notes", "", "", "scene"},
        {"../../somewhere", "", "", ""},
        {"", "", "", ""},
    };
    for (auto& c : cases) {
        SetUp();
        std::vector<std::string> l = sample_lines();
        l[34] = c.saved;
        l[36] = c.game;
        l[37] = c.puzzle;
        write_bytes(progress_file(), crlf(l));
        load_progress();
        EXPECT_EQ(start_program, c.resumed) << c.saved << " / " << c.game << " / " << c.puzzle;
    }
}

TEST_F(progress, names_from_the_file_must_be_known_names) {
    std::vector<std::string> l = sample_lines();
    l[36] = "../../../etc/passwd";
    l[37] = "lights/../../x";
    l[38] = "../reward";
    write_bytes(progress_file(), crlf(l));
    load_progress();
    EXPECT_EQ(game_name, "");
    EXPECT_EQ(puzzle_name, "");
    EXPECT_EQ(reward_return_program, "");

    // The same three lines with known names are kept, which shows that the loader does not simply
    // blank them every time.
    SetUp();
    l = sample_lines();
    write_bytes(progress_file(), crlf(l));
    load_progress();
    EXPECT_EQ(game_name, "chess");
    EXPECT_EQ(puzzle_name, "seq");
    EXPECT_EQ(reward_return_program, "game");
}

TEST_F(progress, damaged_files_load_without_harm) {
    // Far more digits than an integer can hold. In the garbage row it is the seventh line, the
    // state of game 3, and must end up as 3.
    std::string long_line(5000, '7');
    struct {
        const char* what;
        std::string bytes;
        int scene;
    } cases[] = {
        {"empty", "", 33},
        {"three lines", "1111111111111111\r\n0\r\n3\r\n", 33},
        {"no line ends", "11111", 33},
        {"garbage", crlf({"zz", "\xff\xfe", "-5", "99", "x", "$", long_line, "-1"}), 33},
        {"scene 1", crlf({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                          "", "", "", "", "", "", "", "", "", "", "", "scene", "1"}),
         33},
        {"scene 97", crlf({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                           "", "", "", "", "", "", "", "", "", "", "", "", "scene", "97"}),
         33},
    };
    for (auto& c : cases) {
        SetUp();
        write_bytes(progress_file(), c.bytes);
        load_progress();
        EXPECT_EQ(scenes_visited(), std::vector<int>{c.scene}) << c.what;
        // A file that exists turns the intro off, even an empty one. Without a file it stays on,
        // as the new player test shows.
        EXPECT_EQ(show_intro, 0) << c.what;
        for (int i = 1; i <= world_games; i++) {
            EXPECT_GE(games[i].state, 0) << c.what;
            EXPECT_LE(games[i].state, 3) << c.what;
            EXPECT_GE(games[i].wins, 0) << c.what;
            EXPECT_LE(games[i].wins, 4) << c.what;
        }
        EXPECT_GE(previous_scene, 0);
        EXPECT_LE(previous_scene, 96);
        if (std::string(c.what) == "garbage") {
            EXPECT_EQ(games[1].wins, 4) << "wins of 99";
            EXPECT_EQ(games[3].state, 3) << "a state past any number";
        }
    }
}

TEST_F(progress, a_short_found_line_leaves_the_rest_not_found) {
    // The loader fills both short lines up with zeros: "101" becomes 101 and thirteen zeros.
    write_bytes(progress_file(), crlf({"101", "1"}));
    load_progress();
    EXPECT_EQ(puzzles_found_to_string(), "1010000000000000");
    EXPECT_EQ(puzzles_solved_to_string(), "1000000000000000");
    EXPECT_EQ(puzzle_is_found("oct"), 1);
}

TEST_F(progress, a_new_player_starts_in_scene_33_with_the_intro) {
    load_progress();
    EXPECT_EQ(scenes_visited(), std::vector<int>{33});
    EXPECT_EQ(show_intro, 1);
    EXPECT_EQ(scenes[27].l, 0);
}

TEST_F(progress, fifteen_mastered_games_open_scene_27_even_without_a_file) {
    // With no file to read, load_progress leaves the states set here in memory alone. The second
    // load therefore counts these fourteen plus game 15.
    for (int i = 1; i <= 14; i++) games[i].state = 3;
    load_progress();
    EXPECT_EQ(scenes[27].l, 0) << "fourteen are not enough";
    games[15].state = 3;
    load_progress();
    EXPECT_EQ(scenes[27].l, 26);
}

TEST_F(progress, a_failed_save_ends_the_program_and_keeps_the_old_file) {
    // Solving lights meets the save condition, so there is an old file to protect.
    solve("lights");
    save_progress();
    std::string before = read_bytes(progress_file());
    ASSERT_FALSE(before.empty());
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(progress_file() + ".tmp");
    // Changes what a save would write. Without it the old and new contents would be equal, and the
    // last check could not tell whether the file was replaced.
    solve("oct");
    // Throwing from the handler brings control back to the test instead of ending the test
    // process.
    platform_set_exit_handler([](int code) { throw program_ended{code}; });
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(save_progress(), program_ended);
    std::string said = ::testing::internal::GetCapturedStderr();
    // Taken out before the remaining checks, so that no later exit runs into a handler that
    // throws.
    platform_set_exit_handler(nullptr);
    EXPECT_NE(said.find("Unable to save to " + progress_file()), std::string::npos) << said;
    EXPECT_EQ(read_bytes(progress_file()), before);
}
