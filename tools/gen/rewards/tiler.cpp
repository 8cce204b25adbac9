// The picture the mirror tiles wander over: a bright garden of flowers,
// leaves and pebbles with plenty of small detail, so every window of it
// makes a lively wallpaper. Loaded opaque; no pure black anywhere.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(tiler) {
    reward_music({"reward_xox", 60, 1, 116, {1.0f, 0.0f, 0.5f, 0.0f, 0.25f}, 8});
    const int W = 1024, H = 768;
    canvas c(W, H, rgb(120, 170, 90));
    vertical_gradient(c, 0, 0, W, H, rgb(150, 200, 110), rgb(70, 130, 80));
    add_noise(c, 0, 0, W, H, 14, 701, 6.0f);
    uint64_t s = 907;
    auto next = [&s](int n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((s >> 33) % uint64_t(n));
    };
    // leaves
    for (int k = 0; k < 260; k++) {
        const float x = float(next(W)), y = float(next(H)), r = 10.0f + float(next(26));
        fill_ellipse(c, x, y, r, r * 0.45f, hsv(float(80 + next(70)), 0.7f, 0.45f + next(40) / 100.0f));
    }
    // pebbles
    for (int k = 0; k < 120; k++)
        fill_ellipse(c, float(next(W)), float(next(H)), 6.0f + float(next(8)), 4.0f + float(next(5)),
                     hsv(float(20 + next(30)), 0.25f, 0.7f + next(25) / 100.0f));
    // flowers: five petals round a bright heart
    for (int k = 0; k < 170; k++) {
        const float x = float(next(W)), y = float(next(H)), r = 9.0f + float(next(16));
        const uint32_t petal = hsv(float(next(360)), 0.75f, 0.95f);
        for (int p = 0; p < 5; p++) {
            const float a = float(p) * 1.2566371f + float(next(10)) * 0.05f;
            fill_circle(c, x + r * std::cos(a), y + r * std::sin(a), r * 0.62f, petal);
        }
        fill_circle(c, x, y, r * 0.45f, hsv(float(40 + next(20)), 0.85f, 1.0f));
    }
    flowers(c, 0, 0, float(W), float(H), 400, 911);
    lift_black(c, 24);
    save_png(c, "images/tiler/pic.png");
}
