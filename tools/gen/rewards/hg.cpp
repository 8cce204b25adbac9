// The harmonograph's title: warm lettering that reads on its dark blue
// screen, no taller than the gap above the curve.
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(hg) {
    reward_music({"reward_fn", 55, 1, 88, {1.0f, 0.7f, 0.2f}, 5});
    save_png(reward_title("Harmonograph", 44, 66, rgb(255, 170, 60), rgb(0, 0, 30, 200)), "images/rewards/hg/title.png");
}
