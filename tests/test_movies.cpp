// The frame-sequence movies: files, playing order, holds, clicks and the
// walk into chess.
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "shell/fades.h"
#include "shell/movies.h"
#include "world/title.h"
#include "widget_frames.h"

namespace {

// Plays the movies pass by pass on a clock the tests move by hand, and checks the frame files, the
// stepping, the holds and the exits. A playing test sets movie_state to 0, so the next call of
// movie_frame or chess_movie_frame sets the movie up afresh, then reads the outcome from shared
// globals such as movie.current, movie_delay, program and pointer_on. The clock must advance
// between calls for further frames to fall due.
class movies_test : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        if (!title_bgd_img) title_bgd_img = load_picture("images/title/bgd.png");
        program = "movie";
        reward_return_program = "game";
    }
};

TEST_F(movies_test, frame_files_are_named_and_made_for_every_movie) {
    struct c {
        const char* name;
        int k;
        const char* path;
    };
    const c cases[] = {
        {"nim2d", 0, "movie/nim2d/m0000.jpg"}, {"nim2d", 7, "movie/nim2d/m0007.jpg"},
        {"nim3d", 75, "movie/nim3d/m0075.jpg"}, {"boxes", 0, "movie/mm/0.jpg"},
        {"boxes", 740, "movie/mm/740.jpg"},     {"chess", 14, "movie/chess/m0014.jpg"},
    };
    for (const c& k : cases) EXPECT_EQ(movie_frame_path(k.name, k.k), k.path);

    struct m {
        const char* name;
        int last, w, h;
    };
    const m movies[] = {{"nim2d", 75, 512, 384}, {"nim3d", 75, 512, 384}, {"boxes", 740, 512, 384}, {"chess", 14, 1024, 768}};
    for (const m& k : movies) {
        for (int i = 0; i <= k.last; i++) ASSERT_TRUE(file_exists(movie_frame_path(k.name, i))) << k.name << " " << i;
        // The number after the last must have no file, so the table's last values are exact: nim2d
        // has frames 0 to 75, which makes 76 files.
        EXPECT_FALSE(file_exists(movie_frame_path(k.name, k.last + 1))) << k.name;
        for (int i : {0, k.last}) {
            picture* p = load_picture(movie_frame_path(k.name, i));
            EXPECT_EQ(picture_width(p), k.w) << k.name;
            EXPECT_EQ(picture_height(p), k.h) << k.name;
            free_picture(p);
        }
    }
    picture* border = load_picture("movie/frame.png", PIC_MASKED);
    EXPECT_EQ(picture_width(border), 512 + 90);
    EXPECT_EQ(picture_height(border), 384 + 90);
    EXPECT_EQ(picture_alpha_at(border, 45 + 256, 45 + 192), 0) << "the movie shows through the border's middle";
    EXPECT_GT(picture_alpha_at(border, 20, 20), 0);
    free_picture(border);
}

TEST_F(movies_test, a_movie_plays_forwards_and_back_holding_two_seconds_at_each_end) {
    movie_state = 0;
    struct visit {
        int frame, at;
    };
    std::vector<visit> visits;
    int last = -1;
    for (int pass = 0; pass < 2000; pass++) {
        movie_frame("nim2d");
        // A visit is noted when the frame number changes, with the time it was first seen, so a
        // hold shows up as a long gap between two visits.
        if (movie.current != last) {
            visits.push_back({movie.current, millisecs()});
            last = movie.current;
        }
        if (visits.size() > 153) break;
        platform_advance_clock(25);
    }
    ASSERT_GE(visits.size(), 153u);
    EXPECT_EQ(visits[0].frame, 1) << "the set-up pass already steps";
    // 1..75, 74..0, then 1 again.
    for (int i = 0; i < 75; i++) EXPECT_EQ(visits[i].frame, i + 1);
    // The last frame is not repeated on the way back: visit 74 is frame 75, visit 75 is frame 74
    // and visit 149 is frame 0.
    for (int i = 0; i <= 74; i++) EXPECT_EQ(visits[75 + i].frame, 74 - i);
    EXPECT_EQ(visits[150].frame, 1);
    for (size_t i = 1; i < 151; i++) {
        const int dwell = visits[i].at - visits[i - 1].at;
        if (visits[i - 1].frame == 75 || visits[i - 1].frame == 0)
            EXPECT_GT(dwell, 2000) << "hold at frame " << visits[i - 1].frame;
        else
            EXPECT_EQ(dwell, 25) << "after frame " << visits[i - 1].frame;
    }
    EXPECT_LE(visits[75].at - visits[74].at, 25 + 2000 + 25) << "one step onto the end, then the hold";
}

TEST_F(movies_test, boxes_has_no_border_and_leaves_the_slower_delay_for_the_chess_movie) {
    auto border_pixel = [](const char* name) {
        set_clear_color(0, 0, 200);
        cls();
        flip(0);
        cls();
        movie_state = 0;
        movie_frame(name);
        return front_pixel(256 - 30, 192 - 30);   // inside the border's band around a 512 x 384 movie
    };
    set_clear_color(0, 0, 200);
    cls();
    draw_picture(title_bgd_img, 0, 0);
    const uint32_t background = back_pixel(256 - 30, 192 - 30);
    EXPECT_NE(border_pixel("nim3d"), background);
    EXPECT_EQ(movie_delay, 10);
    EXPECT_EQ(border_pixel("boxes"), background);
    EXPECT_EQ(movie_delay, 50);

    // The chess movie reads the delay the boxes left: a frame every 50 ms.
    movie_state = 0;
    program = "chess_movie";
    chess_movie_frame();
    const int first = movie.current;
    int passes = 0;
    while (movie.current == first && passes < 100) {
        platform_advance_clock(20);
        chess_movie_frame();
        passes++;
    }
    // Passes are 20 ms apart, so 20 and 40 ms are too early for a 50 ms delay and the third pass,
    // at 60 ms, steps. The boxes movie must run before this, as it sets that delay.
    EXPECT_EQ(passes, 3);
}

TEST_F(movies_test, clicks_restart_or_leave_the_movie) {
    movie_state = 0;
    for (int i = 0; i < 20; i++) {
        movie_frame("nim2d");
        platform_advance_clock(11);
    }
    EXPECT_GT(movie.current, 10);
    left_click = 1;
    movie_frame("nim2d");
    EXPECT_EQ(movie_state, 0);
    EXPECT_EQ(left_click, 1) << "the main loop clears it";
    // The movie leaves the click set, so the test clears it as the main loop would; otherwise the
    // next pass would see the same click again instead of stepping to frame 1.
    left_click = 0;
    platform_advance_clock(11);
    movie_frame("nim2d");
    EXPECT_EQ(movie.current, 1);

    right_click = 1;
    movie_frame("nim2d");
    EXPECT_EQ(right_click, 0);
    EXPECT_EQ(program, "game");
    EXPECT_EQ(pointer_on, 1);

    movie_state = 0;
    pointer_on = 1;
    movie_frame("no such movie");
    EXPECT_EQ(movie_state, 0) << "an unknown name sets nothing up";
}

TEST_F(movies_test, the_chess_movie_shows_15_frames_then_crossfades) {
    movie_state = 0;
    program = "chess_movie";
    int passes = 0;
    while (program == "chess_movie" && passes < 100) {
        chess_movie_frame();
        EXPECT_LE(movie.current, 15);
        platform_advance_clock(11);
        passes++;
    }
    // Each pass comes 11 ms after the last, long enough for one step, so the 15 frames take 15
    // passes. The count may reach 15, one past the last file's number.
    EXPECT_EQ(passes, 15);
    EXPECT_EQ(program, "chess_crossfade");
    EXPECT_EQ(chess_crossfading, 1);
    EXPECT_EQ(movie_state, 0);
    EXPECT_EQ(pointer_on, 1);
}

TEST_F(movies_test, any_click_ends_the_chess_movie_at_once) {
    for (int button : {1, 2}) {
        movie_state = 0;
        chess_crossfading = 0;
        program = "chess_movie";
        chess_movie_frame();
        (button == 1 ? left_click : right_click) = 1;
        // The first call set the movie up, so this click arrives while it plays. The sum of the
        // two flags covers whichever button the loop pressed: the movie itself must consume it.
        chess_movie_frame();
        EXPECT_EQ(program, "chess_crossfade");
        EXPECT_EQ(left_click + right_click, 0);
    }
}

}   // namespace
