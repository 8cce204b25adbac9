// The title screen, the character choice with its glow and flight, loading
// the chosen character's progress, and the corner icon.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "harness.h"
#include "world/anims.h"
#include "shell/display.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"
#include "world/walk_extern.h"

namespace {

std::string progress_file(const std::string& program_line, int scene_line) {
    std::string s = "1000000000000000\r\n1000000000000000\r\n";
    for (int i = 3; i <= 34; i++) s += "0\r\n";
    s += program_line + "\r\n" + std::to_string(scene_line) + "\r\n";
    for (int i = 37; i <= 71; i++) s += i == 40 ? "0\r\n" : "\r\n";
    return s;
}

class title : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        option_music = 0;
    }
    // Runs passes until the condition holds; answers the number of passes,
    // or -1 when it did not hold within max passes.
    int run_until(const std::function<bool()>& done, int max = 2000) {
        for (int i = 1; i <= max; i++) {
            harness_pass();
            if (done()) return i;
        }
        return -1;
    }
    // From the start of the program to the choice step of the icons screen.
    void reach_choice() {
        harness_click(5, 5);   // skips the title
        ASSERT_GT(run_until([] { return program == "icons"; }), 0);
        harness_click(5, 5);   // completes the fade
        ASSERT_GT(run_until([] { return icons_state == 1; }), 0);
        harness_settle();
    }
    // Picks character k with a progress file saved on the screen
    // program_line in scene scene_line; the run must go on in `after`.
    void resume(int k, const std::string& program_line, int scene_line, const std::string& after) {
        harness_write_file(std::string(icons_table[k].name) + ".txt", progress_file(program_line, scene_line));
        reach_choice();
        pick(k);
        EXPECT_EQ(player_icon.name, icons_table[k].name);
        EXPECT_GT(run_until([] { return program != "icons" && program != "anim"; }), 0);
        EXPECT_EQ(program, after);
        EXPECT_EQ(scene, scene_line);
        EXPECT_EQ(show_intro, 0);
        EXPECT_TRUE(puzzles[1].solved);
    }
    // Picks character k by clicking in the middle of its box.
    void pick(int k) {
        const icons_row_type& r = icons_table[k];
        harness_click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        harness_settle();
    }
};


TEST_F(title, pictures_have_the_sizes_the_screens_rely_on) {
    struct size_case {
        std::string path;
        int w, h;
    };
    std::vector<size_case> cases = {{"images/icons/icons.png", 1024, 768}};
    for (int k = 1; k <= 6; k++) {
        std::string n = icons_table[k].name;
        picture* big = load_picture("images/icons/" + n + ".png", PIC_MASKED);
        ASSERT_NE(big, nullptr) << n;
        int w = picture_width(big), h = picture_height(big);
        free_picture(big);
        // The big picture starts its flight 35 pixels inside the glow and
        // lands as the corner picture at 0.4 of its size.
        cases.push_back({"images/icons/glow/" + n + ".png", w + 70, h + 70});
        cases.push_back({"images/icons/small/" + n + ".png", int(w * 0.4f + 0.5f), int(h * 0.4f + 0.5f)});
        cases.push_back({"images/icons/s100/" + n + ".png", 100, 100});
        // The character stands in its click box (give or take a few pixels).
        const icons_row_type& r = icons_table[k];
        int x = r.glow_x + 35, y = r.glow_y + 35;
        EXPECT_GE(x, r.x1 - 8) << n;
        EXPECT_LE(x + w, r.x2 + 8) << n;
        EXPECT_GE(y, r.y1 - 8) << n;
        EXPECT_LE(y + h, r.y2 + 8) << n;
    }
    for (const size_case& c : cases) {
        SCOPED_TRACE(c.path);
        picture* p = load_picture(c.path, PIC_MASKED);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(picture_width(p), c.w);
        EXPECT_EQ(picture_height(p), c.h);
        free_picture(p);
    }
    for (const char* word : {"images/title/quillora.png", "images/title/fernhaven.png"}) {
        picture* p = load_picture(word, PIC_MASKED);
        EXPECT_NE(p, nullptr) << word;
        free_picture(p);
    }
}

TEST_F(title, ends_on_the_501st_drawn_pass_with_music_off) {
    harness_pass(1);   // loads, draws nothing
    EXPECT_EQ(title_state, 1);
    harness_pass(500);
    EXPECT_EQ(program, "title");
    harness_pass(1);
    EXPECT_EQ(program, "icons");
}

// Whether the title music still plays, as the sound backend answers it.
int music_still_playing = 1;
int fake_playing(int) { return music_still_playing; }

TEST_F(title, with_music_on_waits_for_the_music_to_end) {
    sound_backend_type real = sound_backend;
    sound_backend.playing = fake_playing;
    option_music = 1;
    music_still_playing = 1;
    harness_pass(1000);   // well past the fade of the second word
    EXPECT_EQ(program, "title");
    music_still_playing = 0;
    harness_pass(1);
    EXPECT_EQ(program, "icons");
    sound_backend = real;
}

TEST_F(title, click_in_any_pass_moves_on) {
    for (int passes_before : {0, 1, 40}) {
        SCOPED_TRACE(passes_before);
        program = "title";
        title_state = 0;
        title_alpha = 0;
        for (int i = 0; i < passes_before; i++) title_frame();
        left_click = 1;
        title_frame();
        EXPECT_EQ(program, "icons");
        EXPECT_EQ(left_click, 0);
    }
}

TEST_F(title, icons_fade_in_over_101_passes_or_at_a_click) {
    program = "icons";
    harness_pass(1);   // starts the music
    EXPECT_EQ(icons_state, 0);
    harness_pass(100);
    EXPECT_EQ(icons_state, 0);
    EXPECT_EQ(pointer_on, 0);
    harness_pass(1);
    EXPECT_EQ(icons_state, 1);
    EXPECT_EQ(pointer_on, 1);

    icons_state = 0;
    icons_alpha = 0;
    pointer_on = 0;
    left_click = 1;
    icons_frame();
    EXPECT_EQ(icons_state, 1);
    EXPECT_EQ(pointer_on, 1);
}

TEST_F(title, click_outside_the_characters_does_nothing) {
    reach_choice();
    harness_click(470, 30);
    harness_settle();
    EXPECT_EQ(icons_state, 1);
    EXPECT_EQ(player_icon.name, "");
}

TEST_F(title, new_player_glows_flies_reads_the_intro_and_walks) {
    reach_choice();
    pick(1);
    EXPECT_EQ(player_icon.name, "Zelby");
    EXPECT_EQ(icons_state, 2);
    // The corner box comes from the corner picture's size.
    int w = picture_width(player_icon.img), h = picture_height(player_icon.img);
    ASSERT_GT(w, 0);
    EXPECT_EQ(player_icon.x1, 10);
    EXPECT_EQ(player_icon.x2, 10 + w);
    EXPECT_EQ(player_icon.y1, 768 - h - 10);
    EXPECT_EQ(player_icon.y2, 768 - 10);
    EXPECT_NE(player_icon.img100, nullptr);
    EXPECT_EQ(scene, 33);   // a new player starts in scene 33

    // The glow lasts a little over 300 ms, then the flight starts.
    int glow = run_until([] { return program == "anim"; });
    EXPECT_GE(glow * 20, 300);
    EXPECT_LE(glow * 20, 360);
    EXPECT_EQ(anim.name, "icon");
    EXPECT_EQ(anim.img, icon_big_img);
    EXPECT_FLOAT_EQ(anim.x, icons_table[1].glow_x + 35.0f);
    int flight = run_until([] { return program != "anim"; });
    EXPECT_NEAR(flight, 100, 2);
    EXPECT_EQ(program, "intro");

    // Out of the intro into the first scene, and a walk along the beach.
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    harness_key(KEY_RIGHT);
    harness_settle();
    EXPECT_EQ(scene, 34);
    EXPECT_EQ(previous_scene, 33);
}

TEST_F(title, saved_player_resumes_in_the_scene_where_it_was_saved) { resume(2, "scene", 11, "scene"); }
TEST_F(title, saved_player_resumes_in_the_saved_screen) { resume(4, "game_book", 40, "game_book"); }
TEST_F(title, saved_player_inside_an_animation_resumes_in_the_scene) { resume(6, "anim", 45, "scene"); }

TEST_F(title, click_during_the_glow_skips_the_flight) {
    reach_choice();
    pick(3);
    ASSERT_EQ(icons_state, 2);
    left_click = 1;
    icons_frame();
    EXPECT_EQ(program, "intro");
}

TEST_F(title, corner_icon_opens_the_menu_and_keeps_the_way_back) {
    player_icon.img = load_picture("images/icons/small/Zelby.png", PIC_MASKED | PIC_FILTERED);
    int w = picture_width(player_icon.img), h = picture_height(player_icon.img);
    player_icon.x1 = 10;
    player_icon.y1 = 768 - h - 10;
    move_pointer(10 + w / 2, player_icon.y1 + h / 2);

    struct icon_case {
        const char* program;
        const char* return_after;
    } cases[] = {
        {"scene", "scene"},          {"game", "game"},           {"intro", "intro"},
        {"game_book", "before"},     {"puzzle_book", "before"},  {"how_to_play", "before"},
        {"how_to_win", "before"},    {"puzzle_notes", "before"},
    };
    for (const icon_case& c : cases) {
        SCOPED_TRACE(c.program);
        program = c.program;
        return_program = "before";
        left_click = 1;
        player_icon_update();
        EXPECT_EQ(program, "menu");
        EXPECT_EQ(return_program, c.return_after);
        EXPECT_EQ(left_click, 0);
    }

    // A piece of a jigsaw being dragged hides the icon.
    program = "puzzle";
    puzzle_name = "oct";
    static int dragging = 0;
    walk_questions.oct_dragging = [] { return dragging; };
    dragging = 2;
    EXPECT_EQ(mouse_over_player_icon(), 0);
    dragging = 0;
    EXPECT_EQ(mouse_over_player_icon(), 1);

    // Away from the icon a click is left alone.
    move_pointer(600, 300);
    program = "scene";
    left_click = 1;
    player_icon_update();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(left_click, 1);
}

}  // namespace
