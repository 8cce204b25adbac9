// The links game's pictures: nine chain links (one colour and turn each, so
// that a chain across the board reads as a row of different links) and the
// tree that blocks a cell.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/links_layout.h"

#include <string>

namespace {

canvas chain_link(int n) {
    const int s = links_cell;
    canvas c(s, s, rgb(96, 14, 12));
    add_noise(c, 0, 0, s, s, 10, 4600 + n, 5);
    rect_outline(c, 0.5f, 0.5f, s - 1, s - 1, 1, rgb(60, 6, 6));
    uint32_t metal = hsv(20.0f + n * 32.0f, 0.55f, 0.95f);
    canvas ring_layer(s, s, 0);
    // an oval link, turned a little differently for each picture
    fill_ellipse(ring_layer, s / 2.0f + 3, s / 2.0f + 4, 28, 19, rgb(20, 5, 5, 120));
    fill_ellipse(ring_layer, s / 2.0f, s / 2.0f, 28, 19, shade(metal, 0.6f));
    fill_ellipse(ring_layer, s / 2.0f - 1, s / 2.0f - 1, 26, 17, metal);
    fill_ellipse(ring_layer, s / 2.0f, s / 2.0f, 15, 7, rgb(96, 14, 12));
    fill_ellipse(ring_layer, s / 2.0f - 10, s / 2.0f - 9, 7, 3, mix(metal, rgb(255, 255, 255), 0.6f));
    canvas turned = rotated(ring_layer, float((n * 40) % 180));
    blit(c, turned, 0, 0);
    lift_black(c);
    return c;
}

}   // namespace

GEN_MODULE(links) {
    for (int n = 1; n <= 9; n++) save_png(chain_link(n), "images/links/" + std::to_string(n) + ".png");
    canvas t(70, 72, rgb(0, 0, 0));
    canvas layer(70, 72, 0);
    tree(layer, 35, 68, 64, rgb(60, 150, 60), 4650);
    blit(t, layer, 0, 0);
    for (uint32_t& p : t.px)
        if ((p & 0xFFFFFF) != 0 && (p & 0xF0F0F0) == 0) p = not_black(p);
    save_png(t, "images/links/tree.png");
}
