/*
 * Exercises a sliding-tile picture puzzle of 7 by 6 places, first by calling its rules directly
 * and then by playing it through simulated clicks and keys. The board is the global swap_order, in
 * which place i holds a tile number from 1 to 42, and it is solved when place and tile agree
 * everywhere. The picture number, the selection and the loaded images are globals too, so both
 * fixtures clear the images and the selection before a test starts. The rule tests set the board
 * by hand, call one operation and compare the whole order. The screen tests enter through the
 * scenes, and the last one carries a game over a restart by way of its save file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "harness.h"
#include "solve/solve.h"
#include "solve/swap.h"
#include "puzzles/puzzle_frame.h"
#include "puzzles/swap.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// The vector counts from 0 and the board from 1, so order[0] goes to place 1. The vector must hold
// at least swap_count tiles.
void set_order(const std::vector<int>& order) {
    for (int i = 1; i <= swap_count; i++) swap_order[i] = uint8_t(order[i - 1]);
}

// The range starts one past the array's start because slot 0 is not a place; the result counts
// from 0 again.
std::vector<int> get_order() { return std::vector<int>(swap_order + 1, swap_order + swap_count + 1); }

std::vector<int> identity() {
    std::vector<int> v(swap_count);
    for (int i = 0; i < swap_count; i++) v[i] = i + 1;
    return v;
}

// Starts without loaded pictures, which is the state the save test needs for its first swap_save.
struct swap_rules : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        swap_tiles_img = nullptr;
        swap_picture_img = nullptr;
        swap_selected = 0;
        // puzzle_mark_solved takes no argument and works on the puzzle named here.
        puzzle_name = "swap";
        swap_layout();
    }
};

}  // namespace

// Seven tiles of 146 take 1022 pixels, which from x 1 end at 1023; six of 128 fill the height of
// 768 exactly.
TEST_F(swap_rules, layout_fits_seven_by_six_tiles_on_the_display) {
    EXPECT_EQ(swap_tile_w, 146);
    EXPECT_EQ(swap_tile_h, 128);
    EXPECT_EQ(swap_x0, 1);
    EXPECT_EQ(swap_y0, 0);
    EXPECT_EQ(swap_is_solved(), 1);
}

TEST_F(swap_rules, shifts_turn_rows_and_columns_round_and_leave_the_selection) {
    struct shift_case {
        const char* name;
        void (*shift)();
        int presses_to_return;
        int place_of_tile_1;   // where tile 1 is after one press
        int tile_at_place_1;   // the tile at place 1 after one press
    };
    // With 7 tiles in a row, place 8 starts the second row and place 36 the sixth. A press to the
    // right moves tile 1 to place 2 and wraps tile 7 round to place 1; a press down moves tile 1
    // to place 8 and brings tile 36 to the top.
    const shift_case cases[] = {
        {"right", swap_shift_right, 7, 2, 7},
        {"left", swap_shift_left, 7, 7, 2},
        {"down", swap_shift_down, 6, 8, 36},
        {"up", swap_shift_up, 6, 36, 8},
    };
    for (const shift_case& sc : cases) {
        SCOPED_TRACE(sc.name);
        set_order(identity());
        swap_selected = 10;
        sc.shift();
        EXPECT_EQ(swap_order[sc.place_of_tile_1], 1);
        EXPECT_EQ(swap_order[1], sc.tile_at_place_1);
        EXPECT_EQ(swap_selected, 10);
        EXPECT_EQ(swap_is_solved(), 0);
        // One press is already done, so counting from 1 makes 7 presses for a row and 6 for a
        // column, a full turn.
        for (int k = 1; k < sc.presses_to_return; k++) sc.shift();
        EXPECT_EQ(get_order(), identity());
    }
    // Opposite shifts undo each other on any board.
    seed_rnd(5);
    shuffle_bytes(swap_order, swap_count);
    std::vector<int> mixed = get_order();
    // The up and down shifts cancel in the middle, then right cancels the first left.
    swap_shift_left();
    swap_shift_up();
    swap_shift_down();
    swap_shift_right();
    EXPECT_EQ(get_order(), mixed);
}

TEST_F(swap_rules, clicks_select_deselect_and_swap_by_place) {
    set_order(identity());
    struct click_case {
        int x, y;
        int selected_after;
        int click_taken;
    };
    // Place 1 spans x 1..147 and y 0..128, bounds inclusive; a shared edge
    // belongs to the lower place.
    const click_case cases[] = {
        {0, 50, 0, 0},        // left of the tiles: nothing, the click stays
        {1, 0, 1, 1},         // place 1's corner selects it
        {147, 128, 0, 1},     // the same place again (its far corner) drops the selection
        {148, 10, 2, 1},      // place 2
        {1023, 767, 0, 1},    // place 42 swaps with place 2
    };
    // The cases run in order on one board, because the selection left by one is the start of the
    // next. Place 2 must still be selected when place 42 is clicked.
    for (const click_case& cc : cases) {
        SCOPED_TRACE(testing::Message() << cc.x << "," << cc.y);
        mouse_x = cc.x;
        mouse_y = cc.y;
        left_click = 1;
        swap_click();
        EXPECT_EQ(swap_selected, cc.selected_after);
        EXPECT_EQ(left_click, cc.click_taken ? 0 : 1);
    }
    EXPECT_EQ(swap_order[2], 42);
    EXPECT_EQ(swap_order[42], 2);
}

TEST_F(swap_rules, new_picture_is_scene_62_first_then_from_the_table_and_a_file_wins) {
    swap_new_picture();
    EXPECT_EQ(swap_picture_number, 62);
    EXPECT_NE(swap_tiles_img, nullptr);
    EXPECT_EQ(picture_frames(swap_tiles_img), 42);
    EXPECT_EQ(swap_is_solved(), 0);

    puzzle_mark_solved();   // its save writes the board in play; a new game needs none
    delete_file(puzzle_save_path("swap"));
    std::set<int> seen;
    for (int k = 0; k < 30; k++) {
        swap_layout();
        swap_new_picture();
        seen.insert(swap_picture_number);
    }
    EXPECT_GT(seen.size(), 5u);
    // The table's entries are at 1 to 23, so the search skips index 0, and its end pointer means
    // not found.
    for (int n : seen) EXPECT_NE(std::find(swap_picture_table + 1, swap_picture_table + 24, n), swap_picture_table + 24);

    // A saved game keeps its picture even once the puzzle is solved.
    std::vector<std::string> lines = {"70"};
    std::vector<int> order = identity();
    // Tiles 1 and 42 change places, which gives a legal board that differs from the solved one.
    std::swap(order[0], order[41]);
    for (int t : order) lines.push_back(std::to_string(t));
    save_file_write(puzzle_save_path("swap"), lines);
    swap_layout();
    swap_new_picture();
    EXPECT_EQ(swap_picture_number, 70);
    EXPECT_EQ(get_order(), order);
}

TEST_F(swap_rules, save_writes_43_lines_restores_them_and_a_solved_board_deletes_the_file) {
    std::string path = puzzle_save_path("swap");
    swap_save();   // not loaded in this run: nothing written
    EXPECT_EQ(file_exists(path), 0);

    swap_new_picture();
    std::vector<int> saved = get_order();
    swap_save();
    std::vector<std::string> lines;
    // The picture number comes first, then the 42 tiles in order of place.
    ASSERT_EQ(save_file_read(path, 43, lines, SAVE_EXACT_LINES), 1);
    EXPECT_EQ(lines[0], "62");

    // Board and picture number are overwritten so that the values checked below can only come from
    // the file.
    set_order(identity());
    swap_picture_number = 0;
    ASSERT_EQ(swap_restore(), 1);
    EXPECT_EQ(get_order(), saved);
    EXPECT_EQ(swap_picture_number, 62);

    set_order(identity());
    swap_save();
    EXPECT_EQ(file_exists(path), 0);
}

TEST_F(swap_rules, a_damaged_file_counts_as_no_file) {
    std::vector<int> good = identity();
    // Tiles 4 and 5 are exchanged, so a restore that copied even part of a rejected file's order
    // would show up against the identity.
    std::swap(good[3], good[4]);
    auto file = [&](int picture, std::vector<int> order) {
        std::vector<std::string> lines = {std::to_string(picture)};
        for (int t : order) lines.push_back(std::to_string(t));
        return lines;
    };
    std::vector<int> twice = good;
    twice[0] = 2;   // tile 2 twice, tile 1 missing
    std::vector<int> outside = good;
    outside[7] = 43;
    std::vector<std::string> short_file = file(62, good);
    short_file.pop_back();
    struct damaged_case {
        const char* name;
        std::vector<std::string> lines;
    };
    const damaged_case cases[] = {
        {"a scene outside the table", file(61, good)},
        {"scene 0", file(0, good)},
        {"a tile twice", file(62, twice)},
        {"a tile outside 1..42", file(62, outside)},
        {"a line short", short_file},
    };
    for (const damaged_case& dc : cases) {
        SCOPED_TRACE(dc.name);
        save_file_write(puzzle_save_path("swap"), dc.lines);
        set_order(identity());
        EXPECT_EQ(swap_restore(), 0);
        EXPECT_EQ(get_order(), identity());
    }
    // The control case: the same order with a picture from the table is accepted, so the refusals
    // above come from the damage alone.
    save_file_write(puzzle_save_path("swap"), file(84, good));
    EXPECT_EQ(swap_restore(), 1);
    EXPECT_EQ(get_order(), good);
}

// ---------------------------------------------------------------- the screen

namespace {

struct swap_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        swap_tiles_img = nullptr;
        swap_picture_img = nullptr;
        swap_selected = 0;
        program = "scene";
        harness_pass();
    }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void open_from_scene_15() {
        go_to_scene(15);
        ASSERT_EQ(program, "scene");
        harness_move(700, 384);
        harness_key(KEY_LEFT);   // scene 15 turns left into 62, whose puzzle opens
        harness_settle();
        harness_pass(2);
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "swap");
        ASSERT_NE(swap_tiles_img, nullptr);
    }
};

}  // namespace

TEST_F(swap_screen, scene_62_opens_it_clicks_and_an_arrow_key_complete_it_and_the_reveal_follows) {
    // The largest corner icon where the character choice puts it, over the
    // bottom-left place: clicks there are the icon's.
    harness_give_character("Faltz");
    player_icon.x1 = 10;
    // The icon's lower edge comes to 758, inside the bottom row, which spans 640 to 768.
    player_icon.y1 = 768 - picture_height(player_icon.img) - 10;
    player_icon.x2 = player_icon.x1 + picture_width(player_icon.img);
    player_icon.y2 = player_icon.y1 + picture_height(player_icon.img);
    open_from_scene_15();
    EXPECT_EQ(swap_is_solved(), 0);
    EXPECT_EQ(swap_picture_number, 62);
    harness_shot("swap_shuffled.png");

    harness_click(swap_place_cx(9), swap_place_cy(9));   // a selection stays on its place
    harness_settle();
    harness_shot("swap_selected.png");
    // Place 9 is in the second row, whose top edge is at 128. The sample is at 126, so it also
    // shows that the frame reaches over the edge of the tile above.
    uint32_t frame = harness_pixel(swap_place_cx(9), swap_y0 + swap_tile_h - 2);   // on the green frame
    EXPECT_EQ(frame & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(swap_selected, 9);

    solve_swap();   // from the selection, by clicks and the left arrow
    harness_pass(3);
    EXPECT_EQ(swap_is_solved(), 1);
    EXPECT_EQ(puzzle_is_solved("swap"), 1);
    EXPECT_EQ(puzzle_finale_done("swap"), 1);
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 62);
    // Solved, scene 62 no longer opens it; its file went with the solution.
    EXPECT_EQ(file_exists(puzzle_save_path("swap")), 0);
    // Entering the scene again proves that the solved mark, and not just the finished board, keeps
    // the puzzle closed.
    go_to_scene(62);
    EXPECT_EQ(program, "scene");
}

TEST_F(swap_screen, a_right_click_leaves_to_15_and_the_board_survives_esc_and_a_restart) {
    puzzle_name = "lights";   // a progress file is written once lights is solved
    puzzle_mark_solved();
    open_from_scene_15();
    harness_click(swap_place_cx(1), swap_place_cy(1));
    // The second click exchanges places 1 and 2, so the board kept for comparison includes a move
    // by the player.
    harness_click(swap_place_cx(2), swap_place_cy(2));
    harness_settle();
    std::vector<int> board = get_order();
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    // Leaving leads to 15 because scene 62 would open the unsolved puzzle again.
    EXPECT_EQ(scene, 15);

    // Back in, then Esc twice: quit with the game saved while inside it.
    harness_key(KEY_LEFT);
    harness_settle();
    harness_pass(2);
    ASSERT_EQ(puzzle_name, "swap");
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(), 0);
    EXPECT_EQ(file_exists(puzzle_save_path("swap")), 1);

    // The restart must use the same folder, since the progress file and the saved board are there.
    std::string folder = harness_dir();
    swap_tiles_img = nullptr;
    // The restart happens within one process, so the old board would still be in memory. Zero is
    // no tile number, and the comparison below passes only if the order was read back.
    for (int i = 1; i <= swap_count; i++) swap_order[i] = 0;
    harness_start_in(folder);
    harness_give_character("tester");
    load_progress();
    leave_icons_screen();
    // The game was quit inside the puzzle, so loading the progress leads straight back there
    // without passing through a scene.
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "swap");
    harness_pass(2);
    ASSERT_NE(swap_tiles_img, nullptr);
    EXPECT_EQ(get_order(), board);
    EXPECT_EQ(swap_picture_number, 62);
    harness_shot("swap_resumed.png");
}
