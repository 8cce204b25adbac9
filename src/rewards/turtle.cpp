/*
 * Runs two growing symmetric patterns through one set of functions, with a table row and a state
 * record telling them apart. A frame loads its pictures on first use, takes a step when the
 * interval has passed, and then redraws the whole screen. The step uses the back buffer as
 * scratch: it paints the canvas there, adds the new traces and grabs the result back, so the full
 * redraw has to come after it. The pause between patterns is just a longer interval in
 * cur_interval, and the frame that finds it over starts the next pattern.
 */
#include "rewards/turtle.h"

#include "rewards/reward.h"
#include "shell/helpers.h"

// Row 0 is a filler, so that the rows in use have the indices 1 and 2.
const turtle_reward_type turtle_reward_table[3] = {
    {"", 0, 0, 0, 0, 0},
    {"batik", 512, 50, 3, 11, 0},
    {"mancala_magic", 768, 100, 23, 31, 1},
};

const int batik_colours[9][3] = {{0, 0, 0},     {255, 231, 206}, {255, 206, 156}, {255, 173, 99}, {255, 140, 0},
                                 {255, 132, 0}, {206, 99, 0},    {173, 82, 0},    {132, 57, 0}};

turtle_state_type batik_state, mancala_magic_state;
// These names alias members of the two state objects. turtle_reset_state assigns over the objects
// in place, so the aliases stay valid after it.
turtle_type* const batik_turtles = batik_state.turtles;
turtle_type* const mancala_magic_turtles = mancala_magic_state.turtles;
int& batik_pairs = batik_state.pairs;
int& mancala_magic_pairs = mancala_magic_state.pairs;
int& batik_steps = batik_state.steps;
int& mancala_magic_steps = mancala_magic_state.steps;
picture*& batik_canvas = batik_state.canvas;
picture*& mancala_magic_canvas = mancala_magic_state.canvas;
const int& batik_size = turtle_reward_table[1].size;
const int& mancala_magic_size = turtle_reward_table[2].size;
int& batik_last_ms = batik_state.last_ms;
int& mancala_magic_last_ms = mancala_magic_state.last_ms;
int& batik_interval = batik_state.cur_interval;
const int& mancala_magic_interval = turtle_reward_table[2].interval;
int& mancala_magic_cur_interval = mancala_magic_state.cur_interval;
picture*& batik_frame_img = batik_state.frame_img;
picture*& batik_title_img = batik_state.title_img;
picture*& mancala_magic_title_img = mancala_magic_state.title_img;
picture*& mancala_magic_ball_img = mancala_magic_state.ball_img;

void turtle_reset_state() {
    batik_state = turtle_state_type();
    mancala_magic_state = turtle_state_type();
    batik_state.row = &turtle_reward_table[1];
    mancala_magic_state.row = &turtle_reward_table[2];
}

// Needs s.row set, as the canvas size comes from it. The canvas is created once and reused;
// grabbing the freshly cleared corner is what blanks it.
void turtle_reset(turtle_state_type& s) {
    int size = s.row->size;
    set_clear_color(0, 0, 0);
    cls();
    if (!s.canvas) s.canvas = create_picture(size, size);
    grab_picture(s.canvas, 0, 0);
    int n;
    // Leaves 4, 5, 6, 8, 9, 10 or 12 pairs; 12 pairs use turtles 1 to 24, the last element of the
    // array.
    do {
        n = rand_int(4, 12);
    } while (n == 7 || n == 11);
    // An odd count starts at 90 degrees; an even one starts at 0 or 90 by the toss below.
    float h0 = 0;
    if (n % 2 == 1) h0 = 90;
    if (rand_int(1, 2) == 1) h0 = 90;
    for (int j = 1; j <= n; j++) {
        for (int t = 2 * j - 1; t <= 2 * j; t++) {
            s.turtles[t].x = float(size / 2);
            s.turtles[t].y = float(size / 2);
            // Both turtles of a pair get the same heading. With n = 5 and h0 = 90 the pairs head
            // for 90, 162, 234, 306 and 378 degrees; headings are not wrapped, since sine and
            // cosine repeat every 360.
            s.turtles[t].h = h0 + float(j - 1) * 360.0f / float(n);
        }
    }
    s.pairs = n;
    s.steps = 0;
}

int turtle_step(turtle_state_type& s) {
    const turtle_reward_type& row = *s.row;
    int r, g, b;
    if (row.ball_traces) {
        int k = rand_int(1, 22);
        r = palette_r[k], g = palette_g[k], b = palette_b[k];
    } else {
        int k = rand_int(1, 8);
        r = batik_colours[k][0], g = batik_colours[k][1], b = batik_colours[k][2];
    }
    int len = rand_int(row.len_lo, row.len_hi);
    int a = rand_int(-90, 90);
    // The screen's top-left corner is the scratch the step draws on.
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    // White leaves the canvas untinted; the trace colour is set after it is drawn.
    set_color(255, 255, 255);
    draw_picture(s.canvas, 0, 0);
    set_blend(row.ball_traces ? BLEND_ALPHA : BLEND_SOLID);
    set_color(r, g, b);
    int ended = 0;
    float turn = float(a);
    // The bounds are exclusive: a 512 canvas lets a turtle stand strictly between 25 and 487 on
    // both axes.
    float lo = 25, hi = float(row.size - 25);
    for (int t = 1; t <= 2 * s.pairs; t++) {
        turtle_type& tu = s.turtles[t];
        tu.h += turn;
        // Flipping the sign after each turtle gives 2j - 1 the turn +a and 2j the turn -a. With a
        // = 30, a pair heading for 90 splits to 120 and 60, which keeps it mirrored.
        turn = -turn;
        float nx = tu.x + float(len) * cos_deg(tu.h), ny = tu.y + float(len) * sin_deg(tu.h);
        if (nx > lo && nx < hi && ny > lo && ny < hi) {
            if (row.ball_traces)
                draw_picture(s.ball_img, nx, ny);
            else
                draw_line(tu.x, tu.y, nx, ny);
            tu.x = nx;
            tu.y = ny;
        } else {
            // The blocked turtle stays where it is, but the loop goes on and the others still
            // move.
            ended = 1;
        }
    }
    s.steps++;
    if (s.steps > 1000 || ended)
        s.cur_interval = 4000;   // the pause; this step's traces are not kept
    else
        grab_picture(s.canvas, 0, 0);
    set_color(255, 255, 255);
    set_blend(blend);
    return ended;
}

static void turtle_load(turtle_state_type& s) {
    if (s.row == &turtle_reward_table[1]) {
        s.frame_img = load_picture("images/rewards/batik/frame.png");
        s.title_img = load_picture("images/rewards/batik/title.png", PIC_MASKED | PIC_FILTERED);
        s.cur_interval = s.row->interval;
    } else {
        s.title_img = load_picture("images/rewards/mancala_magic/title.png", PIC_MASKED | PIC_FILTERED);
        s.ball_img = load_picture("images/mancala/ball.png", PIC_MASKED | PIC_FILTERED);
        mid_handle(s.ball_img);
        s.cur_interval = 0;
        load_rainbow(22);
    }
    // Dates the last step one interval back, so the first step falls due as soon as one more
    // millisecond has passed.
    s.last_ms = millisecs() - s.cur_interval;
    s.loaded = 1;
    turtle_reset(s);
}

static void turtle_draw(turtle_state_type& s) {
    int w = display_width(), h = display_height(), size = s.row->size;
    int x0 = (w - size) / 2, y0 = (h - size) / 2;
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    // frame_img is loaded for batik alone, so it also selects the layout. On a 1024 x 768 display
    // the batik canvas lands at (256, 158), inside a frame drawn 10 pixels further left and up.
    if (s.frame_img) {
        set_clear_color(0, 0, 80);
        cls();
        draw_picture(s.frame_img, float(x0 - 10), float(y0 + 20));
        draw_picture(s.canvas, float(x0), float(y0 + 30));
        set_blend(BLEND_ALPHA);
        draw_picture(s.title_img, 263, 40);
    } else {
        set_clear_color(0, 0, 0);
        cls();
        draw_picture(s.canvas, float(x0), float(y0));
        set_blend(BLEND_ALPHA);
        draw_picture(s.title_img, 10, 20);
    }
    set_blend(blend);
}

static void turtle_frame(turtle_state_type& s, const turtle_reward_type& row) {
    if (!s.row) s.row = &row;
    if (!s.loaded) turtle_load(s);
    pointer_on = 0;
    message = "";
    if (reward_check_exit()) return;
    if (left_click) {
        left_click = 0;
        turtle_reset(s);
    }
    int now = millisecs(), since = now - s.last_ms;
    // A negative difference means the clock went back; stepping then sets last_ms afresh instead
    // of waiting for the clock to catch up.
    if (since < 0 || since > s.cur_interval) {
        if (s.cur_interval > row.interval) turtle_reset(s);   // the pause is over
        s.last_ms = now;
        // Has to precede turtle_step, which may raise the interval to 4000 for the pause; set
        // afterwards, it would cancel that pause.
        s.cur_interval = row.interval;
        turtle_step(s);
    }
    turtle_draw(s);
}

void batik_frame() { turtle_frame(batik_state, turtle_reward_table[1]); }
void mancala_magic_frame() { turtle_frame(mancala_magic_state, turtle_reward_table[2]); }
void batik_reset() {
    // At program start the row is still null, and turtle_reset reads the canvas size through it.
    if (!batik_state.row) batik_state.row = &turtle_reward_table[1];
    turtle_reset(batik_state);
}
void mancala_magic_reset() {
    if (!mancala_magic_state.row) mancala_magic_state.row = &turtle_reward_table[2];
    turtle_reset(mancala_magic_state);
}
// Goes straight to the step, so the row and canvas must already exist, from a reset or a first
// frame.
void batik_step() { turtle_step(batik_state); }
void mancala_magic_step() { turtle_step(mancala_magic_state); }
