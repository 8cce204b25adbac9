// Soak test: the whole game under a long seeded stream of random input.
//
// QUILLORA_SOAK_PASSES sets the length (default 6000); QUILLORA_SOAK_SEED the
// seed. Before a release run it with a few hundred thousand passes.
//
// Besides crashes and hangs it fails on a dead end: a screen that stops
// answering. When the game has stayed on one screen for dead_end_passes passes
// of random input (the menu's pages, which the corner icon opens and a right
// click leaves, do not count as leaving it), it is asked once more: Esc
// followed by "no", right clicks, and the corner icon with a right click back.
// If it is still there and its frame has not changed, the run fails with the
// screen, the progress file and the seed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "app/rows.h"
#include "harness.h"
#include "shell/buttons.h"
#include "shell/display.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/movies.h"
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
        // Input taken inside a screen's own event loop does not count: a
        // pass that never returns while input keeps coming is a hang too.
        long now = passes_done;
        if (now == last) {
            if (++still >= 60) {
                std::fprintf(stderr, "soak: pass %ld did not return within 30 s (program \"%s\", %ld events)\n",
                             now, program.c_str(), long(events_done));
                std::abort();
            }
        } else {
            still = 0;
            last = now;
        }
    }
}

// While a screen is being watched for a dead end, random clicks keep off the
// corner icon: its menu is a way out of every screen, and the screen is to be
// judged by its own answers (the watch asks the icon itself at the end).
bool avoid_corner_icon = false;

void random_click_in(soak_rng& r, int x1, int y1, int x2, int y2, int button = 1) {
    int x = r.range(std::min(x1, x2), std::max(x1, x2)), y = r.range(std::min(y1, y2), std::max(y1, y2));
    if (avoid_corner_icon && x <= player_icon.x2 + 20 && y >= player_icon.y1 - 20) y = player_icon.y1 - 40;
    harness_click(x, y, button);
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

// A progress file as a player might bring one: a damaged or hand-made one
// naming any screen, scene, game and puzzle, often a puzzle's own scene.
std::string hand_made_progress(soak_rng& r) {
    // "reward" stands for the rewards of the rows in turn.
    static const char* const screens[] = {"scene", "puzzle", "game", "menu", "movie", "puzzle_notes",
                                          "how_to_play", "reward", "tute", "anim", "icons", "", "nothing"};
    static int rewards_turn = 0;
    auto any_screen = [&]() -> std::string {
        std::string s = screens[r.range(0, int(sizeof screens / sizeof screens[0]) - 1)];
        if (s != "reward") return s;
        app_row_list rewards = app_rows_of(ROW_REWARD);
        return rewards.rows[rewards_turn++ % rewards.count]->name;
    };
    auto any_puzzle = [&]() -> std::string {
        int k = r.range(0, 2);
        return k == 0 ? "" : k == 1 ? "nothing" : puzzles[r.range(1, world_puzzles)].name;
    };
    auto any_game = [&]() -> std::string {
        int k = r.range(0, 2);
        return k == 0 ? "" : k == 1 ? "nothing" : games[r.range(1, world_games)].name;
    };
    // Any scene but 53, which only stands behind the chess screen: no play
    // is ever saved there, and it has no way out.
    int n = r.range(2, 95);
    if (n >= 53) n++;
    if (r.chance(50)) {
        int p = r.range(1, world_puzzles);
        if (puzzles[p].scene > 0) n = puzzles[p].scene;
    }
    std::string flags;
    for (int i = 1; i <= world_puzzles; i++) flags += r.chance(30) ? "1" : "0";
    flags[0] = '1';   // the candles solved: the file is one the game writes
    std::string s;
    for (int i = 1; i <= progress_lines; i++) {
        std::string line = "0";
        if (i <= 2) line = flags;
        else if (i == 35) line = any_screen();
        else if (i == 36) line = std::to_string(n);
        else if (i == 37) line = any_game();
        else if (i == 38) line = any_puzzle();
        else if (i == 39) line = r.chance(50) ? "game_book" : "";
        else if (i == 42) line = "00000000";
        s += line + "\r\n";
    }
    return s;
}

// Set by a jump: the character to pick once the program has started again.
int pick_after_restart = 0;

void click_corner_icon() {
    harness_click((player_icon.x1 + player_icon.x2) / 2, (player_icon.y1 + player_icon.y2) / 2);
}

// Jumps along the ways the world itself offers, so that a short run still
// reaches the far screens: a walk to some scene, or the corner icon's menu.
void teleport(soak_rng& r) {
    if (player_icon.name.empty()) return;
    // The kinds of jump, and the places inside each, take turns, so that a
    // long run reaches every one of them; the rest of the run stays random.
    static int jumps = 0, games_turn = 0, puzzles_turn = 0, rewards_turn = 0, passages_turn = 0, books_turn = 0,
               pages_turn = 0;
    switch (jumps++ % 8 + 1) {
    case 1: {   // some scene; 53 only stands behind the chess screen and has no way out
        int n = r.range(2, 95);
        program = "scene";
        go_to_scene(n >= 53 ? n + 1 : n);
        break;
    }
    case 2:   // a game as its scene's hotspot opens it
        return_program = "scene";
        game_name = games[games_turn++ % world_games + 1].name;
        program = "game";
        if (const app_row* tuning = app_tuning_of(game_name.c_str()))
            if (r.chance(50)) program = tuning->name;   // as its spot opens it
        break;
    case 3:   // a puzzle as its scene opens it
        return_program = "scene";
        puzzle_name = app_rows_of(ROW_PUZZLE).rows[puzzles_turn++ % world_puzzles]->name;
        program = "puzzle";
        break;
    case 4:   // the books, as the menu opens them; a game's pages while it is the game chosen
        return_program = "scene";
        switch (books_turn++ % 4) {
        case 0:
            program = "game_book";
            break;
        case 1:
            program = "puzzle_book";
            break;
        case 2:   // the draughts rules, whose click opens the picture tutorial
            game_name = "draughts";
            program = "how_to_play";
            harness_click(512, 300);
            break;
        default:   // a game's rules or hints
            game_name = app_rows_of(ROW_GAME).rows[pages_turn++ % world_games]->name;
            program = r.chance(50) ? "how_to_play" : "how_to_win";
            break;
        }
        break;
    case 5:   // a mastered game's reward, as the game book replays it
        reward_return_program = "game_book";
        game_name = games[rewards_turn++ % world_games + 1].name;
        start_reward();
        break;
    case 6:   // the program started again and a player picked with a file brought along
        harness_write_file(player_icon.name + ".txt", hand_made_progress(r));
        for (int k = 1; k <= 6; k++)
            if (player_icon.name == icons_table[k].name) pick_after_restart = k;
        break;
    case 7:   // a passage between places, as the world starts it
        switch (passages_turn++ % 5 + 1) {
        case 1:   // the picture house's hotspot in scene 50
            game_name = "chess";
            movie_state = 0;
            program = "chess_movie";
            break;
        case 2:   // the green door of scene 15
            green_door_fading = 0;
            program = "green_door_crossfade";
            break;
        case 3:
            chess_crossfade_frame();
            break;
        case 4:   // the sums, solved
            fn_crossfade_frame();
            break;
        default:   // the words, solved
            alpha_crossfade_frame();
            break;
        }
        break;
    default:   // the corner icon's menu
        click_corner_icon();
        break;
    }
}

// ---------------------------------------------------------------- dead ends

long dead_end_passes = 2000;

// The pages the corner icon's menu leads to; being there is not leaving.
bool menu_page(const std::string& p) {
    return p == "menu" || p == "options" || p == "credits" || p == "game_book" || p == "puzzle_book" ||
           p == "how_to_play" || p == "how_to_win" || p == "puzzle_notes" || p == "intro" || p == "tute";
}

std::string screen_key() {
    if (program == "puzzle") return "puzzle " + puzzle_name;
    if (program == "game") return "game " + game_name;
    if (program == "scene") return "scene " + std::to_string(scene);
    return program;
}

// The presented frame, on a grid of points.
std::vector<uint32_t> frame_sample() {
    std::vector<uint32_t> v;
    for (int y = 8; y < 768; y += 32)
        for (int x = 8; x < 1024; x += 32) v.push_back(harness_pixel(x, y) & 0xffffff);
    return v;
}

// The same frame but for a few points (the pointer drawn over it).
bool same_frame(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int differ = 0;
    for (size_t k = 0; k < a.size(); k++) differ += a[k] != b[k];
    return differ * 50 <= int(a.size());
}

struct dead_end_watch {
    std::string anchor;   // the screen the run is on
    long since = 0;       // passes on it
    bool away = false;    // on the menu's pages, entered from it by the corner icon

    // Answers 1 when the run has been on one screen for long enough to ask it.
    int step() {
        std::string k = screen_key();
        if (k == anchor) {
            away = false;
        } else if (away && menu_page(program)) {
        } else if (!away && program == "menu" && !menu_page(anchor)) {
            away = true;
        } else {
            anchor = k;
            since = 0;
            away = false;
            return 0;
        }
        return ++since >= dead_end_passes;
    }
};

// Runs a few passes of the queued input; a pass that ends the program leaves it to the caller.
void probe_passes(int n) {
    for (int k = 0; k < n; k++) main_pass();
}

// Asks the screen once more; answers a report when it still does not answer.
std::string ask_the_screen(const dead_end_watch& w, uint64_t seed) {
    harness_set_refill(nullptr);
    harness_key(KEY_ESCAPE);
    harness_click(457, 381);   // "no"
    probe_passes(20);
    if (!player_icon.name.empty()) {
        click_corner_icon();
        probe_passes(10);
        if (menu_page(program)) harness_click(512, 384, 2);
        probe_passes(20);
    }
    harness_move(1000, 20);
    probe_passes(5);
    std::vector<uint32_t> before = frame_sample();
    for (int k = 0; k < 3; k++) {
        harness_click(512, 384, 2);
        probe_passes(20);
    }
    harness_move(1000, 20);
    probe_passes(5);
    if (screen_key() != w.anchor) return "";
    if (!same_frame(before, frame_sample())) return "";
    std::string file = player_icon.name.empty() ? "" : harness_read_file(player_icon.name + ".txt");
    return "dead end: " + std::to_string(w.since) + " passes on screen \"" + program + "\" (game \"" + game_name +
           "\", puzzle \"" + puzzle_name + "\", scene " + std::to_string(scene) +
           ") which answers no right click, corner icon or Esc; seed " + std::to_string(seed) +
           "; progress file " + (player_icon.name.empty() ? "(none)" : player_icon.name + ".txt") + ":\n" + file;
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
    dead_end_watch watch;
    long jumped_at = -1;
    // A screen that has held the run for a while is left to answer on its
    // own: no jumps take the run away from it.
    auto refill = [&] {
        events_done++;
        avoid_corner_icon = watch.since >= 300;
        // One jump at most per pass: inside a screen's own event loop (the
        // quit dialog) the pass count stands still, and jumps alone would
        // never give it the input that ends it.
        if (i % 300 == 299 && i != jumped_at && program != "title" && program != "icons" && !avoid_corner_icon) {
            jumped_at = i;
            teleport(r);
        } else {
            queue_input(r);
        }
    };
    harness_set_refill(refill);
    std::set<std::string> seen;
    for (; i < total && failure.empty(); i++) {
        seen.insert(program == "game" ? "game " + game_name : program == "puzzle" ? "puzzle " + puzzle_name : program);
        try {
            main_pass();
            if (watch.step()) {
                failure = ask_the_screen(watch, seed);
                watch = dead_end_watch{};
                harness_set_refill(refill);
            }
            if (pick_after_restart) {
                // A fresh start in the same folder, straight to the choice.
                const icons_row_type& row = icons_table[pick_after_restart];
                pick_after_restart = 0;
                std::string keep = harness_dir();
                harness_start_in(keep);
                progress_reset_state();
                harness_set_refill(refill);
                watch = dead_end_watch{};
                program = "icons";
                icons_state = 1;
                harness_click((row.x1 + row.x2) / 2, (row.y1 + row.y2) / 2);
            }
        } catch (const program_ended& e) {
            if (e.code != 0) {
                failure = "the program ended with status " + std::to_string(e.code) + " on screen \"" + program + "\"";
            } else {
                // A confirmed quit (the menu's quit button): start again in
                // the same folder, as a player would.
                restarts++;
                std::string keep = harness_dir();
                harness_start_in(keep);
                harness_set_refill(refill);
                watch = dead_end_watch{};
            }
        }
        passes_done++;
    }
    soak_running = false;
    dog.join();
    harness_set_refill(nullptr);
    ASSERT_TRUE(failure.empty()) << failure << "\nafter " << passes_done << " passes (seed " << seed << ")";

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
    // Every screen of the dispatch, every puzzle and every game: a long run
    // must have been on each of them.
    std::string missed;
    for (const screen_row* row = screen_table; row->name; row++) {
        std::string name = row->name;
        if (name != "game" && name != "puzzle" && !seen.count(name)) missed += " [" + name + "]";
    }
    for (const app_row* row : app_rows_of(ROW_PUZZLE))
        if (!seen.count(std::string("puzzle ") + row->name)) missed += std::string(" [puzzle ") + row->name + "]";
    for (const app_row* row : app_rows_of(ROW_GAME))
        if (!seen.count(std::string("game ") + row->name)) missed += std::string(" [game ") + row->name + "]";
    std::printf("soak: screens never reached:%s\n", missed.empty() ? " none" : missed.c_str());
    if (total >= 100000) {
        EXPECT_EQ(missed, "") << "a long run reaches every screen";
    }
}

// The dead-end rule itself: a screen that draws nothing and takes no click
// is reported; screens that wait for the player but answer a right click
// are not.
TEST(soak, a_screen_that_stops_answering_is_reported) {
    struct state_case {
        const char* what;
        std::function<void()> enter;
        bool dead;
    } cases[] = {
        {"a puzzle screen naming no puzzle", [] { program = "puzzle"; puzzle_name = ""; }, true},
        {"a game screen naming no game", [] { program = "game"; game_name = ""; }, true},
        {"a reward not built yet", [] { program = "mandel"; reward_return_program = "game_book"; }, false},
        {"a puzzle's notes page", [] { puzzle_name = "lights"; return_program = "scene"; program = "puzzle_notes"; },
         false},
        {"the kaleidoscope", [] { game_name = "cans"; reward_return_program = "game_book"; start_reward(); }, false},
    };
    long keep = dead_end_passes;
    dead_end_passes = 400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness_start();
        harness_give_character("Zelby");
        player_icon.x1 = 10;
        player_icon.y1 = 768 - picture_height(player_icon.img) - 10;
        player_icon.x2 = 10 + picture_width(player_icon.img);
        player_icon.y2 = 768 - 10;
        program = "title";
        harness_pass(2);
        program = "scene";
        go_to_scene(40);
        c.enter();
        soak_rng r(7);
        dead_end_watch watch;
        harness_set_refill([&] {
            avoid_corner_icon = watch.since >= 100;
            queue_input(r);
        });
        std::string report;
        std::string start = screen_key();
        bool left = false;
        try {
            for (int k = 0; k < 3 * dead_end_passes && report.empty() && !left; k++) {
                main_pass();
                if (watch.step()) {
                    report = ask_the_screen(watch, 7);
                    left = report.empty();
                }
                if (watch.anchor != start) left = true;
            }
        } catch (const program_ended& e) {
            left = true;   // quit from the menu
        }
        EXPECT_EQ(left, !c.dead);
        harness_set_refill(nullptr);
        avoid_corner_icon = false;
        EXPECT_EQ(!report.empty(), c.dead) << report;
    }
    dead_end_passes = keep;
}

}  // namespace
