// The batik pattern's pictures: the carved wooden frame round its canvas
// and the title.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

namespace {

void make_frame() {
    canvas c(532, 532, rgb(120, 70, 30));
    add_noise(c, 0, 0, 532, 532, 26, 4109, 5);
    rect_outline(c, 1, 1, 530, 530, 2, rgb(200, 140, 70));
    rect_outline(c, 7, 7, 518, 518, 2, rgb(70, 36, 12));
    for (int k = 0; k < 26; k++) {
        // The studs' centres run 10, 30 and so on to 510, and each step puts one on all four
        // sides, 5 pixels in from the edge (532 - 5 = 527).
        float t = 10 + k * 20.0f;
        fill_circle(c, t, 5, 2, rgb(230, 170, 90));
        fill_circle(c, t, 527, 2, rgb(230, 170, 90));
        fill_circle(c, 5, t, 2, rgb(230, 170, 90));
        fill_circle(c, 527, t, 2, rgb(230, 170, 90));
    }
    // Filled after the noise, so the opening comes out as one flat colour, and 10 pixels of carved
    // border remain on each side (10 + 512 + 10 = 532).
    fill_rect(c, 10, 10, 512, 512, rgb(30, 16, 8));
    save_png(c, "images/rewards/batik/frame.png");
}

void make_title() {
    save_png(reward_title("Batik", 60, 100, rgb(255, 173, 99), rgb(90, 30, 0, 200)),
             "images/rewards/batik/title.png");
}

}   // namespace

GEN_MODULE(batik) {
    reward_music({"reward_dom", 58, 0, 98, {1.0f, 0.3f, 0.6f}, 10});
    make_frame();
    make_title();
}
