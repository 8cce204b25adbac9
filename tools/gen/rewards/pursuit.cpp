// The pursuit curves' title, bright lettering over the black screen above
// the field (which starts at y 120).
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(pursuit) {
    save_png(reward_title("Pursuit Curves", 44, 66, rgb(140, 220, 255), rgb(20, 30, 90, 200)),
             "images/rewards/pursuit/title.png");
}
