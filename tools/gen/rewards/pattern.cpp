// The ring pattern's pictures: eight white outline shapes (crisp, closed,
// four pixels thick, so the flood fill cannot leak through them), the small
// Wizard who sits on the ring's centre at first, and the title.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/cairo_bridge.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"
#include "gen/shared/wizard.h"

namespace {

const int side = 240;   // every shape fits a 240 x 240 box, centred
const float reach = 112;

void polygon_path(cairo_t* cr, int n, float r, float turn) {
    for (int k = 0; k < n; k++) {
        float a = turn + k * 6.2831853f / n;
        float x = side / 2.0f + r * std::cos(a), y = side / 2.0f + r * std::sin(a);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void save_shape(const std::string& name, const std::function<void(cairo_t*)>& path) {
    canvas c(side, side, 0);
    with_cairo(c, [&](cairo_t* cr) { cairo_fill_stroke(cr, path, 0, rgb(255, 255, 255), 4.5); });
    // Binary alpha: white where the outline is, pure black (transparent) elsewhere.
    for (auto& p : c.px) p = (p >> 24) >= 110 ? rgb(255, 255, 255) : rgb(0, 0, 0);
    save_png(c, "images/pattern/" + name + ".png");
}

void make_shapes() {
    const float up = -3.14159265f / 2;
    save_shape("circle", [](cairo_t* cr) { cairo_arc(cr, side / 2.0, side / 2.0, reach, 0, 6.2831853); });
    save_shape("circle_tri", [&](cairo_t* cr) {
        cairo_arc(cr, side / 2.0, side / 2.0, reach, 0, 6.2831853);
        cairo_new_sub_path(cr);
        polygon_path(cr, 3, reach, up);
    });
    save_shape("decagon", [&](cairo_t* cr) { polygon_path(cr, 10, reach, up); });
    save_shape("octagon", [&](cairo_t* cr) { polygon_path(cr, 8, reach, up + 3.14159265f / 8); });
    save_shape("hexagon", [&](cairo_t* cr) { polygon_path(cr, 6, reach, up); });
    save_shape("pentagon", [&](cairo_t* cr) { polygon_path(cr, 5, reach, up); });
    save_shape("triangle", [&](cairo_t* cr) { polygon_path(cr, 3, reach, up); });
    save_shape("square", [&](cairo_t* cr) { polygon_path(cr, 4, reach, up + 3.14159265f / 4); });
}

void make_wizard_picture() {
    canvas c = scaled(paint_wizard(), 45, 60);
    lift_black(c);
    save_png(c, "images/pattern/wizard.png");
}

void make_title() {
    canvas t = reward_title("Ring Patterns", 44, 70, rgb(250, 200, 90), rgb(120, 40, 20, 200));
    canvas c(std::max(t.w, 380), 70, rgb(10, 8, 24));
    vertical_gradient(c, 0, 0, float(c.w), 70, rgb(30, 14, 50), rgb(8, 6, 20));
    blit(c, t, (c.w - t.w) / 2, 0);
    save_png(c, "images/pattern/title.png");
}

}   // namespace

GEN_MODULE(pattern) {
    reward_music({"reward_cards", 66, 0, 122, {1.0f, 0.6f}, 13});
    make_shapes();
    make_wizard_picture();
    make_title();
}
