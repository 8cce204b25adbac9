#include <gtest/gtest.h>

#include <bitset>
#include <cstdlib>
#include <set>
#include <vector>

#include "drive_util.h"
#include "harness.h"
#include "solve/lights.h"
#include "solve/solve.h"
#include "puzzles/lights.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/tables.h"
#include "shell/progress.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// The lit candles as a set of candle numbers.
std::set<int> lit_set() {
    std::set<int> lit;
    for (int k = 1; k <= 25; k++)
        if (lights_candles[k].visible) lit.insert(k);
    return lit;
}

void all_dark() {
    lights_build_candles();
    for (int k = 1; k <= 25; k++) lights_candles[k].visible = 0;
}

}  // namespace

TEST(lights_rules, press_switches_the_candle_and_its_orthogonal_neighbours) {
    struct press_case {
        int row, col;
        std::set<int> switched;
    };
    const press_case cases[] = {
        {1, 1, {1, 2, 6}},             // corner
        {5, 5, {20, 24, 25}},          // corner
        {1, 3, {2, 3, 4, 8}},          // back edge
        {4, 1, {11, 16, 17, 21}},      // left edge
        {5, 3, {18, 22, 23, 24}},      // front edge
        {3, 3, {8, 12, 13, 14, 18}},   // inside
        {2, 4, {4, 8, 9, 10, 14}},     // inside
    };
    for (const press_case& pc : cases) {
        SCOPED_TRACE(testing::Message() << "press " << pc.row << "," << pc.col);
        all_dark();
        lights_press(pc.row, pc.col);
        EXPECT_EQ(lit_set(), pc.switched);
        lights_press(pc.row, pc.col);   // a second press undoes the first
        EXPECT_TRUE(lit_set().empty());
    }
}

TEST(lights_rules, toggles_outside_the_grid_change_nothing) {
    lights_build_candles();
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 1}, {6, 3}, {2, 0}, {2, 6}, {-1, -1}, {0, 0}})
        lights_toggle(r, c);
    EXPECT_EQ(lit_set().size(), 25u);
    EXPECT_EQ(lights_is_solved(), 1);
    lights_toggle(5, 5);
    EXPECT_EQ(lights_is_solved(), 0);
}

TEST(lights_rules, click_presses_the_first_candle_under_the_pass_position) {
    struct click_case {
        int x, y;
        std::set<int> switched;   // empty: nothing pressed, the click stays
    };
    const click_case cases[] = {
        {346, 426, {1, 2, 6}},               // candle 1, its own corner (bounds inclusive)
        {403, 462, {1, 2, 6}},               // the line candles 1 and 7 share: the lower number wins
        {350, 462, {1, 2, 6}},               // the line candles 1 and 6 share
        {949, 715, {20, 24, 25}},            // candle 25's far corner
        {500, 530, {8, 12, 13, 14, 18}},     // candle 13
        {408, 440, {}},                      // between candles 1 and 2
        {100, 100, {}},                      // the sky
    };
    for (const click_case& cc : cases) {
        SCOPED_TRACE(testing::Message() << "click " << cc.x << "," << cc.y);
        all_dark();
        mouse_x = cc.x;
        mouse_y = cc.y;
        left_click = 1;
        lights_click();
        EXPECT_EQ(lit_set(), cc.switched);
        EXPECT_EQ(left_click, cc.switched.empty() ? 1 : 0);
    }
}

TEST(lights_rules, scramble_leaves_a_dark_candle_and_a_solvable_board) {
    for (uint32_t seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        seed_rnd(seed);
        lights_build_candles();
        lights_reset();
        EXPECT_EQ(lights_resetting, 0);
        ASSERT_EQ(lights_is_solved(), 0);
        std::vector<int> presses;
        ASSERT_TRUE(lights_plan_presses(presses));
        for (int k : presses) lights_press((k - 1) / 5 + 1, (k - 1) % 5 + 1);
        EXPECT_EQ(lights_is_solved(), 1);
    }
}

// ---------------------------------------------------------------- the screen

namespace {

struct lights_screen : testing::Test {
    void SetUp() override {
        harness_start();
        program = "scene";
        harness_pass();
    }
    // Enters scene 32 as the walk does and runs the intro until the board plays.
    void open_puzzle() {
        go_to_scene(32);
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "lights");
        for (int i = 0; i < 400 && lights_stage < 4; i++) harness_pass();
        ASSERT_EQ(lights_stage, 4);
    }
    // Presses candles through clicks until the board is solved.
    void solve_by_clicks() {
        solve_lights();
        ASSERT_EQ(lights_is_solved(), 1);
    }
};

}  // namespace

TEST_F(lights_screen, walked_into_from_scene_33_intro_then_scramble_then_play_and_the_first_solution) {
    // A new player's way in: from scene 33, the left arrow.
    ASSERT_EQ(scenes[33].l, 32);
    go_to_scene(33);
    program = "scene";
    harness_pass(2);
    harness_move(1000, 20);
    harness_key(KEY_LEFT);
    harness_drain();
    for (int i = 0; i < 200 && program != "puzzle"; i++) harness_pass();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "lights");
    solve_lights();
    EXPECT_NE(lights_sky_img, nullptr);
    EXPECT_EQ(lights_stage, 5);
    EXPECT_EQ(puzzle_is_solved("lights"), 1);
    EXPECT_EQ(puzzle_finale_done("lights"), 1);
    EXPECT_NE(lights_clue_img, nullptr);
    EXPECT_EQ(scenes[78].f, 79);
    EXPECT_EQ(hotspot_is_visible(61, 1), 1);
    // After the solution clicks on candles change nothing.
    const candle_type& c = lights_candles[13];
    harness_click((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
    harness_settle();
    EXPECT_EQ(lights_is_solved(), 1);
    harness_pass(200);
    harness_shot("lights_solved.png");
}

TEST_F(lights_screen, finale_guard_plays_the_sequence_once_until_cleared) {
    open_puzzle();
    solve_by_clicks();
    ASSERT_EQ(lights_stage, 5);
    // Back to play with the finale still marked: solving again plays nothing.
    scenes[78].f = 0;
    lights_reset();
    lights_stage = 4;
    solve_by_clicks();
    EXPECT_EQ(lights_stage, 4);
    EXPECT_EQ(scenes[78].f, 0);
    // Once the finale is cleared (as the book does), the whole sequence plays again.
    puzzle_clear_finale("lights");
    lights_reset();
    solve_by_clicks();
    EXPECT_EQ(lights_stage, 5);
    EXPECT_EQ(scenes[78].f, 79);
    EXPECT_EQ(puzzle_finale_done("lights"), 1);
}

TEST_F(lights_screen, right_click_leaves_to_scene_33_and_a_visit_resumes_its_stage) {
    go_to_scene(32);   // the walk opens the unsolved puzzle of its own scene
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "lights");
    harness_pass(2);
    ASSERT_EQ(lights_stage, 2);   // the intro crossfade runs
    harness_click(500, 300, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 33);
    EXPECT_EQ(lights_stage, 2);
    go_to_scene(32);
    for (int i = 0; i < 400 && lights_stage < 4; i++) harness_pass();
    EXPECT_EQ(lights_stage, 4);
    harness_click(500, 300, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 33);
    EXPECT_EQ(lights_stage, 4);
}

TEST_F(lights_screen, an_intro_left_half_way_ends_once_another_crossfade_has_ended) {
    go_to_scene(32);
    harness_pass(2);
    ASSERT_EQ(lights_stage, 2);
    harness_click(500, 300, 2);
    harness_settle();
    ASSERT_EQ(program, "scene");

    // Another screen's crossfade, cut short by a click.
    fn_crossfade_frame();
    platform_advance_clock(101);
    fn_crossfade_frame();
    left_click = 1;
    fn_crossfade_frame();
    ASSERT_EQ(program, "game");

    program = "scene";
    go_to_scene(32);
    ASSERT_EQ(program, "puzzle");
    harness_pass(3);
    EXPECT_EQ(lights_stage, 4) << "the shared crossfade is over: the room is built at once";
}

TEST_F(lights_screen, sky_rises_every_two_seconds_and_stops_at_460) {
    lights_build_candles();
    lights_sky_time = millisecs();
    lights_sky_y = -458;
    for (int i = 0; i < 5; i++) {
        platform_advance_clock(2001);
        lights_draw();
    }
    EXPECT_EQ(lights_sky_y, -460);
    lights_sky_y = 0;
    lights_sky_time = millisecs();
    platform_advance_clock(2000);
    lights_draw();
    EXPECT_EQ(lights_sky_y, 0);   // not yet more than 2000 ms
    platform_advance_clock(1);
    lights_draw();
    EXPECT_EQ(lights_sky_y, -1);
}
// ---------------------------------------------------------------- a whole run with the drive tool

namespace {

// A new player picks the first character, skips the story and turns left
// from scene 33 into scene 32, where the puzzle opens; a click ends the
// intro crossfade and the board is scrambled.
const std::string drive_to_board =
    drive_pick_first_character(7) +
    "tick 2\n"
    "rclick 512 384\n"    // past the story, into scene 33
    "tick 2\n"
    "move 1000 20\n"
    "key left\n"          // scene 32
    "tick 2\n"
    "click 1000 20\n"     // the crossfade into the room ends
    "tick 3\n";

// The lit candles of a presented frame: a lit candle's flame covers the
// point a little above its wick.
std::vector<int> lit_in_shot(const std::string& png) {
    pixmap* pm = load_pixmap(png);
    std::vector<int> lit(26, 0);
    if (!pm) return lit;
    const float scale[6] = {0, 0.38f, 0.44f, 0.6f, 0.76f, 1.0f};
    const int ox[6] = {0, 28, 30, 36, 47, 58}, oy[6] = {0, -2, -8, -12, -12, -12};
    for (int k = 1; k <= 25; k++) {
        int r = (k - 1) / 5 + 1;
        int x = lights_rects[k][0] + ox[r] + int(8 * scale[r]);
        int y = lights_rects[k][1] + oy[r] + int(44 * scale[r]);
        uint32_t p = read_pixel(pm, x, y);
        int red = (p >> 16) & 255, green = (p >> 8) & 255, blue = p & 255;
        lit[k] = red > 200 && green > 90 && blue < 200;
    }
    free_pixmap(pm);
    return lit;
}

}  // namespace

TEST(lights_drive, a_new_player_solves_the_room_and_the_solution_is_kept) {
    harness_start(0);
    platform_start();
    ASSERT_EQ(drive(drive_to_board + "shot board.png\nquit\n"), 0) << harness_read_file("drive.log");
    std::vector<int> lit = lit_in_shot("board.png");
    int lit_count = 0;
    lights_build_candles();
    for (int k = 1; k <= 25; k++) {
        lights_candles[k].visible = lit[k];
        lit_count += lit[k];
    }
    ASSERT_LT(lit_count, 25);
    std::vector<int> presses;
    ASSERT_TRUE(lights_plan_presses(presses));

    // The same run again (the same seed gives the same board), solved by clicks.
    std::string script = drive_to_board;
    for (int k : presses) {
        int x = (lights_rects[k][0] + lights_rects[k][2]) / 2, y = (lights_rects[k][1] + lights_rects[k][3]) / 2;
        script += "click " + std::to_string(x) + " " + std::to_string(y) + "\ntick 1\n";
    }
    script += "move 1000 20\ntick 600\nshot solved.png\n";   // the clue fades in over ten seconds
    script += "key escape escape\n";                          // quit and save
    ASSERT_EQ(drive(script), 0) << harness_read_file("drive.log");
    lit = lit_in_shot("solved.png");
    for (int k = 1; k <= 25; k++) EXPECT_EQ(lit[k], 1) << "candle " << k;
    pixmap* pm = load_pixmap("solved.png");
    uint32_t clue = read_pixel(pm, 200, 100);   // inside the clue at (40, 40)
    free_pixmap(pm);
    EXPECT_GT((clue >> 16) & 255, 180u);         // the light parchment, not the dark wall

    // A new start reads the progress file, written now that the room is solved,
    // and opens the way from scene 78 to 79 again.
    std::string player;
    for (const std::string& f : list_folder("."))
        if (f.size() > 4 && f.substr(f.size() - 4) == ".txt" && f != "options.txt" && f != "script.txt")
            player = f.substr(0, f.size() - 4);
    ASSERT_FALSE(player.empty()) << "no progress file";
    std::string progress = harness_read_file(player + ".txt");
    harness_start();
    harness_write_file(player + ".txt", progress);
    EXPECT_EQ(scenes[78].f, 0);
    player_icon.name = player;
    load_progress();
    EXPECT_EQ(puzzle_is_solved("lights"), 1);
    EXPECT_EQ(scenes[78].f, 79);
}

// ---------------------------------------------------------------- the room's pictures

TEST(lights_art, pictures_fit_what_the_screen_relies_on) {
    platform_start();
    pixmap* unlit = load_pixmap("images/lights/unlit.png");
    pixmap* unlit0 = load_pixmap("images/lights/unlit0.png");
    pixmap* lit = load_pixmap("images/lights/lit.png");
    pixmap* sky = load_pixmap("images/lights/sky.png");
    pixmap* flames = load_pixmap("images/lights/flames.png");
    pixmap* clue = load_pixmap("images/lights/clue.png");
    ASSERT_TRUE(unlit && unlit0 && lit && sky && flames && clue);
    auto black = [](uint32_t p) { return (p & 0xFFFFFF) == 0; };

    // The dark room is see-through only where the sky belongs, and the sky
    // covers those places down to its highest rise.
    int lowest_sky_row = -1;
    for (int y = 0; y < 768; y++)
        for (int x = 0; x < 1024; x++) {
            if (black(read_pixel(unlit, x, y))) lowest_sky_row = y;
            ASSERT_FALSE(black(read_pixel(unlit0, x, y))) << "a hole in the intro room at " << x << "," << y;
        }
    ASSERT_GT(lowest_sky_row, 0);
    EXPECT_LT(lowest_sky_row, 420);   // never on the floor among the candles
    EXPECT_GE(pixmap_width(sky), 1024);
    EXPECT_GT(pixmap_height(sky), lowest_sky_row + 460);

    // The lit candles are cut masked: no hole inside a rectangle, and the
    // dark room there is solid too.
    for (int k = 1; k <= 25; k++)
        for (int y = lights_rects[k][1]; y < lights_rects[k][3]; y++)
            for (int x = lights_rects[k][0]; x < lights_rects[k][2]; x++) {
                ASSERT_FALSE(black(read_pixel(lit, x, y))) << "candle " << k;
                ASSERT_FALSE(black(read_pixel(unlit, x, y))) << "candle " << k;
            }

    EXPECT_EQ(pixmap_width(flames), 5 * 16);
    EXPECT_EQ(pixmap_height(flames), 59);
    EXPECT_LE(40 + pixmap_width(clue), 1024);
    EXPECT_LE(40 + pixmap_height(clue), 768);
    for (pixmap* pm : {unlit, unlit0, lit, sky, flames, clue}) free_pixmap(pm);
}
