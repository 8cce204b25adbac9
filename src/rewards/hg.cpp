/*
 * Draws a decaying sine curve in timed passes laid over one another. In state 0 hg_frame has
 * hg_new_curve pick random values, work out the points and clear the screen; after that each frame
 * redraws the current pass without clearing, so earlier colours stay underneath. When pass 4 runs
 * out, the state returns to 0 and the next frame begins another curve.
 */
#include "rewards/hg.h"

#include <cmath>

#include "rewards/reward.h"
#include "shell/helpers.h"

float hg_freq[5];
float hg_phase[5];
int hg_state = 0;
int hg_pass = 1;
int hg_last_ms = 0;
int hg_pass_ms = 1000;
picture* hg_title_img = nullptr;

// The curve's points, t = 1..5000 as x, y pairs from index 2, worked out once
// per curve: the passes differ only in colour, shift and direction.
static int hg_curve[2 * (hg_points + 1)];
static int hg_strip[2 * hg_points];

static const int hg_colours[5][3] = {{0, 0, 0}, {255, 0, 0}, {255, 110, 0}, {255, 130, 0}, {0, 0, 0}};

// Pairs 1 and 2 make x, 3 and 4 make y. Two sines add up to 2 at most, so x stays within 512 of
// the centre and y within 330; by t = 5000 the decay is about 0.61, which cuts the reach to about
// 310 and 200.
void hg_point(int t, int& x, int& y) {
    const float ft = float(t);
    const float decay = std::exp(-0.0001f * ft);
    x = trunc_int(decay * 256 * (sin_deg(hg_freq[2] * ft + hg_phase[2]) + sin_deg(hg_freq[1] * ft + hg_phase[1])));
    y = trunc_int(decay * 165 * (sin_deg(hg_freq[4] * ft + hg_phase[4]) + sin_deg(hg_freq[3] * ft + hg_phase[3])));
}

static void hg_new_curve() {
    for (int k = 1; k <= 4; k++) {
        hg_freq[k] = float(rand_int(1, 11));
        hg_phase[k] = float(rand_int(1, 360));
    }
    for (int t = 1; t <= hg_points; t++) hg_point(t, hg_curve[2 * t], hg_curve[2 * t + 1]);
    hg_pass_ms = 1000;
    hg_last_ms = millisecs();
    hg_pass = 1;
    hg_state = 1;
    set_clear_color(0, 0, 70);
    // Cleared on both sides of a flip, so that two alternating buffers both start with the title
    // and without the old curve.
    for (int k = 0; k < 2; k++) {
        cls();
        reward_draw_title(hg_title_img);
        reward_draw_caption();
        if (k == 0) flip(1);
    }
}

// Passes 1..3 walk t down from 5000, the black pass up from 1; either way the
// segments end at t = 2 .. 4999 as the curve is traced.
static void hg_draw_pass() {
    set_color(hg_colours[hg_pass][0], hg_colours[hg_pass][1], hg_colours[hg_pass][2]);
    int n = 0;
    auto add = [&](int t) {
        hg_strip[2 * n] = hg_curve[2 * t] + 512 + hg_pass;
        hg_strip[2 * n + 1] = hg_curve[2 * t + 1] + 438 + hg_pass;
        n++;
    };
    if (hg_pass < 4)
        for (int t = hg_points; t >= 2; t--) add(t);
    else
        for (int t = 1; t <= hg_points - 1; t++) add(t);
    draw_line_strip(hg_strip, n);
    set_color(255, 255, 255);
}

void hg_frame() {
    if (!hg_title_img) {
        hg_title_img = load_picture("images/rewards/hg/title.png", PIC_MASKED | PIC_FILTERED);
        mid_handle(hg_title_img);
    }
    pointer_on = 0;
    if (left_click) {
        left_click = 0;
        hg_state = 0;
    }
    if (reward_check_exit()) return;
    if (hg_state == 0) hg_new_curve();
    hg_draw_pass();
    const int now = millisecs(), since = now - hg_last_ms;
    if (since < 0 || since > hg_pass_ms) {
        hg_last_ms = now;
        hg_pass++;
        if (hg_pass == 4) hg_pass_ms = 2000;
        // hg_colours has no row 5, but hg_new_curve sets hg_pass back to 1 before the next
        // hg_draw_pass.
        if (hg_pass == 5) hg_state = 0;
    }
}

void hg_reset_state() {
    for (int k = 0; k < 5; k++) hg_freq[k] = hg_phase[k] = 0;
    hg_state = 0;
    hg_pass = 1;
    hg_last_ms = 0;
    hg_pass_ms = 1000;
    hg_title_img = nullptr;
    for (int& v : hg_curve) v = 0;
}
