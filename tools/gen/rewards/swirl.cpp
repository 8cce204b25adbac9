// The swirl's background: a pale dawn sea and sky in soft light colours, so
// the black caption reads and the characters stand out; a faint sun behind
// the centre. No pure black, so the masked picture has no holes.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(swirl) {
    reward_music({"reward_bs", 65, 0, 104, {1.0f, 0.1f, 0.3f}, 4});
    const int W = 1024, H = 768;
    canvas c(W, H, rgb(230, 236, 250));
    vertical_gradient(c, 0, 0, W, 470, rgb(196, 214, 246), rgb(250, 226, 214));
    vertical_gradient(c, 0, 470, W, H - 470, rgb(176, 214, 226), rgb(226, 240, 236));
    radial_gradient(c, 512, 384, 300, rgb(255, 246, 214), rgb(250, 230, 214, 0));
    clouds(c, 7, 0, 40, W, 220, 104);
    sea_glints(c, 0, 480, W, 260, 105, rgb(255, 255, 255, 150));
    canvas title = reward_title("Swirl", 40, 60, rgb(70, 60, 130), rgb(255, 255, 255, 160));
    blit(c, title, (W - title.w) / 2, 10);
    lift_black(c, 40);
    save_png(c, "images/rewards/swirl/bgd.png");
}
