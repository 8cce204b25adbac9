// The queens and colours puzzles played by the drive tool as a player plays
// them: from the character choice into the scene beside the puzzle, in by
// an arrow key or the scene's hotspot, then solved by clicks, the colours
// read off the frames the tool saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drive_util.h"
#include "harness.h"
#include "puzzles/colours_layout.h"
#include "puzzles/queens_layout.h"
#include "shell/flags.h"
#include "solve/colours.h"
#include "solve/queens.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// A player who has solved the candle puzzle (so the way is open past scene
// 33), standing in `from`: picks the first character, whose progress the
// game then reads.
std::string returning_player(int from) {
    player_icon.name = "Zelby";
    puzzle_name = "lights";
    puzzle_mark_found();
    puzzle_mark_solved();
    program = "scene";
    scene = from;
    save_progress();
    return drive_pick_first_character(7) +
           "tick 5\n"
           "move 1000 20\n";
}

uint32_t shot_pixel(const std::string& png, int x, int y) {
    pixmap* pm = load_pixmap(png);
    uint32_t p = pm ? read_pixel(pm, x, y) : 0;
    free_pixmap(pm);
    return p;
}

}  // namespace

TEST(puzzles_drive, scene_25_leads_right_into_the_queens_and_six_queens_raise_the_ladder_to_scene_2) {
    harness_start();
    ASSERT_EQ(scenes[25].r, 3);
    std::string script = returning_player(25) + "shot start.png\nkey right\ntick 5\nshot board.png\n";
    const int* cols = queens_solutions[0];
    for (int i = 1; i <= 6; i++)
        script += "click " + std::to_string(queens_x0 + queens_pitch * (cols[i - 1] - 1) + 32) + " " +
                  std::to_string(queens_y0 + queens_pitch * (i - 1) + 32) + "\ntick 2\n";
    script += "move 1000 20\ntick 600\nshot ladder.png\nkey up\ntick 5\nshot scene2.png\nquit\n";
    ASSERT_EQ(drive(script), 0) << harness_read_file("drive.log");
    // The board over scene 3: a light square in its top-left corner.
    uint32_t square = shot_pixel("board.png", queens_x0 + 10, queens_y0 + 10);
    EXPECT_GT((square >> 16) & 255, 200u);
    // After the ladder the board is gone and scene 3 shows again.
    pixmap* three = load_pixmap("scene/3.jpg");
    uint32_t want = read_pixel(three, queens_x0 + 10, queens_y0 + 10), got = shot_pixel("ladder.png", queens_x0 + 10, queens_y0 + 10);
    free_pixmap(three);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((got >> shift) & 255), int((want >> shift) & 255), 12);
    // The way forward from scene 3 now leads to scene 2.
    pixmap* two = load_pixmap("scene/2.jpg");
    want = read_pixel(two, 900, 600);
    got = shot_pixel("scene2.png", 900, 600);
    free_pixmap(two);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((got >> shift) & 255), int((want >> shift) & 255), 12);
}

namespace {

// The colours of the strips in a frame, by the nearest of the six bands.
std::vector<int> strips_in_shot(const std::string& png) {
    pixmap* bands[7] = {};
    for (int c = 1; c <= 6; c++) bands[c] = load_pixmap("images/colours/" + std::to_string(c) + ".png");
    pixmap* shot = load_pixmap(png);
    std::vector<int> strips(19, 0);
    for (int j = 1; j <= 18; j++) {
        int bx = (colours_bounds[j] + colours_bounds[j + 1]) / 2, by = 20;
        uint32_t p = read_pixel(shot, colours_x0 + bx, colours_y0 + by);
        int best = 1 << 30;
        for (int c = 1; c <= 6; c++) {
            uint32_t q = read_pixel(bands[c], bx, by);
            int d = 0;
            for (int shift : {16, 8, 0}) d += std::abs(int((p >> shift) & 255) - int((q >> shift) & 255));
            if (d < best) best = d, strips[j] = c;
        }
    }
    for (pixmap* b : bands) free_pixmap(b);
    free_pixmap(shot);
    return strips;
}

}  // namespace

TEST(puzzles_drive, scene_42s_hotspot_opens_the_colours_and_clicks_put_the_strips_in_order) {
    harness_start();
    // In scene 42 its hotspot opens the puzzle; a click beside the strips
    // stills them.
    std::string to_board = returning_player(42) + "click 500 340\ntick 3\nclick 500 650\ntick 2\n";
    ASSERT_EQ(drive(to_board + "shot strips.png\nquit\n"), 0) << harness_read_file("drive.log");
    std::vector<int> strips = strips_in_shot("strips.png");
    // The same run again (the same seed and the same progress file, which
    // the first run rewrote on finding the puzzle), solved by clicks.
    std::string script = returning_player(42) + "click 500 340\ntick 3\nclick 500 650\ntick 2\n";
    for (int j = 1; j <= 18; j++) {
        int want = colours_answer(j);
        int clicks = (strips[j] - want + 6) % 6;   // each click steps one colour down
        for (int k = 0; k < clicks; k++)
            script += "click " + std::to_string(colours_x0 + (colours_bounds[j] + colours_bounds[j + 1]) / 2) + " " +
                      std::to_string(colours_y0 + 60) + "\ntick 1\n";
    }
    script += "move 1000 740\ntick 600\nshot solved.png\nquit\n";
    ASSERT_EQ(drive(script), 0) << harness_read_file("drive.log");
    std::vector<int> solved = strips_in_shot("solved.png");
    for (int j = 1; j <= 18; j++) EXPECT_EQ(solved[j], colours_answer(j)) << "strip " << j;
    uint32_t clue = shot_pixel("solved.png", colours_clue_x + 30, colours_clue_y + 30);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the clue has faded in";
}
