/*
 * Checks the tile puzzle in two ways: the code_rules tests call its functions directly, while the
 * code_screen tests drive the running program with simulated clicks and keys. code_board[i] holds
 * the tile lying in right cell i, or 0, but code_rotations is indexed by tile, so a turn stays
 * with its tile whether it is placed or not. These arrays, the selection and the loaded picture
 * are globals that outlive a test, so the tests set the state they rely on first. A null
 * code_sign_img makes the puzzle count as not loaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "solve/code.h"
#include "solve/solve.h"
#include "puzzles/code.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// The left cell showing tile t.
int left_cell_of(int t) {
    for (int k = 1; k <= 36; k++)
        if (code_left_table[k] == t) return k;
    // Cells count from 1, so 0 can mean that no left cell shows the tile.
    return 0;
}

// Puts every tile upright in the cell of its own number, which is zero faults; tests then spoil
// this board by a known amount.
void solved_board() {
    for (int i = 1; i <= 36; i++) {
        code_board[i] = i;
        code_rotations[i] = 0;
    }
    code_selected = 0;
    code_done = 0;
}

// code_click takes no position and reads the mouse globals, so they must be set before the call.
void click_at(int x, int y) {
    mouse_x = x;
    mouse_y = y;
    code_click();
}

}  // namespace

TEST(code_rules, reset_leaves_tile_1_upright_in_its_cell_and_the_rest_on_the_left) {
    seed_rnd(11);
    code_reset();
    EXPECT_EQ(code_board[1], 1);
    EXPECT_EQ(code_rotations[1], 0);
    int turned = 0;
    for (int i = 2; i <= 36; i++) {
        EXPECT_EQ(code_board[i], 0);
        EXPECT_GE(code_rotations[i], 0);
        EXPECT_LE(code_rotations[i], 3);
        turned += code_rotations[i] != 0;
    }
    EXPECT_GT(turned, 10);
    // The 35 empty cells alone are 35 faults, far over the nine that nearly solved allows, however
    // the seed turned the tiles.
    EXPECT_EQ(code_is_solved(), 0);
    EXPECT_EQ(code_is_nearly_solved(), 0);
}

TEST(code_rules, faults_count_turned_tiles_anywhere_and_cells_without_their_tile) {
    struct fault_case {
        const char* name;
        void (*change)();
        int solved, nearly;
    };
    // A cell without its own tile is one fault and so is each turned tile; nearly solved accepts
    // nine and refuses ten. Nine empty cells give 9, and turning tile 30, which is not placed,
    // makes it 10. Swapping a pair puts two cells wrong, so five pairs also give 10.
    const fault_case cases[] = {
        {"solved", [] {}, 1, 1},
        {"two tiles turned in place: 2 faults", [] { code_rotations[5] = 1; code_rotations[9] = 3; }, 0, 1},
        {"nine cells empty: 9 faults", [] { for (int i = 28; i <= 36; i++) code_board[i] = 0; }, 0, 1},
        {"nine empty and one turned on the left: 10", [] {
             for (int i = 28; i <= 36; i++) code_board[i] = 0;
             code_rotations[30] = 2;
         }, 0, 0},
        {"five pairs swapped: 10", [] {
             for (int i = 1; i <= 10; i += 2) std::swap(code_board[i], code_board[i + 1]);
         }, 0, 0},
        {"never loaded: every array zero", [] {
             for (int i = 1; i <= 36; i++) code_board[i] = 0;
         }, 0, 0},
    };
    for (const fault_case& fc : cases) {
        SCOPED_TRACE(fc.name);
        // Each change is written against the solved board, so the damage done by the case before
        // has to go first.
        solved_board();
        fc.change();
        EXPECT_EQ(code_is_solved(), fc.solved);
        EXPECT_EQ(code_is_nearly_solved(), fc.nearly);
    }
}

TEST(code_rules, select_place_replace_take_back_and_turn) {
    for (int i = 1; i <= 36; i++) {
        code_board[i] = 0;
        code_rotations[i] = 0;
    }
    code_selected = 0;
    int k7 = left_cell_of(7), k8 = left_cell_of(8);
    click_at(code_left_x(k7), code_cell_y(k7));
    EXPECT_EQ(code_selected, 7);
    click_at(code_right_x(7) + 40, code_cell_y(7) + 40);   // a corner shared with cells 8 and 13: the first wins
    EXPECT_EQ(code_board[7], 7);
    EXPECT_EQ(code_selected, 0);
    // Another tile on the same cell sends tile 7 back.
    click_at(code_left_x(k8), code_cell_y(k8));
    click_at(code_right_x(7), code_cell_y(7));
    EXPECT_EQ(code_board[7], 8);
    // Turning: four clicks bring it upright again.
    for (int n = 1; n <= 4; n++) {
        // With no tile selected, a click on a filled cell turns its tile one step, so the count
        // runs 1, 2, 3 and back to 0.
        click_at(code_right_x(7), code_cell_y(7));
        EXPECT_EQ(code_rotations[8], n % 4);
    }
    // Clicking the left cell of a placed tile takes it back and drops a selection.
    click_at(code_left_x(k7), code_cell_y(k7));
    // Tile 8 pushed tile 7 off the board, so this click finds tile 7 on the left again and selects
    // it instead of taking it back.
    EXPECT_EQ(code_selected, 7);
    click_at(code_left_x(k8), code_cell_y(k8));
    EXPECT_EQ(code_board[7], 0);
    EXPECT_EQ(code_selected, 0);
    // Between the boards nothing happens.
    click_at(512, 200);
    EXPECT_EQ(code_selected, 0);
}

TEST(code_rules, save_file_round_trip_and_damaged_files_count_as_none) {
    harness_start();
    harness_give_character("tester");
    code_sign_img = nullptr;
    std::string path = puzzle_save_path("code");
    code_save();
    EXPECT_EQ(file_exists(path), 0) << "not loaded in this run: nothing written";
    code_load();
    seed_rnd(4);
    code_reset();
    code_board[36] = 20;
    code_rotations[20] = 3;
    std::vector<int> rot(code_rotations, code_rotations + 37), board(code_board, code_board + 37);
    code_save();
    std::vector<std::string> lines;
    ASSERT_EQ(save_file_read(path, 72, lines, SAVE_EXACT_LINES), 1);
    EXPECT_EQ(lines[38], "3");   // line 39: tile 20's turns
    EXPECT_EQ(lines[71], "20");  // line 72: cell 36's tile
    // Overwriting both arrays first means the comparisons below can only succeed with values read
    // from the file.
    solved_board();
    ASSERT_EQ(code_restore(), 1);
    EXPECT_EQ(std::vector<int>(code_rotations, code_rotations + 37), rot);
    EXPECT_EQ(std::vector<int>(code_board, code_board + 37), board);

    struct damaged_case {
        const char* name;
        int line;
        const char* value;
    };
    const damaged_case cases[] = {
        {"turns 4", 3, "4"}, {"turns -1", 5, "-1"}, {"tile 37", 6, "37"}, {"tile -1", 8, "-1"},
        {"a tile in two cells", 4, "20"}, {"not a number", 10, "x"},
    };
    for (const damaged_case& dc : cases) {
        SCOPED_TRACE(dc.name);
        std::vector<std::string> l = lines;
        l[dc.line - 1] = dc.value;
        save_file_write(path, l);
        // Starting from a solved board exposes a partial restore: values stored before the bad
        // line was noticed would leave the board unsolved.
        solved_board();
        EXPECT_EQ(code_restore(), 0);
        EXPECT_EQ(code_is_solved(), 1) << "nothing changed";
    }
    solved_board();
    code_save();
    EXPECT_EQ(file_exists(path), 0) << "a solved sign deletes its file";
}

// ---------------------------------------------------------------- the screen

namespace {

struct code_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        code_sign_img = nullptr;
        for (int i = 1; i <= 36; i++) code_board[i] = code_rotations[i] = 0;
        program = "scene";
        harness_pass();
    }
    // Returns void because a failing ASSERT macro returns from the function it stands in.
    void open_from_scene_8() {
        go_to_scene(8);
        harness_pass();
        harness_click(477, 344);   // the code lock's hotspot
        harness_settle();
        harness_pass();
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "code");
        ASSERT_NE(code_sign_img, nullptr);
    }
};

}  // namespace

TEST_F(code_screen, the_lock_of_scene_8_opens_it_and_placing_every_tile_upright_solves_it) {
    open_from_scene_8();
    harness_shot("code_fresh.png");
    // Tile 1 lies in its cell from the reset, so placing 2 to 30 leaves only cells 31 to 36 empty.
    code_place_by_clicks(2, 30);
    EXPECT_EQ(code_is_solved(), 0);
    harness_shot("code_half.png");
    solve_code();
    EXPECT_EQ(code_done, 1);
    EXPECT_EQ(puzzle_is_solved("code"), 1);
    EXPECT_EQ(file_exists(puzzle_save_path("code")), 0);
    harness_pass();
    harness_shot("code_solved.png");
    // Solved: clicks no longer turn tiles.
    harness_click(code_right_x(3), code_cell_y(3));
    harness_settle();
    EXPECT_EQ(code_rotations[3], 0);
    harness_click(500, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 8);
}

TEST_F(code_screen, a_nearly_solved_sign_is_kept_over_a_restart_and_opens_the_box_of_scene_73) {
    puzzle_name = "lights";   // a progress file is written once lights is solved
    // Marks the puzzle that puzzle_name currently names, so the name has to be set first.
    puzzle_mark_solved();
    open_from_scene_8();
    code_place_by_clicks(2, 30);   // six cells still empty and their tiles perhaps turned
    std::vector<int> board(code_board, code_board + 37), rot(code_rotations, code_rotations + 37);
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(), 0);

    std::string folder = harness_dir();
    code_sign_img = nullptr;
    // The test process lives on through the restart, so the globals are cleared by hand; otherwise
    // the old board would still be there and the comparison would prove nothing about the file.
    for (int i = 1; i <= 36; i++) code_board[i] = code_rotations[i] = 0;
    // Starting in the same folder lets the second run find what the first one wrote.
    harness_start_in(folder);
    harness_give_character("tester");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "code");
    harness_pass(2);
    EXPECT_EQ(std::vector<int>(code_board, code_board + 37), board);
    EXPECT_EQ(std::vector<int>(code_rotations, code_rotations + 37), rot);

    // Turning the six left tiles upright makes six faults: the box listens.
    for (int t = 31; t <= 36; t++) code_rotations[t] = 0;
    // Before the loop, six empty cells plus up to six turned tiles could reach 12 faults, over the
    // limit of nine.
    ASSERT_EQ(code_is_nearly_solved(), 1);
    harness_click(500, 700, 2);
    harness_settle();
    program = "scene";
    go_to_scene(73);
    harness_pass();
    EXPECT_EQ(box_progress, 0);
    harness_click(666, 195);
    harness_click(687, 217);
    harness_settle();
    EXPECT_EQ(box_progress, 2);
}
