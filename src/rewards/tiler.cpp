/*
 * Fills the screen with a kaleidoscope made from a small view that wanders over a larger picture.
 * A step moves the view, draws the picture, grabs the view from the screen and mirrors it into one
 * block; drawing then repeats that block 4 by 4, which covers 1024 x 768. A step leaves the whole
 * picture in the drawing buffer, so the tiles must be drawn again after it.
 */
#include "rewards/tiler.h"

#include "rewards/reward.h"
#include "shell/helpers.h"

picture* tiler_pic_img = nullptr;
picture* tiler_tile_img = nullptr;
int tiler_x = 0, tiler_y = 0;
int tiler_dx = 1, tiler_dy = 1;
int tiler_last_ms = 0;
// The view and its three mirror images as one 256 x 192 block, made once a
// step: a pass draws it 16 times instead of drawing 48 mirrored views, each
// of which the renderer flips through a scratch copy.
static picture* tiler_block_img = nullptr;
static pixmap* tiler_block_pm = nullptr;

static void tiler_load() {
    tiler_pic_img = load_picture("images/tiler/pic.png");
    tiler_tile_img = create_picture(128, 96, 1, PIC_MASKED | PIC_FILTERED);
    tiler_block_img = create_picture(256, 192, 1, PIC_MASKED | PIC_FILTERED);
    tiler_block_pm = create_pixmap(256, 192);
    tiler_x = rand_int(492, 532);
    tiler_y = rand_int(364, 404);
    tiler_dx = tiler_dy = 1;
    tiler_last_ms = millisecs();
}

void tiler_move() {
    const int old_x = tiler_x, old_y = tiler_y;
    tiler_x += tiler_dx;
    // At the right edge, 853 + 1 is out of range: the direction turns and x becomes 853, 852 or
    // 851. The random part shifts x against y, so the path varies.
    if (tiler_x < 94 || tiler_x > 853) {
        tiler_dx = -tiler_dx;
        tiler_x = old_x + rand_int(0, 2) * tiler_dx;
    }
    tiler_y += tiler_dy;
    if (tiler_y < 25 || tiler_y > 671) {
        // The y direction turns without a random part, so the view rests on its row for one step.
        tiler_dy = -tiler_dy;
        tiler_y = old_y;
    }
}

static void tiler_step() {
    tiler_move();
    draw_picture(tiler_pic_img, 0, 0);
    pixmap* view = grab_pixmap(tiler_x, tiler_y, 128, 96);
    update_picture_from_pixmap(tiler_tile_img, view);
    // The view, and its mirror images to the right, below and diagonally.
    const uint32_t* v = pixmap_pixels(view);
    uint32_t* b = pixmap_pixels(tiler_block_pm);
    if (v && b)
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 128; x++) {
                const uint32_t c = v[y * 128 + x];
                // Column x also lands in 255 - x, so 0 pairs with 255 and 127 with 128. Equal
                // outer edges let neighbouring blocks join without a seam.
                b[y * 256 + x] = b[y * 256 + 255 - x] = c;
                b[(191 - y) * 256 + x] = b[(191 - y) * 256 + 255 - x] = c;
            }
    update_picture_from_pixmap(tiler_block_img, tiler_block_pm);
    free_pixmap(view);
}

static void tiler_draw() {
    set_scale(1, 1);
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) draw_picture(tiler_block_img, float(256 * c), float(192 * r));
}

void tiler_frame() {
    if (!tiler_pic_img) {
        // The first block must exist before the draw below, which runs ahead of the timed step.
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
    tiler_pic_img = tiler_tile_img = tiler_block_img = nullptr;
    tiler_block_pm = nullptr;
    tiler_x = tiler_y = 0;
    tiler_dx = tiler_dy = 1;
    tiler_last_ms = 0;
}
