/*
 * Draws the closed outline of the chasing points once a step on top of the earlier ones, so the
 * pile of outlines forms the curves. A frame first handles a click, then lays out a new set when
 * the state is 0, then runs a step if one is due or waits out the hold. A step draws before it
 * moves, so the first outline shows the starting points. Only a new set clears the screen here.
 */
#include "rewards/pursuit.h"

#include "rewards/reward.h"
#include "shell/helpers.h"

int pursuit_x[26], pursuit_y[26];
int pursuit_n = 0;
int pursuit_state = 0;
int pursuit_step = 1;
int pursuit_last_ms = 0;
int pursuit_interval = 0;
int pursuit_circling = 0;
picture* pursuit_title_img = nullptr;

static void pursuit_new_set() {
    pointer_on = 0;
    // Later lines are only added, so both buffers need the same black start: the first is
    // presented, then the other is filled.
    for (int k = 0; k < 2; k++) {
        set_clear_color(0, 0, 0);
        cls();
        reward_draw_title(pursuit_title_img);
        reward_draw_caption();
        if (k == 0) flip(1);
    }
    pursuit_n = rand_int(4, 22);
    load_rainbow(pursuit_n);
    for (int i = 1; i <= pursuit_n; i++) {
        pursuit_x[i] = rand_int(1, 1023);
        pursuit_y[i] = rand_int(1, 647);
    }
    pursuit_circling = rand_int(1, 5) == 1;
    if (pursuit_circling) {
        pursuit_x[1] = 1023;
        pursuit_y[1] = 324;
    }
    pursuit_step = 1;
    pursuit_last_ms = millisecs();
    pursuit_interval = 0;
    pursuit_state = 1;
}

// Each visible line goes into both buffers: drawn, presented, drawn again.
static void pursuit_draw_lines() {
    for (int i = 1; i <= pursuit_n; i++) {
        const int j = i == pursuit_n ? 1 : i + 1;
        set_color(palette_r[i], palette_g[i], palette_b[i]);
        const int dx = pursuit_x[i] - pursuit_x[j], dy = pursuit_y[i] - pursuit_y[j];
        // Neighbours 10 pixels apart or closer get no line: an offset of (6, 8) gives 36 + 64 =
        // 100 and is skipped.
        if (dx * dx + dy * dy <= 100) continue;
        const float x1 = float(pursuit_x[i]), y1 = float(pursuit_y[i] + pursuit_field_top);
        const float x2 = float(pursuit_x[j]), y2 = float(pursuit_y[j] + pursuit_field_top);
        draw_line(x1, y1, x2, y2);
        flip(1);
        draw_line(x1, y1, x2, y2);
    }
}

void pursuit_move() {
    if (pursuit_circling) {
        // At 4 degrees a step, 90 steps make one full turn; step 45 gives 180 degrees, the left
        // end.
        const float a = 4.0f * float(pursuit_step);
        pursuit_x[1] = trunc_int(512 * cos_deg(a) + 512);
        pursuit_y[1] = trunc_int(324 * sin_deg(a) + 324);
    }
    // The last point is moved after point 1, so slot 0 keeps the place it must aim at. The others
    // aim at i + 1, which has not moved yet.
    pursuit_x[0] = pursuit_x[1];
    pursuit_y[0] = pursuit_y[1];
    for (int i = 1; i <= pursuit_n; i++) {
        const int j = i == pursuit_n ? 0 : i + 1;
        const float a = slope_angle(float(pursuit_x[i]), float(pursuit_y[i]), float(pursuit_x[j]), float(pursuit_y[j]));
        pursuit_x[i] = trunc_int(float(pursuit_x[i]) + 5 * cos_deg(a));
        pursuit_y[i] = trunc_int(float(pursuit_y[i]) + 5 * sin_deg(a));
    }
}

static int pursuit_due() {
    const int since = millisecs() - pursuit_last_ms;
    // A negative difference means the clock wrapped or went back; the step then runs at once
    // instead of stalling.
    return since < 0 || since > pursuit_interval;
}

void pursuit_frame() {
    if (!pursuit_title_img) {
        pursuit_title_img = load_picture("images/rewards/pursuit/title.png", PIC_MASKED | PIC_FILTERED);
        mid_handle(pursuit_title_img);
    }
    if (left_click) {
        left_click = 0;
        pursuit_state = 0;
    }
    if (pursuit_state == 0) pursuit_new_set();
    if (pursuit_state == 1) {
        if (reward_check_exit()) return;
        if (pursuit_due()) {
            pursuit_last_ms = millisecs();
            pursuit_interval = 40;
            pursuit_draw_lines();
            pursuit_move();
            pursuit_step++;
            if (pursuit_step > 90) {
                pursuit_state = 2;
                // Replaces the 40 set above, so the hold counts from the start of this last step.
                pursuit_interval = 2000;
            }
            set_color(255, 255, 255);
        }
    } else if (pursuit_state == 2) {
        if (reward_check_exit()) return;
        if (pursuit_due()) pursuit_state = 0;
    }
}

void pursuit_reset_state() {
    for (int i = 0; i < 26; i++) pursuit_x[i] = pursuit_y[i] = 0;
    pursuit_n = 0;
    pursuit_state = 0;
    pursuit_step = 1;
    pursuit_last_ms = pursuit_interval = 0;
    pursuit_circling = 0;
    pursuit_title_img = nullptr;
}
