#include "rewards/kaleid.h"

#include <cmath>

#include "rewards/reward.h"

picture* kaleid_img = nullptr;
picture* kaleid_mask_img = nullptr;
picture* kaleid_ring_img = nullptr;
picture* kaleid_title_img = nullptr;
picture* kaleid_lens_img = nullptr;
int kaleid_angle = 0;
int kaleid_last_ms = 0;

// CPU copies: the lens is computed straight from the picture and the mask
// instead of drawing, grabbing and redrawing the screen.
static pixmap* kaleid_img_pm = nullptr;
static pixmap* kaleid_mask_pm = nullptr;
static pixmap* kaleid_lens_pm = nullptr;

// One pixel of the quarter wedge, 0 where it is transparent. The wedge shows
// the turning picture where the mask is black; where the turning picture is
// black or does not reach, the still picture beneath shows; opaque white
// counts as black, and black is transparent.
static inline uint32_t wedge_pixel(uint32_t m, float fx, float fy, float ux, float uy, const uint32_t* img, int iw,
                                   int ih) {
    uint32_t c = 0;
    if ((m >> 24) != 0 && (m & 0xFFFFFF) != 0) {
        c = m;
    } else {
        int x = (int)std::floor(fx), y = (int)std::floor(fy);
        if (x >= 0 && y >= 0 && x < iw && y < ih) c = img[size_t(y) * iw + x];
        if ((c >> 24) == 0 || (c & 0xFFFFFF) == 0) {
            c = 0;
            x = (int)std::floor(ux);
            y = (int)std::floor(uy);
            if (x >= 0 && y >= 0 && x < iw && y < ih) c = img[size_t(y) * iw + x];
            if ((c >> 24) == 0) c = 0;
        }
    }
    c |= 0xFF000000u;
    if (c == 0xFFFFFFFFu || (c & 0xFFFFFF) == 0) return 0;
    return c;
}

void kaleid_build_lens(uint32_t* lens, const uint32_t* img, int iw, int ih, const uint32_t* mask, int mx, int my,
                       int cx, int cy, int angle) {
    // The quarter under the top-left of the lens.
    static uint32_t wedge[128 * 128];
    float ca = cos_deg((float)angle), sa = sin_deg((float)angle);
    float hw = iw / 2.0f, hh = ih / 2.0f;
    for (int py = 0; py < 128; py++) {
        float v = my - 128 + py + 0.5f - cy;
        float u = mx - 128 + 0.5f - cx;
        // Screen to picture: the inverse of a clockwise turn about the centre.
        float fx = u * ca + v * sa + hw, fy = -u * sa + v * ca + hh;
        float ux = u + hw, uy = v + hh;
        const uint32_t* mrow = mask + py * 128;
        uint32_t* wrow = wedge + py * 128;
        for (int px = 0; px < 128; px++) {
            wrow[px] = wedge_pixel(mrow[px], fx, fy, ux, uy, img, iw, ih);
            fx += ca;
            fy -= sa;
            ux += 1;
        }
    }
    // Four mirrored copies of the wedge, and over them the same square turned
    // by 90 degrees; the mirrors make the turned copy a swap of the folded
    // coordinates.
    for (int y = 0; y < 256; y++) {
        int fy = y < 128 ? y : 255 - y;
        uint32_t* row = lens + y * 256;
        for (int x = 0; x < 256; x++) {
            int fx = x < 128 ? x : 255 - x;
            uint32_t turned = wedge[fx * 128 + fy];
            row[x] = turned ? turned : wedge[fy * 128 + fx];
        }
    }
}

static void kaleid_load() {
    kaleid_img = load_picture("images/rewards/kaleid/img.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(kaleid_img);
    kaleid_mask_img = load_picture("images/rewards/kaleid/mask.png", PIC_MASKED | PIC_FILTERED);
    kaleid_ring_img = load_picture("images/rewards/kaleid/ring.png");
    mid_handle(kaleid_ring_img);
    kaleid_title_img = load_picture("images/rewards/kaleid/title.png");
    mid_handle(kaleid_title_img);
    kaleid_img_pm = load_pixmap("images/rewards/kaleid/img.png");
    kaleid_mask_pm = load_pixmap("images/rewards/kaleid/mask.png");
    if (!kaleid_mask_pm || pixmap_width(kaleid_mask_pm) != 128 || pixmap_height(kaleid_mask_pm) != 128) {
        // Without a usable mask the whole quarter shows.
        free_pixmap(kaleid_mask_pm);
        kaleid_mask_pm = create_pixmap(128, 128);
    }
    if (!kaleid_img_pm) kaleid_img_pm = create_pixmap(1, 1);
    kaleid_lens_pm = create_pixmap(256, 256);
    kaleid_lens_img = create_picture(256, 256, 1, PIC_MASKED | PIC_FILTERED);
    mid_handle(kaleid_lens_img);
}

void kaleid_frame() {
    pointer_on = 0;
    if (reward_check_exit()) return;
    if (!kaleid_lens_img) kaleid_load();
    int w = display_width(), h = display_height();

    int mx = live_mouse_x(), my = live_mouse_y();
    if (mx < 148) move_pointer(mx = 148, my);
    if (my < 256) move_pointer(mx, my = 256);
    if (mx > w - 148) move_pointer(mx = w - 148, my);
    if (my > h - 148) move_pointer(mx, my = h - 148);

    kaleid_build_lens(pixmap_pixels(kaleid_lens_pm), pixmap_pixels(kaleid_img_pm), pixmap_width(kaleid_img_pm),
                      pixmap_height(kaleid_img_pm), pixmap_pixels(kaleid_mask_pm), mx, my, w / 2, h / 2,
                      kaleid_angle);
    update_picture_from_pixmap(kaleid_lens_img, kaleid_lens_pm);

    set_clear_color(0, 0, 0);
    cls();
    reward_draw_title(kaleid_title_img);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    draw_picture(kaleid_lens_img, mx, my);
    draw_picture(kaleid_ring_img, mx, my);
    set_blend(blend);

    int now = millisecs();
    int elapsed = now - kaleid_last_ms;
    if (elapsed < 0 || elapsed > 50) {
        kaleid_angle++;
        kaleid_last_ms = now;
        if (kaleid_angle >= 360) kaleid_angle = 0;
    }
}

void kaleid_reset_state() {
    kaleid_img = kaleid_mask_img = kaleid_ring_img = kaleid_title_img = kaleid_lens_img = nullptr;
    kaleid_angle = 0;
    kaleid_last_ms = 0;
    kaleid_img_pm = kaleid_mask_pm = kaleid_lens_pm = nullptr;
}
