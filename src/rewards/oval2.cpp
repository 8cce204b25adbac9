#include "rewards/oval2.h"

#include <cmath>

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
// pass draws these unturned instead of turning 60 pictures.
static pixmap* oval2_petal_pm = nullptr;
static picture* oval2_turned[21];
static float oval2_turned_angle[21];
static int oval2_turned_count = 0;

static void oval2_free_turned() {
    for (int j = 1; j <= 20; j++) {
        free_picture(oval2_turned[j]);
        oval2_turned[j] = nullptr;
    }
    oval2_turned_count = 0;
}

// The petal turned clockwise by `angle` degrees about its centre, into a
// picture just large enough, sampled bilinearly.
static picture* oval2_turn(float angle) {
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
    picture* pic = picture_from_pixmap(out, PIC_FILTERED);
    free_pixmap(out);
    return pic;
}

static void oval2_make_turned() {
    oval2_free_turned();
    if (!oval2_petal_pm) return;
    float angle = -90;
    for (int j = 1; j <= oval2_count && j <= 20; j++) {
        oval2_turned[j] = oval2_turn(angle);
        oval2_turned_angle[j] = angle;
        angle += 360.0f / float(oval2_count);
    }
    oval2_turned_count = oval2_count;
}

void oval2_reset_state() {
    oval2_img = oval2_title_img = oval2_wizard_img = nullptr;
    for (int i = 0; i < 4; i++) oval2_pos[i] = oval2_vel[i] = 0;
    oval2_count = 5;
    oval2_last_ms = 0;
    oval2_first = 1;
    oval2_petal_pm = nullptr;
    for (auto& p : oval2_turned) p = nullptr;
    oval2_turned_count = 0;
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
    draw_picture(oval2_title_img, 725, 704);
    static const int colours[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    if (oval2_petal_pm && oval2_turned_count != oval2_count) oval2_make_turned();
    float pw = float(picture_width(oval2_img)), ph = float(picture_height(oval2_img));
    for (int i = 1; i <= 3; i++) {
        set_color(colours[i][0], colours[i][1], colours[i][2]);
        set_handle(oval2_img, 91, float(oval2_pos[i]));
        float angle = -90;
        for (int j = 1; j <= oval2_count; j++) {
            picture* t = oval2_petal_pm ? oval2_turned[j] : nullptr;
            if (t) {
                // Where the handle went when the petal turned about its centre.
                float hx = 91 - pw / 2, hy = float(oval2_pos[i]) - ph / 2;
                float c = cos_deg(oval2_turned_angle[j]), s = sin_deg(oval2_turned_angle[j]);
                set_handle(t, picture_width(t) / 2.0f + hx * c - hy * s, picture_height(t) / 2.0f + hx * s + hy * c);
                draw_picture(t, 512, 384);
            } else {
                set_rotation(angle);
                draw_picture(oval2_img, 512, 384);
                set_rotation(0);
            }
            angle += 360.0f / float(oval2_count);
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
