// The character shower's pictures: for each of the six characters a strip
// of 20 cells (five across, four down) in which the character tumbles once
// round and lands upright on the last cell, which it keeps while it falls;
// and the congratulations lettering. Black around the figures is see-through.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"
#include "gen/shared/characters.h"
#include "rewards/shower_layout.h"

namespace {

void make_strip(const shower_strip_row& r) {
    int k = 1;
    while (k <= 6 && std::strcmp(characters[k].name, r.name) != 0) k++;
    canvas figure = paint_character(k);
    // Small enough to turn inside its cell without losing a corner.
    const int side = std::min(r.w, r.h) - 2;
    const float diag = std::sqrt(float(figure.w * figure.w + figure.h * figure.h));
    const float s = float(side) / diag;
    canvas small = scaled(figure, std::max(1, int(figure.w * s)), std::max(1, int(figure.h * s)));
    canvas square(side, side, 0);
    blit(square, small, (side - small.w) / 2, (side - small.h) / 2);
    canvas out(r.w * 5, r.h * 4, 0);
    for (int cell = 0; cell < 20; cell++) {
        canvas turned = rotated(square, 360.0f * float(cell) / 19.0f);
        blit(out, turned, (cell % 5) * r.w + (r.w - side) / 2, (cell / 5) * r.h + (r.h - side) / 2);
    }
    save_png(out, "images/rewards/shower/" + std::string(r.name) + ".png");
}

void make_congrats() {
    canvas big = reward_title("Congratulations!", 80, 130, rgb(255, 214, 90), rgb(120, 40, 0, 220));
    canvas line2 = reward_title("You have mastered chess", 34, 56, rgb(255, 240, 200), rgb(60, 20, 0, 200));
    canvas c(std::max(big.w, line2.w), big.h + line2.h, 0);
    blit(c, big, (c.w - big.w) / 2, 0);
    blit(c, line2, (c.w - line2.w) / 2, big.h);
    save_png(c, "images/rewards/shower/congrats.png");
}

}  // namespace

GEN_MODULE(shower) {
    reward_music({"reward_chess", 64, 1, 100, {1.0f, 0.3f, 0.3f, 0.15f}, 6});
    for (const shower_strip_row& r : shower_strip_table) make_strip(r);
    make_congrats();
}
