// The menu, the options screen and the credits: which buttons are lit, where
// a click leads, the comics of every twenty-fifth visit, the options file,
// and frames of all three screens.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/buttons.h"
#include "shell/display.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/menu.h"
#include "world/pages.h"
#include "world/title.h"

namespace {

class menu : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        if (!title_bgd_img) title_bgd_img = load_picture("images/title/bgd.png");
        harness_give_character("Zelby");
        option_sound = 0;   // refused clicks beep; the sound is not looked at here
        program = "menu";
        menu_build_buttons();
    }
    // The centre of button i.
    int bx(int) { return menu_bx() + 150; }
    int by(int i) { return menu_by() + 79 * (i - 1) + 28; }
    void click_button(int i) {
        mouse_x = bx(i);
        mouse_y = by(i);
        left_click = 1;
        menu_frame();
    }
    std::string lit() {
        menu_enable_buttons();
        std::string s;
        for (int i = 1; i <= 9; i++) s += menu_imgs[i].visible ? '1' : '0';
        return s;
    }
};

TEST_F(menu, the_column_sits_in_the_right_half) {
    EXPECT_EQ(menu_bx(), 612);
    EXPECT_EQ(menu_by(), 39);
    EXPECT_EQ(menu_button_at(612, 39), 1);
    EXPECT_EQ(menu_button_at(923, 96), 1);
    EXPECT_EQ(menu_button_at(700, 97), 0);   // the gap between buttons 1 and 2
    EXPECT_EQ(menu_button_at(700, 118), 2);
    EXPECT_EQ(menu_button_at(700, 728), 9);
    EXPECT_EQ(menu_button_at(611, 300), 0);
}

TEST_F(menu, lit_buttons) {
    struct {
        const char* return_program;
        int puzzle_found, game_shown;
        const char* lit;
    } cases[] = {
        {"scene", 0, 0, "110000011"},        {"scene", 1, 1, "111010011"},   {"puzzle", 1, 0, "111100011"},
        {"game", 0, 1, "110011111"},         {"xox_tune", 0, 0, "110001111"}, {"intro", 0, 0, "110000011"},
        {"how_to_play", 0, 0, "110001111"},
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= world_puzzles; i++) puzzles[i].found = 0;
        for (int i = 1; i <= world_games; i++) games[i].state = 0;
        puzzles[3].found = c.puzzle_found;
        games[7].state = c.game_shown;
        return_program = c.return_program;
        EXPECT_EQ(lit(), c.lit) << c.return_program;
    }
}

TEST_F(menu, clicks_lead_to_their_screens) {
    puzzles[1].found = 1;
    games[2].state = 1;
    puzzle_name = "lights";
    game_name = "nim3d";
    struct {
        const char* return_program;
        int button;
        const char* program_after;
    } cases[] = {
        {"scene", 2, "options"},      {"scene", 3, "puzzle_book"}, {"puzzle", 4, "puzzle_notes"},
        {"scene", 4, "menu"},         // unlit: a beep, and the menu stays
        {"scene", 5, "game_book"},    {"game", 6, "how_to_play"},  {"game", 7, "how_to_win"},
        {"scene", 7, "menu"},         {"scene", 8, "credits"},
    };
    for (const auto& c : cases) {
        program = "menu";
        return_program = c.return_program;
        click_button(c.button);
        EXPECT_EQ(program, c.program_after) << "button " << c.button << " from " << c.return_program;
    }
    // a click beside the buttons stays; the right click goes back
    program = "menu";
    mouse_x = 100;
    mouse_y = 700;
    left_click = 1;
    menu_frame();
    EXPECT_EQ(program, "menu");
    for (const char* from : {"", "intro"}) {
        return_program = from;
        right_click = 1;
        menu_frame();
        EXPECT_EQ(program, "scene") << from;
        program = "menu";
    }
    return_program = "game";
    right_click = 1;
    menu_frame();
    EXPECT_EQ(program, "game");
}

// Opened from the story, the menu's story button must lead to the story once
// more and out of it after its fourth page, never to a fifth page.
TEST_F(menu, the_story_opened_from_the_story_ends) {
    scene = 33;
    program = "menu";
    return_program = "intro";   // the corner icon was clicked on the story
    intro_page = 3;
    harness_pass(1);
    harness_click(bx(1), by(1));
    harness_settle();
    ASSERT_EQ(program, "intro");
    EXPECT_EQ(intro_page, 1);
    int b = 0;
    while (b < button_count && buttons[b].program != "intro") b++;
    ASSERT_LT(b, button_count);
    int x = (buttons[b].x1 + buttons[b].x2) / 2, y = (buttons[b].y1 + buttons[b].y2) / 2;
    for (int k = 0; k < 4; k++) {
        harness_click(x, y);
        harness_settle();
    }
    EXPECT_EQ(program, "scene");
    harness_pass(3);   // and no "Can't read text/intro5.txt"
    EXPECT_EQ(program, "scene");
}

TEST_F(menu, comics_of_every_twenty_fifth_visit) {
    struct {
        int visit;
        const char* comic;
    } cases[] = {{24, ""}, {25, "lone_ranger"}, {26, ""}, {50, "santa"}, {150, "bears"}, {175, "stress"}, {200, ""},
                 {225, ""}};
    for (const auto& c : cases) {
        menu_visits = c.visit - 1;
        menu_pick_comic();
        EXPECT_EQ(menu_visits, c.visit);
        EXPECT_EQ(menu_comic_name, c.comic) << c.visit;
        EXPECT_EQ(menu_comic_img != nullptr, c.comic[0] != 0) << c.visit;
    }
    // a damaged count from the progress file picks nothing
    menu_visits = -50;
    menu_pick_comic();
    EXPECT_EQ(menu_comic_name, "");
}

TEST_F(menu, the_stress_comic_answers_a_click_and_hides_the_help) {
    puzzles[1].found = 1;   // the puzzle book's button is lit: its help shows on hovering it
    menu_visits = 174;
    menu_pick_comic();
    ASSERT_EQ(menu_comic_name, "stress");
    // Pixels of the frame (comic drawn at (25, 20)) unlike the comic's own:
    // the help's text lands on it at (55, 352) when it shows.
    auto unlike_the_comic = [](const std::string& comic) {
        pixmap* pm = load_pixmap("images/menu/comic/" + comic + ".png");
        int unlike = 0;
        for (int y = 352; y < 520; y++)
            for (int x = 55; x < 557; x++) unlike += harness_pixel(x, y) != (read_pixel(pm, x - 25, y - 20) | 0xFF000000u);
        free_pixmap(pm);
        return unlike;
    };
    // Over the puzzle book's button; a pass reads the mouse for the next one's frame.
    auto hover_the_puzzle_book = [] {
        harness_move(700, 220);
        harness_settle();
        harness_pass();
    };
    hover_the_puzzle_book();
    EXPECT_EQ(unlike_the_comic("stress"), 0) << "the comic shows whole, with no help over it";
    harness_click(200, 500);   // the panel "click to relax"
    hover_the_puzzle_book();
    EXPECT_EQ(program, "menu");
    EXPECT_EQ(menu_comic_name, "stress");
    EXPECT_EQ(unlike_the_comic("stress_pic"), 0) << "the calm picture shows, with no help over it";
    EXPECT_GT(unlike_the_comic("stress"), 0);
}

TEST_F(menu, options_round_trip) {
    option_slide = option_sound = option_music = 1;
    program = "options";
    struct {
        int x, y;
        int slide, sound, music;
    } cases[] = {
        {602 + 159 + 10, 159 + 217 + 10, 1, 0, 1},   // sound off
        {602 + 10, 159 + 10, 1, 0, 1},               // slide on (already)
        {761 + 129, 159 + 2 * 217 + 74, 1, 0, 0},    // music off, far corner of the box
        {602 + 5, 159 + 217 + 5, 1, 1, 0},           // sound on again
        {700, 300, 1, 1, 0},                         // between the boxes
    };
    for (const auto& c : cases) {
        mouse_x = c.x;
        mouse_y = c.y;
        left_click = 1;
        options_frame();
        EXPECT_EQ(option_slide, c.slide) << c.x << "," << c.y;
        EXPECT_EQ(option_sound, c.sound) << c.x << "," << c.y;
        EXPECT_EQ(option_music, c.music) << c.x << "," << c.y;
    }
    option_sound = 0;
    right_click = 1;
    options_frame();
    EXPECT_EQ(program, "menu");
    EXPECT_EQ(harness_read_file("options.txt"), "1\r\n0\r\n0\r\n");
}

TEST_F(menu, credits_leave_the_colour_white) {
    program = "credits";
    credits_frame();
    EXPECT_EQ(credits_lines[1], "Quillora");
    EXPECT_EQ(credits_lines[0], "");
    int r, g, b;
    get_color(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
    right_click = 1;
    credits_frame();
    EXPECT_EQ(program, "menu");
}

}  // namespace
