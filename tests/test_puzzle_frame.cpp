#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "puzzles/puzzle_frame.h"
#include "world/scene_walk.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------- lazy load

namespace {
// One log for all three callbacks, so that a test sees their order as well as which of them ran.
std::string lazy_calls;
// What the next lazy_restore reports: 1 for a board taken from the save file, 0 when the caller
// has to reset instead.
int lazy_restore_answer = 0;
void lazy_load() { lazy_calls += "load "; }
int lazy_restore() {
    lazy_calls += "restore ";
    return lazy_restore_answer;
}
void lazy_reset() { lazy_calls += "reset "; }
}  // namespace

// Load comes first, then restore if the puzzle has one, and reset only when nothing was restored.
// The answer is 1 on the frame that did this work and 0 on later frames, where a second load would
// wipe the player's board.
TEST(puzzle_frame, lazy_load_restores_or_resets_only_on_the_first_frame) {
    struct lazy_case {
        int loaded, has_restore, restore_answer;
        const char* calls;
        int answer;
    };
    const lazy_case cases[] = {
        {0, 1, 1, "load restore ", 1},         // a save file was read
        {0, 1, 0, "load restore reset ", 1},   // no usable save file
        {0, 0, 0, "load reset ", 1},           // a puzzle without save file
        {1, 1, 1, "", 0},                      // already loaded: the board stays
    };
    for (const lazy_case& lc : cases) {
        lazy_calls.clear();
        lazy_restore_answer = lc.restore_answer;
        EXPECT_EQ(puzzle_lazy_load(lc.loaded, lazy_load, lc.has_restore ? lazy_restore : nullptr, lazy_reset),
                  lc.answer);
        EXPECT_EQ(lazy_calls, lc.calls);
    }
}

// ---------------------------------------------------------------- save files on disk

namespace {

struct save_files : testing::Test {
    void SetUp() override { harness_start(0); }
    std::string path() { return puzzle_save_path("cubes"); }
    // Static because puzzle_save_file is handed the function itself, with no fixture object to
    // call it on. It stands for a puzzle that writes its board as lines.
    static std::vector<std::string> three_lines() { return {"5", "-1", "17"}; }
};

}  // namespace

// Whether the puzzle was loaded is asked first, and only then whether it is solved. A puzzle not
// opened in this run has no real board in memory, so saving it would destroy the progress in its
// file.
TEST_F(save_files, saver_skips_deletes_or_writes_by_its_rule) {
    struct saver_case {
        int loaded, solved, file_before;
        const char* after;   // file content after the save, or nullptr: no file
    };
    const saver_case cases[] = {
        {0, 0, 1, "old\r\n"},             // not loaded in this run: the old file stays
        {0, 1, 1, "old\r\n"},
        {0, 0, 0, nullptr},               // not loaded, no file: none is made
        {1, 1, 1, nullptr},               // solved: the file goes
        {1, 1, 0, nullptr},
        {1, 0, 0, "5\r\n-1\r\n17\r\n"},   // unsolved: created
        {1, 0, 1, "5\r\n-1\r\n17\r\n"},   // unsolved: rewritten whole
    };
    for (const saver_case& sc : cases) {
        SCOPED_TRACE(testing::Message() << "loaded " << sc.loaded << " solved " << sc.solved << " file "
                                        << sc.file_before);
        fs::remove(path());
        // Content that three_lines never produces, so a file left alone can be told from one
        // written again.
        if (sc.file_before) harness_write_file(path(), "old\r\n");
        puzzle_save_file("cubes", sc.loaded, sc.solved, three_lines);
        if (sc.after) {
            EXPECT_EQ(harness_read_file(path()), sc.after);
        } else {
            EXPECT_FALSE(fs::exists(path()));
        }
        // The temporary file must be gone whichever way the save went.
        EXPECT_FALSE(fs::exists(path() + ".tmp"));
    }
}

// ---------------------------------------------------------------- leaving

namespace {

struct leaving : testing::Test {
    void SetUp() override {
        harness_start();
        program = "scene";
        go_to_scene(33);
    }
};

}  // namespace

// The exit depends on the puzzle and on where it was opened from. Oct goes back to the previous
// scene 40 when opened in the walk but to 16 from the book, while hidden goes to 18 from the walk
// whatever the previous scene was.
TEST_F(leaving, exit_scene_by_the_table_rule) {
    struct exit_case {
        const char* name;
        const char* return_to;
        int previous, exit;
    };
    const exit_case cases[] = {
        {"lights", "scene", 40, 33},       {"lights", "puzzle_book", 40, 33},
        {"oct", "scene", 40, 40},          {"oct", "puzzle_book", 40, 16},
        {"queens", "puzzle_book", 40, 25}, {"hexagon2", "puzzle_book", 40, 36},
        {"pairs", "scene", 40, 40},        {"pairs", "puzzle_book", 40, 39},
        {"hidden", "scene", 40, 18},       {"tunes", "puzzle_book", 40, 82},
    };
    for (const exit_case& ec : cases) {
        SCOPED_TRACE(testing::Message() << ec.name << " from " << ec.return_to);
        return_program = ec.return_to;
        previous_scene = ec.previous;
        EXPECT_EQ(puzzle_exit_scene(ec.name), ec.exit);
    }
    // The book's exit of the pairs puzzle moves on once the cubes are solved.
    puzzle_name = "cubes";
    // This call takes no name and marks the puzzle in puzzle_name, so that has to be set first.
    // With the cubes solved, the book's exit for pairs changes from 39 to 37.
    puzzle_mark_solved();
    return_program = "puzzle_book";
    EXPECT_EQ(puzzle_exit_scene("pairs"), 37);
}

TEST_F(leaving, leave_order_decides_whether_the_exit_scenes_puzzle_opens) {
    struct leave_case {
        const char* name;
        int exit;
        const char* program_after;
        const char* puzzle_after;
    };
    const leave_case cases[] = {
        {"hidden", 18, "puzzle", "oct"},    // program first: the unsolved oct of scene 18 opens
        {"sums", 89, "scene", "sums"},      // go_to_scene first: its own scene shows, it does not reopen
        {"lights", 33, "scene", "lights"},  // scene 33 has no puzzle
    };
    for (const leave_case& lc : cases) {
        SCOPED_TRACE(lc.name);
        // Leaving changes these globals, so each case sets them again to a puzzle opened from the
        // walk with a right click waiting.
        program = "puzzle";
        puzzle_name = lc.name;
        return_program = "scene";
        right_click = 1;
        EXPECT_EQ(puzzle_leave(lc.name), 1);
        // The click is used up by leaving; if it stayed set, the next screen would take it as its
        // own.
        EXPECT_EQ(right_click, 0);
        EXPECT_EQ(scene, lc.exit);
        EXPECT_EQ(program, lc.program_after);
        EXPECT_EQ(puzzle_name, lc.puzzle_after);
    }
    // Without a right click there is nothing to leave for, and the answer is 0.
    right_click = 0;
    EXPECT_EQ(puzzle_leave("lights"), 0);
}
