// The pursuit curves' title, bright lettering over the black screen above
// the field (which starts at y 120).
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(pursuit) {
    reward_music({"reward_senet", 57, 1, 96, {1.0f, 0.6f, 0.3f, 0.2f}, 3});
    save_png(reward_title("Pursuit Curves", 44, 66, rgb(140, 220, 255), rgb(20, 30, 90, 200)),
             "images/rewards/pursuit/title.png");
}
