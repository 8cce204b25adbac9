#include "rewards/oval2.h"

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

void oval2_reset_state() {
    oval2_img = oval2_title_img = oval2_wizard_img = nullptr;
    for (int i = 0; i < 4; i++) oval2_pos[i] = oval2_vel[i] = 0;
    oval2_count = 5;
    oval2_last_ms = 0;
    oval2_first = 1;
}

static void oval2_load() {
    oval2_img = load_picture("images/oval2/1.png", PIC_MASKED | PIC_FILTERED);
    oval2_title_img = load_picture("images/oval2/title.png", PIC_MASKED | PIC_FILTERED);
    oval2_wizard_img = load_picture("images/oval2/wizard.png", PIC_MASKED | PIC_FILTERED);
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
    for (int i = 1; i <= 3; i++) {
        set_color(colours[i][0], colours[i][1], colours[i][2]);
        set_handle(oval2_img, 91, float(oval2_pos[i]));
        float angle = -90;
        for (int j = 1; j <= oval2_count; j++) {
            set_rotation(angle);
            draw_picture(oval2_img, 512, 384);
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
