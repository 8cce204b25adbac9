/*
 * Plays movies as numbered pictures, with one step at most in each call. Both players share
 * `movie`, `movie_state` and `movie_img`, so just one movie can run at a time. State 0 makes the
 * next call set everything up, and later calls draw the current picture and then load the next one
 * when its time has come. `movie_frame` runs back and forth until a right click leaves it, while
 * `chess_movie_frame` plays once and passes on to the chess crossfade.
 */
#include "shell/movies.h"

#include "shell/fades.h"

#include "shell/sound.h"

movie_type movie;
int movie_state = 0;
int movie_delay = 10;
picture* movie_img = nullptr;
picture* movie_frame_img = nullptr;
void (*movie_draw_caption)() = nullptr;

// Each row holds a name and the number of its last picture, counted from 0. The "*" row ends the
// search and must stay last.
const movie_row movie_table[] = {{"nim2d", 75}, {"nim3d", 75}, {"boxes", 740}, {"*", 0}};

// Frame 7 becomes m0007.jpg and frame 12 becomes m0012.jpg.
static std::string padded_frame(int k) { return "m00" + std::string(k <= 9 ? "0" : "") + str(k) + ".jpg"; }

std::string movie_frame_path(const std::string& name, int k) {
    if (name == "boxes") return "movie/mm/" + str(k) + ".jpg";
    return "movie/" + name + "/" + padded_frame(k);
}

static void load_movie_frame(const std::string& name, int k) {
    free_picture(movie_img);
    movie_img = load_picture(data_dir + movie_frame_path(name, k));
}

static int movie_step_due(int t) {
    // The unsigned subtraction keeps the difference right when the clock wraps. A negative result
    // counts as due, so the movie cannot stall.
    const int since = int(unsigned(t) - unsigned(movie.ms));
    return since < 0 || since > movie.d;
}

// Returns 1 when a step was made, which tells the caller to load `movie.current`. With n = 75, the
// step after 75 reaches 76, is set back to 75, turns the direction and holds for 2000 ms. The hold
// lasts one step, as `movie.d` is set anew each time.
int movie_advance(int t) {
    if (!movie_step_due(t)) return 0;
    movie.ms = t;
    movie.d = movie_delay;
    movie.current += movie.dc;
    if (movie.current < 0) {   // back at the start: hold, then forwards again
        movie.current = 0;
        movie.dc = 1;
        movie.d = 2000;
    }
    if (movie.current > movie.n) {   // at the end: hold, then backwards
        movie.current = movie.n;
        movie.dc = -1;
        movie.d = 2000;
    }
    return 1;
}

void movie_frame(const std::string& name) {
    pointer_on = 0;
    const int t = millisecs();
    if (!movie_frame_img) movie_frame_img = load_picture(data_dir + "movie/frame.png", PIC_MASKED | PIC_FILTERED);

    if (movie_state == 0) {
        movie_delay = 10;
        int row = 0;
        while (std::string(movie_table[row].name) != "*" && movie_table[row].name != name) row++;
        if (std::string(movie_table[row].name) == "*") return;
        movie.name = name;
        movie.n = movie_table[row].last;
        movie.current = 0;
        // Dated back by 11 ms so that the first step, with its delay of 10, is due at once. For
        // "boxes" the delay rises to 50 further down, so its first picture stays longer.
        movie.ms = t - movie_delay - 1;
        movie_state = 1;
        load_movie_frame(name, 0);
        if (name == "boxes") movie_delay = 50;
        movie.x = (display_width() - picture_width(movie_img)) / 2;
        movie.y = (display_height() - picture_height(movie_img)) / 2;
        movie.d = movie_delay;
        movie.dc = 1;
        for (int i = 1; i <= 2; i++) {   // both buffers hold the background
            draw_picture(title_bgd_img, 0, 0);
            if (name != "boxes") draw_picture(movie_frame_img, float(movie.x - 45), float(movie.y - 45));
            if (movie_draw_caption) movie_draw_caption();
            flip(1);
        }
    }

    const int old_blend = get_blend();
    // The picture is drawn before and after the flip, so both buffers show the same frame.
    set_blend(BLEND_SOLID);
    draw_picture(movie_img, float(movie.x), float(movie.y));
    flip(1);
    draw_picture(movie_img, float(movie.x), float(movie.y));
    set_blend(old_blend);

    // Loading comes after the drawing, so a new picture first appears in the next call.
    if (movie_advance(t)) load_movie_frame(movie.name, movie.current);

    if (left_click) movie_state = 0;   // start again; the main loop clears the click
    if (right_click) {
        right_click = 0;
        pointer_on = 1;
        stop_music();
        // No way back named (a resumed file): the walk, not no screen at all.
        program = reward_return_program != "" ? reward_return_program : "scene";
    }
}

void chess_movie_frame() {
    pointer_on = 0;
    const int t = millisecs();
    if (movie_state == 0) {
        movie.name = "chess";
        movie.n = 14;
        movie.current = 0;
        movie.ms = t - movie_delay - 1;
        movie_state = 1;
        load_movie_frame("chess", 0);
        movie.d = movie_delay;
        movie.dc = 1;
    }
    draw_picture(movie_img, 0, 0);
    flip(1);
    draw_picture(movie_img, 0, 0);

    int ended = 0;
    if (movie_step_due(t)) {
        movie.ms = t;
        movie.d = movie_delay;
        movie.current++;
        // Past picture 14 nothing is loaded, so `movie_img` keeps the last one shown.
        if (movie.current <= movie.n) load_movie_frame("chess", movie.current);
        else ended = 1;
    }
    if (left_click) {
        left_click = 0;
        ended = 1;
    }
    if (right_click) {
        right_click = 0;
        ended = 1;
    }
    if (ended) {
        // The end of the movie and either click all come through here. State 0 lets a later
        // showing start from the beginning, and the crossfade gets its first call in this same
        // pass.
        movie_state = 0;
        pointer_on = 1;
        chess_crossfade_frame();
    }
}

void movies_reset_state() {
    movie = movie_type{};
    movie_state = 0;
    movie_delay = 10;
    // With `movie_frame_img` cleared, `movie_frame` loads the border again. `movie_draw_caption`
    // is not reset.
    movie_img = movie_frame_img = nullptr;
}
