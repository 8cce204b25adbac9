// The rosette's pictures: the petal (a soft, half-transparent oval whose
// long axis runs down the picture, so the handle can slide along it), the
// title and the Wizard who shows until the first click.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/cairo_bridge.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"
#include "gen/shared/wizard.h"

namespace {

void make_petal() {
    const int w = 183, h = 342;
    canvas c(w, h, 0);
    with_cairo(c, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, 1.0, h / double(w));
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 10, 0, 0, w / 2.0 - 2);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.15);
        cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.8);
        cairo_arc(cr, 0, 0, w / 2.0 - 2, 0, 6.2831853);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    });
    lift_black(c, 30);
    save_png(c, "images/oval2/1.png");
}

void make_title() {
    canvas c = reward_title("Rosettes", 46, 64, rgb(255, 220, 120), rgb(40, 0, 40, 200));
    save_png(c, "images/oval2/title.png");
}

// The Wizard standing at the left edge, waving the player on.
void make_wizard_picture() {
    canvas c(260, 400, 0);
    canvas wz = scaled(paint_wizard(), 240, 320);
    blit(c, wz, 16, 60);
    text(c, "Click for a new rosette", 136, 20, 20, rgb(255, 240, 200), "sans-bold", true);
    lift_black(c);
    save_png(c, "images/oval2/wizard.png");
}

}   // namespace

GEN_MODULE(oval2) {
    reward_music({"reward_pawns", 61, 1, 102, {1.0f, 0.25f, 0.5f}, 14});
    make_petal();
    make_title();
    make_wizard_picture();
}
