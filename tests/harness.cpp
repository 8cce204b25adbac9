/*
 * Runs the game inside a test process by calling main_pass from the test. A start makes the run's
 * folder current, then gives the platform layer a virtual clock, an exit handler that throws and
 * an event source fed from `queue`. The input functions just append to that queue, and the game
 * sees the events when passes are run. A start must therefore come before passes, pictures or
 * files are used.
 */
#include "harness.h"

#include "app/app.h"

#include "shell/flags.h"
#include "shell/progress.h"
#include "world/title.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#ifndef QUILLORA_GAME_DIR
#define QUILLORA_GAME_DIR "."
#endif

namespace fs = std::filesystem;

static std::deque<event> queue;
static std::string dir;
static std::function<void()> refill;
static long events_taken = 0;

// Hands out queued input first, asking `refill` for more when the queue is empty. With still
// nothing queued it moves the virtual clock by 20 and answers a tick, so this source passes time
// on ticks and not on input; `events_taken` leaves ticks out.
static bool harness_source(event& e) {
    if (queue.empty() && refill) refill();
    if (!queue.empty()) {
        events_taken++;
        e = queue.front();
        queue.pop_front();
        return true;
    }
    platform_advance_clock(20);
    e = event{};
    e.id = EVENT_TICK;
    return true;
}

static void prepare(int run_startup);


void harness_start_in(const std::string& folder) {
    dir = folder;
    if (chdir(dir.c_str()) != 0) std::perror("chdir");
    prepare(1);
}

void harness_start(int run_startup) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // Made absolute because a relative symlink target would be looked up from the link's own
    // folder.
    fs::path game = fs::absolute(QUILLORA_GAME_DIR);
    dir = harness_temp_folder();
    // Resource folders and files are shared read-only; saves go to the new folder.
    for (const auto& entry : fs::directory_iterator(game)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_directory()) continue;
        fs::create_directory_symlink(entry.path(), fs::path(dir) / name);
    }
    if (chdir(dir.c_str()) != 0) std::perror("chdir");
    // The exit handler is registered once, but it reads `dir` when the process ends and so removes
    // the latest folder. remove_all deletes the links in it, not the game folders they point to.
    static bool cleanup_registered = false;
    if (!cleanup_registered) {
        cleanup_registered = true;
        std::atexit([] {
            std::error_code ec;
            if (!std::getenv("QUILLORA_KEEP_TEST_DIR")) fs::remove_all(dir, ec);
        });
    }
    prepare(run_startup);
}

void harness_start_afresh(int run_startup) {
    std::string before = dir;
    harness_start(run_startup);
    std::error_code ec;
    if (!before.empty() && before != dir) fs::remove_all(before, ec);
}

// Leaves `refill` and the event and pass counters as they were, so they carry over into the next
// start.
static void prepare(int run_startup) {
    queue.clear();
    platform_reset_input();
    // An exit asked for by the game unwinds to the test as an exception instead of ending the
    // process.
    platform_set_exit_handler([](int code) { throw program_ended{code}; });
    platform_use_virtual_clock(1);
    platform_set_wall_clock(20261226LL);   // the same seed every run
    platform_use_manual_ticks(1);
    platform_set_event_source(harness_source);
    platform_reset_drawing();
    platform_stop_all_channels();
    app_reset_state();
    app_fill_hooks();
    if (run_startup) {
        app_startup(nullptr);
        // Window events of the start-up are not the test's input.
        while (poll_event().id != EVENT_NONE) {
        }
    }
}

const std::string& harness_dir() { return dir; }

std::string harness_temp_folder() {
    char tmpl[] = "/tmp/quillora-test-XXXXXX";
    char* made = mkdtemp(tmpl);
    return made ? made : "/tmp";
}

void harness_give_character(const std::string& name) {
    player_icon.name = name;
    player_icon.img = load_picture("images/icons/small/" + name + ".png", PIC_MASKED | PIC_FILTERED);
    player_icon.img100 = load_picture("images/icons/s100/" + name + ".png", PIC_MASKED | PIC_FILTERED);
    mid_handle(player_icon.img100);
}

void harness_set_refill(std::function<void()> f) { refill = std::move(f); }
long harness_events_taken() { return events_taken; }

static void push(int id, int data, int x = 0, int y = 0) {
    event e;
    e.id = id;
    e.data = data;
    e.x = x;
    e.y = y;
    queue.push_back(e);
}

void harness_move(int x, int y) { push(EVENT_MOUSE_MOVE, 0, x, y); }

void harness_click(int x, int y, int button) {
    push(EVENT_MOUSE_MOVE, 0, x, y);
    push(EVENT_MOUSE_DOWN, button, x, y);
    push(EVENT_MOUSE_UP, button, x, y);
}

void harness_press(int x, int y, int button) {
    push(EVENT_MOUSE_MOVE, 0, x, y);
    push(EVENT_MOUSE_DOWN, button, x, y);
}

void harness_key(int code) {
    push(EVENT_KEY_DOWN, code);
    push(EVENT_KEY_UP, code);
}
void harness_key_down(int code) { push(EVENT_KEY_DOWN, code); }
void harness_key_up(int code) { push(EVENT_KEY_UP, code); }
void harness_terminate() { push(EVENT_TERMINATE, 0); }

static long passes_run = 0;
long harness_passes() { return passes_run; }

static void pass() {
    passes_run++;
    main_pass();
}

void harness_pass(int n) {
    for (int i = 0; i < n; i++) pass();
}

void harness_drain() {
    while (!queue.empty()) pass();
}

// The further pass lets the game run once more after the last event was taken; with an empty queue
// it is the one pass made.
void harness_settle() {
    while (!queue.empty()) pass();
    pass();
}

int harness_pending() { return int(queue.size()); }

// Answers the code carried by program_ended, or -1 when max_passes go by without an exit. These
// passes are not counted in harness_passes().
int harness_run_until_exit(int max_passes) {
    try {
        for (int i = 0; i < max_passes; i++) main_pass();
    } catch (const program_ended& e) {
        return e.code;
    }
    return -1;
}

// The mark and win calls take no arguments and work on the names in the shared state, so each name
// is set first. That state, scene 40 included, stays changed afterwards.
std::string harness_make_progress(const std::string& character) {
    player_icon.name = character;
    puzzle_name = "lights";
    puzzle_mark_found();
    puzzle_mark_solved();
    game_name = "nim2d";
    game_mark_found();
    game_record_win();
    scene = 40;
    save_progress();
    return harness_read_file(character + ".txt");
}

uint32_t harness_pixel(int x, int y) { return front_pixel(x, y); }
void harness_shot(const std::string& png_path) { save_front_png(png_path); }

void harness_write_file(const std::string& name, const std::string& content) {
    std::ofstream f(name, std::ios::binary);
    f << content;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string harness_read_file(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Pictures, fonts and sounds loaded at start-up live for the run; tests that
// start the game again in the same process drop the previous run's handles.
extern "C" const char* __lsan_default_suppressions() { return "leak:startup\n"; }
