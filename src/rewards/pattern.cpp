/*
 * Draws one pass of a ring of tinted outline shapes and colours the gaps between them.
 * pattern_frame chooses a shape when none is set, draws the ring on a cleared screen, grabs it
 * into memory, has the gaps painted there in two calls, draws the result back and moves the radius
 * on. The painting probes outward from the centre for gaps and hands each accepted point to a
 * stack-based flood fill. An empty pattern_shape, a zero palette or a null picture pointer is the
 * signal to choose or load again, so clearing one is enough to restart that part.
 */
#include "rewards/pattern.h"

#include <cmath>

#include "rewards/reward.h"
#include "shell/helpers.h"

// The counts in rows 1..8 are all above zero, which the divisions by the count rely on.
const pattern_shape_type pattern_shape_table[9] = {
    {"", 0, 0},          {"circle_tri", 3, 6}, {"circle", 10, 20}, {"decagon", 5, 10}, {"octagon", 4, 6},
    {"hexagon", 3, 6},   {"pentagon", 5, 10},  {"triangle", 3, 6}, {"square", 4, 8},
};

std::string pattern_shape;
int pattern_count = 0;
int pattern_radius = 28;
int pattern_speed = 3;
uint32_t pattern_colour1 = 0, pattern_colour2 = 0;
uint32_t pattern_palette[22];
picture* pattern_wizard_img = nullptr;
picture* pattern_title_img = nullptr;
int pattern_first = 1;
std::vector<int> flood_stack;
// Index of the top element, not a size: pushes start at element 1 and element 0 stays unused.
int flood_count = 0;

// The ring's shape is drawn every pass; it is kept loaded while it stays the
// same, so a pass does not leak or reload a picture. The screen's copy of the
// back buffer, which the fills paint, is one buffer kept for the run (with
// its texture for drawing it), refilled every pass.
static picture* pattern_ring_img = nullptr;
static std::string pattern_ring_name;
static pixmap* pattern_grab = nullptr;

// The zeroed palette and null pointers make the next pass load again; rainbow_pixmap is left as it
// is.
void pattern_reset_state() {
    pattern_shape.clear();
    pattern_count = 0;
    pattern_radius = 28;
    pattern_speed = 3;
    pattern_colour1 = pattern_colour2 = 0;
    for (auto& p : pattern_palette) p = 0;
    pattern_wizard_img = pattern_title_img = nullptr;
    pattern_first = 1;
    flood_stack.clear();
    flood_count = 0;
    pattern_ring_img = nullptr;
    pattern_ring_name.clear();
    pattern_grab = nullptr;
}

// ---------------------------------------------------------------- flood fill

void flood_fill_push(int v) {
    // The value goes to element flood_count + 1, so the size must be at least flood_count + 2. An
    // empty vector grows to 64 elements on the first push.
    if (int(flood_stack.size()) < flood_count + 2) flood_stack.resize(size_t(flood_count) + 64);
    flood_stack[size_t(++flood_count)] = v;
}

int flood_fill_pop() {
    if (flood_count <= 0) return -1;
    return flood_stack[size_t(flood_count--)];
}

void flood_fill_span(uint32_t* buf, int w, int y, int x1, int x2, uint32_t colour) {
    uint32_t* row = buf + size_t(y) * w;
    for (int x = x1; x <= x2; x++) row[x] = colour;
}

// Pushes the first pixel of each run of `old` pixels from x1 to x2 of row y.
static void flood_fill_seed_row(const uint32_t* buf, int w, int y, int x1, int x2, uint32_t old) {
    const uint32_t* row = buf + size_t(y) * w;
    bool in_run = false;
    for (int x = x1; x <= x2; x++) {
        if (row[x] == old) {
            // One seed per run is enough, because the scanline loop widens it to both ends: old
            // pixels at 3, 4 and 7 push only 3 and 7.
            if (!in_run) {
                flood_fill_push(x);
                flood_fill_push(y);
            }
            in_run = true;
        } else {
            in_run = false;
        }
    }
}

// Needs old to differ from colour, since painted pixels are recognised by no longer matching old.
void flood_fill_scanline(uint32_t* buf, int w, int h, uint32_t old, uint32_t colour) {
    for (;;) {
        // Seeds are pushed x then y, so they come off y first. An empty stack gives -1, which no
        // pushed coordinate equals.
        int y = flood_fill_pop();
        int x = flood_fill_pop();
        if (x == -1 || y == -1) return;
        const uint32_t* row = buf + size_t(y) * w;
        // A seed may sit in the middle of its run, as the row that pushed it looked only under its
        // own span. With a run from 2 to 9 and a seed at 5, left becomes 2 and r becomes 10.
        while (row[x] == old) {
            if (x == 0) return;   // the area reaches column 0: the fill ends here
            x--;
        }
        int left = x + 1, r = left;
        while (r < w && row[r] == old) r++;
        if (r >= w) return;   // the area reaches the last column
        if (r > left) flood_fill_span(buf, w, y, left, r - 1, colour);
        if (y > 0) flood_fill_seed_row(buf, w, y - 1, left, r - 1, old);
        if (y < h - 1) flood_fill_seed_row(buf, w, y + 1, left, r - 1, old);
    }
}

void flood_fill(uint32_t* buf, int x, int y, uint32_t colour, int w, int h) {
    // A seed outside the buffer fills nothing.
    if (!buf || x < 0 || y < 0 || x >= w || y >= h) return;
    uint32_t old = buf[size_t(y) * w + x];
    if (old == colour) return;
    // A fill that ended early at a border leaves seeds behind; they must not leak into this one.
    flood_count = 0;
    flood_fill_push(x);
    flood_fill_push(y);
    flood_fill_scanline(buf, w, h, old, colour);
}

// ---------------------------------------------------------------- the symmetric fill

static inline bool is_black(uint32_t p) { return (p & 0xFFFFFF) == 0; }

std::vector<int> pattern_ray_radii(const uint32_t* buf, int w, int h, float a0) {
    std::vector<int> radii;
    int cx = w / 2, cy = h / 2;
    // Angle 0 points straight up and angles grow clockwise, as y grows downward.
    float sx = sin_deg(a0), sy = -cos_deg(a0);
    float px = float(cx), py = float(cy);
    auto outside = [&] { return px >= w || py < 0 || px < 0 || py >= h; };
    auto pixel = [&] { return buf[size_t(int(py)) * w + size_t(int(px))]; };
    for (;;) {
        // to the next shape
        while (true) {
            if (outside()) return radii;
            if (!is_black(pixel())) break;
            px += sx;
            py += sy;
        }
        // through it, to the gap beyond
        while (true) {
            if (outside()) return radii;
            // After 100 radii the walk no longer stops at gaps and simply runs off the buffer.
            if (radii.size() < 100 && is_black(pixel())) break;
            px += sx;
            py += sy;
        }
        // The extra 8 pixels put the point inside the gap instead of on its edge: a gap starting
        // 40 pixels above the centre gives radius 48.
        int dx = int(px - cx), dy = int(py - cy);
        radii.push_back(int(std::sqrt(float(dx * dx + dy * dy))) + 8);
    }
}

void pattern_fill_symmetric(uint32_t* buf, int w, int h, int n, float a0, uint32_t colour) {
    if (!buf || n <= 0) return;
    std::vector<int> radii = pattern_ray_radii(buf, w, h, a0);
    if (!radii.empty()) radii.pop_back();   // the one beyond the outermost shape
    int cx = w / 2, cy = h / 2;
    std::vector<char> kept(radii.size(), 1);
    auto point = [&](int j, int r, int& x, int& y) {
        float u = a0 + float(j) * 360.0f / float(n);
        x = trunc_int(float(cx) + float(r) * sin_deg(u));
        y = trunc_int(float(cy) - float(r) * cos_deg(u));
    };
    // All points are tested before any is painted, as paint from one rotation would make later
    // points look occupied. One failing rotation drops the radius for every rotation, which keeps
    // the picture symmetric.
    for (int j = 0; j < n; j++)
        for (size_t k = 0; k < radii.size(); k++) {
            int x, y;
            point(j, radii[k], x, y);
            // A point outside the buffer counts as not black: the radius goes.
            if (x < 0 || y < 0 || x >= w || y >= h || !is_black(buf[size_t(y) * w + x])) kept[k] = 0;
        }
    for (int j = 0; j < n; j++)
        for (size_t k = 0; k < radii.size(); k++) {
            if (!kept[k]) continue;
            int x, y;
            point(j, radii[k], x, y);
            flood_fill(buf, x, y, colour, w, h);
        }
}

// ---------------------------------------------------------------- the screen

void pattern_load_rainbow(int count) {
    if (count < 1) return;
    if (count > 21) count = 21;
    if (!rainbow_pixmap) rainbow_pixmap = load_pixmap(data_dir + "images/rainbow.bmp");
    if (!rainbow_pixmap) return;
    int step = pixmap_width(rainbow_pixmap) / count;
    float x = 0;
    for (int i = 1; i <= count; i++) {
        // Samples lie a whole step apart in the top row: a width of 210 with 21 colours reads x =
        // 0, 10 .. 200. The forced alpha makes a loaded element nonzero, which pattern_frame tests
        // on element 1.
        pattern_palette[i] = read_pixel(rainbow_pixmap, trunc_int(x), 0) | 0xFF000000u;
        x += float(step);
    }
}

void pattern_draw_ring(const std::string& name, int count, int radius) {
    if (name != pattern_ring_name || !pattern_ring_img) {
        free_picture(pattern_ring_img);
        pattern_ring_img = load_picture("images/pattern/" + name + ".png", PIC_MASKED | PIC_FILTERED);
        mid_handle(pattern_ring_img);
        pattern_ring_name = name;
    }
    int w = display_width(), h = display_height();
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    // The first copy stands at the bottom, below the centre; with an even count another stands at
    // the top, where the ray at angle 0 runs.
    float theta = 90;
    for (int i = 1; i <= count; i++) {
        draw_picture(pattern_ring_img, float(trunc_int(w / 2.0f + radius * cos_deg(theta))),
                     float(trunc_int(h / 2.0f + radius * sin_deg(theta))));
        theta += 360.0f / float(count);
    }
    set_blend(blend);
}

static void pattern_new_shape() {
    // Row 0 is left out because its empty name would mean that no shape is chosen.
    const pattern_shape_type& row = pattern_shape_table[rand_int(1, 8)];
    pattern_shape = row.name;
    pattern_count = row.a;
    if (rand_int(1, 2) == 1) pattern_count = row.b;
    pattern_radius = 28;
    pattern_speed = 3;
    pattern_colour1 = pattern_palette[rand_int(1, 21)];
    pattern_colour2 = pattern_palette[rand_int(1, 21)];
}

void pattern_frame() {
    int t0 = millisecs();
    if (!pattern_title_img) {
        pattern_wizard_img = load_picture("images/pattern/wizard.png", PIC_MASKED | PIC_FILTERED);
        pattern_title_img = load_picture("images/pattern/title.png");
    }
    if (pattern_palette[1] == 0) pattern_load_rainbow(21);
    pointer_on = 0;
    if (reward_check_exit()) return;
    int w = display_width(), h = display_height();
    set_clear_color(0, 0, 0);
    cls();
    if (pattern_shape.empty()) pattern_new_shape();
    set_color(255, 0, 0);
    pattern_draw_ring(pattern_shape, pattern_count, pattern_radius);
    set_color(255, 255, 255);

    // One buffer for the screen, refilled every pass.
    if (!pattern_grab || pixmap_width(pattern_grab) != w || pixmap_height(pattern_grab) != h) {
        free_pixmap(pattern_grab);
        pattern_grab = create_pixmap(w, h);
    }
    // Grabbed before the wizard or title is drawn, so the probes and fills meet only the ring.
    grab_into_pixmap(pattern_grab, 0, 0);
    if (pattern_grab) {
        uint32_t* px = pixmap_pixels(pattern_grab);
        pattern_fill_symmetric(px, w, h, pattern_count, 0, pattern_colour1);
        // Half a rotation step further, midway between the first rays: 30 degrees for 6 copies. It
        // works on the buffer already painted by the first call.
        pattern_fill_symmetric(px, w, h, pattern_count, 180.0f / float(pattern_count), pattern_colour2);
        int blend = get_blend();
        set_blend(BLEND_SOLID);
        draw_pixmap(pattern_grab, 0, 0);
        set_blend(blend);
    }
    if (pattern_first) {
        int blend = get_blend();
        set_blend(BLEND_ALPHA);
        draw_picture(pattern_wizard_img, 483, 355);
        set_blend(blend);
    } else {
        draw_picture(pattern_title_img, 10, 665);
    }
    // The radius grows 28, 31 .. 193, is held to 194 where 196 would follow, then shrinks 191 ..
    // 29. The next value, 26, ends the ring after 112 passes, and pattern_new_shape puts 28 back
    // before anything is drawn with it.
    int m = pattern_radius + pattern_speed;
    if (m > 194) {
        pattern_speed = -pattern_speed;
        m = 194;
    }
    if (m < 28) {
        pattern_shape.clear();
        pattern_first = 0;
    }
    pattern_radius = m;
    if (left_click) {
        // The click is used up here, or the next pass would change the shape again. pattern_first
        // stays, so the wizard remains until a ring has shrunk by itself.
        left_click = 0;
        pattern_shape.clear();
    }
    // A pass lasts at least 100 ms; the wait sleeps instead of spinning.
    for (;;) {
        int d = millisecs() - t0;
        // A negative difference means the millisecond counter wrapped; leaving then avoids a very
        // long wait.
        if (d < 0 || d > 100) break;
        delay(1);
    }
}
