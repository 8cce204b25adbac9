// The whole game as a new player plays it: the title, the character choice
// and the intro, then the walk through the world's own ways, every puzzle
// solved where the world puts it and every game played to its mastery and
// through its reward, a quit half-way through the quit dialog and a start
// again with the same character, until scene 27's left exit is open.
//
// Only input reaches the game: keys, clicks and the virtual clock of the
// main loop's passes. The moves are the shared solvers of tests/solve/.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/rows.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "solve/solve.h"
#include "world/menu.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// ---------------------------------------------------------------- waiting

// A screen that a mastered game's fourth win starts.
bool is_reward_screen(const std::string& p) {
    for (int i = 1; i <= reward_count; i++)
        if (p == reward_table[i].screen) return true;
    return false;
}

// Screens that end by themselves as time goes by.
bool is_passing_screen(const std::string& p) {
    for (const app_row* r : app_rows_of(ROW_SCREEN))
        if (r->passes_by && p == r->name) return true;
    return false;
}

bool is_tuning_screen(const std::string& p) {
    for (const app_row* r : app_rows_of(ROW_TUNING))
        if (p == r->name) return true;
    return false;
}

// Lets queued input be taken, then time go by while a passing screen runs.
void settle() {
    harness_settle();
    for (int i = 0; i < 2000 && is_passing_screen(program); i++) harness_pass();
}

void right_click() {
    harness_click(512, 384, 2);
    settle();
}

void click_hotspot(int k) {
    const scene_type& s = scenes[scene];
    int index = k == 2 ? s.hotspot2 : s.hotspot1;
    ASSERT_NE(index, 0) << "scene " << scene << " has no hotspot " << k;
    const hotspot_type& h = hotspots[index];
    harness_click((h.x1 + h.x2) / 2, (h.y1 + h.y2) / 2);
    settle();
}

// Clicks the visible hotspot of the current scene that opens `name`.
void click_hotspot_of(const std::string& name) {
    const scene_type& s = scenes[scene];
    for (int k = 1; k <= 2; k++) {
        int index = k == 2 ? s.hotspot2 : s.hotspot1;
        if (index && hotspots[index].game == name && hotspot_is_visible(scene, k)) {
            click_hotspot(k);
            return;
        }
    }
    ADD_FAILURE() << "no visible hotspot for " << name << " in scene " << scene;
}

bool solved(const std::string& name) { return puzzle_is_solved(name) == 1; }
bool mastered(const std::string& name) { return game_row_of(name) && games[game_row_of(name)].state == 3; }

// Whatever screen the world has opened, plays it out back to the walk: an
// unsolved puzzle is solved, an unmastered game mastered, a reward left,
// and a finished puzzle or game left by its right click.
void follow() {
    for (int guard = 0; guard < 200 && program != "scene"; guard++) {
        if (is_passing_screen(program)) {
            settle();
        } else if (program == "puzzle") {
            if (!solved(puzzle_name)) {
                solver_fn solve = puzzle_solver(puzzle_name);
                ASSERT_NE(solve, nullptr) << puzzle_name;
                std::string name = puzzle_name;
                harness_pass();
                solve();
                ASSERT_TRUE(solved(name)) << "the solver left " << name << " unsolved";
                settle();
            } else {
                std::string name = puzzle_name;
                right_click();
                // a first solution's finale may hold the screen a while
                if (program == "puzzle" && puzzle_name == name) harness_pass(50);
            }
        } else if (program == "game") {
            if (!mastered(game_name)) {
                solver_fn master = game_solver(game_name);
                ASSERT_NE(master, nullptr) << game_name;
                std::string name = game_name;
                harness_pass();   // the game's first frame: its buttons and board
                master();
                ASSERT_TRUE(mastered(name)) << "the solver left " << name << " unmastered";
                EXPECT_TRUE(is_reward_screen(program)) << name << " ends on " << program;
            } else {
                right_click();
            }
        } else if (is_reward_screen(program) || is_tuning_screen(program) || program == "menu" ||
                   program == "how_to_play" || program == "how_to_win" || program == "puzzle_notes") {
            right_click();
        } else {
            ADD_FAILURE() << "the playthrough does not know the screen " << program;
            return;
        }
    }
    ASSERT_EQ(program, "scene") << "still on " << program << " (" << puzzle_name << "/" << game_name << ")";
}

// ---------------------------------------------------------------- the walk

// One move the player can make from a scene: a key, a click on a hotspot,
// a right click, or a rock to roll away first.
struct walk_move {
    int to = 0;
    int key = 0;        // an arrow key
    int hotspot = 0;    // 1 or 2: a click on it
    bool right = false;
    int rock = 0;       // a hotspot to click first while the rock is in its place
};

// Where a right click in a scene leads.
const std::map<int, int> right_click_ways = {{59, 54}, {14, 12}, {50, 15}, {94, 15}, {93, 6},
                                             {76, 81}, {81, 88}, {92, 90}, {90, 77}, {89, 51}, {91, 63}};

// Scenes that open their puzzle every time the player arrives: only walked
// into on purpose.
bool always_opens(int n) { return n == 26 || n == 28 || n == 83; }

std::vector<walk_move> moves_from(int s) {
    std::vector<walk_move> out;
    const scene_type& sc = scenes[s];
    auto add_key = [&](int to, int key) {
        if (to > 0) out.push_back({to, key});
    };
    add_key(sc.f, KEY_UP);
    add_key(sc.b, KEY_DOWN);
    add_key(sc.l, KEY_LEFT);
    add_key(sc.r, KEY_RIGHT);
    // Hotspots that move straight to another place (the green door's fades in between).
    for (int k = 1; k <= 2; k++) {
        int index = k == 2 ? sc.hotspot2 : sc.hotspot1;
        if (!index) continue;
        const hotspot_type& h = hotspots[index];
        if (h.new_scene <= 0 || !h.game.empty() || !hotspot_is_visible(s, k)) continue;
        if (s == 50 || s == 89 || s == 59 || s == 8 || s == 42 || s == 92 || s == 61) continue;
        if ((s == 51 || s == 10 || s == 88) && k == 1) continue;
        walk_move m;
        m.to = h.new_scene;
        m.hotspot = k;
        out.push_back(m);
    }
    auto rc = right_click_ways.find(s);
    if (rc != right_click_ways.end()) {
        walk_move m;
        m.to = rc->second;
        m.right = true;
        out.push_back(m);
    }
    // The rocks: rolled away, they open a way on.
    if (s == 51 && overlay_is_visible(51)) out.push_back({89, 0, 2, false, 1});
    if (s == 88 && overlay_is_visible(88) && hotspot_is_visible(88, 1)) out.push_back({81, 0, 2, false, 1});
    if (s == 61 && overlay_is_visible(61)) out.push_back({67, KEY_UP, 0, false, 1});
    return out;
}

// The first move of a shortest way from the current scene to `target`.
bool first_move_to(int target, walk_move& first) {
    std::map<int, walk_move> came;   // scene -> the first move of the way there
    std::deque<int> todo = {scene};
    std::map<int, bool> seen = {{scene, true}};
    while (!todo.empty()) {
        int s = todo.front();
        todo.pop_front();
        for (const walk_move& m : moves_from(s)) {
            if (seen[m.to]) continue;
            if (always_opens(m.to) && m.to != target) continue;
            seen[m.to] = true;
            came[m.to] = s == scene ? m : came[s];
            if (m.to == target) {
                first = came[m.to];
                return true;
            }
            todo.push_back(m.to);
        }
    }
    return false;
}

void make_move(const walk_move& m) {
    if (m.rock && overlay_is_visible(scene)) {
        click_hotspot(m.rock);
        if (program != "scene") return;
    }
    if (m.key) {
        harness_key(m.key);
        settle();
    } else if (m.hotspot) {
        click_hotspot(m.hotspot);
    } else if (m.right) {
        right_click();
    }
}

long moves_made = 0;

// Walks to `target` by the world's ways. Whatever opens on the way (a
// puzzle of a scene passed through) is played out first. Answers with the
// player in the target scene; a puzzle or animation that arriving there
// opens is left running.
void walk_to(int target) {
    for (int step = 0; step < 300; step++) {
        if (program != "scene") {
            if (scene == target) return;
            follow();
            if (::testing::Test::HasFatalFailure()) return;
            continue;
        }
        if (scene == target) return;
        walk_move m;
        ASSERT_TRUE(first_move_to(target, m)) << "no way from scene " << scene << " to " << target;
        make_move(m);
        moves_made++;
    }
    FAIL() << "did not reach scene " << target << " (in " << scene << ")";
}

// ---------------------------------------------------------------- the player's goals

enum how_entered {
    arriving,        // arriving in the scene opens it
    its_hotspot,     // a click on the scene's hotspot for it
    the_box,         // scene 73's box, opened by its three marks
    the_rock,        // scene 10's rock, rolled away from the game
    the_door,        // scene 96's door, opened by its keypad
};

struct goal {
    const char* name;
    bool puzzle;
    int scene;
    how_entered how;
};

// The order a player might take the world in; each goal's way is open by
// the time it comes. "fn" and "alpha" follow their puzzles by themselves.
const goal goals[] = {
    {"lights", true, 32, arriving},     {"cubes", true, 35, arriving},      {"hexagon2", true, 4, arriving},
    {"nim2d", false, 4, its_hotspot},   {"pairs", true, 38, arriving},      {"cans", false, 38, its_hotspot},
    {"bs", false, 80, its_hotspot},     {"boxes", false, 87, its_hotspot},  {"tunes", true, 83, arriving},
    {"soma", true, 59, its_hotspot},    {"dom", false, 14, its_hotspot},    {"oct", true, 18, arriving},
    {"hidden", true, 19, arriving},     {"draughts", false, 60, its_hotspot}, {"queens", true, 3, arriving},
    {"nim3d", false, 2, its_hotspot},   {"mancala", false, 93, its_hotspot}, {"code", true, 8, its_hotspot},
    {"cards", false, 73, the_box},      {"pawns", false, 10, the_rock},     {"colours", true, 42, its_hotspot},
    {"senet", false, 76, its_hotspot},  {"sums", true, 89, its_hotspot},    {"swap", true, 62, arriving},
    {"xox", false, 62, its_hotspot},    {"words", true, 92, its_hotspot},   {"links", false, 96, the_door},
    {"seq", true, 28, arriving},        {"coins", true, 26, arriving},      {"chess", false, 50, its_hotspot},
};
// Half-way, inside this puzzle, the player quits and comes back: the
// progress file brings the player back into it, its save file the board.
const std::string quit_inside = "code";

bool done(const goal& g) { return g.puzzle ? solved(g.name) : mastered(g.name); }

void enter(const goal& g) {
    walk_to(g.scene);
    if (::testing::Test::HasFatalFailure() || program != "scene") return;
    harness_pass();
    switch (g.how) {
    case arriving:
        break;
    case its_hotspot:
        click_hotspot_of(g.name);
        break;
    case the_box:   // the three marks in their order, then the cards in the open box
        for (auto [x, y] : {std::pair{666, 195}, std::pair{687, 217}, std::pair{706, 252}}) harness_click(x, y);
        settle();
        click_hotspot_of(g.name);
        break;
    case the_rock:
        click_hotspot(1);
        click_hotspot_of(g.name);
        break;
    case the_door:   // the code the links' clue gives
        for (int d : {6, 0, 9, 3}) {
            if (d == 0) {
                harness_click(503, 430);
            } else {
                int r = (d - 1) / 3, c = (d - 1) % 3;
                harness_click(415 + 59 * c + 29, 237 + 55 * r + 27);
            }
        }
        settle();
        click_hotspot_of(g.name);
        break;
    }
}

void play(const goal& g) {
    SCOPED_TRACE(std::string("goal ") + g.name);
    struct timer {
        const char* name;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        long passes = harness_passes();
        ~timer() {
            std::printf("playthrough: %-9s %6.1f s %7ld passes\n", name,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                        harness_passes() - passes);
        }
    } t{g.name};
    if (done(g)) return;
    enter(g);
    if (::testing::Test::HasFatalFailure()) return;
    follow();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(done(g)) << g.name << " not done after playing it (on " << program << ", scene " << scene << ")";
}

// ---------------------------------------------------------------- start, quit, start again

int run_until(bool (*cond)(), int max = 3000) {
    for (int i = 1; i <= max; i++) {
        harness_pass();
        if (cond()) return i;
    }
    return -1;
}

// From the title to the choice, then a click on character k.
void choose_character(int k) {
    harness_click(5, 5);   // the title
    ASSERT_GT(run_until([] { return program == "icons"; }), 0);
    harness_click(5, 5);   // the icons' fade
    ASSERT_GT(run_until([] { return icons_state == 1; }), 0);
    harness_settle();
    const icons_row_type& r = icons_table[k];
    harness_click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    harness_settle();
    ASSERT_GT(run_until([] { return program != "icons" && program != "anim"; }), 0);
}

// The corner icon's menu, its options page, and the slide switched off.
void switch_slides_off() {
    harness_click((player_icon.x1 + player_icon.x2) / 2, (player_icon.y1 + player_icon.y2) / 2);
    settle();
    ASSERT_EQ(program, "menu");
    harness_click(menu_bx() + 150, menu_by() + 79 + 28);   // "options"
    settle();
    ASSERT_EQ(program, "options");
    harness_click(761 + 60, 159 + 37);   // slide: off
    settle();
    EXPECT_EQ(option_slide, 0);
    right_click();   // back to the menu
    right_click();   // and to the walk
    ASSERT_EQ(program, "scene");
}

void quit_through_the_dialog() {
    harness_key(KEY_ESCAPE);
    harness_click(560, 380);   // "yes"
    EXPECT_EQ(harness_run_until_exit(20), 0);
}

std::vector<std::string> file_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.push_back(cur);
            cur.clear();
            i++;
        } else {
            cur += text[i];
        }
    }
    return lines;
}

TEST(playthrough, a_new_player_finishes_the_whole_game) {
    harness_start();
    const int character = 1;
    choose_character(character);
    ASSERT_EQ(program, "intro") << "a new player reads the intro";
    right_click();
    ASSERT_EQ(program, "scene");
    ASSERT_EQ(scene, 33);
    switch_slides_off();
    const std::string name = player_icon.name;
    const std::string folder = harness_dir();

    int played = 0;
    for (const goal& g : goals) {
        if (g.name == quit_inside) {
            enter(g);
            ASSERT_EQ(program, "puzzle");
            ASSERT_EQ(puzzle_name, quit_inside);
            harness_pass(5);
            quit_through_the_dialog();
            // The program again, the same character: back inside the puzzle.
            harness_start_in(folder);
            choose_character(character);
            ASSERT_EQ(player_icon.name, name);
            EXPECT_EQ(program, "puzzle");
            EXPECT_EQ(puzzle_name, quit_inside);
            EXPECT_EQ(option_slide, 0) << "the options are kept";
            for (int k = 0; k < played; k++) EXPECT_TRUE(done(goals[k])) << goals[k].name << " kept over the restart";
        }
        play(g);
        if (::testing::Test::HasFatalFailure()) return;
        played++;
    }
    for (int i = 1; i <= world_puzzles; i++) EXPECT_EQ(puzzles[i].solved, 1) << puzzles[i].name;
    for (int i = 1; i <= world_games; i++) EXPECT_EQ(games[i].state, 3) << games[i].name;
    // The end: back to scene 27, whose left exit the sixteen games opened.
    walk_to(27);
    ASSERT_EQ(program, "scene");
    harness_pass(2);
    EXPECT_EQ(scenes[27].l, 26);
    if (const char* keep = std::getenv("QUILLORA_PLAYTHROUGH_SHOT")) harness_shot(keep);
    // The left arrow is drawn and takes the player through: into the coins,
    // which open on every arrival, and back.
    const arrow_type& left = arrows[3];
    harness_click((left.x1 + left.x2) / 2, (left.y1 + left.y2) / 2);
    settle();
    EXPECT_EQ(scene, 26);
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "coins");
    right_click();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 27);

    // The progress file says so too.
    quit_through_the_dialog();
    std::vector<std::string> lines = file_lines(harness_read_file(folder + "/" + name + ".txt"));
    ASSERT_EQ(lines.size(), 71u);
    EXPECT_EQ(lines[0], "1111111111111111") << "every puzzle found";
    EXPECT_EQ(lines[1], "1111111111111111") << "every puzzle solved";
    for (int i = 1; i <= world_games; i++) EXPECT_EQ(lines[2 + 2 * (i - 1)], "3") << "game " << i << " mastered";
    EXPECT_EQ(lines[34], "scene");
    EXPECT_EQ(lines[35], "27");
    std::printf("playthrough: %ld moves in the walk, %ld passes\n", moves_made, harness_passes());
}

}  // namespace
