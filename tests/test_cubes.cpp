#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "harness.h"
#include "puzzle_walk.h"
#include "puzzles/cubes.h"
#include "solve/solve.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "puzzles/puzzle_frame.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

using orientation = std::pair<int, int>;   // front, top

orientation of(int c) { return {cubes_list[c].n, cubes_list[c].top}; }
void set_cube(int c, orientation o) {
    cubes_list[c].n = o.first;
    cubes_list[c].top = o.second;
}

// The 24 ways a cube can stand: any front with any of its four neighbours on top.
std::vector<orientation> all_orientations() {
    std::vector<orientation> all;
    for (int n = 1; n <= 6; n++)
        for (int t = 1; t <= 6; t++)
            if (t != n && t != 7 - n) all.push_back({n, t});
    return all;
}

// A real cube: faces as unit vectors, opposite faces sum to 7. The front
// points at the viewer (+z), the top up (+y). Rolling towards a side turns
// the cube about an axis; the new front and top are read off the turned
// cube. The right-handed frame fixes which way the ring of a face runs;
// the ring table must agree with it (or with its mirror, the same for every
// face).
struct vec {
    int x, y, z;
    bool operator==(const vec&) const = default;
};
vec neg(vec v) { return {-v.x, -v.y, -v.z}; }
vec cross(vec a, vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

TEST(cubes_rules, rolls_behave_like_a_solid_cube_in_every_orientation) {
    cubes_build();
    for (orientation o : all_orientations()) {
        SCOPED_TRACE(testing::Message() << "front " << o.first << " top " << o.second);
        // Left four times and right four times come back; left undoes right.
        for (int side : {CUBES_LEFT, CUBES_RIGHT}) {
            set_cube(1, o);
            std::set<int> fronts;
            for (int i = 0; i < 4; i++) {
                cubes_roll(1, side, 0);
                EXPECT_EQ(cubes_list[1].top, o.second);
                fronts.insert(cubes_list[1].n);
            }
            EXPECT_EQ(of(1), o);
            EXPECT_EQ(fronts.size(), 4u);   // the four sides of the top face, each once
        }
        set_cube(1, o);
        cubes_roll(1, CUBES_LEFT, 0);
        cubes_roll(1, CUBES_RIGHT, 0);
        EXPECT_EQ(of(1), o);
        // Top then bottom come back; top twice shows the opposite face with
        // the former top now facing down.
        set_cube(1, o);
        cubes_roll(1, CUBES_TOP, 0);
        EXPECT_EQ(of(1), orientation(o.second, 7 - o.first));
        cubes_roll(1, CUBES_BOTTOM, 0);
        EXPECT_EQ(of(1), o);
        cubes_roll(1, CUBES_TOP, 0);
        cubes_roll(1, CUBES_TOP, 0);
        EXPECT_EQ(of(1), orientation(7 - o.first, 7 - o.second));
        // Every roll keeps front and top neighbours.
        for (int side = 1; side <= 4; side++) {
            set_cube(1, o);
            cubes_roll(1, side, 0);
            EXPECT_EQ(cubes_top_fits(cubes_list[1].n, cubes_list[1].top), 1) << "side " << side;
        }
    }
}

TEST(cubes_rules, side_rolls_turn_the_same_way_round_every_face) {
    // For a solid cube, a left roll with top t and front n brings the face
    // on n's right into front. That face is fixed by the handedness of the
    // faces' layout: take face 1 = +z (front), 2 = +y, 3 = +x; 7 - k the
    // opposite. Then "right of front n under top t" is cross(t, n) or its
    // negative, the same sign for all 24 orientations.
    const vec dir[7] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    auto face_of = [&](vec v) {
        for (int k = 1; k <= 6; k++)
            if (dir[k] == v) return k;
        return 0;
    };
    cubes_build();
    int same = 0, mirrored = 0;
    for (orientation o : all_orientations()) {
        set_cube(1, o);
        cubes_roll(1, CUBES_LEFT, 0);
        int right_face = face_of(cross(dir[o.second], dir[o.first]));
        if (cubes_list[1].n == right_face) same++;
        if (cubes_list[1].n == face_of(neg(cross(dir[o.second], dir[o.first])))) mirrored++;
    }
    EXPECT_TRUE(same == 24 || mirrored == 24) << same << " " << mirrored;
}

TEST(cubes_rules, click_side_splits_a_cell_by_its_diagonals) {
    cubes_build();
    struct side_case {
        int dx, dy, side;
    };
    const side_case cases[] = {
        {10, 64, CUBES_LEFT},   {64, 10, CUBES_TOP},     {118, 64, CUBES_RIGHT}, {64, 118, CUBES_BOTTOM},
        {30, 30, CUBES_TOP},    // on the falling diagonal: top or right
        {100, 100, CUBES_RIGHT},
        {30, 98, CUBES_BOTTOM}, // on the rising diagonal: bottom or right
        {98, 30, CUBES_RIGHT},
        {0, 0, CUBES_TOP},      {0, 127, CUBES_LEFT},    {1, 127, CUBES_BOTTOM}, {127, 0, CUBES_TOP},
        {127, 1, CUBES_RIGHT},  {0, 1, CUBES_LEFT},
    };
    for (const side_case& sc : cases) {
        SCOPED_TRACE(testing::Message() << sc.dx << "," << sc.dy);
        // Cube 11 (row 2, column 3) at (256, 128); the side reads the live mouse.
        platform_push_event(event{EVENT_MOUSE_MOVE, 0, 256 + sc.dx, 128 + sc.dy});
        poll_event();
        EXPECT_EQ(cubes_click_side(11), sc.side);
    }
}

TEST(cubes_rules, the_cube_under_the_pointer_owns_its_edges_with_the_lower_number) {
    cubes_build();
    struct at_case {
        int x, y, cube;
    };
    const at_case cases[] = {{0, 0, 1},     {128, 0, 1},    {129, 0, 2},   {128, 128, 1},
                             {129, 129, 10}, {1023, 767, 48}, {896, 640, 39}, {1024, 768, 48}};
    for (const at_case& ac : cases) {
        mouse_x = ac.x;
        mouse_y = ac.y;
        EXPECT_EQ(cubes_cube_at_mouse(), ac.cube) << ac.x << "," << ac.y;
    }
    mouse_x = 1025;
    EXPECT_EQ(cubes_cube_at_mouse(), 0);
}

TEST(cubes_rules, solved_needs_every_front_and_every_top_and_roll_all_rolls_each_cube_once) {
    cubes_build();
    for (int c = 1; c <= 48; c++) set_cube(c, {2, 4});
    EXPECT_EQ(cubes_is_solved(), 1);
    set_cube(30, {2, 1});   // the same front, another top
    EXPECT_EQ(cubes_is_solved(), 0);
    set_cube(30, {2, 4});
    cubes_roll_all(CUBES_LEFT, 0);
    EXPECT_EQ(cubes_is_solved(), 1);
    EXPECT_NE(cubes_list[1].n, 2);
    cubes_roll_all(CUBES_TOP, 0);
    EXPECT_EQ(cubes_is_solved(), 1);
    // The scramble starts every cube on the start face and ends unsolved.
    seed_rnd(3);
    cubes_start_face = 4;
    cubes_reset();
    EXPECT_EQ(cubes_is_solved(), 0);
    for (int c = 1; c <= 48; c++) EXPECT_EQ(cubes_top_fits(cubes_list[c].n, cubes_list[c].top), 1);
}

// ---------------------------------------------------------------- the screen

namespace {

// Where to click cube c to roll it towards a side: inside that triangle.
std::pair<int, int> side_point(int c, int side) {
    int x = cubes_list[c].x, y = cubes_list[c].y;
    switch (side) {
        case CUBES_LEFT: return {x + 12, y + 64};
        case CUBES_BOTTOM: return {x + 64, y + 116};
        case CUBES_RIGHT: return {x + 116, y + 64};
        default: return {x + 64, y + 12};
    }
}

struct cubes_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        cubes_faces[1][1] = nullptr;   // not loaded in this run
        cubes_exit_scene = 0;
        program = "scene";
        harness_pass();
    }
    void click_side(int c, int side) {
        auto [x, y] = side_point(c, side);
        harness_click(x, y);
        harness_settle();
    }
    // The face pictures drawn: the middle of each cell shows the scene of
    // its front face at that place.
    void expect_cells_show_their_fronts(const std::vector<int>& cells) {
        for (int c : cells) {
            pixmap* pm = load_pixmap("scene/" + std::to_string(cubes_face_scenes[cubes_list[c].n]) + ".jpg");
            int x = cubes_list[c].x + 40, y = cubes_list[c].y + 70;
            uint32_t want = read_pixel(pm, x, y), got = harness_pixel(x, y);
            free_pixmap(pm);
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(int((got >> shift) & 255), int((want >> shift) & 255), 24) << "cube " << c;
        }
    }
};

}  // namespace

TEST_F(cubes_screen, a_cube_scene_opens_it_clicks_roll_and_the_solution_opens_scene_85) {
    puzzle_name = "lights";
    puzzle_mark_solved();   // so that leaving does not fall back to scene 34
    walk_into_puzzle(35, "cubes");
    harness_pass();
    ASSERT_EQ(cubes_faces_loaded(), 1);
    EXPECT_EQ(cubes_start_face, 3);   // scene 35 is the third face
    EXPECT_EQ(cubes_is_solved(), 0);
    harness_pass();
    harness_shot("cubes_scrambled.png");
    expect_cells_show_their_fronts({1, 2, 17, 30, 48});
    // A click on cube 5's right triangle rolls it alone, as the rules say.
    orientation five = of(5), six = of(6);
    click_side(5, CUBES_RIGHT);
    set_cube(47, five);
    cubes_roll(47, CUBES_RIGHT, 0);
    EXPECT_EQ(of(5), of(47));
    EXPECT_EQ(of(6), six);
    // Cube 1's bottom rolls it alone; its top rolls every cube.
    orientation one = of(1), two = of(2);
    click_side(1, CUBES_BOTTOM);
    EXPECT_EQ(of(2), two);
    EXPECT_NE(of(1), one);
    click_side(1, CUBES_TOP);
    EXPECT_NE(of(2), two);
    solve_cubes();
    EXPECT_EQ(cubes_is_solved(), 1);
    EXPECT_EQ(puzzle_is_solved("cubes"), 1);
    EXPECT_EQ(scenes[85].f, 86);
    EXPECT_EQ(cubes_exit_scene, cubes_face_scenes[cubes_list[1].n]);
    harness_move(1000, 700);
    harness_pass(1100);   // the clue fades in over ten seconds
    harness_shot("cubes_solved.png");
    expect_cells_show_their_fronts({2, 8, 41});
    uint32_t clue = harness_pixel(332 + 40, 246 + 40);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";
    // Clicks no longer roll; a right click leaves to the scene the cubes show.
    click_side(20, CUBES_LEFT);
    EXPECT_EQ(cubes_is_solved(), 1);
    int shown = cubes_exit_scene;
    harness_click(500, 300, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, shown);
}

TEST_F(cubes_screen, before_lights_or_cubes_is_solved_leaving_goes_to_scene_34) {
    walk_into_puzzle(9, "cubes");
    harness_pass();
    harness_click(500, 300, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 34);
}

TEST_F(cubes_screen, a_board_left_with_esc_comes_back_after_a_restart) {
    puzzle_name = "lights";
    puzzle_mark_solved();   // the progress file is written from now on
    walk_into_puzzle(17, "cubes");
    harness_pass();
    click_side(12, CUBES_TOP);
    click_side(40, CUBES_LEFT);
    std::vector<orientation> board;
    for (int c = 1; c <= 48; c++) board.push_back(of(c));
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(), 0);
    EXPECT_EQ(file_exists(puzzle_save_path("cubes")), 1);

    std::string folder = harness_dir();
    cubes_faces[1][1] = nullptr;
    for (int c = 1; c <= 48; c++) set_cube(c, {0, 0});
    harness_start_in(folder);
    harness_give_character("tester");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "cubes");
    harness_pass(2);
    ASSERT_EQ(cubes_faces_loaded(), 1);
    for (int c = 1; c <= 48; c++) EXPECT_EQ(of(c), board[c - 1]) << "cube " << c;
    expect_cells_show_their_fronts({12, 40});
    // The restored board plays on to its solution, a corner icon standing
    // where the character choice puts it, over cube 41.
    player_icon.img = load_picture("images/icons/small/Zelby.png", PIC_MASKED | PIC_FILTERED);
    ASSERT_NE(player_icon.img, nullptr);
    player_icon.x1 = 10;
    player_icon.y1 = display_height() - picture_height(player_icon.img) - 10;
    solve_cubes();
    EXPECT_EQ(puzzle_is_solved("cubes"), 1);
    EXPECT_EQ(scenes[85].f, 86);
    EXPECT_EQ(file_exists(puzzle_save_path("cubes")), 0);
}

TEST_F(cubes_screen, a_roll_squeezes_the_old_face_out_in_three_frames_and_ends_on_the_new_one) {
    walk_into_puzzle(49, "cubes");
    harness_pass();
    ASSERT_EQ(cubes_faces_loaded(), 1);
    // One cube: three squeeze frames and the new face, each presented.
    long flips = flip_count();
    orientation before = of(20);
    cubes_roll(20, CUBES_LEFT, 1);
    EXPECT_EQ(flip_count() - flips, 4);
    EXPECT_NE(of(20), before);
    // Both buffers hold the new face at the end, so the next frame can't flicker.
    pixmap* pm = load_pixmap("scene/" + std::to_string(cubes_face_scenes[cubes_list[20].n]) + ".jpg");
    int x = cubes_list[20].x + 50, y = cubes_list[20].y + 70;
    uint32_t want = read_pixel(pm, x, y);
    free_pixmap(pm);
    EXPECT_EQ(front_pixel(x, y) & 0xffffff, want & 0xffffff);
    EXPECT_EQ(back_pixel(x, y) & 0xffffff, want & 0xffffff);
    // Every cube at once: six presents in all.
    flips = flip_count();
    cubes_roll_all(CUBES_TOP, 0);
    EXPECT_EQ(flip_count() - flips, 6);
}
