/*
 * Animates the ring from one growing phase: each due step derives both radii from it, and the
 * frame then places every copy by its fixed angle. Both buffers are drawn and presented here, and
 * a pass that is not due draws nothing.
 */
#include "rewards/swirl.h"

#include <cmath>

#include "rewards/reward.h"
#include "shell/helpers.h"
#include "world/title.h"

swirl_type swirls[37];
picture* swirl_bgd_img = nullptr;
float swirl_phase = 1200;
int swirl_last_ms = 0;

void swirl_step() {
    // 252000 is a whole number of periods of both radii, so the wrap is seamless.
    swirl_phase = std::fmod(swirl_phase, 252000.0f) + 2.5f;
    // At phase 1202.5, the first step, the radii are about 324 and 234. A negative radius mirrors
    // the ring.
    const float radx = 442 * cos_deg(swirl_phase / 28), rady = 314 * sin_deg(swirl_phase / 25);
    for (int i = 1; i <= 36; i++) {
        swirls[i].radx = radx;
        swirls[i].rady = rady;
    }
}

void swirl_frame() {
    pointer_on = 0;
    const int blend = get_blend();
    set_blend(BLEND_ALPHA);
    if (reward_check_exit()) {
        // The blend mode was changed above, so this early return must restore it too.
        set_blend(blend);
        return;
    }
    if (!swirl_bgd_img) {
        swirl_bgd_img = load_picture("images/rewards/swirl/bgd.png", PIC_MASKED | PIC_FILTERED);
        for (int i = 1; i <= 36; i++) swirls[i] = swirl_type{80 + 10 * i, 0, 0};
        swirl_last_ms = millisecs() - swirl_interval;
    }
    const int now = millisecs(), since = now - swirl_last_ms;
    if (since < 0 || since > swirl_interval) {
        swirl_last_ms = now;
        swirl_step();
        for (int k = 0; k < 2; k++) {
            draw_picture(swirl_bgd_img, 0, 0);
            for (int i = 1; i <= 36; i++) {
                const swirl_type& s = swirls[i];
                draw_picture(player_icon.img100, 512 + s.radx * cos_deg(float(s.angle)),
                             384 + s.rady * sin_deg(float(s.angle)));
            }
            reward_draw_caption();
            flip(1);
        }
    }
    set_blend(blend);
}

void swirl_reset_state() {
    for (auto& s : swirls) s = swirl_type{};
    swirl_bgd_img = nullptr;
    swirl_phase = 1200;
    swirl_last_ms = 0;
}
