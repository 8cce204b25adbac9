#include "rewards/shower.h"

#include <cmath>

#include "rewards/reward.h"
#include "shell/helpers.h"

std::list<shower_type> shower_list;
int shower_count = -1;
int shower_last_ms = 0;
picture* shower_imgs[6] = {};
picture* shower_congrats_img = nullptr;
float shower_congrats_alpha = 1;
// Where each cell's character lies inside its cell: the rest is holes, and
// a pass that blends only this part blends about half the pixels.
static int shower_part[6][20][4];   // x, y, w, h

static void shower_load() {
    shower_count = 0;
    shower_last_ms = millisecs() - shower_interval;
    for (int k = 0; k < 6; k++) {
        const shower_strip_row& r = shower_strip_table[k];
        shower_imgs[k] = load_anim_picture("images/rewards/shower/" + std::string(r.name) + ".png", r.w, r.h, 0, 20,
                                           PIC_MASKED | PIC_FILTERED);
        mid_handle(shower_imgs[k]);
        for (int f = 0; f < 20; f++) {
            int* b = shower_part[k][f];
            picture_bounds(shower_imgs[k], f, b[0], b[1], b[2], b[3]);
        }
    }
    shower_congrats_img = load_picture("images/rewards/shower/congrats.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(shower_congrats_img);
    shower_congrats_alpha = 1;
}

void shower_spawn_burst() {
    const int k = rand_int(10, 20);
    const int x = rand_int(100, 924);
    const int a = 360 / k;
    const int y = rand_int(100, 668);
    const int kind = rand_int(0, 5);
    for (int i = 1; i <= k; i++) {
        shower_type s;
        s.x = float(x);
        s.y = float(y);
        const float theta = float((i - 1) * a);
        s.xs = float(rand_int(6, 8)) * cos_deg(theta);
        s.ys = float(rand_int(6, 8)) * sin_deg(theta);
        s.img_n = kind;
        shower_list.push_back(s);
        shower_count++;
    }
}

void shower_step() {
    for (auto it = shower_list.begin(); it != shower_list.end();) {
        it->x += it->xs;
        it->y += it->ys;
        it->ys += 0.06f;
        // Off the sides or the bottom; one thrown upward falls back.
        if (it->x < -17 || it->x > 1041 || it->y > 793) {
            it = shower_list.erase(it);
            shower_count--;
        } else {
            ++it;
        }
    }
    shower_congrats_alpha -= 0.001f;
}

// A cell drawn as draw_picture draws it, its holes left out when that changes
// nothing (unscaled, unturned, not solid): the part goes where it lies in
// the whole cell, whose corner is the centre less the handle, rounded down.
static void shower_draw_cell(const shower_type& s) {
    picture* p = shower_imgs[s.img_n];
    const int f = int(s.frame);
    float sx, sy;
    get_scale(sx, sy);
    const int* b = f >= 0 && f < 20 ? shower_part[s.img_n][f] : nullptr;
    if (!p || !b || b[2] <= 0 || get_blend() == BLEND_SOLID || sx != 1 || sy != 1 || get_rotation() != 0) {
        draw_picture(p, s.x, s.y, f);
        return;
    }
    const float hx = handle_x(p), hy = handle_y(p);
    draw_picture_rect(p, std::floor(s.x - hx) + hx + float(b[0]), std::floor(s.y - hy) + hy + float(b[1]), b[0], b[1],
                      b[2], b[3], f);
}

static void shower_draw_once() {
    set_clear_color(0, 0, 0);
    cls();
    for (shower_type& s : shower_list) {
        shower_draw_cell(s);
        if (s.frame < 19) s.frame += 0.1f;
    }
    if (shower_congrats_alpha > 0.1f) {
        const int blend = get_blend();
        set_blend(BLEND_ALPHA);
        set_alpha(shower_congrats_alpha);
        draw_picture(shower_congrats_img, 512, 384);
        set_blend(blend);
        set_alpha(1);
    }
    reward_draw_caption();
}

// Twice, a present after the first: the main loop presents the second.
void shower_draw() {
    shower_draw_once();
    flip(1);
    shower_draw_once();
}

void shower_frame() {
    pointer_on = 0;
    message = "";
    if (reward_check_exit()) {
        shower_list.clear();
        if (shower_count != -1) shower_count = 0;
        return;
    }
    if (shower_count == -1) shower_load();
    if (shower_count < 50 || rand_int(1, 30) == 1) shower_spawn_burst();
    const int now = millisecs(), since = now - shower_last_ms;
    if (since < 0 || since > shower_interval) {
        shower_last_ms = now;
        shower_step();
    }
    shower_draw();
}

void shower_reset_state() {
    shower_list.clear();
    shower_count = -1;
    shower_last_ms = 0;
    for (auto& p : shower_imgs) p = nullptr;
    shower_congrats_img = nullptr;
    shower_congrats_alpha = 1;
}
