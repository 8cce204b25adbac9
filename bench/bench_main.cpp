// Frame-cost benchmark: runs every screen headless on the software renderer
// for a fixed number of passes, idle and with the mouse moving, and prints
// the CPU cost of a pass against a floor measured in the same run.
//
//   quillora-bench [--passes N] [--csv FILE] [--only TEXT] [--slow MS] [--list] [--each-alone]
//
// Every row starts the game afresh and sets up all its screen needs, so a
// row measures the same alone as in the full run.
// --only times the floor and the screen named TEXT (or else the screens
// whose name holds TEXT), then stops (no Wizards, no memory walk, no table
// file): for comparing one row.
// --slow MS prints every timed pass slower than MS, to find which pass it is.
// --list names the rows; --each-alone runs every row alone (--only NAME) in
// a program of its own and fails when one of them does (the tests do, with
// a few passes). The peak memory comes from a program of its own too
// (--memory-walk): one session through every screen and every scene.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/boxes.h"
#include "games/dom.h"
#include "games/alpha.h"
#include "games/fn.h"
#include "games/mancala.h"
#include "games/xox.h"
#include "games/xox_tune.h"
#include "games/nim2d.h"
#include "games/nim3d.h"
#include "games/cans.h"
#include "games/pawns.h"
#include "games/draughts.h"
#include "games/links.h"
#include "games/senet.h"
#include "chess_positions.h"
#include "games/cards_play.h"
#include "app/rows.h"
#include "harness.h"
#include "tools_shared.h"
#include "rewards/reward.h"
#include "shell/helpers.h"
#include "shell/tables.h"
#include "shell/fades.h"
#include "shell/movies.h"
#include "world/anims.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

const auto process_start = std::chrono::steady_clock::now();
double slow_ms = 0;   // --slow

// Reads the CPU time used by the whole process, all its threads together, so time spent asleep or
// waiting does not count. Two seconds and 500000 nanoseconds come out as 2000 + 0.5 = 2000.5 ms.
// Only differences between two readings are used.
double cpu_ms() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// One line of the screen table. The floor's row leaves `first` at its default, so that column
// reads 0.000 for it.
struct row {
    std::string screen;
    std::string input;
    double median = 0, worst = 0;
    double first = 0;   // the first pass, which loads the screen's pictures
};

// What one call of measure gives back, in milliseconds of CPU time. main copies it into a row and
// adds the first pass itself.
struct stats {
    double median, worst;
};

stats measure(int passes, bool moving, const std::function<void()>& before_pass) {
    std::vector<double> t;
    t.reserve(passes);
    for (int i = 0; i < passes; i++) {
        if (moving) harness_move(200 + (i * 37) % 600, 150 + (i * 23) % 450);
        double a = cpu_ms();
        if (before_pass) before_pass();
        main_pass();
        t.push_back(cpu_ms() - a);
        if (slow_ms > 0 && t.back() > slow_ms)
            std::printf("  slow pass %d of %s: %.3f ms (now in %s)\n", i + 1, moving ? "mouse moving" : "idle", t.back(),
                        program.c_str());
    }
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.back()};
}

void choose_player(const std::string& name) { player_icon.name = name; }

// Wall time since `a`, used for the Wizards' moves. cpu_ms is kept for the screens, so the two
// kinds of figure should not be compared directly.
double ms_since(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
}

// The king-escape Wizard's slowest move over random games: the player's
// side moves at random, the Wizard answers, until the round ends.
double fn_slowest_wizard_ms(int games) {
    double worst = 0;
    // Sets every byte of the board to 255 once, before the first fn_reset. The later rounds start
    // from fn_reset alone.
    std::memset(fn_board, 255, sizeof fn_board);
    for (int g = 0; g < games; g++) {
        // A seed for each round makes round g play from the same random numbers whatever happened
        // in the rounds before it.
        seed_rnd(uint32_t(7000 + g));
        fn_reset();
        int mover = 1;
        // `3 - mover` swaps sides 1 and 2. The limit of 120 plies ends rounds in which random play
        // never brings fn_king_status away from 0.
        for (int ply = 0; ply < 120 && fn_king_status() == 0; ply++, mover = 3 - mover) {
            if (mover != fn_player_side) {
                auto a = std::chrono::steady_clock::now();
                fn_wizard_move();
                worst = std::max(worst, ms_since(a));
            } else {
                // Collects the legal moves by trying every pair of squares. `(r == r2) != (c ==
                // c2)` holds when exactly one coordinate stays the same, so fn_try_move is asked
                // only about straight moves and never about standing still.
                std::vector<int> moves;
                for (int r = 1; r <= 9; r++)
                    for (int c = 1; c <= 9; c++)
                        for (int r2 = 1; r2 <= 9; r2++)
                            for (int c2 = 1; c2 <= 9; c2++)
                                if ((r == r2) != (c == c2) && fn_try_move(r, c, r2, c2, mover))
                                    moves.push_back(((r * 10 + c) * 10 + r2) * 10 + c2);
                // With nothing to move, the turn passes: `continue` still runs the loop's step,
                // which swaps the mover. It also keeps rand_int from being asked for an index into
                // an empty list.
                if (moves.empty()) continue;
                // A move is packed as four decimal digits, which works because the coordinates run
                // from 1 to 9. From (3, 5) to (3, 8) is 3538, and the divisions below take it
                // apart again as 3, 5, 3 and 8.
                int m = moves[rand_int(0, int(moves.size()) - 1)];
                int r = m / 1000, c = m / 100 % 10, r2 = m / 10 % 10, c2 = m % 10;
                // The chosen move is tried once more because the search above went on to try
                // others after it. The capture squares read below must belong to this move, not to
                // the last one probed.
                fn_try_move(r, c, r2, c2, mover);
                fn_board[r2][c2] = fn_board[r][c];
                fn_board[r][c] = 0;
            }
            // Takes captured pieces off for both sides, after the player's move made here and
            // after the Wizard's. Row 0 means no capture, as the board's rows start at 1.
            if (fn_cap1_row) fn_board[fn_cap1_row][fn_cap1_col] = 0;
            if (fn_cap2_row) fn_board[fn_cap2_row][fn_cap2_col] = 0;
        }
    }
    return worst;
}

struct screen_case {
    std::string name;
    std::function<void()> setup;
    std::function<void()> every_pass;   // keeps the screen on (for screens that hand over)
};

// ---------------------------------------------------------------- the rows

// Every row starts the game afresh (fresh_start), so that a row measures the
// same alone (--only) as in the full run; its setup then makes all the rest
// of what its screen needs, as a player would have it.

void open_scene(int n) {
    program = "scene";
    go_to_scene(n);
}

// A puzzle as the walk leaves it: standing in its own scene (whose picture
// some puzzles draw, and the lights intro fades from) when it has one.
void open_puzzle(const char* name) {
    int k = puzzle_row_of(name);
    if (k && puzzles[k].scene > 0) {
        scene = puzzles[k].scene;
        scene_img = load_scene_image(scene);   // as the puzzle book opens it
    }
    puzzles[k].found = 1;
    return_program = "scene";
    program = "puzzle";
    puzzle_name = name;
}

// A found game with its clue's puzzle solved (cans loads in scene 38, which
// opens the pairs puzzle while that is unsolved).
void open_game(const char* name) {
    if (int row = game_row_of(name)) have_game(row);
    return_program = "scene";
    program = "game";
    game_name = name;
}

// A game's reward as mastering it starts it, back to the walk at its end.
void open_reward(const char* game) {
    game_name = game;
    reward_return_program = "scene";
    start_reward();
}

// The shell's and the world's screens, then the game's own rows: every
// puzzle, game, tuning screen and reward, read from the game's screen rows.
std::vector<screen_case> make_screens() {
    std::vector<screen_case> screens = {
        {"title", [] { program = "title"; }, nullptr},
        {"icons", [] { program = "icons"; }, nullptr},
        {"scene 2", [] { open_scene(2); }, nullptr},
        {"scene 40", [] { open_scene(40); }, nullptr},
        {"scene 78", [] { open_scene(78); }, nullptr},
        {"game book", [] { program = "game_book"; }, nullptr},
        {"puzzle book", [] { program = "puzzle_book"; }, nullptr},
        {"menu", [] { program = "menu"; return_program = "scene"; }, nullptr},
        {"options", [] { program = "options"; }, nullptr},
        {"credits", [] { program = "credits"; }, nullptr},
        {"rules page", [] { program = "how_to_play"; game_name = games[1].name; }, nullptr},
        {"story page", [] { program = "intro"; }, nullptr},
        {"tutorial", [] { program = "tute"; game_name = "bs"; }, nullptr},
        {"green door crossfade", [] { program = "green_door_crossfade"; }, nullptr},
        {"puzzle notes", [] { program = "puzzle_notes"; puzzle_name = "swap"; }, nullptr},
        {"hints page", [] { program = "how_to_win"; game_name = "bs"; }, nullptr},
        {"rock animation", [] {
             program = "scene";
             go_to_scene(51);
             overlay_show(51);
             hotspot_show(51, 1);
             hotspot_hide(51, 2);
             start_overlay_anim("51_rock", 0);
         }, nullptr},
        {"chess movie", [] { game_name = "chess"; movie_state = 0; program = "chess_movie"; }, nullptr},
        {"chess crossfade", [] { chess_crossfading = 0; program = "chess_crossfade"; }, nullptr},
        {"fn crossfade", [] { fn_crossfading = 0; program = "fn_crossfade"; }, nullptr},
        {"alpha crossfade", [] { alpha_crossfading = 0; program = "alpha_crossfade"; }, nullptr},
    };
    auto labelled = [](std::string label, const app_row* r) {
        return r->bench_note ? label + " (" + r->bench_note + ")" : label;
    };
    for (const app_row* r : app_rows_of(ROW_PUZZLE)) {
        const char* name = r->name;
        screens.push_back({labelled(std::string("puzzle ") + name, r), [name] { open_puzzle(name); }, r->bench_pass});
    }
    for (const app_row* r : app_rows_of(ROW_GAME)) {
        const char* name = r->name;
        screens.push_back({labelled(std::string("game ") + name, r), [name] { open_game(name); }, r->bench_pass});
    }
    for (const app_row* r : app_rows_of(ROW_TUNING)) {
        const char *name = r->name, *game = r->game;
        screens.push_back({labelled(std::string(game) + " tuning", r),
                           [name, game] {
                               program = name;
                               game_name = game;
                           },
                           r->bench_pass});
    }
    for (const app_row* g : app_rows_of(ROW_GAME)) {
        const app_row* r = app_reward_of(g->name);
        if (!r) continue;
        const char* game = g->name;
        std::string label = r->frame ? std::string("reward ") + r->name : std::string(r->name) + " " + game;
        screens.push_back({labelled(label, r), [game] { open_reward(game); }, r->bench_pass});
    }
    return screens;
}
const std::vector<screen_case>& bench_screens() {
    static const std::vector<screen_case> screens = make_screens();
    return screens;
}


// --only: the row of that name, or else every row whose name holds it.
std::string only;

bool wanted(const std::string& name) {
    if (only.empty()) return true;
    for (const screen_case& s : bench_screens())
        if (only == s.name) return only == name;
    return name.find(only) != std::string::npos;
}

// The game started again, as a player has it past the title: the title's
// background (every book, page and menu draws it) and the pointer on. The
// previous start's folder goes.
void fresh_start() {
    harness_start_afresh(1);
    choose_player("bench");
    title_bgd_img = load_picture("images/title/bgd.png", 0);
    pointer_on = 1;
}

// --each-alone: every row in a program of its own (--only NAME), a few at a
// time; fails when any of them does.
int run_each_alone(int passes) {
    std::string pass_text = std::to_string(passes);
    std::vector<std::string> names;
    for (const screen_case& s : bench_screens()) names.push_back(s.name);
    const int most = children_at_once();
    std::map<pid_t, std::string> running;
    std::vector<std::string> failed;
    size_t next = 0;
    while (next < names.size() || !running.empty()) {
        while (int(running.size()) < most && next < names.size()) {
            const std::string& name = names[next++];
            if (pid_t pid = spawn_self({"--only", name, "--passes", pass_text}))
                running[pid] = name;
            else
                failed.push_back(name + " (not started)");
        }
        int st = 0;
        pid_t pid = wait(&st);
        if (pid <= 0) break;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
            std::fprintf(stderr, "%s: alone, the row failed (%s %d)\n", it->second.c_str(),
                         WIFEXITED(st) ? "status" : "signal", WIFEXITED(st) ? WEXITSTATUS(st) : WTERMSIG(st));
            failed.push_back(it->second);
        }
        running.erase(it);
    }
    std::printf("%zu of %zu rows ran alone\n", names.size() - failed.size(), names.size());
    return failed.empty() ? 0 : 1;
}


// --memory-walk: one session, as a player's, through every row's screen (its
// setup, then a quarter of the timed passes) and then every scene.
int memory_walk(int passes) {
    fresh_start();
    try {
        for (const screen_case& s : bench_screens()) {
            s.setup();
            std::string started = program;
            for (int i = 0; i < std::max(10, passes / 4); i++) {
                if (program != started) s.setup();
                if (s.every_pass) s.every_pass();
                main_pass();
            }
        }
        program = "scene";
        for (int n = 2; n <= 96; n++) {
            go_to_scene(n);
            program = "scene";
            main_pass();
        }
    } catch (const program_ended& e) {
        std::fprintf(stderr, "memory walk: the program ended (%d)\n", e.code);
        return 1;
    }
    // The high-water mark of this program's own memory.
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (!std::strncmp(line, "VmHWM:", 6)) kb = std::atol(line + 6);
        std::fclose(f);
    }
    std::printf("%.1f\n", kb / 1024.0);
    return 0;
}

// The peak memory of --memory-walk in a program of its own, in MiB (0 when
// it failed). The child reports its own high-water mark: its rusage would
// count the parent's, which it shared until it started.
double memory_walk_peak_mb(int passes) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    pid_t pid = spawn_self({"--memory-walk", "--passes", std::to_string(passes)}, fds[1], fds[0]);
    close(fds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; pid && (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(fds[0]);
    if (!pid) return 0;
    int st = 0;
    if (waitpid(pid, &st, 0) != pid || !WIFEXITED(st) || WEXITSTATUS(st) != 0) return 0;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return std::atof(text.c_str() + (text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1));   // its last line
}

}  // namespace

int main(int argc, char** argv) {
    int passes = 200;
    std::string csv = "bench.csv";
    int each_alone = 0, memory = 0;
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "--passes") && i + 1 < argc) passes = std::max(10, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--csv") && i + 1 < argc) csv = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else if (!std::strcmp(argv[i], "--slow") && i + 1 < argc) slow_ms = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--each-alone")) each_alone = 1;
        else if (!std::strcmp(argv[i], "--memory-walk")) memory = 1;
        else if (!std::strcmp(argv[i], "--list")) {
            for (const screen_case& s : bench_screens()) std::printf("%s\n", s.name.c_str());
            return 0;
        }
    }
    if (each_alone) return run_each_alone(passes);
    if (memory) return memory_walk(passes);
    // The harness runs in a temporary folder of its own: the table's path is
    // taken from where the benchmark was started.
    csv = std::filesystem::absolute(csv).string();

    harness_start(1);
    main_pass();
    double first_present_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - process_start).count();
    choose_player("bench");
    int ended = 0;

    std::vector<row> rows;
    picture* floor_pic = load_picture("images/title/bgd.png");
    program = "bench floor";
    auto floor_pass = [&] { draw_picture(floor_pic, 0, 0); };
    stats floor = measure(passes, false, floor_pass);
    rows.push_back({"floor (one full-screen picture)", "idle", floor.median, floor.worst});

    for (const screen_case& s : bench_screens()) {
        if (!wanted(s.name)) continue;
        fresh_start();
        try {
            for (bool moving : {false, true}) {
                s.setup();
                double a = cpu_ms();
                main_pass();   // first frame loads the screen's pictures
                double first = cpu_ms() - a;
                std::string started = program;
                stats st = measure(passes, moving, [&] {
                    if (program != started) s.setup();
                    if (s.every_pass) s.every_pass();
                });
                rows.push_back({s.name, moving ? "mouse moving" : "idle", st.median, st.worst, first});
            }
        } catch (const program_ended& e) {
            std::fprintf(stderr, "%s: the program ended (%d)\n", s.name.c_str(), e.code);
            ended++;
        }
    }

    if (!only.empty()) {
        std::printf("%-34s %-13s %10s %10s %10s %8s\n", "screen", "input", "median ms", "worst ms", "first ms", "x floor");
        for (const row& r : rows)
            std::printf("%-34s %-13s %10.3f %10.3f %10.3f %8.2f\n", r.screen.c_str(), r.input.c_str(), r.median, r.worst,
                        r.first, floor.median > 0 ? r.median / floor.median : 0.0);
        return ended ? 1 : 0;
    }

    // Peak memory of one session through every screen and every scene, in a
    // program of its own (the starts of the rows above each leave their
    // pictures behind).
    double peak_mb = memory_walk_peak_mb(passes);
    fresh_start();

    // The Wizards' slowest moves.
    std::vector<std::pair<std::string, double>> wizards;
    {
        double worst = 0;
        for (int remaining = 1; remaining <= 30; remaining++) {
            auto a = std::chrono::steady_clock::now();
            volatile int r = nim2d_plan(remaining);
            (void)r;
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"nim2d", worst});
    }
    {
        double worst = 0;
        for (int a1 = 0; a1 <= 7; a1++)
            for (int b = 0; b <= 7; b++)
                for (int c = 0; c <= 7; c++) {
                    int heaps[4] = {0, a1, b, c};
                    int heap = 0, count = 0;
                    auto a = std::chrono::steady_clock::now();
                    nim3d_plan(heaps, heap, count);
                    worst = std::max(worst,
                                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
                }
        wizards.push_back({"nim3d", worst});
    }
    wizards.push_back({"fn", fn_slowest_wizard_ms(1000)});
    double alpha_lookup_us = 0;
    {
        // The letters Wizard over random rounds: random letters on random
        // squares for the player, the Wizard answering, every move timed.
        double worst = 0;
        for (int round = 0; round < 2000; round++) {
            seed_rnd(uint32_t(9000 + round));
            alpha_reset();
            while (!alpha_board_full()) {
                std::vector<int> empty;
                for (int r = 1; r <= 5; r++)
                    for (int c = 1; c <= 5; c++)
                        if (!alpha_grid[r][c]) empty.push_back(5 * (r - 1) + c);
                int n = empty[rand_int(0, int(empty.size()) - 1)];
                alpha_turn = 0;
                alpha_grid[(n - 1) / 5 + 1][(n - 1) % 5 + 1] = uint8_t(alpha_letter);
                alpha_pick_letter();
                alpha_score_words();
                if (alpha_board_full()) break;
                alpha_turn = 1;
                auto a = std::chrono::steady_clock::now();
                alpha_wizard_move();
                worst = std::max(worst, ms_since(a));
            }
        }
        wizards.push_back({"alpha", worst});
        // One word lookup, the lists already open.
        const char* probes[] = {"cat", "zzz", "tree", "qqqq", "house", "xxxxx"};
        double total = 0;
        const int lookups = 60000;
        for (int i = 0; i < lookups; i++) {
            auto a = std::chrono::steady_clock::now();
            volatile int w = alpha_is_word(probes[i % 6]);
            (void)w;
            total += ms_since(a);
        }
        alpha_lookup_us = 1000.0 * total / lookups;
    }

    {
        // Every total with random cans gone and every opening.
        double worst = 0;
        seed_rnd(17);
        for (int trial = 0; trial < 2000; trial++) {
            for (int k = 1; k <= 20; k++) cans_list[k].visible = rand_int(0, 2) == 0;
            cans_total = rand_int(0, 26);
            cans_opening = rand_int(1, 5);
            cans_beaten_openings = trial % 7 == 0 ? "1234" : "";
            auto a = std::chrono::steady_clock::now();
            volatile int k = cans_choose_can();
            (void)k;
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"cans", worst});
    }
    {
        // Random positions of up to four pieces a side, every roll.
        double worst = 0;
        seed_rnd(18);
        for (int trial = 0; trial < 3000; trial++) {
            for (int& b : senet_board) b = 0;
            for (int side = 1; side <= 2; side++)
                for (int k = rand_int(1, 4); k > 0; k--) senet_board[rand_int(1, 29)] = side;
            senet_wizard_roll = rand_int(1, 6);
            auto a = std::chrono::steady_clock::now();
            volatile int i = senet_best_piece(2);
            (void)i;
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"senet", worst});
    }
    {
        // Fresh deals and positions part played, the Wizard to move.
        double worst = 0;
        seed_rnd(19);
        for (int trial = 0; trial < 2000; trial++) {
            for (int r = 1; r <= 6; r++)
                for (int c = 1; c <= 8; c++) pawns_board[r][c] = 3;
            for (int c = 1; c <= 8; c++) {
                pawns_board[rand_int(1, 3)][c] = 2;
                pawns_board[rand_int(4, 6)][c] = 1;
            }
            pawns_turn = 0;
            auto a = std::chrono::steady_clock::now();
            pawns_wizard_move();
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"pawns", worst});
    }
    {
        // Random positions of up to three pieces a side, men and kings.
        double worst = 0;
        seed_rnd(20);
        static const int cells[14][2] = {{0, 0}, {2, 2}, {2, 4}, {2, 6}, {3, 3}, {3, 5}, {4, 2}, {4, 4},
                                         {4, 6}, {5, 3}, {5, 5}, {6, 2}, {6, 4}, {6, 6}};
        for (int trial = 0; trial < 300; trial++) {
            for (auto& row : draughts_board)
                for (uint8_t& cell : row) cell = 5;
            for (int n = 1; n <= 13; n++) draughts_board[cells[n][0]][cells[n][1]] = 0;
            for (int k = 0; k < 6; k++) {
                int n = rand_int(1, 13);
                draughts_board[cells[n][0]][cells[n][1]] = uint8_t(k < 3 ? rand_int(0, 1) * 2 + 1 : rand_int(0, 1) * 2 + 2);
            }
            auto a = std::chrono::steady_clock::now();
            draughts_wizard_move();   // its second's sleep runs on the harness's virtual clock
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"draughts", worst});
    }
    {
        // Fresh deals with the chain grown at random; the Wizard to move.
        double worst = 0;
        seed_rnd(22);
        for (auto& row : links_grid)
            for (int& cell : row) cell = -1;
        for (int trial = 0; trial < 2000; trial++) {
            links_reset();
            for (int step = rand_int(0, 20); step > 0 && !links_trapped(); step--) links_wizard_move();
            if (links_trapped()) continue;
            auto a = std::chrono::steady_clock::now();
            links_wizard_move();
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"links", worst});
    }
    {
        // Positions from an empty board to a nearly full one, each line kept
        // only when it completes no box (as in play after the greedy takes).
        double worst = 0;
        seed_rnd(24);
        for (int game = 0; game < 20; game++) {
            for (auto& row : boxes_h_lines)
                for (int& l : row) l = 0;
            for (auto& row : boxes_v_lines)
                for (int& l : row) l = 0;
            for (auto& row : boxes_owners)
                for (int& o : row) o = 0;
            for (int step = 0; step < 60; step++) {
                int kind, r, c;
                auto a = std::chrono::steady_clock::now();
                boxes_take_all(2, 0);
                boxes_wizard_choice(kind, r, c);
                worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
                if (kind == 0) break;
                int& line = kind == 1 ? boxes_h_lines[r][c] : boxes_v_lines[r][c];
                line = 1;
                boxes_claim_boxes(1);
            }
        }
        wizards.push_back({"boxes", worst});
    }
    {
        // Rounds on the largest board, the Wizard choosing for both sides'
        // turns in between (a random player domino after each of its own).
        double worst = 0;
        seed_rnd(31);
        for (int game = 0; game < 20; game++) {
            for (auto& row : dom_board)
                for (int& cell : row) cell = 0;
            dom_size = dom_max_size;
            for (int step = 0; step < 40; step++) {
                int r, c;
                auto a = std::chrono::steady_clock::now();
                int left = dom_wizard_choice(r, c);
                worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
                if (left == 1000) break;
                dom_board[r][c] = 2;
                dom_board[r + 1][c] = 3;
                for (int tries = 0; tries < 100; tries++) {
                    int pr = rand_int(1, dom_size), pc = rand_int(1, dom_size - 1);
                    if (dom_board[pr][pc] || dom_board[pr][pc + 1]) continue;
                    dom_board[pr][pc] = 1;
                    dom_board[pr][pc + 1] = 3;
                    break;
                }
            }
        }
        wizards.push_back({"dom", worst});
    }
    {
        // Random deals of the 48 balls over the fourteen dishes, heaps of 14
        // and more included.
        double worst = 0;
        seed_rnd(37);
        for (int trial = 0; trial < 5000; trial++) {
            int counts[14] = {};
            for (int b = 0; b < 48; b++) counts[trial % 3 == 0 && b < 20 ? 1 : rand_int(0, 13)]++;
            auto a = std::chrono::steady_clock::now();
            volatile int d = mancala_wizard_choice(counts);
            (void)d;
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
        }
        wizards.push_back({"mancala", worst});
    }
    {
        // Both machines through whole games, with random tunings for gold.
        double worst = 0;
        seed_rnd(41);
        if (!xox_tiles_read) xox_restore();
        for (int game = 0; game < 200; game++) {
            for (auto& row : xox_board)
                for (int& cell : row) cell = 0;
            xox_move_count = 0;
            for (int code = 0; code <= 12; code++) {
                xox_tunes[code].v = rand_int(-125, 109);
                xox_weights_table[2][code] = code == 12 ? -100 : code == 8 ? -25 : code == 3 ? 100 : 0;
            }
            while (xox_move_count < 9 && !xox_check_win()) {
                auto a = std::chrono::steady_clock::now();
                xox_machine_move(xox_to_move);
                worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
            }
        }
        wizards.push_back({"xox", worst});
    }

    {
        // The chess Wizard over the built-in positions (and every first move
        // in the puzzles) and positions from random play, few to many pieces.
        // The literal search runs on a spread of the same positions (it takes
        // seconds on the full puzzles) and must choose the same moves.
        auto table = chess_builtin_positions();
        auto more = chess_random_positions(2000, 23);
        table.insert(table.end(), more.begin(), more.end());
        std::vector<double> fast_all, fast_some, literal_some;
        int differ = 0;
        for (size_t i = 0; i < table.size(); i++) {
            // The best of three runs: the machine's other work is not the search's cost.
            double f = 1e9;
            for (int run = 0; run < 3; run++) {
                chess_test_restore(table[i]);
                auto a = std::chrono::steady_clock::now();
                chess_best_move();
                f = std::min(f, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
            }
            fast_all.push_back(f);
            if (table[i].pieces > 8 && i % 12 != 0) continue;
            if (table[i].pieces <= 8 && i % 3 != 0) continue;
            int fr = chess_best_from_row, fc = chess_best_from_col, tr = chess_best_to_row, tc = chess_best_to_col;
            chess_test_restore(table[i]);
            auto a = std::chrono::steady_clock::now();
            chess_best_move_literal();
            literal_some.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
            fast_some.push_back(f);
            differ += fr != chess_best_from_row || fc != chess_best_from_col || tr != chess_best_to_row ||
                      tc != chess_best_to_col;
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        auto slowest = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
        std::printf("chess Wizard, fast search over %zu positions: slowest %.3f ms, median %.3f ms\n", fast_all.size(),
                    slowest(fast_all), median(fast_all));
        std::printf("chess Wizard on %zu of them: fast slowest %.3f ms, median %.3f ms; literal slowest %.1f ms, median "
                    "%.1f ms; %d choices differ\n",
                    fast_some.size(), slowest(fast_some), median(fast_some), slowest(literal_some),
                    median(literal_some), differ);
        wizards.push_back({"chess", slowest(fast_all)});
        wizards.push_back({"chess_median", median(fast_all)});
        wizards.push_back({"chess_literal", slowest(literal_some)});
        wizards.push_back({"chess_literal_median", median(literal_some)});
        if (differ) std::printf("chess Wizard: the fast search chose differently from the literal one\n");
    }

    {
        // Every deal played out, the player's side following suit with its
        // first card: the Wizard's slowest card choice.
        double worst = 0;
        int mode = cards_mode, deal = cards_experienced_deal;
        cards_mode = 1;
        for (int d = 1; d <= cards_deal_count; d++) {
            cards_experienced_deal = d;
            cards_deal_hand();
            for (int t = 0; t < 13; t++) {
                for (int guard = 0; guard < 8 && cards_played < 4; guard++) {
                    if (cards_turn == 0 || cards_turn == 2) {
                        auto a = std::chrono::steady_clock::now();
                        cards_wizard_move();
                        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
                        continue;
                    }
                    int slot = -1;
                    for (int k = 0; k < 13 && slot < 0; k++) {
                        int c = cards_hands[cards_turn][k];
                        if (c >= 0 && (cards_played == 0 || cards_suit(c) == cards_suit(cards_trick[0]))) slot = k;
                    }
                    for (int k = 0; k < 13 && slot < 0; k++)
                        if (cards_hands[cards_turn][k] >= 0) slot = k;
                    cards_play_card(slot);
                }
                cards_end_trick();
            }
        }
        cards_mode = mode;
        cards_experienced_deal = deal;
        wizards.push_back({"cards", worst});
    }

    std::printf("%-34s %-13s %10s %10s %10s %8s\n", "screen", "input", "median ms", "worst ms", "first ms", "x floor");
    FILE* out = std::fopen(csv.c_str(), "w");
    if (out) std::fprintf(out, "screen,input,median_ms,worst_ms,first_pass_ms,ratio_to_floor\n");
    for (const row& r : rows) {
        double ratio = floor.median > 0 ? r.median / floor.median : 0;
        std::printf("%-34s %-13s %10.3f %10.3f %10.3f %8.2f\n", r.screen.c_str(), r.input.c_str(), r.median, r.worst,
                    r.first, ratio);
        if (out)
            std::fprintf(out, "%s,%s,%.4f,%.4f,%.4f,%.3f\n", r.screen.c_str(), r.input.c_str(), r.median, r.worst,
                         r.first, ratio);
    }
    std::printf("\nstart to first present: %.1f ms\n", first_present_ms);
    std::printf("peak memory after walking every scene: %.1f MiB\n", peak_mb);
    for (auto& [name, ms] : wizards) std::printf("slowest Wizard move, %s: %.4f ms\n", name.c_str(), ms);
    std::printf("letters game word lookup: %.2f microseconds\n", alpha_lookup_us);
    if (out) {
        std::fprintf(out, "alpha_word_lookup_us,,%.3f,,,\n", alpha_lookup_us);
        std::fprintf(out, "start_to_first_present_ms,,%.2f,,,\n", first_present_ms);
        std::fprintf(out, "peak_memory_mib,,%.1f,,,\n", peak_mb);
        for (auto& [name, ms] : wizards) std::fprintf(out, "wizard_%s_slowest_ms,,%.4f,,,\n", name.c_str(), ms);
        std::fclose(out);
        std::printf("table written to %s\n", csv.c_str());
    }
    platform_stop();
    return ended ? 1 : 0;
}
