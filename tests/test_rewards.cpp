// The reward start (table, music, caption, entry states), the exit, and the
// kaleidoscope's lens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "rewards/kaleid.h"
#include "rewards/reward.h"
#include "shell/tables.h"
#include "shell/display.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace {

// Each test begins from a fresh harness_start(). data_dir is a global that some tests point at a
// folder of their own, so TearDown sets it again, or the next test would look for its files in the
// last test's folder.
class rewards : public ::testing::Test {
protected:
    void SetUp() override { harness_start(); }
    void TearDown() override { data_dir = ""; }
    // A resource folder of the test's own with the given caption file.
    void captions(const std::string& content) {
        std::filesystem::create_directories("own/text");
        harness_write_file("own/text/music.txt", content);
        data_dir = "own/";
    }
};

TEST_F(rewards, start_takes_screen_and_caption_of_the_games_row) {
    // Each line of the caption file carries its own number, so the caption shown tells which line
    // was read: "cans" is row 3 of the table and must give "caption 3".
    std::string file;
    for (int i = 1; i <= reward_count; i++) file += "caption " + std::to_string(i) + "\r\n";
    captions(file);
    const struct {
        const char* game;
        const char* screen;
        int line;
    } cases[] = {
        {"nim2d", "movie", 1},   {"nim3d", "movie", 2},     {"cans", "kaleid", 3},        {"senet", "pursuit", 4},
        {"bs", "swirl", 5},      {"fn", "hg", 6},           {"chess", "shower", 7},       {"boxes", "movie", 8},
        {"xox", "tiler", 9},     {"alpha", "oval", 10},     {"dom", "batik", 11},         {"draughts", "mandel", 12},
        {"mancala", "mancala_magic", 13}, {"cards", "pattern", 14}, {"pawns", "oval2", 15}, {"links", "sier", 16},
    };
    // start_reward() takes its input from game_name and answers in program and reward_caption, so
    // program is put back to "game" before each start.
    for (const auto& c : cases) {
        program = "game";
        game_name = c.game;
        start_reward();
        EXPECT_EQ(program, c.screen) << c.game;
        EXPECT_EQ(reward_caption, "caption " + std::to_string(c.line)) << c.game;
    }
    // nim2d and nim3d share a piece; every other row has its own.
    EXPECT_EQ(reward_table[1].music, reward_table[2].music);
    // Row 1 is left out because it equals row 2; comparing row 2 with rows 3 and up covers both.
    for (int i = 2; i <= reward_count; i++)
        for (int j = i + 1; j <= reward_count; j++) EXPECT_NE(reward_table[i].music, reward_table[j].music) << i << " " << j;
}

TEST_F(rewards, caption_beyond_the_file_or_without_it_is_empty) {
    // Three lines only, while "bs" is row 5 of the table, so its line lies beyond the end of the
    // file.
    captions("one\r\ntwo\r\nthree\r\n");
    game_name = "bs";
    // A caption is planted first, so that one emptied by the start can be told from one that was
    // never touched.
    reward_caption = "old";
    start_reward();
    EXPECT_EQ(program, "swirl");
    EXPECT_EQ(reward_caption, "");
    data_dir = "nowhere/";
    game_name = "nim3d";
    reward_caption = "old";
    start_reward();
    EXPECT_EQ(program, "movie");
    EXPECT_EQ(reward_caption, "");
    // A name outside the table starts nothing.
    program = "game";
    game_name = "nothing";
    start_reward();
    EXPECT_EQ(program, "game");
}

// Each row's entry reset runs when that reward starts, and only then.
int entry_resets_run[reward_count + 1];
// The reset is called with no arguments, so the row it counts for has to be part of the function
// itself, as the template argument.
template <int I>
void record_entry_reset() {
    entry_resets_run[I]++;
}

TEST_F(rewards, start_resets_only_the_entry_state_of_its_reward) {
    reward_entry_reset[4] = record_entry_reset<4>;    // senet's pursuit
    reward_entry_reset[16] = record_entry_reset<16>;  // links's sier
    for (const char* game : {"boxes", "senet", "links", "cans"}) {
        std::fill(std::begin(entry_resets_run), std::end(entry_resets_run), 0);
        // 5 is a marker: a start that leads to the movie screen must bring it to 0, and a start of
        // another screen must leave it alone. Here "boxes" gives 0, the other three games 5.
        movie_state = 5;
        game_name = game;
        start_reward();
        int row = reward_row(game);
        EXPECT_EQ(movie_state, reward_table[row].screen == "movie" ? 0 : 5) << game;
        // Every row is checked, not just the one started: for "senet" count 4 must be 1 and all
        // the others 0. A row with no reset registered expects 0 even when it is the one started.
        for (int i = 1; i <= reward_count; i++)
            EXPECT_EQ(entry_resets_run[i], i == row && reward_entry_reset[i] ? 1 : 0) << game << " row " << i;
    }
}

TEST_F(rewards, right_click_returns_to_where_the_reward_was_started) {
    for (const char* back : {"game", "game_book"}) {
        program = "kaleid";
        reward_return_program = back;
        // The pointer starts hidden so that the exit can be seen to turn it on. Without a right
        // click the check returns 0 and stays on the screen; with one it also clears the click, so
        // the screen returned to does not see it again.
        pointer_on = 0;
        right_click = 0;
        EXPECT_EQ(reward_check_exit(), 0);
        EXPECT_EQ(program, "kaleid");
        right_click = 1;
        EXPECT_EQ(reward_check_exit(), 1);
        EXPECT_EQ(program, back);
        EXPECT_EQ(pointer_on, 1);
        EXPECT_EQ(right_click, 0);
    }
}

TEST_F(rewards, caption_is_black_only_in_the_swirl) {
    const struct {
        const char* screen;
        int dark;   // 1: the caption darkens the grey, 0: it lightens it
    } cases[] = {{"swirl", 1}, {"kaleid", 0}, {"movie", 0}};
    reward_caption = "MMMMMMMMMMMM";
    for (const auto& c : cases) {
        program = c.screen;
        set_color(255, 255, 255);
        // A middle grey lets the caption show in either direction, darker or lighter; on black or
        // white one of the two would be invisible.
        set_clear_color(128, 128, 128);
        cls();
        reward_draw_caption();
        int darkest = 255, lightest = 0;
        // The sampled box is centred on x = 512, the middle of the screen, where the wide row of
        // Ms leaves solid strokes as well as bare background.
        for (int y = 730; y <= 760; y++)
            for (int x = 440; x <= 584; x++) {
                int g = int((back_pixel(x, y) >> 8) & 0xFF);
                darkest = std::min(darkest, g);
                lightest = std::max(lightest, g);
            }
        // At opacity 0.6 black over grey 128 gives 128 * 0.4 = 51, and white gives 51 + 255 * 0.6
        // = 204. Both lie inside the bounds below, while a fully opaque caption would give 0 or
        // 255 and fail. The limits of 130 and 126 allow the untouched grey a rounding error of 2.
        if (c.dark) {
            EXPECT_LT(darkest, 100) << c.screen;
            EXPECT_GT(darkest, 30) << c.screen << ": drawn at opacity 0.6";
            EXPECT_LE(lightest, 130) << c.screen;
        } else {
            EXPECT_GT(lightest, 170) << c.screen;
            EXPECT_LT(lightest, 230) << c.screen << ": drawn at opacity 0.6";
            EXPECT_GE(darkest, 126) << c.screen;
        }
        int r, g, b;
        get_color(r, g, b);
        EXPECT_EQ(r + g + b, 3 * 255) << c.screen << ": the colour is white again";
    }
}

// Music heard through a backend that notes the files it plays and stops.
std::vector<std::string> music_heard;
// Playing hands over only the sound's handle, so the path is noted by handle when the sound is
// loaded and looked up again in noting_play.
std::map<sound*, std::string> music_files;
sound_backend_type real_backend;
sound* noting_load(const std::string& path, int loop) {
    sound* s = real_backend.load(path, loop);
    music_files[s] = path;
    return s;
}
int noting_play(sound* s) {
    music_heard.push_back(music_files[s]);
    return real_backend.play(s);
}
std::set<int> stopped;
void noting_stop(int channel) {
    stopped.insert(channel);
    real_backend.stop(channel);
}
// Answers from the notes alone: any channel but 0 plays until noting_stop has seen it. The result
// then does not depend on the sound device or on how long a piece lasts.
int noting_playing(int channel) { return channel != 0 && !stopped.count(channel); }

TEST_F(rewards, start_plays_the_rows_music_once_music_is_on_and_the_exit_stops_it) {
    // The real backend must be copied before the hooks go in, because they forward to it; copied
    // afterwards, they would call themselves without end.
    real_backend = sound_backend;
    sound_reset();
    sound_backend.load = noting_load;
    sound_backend.play = noting_play;
    sound_backend.stop = noting_stop;
    sound_backend.playing = noting_playing;
    const struct {
        const char* game;
        int music_on;
        const char* file;   // "" when nothing plays
    } cases[] = {{"cans", 1, "music/reward_cans.ogg"},   {"nim3d", 1, "music/reward_levers.ogg"},
                 {"links", 1, "music/reward_links.ogg"}, {"senet", 0, ""}};
    for (const auto& c : cases) {
        option_music = c.music_on;
        music_heard.clear();
        game_name = c.game;
        reward_caption = "";
        start_reward();
        // Comparing the whole list checks that the row's file was played exactly once and nothing
        // else with it, and that nothing was played for "senet", where music is off.
        EXPECT_EQ(music_heard, *c.file ? std::vector<std::string>{c.file} : std::vector<std::string>{}) << c.game;
        EXPECT_NE(reward_caption, "") << c.game << ": the caption shows with or without music";
        if (c.music_on) {
            ASSERT_NE(music_channel, 0) << c.game;
            right_click = 1;
            reward_return_program = "game_book";
            EXPECT_EQ(reward_check_exit(), 1);
            EXPECT_EQ(stopped.count(music_channel), 1u) << c.game << ": the exit stops the music";
        }
    }
    option_music = 1;
    sound_reset();
    sound_backend = real_backend;
}

// A picture whose every pixel names its own position, never black or white.
std::vector<uint32_t> position_picture(int w, int h) {
    // Opaque alpha, x + 1 in bits 12 to 23 and y + 1 in bits 0 to 11: pixel (2, 3) becomes
    // 0xFF003004. Adding 1 keeps pixel (0, 0) from being black. Each side must stay below 4095 to
    // fit its 12 bits.
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) px[size_t(y) * w + x] = 0xFF000000u | uint32_t(x + 1) << 12 | uint32_t(y + 1);
    return px;
}
// Undoes the packing of position_picture. A black pixel, which that picture never holds, reads as
// -1.
int pos_x(uint32_t c) { return int((c >> 12) & 0xFFF) - 1; }
int pos_y(uint32_t c) { return int(c & 0xFFF) - 1; }

TEST_F(rewards, kaleid_lens_is_eightfold_and_covers_the_round_lens) {
    pixmap* mask = load_pixmap("images/rewards/kaleid/mask.png");
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(pixmap_width(mask), 128);
    ASSERT_EQ(pixmap_height(mask), 128);
    std::vector<uint32_t> img = position_picture(1200, 1200);
    std::vector<uint32_t> lens(256 * 256);
    for (int angle : {0, 37, 90, 211}) {
        kaleid_build_lens(lens.data(), img.data(), 1200, 1200, pixmap_pixels(mask), 300, 500, 512, 384, angle);
        int holes = 0, outside = 0;
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 256; x++) {
                // Equality with the mirror images left to right, top to bottom and across the
                // diagonal together gives the eightfold symmetry.
                uint32_t c = lens[y * 256 + x];
                ASSERT_EQ(c, lens[y * 256 + (255 - x)]);
                ASSERT_EQ(c, lens[(255 - y) * 256 + x]);
                ASSERT_EQ(c, lens[x * 256 + y]);
                // Distances run from pixel centres to the lens centre at 128. Inside radius 124
                // every pixel must be filled, beyond 129 none may be, and the ring between is left
                // free for the mask's edge. No picture pixel is 0, so 0 can only mean that nothing
                // was drawn.
                float dx = x + 0.5f - 128, dy = y + 0.5f - 128;
                float r2 = dx * dx + dy * dy;
                if (r2 < 124 * 124 && c == 0) holes++;
                if (r2 > 129 * 129 && c != 0) outside++;
            }
        EXPECT_EQ(holes, 0) << angle;
        EXPECT_EQ(outside, 0) << angle;
    }
    free_pixmap(mask);
}

TEST_F(rewards, kaleid_lens_shows_the_picture_as_the_platform_turns_it) {
    // The wedge must show what the turning picture would put on the screen:
    // compare with the platform's own rotated drawing.
    const int w = 700, h = 700;
    std::vector<uint32_t> img = position_picture(w, h);
    pixmap* pm = create_pixmap(w, h);
    std::copy(img.begin(), img.end(), pixmap_pixels(pm));
    picture* pic = picture_from_pixmap(pm);
    // The platform must turn the picture about its middle, placed at (512, 384), the same centre
    // that is passed to kaleid_build_lens.
    mid_handle(pic);
    // The wedge below the quarter's diagonal shows; white hides the rest.
    std::vector<uint32_t> mask(128 * 128, 0xFFFFFFFFu);
    for (int y = 0; y < 128; y++)
        for (int x = 0; x <= y; x++) mask[y * 128 + x] = 0xFF000000u;
    std::vector<uint32_t> lens(256 * 256);
    // The square grabbed below runs from (272, 292) to (399, 419). Its farthest corner is about
    // 257 pixels from (512, 384), less than the picture's half side of 350, so picture pixels
    // cover it at every angle.
    const int mx = 400, my = 420;
    for (int angle : {0, 30, 90, 145}) {
        // The colours carry coordinates, so mixing them with what is already on the screen would
        // make them decode to wrong positions.
        set_blend(BLEND_SOLID);
        set_rotation(float(angle));
        draw_picture(pic, 512, 384);
        set_rotation(0);
        // This is the upper left quarter of a lens centred on (mx, my), so its (x, y) matches the
        // lens pixel with the same indices.
        pixmap* screen = grab_pixmap(mx - 128, my - 128, 128, 128);
        kaleid_build_lens(lens.data(), img.data(), w, h, mask.data(), mx, my, 512, 384, angle);
        int far = 0;
        // Samples stay strictly below the diagonal, within the part the mask lets through.
        for (int y = 4; y < 124; y += 7)
            for (int x = 1; x < y; x += 7) {
                uint32_t want = read_pixel(screen, x, y), got = lens[y * 256 + x];
                // One pixel of difference either way is allowed, since the two ways of turning may
                // round differently.
                if (std::abs(pos_x(want) - pos_x(got)) > 1 || std::abs(pos_y(want) - pos_y(got)) > 1) far++;
            }
        EXPECT_EQ(far, 0) << angle;
        free_pixmap(screen);
    }
    free_picture(pic);
    free_pixmap(pm);
}

TEST_F(rewards, kaleid_runs_as_the_cans_reward_and_returns) {
    program = "game";
    game_name = "cans";
    reward_return_program = "game";
    start_reward();
    ASSERT_EQ(program, "kaleid");
    harness_move(20, 20);   // pushed back inside the lens area
    harness_settle();
    // The lens reaches 128 pixels from its centre, so at (148, 256) its left edge is at x = 20 and
    // its top at y = 128.
    EXPECT_EQ(live_mouse_x(), 148);
    EXPECT_EQ(live_mouse_y(), 256);
    int angle = kaleid_angle;
    harness_pass(100);      // two seconds: a step every 60 ms
    // Adding 360 keeps the difference right when the angle wraps: from 350 to 23 it is 33. Two
    // seconds at 60 ms a step make about 33 steps, within the bounds at one degree each.
    int turned = (kaleid_angle - angle + 360) % 360;
    EXPECT_GE(turned, 30);
    EXPECT_LE(turned, 40);
    EXPECT_EQ(pointer_on, 0);
    // The lens shows colour; the rest of the screen, away from title and caption, is black.
    uint32_t centre = harness_pixel(148 - 60, 256 + 10) & 0xFFFFFF;
    EXPECT_NE(centre, 0u);
    EXPECT_EQ(harness_pixel(700, 500) & 0xFFFFFF, 0u);
    harness_shot("kaleid.png");
    // The cans stand in scene 38, which opens the pairs puzzle until it is solved.
    for (int i = 1; i < max_puzzles; i++)
        if (puzzles[i].name == "pairs") puzzles[i].solved = 1;
    harness_click(600, 400, 2);
    harness_drain();   // up to the pass that leaves, before the game's own frame
    EXPECT_EQ(program, "game");
    EXPECT_EQ(pointer_on, 1);
}

}   // namespace
