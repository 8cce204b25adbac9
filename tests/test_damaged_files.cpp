// Every file the program reads, damaged in every way we can think of: the
// program never crashes, never reaches outside its folder, and falls back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/app.h"
#include "harness.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/oct.h"
#include "games/xox.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "puzzles/puzzle_frame.h"
#include "puzzles/code.h"
#include "puzzles/hidden.h"
#include "puzzles/swap.h"
#include "games/alpha.h"
#include "games/senet.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "puzzles/words.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "world/title.h"

namespace {

// When present is false the tests write no file at all, so content is not used. This keeps a
// missing file apart from an empty one, which is written with no bytes in it.
struct variant {
    std::string name;
    bool present;
    std::string content;
};

// Every CR is dropped and only LF ends a line, so CRLF and LF text give the same result. Blank
// lines in the middle are kept, and a last line without an end is kept if it has characters:
// "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> split_lines(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The end also goes after the last line, so a joined file finishes with a line end even when the
// text it came from had none.
std::string join(const std::vector<std::string>& lines, const std::string& end) {
    std::string s;
    for (const auto& l : lines) s += l + end;
    return s;
}

// The whole line must be digits after an optional minus; a space, a plus sign or a letter makes it
// fail. damage relies on this to replace number lines and leave text lines as they are.
bool is_integer(const std::string& s) {
    if (s.empty()) return false;
    for (size_t i = (s[0] == '-') ? 1 : 0; i < s.size(); i++)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The damaged versions of a good file.
std::vector<variant> damage(const std::string& good) {
    // The first two versions differ only in whether the file exists. Callers look at present, and
    // some tests also look at the version's name, so renaming a version here can change what they
    // expect.
    std::vector<variant> v;
    std::vector<std::string> lines = split_lines(good);
    v.push_back({"missing", false, ""});
    v.push_back({"empty", true, ""});
    // k stops one short of the line count, so the whole file never appears as a truncated version.
    // Three lines give two versions, with one and two lines; a one-line file gives none.
    for (size_t k = 1; k < lines.size(); k++)
        v.push_back({"truncated after line " + std::to_string(k), true,
                     join(std::vector<std::string>(lines.begin(), lines.begin() + long(k)), "\r\n")});
    // The cut is by bytes, not lines: the nine bytes of "1\r\n0\r\n1\r\n" become the first four,
    // "1\r\n0".
    std::string cut = good.substr(0, good.size() / 2);   // in the middle of a line
    v.push_back({"cut mid-line", true, cut});
    std::string garbage;
    // A fixed start value makes the garbage the same on every run, so a failure can be repeated.
    // The unsigned arithmetic wraps, which is well defined.
    uint32_t x = 12345;
    for (int i = 0; i < 3000; i++) {
        x = x * 1103515245u + 12345u;
        // Bits 16 to 23 are used because the lowest bits of such a generator repeat after very few
        // steps. Any byte can come out, including zero and line ends.
        garbage += char((x >> 16) & 255);
    }
    v.push_back({"garbage bytes", true, garbage});
    // The second and third values are the limits of a 32-bit int. The first is too large even for
    // a signed 64-bit number, and the last is too low for 32 bits only. Lines that are not plain
    // integers stay as they were.
    for (const char* big : {"99999999999999999999", "2147483647", "-2147483648", "-1", "-99999999999999999"}) {
        std::vector<std::string> l = lines;
        for (auto& s : l)
            if (is_integer(s)) s = big;
        v.push_back({std::string("every number ") + big, true, join(l, "\r\n")});
    }
    {
        std::vector<std::string> l = lines;
        // A line that held a file name now leads out of the folder, and a line that held a number
        // no longer starts with a digit.
        for (auto& s : l) s = "../../../../etc/" + s;
        v.push_back({"paths in every line", true, join(l, "\r\n")});
    }
    v.push_back({"CR-only line ends", true, join(lines, "\r")});
    v.push_back({"LF-only line ends", true, join(lines, "\n")});
    // There is no line end at all, so this tries both a very long line and a number far beyond any
    // integer type.
    v.push_back({"one enormous line", true, std::string(200000, '7')});
    return v;
}

// Only names directly in the current folder are listed, without going into subfolders. Tests take
// one listing before and one after to find entries that are new.
std::set<std::string> folder_listing() {
    std::set<std::string> s;
    for (auto& e : std::filesystem::directory_iterator(".")) s.insert(e.path().filename().string());
    return s;
}

// A pass over some screens after loading, to use whatever was read.
void play_a_little() {
    // The first click moves from (100, 300) to (850, 500) in six steps, so it lands on different
    // parts of the screen. Nothing is checked here: if the program ends, the exception goes to the
    // catch in the calling test.
    for (int i = 0; i < 6; i++) {
        harness_click(100 + i * 150, 300 + i * 40);
        harness_click(512, 700, 2);
    }
    harness_settle();
}

TEST(damaged_files, options_and_refresh) {
    harness_start(0);
    for (const char* file : {"options.txt", "refresh.txt"}) {
        for (const variant& v : damage(std::string(file) == "options.txt" ? "1\r\n0\r\n1\r\n" : "60\r\n")) {
            SCOPED_TRACE(std::string(file) + ": " + v.name);
            harness_start(0);
            if (v.present) harness_write_file(file, v.content);
            try {
                app_startup(nullptr);
                harness_pass(5);
            } catch (const program_ended& e) {
                FAIL() << "ended with status " << e.code;
            }
            EXPECT_EQ(display_width(), 1024);
            EXPECT_EQ(options_save_valid(options_save_lines()), 1) << "the options read are ones the file can hold";
        }
    }
}

TEST(damaged_files, progress_file) {
    // A real file first: found and solved puzzles, some wins, a place.
    harness_start();
    std::string good = harness_make_progress("tester");
    ASSERT_EQ(split_lines(good).size(), size_t(progress_lines));

    for (const variant& v : damage(good)) {
        SCOPED_TRACE("progress: " + v.name);
        harness_start();
        std::set<std::string> before = folder_listing();
        if (v.present) harness_write_file("tester.txt", v.content);
        player_icon.name = "tester";
        try {
            load_progress();
            leave_icons_screen();
            // What was read, written again, is a file the loader takes as it
            // stands: every value in its range, every name one the program
            // knows. (Without a file a new player starts, who has no scene
            // before the first.)
            if (v.present) {
                std::vector<std::string> now = progress_save_lines();
                EXPECT_EQ(progress_save_valid(now), 1);
                for (int i = 1; i <= progress_lines; i++) {
                    EXPECT_EQ(progress_line_valid(i, now[size_t(i - 1)]), 1) << "line " << i << ": " << now[size_t(i - 1)];
                }
            }
            play_a_little();
        } catch (const program_ended& e) {
            FAIL() << "ended with status " << e.code << " on screen " << program;
        }
        // Nothing new appears but the player's own files.
        for (const std::string& f : folder_listing())
            if (!before.count(f)) { EXPECT_EQ(left(f, 6), "tester") << f; }
    }
}

TEST(damaged_files, text_pages) {
    harness_start();
    // The sample has a # line, a line to wrap, a blank line, a % line with a picture path and a
    // plain line, so that the damage touches each of them.
    std::string good = "#Title line\r\nA line of text that is long enough to wrap across the page width.\r\n\r\n"
                       "%images/white.bmp\r\nLast line\r\n";
    for (const variant& v : damage(good)) {
        if (!v.present) continue;   // a missing page is the documented fatal error
        SCOPED_TRACE("page: " + v.name);
        // The version names contain spaces, so a hash of the name is used in the file name. Each
        // version thus gets a file of its own.
        std::string path = "damaged_page_" + std::to_string(std::hash<std::string>()(v.name)) + ".txt";
        harness_write_file(path, v.content);
        try {
            draw_text_page(path, 100, 100, 400, 700, 550, nullptr, 20, 20, 60, 0);
            flip();
        } catch (const program_ended& e) {
            FAIL() << "ended with status " << e.code;
        }
        EXPECT_LE(text_lines_count, max_text_lines);
    }
}

// The puzzles' own save files: a damaged one counts as no file, and what a
// restore lets through is always a board the rules can play on.
TEST(damaged_files, puzzle_restores_check_every_value) {
    harness_start();
    player_icon.name = "tester";
    struct save_file {
        std::string name;
        int (*restore)();
        std::function<void()> board_is_playable;   // the board in memory, written again, is a valid file
        std::string good;
        std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>> wrong;
    };
    auto jigsaw_good = [](jigsaw_type& j) {
        std::vector<std::string> l = {"2"};
        for (int i = 1; i <= j.count; i++)
            for (int v : {i <= 3 ? 1 : (i == 4 ? 2 : 0), 100 + i, 50 + i, i % 2, j.count + 1 - i}) l.push_back(str(v));
        return join(l, "\r\n");
    };
    auto jigsaw_wrong = [](int count) {
        std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>> w = {
            {"a group above the counter", [](std::vector<std::string>& l) { l[1] = "3"; }},
            {"a negative counter", [](std::vector<std::string>& l) { l[0] = "-1"; }},
            {"a lock of 2", [](std::vector<std::string>& l) { l[4] = "2"; }},
            {"a piece far off the screen", [](std::vector<std::string>& l) { l[2] = "5000"; }},
            {"an order entry twice", [](std::vector<std::string>& l) { l[5] = l[10]; }},
            {"an order entry of 0", [](std::vector<std::string>& l) { l[5] = "0"; }},
        };
        w.push_back({"an order entry past the last piece", [count](std::vector<std::string>& l) { l[5] = str(count + 1); }});
        return w;
    };
    cubes_build();
    std::vector<std::string> cubes_good_lines;
    for (int c = 1; c <= 48; c++) {
        cubes_good_lines.push_back(str((c % 6) + 1));
        cubes_good_lines.push_back(str(cubes_neighbours[(c % 6) + 1][1 + c % 4]));
    }
    std::vector<save_file> files = {
        {"cubes", cubes_restore, [] { EXPECT_EQ(cubes_save_valid(cubes_save_lines()), 1); },
         join(cubes_good_lines, "\r\n"),
         {{"a face of 7", [](std::vector<std::string>& l) { l[0] = "7"; }},
          {"a face of 0", [](std::vector<std::string>& l) { l[40] = "0"; }},
          {"a top opposite its face", [](std::vector<std::string>& l) { l[1] = str(7 - to_int(l[0])); }},
          {"a top equal to its face", [](std::vector<std::string>& l) { l[95] = l[94]; }}}},
        {"oct", oct_restore, [] { EXPECT_EQ(oct_save_valid(oct_save_lines()), 1); }, jigsaw_good(oct_jigsaw),
         jigsaw_wrong(32)},
        {"hexagon2", hexagon2_restore, [] { EXPECT_EQ(hexagon2_save_valid(hexagon2_save_lines()), 1); },
         jigsaw_good(hexagon2_jigsaw), jigsaw_wrong(22)},
    };
    for (save_file& f : files) {
        std::string path = "tester_" + f.name + ".txt";
        harness_write_file(path, f.good + "\r\n");
        ASSERT_EQ(f.restore(), 1) << f.name << ": the good file";
        f.board_is_playable();
        for (const variant& v : damage(f.good)) {
            SCOPED_TRACE(f.name + ": " + v.name);
            std::remove(path.c_str());
            if (v.present) harness_write_file(path, v.content);
            int read = f.restore();
            // Only the same lines with other line ends may still be read.
            EXPECT_EQ(read, v.name == "LF-only line ends" ? 1 : 0);
            f.board_is_playable();
        }
        for (auto& [what, change] : f.wrong) {
            SCOPED_TRACE(f.name + ": " + what);
            std::vector<std::string> lines = split_lines(f.good);
            change(lines);
            harness_write_file(path, join(lines, "\r\n"));
            EXPECT_EQ(f.restore(), 0);
            f.board_is_playable();
        }
    }
}

// The puzzles' own save files: each row makes a good file by playing, then
// every damaged version is restored through the puzzle's first frame, which
// must come up with a board that holds together.
struct puzzle_save_case {
    const char* puzzle;
    void (*unload)();        // the puzzle forgets it was loaded in this run
    int (*board_ok)();       // the board in memory holds together
};

// The board in memory, written again, is a file its validator takes; and
// what the first frame makes of it besides holds together.
int swap_board_ok() { return swap_save_valid(swap_save_lines()); }

int code_board_ok() { return code_save_valid(code_save_lines()); }

int hidden_board_ok() {
    if (!hidden_save_valid(hidden_save_lines())) return 0;
    for (int i = 1; i <= hidden_count; i++)
        if (!hidden_objects[i].img) return 0;
    return 1;
}

int words_board_ok() {
    return words_save_valid(words_save_lines()) && words_current >= 1 && words_current <= words_count &&
           words_answer == words_answers[words_current];
}

// Each unload clears one image pointer only. The rest of the puzzle's data stays as the previous
// version left it, and the next first frame has to cope with that.
const puzzle_save_case puzzle_save_cases[] = {
    {"words", [] { words_bgd_img = nullptr; }, words_board_ok},
    {"swap", [] { swap_tiles_img = nullptr; }, swap_board_ok},
    {"code", [] { code_sign_img = nullptr; }, code_board_ok},
    {"hidden", [] { hidden_scene_img = nullptr; }, hidden_board_ok},
};

TEST(damaged_files, puzzle_save_files) {
    for (const puzzle_save_case& pc : puzzle_save_cases) {
        harness_start();
        harness_give_character("tester");
        std::string path = puzzle_save_path(pc.puzzle);
        pc.unload();
        puzzle_name = pc.puzzle;
        program = "puzzle";
        harness_pass(2);
        save_progress();
        std::string good = harness_read_file(path);
        ASSERT_FALSE(good.empty()) << pc.puzzle;
        for (const variant& v : damage(good)) {
            SCOPED_TRACE(std::string(pc.puzzle) + ": " + v.name);
            std::set<std::string> before = folder_listing();
            delete_file(path);
            if (v.present) harness_write_file(path, v.content);
            pc.unload();
            // As if walked in from a scene: the way back out has somewhere to go.
            scene = previous_scene = 33;
            program = "puzzle";
            puzzle_name = pc.puzzle;
            try {
                harness_pass(2);
                EXPECT_EQ(pc.board_ok(), 1);
                play_a_little();
                save_progress();
            } catch (const program_ended& e) {
                FAIL() << "ended with status " << e.code << " on screen " << program;
            }
            for (const std::string& f : folder_listing())
                if (!before.count(f)) { EXPECT_EQ(left(f, 6), "tester") << f; }
        }
    }
}

// The games' own save files, the same way: a good file from a game in
// progress, then every damaged version restored through the game's first
// frame, which must come up with a position that holds together.
struct game_save_case {
    const char* game;
    void (*unload)();
    int (*position_ok)();
    // A function rather than a fixed text, called only after the test has given the player a name.
    std::string (*path)();
};

int senet_position_ok() { return senet_save_valid(senet_save_lines()); }

void senet_unload() {
    senet_bgd_img = nullptr;
    dice_count = 0;
    int kept = 0;
    // Removes the buttons of this game and keeps the others in order. kept never gets ahead of i,
    // so no button is overwritten before it has been read. Buttons left in place would stay beside
    // any that the next load adds.
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program != "senet") buttons[kept++] = buttons[i];
    button_count = kept;
}

// The tiles are a tuning the screens can show, and the drawing order the
// one their places give.
int xox_position_ok() {
    if (!xox_save_valid(xox_save_lines())) return 0;
    for (int code : xox_codes)
        if (xox_tune_order[xox_tunes[code].z] != code) return 0;
    return 1;
}

// A new run in which the tuning screen has been open (so the file is
// written) and the game reads the tiles again.
void xox_unload() {
    // Done before the two resets below, so that anything the loading sets in them is cleared
    // again.
    if (!xox_tune_bgd_img) xox_tune_load();
    xox_empty_img = nullptr;
    xox_tiles_read = 0;
}

const game_save_case game_save_cases[] = {
    {"senet", senet_unload, senet_position_ok, senet_save_path},
    {"xox", xox_unload, xox_position_ok, xox_save_path},
};

TEST(damaged_files, game_save_files) {
    for (const game_save_case& gc : game_save_cases) {
        harness_start();
        harness_give_character("tester");
        gc.unload();
        game_name = gc.game;
        program = "game";
        harness_pass(2);
        save_progress();
        std::string path = gc.path();
        std::string good = harness_read_file(path);
        ASSERT_FALSE(good.empty()) << gc.game;
        for (const variant& v : damage(good)) {
            SCOPED_TRACE(std::string(gc.game) + ": " + v.name);
            std::set<std::string> before = folder_listing();
            delete_file(path);
            if (v.present) harness_write_file(path, v.content);
            gc.unload();
            program = "game";
            game_name = gc.game;
            try {
                harness_pass(2);
                EXPECT_EQ(gc.position_ok(), 1);
                play_a_little();
                save_progress();
            } catch (const program_ended& e) {
                FAIL() << "ended with status " << e.code << " on screen " << program;
            }
            for (const std::string& f : folder_listing())
                if (!before.count(f)) { EXPECT_EQ(left(f, 6), "tester") << f; }
        }
    }
}

}  // namespace

// The letters game's word lists: a damaged list finds fewer words or none,
// but a lookup always ends, reads nothing outside the list and never stops
// the program.
TEST(damaged_files, word_lists) {
    harness_start();
    const std::string saved_dir = data_dir;
    for (int length = 3; length <= 5; length++) {
        std::string good = harness_read_file(saved_dir + "words/" + std::to_string(length) + ".txt");
        ASSERT_FALSE(good.empty()) << length;
        std::vector<std::string> words = split_lines(good);
        data_dir = saved_dir;
        alpha_close_word_files();
        ASSERT_EQ(alpha_is_word(words[words.size() / 2]), 1) << "the real list finds its own words";
        std::vector<variant> versions = damage(good);
        versions.push_back({"unsorted", true, join({words.back(), words.front(), words[words.size() / 2]}, "\r\n")});
        versions.push_back({"lines of other lengths", true, "ab\r\nabcdefgh\r\n" + good});
        for (const variant& v : versions) {
            SCOPED_TRACE("list " + std::to_string(length) + ": " + v.name);
            std::string folder = "damaged_words_" + std::to_string(std::hash<std::string>()(v.name)) + "_" +
                                 std::to_string(length) + "/";
            std::filesystem::create_directories(folder + "words");
            if (v.present) harness_write_file(folder + "words/" + std::to_string(length) + ".txt", v.content);
            data_dir = folder;
            alpha_close_word_files();
            try {
                for (const std::string& w : {words.front(), words[words.size() / 2], words.back(),
                                             std::string(length, 'z'), std::string(length, 'a'), std::string(length, '7')}) {
                    int found = alpha_is_word(w);
                    EXPECT_TRUE(found == 0 || found == 1) << w;
                }
            } catch (const program_ended& e) {
                ADD_FAILURE() << "ended with status " << e.code;
            }
            if (!v.present) { EXPECT_EQ(alpha_is_word(words.front()), 0) << "a missing list holds no word"; }
        }
    }
    data_dir = saved_dir;
    alpha_close_word_files();
}
