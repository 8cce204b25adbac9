// The game book and the puzzle book: their grids, what each cell shows, the
// clicks, the puzzle book's reset rules, and frames of both books.
#include <filesystem>
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "world/game_book.h"
#include "world/puzzle_book.h"
#include "world/title.h"

namespace {

class books : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        if (!title_bgd_img) title_bgd_img = load_picture("images/title/bgd.png");
        harness_give_character("Zelby");
        program = "game_book";
        return_program = "game";
    }
    // One pass of a book screen with a left click at (x, y).
    void click(void (*frame)(), int x, int y) {
        mouse_x = x;
        mouse_y = y;
        left_click = 1;
        frame();
    }
};

TEST_F(books, cells_and_gaps) {
    struct {
        int x, y, cell;
    } cases[] = {
        {2, 2, 1},      {255, 191, 1},   {256, 100, 0}, {257, 100, 0}, {258, 100, 2},   {0, 0, 0},   {1, 100, 0},
        {100, 192, 0},  {100, 193, 0},   {100, 194, 5}, {512, 300, 0}, {513, 300, 0},   {514, 300, 7},
        {1023, 767, 16}, {770, 578, 16}, {769, 600, 0}, {600, 577, 0}, {1021, 765, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game_book_cell_at(c.x, c.y), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(puzzle_book_cell_at(c.x, c.y), c.cell) << c.x << "," << c.y;
    }
}

TEST_F(books, game_book_clicks) {
    // Row 2 is nim3d: cell 2 at (258, 2); picture area (281..489, 23..168).
    struct {
        const char* what;
        int state;
        int x, y;
        const char* program_after;
        const char* game_after;
        const char* reward_return_after;
    } cases[] = {
        {"picture of a found game opens it", 1, 300, 100, "game", "nim3d", ""},
        {"picture of a won game opens it", 2, 489, 168, "game", "nim3d", ""},
        {"picture of an unfound game does nothing", 0, 300, 100, "game_book", "chess", ""},
        {"border of an unfound game names nothing", 0, 260, 5, "game_book", "chess", ""},
        {"border of a found game names nothing", 1, 480, 180, "game_book", "chess", ""},
        {"border of a mastered game replays its reward", 3, 260, 5, "reward", "nim3d", "game_book"},
        {"a click in the gap does nothing", 3, 257, 100, "game_book", "chess", ""},
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= world_games; i++) games[i].state = 0;
        games[2].state = c.state;
        program = "game_book";
        game_name = "chess";
        reward_return_program = "";
        return_program = "game";
        click(game_book_frame, c.x, c.y);
        if (std::string(c.program_after) == "reward")
            EXPECT_NE(program, "game_book") << c.what;   // the reward's own screen
        else
            EXPECT_EQ(program, c.program_after) << c.what;
        EXPECT_EQ(game_name, c.game_after) << c.what;
        EXPECT_EQ(reward_return_program, c.reward_return_after) << c.what;
        EXPECT_EQ(left_click, 0) << c.what;
        if (std::string(c.program_after) == "game") { EXPECT_EQ(return_program, "game_book") << c.what; }
    }
}

// The menu's way back after a click on a cell's border must not open a game
// that has not been found.
TEST_F(books, border_click_then_back_keeps_the_game_played) {
    games[game_row_of("xox")].state = 0;
    game_name = "nim2d";
    return_program = "game";
    click(game_book_frame, game_book_cell_x(game_row_of("xox")) + 5, game_book_cell_y(game_row_of("xox")) + 5);
    EXPECT_EQ(game_name, "nim2d");
}

TEST_F(books, highest_shown_and_help_lines) {
    EXPECT_EQ(game_book_highest_shown(), 0);
    puzzles[1].solved = 1;   // lights unlocks bs, row 5
    EXPECT_EQ(game_book_highest_shown(), 5);
    games[3].state = 1;
    EXPECT_EQ(game_book_highest_shown(), 5);
    games[12].state = 2;
    EXPECT_EQ(game_book_highest_shown(), 12);

    for (int i = 1; i <= world_games; i++) games[i].state = 0;
    auto lines = game_book_help_lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "The Game Book");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[10], "");
    games[4].state = 1;
    lines = game_book_help_lines();
    EXPECT_EQ(lines[6], "Clicking on the game takes you directly to the game.");
    EXPECT_EQ(lines[10], "");
    games[4].state = 3;
    EXPECT_EQ(game_book_help_lines()[10], "Clicking the gold frame replays the reward.");

    // The menu draws the help in a band that keeps a limited number of
    // laid-out lines: the fullest help of either book must not lose its end.
    set_font(font_text);
    for (const auto& help : {game_book_help_lines(), puzzle_book_help_lines()}) {
        int total = 0;
        auto laid = layout_lines(help, 502, text_height(), 100, nullptr, total);
        EXPECT_LE(int(laid.size()), max_band_lines) << help[0];
        EXPECT_LE(352 + total, 768) << help[0];
    }
}

// Fakes for the rule table: each records its calls.
int fake_loaded, fake_solved, load_calls, reset_calls;
int f_loaded() { return fake_loaded; }
int f_solved() { return fake_solved; }
void f_load() { load_calls++; }
void f_reset() { reset_calls++; }

TEST_F(books, puzzle_book_reset_rules) {
    for (int n = 1; n <= world_puzzles; n++) {
        puzzle_book_rules[n].loaded = f_loaded;
        puzzle_book_rules[n].load = f_load;
        puzzle_book_rules[n].reset = f_reset;
        puzzle_book_rules[n].solved = f_solved;
    }
    struct {
        const char* name;
        int loaded, solved;
        int loads, resets;
    } cases[] = {
        {"lights", 0, 0, 1, 1},   {"lights", 1, 0, 0, 1},   {"queens", 0, 0, 1, 1},   {"colours", 1, 1, 0, 1},
        {"pairs", 0, 0, 1, 1},    {"soma", 0, 0, 1, 1},     {"hidden", 1, 0, 0, 1},   {"coins", 0, 0, 1, 1},
        {"code", 1, 0, 0, 1},     {"tunes", 0, 0, 1, 1},    {"seq", 0, 0, 1, 1},
        // loaded by their own first frame: reset only when loaded and solved
        {"cubes", 0, 1, 0, 0},    {"cubes", 1, 0, 0, 0},    {"cubes", 1, 1, 0, 1},    {"oct", 1, 1, 0, 1},
        {"oct", 1, 0, 0, 0},      {"hexagon2", 0, 1, 0, 0}, {"hexagon2", 1, 1, 0, 1}, {"words", 1, 0, 0, 0},
        {"words", 1, 1, 0, 1},    {"swap", 0, 1, 0, 0},     {"swap", 1, 1, 0, 1},
        // sums: loaded here, reset only when all eight targets are made
        {"sums", 0, 0, 1, 0},     {"sums", 1, 1, 0, 1},     {"nothing", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        fake_loaded = c.loaded;
        fake_solved = c.solved;
        load_calls = reset_calls = 0;
        puzzle_book_apply_rule(c.name);
        EXPECT_EQ(load_calls, c.loads) << c.name << " loaded " << c.loaded << " solved " << c.solved;
        EXPECT_EQ(reset_calls, c.resets) << c.name << " loaded " << c.loaded << " solved " << c.solved;
    }
}

TEST_F(books, opening_a_puzzle_from_the_book) {
    for (int n = 1; n <= world_puzzles; n++) {
        puzzle_book_rules[n].loaded = f_loaded;
        puzzle_book_rules[n].load = f_load;
        puzzle_book_rules[n].reset = f_reset;
    }
    // The scene pictures come from the scene painter; until they are there,
    // stand one in beside this test's program.
    if (!std::filesystem::exists("scene/3.jpg") && !std::filesystem::exists("scene")) {
        std::filesystem::create_directory("scene");
        std::filesystem::copy_file("images/book/bgd.jpg", "scene/3.jpg");
    }
    puzzles[4].found = 1;   // queens, scene 3
    puzzles[4].finale = 1;
    puzzles[2].found = 1;   // cubes, no scene of its own
    scene = 50;
    previous_scene = 49;
    program = "puzzle_book";
    click(puzzle_book_frame, puzzle_book_cell_x(4) + 100, puzzle_book_cell_y(4) + 100);
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(return_program, "puzzle_book");
    EXPECT_EQ(puzzle_name, "queens");
    EXPECT_EQ(scene, 3);
    EXPECT_EQ(previous_scene, 49);
    EXPECT_EQ(puzzles[4].finale, 0);

    program = "puzzle_book";
    click(puzzle_book_frame, puzzle_book_cell_x(2) + 10, puzzle_book_cell_y(2) + 10);
    EXPECT_EQ(puzzle_name, "cubes");
    EXPECT_EQ(scene, 3);   // kept

    // an unfound cell and a gap open nothing
    program = "puzzle_book";
    puzzle_name = "x";
    click(puzzle_book_frame, puzzle_book_cell_x(7) + 10, puzzle_book_cell_y(7) + 10);
    click(puzzle_book_frame, 256, 50);
    EXPECT_EQ(program, "puzzle_book");
    EXPECT_EQ(puzzle_name, "x");

    // a right click goes back to the menu
    right_click = 1;
    puzzle_book_frame();
    EXPECT_EQ(program, "menu");
    EXPECT_EQ(right_click, 0);
}

// The colour of a resource picture's pixel, as it shows when drawn unscaled.
uint32_t picture_pixel(const std::string& path, int x, int y) {
    pixmap* pm = load_pixmap(path);
    uint32_t c = read_pixel(pm, x, y) | 0xFF000000u;
    free_pixmap(pm);
    return c;
}

TEST_F(books, what_each_cell_shows) {
    // game book: cell 6 is fn (unlocked by sums), cell 5 bs (by lights)
    struct {
        const char* what;
        int row, state, found, solved;
        const char* shows;   // "clue", "game", "frame" or "" (the background)
    } cases[] = {
        {"nothing yet", 5, 0, 0, 0, ""},
        {"puzzle found: no clue for bs", 5, 0, 1, 0, ""},
        {"puzzle found: fn shows its clue at once", 6, 0, 1, 0, "clue"},
        {"puzzle solved: the clue", 5, 0, 1, 1, "clue"},
        {"found: the game", 5, 1, 1, 1, "game"},
        {"won: the game", 5, 2, 1, 1, "game"},
        {"mastered: the gold frame", 5, 3, 1, 1, "frame"},
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= world_games; i++) games[i].state = 0;
        for (int i = 1; i <= world_puzzles; i++) puzzles[i].found = puzzles[i].solved = 0;
        games[c.row].state = c.state;
        int p = c.row == 5 ? 1 : 6;   // lights, sums
        puzzles[p].found = c.found;
        puzzles[p].solved = c.solved;
        program = "game_book";
        harness_pass(1);
        int x = game_book_cell_x(c.row), y = game_book_cell_y(c.row);
        std::string name = games[c.row].name, shows = c.shows;
        uint32_t corner = harness_pixel(x + 5, y + 5), inside = harness_pixel(x + 40, y + 40);
        if (shows == "") {
            EXPECT_EQ(corner, picture_pixel("images/title/bgd.png", x + 5, y + 5)) << c.what;
        }
        if (shows == "clue") {
            EXPECT_EQ(corner, picture_pixel("images/game_book/clues/" + name + ".png", 5, 5)) << c.what;
        }
        if (shows == "game" || shows == "frame") {
            EXPECT_EQ(inside, picture_pixel("images/game_book/" + name + ".png", 17, 19)) << c.what;
        }
        if (shows == "frame") {
            EXPECT_EQ(corner, picture_pixel("images/game_book/frame.png", 5, 5)) << c.what;
        } else if (shows == "game") {
            EXPECT_NE(corner, picture_pixel("images/game_book/frame.png", 5, 5)) << c.what;
        }
    }

    // puzzle book: the one unfound cell with 15 puzzles found, and every
    // unfound cell once 15 games are mastered
    for (int i = 1; i <= world_games; i++) games[i].state = 0;
    for (int n = 1; n < world_puzzles; n++) puzzles[n].found = 1;
    puzzles[world_puzzles].found = 0;
    program = "puzzle_book";
    harness_pass(1);
    int x = puzzle_book_cell_x(16), y = puzzle_book_cell_y(16);
    EXPECT_EQ(harness_pixel(x + 7, y + 7), picture_pixel("images/puzzle_book/last0.png", 7, 7));
    EXPECT_EQ(harness_pixel(puzzle_book_cell_x(3) + 7, 9), picture_pixel("images/puzzle_book/oct.png", 7, 7));
    for (int i = 1; i <= 15; i++) games[i].state = 3;
    puzzles[2].found = 0;
    harness_pass(1);
    EXPECT_EQ(harness_pixel(x + 7, y + 7), picture_pixel("images/puzzle_book/last.png", 7, 7));
    EXPECT_EQ(harness_pixel(puzzle_book_cell_x(2) + 7, 9), picture_pixel("images/puzzle_book/last.png", 7, 7));
}

// The game book with some progress draws the frame of a found game.
TEST_F(books, game_book_draws_the_frame_of_a_found_game) {
    games[1].state = 1;
    games[2].state = 2;
    games[2].wins = 2;
    games[4].state = 3;
    puzzles[1].solved = 1;   // bs shows its clue
    puzzles[10].found = 1;   // swap found: xox shows its clue
    for (int n : {1, 2, 4, 5, 8, 10}) puzzles[n].found = 1;
    program = "game_book";
    harness_pass(2);
    EXPECT_NE(harness_pixel(2 + 256 * 3, 2), 0u);
}

}  // namespace
