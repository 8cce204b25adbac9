/*
 * Checks the hidden object search twice over: first its rules, called directly, then its screen,
 * reached by walking from scene 18 to 19. Entries 1 to 23 of the object table act as decoys and 24
 * to 71 as the 48 targets, one of which is wanted at a time. The search lives in globals shared by
 * the tests, so each fixture starts the harness afresh and the rules fixture deals a new table.
 * Saving writes those globals to a text file and restoring reads them back, which the tests prove
 * by changing the globals in between.
 */
#include <gtest/gtest.h>

#include <set>

#include "harness.h"
#include "solve/hidden.h"
#include "solve/solve.h"
#include "puzzles/hidden.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// Works on the table without opening the scene. The seed is set before the deal so that every run
// gets the same objects and places.
struct hidden_rules : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        puzzle_name = "hidden";
        hidden_scene_img = nullptr;
        seed_rnd(19);
        hidden_load();
        hidden_reset();
    }
};

}  // namespace

TEST_F(hidden_rules, a_new_search_deals_71_names_and_puts_one_target_in_each_cell) {
    ASSERT_EQ(hidden_object_names().size(), 71u);
    std::set<std::string> names;
    std::set<int> cells;
    for (int i = 1; i <= 71; i++) {
        const hidden_type& o = hidden_objects[i];
        names.insert(o.name);
        ASSERT_NE(o.img, nullptr) << o.name;
        EXPECT_EQ(o.visible, 1);
        // Only targets carry a glow picture; decoys must have none.
        EXPECT_EQ(o.glow != nullptr, i >= 24) << o.name;
        EXPECT_GE(o.x, 0);
        EXPECT_LE(o.x + picture_width(o.img), 1024);
        EXPECT_GE(o.y, 0);
        EXPECT_LE(o.y + picture_height(o.img), 768);
        // The 1024 by 768 screen splits into 8 columns and 6 rows of 128 pixels, 48 cells in all.
        // An object at 300,200 lies in cell 1 * 8 + 2 = 10. Since the set drops duplicates, a size
        // of 48 proves that no two targets share a cell.
        if (i >= 24) cells.insert((o.y / 128) * 8 + o.x / 128);
    }
    EXPECT_EQ(names.size(), 71u) << "every object has its own name";
    EXPECT_EQ(cells.size(), 48u);
    EXPECT_EQ(hidden_wanted, 24);
    EXPECT_EQ(hidden_found, 0);
}

TEST_F(hidden_rules, the_request_moves_round_the_visible_targets) {
    hidden_wanted = 70;
    hidden_objects[71].visible = 0;
    EXPECT_EQ(hidden_next_target(), 1);
    EXPECT_EQ(hidden_wanted, 24) << "71 is found: after 70 comes 24";
    // With 30 alone visible, the search goes full circle and must still report success, not run
    // out.
    for (int i = 24; i <= 71; i++) hidden_objects[i].visible = i == 30;
    hidden_wanted = 30;
    EXPECT_EQ(hidden_next_target(), 1);
    EXPECT_EQ(hidden_wanted, 30) << "the only one left stays wanted";
    // With no target left the result is 0 and the wanted number stays as it was.
    hidden_objects[30].visible = 0;
    EXPECT_EQ(hidden_next_target(), 0);
    EXPECT_EQ(hidden_wanted, 30);
}

TEST_F(hidden_rules, a_click_finds_only_the_wanted_object) {
    int x, y;
    // A decoy: nothing found, the request moves on.
    ASSERT_TRUE(hidden_point_on(5, x, y));
    mouse_x = x;
    mouse_y = y;
    move_pointer(x, y);
    harness_move(x, y);
    harness_pass();
    hidden_click();
    EXPECT_EQ(hidden_found, 0);
    // A wrong click still costs the request its turn: it moves from 24 to 25 although 24 was not
    // found.
    EXPECT_EQ(hidden_wanted, 25);
    // The wanted one.
    ASSERT_TRUE(hidden_point_on(25, x, y));
    harness_move(x, y);
    harness_pass();
    hidden_click();
    EXPECT_EQ(hidden_found, 1);
    EXPECT_EQ(hidden_objects[25].visible, 0);
    EXPECT_EQ(hidden_wanted, 26);
}

TEST_F(hidden_rules, save_file_round_trip_and_damaged_files_count_as_none) {
    std::string path = puzzle_save_path("hidden");
    hidden_objects[40].visible = 0;
    hidden_objects[41].visible = 0;
    hidden_found = 2;
    hidden_wanted = 42;
    hidden_save();
    std::vector<std::string> lines;
    // The file has three header lines (found, wanted, table size) and then four lines for each
    // object: 3 + 71 * 4 = 287.
    ASSERT_EQ(save_file_read(path, 287, lines, SAVE_EXACT_LINES), 1);
    EXPECT_EQ(lines[2], "71");
    std::string name40 = hidden_objects[40].name;
    int x40 = hidden_objects[40].x;

    // Deals a different table first, so that the name and place of object 40 have to come from the
    // file.
    seed_rnd(20);
    hidden_reset();
    ASSERT_EQ(hidden_restore(), 1);
    EXPECT_EQ(hidden_found, 2);
    EXPECT_EQ(hidden_wanted, 42);
    EXPECT_EQ(hidden_objects[40].name, name40);
    EXPECT_EQ(hidden_objects[40].x, x40);
    EXPECT_EQ(hidden_objects[40].visible, 0);
    EXPECT_NE(hidden_objects[40].img, nullptr);

    struct damaged_case {
        const char* name;
        int line;
        std::string value;
    };
    const damaged_case cases[] = {
        {"a count above the table", 3, "200"},
        {"a count below it", 3, "70"},
        {"48 found", 1, "48"},
        {"found not matching the objects", 1, "5"},
        {"wanted a decoy", 2, "23"},
        {"wanted outside the table", 2, "250"},
        {"wanted a found target", 2, "40"},
        {"a name with a folder", 4 * 30, "../../../../etc/passwd"},
        {"a name with a slash", 4 * 30, "glow/anchor"},
        {"a name with a backslash", 4 * 30, "a\\b"},
        {"a name whose picture is missing", 4 * 30, "unicorn"},
        {"an empty name", 4 * 30, ""},
        {"visible 2", 4 * 30 + 3, "2"},
        {"x not a number", 4 * 30 + 1, "left"},
    };
    for (const damaged_case& dc : cases) {
        SCOPED_TRACE(dc.name);
        // Each case starts from the good lines, so just one value is wrong at a time.
        std::vector<std::string> l = lines;
        l[dc.line - 1] = dc.value;
        save_file_write(path, l);
        // 7 differs from the 2 in the file, so a restore that fails after setting some of the
        // globals would show.
        hidden_found = 7;
        EXPECT_EQ(hidden_restore(), 0);
        EXPECT_EQ(hidden_found, 7) << "nothing changed";
        EXPECT_EQ(hidden_objects[40].name, name40);
    }
    hidden_found = 48;
    hidden_save();
    EXPECT_EQ(file_exists(path), 0) << "all found: the file goes";
}

// ---------------------------------------------------------------- the screen

namespace {

struct hidden_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        hidden_scene_img = nullptr;
        program = "scene";
        harness_pass();
    }
    // Reaches the search as a player does, by turning right out of scene 18. The assertions stop
    // the helper early if the puzzle did not open.
    void open_from_scene_18() {
        go_to_scene(18);
        program = "scene";   // the jigsaw of scene 18 is not what this test plays
        harness_move(1000, 384);
        harness_key(KEY_RIGHT);   // scene 18 turns right into 19, whose puzzle opens
        harness_settle();
        harness_pass(2);
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "hidden");
        ASSERT_NE(hidden_scene_img, nullptr);
    }
};

}  // namespace

TEST_F(hidden_screen, scene_19_opens_it_and_finding_all_48_opens_the_way_from_61) {
    open_from_scene_18();
    EXPECT_EQ(message, hidden_objects[hidden_wanted].name);
    harness_shot("hidden_start.png");
    // Stops one short of the end to show that the way from 61 stays shut until the last target is
    // found.
    hidden_find_wanted(47);
    EXPECT_EQ(hidden_found, 47);
    EXPECT_EQ(scenes[61].l, 0);
    solve_hidden();
    EXPECT_EQ(hidden_found, 48);
    EXPECT_EQ(puzzle_is_solved("hidden"), 1);
    EXPECT_EQ(puzzle_finale_done("hidden"), 1);
    EXPECT_EQ(scenes[61].l, 60);
    EXPECT_EQ(message, "");
    EXPECT_EQ(file_exists(puzzle_save_path("hidden")), 0);
    harness_pass(1100);
    harness_shot("hidden_solved.png");
    // Leaving to 18 opens its unsolved jigsaw at once.
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(scene, 18);
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "oct");
}

TEST_F(hidden_screen, a_search_half_done_survives_esc_and_a_restart) {
    puzzle_name = "lights";   // a progress file is written once lights is solved
    // Takes no argument, so puzzle_name has to be set first; opening scene 19 later changes it to
    // hidden.
    puzzle_mark_solved();
    open_from_scene_18();
    hidden_find_wanted(5);
    int wanted = hidden_wanted;
    std::string name = hidden_objects[wanted].name;
    harness_key(KEY_ESCAPE);
    harness_key(KEY_ESCAPE);
    EXPECT_EQ(harness_run_until_exit(), 0);

    std::string folder = harness_dir();
    // The restart happens inside the same process, so the globals are cleared by hand; otherwise
    // the 5 found could be left over from before instead of loaded.
    hidden_scene_img = nullptr;
    hidden_found = 0;
    harness_start_in(folder);
    harness_give_character("tester");
    load_progress();
    leave_icons_screen();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "hidden");
    harness_pass(2);
    EXPECT_EQ(hidden_found, 5);
    EXPECT_EQ(hidden_wanted, wanted);
    EXPECT_EQ(message, name);
}
