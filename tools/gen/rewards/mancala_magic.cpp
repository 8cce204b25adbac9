// Mancala magic's title, in the left band beside its canvas. The ball it
// stamps is the mancala game's own picture.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

GEN_MODULE(mancala_magic) {
    reward_music({"reward_mancala", 59, 0, 110, {1.0f, 0.2f, 0.2f, 0.2f}, 12});
    canvas c(112, 150, 0);
    canvas a = reward_title("Mancala", 22, 40, rgb(255, 220, 120), rgb(60, 20, 0, 200));
    canvas b = reward_title("Magic", 30, 44, rgb(255, 180, 90), rgb(60, 20, 0, 200));
    blit(c, a, (112 - a.w) / 2, 10);
    blit(c, b, (112 - b.w) / 2, 56);
    lift_black(c);
    save_png(c, "images/rewards/mancala_magic/title.png");
}
