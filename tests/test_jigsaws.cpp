#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_test_util.h"
#include "harness.h"
#include "puzzle_walk.h"
#include "puzzles/hexagon2.h"
#include "puzzles/oct.h"
#include "puzzles/puzzle_frame.h"
#include "solve/jigsaw.h"
#include "solve/solve.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/title.h"

namespace {

// A jigsaw loaded from its real pictures, with every piece at home, loose.
struct jigsaw_board : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("Zelby");
        program = "puzzle";
    }
    jigsaw_type& load(jigsaw_type& j) {
        puzzle_name = j.name;
        jigsaw_load(j);
        j.group_count = 0;
        j.drag_piece = j.flash_piece = 0;
        j.playing = 1;
        return j;
    }
    static void place(jigsaw_type& j, int p, int ox, int oy) {
        j.pieces[p].x = j.pieces[p].x0 + ox;
        j.pieces[p].y = j.pieces[p].y0 + oy;
    }
    // Drops piece p, as held, at offset (ox, oy) from its home.
    static void drop(jigsaw_type& j, int p, int ox, int oy) {
        place(j, p, ox, oy);
        j.drag_piece = p;
        jigsaw_click(j);
    }
    static void move_pointer_to(int x, int y) {
        platform_push_event(event{EVENT_MOUSE_MOVE, 0, x, y});
        poll_event();
        mouse_x = x;
        mouse_y = y;
    }
    // A point inside piece p where it lies now (its picture's own pixels).
    static std::pair<int, int> inside(const jigsaw_type& j, int p) {
        const piece_type& piece = j.pieces[p];
        int w = picture_width(piece.img), h = picture_height(piece.img);
        for (int d = 0; d < w / 2; d++)
            if (picture_alpha_at(piece.img, w / 2 + d, h / 2)) return {piece.x + w / 2 + d, piece.y + h / 2};
        return {piece.x, piece.y};
    }
    static std::set<int> group_of(const jigsaw_type& j, int p) {
        std::set<int> g;
        for (int q = 1; q <= j.count; q++)
            if (j.pieces[p].group != 0 && j.pieces[q].group == j.pieces[p].group) g.insert(q);
        return g;
    }
};

}  // namespace

TEST_F(jigsaw_board, neighbour_lists_are_read_from_one_side_only) {
    struct pair_case {
        int a, b, neighbours;
    };
    const pair_case oct_cases[] = {
        {1, 18, 1}, {18, 1, 1}, {5, 21, 1}, {21, 5, 1}, {17, 13, 1}, {16, 12, 1},
        {1, 2, 0},  {18, 19, 0}, {30, 31, 0},   // two squares never join
        {7, 23, 1}, {7, 24, 0},
    };
    load(oct_jigsaw);
    for (const pair_case& pc : oct_cases)
        EXPECT_EQ(jigsaw_are_neighbours(oct_jigsaw, pc.a, pc.b), pc.neighbours) << "oct " << pc.a << "-" << pc.b;
    const pair_case hex_cases[] = {
        {9, 15, 1}, {15, 9, 1}, {9, 16, 0}, {16, 9, 0},   // piece 9's list as it stands
        {6, 21, 1}, {21, 6, 1}, {12, 13, 0}, {22, 11, 1}, {1, 22, 0},
    };
    load(hexagon2_jigsaw);
    for (const pair_case& pc : hex_cases)
        EXPECT_EQ(jigsaw_are_neighbours(hexagon2_jigsaw, pc.a, pc.b), pc.neighbours)
            << "hexagon2 " << pc.a << "-" << pc.b;
    // A row of exactly K entries is kept whole and nothing spills past it.
    EXPECT_EQ(oct_jigsaw.neighbours[5][8], 21);
    EXPECT_EQ(hexagon2_jigsaw.neighbours[6][13], 21);
}

TEST_F(jigsaw_board, a_drop_snaps_within_nineteen_pixels_and_not_at_twenty) {
    struct snap_case {
        int ox, oy, snapped;
    };
    const snap_case cases[] = {{19, 19, 1}, {-19, -19, 1}, {0, 0, 1}, {20, 0, 0}, {0, -20, 0}, {19, 20, 0}};
    jigsaw_type& j = load(oct_jigsaw);
    for (const snap_case& sc : cases) {
        SCOPED_TRACE(testing::Message() << sc.ox << "," << sc.oy);
        for (int q = 1; q <= j.count; q++) place(j, q, 300, 300), j.pieces[q].locked = 0, j.pieces[q].group = 0;
        drop(j, 25, sc.ox, sc.oy);
        EXPECT_EQ(j.pieces[25].locked, sc.snapped);
        EXPECT_EQ(j.flash_piece, sc.snapped ? 25 : 0);
        if (sc.snapped) { EXPECT_EQ(std::make_pair(j.pieces[25].x, j.pieces[25].y), std::make_pair(j.pieces[25].x0, j.pieces[25].y0)); }
        EXPECT_EQ(j.order[sc.snapped ? 1 : 32], 25);   // a snapped piece sinks, a loose one rises
        j.flash_piece = 0;
    }
}

TEST_F(jigsaw_board, scatter_never_leaves_a_piece_near_home_and_the_order_stays_a_permutation) {
    for (jigsaw_type* j : {&oct_jigsaw, &hexagon2_jigsaw}) {
        load(*j);
        for (uint32_t seed = 1; seed <= 30; seed++) {
            seed_rnd(seed);
            jigsaw_scatter(*j);
            std::set<int> order;
            for (int i = 1; i <= j->count; i++) {
                const piece_type& p = j->pieces[i];
                ASSERT_GT(std::abs(p.x - p.x0), 20) << j->name << " piece " << i;
                ASSERT_GT(std::abs(p.y - p.y0), 20) << j->name << " piece " << i;
                ASSERT_GE(p.x, 0);
                ASSERT_LE(p.x + picture_width(p.img), 1024);
                ASSERT_LE(p.y + picture_height(p.img), 768);
                order.insert(j->order[i]);
            }
            ASSERT_EQ(int(order.size()), j->count);
        }
    }
}

TEST_F(jigsaw_board, neighbours_join_into_groups_that_move_lock_and_glow_together) {
    jigsaw_type& j = load(oct_jigsaw);
    for (int q = 1; q <= j.count; q++) place(j, q, 400, 300);   // far from home, far from each other's offset
    // Two listed neighbours dropped with offsets 19 pixels apart join; the
    // group takes the dropped piece's offset.
    place(j, 18, 100, 119);
    drop(j, 1, 100, 100);
    EXPECT_EQ(group_of(j, 1), (std::set<int>{1, 18}));
    EXPECT_EQ(j.pieces[18].y - j.pieces[18].y0, 100);
    // A piece that is not on the list does not join, even at the same offset.
    place(j, 2, 100, 100);
    drop(j, 3, 100, 100);   // 3 lists 20, 7, 23, 6: not 2
    EXPECT_TRUE(group_of(j, 3).empty());
    // A group dropped next to a neighbour of any member takes it in, and a
    // loose group met on the way is merged whole.
    place(j, 4, 100, 100);   // 4 lists 18 and 1
    place(j, 21, 100, 100);
    drop(j, 21, 100, 100);   // 21 has no list: it joins through 1's, 4's and 5's lists
    EXPECT_EQ(group_of(j, 21), (std::set<int>{1, 4, 18, 21}));
    // Dragged as one: the group follows the held piece.
    j.drag_piece = 0;
    auto [px, py] = inside(j, 18);
    move_pointer_to(px, py);
    jigsaw_click(j);
    ASSERT_NE(j.drag_piece, 0);
    move_pointer_to(px - 100 - 5, py - 100 + 7);   // towards home, 5 and 7 pixels off
    jigsaw_frame(j);
    for (int q : {1, 4, 18, 21})
        EXPECT_EQ(std::make_pair(j.pieces[q].x - j.pieces[q].x0, j.pieces[q].y - j.pieces[q].y0), std::make_pair(-5, 7));
    // The drop snaps every member home, locks them all, and all four glow.
    left_click = 1;
    jigsaw_frame(j);
    for (int q : {1, 4, 18, 21}) {
        EXPECT_EQ(j.pieces[q].locked, 1) << q;
        EXPECT_EQ(j.pieces[q].x, j.pieces[q].x0) << q;
    }
    ASSERT_NE(j.flash_piece, 0);
    platform_advance_clock(401);
    jigsaw_draw(j);
    EXPECT_EQ(j.flash_piece, 0);
    for (int q : {1, 4, 18, 21}) EXPECT_EQ(j.pieces[q].flashed, 1) << q;
    // A piece snapping home next to the locked group joins it; it alone glows.
    drop(j, 5, 3, -4);
    EXPECT_EQ(group_of(j, 5), (std::set<int>{1, 4, 5, 18, 21}));
    EXPECT_EQ(j.pieces[5].locked, 1);
    EXPECT_EQ(j.pieces[5].flashed, 0);
    // A loose piece dropped off home never joins a locked neighbour.
    place(j, 2, 400, 300);
    drop(j, 19, 100, 100);   // 19 is on 1's and 5's lists, but they sit at home
    EXPECT_EQ(j.pieces[19].group, 0);
}

TEST_F(jigsaw_board, raising_and_lowering_a_group_keeps_piece_number_order) {
    jigsaw_type& j = load(hexagon2_jigsaw);
    for (int k = 1; k <= j.count; k++) j.order[k] = j.count + 1 - k;   // 22 at the bottom, 1 on top
    j.pieces[3].group = j.pieces[7].group = j.pieces[14].group = 4;
    jigsaw_raise_group(j, 7);
    EXPECT_EQ(std::vector<int>(j.order + 20, j.order + 23), (std::vector<int>{3, 7, 14}));
    jigsaw_lower_group(j, 3);
    EXPECT_EQ(std::vector<int>(j.order + 1, j.order + 4), (std::vector<int>{14, 7, 3}));
    std::set<int> all(j.order + 1, j.order + 23);
    EXPECT_EQ(all.size(), 22u);
}

TEST_F(jigsaw_board, pick_up_takes_the_topmost_loose_piece_under_the_pointer) {
    jigsaw_type& j = load(oct_jigsaw);
    // Pieces 10, 11 and 12 stacked on one spot, 12 on top; 12 and 11 locked,
    // as is every piece at home.
    for (int q = 1; q <= j.count; q++) j.pieces[q].locked = 1;
    j.pieces[10].locked = 0;
    for (int q : {10, 11, 12}) {
        j.pieces[q].x = 500 - picture_width(j.pieces[q].img) / 2;
        j.pieces[q].y = 400 - picture_height(j.pieces[q].img) / 2;
        jigsaw_raise_piece(j, q);
    }
    move_pointer_to(500, 400);
    jigsaw_click(j);
    EXPECT_EQ(j.drag_piece, 10);
    EXPECT_EQ(j.order[32], 10);
    EXPECT_EQ(j.grab_dx, 500 - j.pieces[10].x);
    // Only locked pieces there: nothing is taken.
    j.drag_piece = 0;
    j.pieces[10].locked = 1;
    jigsaw_click(j);
    EXPECT_EQ(j.drag_piece, 0);
    // The board colour between the pieces: nothing.
    j.pieces[10].locked = 0;
    move_pointer_to(1020, 5);
    jigsaw_click(j);
    EXPECT_EQ(j.drag_piece, 0);
}

TEST_F(jigsaw_board, a_held_piece_keeps_the_corner_icon_from_opening_the_menu) {
    jigsaw_type& j = load(oct_jigsaw);
    auto [px, py] = inside(j, 20);
    move_pointer_to(px, py);
    jigsaw_click(j);
    ASSERT_EQ(j.drag_piece, 20);
    EXPECT_EQ(oct_dragging(), 1);
    j.drag_piece = 0;
    EXPECT_EQ(oct_dragging(), 0);
}

// ---------------------------------------------------------------- the cut pictures

namespace {

// Which pieces cover each screen pixel when every piece lies at home, from
// the pictures' own pixels; -1 where two overlap.
std::vector<int> owners(const jigsaw_type& j) {
    std::vector<int> own(1024 * 768, 0);
    for (int i = 1; i <= j.count; i++) {
        const piece_type& p = j.pieces[i];
        for (int y = 0; y < picture_height(p.img); y++)
            for (int x = 0; x < picture_width(p.img); x++)
                if (picture_alpha_at(p.img, x, y)) {
                    int& o = own[(p.y0 + y) * 1024 + p.x0 + x];
                    o = o == 0 ? i : -1;
                }
    }
    return own;
}

// Pairs of pieces whose pixels touch along an edge (more than a few pixels
// side by side, not only at a corner).
std::set<std::pair<int, int>> touching(const std::vector<int>& own) {
    std::map<std::pair<int, int>, int> count;
    for (int y = 0; y + 1 < 768; y++)
        for (int x = 0; x + 1 < 1024; x++) {
            int a = own[y * 1024 + x];
            for (int b : {own[y * 1024 + x + 1], own[(y + 1) * 1024 + x]})
                if (a > 0 && b > 0 && a != b) count[{std::min(a, b), std::max(a, b)}]++;
        }
    std::set<std::pair<int, int>> edges;
    for (auto [pair, n] : count)
        if (n > 6) edges.insert(pair);
    return edges;
}

}  // namespace

TEST_F(jigsaw_board, the_cut_pieces_tile_the_picture_and_touching_pieces_can_join) {
    for (jigsaw_type* j : {&oct_jigsaw, &hexagon2_jigsaw}) {
        SCOPED_TRACE(j->name);
        load(*j);
        for (int i = 1; i <= j->count; i++) {
            ASSERT_NE(j->pieces[i].img, nullptr) << i;
            ASSERT_NE(j->pieces[i].glow, nullptr) << i;
            EXPECT_EQ(picture_width(j->pieces[i].glow), picture_width(j->pieces[i].img) + 70);
            EXPECT_EQ(picture_height(j->pieces[i].glow), picture_height(j->pieces[i].img) + 70);
        }
        std::vector<int> own = owners(*j);
        EXPECT_EQ(std::count(own.begin(), own.end(), -1), 0) << "pieces overlap";
        EXPECT_GT(std::count_if(own.begin(), own.end(), [](int o) { return o > 0; }), 1024 * 768 * 2 / 3);
        std::set<std::pair<int, int>> edges = touching(own);
        for (auto [a, b] : edges)
            EXPECT_EQ(jigsaw_are_neighbours(*j, a, b), 1) << "pieces " << a << " and " << b << " touch";
        if (j == &hexagon2_jigsaw) {
            EXPECT_EQ(edges.count({9, 16}), 0u) << "9 and 16 may meet only at a corner";
            EXPECT_EQ(edges.count({5, 9}), 1u);
        }
        jigsaw_draw(*j);
        flip(0);
        harness_shot(std::string(QUILLORA_GAME_DIR) + "/../" + j->name + "_whole.png");
    }
}

// ---------------------------------------------------------------- save files

namespace {

std::vector<std::string> file_lines(const std::string& path) {
    std::vector<std::string> lines;
    text_file* f = open_read(path);
    if (!f) return lines;
    while (!file_eof(f)) lines.push_back(read_line(f));
    close_file(f);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

TEST_F(jigsaw_board, an_unsolved_board_is_saved_and_restored_whole_and_a_solved_one_deletes_its_file) {
    for (jigsaw_type* j : {&oct_jigsaw, &hexagon2_jigsaw}) {
        SCOPED_TRACE(j->name);
        load(*j);
        seed_rnd(11);
        jigsaw_reset(*j);
        drop(*j, 1, 0, 0);   // one piece home and locked
        place(*j, 2, -30, 700);
        j->pieces[2].group = j->pieces[3].group = ++j->group_count;
        jigsaw_move_group(*j, 2);
        std::string path = "Zelby_" + j->name + ".txt";
        jigsaw_save(*j, jigsaw_is_solved(*j));
        std::vector<std::string> lines = file_lines(path);
        ASSERT_EQ(int(lines.size()), 1 + 5 * j->count);
        EXPECT_EQ(harness_read_file(path).find("\r\n"), lines[0].size());   // CR LF line ends
        jigsaw_type saved = *j;
        jigsaw_reset(*j);
        ASSERT_EQ(jigsaw_restore(*j), 1);
        EXPECT_EQ(j->group_count, saved.group_count);
        for (int i = 1; i <= j->count; i++) {
            EXPECT_EQ(j->pieces[i].x, saved.pieces[i].x) << i;
            EXPECT_EQ(j->pieces[i].y, saved.pieces[i].y) << i;
            EXPECT_EQ(j->pieces[i].group, saved.pieces[i].group) << i;
            EXPECT_EQ(j->pieces[i].locked, saved.pieces[i].locked) << i;
            EXPECT_EQ(j->order[i], saved.order[i]) << i;
        }
        for (int i = 1; i <= j->count; i++) j->pieces[i].locked = 1;
        jigsaw_save(*j, jigsaw_is_solved(*j));
        EXPECT_EQ(file_exists(path), 0);
    }
}

// The board is whole at the last snap; the glow ends a little later. A save
// in between (Esc and "yes", a win elsewhere) must never leave the progress
// unsolved with the board's file gone.
TEST_F(jigsaw_board, hexagon2_counts_as_solved_from_its_last_snap) {
    jigsaw_type& j = load(hexagon2_jigsaw);
    puzzle_name = "lights";   // the progress file is written once lights is solved
    puzzle_mark_solved();
    puzzle_name = "hexagon2";
    for (int i = 1; i <= j.count; i++) j.pieces[i].locked = 1;
    j.pieces[22].locked = 0;
    place(j, 22, 300, 40);
    hexagon2_save();
    ASSERT_EQ(file_exists("Zelby_hexagon2.txt"), 1);
    // The last piece is carried home and dropped.
    auto [px, py] = inside(j, 22);
    move_pointer_to(px, py);
    left_click = 1;
    hexagon2_frame();
    ASSERT_EQ(j.drag_piece, 22);
    move_pointer_to(px - 300 + 4, py - 40 - 3);
    hexagon2_frame();
    left_click = 1;
    hexagon2_frame();
    ASSERT_EQ(hexagon2_is_solved(), 1);
    ASSERT_NE(j.flash_piece, 0);   // still glowing
    EXPECT_EQ(puzzle_is_solved("hexagon2"), 1);
    save_progress();   // a save in the glow
    EXPECT_EQ(file_exists("Zelby_hexagon2.txt"), 0);
    std::string progress = harness_read_file("Zelby.txt");
    // A new start reads the puzzle as solved: scene 4 opens no scrambled board.
    harness_start();
    harness_write_file("Zelby.txt", progress);
    player_icon.name = "Zelby";
    load_progress();
    EXPECT_EQ(puzzle_is_solved("hexagon2"), 1);
}

TEST_F(jigsaw_board, hexagon2_plays_its_reveal_when_the_last_glow_ends) {
    jigsaw_type& j = load(hexagon2_jigsaw);
    for (int i = 1; i <= j.count; i++) j.pieces[i].locked = 1;
    j.pieces[5].locked = 0;
    drop(j, 5, 2, 2);
    ASSERT_EQ(hexagon2_is_solved(), 1);
    j.after_click();
    platform_advance_clock(200);
    hexagon2_frame();
    EXPECT_EQ(program, "puzzle");   // the glow goes on
    platform_advance_clock(201);
    hexagon2_frame();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(j.flash_piece, 0);
    // The revealed picture is scene 4's.
    pixmap* want = load_pixmap("scene/4.jpg");
    EXPECT_EQ(front_pixel(512, 384) & 0xffffff, read_pixel(want, 512, 384) & 0xffffff);
    free_pixmap(want);
}

// ---------------------------------------------------------------- the screens entered from the walk

namespace {

struct jigsaw_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        for (jigsaw_type* j : {&oct_jigsaw, &hexagon2_jigsaw}) j->built = 0;   // not loaded in this run
        program = "scene";
        harness_pass();
    }
    static void open_and_end_the_flight(jigsaw_type& j, int own_scene) {
        walk_into_puzzle(own_scene, j.name);
        harness_pass();
        ASSERT_EQ(j.built, 1);
        ASSERT_EQ(j.shattering, 1);
        harness_pass(20);
        harness_shot(j.name + "_flight.png");
        // A click over the corner icon ends the flight and opens no menu.
        harness_click((player_icon.x1 + player_icon.x2) / 2, (player_icon.y1 + player_icon.y2) / 2);
        harness_settle();
        EXPECT_EQ(j.shattering, 0);
        EXPECT_EQ(program, "puzzle");
        harness_pass();
        harness_shot(j.name + "_scattered.png");
    }
};

}  // namespace

TEST_F(jigsaw_screen, scene_18_opens_the_oct_and_dragging_every_piece_home_opens_scene_5s_left_way) {
    int from = 0;
    {
        int key = 0;
        from = walk_neighbour_of(18, key);
    }
    open_and_end_the_flight(oct_jigsaw, 18);
    // While a piece is held, a click over the corner icon drops it.
    int x = 0, y = 0;
    ASSERT_TRUE(jigsaw_point_on(oct_jigsaw, 32, x, y));
    harness_click(x, y);
    harness_settle();
    ASSERT_NE(oct_jigsaw.drag_piece, 0);
    harness_move((player_icon.x1 + player_icon.x2) / 2, (player_icon.y1 + player_icon.y2) / 2);
    harness_settle();
    harness_shot("oct_held.png");
    harness_click((player_icon.x1 + player_icon.x2) / 2, (player_icon.y1 + player_icon.y2) / 2);
    harness_settle();
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(oct_jigsaw.drag_piece, 0);
    jigsaw_carry_one_home(oct_jigsaw);
    harness_shot("oct_glow.png");
    solve_oct();
    EXPECT_EQ(oct_is_solved(), 1);
    EXPECT_EQ(puzzle_is_solved("oct"), 1);
    EXPECT_EQ(scenes[5].l, 6);
    EXPECT_EQ(oct_jigsaw.playing, 0);
    harness_move(1000, 740);
    harness_pass(1100);   // the clue fades in over ten seconds
    harness_shot("oct_solved.png");
    uint32_t clue = harness_pixel(332 + 40, 246 + 40);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";
    harness_click(500, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, from);
}

TEST_F(jigsaw_screen, scene_4_opens_the_hexagon2_and_the_last_glow_reveals_the_scene) {
    walk_into_puzzle(4, "hexagon2");
    solve_hexagon2();   // from the flight on
    EXPECT_EQ(hexagon2_is_solved(), 1);
    EXPECT_EQ(program, "puzzle");   // the last piece still glows
    EXPECT_NE(hexagon2_jigsaw.flash_piece, 0);
    for (int i = 0; i < 100 && program == "puzzle"; i++) harness_pass();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 4);
    EXPECT_EQ(puzzle_is_solved("hexagon2"), 1);
    harness_pass(2);
    harness_shot("hexagon2_revealed.png");
    program = "scene";
    go_to_scene(4);
    EXPECT_EQ(program, "scene") << "solved, scene 4 no longer opens it";
}

// A way out taken in the glow of the last snap (a right click, the corner
// icon's menu) does not cut the solution short: the glow ends, the music
// plays and the reveal shows scene 4, where the walk goes on.
static void leave_during_the_last_glow(bool by_corner_icon) {
    harness_give_character("Zelby");   // a character with a corner icon
    game_test::sound_ears ears;
    option_music = 1;
    walk_into_puzzle(4, "hexagon2");
    solve_hexagon2();
    ASSERT_EQ(program, "puzzle");
    ASSERT_NE(hexagon2_jigsaw.flash_piece, 0) << "the last piece glows";
    const long presents = flip_count();
    if (by_corner_icon)
        harness_click(player_icon.x1 + picture_width(player_icon.img) / 2,
                      player_icon.y1 + picture_height(player_icon.img) / 2);
    else
        harness_click(500, 700, 2);
    harness_settle();
    EXPECT_NE(program, "menu");
    for (int i = 0; i < 100 && program == "puzzle"; i++) harness_pass();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 4);
    EXPECT_EQ(ears.count("guitar"), 1);
    EXPECT_GE(flip_count() - presents, 768) << "the curtain drawn row by row";
    EXPECT_EQ(puzzle_is_solved("hexagon2"), 1);
    pixmap* want = load_pixmap("scene/4.jpg");
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(harness_pixel(512, 384) & 0xffffff, read_pixel(want, 512, 384) & 0xffffff);
    free_pixmap(want);
}

TEST_F(jigsaw_screen, leaving_during_the_last_glow_still_reveals_scene_4) { leave_during_the_last_glow(false); }

TEST_F(jigsaw_screen, the_corner_icon_waits_for_the_reveal_after_the_last_glow) {
    leave_during_the_last_glow(true);
}

TEST_F(jigsaw_screen, boards_left_with_esc_come_back_after_a_restart_without_a_flight) {
    puzzle_name = "lights";
    puzzle_mark_solved();   // the progress file is written from now on
    for (auto [j, own] : {std::pair{&oct_jigsaw, 18}, {&hexagon2_jigsaw, 4}}) {
        SCOPED_TRACE(j->name);
        open_and_end_the_flight(*j, own);
        jigsaw_carry_one_home(*j);
        jigsaw_carry_one_home(*j);
        jigsaw_type before = *j;
        harness_key(KEY_ESCAPE);
        harness_key(KEY_ESCAPE);
        EXPECT_EQ(harness_run_until_exit(), 0);
        EXPECT_EQ(file_exists(puzzle_save_path(j->name)), 1);

        std::string folder = harness_dir();
        oct_jigsaw.built = hexagon2_jigsaw.built = 0;
        harness_start_in(folder);
        harness_give_character("tester");
        load_progress();
        leave_icons_screen();
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, j->name);
        harness_pass(2);
        ASSERT_EQ(j->built, 1);
        EXPECT_EQ(j->shattering, 0);
        for (int i = 1; i <= j->count; i++) {
            EXPECT_EQ(j->pieces[i].x, before.pieces[i].x) << i;
            EXPECT_EQ(j->pieces[i].y, before.pieces[i].y) << i;
            EXPECT_EQ(j->pieces[i].locked, before.pieces[i].locked) << i;
            EXPECT_EQ(j->order[i], before.order[i]) << i;
        }
        harness_shot(j->name + "_resumed.png");
        // The resumed board plays on to its solution, a corner icon standing
        // where the character choice puts it.
        player_icon.img = load_picture("images/icons/small/Mivvel.png", PIC_MASKED | PIC_FILTERED);
        ASSERT_NE(player_icon.img, nullptr);
        player_icon.x1 = 10;
        player_icon.y1 = display_height() - picture_height(player_icon.img) - 10;
        if (j == &oct_jigsaw) {
            solve_oct();
            harness_click(500, 700, 2);
            harness_settle();
        } else {
            solve_hexagon2();
            for (int i = 0; i < 100 && program == "puzzle"; i++) harness_pass();
        }
        EXPECT_EQ(puzzle_is_solved(j->name), 1);
        EXPECT_EQ(program, "scene");
    }
}
