// Mancala magic's title, in the left band beside its canvas, and the ball it
// stamps (the mancala board's ball: light, so that the stamp's tint shows).
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

static void make_ball() {
    canvas c(30, 30, 0);
    radial_gradient(c, 12, 11, 15, rgb(255, 255, 255), rgb(150, 150, 160));
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 30; x++) {
            float dx = x + 0.5f - 15, dy = y + 0.5f - 15;
            if (dx * dx + dy * dy > 14 * 14) c.at(x, y) = 0;
        }
    for (auto& p : c.px) p = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0;
    lift_black(c, 40);
    save_png(c, "images/mancala/ball.png");
}

GEN_MODULE(mancala_magic) {
    make_ball();
    canvas c(112, 150, 0);
    canvas a = reward_title("Mancala", 22, 40, rgb(255, 220, 120), rgb(60, 20, 0, 200));
    canvas b = reward_title("Magic", 30, 44, rgb(255, 180, 90), rgb(60, 20, 0, 200));
    blit(c, a, (112 - a.w) / 2, 10);
    blit(c, b, (112 - b.w) / 2, 56);
    lift_black(c);
    save_png(c, "images/rewards/mancala_magic/title.png");
}
