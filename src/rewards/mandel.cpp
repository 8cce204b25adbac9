/*
 * Runs a zoom animation in a loop as a five-state machine. In each pass mandel_frame handles the
 * exit check and the click, lets mandel_tick move the state by at most one tick, then calls
 * mandel_draw. The tick chooses the prev and cur pictures and the size of the square between them.
 * The drawing only reads these, except that in state 1 it grabs the window's background, which the
 * tick later uses as level 0. mandel_next_sequence closes the loop by freeing the old pictures and
 * going back to state 1.
 */
#include "rewards/mandel.h"

#include "rewards/reward.h"
#include "shell/helpers.h"

const mandel_sequence_type mandel_sequence_table[8] = {
    {0, 0, 0}, {0, 0, 0}, {134, 230, 15}, {44, 222, 13}, {222, 237, 14}, {405, 214, 15}, {325, 395, 13}, {23, 219, 7},
};

picture* mandel_bgd_img = nullptr;
picture* mandel_frame_img = nullptr;
picture* mandel_title_img = nullptr;
picture* mandel_prev_img = nullptr;
picture* mandel_cur_img = nullptr;
picture* mandel_snapshot_img = nullptr;
float mandel_edge_pos[4];
float mandel_edge_speed[4];
int mandel_state = 0;
int mandel_seq = 1;
int mandel_win_x = 0, mandel_win_y = 0;
int mandel_levels = 0;
int mandel_level = 0;
const int mandel_win_size = 320;
const int mandel_blue = 120;
int mandel_half = 1;
int mandel_last_ms = 0;
const int mandel_interval = 20;

// The pictures shown are owned here: the level pictures loaded for the
// sequence and the snapshot. prev and cur only point into these, so a
// picture is freed once, when its sequence ends.
static picture* mandel_level_imgs[16];
static int mandel_loaded_seq = 0;

void mandel_reset_state() {
    mandel_bgd_img = mandel_frame_img = mandel_title_img = nullptr;
    mandel_prev_img = mandel_cur_img = mandel_snapshot_img = nullptr;
    for (auto& p : mandel_level_imgs) p = nullptr;
    mandel_loaded_seq = 0;
    mandel_state = 0;
    mandel_seq = 1;
    mandel_half = 1;
    mandel_level = 0;
}

// Loads level k on first use and keeps it, so zooming back out reuses the pictures. It goes by
// mandel_seq, so the slots must be emptied whenever that changes. Level 0 is the snapshot and has
// no slot in use.
static picture* mandel_level_img(int k) {
    if (k < 1 || k > 15) return nullptr;
    if (!mandel_level_imgs[k]) {
        mandel_level_imgs[k] = load_picture("images/mandel/" + str(mandel_seq) + "_" + str(k) + ".jpg");
        mid_handle(mandel_level_imgs[k]);
    }
    return mandel_level_imgs[k];
}

static void mandel_free_sequence() {
    for (auto& p : mandel_level_imgs) {
        free_picture(p);
        p = nullptr;
    }
    free_picture(mandel_snapshot_img);
    mandel_snapshot_img = nullptr;
    mandel_prev_img = mandel_cur_img = nullptr;
}

void mandel_next_sequence() {
    mandel_seq++;
    if (mandel_seq > 7) mandel_seq = 2;
    mandel_free_sequence();
    mandel_loaded_seq = mandel_seq;
    mandel_level = 1;
    mandel_prev_img = mandel_level_img(1);
    mandel_cur_img = nullptr;
    const mandel_sequence_type& row = mandel_sequence_table[mandel_seq];
    mandel_win_x = row.x;
    mandel_win_y = row.y;
    mandel_levels = row.levels;
    float w = float(display_width()), h = float(display_height());
    // Each speed is the edge's whole way divided by 100, so the four bars arrive together after
    // about 100 ticks. Row 2 has y 230, so its top bar moves 2.3 pixels a tick.
    mandel_edge_speed[0] = float(row.y) / 100;
    mandel_edge_speed[1] = (w - float(row.x) - 320) / 100;
    mandel_edge_speed[2] = (h - float(row.y) - 320) / 100;
    mandel_edge_speed[3] = float(row.x) / 100;
    mandel_edge_pos[0] = 0;
    mandel_edge_pos[1] = w;
    mandel_edge_pos[2] = h;
    mandel_edge_pos[3] = 0;
    mandel_state = 1;
}

void mandel_tick() {
    float x = float(mandel_win_x), y = float(mandel_win_y), s = float(mandel_win_size);
    float w = float(display_width()), h = float(display_height());
    float* e = mandel_edge_pos;
    const float* v = mandel_edge_speed;
    switch (mandel_state) {
    case 1: {
        e[0] += v[0];
        e[1] -= v[1];
        e[2] -= v[2];
        e[3] += v[3];
        // Counts the edges that went past their target in this tick alone. An edge pulled back to
        // its target passes it again on the next tick, so all four count once the last has
        // arrived. This needs every speed above 0: a resting edge would never pass the strict test
        // and the state would not end.
        int passed = 0;
        if (e[0] > y) e[0] = y, passed++;
        if (e[1] < x + s) e[1] = x + s, passed++;
        if (e[2] < y + s) e[2] = y + s, passed++;
        if (e[3] > x) e[3] = x, passed++;
        if (passed == 4) {
            mandel_half = 1;
            mandel_state = 2;
        }
        break;
    }
    case 2:
        mandel_half += 2;
        // half goes 1, 3 and so on up to 159, and the 80th tick makes it 161 and ends the level.
        if (mandel_half > 160) {
            mandel_half = 1;
            mandel_level++;
            // Past the last level half is left at 1, so the first tick of state 3 drops below 0 at
            // once. With 15 levels that tick makes level 14 the new prev, while the empty prev
            // lets level 15 stay as cur.
            if (mandel_level > mandel_levels) {
                mandel_level = mandel_levels;
                mandel_prev_img = nullptr;
                mandel_state = 3;
            } else {
                if (mandel_cur_img) mandel_prev_img = mandel_cur_img;
                mandel_cur_img = mandel_level_img(mandel_level);
            }
        }
        break;
    case 3:
        mandel_half -= 2;
        if (mandel_half <= 0) {
            mandel_half = 159;
            mandel_level--;
            if (mandel_level < 0) {
                mandel_state = 4;
            } else {
                // The surrounding picture becomes the shrinking square and the next shallower one
                // goes around it, down to the snapshot at level 0.
                if (mandel_prev_img) mandel_cur_img = mandel_prev_img;
                mandel_prev_img = mandel_level == 0 ? mandel_snapshot_img : mandel_level_img(mandel_level);
            }
        }
        break;
    case 4: {
        e[0] -= v[0];
        e[1] += v[1];
        e[2] += v[2];
        e[3] -= v[3];
        int passed = 0;
        if (e[0] < 0) e[0] = 0, passed++;
        if (e[1] > w) e[1] = w, passed++;
        if (e[2] > h) e[2] = h, passed++;
        if (e[3] < 0) e[3] = 0, passed++;
        if (passed == 4) mandel_state = 5;
        break;
    }
    case 5:
        mandel_next_sequence();
        break;
    }
}

static void mandel_square_clip() {
    int cx = mandel_win_x + 160, cy = mandel_win_y + 160;
    set_viewport(cx - mandel_half, cy - mandel_half, 2 * mandel_half, 2 * mandel_half);
}

void mandel_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    float w = float(display_width()), h = float(display_height());
    float* e = mandel_edge_pos;
    int x = mandel_win_x, y = mandel_win_y;
    float cx = float(x + 160), cy = float(y + 160);
    if (mandel_state == 1 || mandel_state == 4) {
        draw_picture(mandel_bgd_img, 0, 0);
        set_color(0, 0, mandel_blue);
        draw_rect(0, 0, w, e[0]);
        draw_rect(e[1], 0, w - e[1], h);
        draw_rect(0, e[2], w, h - e[2]);
        draw_rect(0, 0, e[3], h);
        set_color(255, 255, 255);
        // Taken once per sequence, on the first closing draw. The bars stop at the window's edges,
        // so they never cover the area grabbed.
        if (!mandel_snapshot_img) {
            mandel_snapshot_img = create_picture(320, 320);
            grab_picture(mandel_snapshot_img, x, y);
            mid_handle(mandel_snapshot_img);
        }
    } else if ((mandel_state == 2 && !mandel_cur_img) || (mandel_state == 3 && !mandel_prev_img)) {
        mandel_square_clip();
        draw_picture(mandel_state == 2 ? mandel_prev_img : mandel_cur_img, cx, cy);
        reset_viewport();
        set_blend(BLEND_ALPHA);
        draw_picture(mandel_frame_img, float(x - 10), float(y - 10));
    } else if (mandel_state == 2 || mandel_state == 3) {
        set_clear_color(0, 0, mandel_blue);
        cls();
        set_blend(BLEND_ALPHA);
        draw_picture(mandel_title_img, w / 2, 40);
        set_blend(BLEND_SOLID);
        // The surrounding level goes first and whole, then the inner one through the clip. The
        // viewport must be reset before the frame, which starts 10 pixels outside the window.
        draw_picture(mandel_prev_img, cx, cy);
        mandel_square_clip();
        draw_picture(mandel_cur_img, cx, cy);
        reset_viewport();
        set_blend(BLEND_ALPHA);
        draw_picture(mandel_frame_img, float(x - 10), float(y - 10));
    }
    set_blend(blend);
}

void mandel_reset() {
    mandel_last_ms = millisecs();
    mandel_seq = rand_int(1, 6);
    mandel_next_sequence();   // so the first sequence is 2 to 7
}

void mandel_frame() {
    pointer_on = 0;
    message = "";
    if (!mandel_bgd_img) {
        mandel_bgd_img = load_picture("images/mandel/bgd.jpg");
        mandel_frame_img = load_picture("images/mandel/frame.png", PIC_MASKED | PIC_FILTERED);
        mandel_title_img = load_picture("images/mandel/title.png", PIC_MASKED | PIC_FILTERED);
        mid_handle(mandel_title_img);
        mandel_state = 1;
        mandel_reset();
    }
    if (reward_check_exit()) return;
    if (left_click) {
        left_click = 0;
        mandel_next_sequence();
    }
    int now = millisecs(), since = now - mandel_last_ms;
    // A negative difference means the clock went back, and ticking then restarts the timer. Late
    // passes are not made up for.
    if (since < 0 || since > mandel_interval) {
        mandel_last_ms = now;
        mandel_tick();
    }
    mandel_draw();
}
