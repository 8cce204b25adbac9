// The pairs puzzle's card back: a patterned card with a plain middle, where
// the player's picture is drawn.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

constexpr int card_w = 253, card_h = 189;

canvas paint_card() {
    canvas c(card_w, card_h, rgb(40, 30, 70));
    fill_round_rect(c, 1, 1, card_w - 2.0f, card_h - 2.0f, 12, rgb(240, 232, 210));
    fill_round_rect(c, 8, 8, card_w - 16.0f, card_h - 16.0f, 9, rgb(48, 64, 140));
    add_noise(c, 8, 8, card_w - 16.0f, card_h - 16.0f, 10, 7601, 6.0f);
    // a lattice of small diamonds over the back
    for (int y = 16; y < card_h - 12; y += 16)
        for (int x = 16 + (y / 16 % 2) * 8; x < card_w - 12; x += 16)
            fill_polygon(c, {{float(x), y - 5.0f}, {x + 5.0f, float(y)}, {float(x), y + 5.0f}, {x - 5.0f, float(y)}},
                         rgb(90, 110, 190));
    // the plain oval in the middle for the player's picture
    fill_ellipse(c, card_w / 2.0f, card_h / 2.0f, 66, 62, rgb(220, 200, 140));
    fill_ellipse(c, card_w / 2.0f, card_h / 2.0f, 62, 58, rgb(250, 244, 226));
    rect_outline(c, 14, 14, card_w - 28.0f, card_h - 28.0f, 1.5f, rgb(220, 200, 140));
    lift_black(c);
    return c;
}

}  // namespace

GEN_MODULE(pairs) { save_png(paint_card(), "images/pairs/card.png"); }
