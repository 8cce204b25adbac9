#include "rewards/oval2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rewards/reward.h"
#include "shell/helpers.h"

picture* oval2_img = nullptr;
int oval2_pos[4];
int oval2_vel[4];
int oval2_count = 5;
int oval2_last_ms = 0;
const int oval2_interval = 50;
picture* oval2_title_img = nullptr;
picture* oval2_wizard_img = nullptr;
int oval2_first = 1;

// The petal turned to each angle of the rosette, made once per petal count:
// turning about the handle is turning about the centre plus a shift, so a
// pass lays these down unturned instead of turning 60 pictures.
static pixmap* oval2_petal_pm = nullptr;
static float oval2_turned_angle[21];
static int oval2_turned_w[21], oval2_turned_h[21];   // the turned petal's box
static int oval2_turned_count = 0;
// Each turned petal kept as bands of a few rows, each cut to where the petal
// is not transparent: what a pass reads is the petal, not its empty corners.
struct oval2_strip {
    pixmap* pm;
    int x, y;   // in the turned petal's box
};
static std::vector<oval2_strip> oval2_strips[21];
const int oval2_strip_rows = 8;
// The square the rosette can reach, built on the CPU each pass and drawn at
// once: the renderer would take 60 tinted half-transparent pictures through
// its slowest general blit, pixel by pixel over each whole picture.
static pixmap* oval2_canvas = nullptr;
static int oval2_canvas_x = 0, oval2_canvas_y = 0;

static void oval2_free_turned() {
    for (int j = 1; j <= 20; j++) {
        for (const oval2_strip& st : oval2_strips[j]) free_pixmap(st.pm);
        oval2_strips[j].clear();
    }
    free_pixmap(oval2_canvas);
    oval2_canvas = nullptr;
    oval2_turned_count = 0;
}

// The petal turned clockwise by `angle` degrees about its centre, into a
// buffer just large enough, sampled bilinearly.
static pixmap* oval2_turn(float angle) {
    int w = pixmap_width(oval2_petal_pm), h = pixmap_height(oval2_petal_pm);
    float c = cos_deg(angle), s = sin_deg(angle);
    int tw = int(std::fabs(w * c) + std::fabs(h * s)) + 3, th = int(std::fabs(w * s) + std::fabs(h * c)) + 3;
    pixmap* out = create_pixmap(tw, th);
    const uint32_t* src = pixmap_pixels(oval2_petal_pm);
    uint32_t* dst = pixmap_pixels(out);
    auto at = [&](int x, int y) -> uint32_t {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0u : src[size_t(y) * w + x];
    };
    for (int y = 0; y < th; y++)
        for (int x = 0; x < tw; x++) {
            float dx = x + 0.5f - tw / 2.0f, dy = y + 0.5f - th / 2.0f;
            float sx = dx * c + dy * s + w / 2.0f - 0.5f, sy = -dx * s + dy * c + h / 2.0f - 0.5f;
            int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            uint32_t p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
            float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; k++) {
                float pa = float(p[k] >> 24) * wt[k];
                a += pa;
                r += float((p[k] >> 16) & 255) * pa;
                g += float((p[k] >> 8) & 255) * pa;
                b += float(p[k] & 255) * pa;
            }
            if (a < 0.5f) continue;
            dst[size_t(y) * tw + x] = (uint32_t(a + 0.5f) << 24) | (uint32_t(r / a) << 16) | (uint32_t(g / a) << 8) |
                                      uint32_t(b / a);
        }
    return out;
}

// Where turned petal j goes for a handle at `pos` down the petal: the
// top-left corner drawing it with its handle on the centre would give.
static void oval2_place(int j, int pos, int& x, int& y) {
    float pw = float(pixmap_width(oval2_petal_pm)), ph = float(pixmap_height(oval2_petal_pm));
    // Where the handle went when the petal turned about its centre.
    float hx = 91 - pw / 2, hy = float(pos) - ph / 2;
    float c = cos_deg(oval2_turned_angle[j]), s = sin_deg(oval2_turned_angle[j]);
    float tx = oval2_turned_w[j] / 2.0f + hx * c - hy * s, ty = oval2_turned_h[j] / 2.0f + hx * s + hy * c;
    x = int(std::floor(512 - tx));
    y = int(std::floor(384 - ty));
}

// Keeps turned petal j as its strips, and lets go of the whole box.
static void oval2_cut(int j, pixmap* turned) {
    int w = pixmap_width(turned), h = pixmap_height(turned);
    const uint32_t* px = pixmap_pixels(turned);
    oval2_turned_w[j] = w;
    oval2_turned_h[j] = h;
    for (int y0 = 0; y0 < h; y0 += oval2_strip_rows) {
        int rows = std::min(oval2_strip_rows, h - y0), x1 = w, x2 = 0;
        for (int y = y0; y < y0 + rows; y++)
            for (int x = 0; x < w; x++)
                if (px[size_t(y) * w + x] >> 24) {
                    x1 = std::min(x1, x);
                    x2 = std::max(x2, x + 1);
                }
        if (x1 >= x2) continue;
        pixmap* pm = create_pixmap(x2 - x1, rows);
        for (int y = 0; y < rows; y++)
            std::copy(px + size_t(y0 + y) * w + x1, px + size_t(y0 + y) * w + x2, pixmap_pixels(pm) + size_t(y) * (x2 - x1));
        oval2_strips[j].push_back({pm, x1, y0});
    }
    free_pixmap(turned);
}

static void oval2_make_turned() {
    oval2_free_turned();
    if (!oval2_petal_pm) return;
    float angle = -90;
    for (int j = 1; j <= oval2_count && j <= 20; j++) {
        oval2_cut(j, oval2_turn(angle));
        oval2_turned_angle[j] = angle;
        angle += 360.0f / float(oval2_count);
    }
    oval2_turned_count = oval2_count;
    // A petal's corner moves along a line as its handle slides, so the
    // placements at both ends of the slide bound every pass's rosette.
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    for (int j = 1; j <= oval2_turned_count; j++)
        for (int pos : {0, 341}) {
            int px, py;
            oval2_place(j, pos, px, py);
            x1 = std::min(x1, px);
            y1 = std::min(y1, py);
            x2 = std::max(x2, px + oval2_turned_w[j]);
            y2 = std::max(y2, py + oval2_turned_h[j]);
        }
    oval2_canvas_x = std::max(x1, 0);
    oval2_canvas_y = std::max(y1, 0);
    oval2_canvas = create_pixmap(std::min(x2, 1024) - oval2_canvas_x, std::min(y2, 768) - oval2_canvas_y);
}

void oval2_reset_state() {
    oval2_img = oval2_title_img = oval2_wizard_img = nullptr;
    for (int i = 0; i < 4; i++) oval2_pos[i] = oval2_vel[i] = 0;
    oval2_count = 5;
    oval2_last_ms = 0;
    oval2_first = 1;
    oval2_petal_pm = nullptr;
    for (auto& v : oval2_strips) v.clear();
    oval2_turned_count = 0;
    oval2_canvas = nullptr;
}

static void oval2_load() {
    oval2_img = load_picture("images/oval2/1.png", PIC_MASKED | PIC_FILTERED);
    oval2_title_img = load_picture("images/oval2/title.png", PIC_MASKED | PIC_FILTERED);
    oval2_wizard_img = load_picture("images/oval2/wizard.png", PIC_MASKED | PIC_FILTERED);
    oval2_petal_pm = load_pixmap("images/oval2/1.png");
    for (int i = 1; i <= 3; i++) {
        oval2_pos[i] = rand_int(0, 341);
        oval2_vel[i] = 1;
    }
    oval2_last_ms = millisecs();
    oval2_count = rand_int(5, 20);
}

void oval2_step() {
    for (int i = 1; i <= 3; i++) {
        oval2_pos[i] += oval2_vel[i];
        if (oval2_pos[i] <= 0 || oval2_pos[i] > 340) {
            oval2_vel[i] = -oval2_vel[i];
            oval2_pos[i] += rand_int(0, 6) * oval2_vel[i];
        }
    }
}

void oval2_frame() {
    if (!oval2_img) oval2_load();
    if (reward_check_exit()) return;
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    pointer_on = 0;
    set_clear_color(64, 0, 64);
    cls();
    if (oval2_petal_pm && oval2_turned_count != oval2_count) oval2_make_turned();
    if (!oval2_canvas) draw_picture(oval2_title_img, 725, 704);
    static const int colours[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    if (oval2_canvas) {
        int r0, g0, b0;
        get_color(r0, g0, b0);
        uint32_t* px = pixmap_pixels(oval2_canvas);
        std::fill(px, px + size_t(pixmap_width(oval2_canvas)) * pixmap_height(oval2_canvas), 0xFF400040u);
        int at_x[4][21], at_y[4][21];
        for (int i = 1; i <= 3; i++)
            for (int j = 1; j <= oval2_count; j++) {
                oval2_place(j, oval2_pos[i], at_x[i][j], at_y[i][j]);
                at_x[i][j] -= oval2_canvas_x;
                at_y[i][j] -= oval2_canvas_y;
            }
        // Band by band, every petal in drawing order: each pixel still takes
        // the petals in the same order, and a band stays in the cache.
        const int band = 16;
        for (int top = 0; top < pixmap_height(oval2_canvas); top += band)
            for (int i = 1; i <= 3; i++) {
                set_color(colours[i][0], colours[i][1], colours[i][2]);
                for (int j = 1; j <= oval2_count; j++)
                    for (const oval2_strip& st : oval2_strips[j]) {
                        int y = at_y[i][j] + st.y;
                        if (y < top + band && y + oval2_strip_rows > top)
                            blend_pixmap(oval2_canvas, st.pm, at_x[i][j] + st.x, y, top, top + band);
                    }
            }
        draw_pixmap(oval2_canvas, oval2_canvas_x, oval2_canvas_y);
        // The petals never reach the title's corner; the canvas's square does.
        set_color(r0, g0, b0);
        draw_picture(oval2_title_img, 725, 704);
    } else {
        for (int i = 1; i <= 3; i++) {
            set_color(colours[i][0], colours[i][1], colours[i][2]);
            set_handle(oval2_img, 91, float(oval2_pos[i]));
            float angle = -90;
            for (int j = 1; j <= oval2_count; j++) {
                set_rotation(angle);
                draw_picture(oval2_img, 512, 384);
                set_rotation(0);
                angle += 360.0f / float(oval2_count);
            }
        }
    }
    int now = millisecs(), since = now - oval2_last_ms;
    if (since < 0 || since > oval2_interval) {
        oval2_last_ms = now;
        oval2_step();
    }
    if (left_click) {
        left_click = 0;
        for (int i = 1; i <= 3; i++) oval2_pos[i] = rand_int(0, 341);
        oval2_last_ms = now;
        oval2_count = rand_int(5, 20);
        oval2_first = 0;
    }
    set_color(255, 255, 255);
    set_rotation(0);
    if (oval2_first) draw_picture(oval2_wizard_img, -11, 353);
    set_blend(blend);
}
