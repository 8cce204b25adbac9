// The cubes, the jigsaws, the queens, the colours and the pairs reopen on
// their own screens: from the puzzle book, each after its reset rule (the
// cubes and jigsaws are dealt again only when loaded and solved, the others
// every time), and from a progress file saved while inside them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness.h"
#include "puzzle_walk.h"
#include "puzzles/colours.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/oct.h"
#include "puzzles/pairs.h"
#include "puzzles/queens.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/puzzle_book.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

void open_from_the_book(const std::string& name) {
    int n = puzzle_row_of(name);
    puzzles[n].found = 1;
    program = "puzzle_book";
    harness_pass();
    harness_click(puzzle_book_cell_x(n) + 12, puzzle_book_cell_y(n) + 12);
    harness_settle();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, name);
    ASSERT_EQ(return_program, "puzzle_book");
}

void leave() {
    harness_click(600, 740, 2);
    harness_settle();
    ASSERT_EQ(program, "scene");
}

struct book_case {
    std::string name;
    std::function<int()> loaded;
    std::function<void()> solve;        // a board the puzzle's own test counts as solved
    std::function<int()> fresh;         // the board is a new one
    int reset_only_when_solved;
};

}  // namespace

TEST(puzzles_reopen, the_book_opens_each_on_its_own_screen_after_its_reset_rule) {
    harness_start();
    harness_give_character("Osko");
    const book_case cases[] = {
        {"cubes", cubes_faces_loaded,
         [] {
             for (int c = 1; c <= 48; c++) cubes_list[c] = {2, cubes_list[c].x, cubes_list[c].y, 1};
         },
         [] { return int(!cubes_is_solved()); }, 1},
        {"oct", oct_pieces_built,
         [] {
             for (int i = 1; i <= 32; i++) oct_jigsaw.pieces[i].locked = 1;
         },
         [] { return int(!oct_is_solved() && oct_jigsaw.shattering); }, 1},
        {"hexagon2", hexagon2_pieces_built,
         [] {
             for (int i = 1; i <= 22; i++) hexagon2_jigsaw.pieces[i].locked = 1;
         },
         [] { return int(!hexagon2_is_solved() && hexagon2_jigsaw.shattering); }, 1},
        {"queens", [] { return int(queens_grid_img != nullptr); }, [] { queens_grid[1][1].piece = 1, queens_count = 1; },
         [] { return int(queens_count == 0); }, 0},
        {"colours", [] { return int(colours_bgd_img != nullptr); }, [] { colours_twinkle = 0; },
         [] { return colours_twinkle; }, 0},
        {"pairs", [] { return int(pairs_first_img() != nullptr); }, [] { pairs_clicks = 7; },
         [] { return int(pairs_clicks == 0); }, 0},
    };
    for (const book_case& bc : cases) {
        SCOPED_TRACE(bc.name);
        // Not loaded yet: the puzzle loads on its first frame and shows its own screen.
        ASSERT_EQ(bc.loaded(), 0);
        open_from_the_book(bc.name);
        harness_pass(2);
        EXPECT_EQ(bc.loaded(), 1);
        leave();
        // Loaded and played: the book's rule.
        bc.solve();
        open_from_the_book(bc.name);
        EXPECT_EQ(bc.fresh(), 1) << "a solved or played board is dealt again";
        leave();
        if (bc.reset_only_when_solved) {
            // Loaded and not solved: the board is kept.
            if (bc.name == "cubes") cubes_roll(5, CUBES_TOP, 0);
            if (bc.name == "oct") oct_jigsaw.pieces[1].locked = 0, oct_jigsaw.shattering = 0, oct_jigsaw.pieces[1].x += 3;
            if (bc.name == "hexagon2")
                hexagon2_jigsaw.pieces[1].locked = 0, hexagon2_jigsaw.shattering = 0, hexagon2_jigsaw.pieces[1].x += 3;
            int x_before = bc.name == "oct" ? oct_jigsaw.pieces[1].x : hexagon2_jigsaw.pieces[1].x;
            int n_before = cubes_list[5].n;
            open_from_the_book(bc.name);
            if (bc.name == "cubes") { EXPECT_EQ(cubes_list[5].n, n_before); }
            if (bc.name == "oct") { EXPECT_EQ(oct_jigsaw.pieces[1].x, x_before); }
            if (bc.name == "hexagon2") { EXPECT_EQ(hexagon2_jigsaw.pieces[1].x, x_before); }
            leave();
        }
    }
}

// The file is saved with no scene before the puzzle (the walk's first
// scene), as a damaged line would also give: leaving must still find a way.
TEST(puzzles_reopen, a_progress_file_saved_inside_a_puzzle_reopens_its_own_screen) {
    struct inside_case {
        const char* name;
        int scene;            // where the player stands
        int (*loaded)();      // the puzzle's own screen has loaded its board
    };
    const inside_case cases[] = {
        {"cubes", 43, cubes_faces_loaded},
        {"oct", 18, oct_pieces_built},
        {"queens", 3, [] { return int(queens_grid_img != nullptr); }},
        {"hexagon2", 4, hexagon2_pieces_built},
        {"colours", 42, [] { return int(colours_bgd_img != nullptr); }},
        {"pairs", 38, [] { return int(pairs_first_img() != nullptr); }},
    };
    for (const inside_case& ic : cases) {
        SCOPED_TRACE(ic.name);
        harness_start();
        harness_give_character("Osko");
        puzzle_name = "lights";
        puzzle_mark_solved();   // the progress file is written from now on
        program = "scene";
        go_to_scene(ic.scene);
        return_program = "scene";
        program = "puzzle";
        puzzle_name = ic.name;
        harness_pass(3);
        ASSERT_EQ(program, "puzzle");
        save_progress();

        std::string folder = harness_dir();
        harness_start_in(folder);
        harness_give_character("Osko");
        load_progress();
        leave_icons_screen();
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, ic.name);
        harness_pass(3);
        EXPECT_EQ(program, "puzzle");
        EXPECT_EQ(ic.loaded(), 1);
        harness_click(600, 740, 2);
        harness_settle();
        EXPECT_EQ(program, "scene");
        EXPECT_TRUE(scene_exists(scene)) << scene;
    }
}
