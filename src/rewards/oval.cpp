/*
 * Moves a handful of shapes and draws each one eight times. oval_reset fills records 1 to oval_n
 * with random places, sizes and directions. oval_frame makes them once, then draws them, steps
 * them when the interval is over, and lets a click start anew. Only one place per shape is stored
 * and moved; oval_box works out the eight drawn ones from it.
 */
#include "rewards/oval.h"

#include <cstdlib>

#include "rewards/reward.h"
#include "shell/helpers.h"

shape_type oval_shapes[11];
uint8_t oval_n = 5;
int oval_bound = 261;
picture* oval_bgd_img = nullptr;
int oval_last_ms = 0;
int oval_made = 0;

// Uniform between the two ends, whichever is larger; near the border the
// upper end drops below 20.
static int oval_size(int coord) {
    // At coordinate 260 this is -14, so the random size can fall anywhere from -14 to 20; the
    // floor of 3 keeps it positive.
    const int hi = 246 - std::abs(coord);
    const int v = rand_int(20, hi);
    return v < 3 ? 3 : v;
}

void oval_reset() {
    oval_n = uint8_t(rand_int(5, 10));
    load_rainbow(oval_n);
    for (int i = 1; i <= oval_n; i++) {
        shape_type& s = oval_shapes[i];
        s.x = rand_int(-260, 260);
        s.w = oval_size(s.x);
        s.y = rand_int(-260, 260);
        s.h = oval_size(s.y);
        s.red = palette_r[i];
        s.green = palette_g[i];
        s.blue = palette_b[i];
        s.dx = rand_int(1, 2) == 1 ? 1 : -1;
        s.dy = rand_int(1, 2) == 1 ? 1 : -1;
    }
    oval_bound = 261;
    oval_last_ms = millisecs();
}

void oval_box(const shape_type& s, int k, int& left, int& top) {
    static const int from[9][4] = {
        // a = sx x + sy y, b = tx x + ty y
        {0, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 0, -1}, {-1, 0, 0, -1}, {-1, 0, 0, 1},
        {0, 1, -1, 0}, {0, 1, 1, 0}, {0, -1, 1, 0}, {0, -1, -1, 0},
    };
    // Only the horizontal offset is stretched by 4/3, not the oval itself. With x 100, y 50, w 40
    // and h 30, point 1 gives left 80 * 4 / 3 + 532 = 638 and top 50 - 15 + 384 = 419.
    const int a = from[k][0] * s.x + from[k][1] * s.y, b = from[k][2] * s.x + from[k][3] * s.y;
    // Integer division truncates toward zero, also for the left half.
    left = ((a - s.w / 2) * 4) / 3 + 532;
    top = b - s.h / 2 + 384;
}

static void oval_draw() {
    draw_picture(oval_bgd_img, 0, 0);
    for (int i = 1; i <= oval_n; i++) {
        const shape_type& s = oval_shapes[i];
        set_color(s.red, s.green, s.blue);
        for (int k = 1; k <= 8; k++) {
            int left, top;
            oval_box(s, k, left, top);
            draw_oval(float(left), float(top), float(s.w), float(s.h), 1);
        }
    }
    set_color(255, 255, 255);
}

// Past the bound the shape turns and stands one to four steps back inside.
static void oval_bounce(int& v, int& d) {
    v += d;
    if (v >= -oval_bound && v <= oval_bound) return;
    const int old = d;
    // From 261 with step 1, v is 262 here, goes back to 261, and the three coin tosses leave it
    // between 258 and 261.
    d = -old;
    v -= old;
    for (int k = 0; k < 3; k++)
        if (rand_int(1, 2) == 1) v -= old;
}

void oval_step() {
    for (int i = 1; i <= oval_n; i++) {
        oval_bounce(oval_shapes[i].x, oval_shapes[i].dx);
        oval_bounce(oval_shapes[i].y, oval_shapes[i].dy);
    }
}

void oval_frame() {
    if (!oval_made) {
        oval_made = 1;
        for (auto& s : oval_shapes) s = shape_type{};
        oval_bgd_img = load_picture("images/oval/bgd.png", PIC_MASKED | PIC_FILTERED);
        oval_reset();
    }
    pointer_on = 0;
    message = "";
    if (reward_check_exit()) return;
    oval_draw();
    const int now = millisecs(), since = now - oval_last_ms;
    if (since < 0 || since > oval_interval) {
        oval_last_ms = now;
        oval_step();
    }
    if (left_click) {
        left_click = 0;
        oval_reset();
    }
}

void oval_reset_state() {
    for (auto& s : oval_shapes) s = shape_type{};
    oval_n = 5;
    oval_bound = 261;
    oval_bgd_img = nullptr;
    oval_last_ms = 0;
    oval_made = 0;
}
