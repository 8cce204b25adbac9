/*
 * Lets the player set gold's weights by dragging tiles along a scale. Each frame draws first, then
 * takes a click, which picks a tile up or puts it down, and last moves the picked tile with the
 * mouse, so a change shows one frame later. Tiles are held by line code in xox_tunes, while
 * xox_tune_order says which lies on top. xox_evaluate reads the weights from the same array.
 */
#include "games/xox_tune.h"

#include "games/xox.h"
#include "games/xox_layout.h"
#include "shell/helpers.h"
#include "world/title.h"

xox_tune_type xox_tunes[13];
int xox_tune_order[11];
// None is -1 because 0 is the code of a real tile.
int xox_tune_picked = -1;
int xox_tune_grab_dx = 0, xox_tune_grab_dy = 0;
int xox_tune_on = 0;
picture* xox_tune_off_img = nullptr;
picture* xox_tune_bgd_img = nullptr;
picture* xox_tune_blue_img = nullptr;
picture* xox_tune_gold_img = nullptr;
picture* xox_tune_green_img = nullptr;
picture* xox_tune_mask_img = nullptr;
picture* xox_tune_red_img = nullptr;

static int xox_tune_over_scale() {
    return mouse_over_image(xox_tune_red_img, float(xox_scale_x), float(xox_scale_y), 0);
}

void xox_tune_load() {
    if (!xox_tiles_read) xox_restore();   // otherwise the game has read them
    const int flags = PIC_MASKED | PIC_FILTERED;
    xox_tune_off_img = load_picture("images/xox/tune/off.png");
    xox_tune_blue_img = load_picture("images/xox/tune/blue.png", flags);
    xox_tune_gold_img = load_picture("images/xox/tune/gold.png", flags);
    xox_tune_green_img = load_picture("images/xox/tune/green.png", flags);
    xox_tune_mask_img = load_picture("images/xox/tune/mask.png", flags);
    xox_tune_red_img = load_picture("images/xox/tune/red.png", flags);
    xox_tune_bgd_img = load_picture("images/xox/tune/bgd.png");
    xox_tune_on = 0;
    xox_tune_picked = -1;
}

// Raising position 8 moves the codes at 9 and 10 down to 8 and 9 and puts the raised one at 10.
// The order stays a permutation.
void xox_tune_raise_tile(int position) {
    if (position < 1 || position > 10) return;
    int code = xox_tune_order[position];
    for (int p = position; p < 10; p++) xox_tune_order[p] = xox_tune_order[p + 1];
    xox_tune_order[10] = code;
}

void xox_tune_click() {
    // The click that turns the switch on runs on through the code below, but picks nothing up: the
    // switch ends at y = 114 and the scale starts at 232.
    if (mouse_in_rect(xox_switch_x1, xox_switch_y1, xox_switch_x2, xox_switch_y2)) xox_tune_on = 1;
    if (!xox_tune_on) return;
    if (xox_tune_picked >= 0) {
        xox_tune_type& t = xox_tunes[xox_tune_picked];
        // The weight changes only when a tile is put down. At x = 600 it is 25, not 26, because
        // 0.24 as a float is slightly low and the result is truncated.
        t.v = xox_weight_at(t.x);
        xox_tune_picked = -1;
        return;
    }
    if (!xox_tune_over_scale()) return;
    // Searches from the top down, the reverse of the drawing order, so the click takes the tile
    // the player sees.
    for (int p = 10; p >= 1; p--) {
        int code = xox_tune_order[p];
        xox_tune_type& t = xox_tunes[code];
        if (!mouse_over_image(t.img, float(t.x), float(t.y), 0)) continue;
        xox_tune_grab_dx = mouse_x - t.x;
        xox_tune_grab_dy = mouse_y - t.y;
        xox_tune_raise_tile(p);
        xox_tune_picked = code;
        return;
    }
}

void xox_tune_draw() {
    int blend = get_blend();
    if (!xox_tune_on) {
        draw_picture(xox_tune_off_img, 0, 0);
        return;
    }
    draw_picture(xox_tune_bgd_img, 0, 0);
    set_blend(BLEND_ALPHA);
    draw_picture(xox_tune_blue_img, 39, 367);
    draw_picture(xox_tune_gold_img, 785, 343);
    set_blend(BLEND_SOLID);
    for (int p = 1; p <= 10; p++) {
        const xox_tune_type& t = xox_tunes[xox_tune_order[p]];
        draw_picture(t.img, float(t.x), float(t.y));
    }
    // Alpha goes back to 1 before the mask, and the caller's blend mode is restored at the end, so
    // neither setting leaks into later drawing.
    set_blend(BLEND_ALPHA);
    set_alpha(0.3f);
    draw_picture(xox_tune_green_img, 60, 222);
    set_alpha(1);
    draw_picture(xox_tune_mask_img, 0, 0);
    set_blend(blend);
}

void xox_tune_frame() {
    if (!xox_tune_bgd_img) xox_tune_load();
    xox_tune_draw();
    if (left_click && !mouse_over_player_icon()) {
        left_click = 0;
        xox_tune_click();
    }
    if (right_click) {
        right_click = 0;
        game_name = "xox";
        program = "game";
    }
    if (xox_tune_picked >= 0) {
        if (xox_tune_over_scale()) {
            // The grab point must stay on the scale, which keeps x in the range the save file
            // accepts: the mouse at 69 less a grab offset of 99 gives -30, the lowest x allowed.
            xox_tunes[xox_tune_picked].x = mouse_x - xox_tune_grab_dx;
            xox_tunes[xox_tune_picked].y = mouse_y - xox_tune_grab_dy;
        } else {
            xox_tune_picked = -1;   // let go where it last was, its weight unchanged
        }
    }
}

void xox_tune_reset_state() {
    for (xox_tune_type& t : xox_tunes) t = xox_tune_type{};
    for (int& code : xox_tune_order) code = 0;
    xox_tune_picked = -1;
    xox_tune_grab_dx = xox_tune_grab_dy = 0;
    xox_tune_on = 0;
    xox_tune_off_img = xox_tune_bgd_img = xox_tune_blue_img = xox_tune_gold_img = nullptr;
    xox_tune_green_img = xox_tune_mask_img = xox_tune_red_img = nullptr;
}
