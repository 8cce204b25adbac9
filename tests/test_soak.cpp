// Soak test: the whole game under a long seeded stream of random input.
//
// QUILLORA_SOAK_PASSES sets the length (default 6000); QUILLORA_SOAK_SEED the
// seed. Before a release run it with a few hundred thousand passes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

#include "harness.h"
#include "shell/buttons.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "rewards/reward.h"
#include "world/title.h"

namespace {

struct soak_rng {
    uint64_t s;
    explicit soak_rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 7) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 11);
    }
    int range(int a, int b) { return a + int(next() % uint32_t(b - a + 1)); }
    bool chance(int percent) { return range(1, 100) <= percent; }
};

std::atomic<long> passes_done{0};
std::atomic<long> events_done{0};
std::atomic<bool> soak_running{false};

// A pass that never returns is a hang: the watchdog ends the test with a report.
void watchdog() {
    long last = -1;
    int still = 0;
    while (soak_running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        long now = passes_done + events_done;
        if (now == last) {
            if (++still >= 60) {
                std::fprintf(stderr, "soak: pass %ld did not return within 30 s (program \"%s\")\n", now,
                             program.c_str());
                std::abort();
            }
        } else {
            still = 0;
            last = now;
        }
    }
}

void random_click_in(soak_rng& r, int x1, int y1, int x2, int y2, int button = 1) {
    harness_click(r.range(std::min(x1, x2), std::max(x1, x2)), r.range(std::min(y1, y2), std::max(y1, y2)), button);
}

// Queues one burst of input, biased towards what the current screen offers.
void queue_input(soak_rng& r) {
    int pick = r.range(1, 100);
    if (pick <= 30 && program == "scene") {
        const arrow_type& a = arrows[r.range(1, 4)];
        random_click_in(r, a.x1, a.y1, a.x2, a.y2);
    } else if (pick <= 45 && program == "scene") {
        std::vector<int> spots;
        for (int i = 1; i < max_hotspots; i++)
            if (hotspots[i].scene == scene && hotspots[i].visible) spots.push_back(i);
        if (!spots.empty()) {
            const hotspot_type& h = hotspots[spots[r.range(0, int(spots.size()) - 1)]];
            random_click_in(r, h.x1, h.y1, h.x2, h.y2);
        } else {
            random_click_in(r, 0, 0, 1023, 767);
        }
    } else if (pick <= 60) {
        std::vector<int> mine;
        for (int i = 0; i < button_count; i++)
            if (buttons[i].program == program && buttons[i].active) mine.push_back(i);
        if (!mine.empty()) {
            const button_type& b = buttons[mine[r.range(0, int(mine.size()) - 1)]];
            random_click_in(r, b.x1, b.y1, b.x2, b.y2);
        } else {
            random_click_in(r, 0, 0, 1023, 767);
        }
    } else if (pick <= 80) {
        random_click_in(r, 0, 0, 1023, 767);
    } else if (pick <= 86) {
        random_click_in(r, 0, 0, 1023, 767, 2);
    } else if (pick <= 92) {
        static const int keys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_RETURN, KEY_BACKSPACE, KEY_F2};
        harness_key(keys[r.range(0, 6)]);
    } else if (pick <= 95) {
        harness_key(r.range(KEY_A, KEY_Z));
    } else if (pick <= 97) {
        // Esc opens the quit dialog; its "no" mark returns to the game.
        harness_key(KEY_ESCAPE);
        harness_click(457, 381);
    } else {
        harness_move(r.range(0, 1023), r.range(0, 767));
    }
}

// The puzzles whose screens are built, for the jumps.
const char* const soak_puzzles[] = {"lights", "swap", "coins", "code", "seq", "soma", "sums", "words"};

// Jumps along the ways the world itself offers, so that a short run still
// reaches the far screens: a walk to some scene, or the corner icon's menu.
void teleport(soak_rng& r) {
    if (player_icon.name.empty()) return;
    switch (r.range(1, 6)) {
    case 1:
        program = "scene";
        go_to_scene(r.range(2, 96));
        break;
    case 2:   // a game as its scene's hotspot opens it
        return_program = "scene";
        {
            // one built game a line, in the order of the games table
            static const char* const built[] = {
                "nim2d",
                "nim3d",
                "cans",
                "senet",
                "fn",
                "chess",
                "boxes",
                "dom",
                "mancala",
                "cards",
                "pawns",
            };
            game_name = built[r.range(1, int(sizeof built / sizeof built[0])) - 1];
        }
        program = "game";
        break;
    case 3:   // a puzzle as its scene opens it
        return_program = "scene";
        puzzle_name = soak_puzzles[r.range(0, int(sizeof soak_puzzles / sizeof soak_puzzles[0]) - 1)];
        program = "puzzle";
        break;
    case 4:   // the books, as the menu opens them
        return_program = "scene";
        program = r.chance(50) ? "game_book" : "puzzle_book";
        break;
    case 5:   // a mastered game's reward, as the game book replays it
        reward_return_program = "game_book";
        {
            static const char* const rewarded[] = {"cans", "nim2d", "dom", "mancala", "draughts", "cards", "pawns", "links"};
            game_name = rewarded[r.range(1, int(sizeof rewarded / sizeof rewarded[0])) - 1];
        }
        start_reward();
        break;
    default:   // the corner icon's menu
        harness_click((player_icon.x1 + player_icon.x2) / 2, (player_icon.y1 + player_icon.y2) / 2);
        break;
    }
}

TEST(soak, random_input_never_crashes_hangs_or_fails) {
    long total = 6000;
    uint64_t seed = 20261221;
    if (const char* p = std::getenv("QUILLORA_SOAK_PASSES")) total = std::atol(p);
    if (const char* s = std::getenv("QUILLORA_SOAK_SEED")) seed = std::strtoull(s, nullptr, 10);
    soak_rng r(seed);
    harness_start();
    soak_running = true;
    std::thread dog(watchdog);
    int restarts = 0;
    std::string failure;
    long i = 0;
    // Input comes whenever the game asks for it, also inside screens that
    // run their own event loop; now and then a jump instead.
    harness_set_refill([&] {
        events_done++;
        if (i % 300 == 299 && program != "title" && program != "icons") teleport(r);
        else queue_input(r);
    });
    std::set<std::string> seen;
    for (; i < total && failure.empty(); i++) {
        seen.insert(program == "game" ? "game " + game_name : program == "puzzle" ? "puzzle " + puzzle_name : program);
        try {
            main_pass();
        } catch (const program_ended& e) {
            if (e.code != 0) {
                failure = "the program ended with status " + std::to_string(e.code) + " on screen \"" + program + "\"";
            } else {
                // A confirmed quit (the menu's quit button): start again in
                // the same folder, as a player would.
                restarts++;
                std::string keep = harness_dir();
                harness_start_in(keep);
            }
        }
        passes_done++;
    }
    soak_running = false;
    dog.join();
    harness_set_refill(nullptr);
    ASSERT_EQ(failure, "") << "after " << passes_done << " passes (seed " << seed << ")";

    // What the run wrote loads cleanly.
    EXPECT_NO_THROW(load_options());
    for (const std::string& name : list_folder(".")) {
        if (right(name, 4) != ".txt" || instr(name, "_") || name == "options.txt" || name == "refresh.txt") continue;
        player_icon.name = left(name, int(name.size()) - 4);
        EXPECT_NO_THROW(load_progress()) << name;
    }
    std::string screens;
    for (const std::string& name : seen) screens += " [" + name + "]";
    std::printf("soak: %ld passes, %d restarts, seed %llu, screens:%s\n", long(passes_done), restarts,
                (unsigned long long)seed, screens.c_str());
}

}  // namespace
