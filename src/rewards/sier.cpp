/*
 * Runs the chaos game as a state machine: the frame function draws and moves for the current
 * state, and a left click, handled at the end of the frame, moves the point or switches the state.
 * The first frame paints the corners once and keeps them as a background. States 1 and 2 redraw
 * that background with the point on top, while state 3 clears nothing and lets its dots pile up.
 */
#include "rewards/sier.h"

#include "rewards/reward.h"
#include "shell/helpers.h"
#include "shell/text.h"

float sier_px[4], sier_py[4];
float sier_x = 0, sier_y = 0;
picture* sier_circle_img = nullptr;
pixmap* sier_bg = nullptr;
int sier_state = 0;
int sier_next_ms = 0;
int sier_interval = 400;
picture* sier_final_img = nullptr;

// The start point, then the corners.
static const float sier_points[4][2] = {{512, 497}, {114, 728}, {512, 40}, {910, 728}};

// The null marker picture makes the next frame run the first pass again, which also refills the
// corner coordinates.
void sier_reset_state() {
    sier_circle_img = nullptr;
    sier_bg = nullptr;
    sier_final_img = nullptr;
    sier_state = 0;
    sier_next_ms = 0;
    sier_interval = 400;
    sier_x = sier_y = 0;
}

void sier_move(int k) {
    if (k < 1 || k > 3) return;
    // The average is the midpoint: from the start (512, 497) to corner 1 (114, 728) gives (313,
    // 612.5). The fraction is kept here and cut off only for drawing and hit tests.
    sier_x = (sier_x + sier_px[k]) / 2;
    sier_y = (sier_y + sier_py[k]) / 2;
}

static void sier_page(int n, int x, int y) {
    // Every page in the text font, whatever the last message box selected.
    set_font(font_text);
    draw_text_page(data_dir + "text/sier/" + str(n) + ".txt", x, y, 400, 700, 0, nullptr, 255, 255, 192, 0);
}

static void sier_first_pass() {
    sier_circle_img = load_picture("images/sier/circle.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(sier_circle_img);
    for (int k = 0; k <= 3; k++) {
        sier_px[k] = sier_points[k][0];
        sier_py[k] = sier_points[k][1];
    }
    set_clear_color(64, 0, 64);
    cls();
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_color(255, 0, 0);
    draw_picture(sier_circle_img, sier_px[1], sier_py[1]);
    set_color(0, 255, 0);
    draw_picture(sier_circle_img, sier_px[2], sier_py[2]);
    set_color(0, 0, 255);
    draw_picture(sier_circle_img, sier_px[3], sier_py[3]);
    set_color(255, 255, 255);
    set_blend(blend);
    // Must be grabbed before the point or a text page is drawn, or those would stay in every later
    // picture.
    sier_bg = grab_pixmap(0, 0, 1024, 768);
    sier_state = 0;
}

static void sier_draw_point_screen(int page, int px, int py) {
    if (sier_bg) draw_pixmap(sier_bg, 0, 0);
    draw_picture(sier_circle_img, float(trunc_int(sier_x)), float(trunc_int(sier_y)));
    sier_page(page, px, py);
}

void sier_click() {
    switch (sier_state) {
    case 1: {
        // Corners are tested before the point, so where the markers overlap the click moves the
        // point and does not start state 2.
        for (int k = 1; k <= 3; k++)
            if (mouse_over_image(sier_circle_img, float(trunc_int(sier_px[k])), float(trunc_int(sier_py[k])), 0)) {
                sier_move(k);
                return;
            }
        if (mouse_over_image(sier_circle_img, float(trunc_int(sier_x)), float(trunc_int(sier_y)), 0)) {
            sier_state = 2;
            sier_interval = 400;
            sier_next_ms = millisecs() + 400;
        }
        break;
    }
    case 2:
        set_font(font_text);
        set_clear_color(64, 0, 64);
        // State 3 only adds dots, so both buffers must start empty with the same page: one is
        // presented, then the other is cleared and filled.
        cls();
        sier_page(3, 10, 40);
        flip(1);
        cls();
        sier_page(3, 10, 40);
        pointer_on = 0;
        sier_state = 3;
        break;
    case 3:
        show_message_now("please wait");
        sier_interval = 4000;
        sier_next_ms = millisecs();
        sier_state = 4;
        break;
    default:
        break;
    }
}

void sier_frame() {
    if (!sier_circle_img) sier_first_pass();
    if (reward_check_exit()) return;
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    int now = millisecs(), since = now - sier_next_ms;
    switch (sier_state) {
    case 0:
        sier_x = sier_px[0];
        sier_y = sier_py[0];
        sier_state = 1;
        break;
    case 1:
        sier_draw_point_screen(1, 10, 10);
        break;
    case 2:
        if (since < 0 || since > sier_interval) {
            sier_next_ms = now;
            sier_move(rand_int(1, 3));
        }
        sier_draw_point_screen(2, 615, 10);
        break;
    case 3:
        sier_move(rand_int(1, 3));
        set_color(255, 255, 100);
        plot(sier_x, sier_y);
        flip(1);
        // The same dot goes into the second buffer too, otherwise it would flicker as the buffers
        // alternate.
        plot(sier_x, sier_y);
        set_color(255, 255, 255);
        break;
    case 4:
        if (since < 0 || since > 4000) {
            // Frees the picture of an earlier round before its pointer is overwritten.
            free_picture(sier_final_img);
            sier_final_img = load_picture("images/sier/final.png");
            sier_state = 5;
        }
        break;
    case 5:
        draw_picture(sier_final_img, 0, 0);
        sier_page(4, 615, 40);
        break;
    }
    set_blend(blend);
    // Handled after the blend mode is restored, so what a click draws uses the caller's mode.
    if (left_click) {
        left_click = 0;
        sier_click();
    }
}
