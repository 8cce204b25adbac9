// The symmetric ovals' background: a deep night-blue ground with a soft
// glow where the mandala turns, a faint square and its diagonals showing the
// eight symmetries, and the title in the top-left corner. No pure black, so
// the masked picture has no holes.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(oval) {
    reward_music({"reward_alpha", 63, 0, 108, {1.0f, 0.5f, 0.1f, 0.2f}, 9});
    const int W = 1024, H = 768;
    canvas c(W, H, rgb(20, 18, 52));
    vertical_gradient(c, 0, 0, W, H, rgb(30, 22, 70), rgb(14, 20, 48));
    radial_gradient(c, 532, 384, 420, rgb(70, 52, 120), rgb(22, 20, 56, 0));
    add_noise(c, 0, 0, W, H, 6, 108);
    const uint32_t faint = rgb(150, 130, 210, 60);
    // the square the ovals drift in (x stretched by 4/3 about 532), and its axes
    const float half_w = 261 * 4.0f / 3, half_h = 261;
    rect_outline(c, 532 - half_w, 384 - half_h, 2 * half_w, 2 * half_h, 2, faint);
    line(c, 532 - half_w, 384 - half_h, 532 + half_w, 384 + half_h, 1.5f, faint);
    line(c, 532 - half_w, 384 + half_h, 532 + half_w, 384 - half_h, 1.5f, faint);
    line(c, 532, 384 - half_h, 532, 384 + half_h, 1.5f, faint);
    line(c, 532 - half_w, 384, 532 + half_w, 384, 1.5f, faint);
    canvas title = reward_title("Symmetric Ovals", 30, 46, rgb(255, 214, 120), rgb(10, 0, 30, 200));
    blit(c, title, 14, 8);
    lift_black(c);
    save_png(c, "images/oval/bgd.png");
}
