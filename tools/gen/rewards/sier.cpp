// The chaos game's pictures: the marker disc and the finished triangle,
// whose corners stand where the game's corners are, in their colours.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

namespace {

void make_marker() {
    canvas c(36, 36, 0);
    fill_circle(c, 18, 18, 16, rgb(255, 255, 255));
    ring(c, 18, 18, 15, 2, rgb(200, 200, 200));
    for (auto& p : c.px) p = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0;
    save_png(c, "images/sier/circle.png");
}

void make_final() {
    canvas c(1024, 768);
    vertical_gradient(c, 0, 0, 1024, 768, rgb(64, 0, 64), rgb(36, 0, 44));
    const float px[4] = {512, 114, 512, 910}, py[4] = {497, 728, 40, 728};
    const uint32_t tint[4] = {0, rgb(255, 90, 90), rgb(90, 255, 110), rgb(110, 130, 255)};
    gen_rng r(4113);
    float x = px[0], y = py[0];
    uint32_t last = tint[1];
    for (int n = 0; n < 220000; n++) {
        int k = r.range(1, 3);
        x = (x + px[k]) / 2;
        y = (y + py[k]) / 2;
        last = mix(last, tint[k], 0.5f);
        if (n > 20) c.blend_pixel(int(x), int(y), last, 0.8f);
    }
    // a calm panel for the closing page at the right
    fill_round_rect(c, 605, 30, 410, 340, 14, rgb(20, 0, 30, 200));
    for (int k = 1; k <= 3; k++) {
        fill_circle(c, px[k], py[k], 16, tint[k]);
        ring(c, px[k], py[k], 16, 2, rgb(255, 255, 255, 160));
    }
    save_png(c, "images/sier/final.png");
}

}   // namespace

GEN_MODULE(sier) {
    reward_music({"reward_links", 64, 0, 114, {1.0f, 0.35f, 0.35f, 0.1f}, 15});
    make_marker();
    make_final();
}
