// The drive tool's scripts: parsing, feeding the game's waits, shots, and
// the tool itself on the real game.
#include <gtest/gtest.h>

#include "harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/drive_script.h"

#ifndef QUILLORA_GAME_DIR
// The fallback is the directory the test is run from. Whatever replaces it must be a string
// literal, because the tool test joins it to "/quillora-drive" at compile time.
#define QUILLORA_GAME_DIR "."
#endif

namespace fs = std::filesystem;

namespace {


// Each row is parsed into a fresh step, so a refused line has to report DRIVE_NOTHING, no events
// and a non-empty error, while an accepted line leaves the error empty.
TEST(drive_script, parses_each_command) {
    const struct {
        const char* line;
        int ok, kind;
        // ids and datas run in parallel, one entry per event in delivery order. "key Esc w"
        // expects down and up for Esc before w starts, and the lower-case w arrives as the
        // upper-case code 87.
        std::vector<int> ids;     // event ids for DRIVE_EVENTS
        std::vector<int> datas;   // their data
    } cases[] = {
        {"", 1, DRIVE_NOTHING, {}, {}},
        {"   # a comment", 1, DRIVE_NOTHING, {}, {}},
        {"tick 5", 1, DRIVE_TICKS, {}, {}},
        {"move 10 20", 1, DRIVE_EVENTS, {EVENT_MOUSE_MOVE}, {0}},
        {"click 1 2", 1, DRIVE_EVENTS, {EVENT_MOUSE_MOVE, EVENT_MOUSE_DOWN, EVENT_MOUSE_UP}, {0, 1, 1}},
        {"rclick 1 2", 1, DRIVE_EVENTS, {EVENT_MOUSE_MOVE, EVENT_MOUSE_DOWN, EVENT_MOUSE_UP}, {0, 2, 2}},
        {"mclick 1 2", 1, DRIVE_EVENTS, {EVENT_MOUSE_MOVE, EVENT_MOUSE_DOWN, EVENT_MOUSE_UP}, {0, 3, 3}},
        {"key Esc w", 1, DRIVE_EVENTS, {EVENT_KEY_DOWN, EVENT_KEY_UP, EVENT_KEY_DOWN, EVENT_KEY_UP}, {27, 27, 87, 87}},
        {"keydown LCtrl", 1, DRIVE_EVENTS, {EVENT_KEY_DOWN}, {KEY_LCTRL}},
        {"keyup RCtrl", 1, DRIVE_EVENTS, {EVENT_KEY_UP}, {KEY_RCTRL}},
        {"KEY return backspace f2", 1, DRIVE_EVENTS,
         {EVENT_KEY_DOWN, EVENT_KEY_UP, EVENT_KEY_DOWN, EVENT_KEY_UP, EVENT_KEY_DOWN, EVENT_KEY_UP},
         {13, 13, 8, 8, 113, 113}},
        {"quit", 1, DRIVE_EVENTS, {EVENT_TERMINATE}, {0}},
        {"shot a.png", 1, DRIVE_SHOT, {}, {}},
        {"seed 42", 1, DRIVE_SEED, {}, {}},
        {"tick -1", 0, DRIVE_NOTHING, {}, {}},
        {"tick many", 0, DRIVE_NOTHING, {}, {}},
        {"click 10", 0, DRIVE_NOTHING, {}, {}},
        {"click 10 2x", 0, DRIVE_NOTHING, {}, {}},
        {"move 1 2 3", 0, DRIVE_NOTHING, {}, {}},
        {"key", 0, DRIVE_NOTHING, {}, {}},
        {"key Shift", 0, DRIVE_NOTHING, {}, {}},
        {"keydown A B", 0, DRIVE_NOTHING, {}, {}},
        {"shot", 0, DRIVE_NOTHING, {}, {}},
        {"seed -4", 0, DRIVE_NOTHING, {}, {}},
        {"jump 3", 0, DRIVE_NOTHING, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        drive_step step;
        std::string error;
        ASSERT_EQ(drive_parse_line(c.line, step, error), c.ok);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(error.empty(), bool(c.ok));
        // This stops the test on a wrong count, because the loop below indexes step.events by the
        // expected length.
        ASSERT_EQ(step.events.size(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); i++) {
            EXPECT_EQ(step.events[i].id, c.ids[i]);
            EXPECT_EQ(step.events[i].data, c.datas[i]);
        }
    }
    // The table holds only kinds, ids and data, so the values carried by a line are checked here.
    // Events[1] is the button press, which must have the click's position as well as the move
    // before it.
    drive_step step;
    std::string error;
    drive_parse_line("click 640 480", step, error);
    EXPECT_EQ(step.events[1].x, 640);
    EXPECT_EQ(step.events[1].y, 480);
    drive_parse_line("tick 250", step, error);
    EXPECT_EQ(step.ticks, 250);
    drive_parse_line("seed 4294967295", step, error);
    // The largest 32-bit unsigned value, which a parser going through a signed int would not keep.
    EXPECT_EQ(step.seed, 4294967295u);
    drive_parse_line("shot out/frame.png", step, error);
    EXPECT_EQ(step.file, "out/frame.png");
}

// A small game loop standing in for the real one: each pass draws its own
// colour, presents, and waits for the next event.
TEST(drive_script, feeds_events_as_the_game_waits_and_shoots_the_last_frame) {
    // The last argument 0 keeps a driver already set in the environment. The variables have to be
    // in place before the platform starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    platform_start();
    ASSERT_EQ(open_display(1024, 768, 0, 60), 1);
    // With a virtual clock and manual ticks, time and tick events come from the script and not
    // from the machine's speed, which makes the exact 60 ms check below possible.
    platform_use_virtual_clock(1);
    platform_use_manual_ticks(1);
    std::string dir = harness_temp_folder();
    std::istringstream script(
        "# walk\n"
        "move 3 4\n"
        "\n"
        "click 10 20\n"
        "key Esc\n"
        "tick 3\n"
        "shot frame.png\n"
        "seed 9\n"
        "quit\n"
        "move 1 1\n");
    drive_install(script, dir);
    int clock0 = millisecs();
    std::vector<event> seen;
    int pass = 0;
    // -1 lies outside the 1 to 1000000 drawn later, so it cannot pass for a real draw.
    int after_seed = -1;
    while (true) {
        pass++;
        set_clear_color(pass * 10, 0, 0);
        cls();
        flip();
        event e = wait_event();
        seen.push_back(e);
        if (e.id == EVENT_TERMINATE) {
            // The first draw after the seed line has been consumed. It is compared below with the
            // first draw after a direct seed_rnd(9), so no other random call may come between.
            after_seed = rand_int(1, 1000000);
            break;
        }
    }
    const int want[] = {EVENT_MOUSE_MOVE, EVENT_MOUSE_MOVE,   EVENT_MOUSE_DOWN, EVENT_MOUSE_UP, EVENT_KEY_DOWN,
                        EVENT_KEY_UP,     EVENT_TICK,         EVENT_TICK,       EVENT_TICK,     EVENT_TERMINATE};
    // Ten events: one move, three for the click, two for the key, three ticks and the quit. The
    // comment, the blank line, the shot and the seed hand nothing to the game.
    ASSERT_EQ(seen.size(), std::size(want));
    for (size_t i = 0; i < seen.size(); i++) EXPECT_EQ(seen[i].id, want[i]) << i;
    EXPECT_EQ(seen[2].x, 10);
    EXPECT_EQ(seen[2].y, 20);
    EXPECT_EQ(seen[4].data, KEY_ESCAPE);
    EXPECT_EQ(millisecs() - clock0, 60) << "each tick is 20 ms of virtual time";
    EXPECT_EQ(terminate_requested(), 1);
    seed_rnd(9);
    EXPECT_EQ(after_seed, rand_int(1, 1000000));

    // The shot was taken when the game waited after the third tick's pass
    // (pass 10), so it shows that pass's colour.
    ASSERT_TRUE(fs::exists(dir + "/frame.png"));
    pixmap* shot = load_pixmap(dir + "/frame.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(pixmap_width(shot), 1024);
    // Pass 10 clears with red 10 * 10 = 100, which is 0x64, under full alpha.
    EXPECT_EQ(read_pixel(shot, 500, 500), 0xFF640000u);

    // Lines after a quit still come; after the script, every wait is a
    // terminate request.
    EXPECT_EQ(wait_event().id, EVENT_MOUSE_MOVE);
    EXPECT_EQ(wait_event().id, EVENT_TERMINATE);
    EXPECT_EQ(wait_event().id, EVENT_TERMINATE);
    // The event source is global to the platform, so it is removed before the script stream goes
    // out of scope.
    platform_set_event_source(nullptr);
}

TEST(drive_script, a_bad_line_ends_the_program) {
    platform_start();
    // Throwing in place of exiting keeps the test process alive and carries the exit code to the
    // catch below.
    platform_set_exit_handler([](int code) { throw program_ended{code}; });
    std::istringstream script("tick 1\nfly away\n");
    drive_install(script, "/tmp");
    // The valid first line is still delivered; the bad one ends the program only when the next
    // wait reaches it.
    EXPECT_EQ(wait_event().id, EVENT_TICK);
    try {
        wait_event();
        FAIL() << "the bad line was accepted";
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, 2);
    }
    platform_set_event_source(nullptr);
    platform_set_exit_handler(nullptr);
}

// Runs the command through the shell, so cd, pipes and redirections work, and unpacks the wait
// status into the exit code. A command that did not exit normally, such as one killed by a signal,
// gives -1.
int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The tool on the real game, in a temporary program folder.
TEST(drive_tool, runs_the_game_and_exits_with_its_status) {
    // Made absolute because each command below changes into the temporary folder before starting
    // the tool.
    std::string tool = fs::absolute(QUILLORA_GAME_DIR "/quillora-drive").string();
    if (!fs::exists(tool)) GTEST_SKIP() << "no drive tool built";
    std::string dir = harness_temp_folder();
    // The unnamed streams are destroyed at the end of each statement, so both scripts are flushed
    // and closed before the tool reads them.
    std::ofstream(dir + "/ok.txt") << "tick 5\nshot shot.png\nquit\n";
    std::ofstream(dir + "/bad.txt") << "tick 1\nwobble\n";
    // The program folder: the resource folders of the build, linked.
    std::string game = dir + "/game";
    fs::create_directory(game);
    // Only directories are linked; plain files beside them, the tool included, stay out of the
    // temporary program folder.
    for (const auto& entry : fs::directory_iterator(fs::absolute(QUILLORA_GAME_DIR)))
        if (entry.is_directory()) fs::create_directory_symlink(entry.path(), game + "/" + entry.path().filename().string());
    std::string cd = "cd " + dir + " && ";
    EXPECT_EQ(run(cd + tool + " --dir " + game + " ok.txt 2>/dev/null >/dev/null"), 0);
    EXPECT_TRUE(fs::exists(dir + "/shot.png")) << "shots are relative to where the tool started";
    EXPECT_EQ(run(cd + tool + " --dir " + game + " bad.txt 2>/dev/null >/dev/null"), 2);
    // A script name of "-" reads standard input. The shell reports the status of the last command
    // in a pipe, so the 0 is the tool's and not echo's.
    EXPECT_EQ(run(cd + "echo quit | " + tool + " --dir " + game + " - 2>/dev/null >/dev/null"), 0);
    EXPECT_EQ(run(cd + tool + " --dir " + game + " missing.txt 2>/dev/null"), 2);
    EXPECT_EQ(run(cd + tool + " 2>/dev/null"), 2) << "no script";
}

}  // namespace
