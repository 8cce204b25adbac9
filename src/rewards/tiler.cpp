#include "rewards/tiler.h"

#include "rewards/reward.h"
#include "shell/helpers.h"

picture* tiler_pic_img = nullptr;
picture* tiler_tile_img = nullptr;
int tiler_x = 0, tiler_y = 0;
int tiler_dx = 1, tiler_dy = 1;
int tiler_last_ms = 0;

static void tiler_load() {
    tiler_pic_img = load_picture("images/tiler/pic.png");
    tiler_tile_img = create_picture(128, 96, 1, PIC_MASKED | PIC_FILTERED);
    tiler_x = rand_int(492, 532);
    tiler_y = rand_int(364, 404);
    tiler_dx = tiler_dy = 1;
    tiler_last_ms = millisecs();
}

void tiler_move() {
    const int old_x = tiler_x, old_y = tiler_y;
    tiler_x += tiler_dx;
    if (tiler_x < 94 || tiler_x > 853) {
        tiler_dx = -tiler_dx;
        tiler_x = old_x + rand_int(0, 2) * tiler_dx;
    }
    tiler_y += tiler_dy;
    if (tiler_y < 25 || tiler_y > 671) {
        tiler_dy = -tiler_dy;
        tiler_y = old_y;
    }
}

static void tiler_step() {
    tiler_move();
    draw_picture(tiler_pic_img, 0, 0);
    grab_picture(tiler_tile_img, tiler_x, tiler_y);
}

// Each 256 x 192 block: the view, and its mirror images to the right, below
// and diagonally, drawn with negative scales about the top-left corner.
static void tiler_draw() {
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) {
            const float bx = float(256 * c), by = float(192 * r);
            set_scale(1, 1);
            draw_picture(tiler_tile_img, bx, by);
            set_scale(-1, 1);
            draw_picture(tiler_tile_img, bx + 256, by);
            set_scale(1, -1);
            draw_picture(tiler_tile_img, bx, by + 192);
            set_scale(-1, -1);
            draw_picture(tiler_tile_img, bx + 256, by + 192);
        }
    set_scale(1, 1);
}

void tiler_frame() {
    if (!tiler_pic_img) {
        tiler_load();
        tiler_step();
    }
    pointer_on = 0;
    message = "";
    if (reward_check_exit()) return;
    left_click = 0;   // taken, without effect
    tiler_draw();
    const int now = millisecs(), since = now - tiler_last_ms;
    if (since < 0 || since > tiler_interval) {
        tiler_last_ms = now;
        tiler_step();
        tiler_draw();
    }
}

void tiler_reset_state() {
    tiler_pic_img = tiler_tile_img = nullptr;
    tiler_x = tiler_y = 0;
    tiler_dx = tiler_dy = 1;
    tiler_last_ms = 0;
}
