// The words puzzle: the background with its ring of 26 letter tiles, the
// gilt frame round the clue, and the sixteen clue pictures, each two things
// side by side whose names make the compound word.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/cairo_bridge.h"
#include "gen/kit/gen.h"
#include "puzzles/words_layout.h"

namespace {

constexpr float PI = 3.14159265f;

void paint_background(canvas& c) {
    vertical_gradient(c, 0, 0, 1024, 768, rgb(60, 92, 120), rgb(30, 50, 76));
    add_noise(c, 0, 0, 1024, 768, 12, 2123);
    fill_circle(c, 512, 384, 372, rgb(100, 70, 40));
    fill_circle(c, 512, 384, 362, rgb(150, 110, 66));
    fill_circle(c, 512, 384, 300, rgb(120, 86, 50));
    // The position in words_ring decides the letter: entry 0 is A and entry 25 is Z. Each tile is
    // stacked from its offset shadow, a rim of radius 27 and a face of radius 23, so the rim shows
    // as a 4-pixel band.
    for (int k = 0; k < 26; k++) {
        float x = float(words_ring[k][0]), y = float(words_ring[k][1]);
        fill_circle(c, x + 3, y + 4, 27, rgb(30, 20, 10, 120));
        fill_circle(c, x, y, 27, rgb(120, 80, 30));
        fill_circle(c, x, y, 23, rgb(250, 236, 200));
        text(c, std::string(1, char('A' + k)), x, y - 19, 34, rgb(60, 40, 120), "serif-bold", true);
    }
}

// The frame is 20 pixels wide on each side of the clue, and the 40 added here and the 20 used in
// the loops below must stay in step.
canvas paint_frame() {
    const int w = words_picture_w + 40, h = words_picture_h + 40;
    canvas c(w, h, rgb(0, 0, 0));
    fill_round_rect(c, 0, 0, w, h, 8, rgb(150, 110, 30));
    fill_round_rect(c, 4, 4, w - 8, h - 8, 6, rgb(220, 180, 70));
    fill_round_rect(c, 10, 10, w - 20, h - 20, 4, rgb(170, 126, 40));
    // The gilt fills cover the middle as well, so the opening is blackened after them. It measures
    // exactly words_picture_w x words_picture_h.
    for (int y = 20; y < h - 20; y++)
        for (int x = 20; x < w - 20; x++) c.at(x, y) = rgb(0, 0, 0);
    // The opening and the corners outside the rounding stay exactly black, while the gilt pixels
    // go through not_black. The mask leaves alpha out of the test, so opaque black counts as
    // black.
    for (auto& p : c.px)
        if ((p & 0xFFFFFF) != 0) p = not_black(p);
    return c;
}

// ---------------------------------------------------------------- the things on the clues
// Each draws one thing centred on (x, y), about 170 pixels across.
using motif = std::function<void(canvas&, float, float)>;

const uint32_t ink = rgb(60, 44, 30);

// A small four-pointed twinkle.
void star_spark(canvas& c, float x, float y, float r) {
    // Eight corners alternate between the full radius on the axes and 0.3 of it on the diagonals;
    // for r = 12 the inner corners are 3.6 out in x and y.
    fill_polygon(c, {{x, y - r}, {x + r * 0.3f, y - r * 0.3f}, {x + r, y}, {x + r * 0.3f, y + r * 0.3f}, {x, y + r},
                     {x - r * 0.3f, y + r * 0.3f}, {x - r, y}, {x - r * 0.3f, y - r * 0.3f}},
                 rgb(240, 200, 70));
}

void arch(canvas& c, float x, float y) {
    fill_rect(c, x - 70, y - 20, 40, 100, rgb(180, 150, 120));
    fill_rect(c, x + 30, y - 20, 40, 100, rgb(180, 150, 120));
    // With y growing downwards, the angles from PI to 2 PI pass over the top: k = 0 is above the
    // left pillar, k = 6 at y - 70, k = 12 above the right one. The discs are as wide as the
    // pillars and about 13 pixels apart, so they merge into one band.
    for (int k = 0; k <= 12; k++) {
        float a = PI + k * PI / 12;
        fill_circle(c, x + 50 * std::cos(a), y - 20 + 50 * std::sin(a), 20, rgb(190, 160, 128));
    }
    fill_rect(c, x - 80, y + 80, 160, 10, rgb(120, 100, 80));
}
// The chess bishop: a mitre with its slit on a stem, outlined so that the
// white piece stands off the cream paper.
void bishop(canvas& c, float x, float y) {
    const uint32_t piece = rgb(246, 242, 232), edge = rgb(90, 80, 70);
    with_cairo(c, [&](cairo_t* cr) {
        // Each part is filled and outlined before the next, so later parts cover the outlines
        // beneath them and the order below is the stacking order.
        auto shape = [&](const std::function<void(cairo_t*)>& path) { cairo_fill_stroke(cr, path, piece, edge, 4); };
        shape([&](cairo_t*) {   // the base
            cairo_move_to(cr, x - 52, y + 84);
            cairo_line_to(cr, x + 52, y + 84);
            cairo_curve_to(cr, x + 54, y + 66, x + 40, y + 62, x + 30, y + 60);
            cairo_line_to(cr, x - 30, y + 60);
            cairo_curve_to(cr, x - 40, y + 62, x - 54, y + 66, x - 52, y + 84);
            cairo_close_path(cr);
        });
        shape([&](cairo_t*) {   // the stem, flaring to the base
            cairo_move_to(cr, x - 14, y - 6);
            cairo_line_to(cr, x + 14, y - 6);
            cairo_curve_to(cr, x + 16, y + 30, x + 26, y + 50, x + 34, y + 62);
            cairo_line_to(cr, x - 34, y + 62);
            cairo_curve_to(cr, x - 26, y + 50, x - 16, y + 30, x - 14, y - 6);
            cairo_close_path(cr);
        });
        shape([&](cairo_t*) {   // the collar
            // The scaling squeezes a unit circle into an ellipse 64 wide and 16 high. It is undone
            // before the outline is stroked, as the pen would otherwise be stretched by 32 and 8;
            // the path itself survives cairo_restore.
            cairo_save(cr);
            cairo_translate(cr, x, y - 8);
            cairo_scale(cr, 32, 8);
            cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
            cairo_restore(cr);
        });
        shape([&](cairo_t*) {   // the mitre
            cairo_move_to(cr, x, y - 86);
            cairo_curve_to(cr, x + 20, y - 70, x + 30, y - 50, x + 26, y - 30);
            cairo_curve_to(cr, x + 22, y - 18, x - 22, y - 18, x - 26, y - 30);
            cairo_curve_to(cr, x - 30, y - 50, x - 20, y - 70, x, y - 86);
            cairo_close_path(cr);
        });
        // The slit is an open line and does not go through shape(), so it sets its own colour,
        // width and round ends.
        cairo_colour(cr, edge);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x + 2, y - 66);   // the slit
        cairo_line_to(cr, x + 18, y - 42);
        cairo_stroke(cr);
        // The knob comes last to sit over the mitre's tip: it reaches down to y - 84, two pixels
        // below the tip at y - 86.
        shape([&](cairo_t*) { cairo_arc(cr, x, y - 92, 8, 0, 2 * PI); });
    });
}
void basket(canvas& c, float x, float y) {
    // The full ring is drawn first and the body then hides its lower half, which leaves the upper
    // half as the handle.
    ring(c, x, y - 10, 60, 8, rgb(150, 100, 40));
    fill_polygon(c, {{x - 80, y - 10}, {x + 80, y - 10}, {x + 60, y + 80}, {x - 60, y + 80}}, rgb(190, 130, 60));
    // The stakes narrow from steps of 20 to steps of 15, the same ratio as the body's half width
    // of 80 to 60, so they follow its slanted sides.
    for (int k = -3; k <= 3; k++) line(c, x + k * 20, y - 10, x + k * 15, y + 80, 3, rgb(140, 90, 36));
    for (int k = 0; k < 4; k++) line(c, x - 76 + k * 5, y + 12 + k * 22, x + 76 - k * 5, y + 12 + k * 22, 3, rgb(140, 90, 36));
}
// The seams are clipped to the ball, so that they never leave it.
void ball(canvas& c, float x, float y) {
    const float r = 70;
    with_cairo(c, [&](cairo_t* cr) {
        cairo_arc(cr, x, y, r, 0, 2 * PI);
        cairo_colour(cr, rgb(230, 120, 40));
        // Filling with preserve keeps the circle as the current path, so that the next call can
        // clip to it.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        cairo_colour(cr, ink);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x + r, y);
        cairo_move_to(cr, x, y - r);
        cairo_line_to(cr, x, y + r);
        cairo_stroke(cr);
        // The side seams are arcs of larger circles centred outside the ball. With r = 70 the
        // centre is 101.5 to the left and the radius 77, so the seam comes within 24.5 of the
        // middle. Each arc is stroked on its own, since cairo would join a second arc to the first
        // with a straight line.
        cairo_arc(cr, x - 1.45 * r, y, 1.1 * r, -PI / 2, PI / 2);
        cairo_stroke(cr);
        cairo_arc(cr, x + 1.45 * r, y, 1.1 * r, PI / 2, 3 * PI / 2);
        cairo_stroke(cr);
        // The rim is drawn without the clip; at radius 68.5 and width 3 it ends exactly on the
        // ball's edge at 70. This call drops all clipping on cr, not just the ball's.
        cairo_reset_clip(cr);
        cairo_arc(cr, x, y, r - 1.5, 0, 2 * PI);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}
void head(canvas& c, float x, float y) {
    fill_ellipse(c, x, y, 55, 70, rgb(240, 200, 160));
    // The hair overlaps the top of the face and ends at y - 20, clear of the eyes, which start at
    // y - 12.
    fill_ellipse(c, x, y - 50, 58, 30, rgb(120, 70, 30));
    fill_circle(c, x - 20, y - 5, 7, ink);
    fill_circle(c, x + 20, y - 5, 7, ink);
    line(c, x - 20, y + 35, x + 20, y + 35, 5, rgb(180, 60, 60));
}
void bulb(canvas& c, float x, float y) {
    // The glow has to come first: the glass of radius 50 covers its middle and leaves a 40-pixel
    // halo.
    radial_gradient(c, x, y - 20, 90, rgb(255, 250, 180, 200), rgb(255, 250, 180, 0));
    fill_circle(c, x, y - 20, 50, rgb(255, 230, 90));
    fill_rect(c, x - 22, y + 25, 44, 40, rgb(160, 160, 170));
    for (int k = 0; k < 3; k++) line(c, x - 22, y + 33 + k * 11, x + 22, y + 33 + k * 11, 3, rgb(100, 100, 110));
}
// An axe chopping into a block: the head's broad curved blade across the
// top of the handle.
void axe(canvas& c, float x, float y) {
    const float tx = x + 22, ty = y - 52;               // the top of the handle
    // The two vectors are of unit length and at right angles, so the head keeps its shape; turning
    // the head means changing both.
    const float ux = 0.524f, uy = -0.852f, nx = 0.852f, ny = 0.524f;   // along the handle, across it
    fill_rect(c, x - 80, y + 56, 120, 32, rgb(150, 100, 50));   // the block
    fill_ellipse(c, x - 20, y + 56, 60, 8, rgb(200, 150, 90));
    line(c, x - 52, y + 40, tx, ty, 12, rgb(140, 90, 40));
    // Head coordinates: a runs along u and b towards the cutting edge, measured from the handle's
    // top. For example at(10, -14) is about (x + 15.3, y - 67.9).
    auto at = [&](float a, float b) { return std::pair<float, float>{tx + ux * a + nx * b, ty + uy * a + ny * b}; };
    std::vector<std::pair<float, float>> head = {at(10, -14), at(-10, -14), at(-16, 20), at(-34, 58)};
    // The end points k = 0 and k = 8 are left out because at(-34, 58) and at(34, 58) are added
    // separately. The sine bulges the edge from b = 58 at the ends to 68 in the middle.
    for (int k = 1; k < 8; k++) {   // the curved edge
        float t = k / 8.0f, a = -34 + 68 * t;
        head.push_back(at(a, 58 + 10 * std::sin(PI * t)));
    }
    head.push_back(at(34, 58));
    head.push_back(at(16, 20));
    fill_polygon(c, head, rgb(170, 176, 190));
    std::vector<std::pair<float, float>> edge;
    for (int k = 0; k <= 8; k++) {
        float t = k / 8.0f;
        edge.push_back(at(-34 + 68 * t, 58 + 10 * std::sin(PI * t)));
    }
    // The inner side is walked backwards so that the outline closes as a band without crossing
    // itself. It is about 10 wide at the ends and 12 in the middle.
    for (int k = 8; k >= 0; k--) {
        float t = k / 8.0f;
        edge.push_back(at(-30 + 60 * t, 48 + 8 * std::sin(PI * t)));
    }
    fill_polygon(c, edge, rgb(230, 234, 240));   // the sharpened edge shines
}
void stick(canvas& c, float x, float y) {
    line(c, x - 60, y + 60, x + 60, y - 60, 12, rgb(130, 84, 40));
    // The twig starts on the main stick, whose points all have equal and opposite offsets in x and
    // y, and ends under the leaf.
    line(c, x + 10, y - 10, x + 40, y - 10, 7, rgb(130, 84, 40));
    fill_ellipse(c, x + 48, y - 14, 12, 8, rgb(90, 160, 60));
}
void butter(canvas& c, float x, float y) {
    fill_ellipse(c, x, y + 40, 90, 22, rgb(220, 220, 230));
    // The three faces share corners, so a corner that moves has to move in each polygon that lists
    // it.
    fill_polygon(c, {{x - 60, y + 30}, {x + 40, y + 30}, {x + 60, y}, {x - 40, y}}, rgb(250, 224, 110));
    fill_polygon(c, {{x - 60, y + 30}, {x - 40, y}, {x - 40, y - 30}, {x - 60, y}}, rgb(236, 200, 80));
    fill_polygon(c, {{x - 40, y - 30}, {x + 60, y - 30}, {x + 60, y}, {x - 40, y}}, rgb(255, 236, 140));
}
void fly(canvas& c, float x, float y) {
    // The wings are translucent and reach 10 pixels past the middle, so the opaque body is drawn
    // over them to hide where they overlap.
    fill_ellipse(c, x - 30, y - 30, 40, 26, rgb(200, 220, 240, 180));
    fill_ellipse(c, x + 30, y - 30, 40, 26, rgb(200, 220, 240, 180));
    fill_ellipse(c, x, y + 5, 22, 40, rgb(50, 50, 60));
    fill_circle(c, x, y - 40, 18, rgb(50, 50, 60));
    fill_circle(c, x - 9, y - 44, 7, rgb(180, 30, 30));
    fill_circle(c, x + 9, y - 44, 7, rgb(180, 30, 30));
}
void cart(canvas& c, float x, float y) {
    fill_rect(c, x - 80, y - 30, 140, 60, rgb(170, 110, 50));
    line(c, x + 60, y, x + 95, y - 20, 6, rgb(120, 80, 40));
    // The wheels are drawn after the box and overlap its bottom edge by 11 pixels, which keeps
    // them attached to it.
    fill_circle(c, x - 45, y + 45, 26, ink);
    fill_circle(c, x + 30, y + 45, 26, ink);
    fill_circle(c, x - 45, y + 45, 10, rgb(180, 150, 100));
    fill_circle(c, x + 30, y + 45, 10, rgb(180, 150, 100));
}
void wheel(canvas& c, float x, float y) {
    ring(c, x, y, 72, 14, rgb(120, 80, 40));
    for (int k = 0; k < 8; k++) {
        float a = k * PI / 4;
        line(c, x, y, x + 66 * std::cos(a), y + 66 * std::sin(a), 6, rgb(150, 100, 50));
    }
    // The hub hides the point where the eight spokes meet.
    fill_circle(c, x, y, 14, rgb(90, 60, 30));
}
void cork(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 36, y - 60}, {x + 36, y - 60}, {x + 28, y + 60}, {x - 28, y + 60}}, rgb(200, 150, 90));
    fill_ellipse(c, x, y - 60, 36, 10, rgb(220, 176, 116));
    // A local generator with its own seed keeps the specks independent of whatever was drawn
    // before. Their ranges keep them inside the cork even near the narrow foot.
    gen_rng r(77);
    for (int k = 0; k < 18; k++) fill_circle(c, x + r.uniform(-24, 24), y + r.uniform(-50, 55), 3, rgb(160, 110, 60));
}
void screw(canvas& c, float x, float y) {
    fill_ellipse(c, x, y - 70, 36, 12, rgb(170, 176, 190));
    fill_rect(c, x - 14, y - 66, 28, 130, rgb(170, 176, 190));
    // The threads stick out 4 pixels on both sides of the 28-pixel shank and drop 10 from left to
    // right, which makes them read as a spiral.
    for (int k = 0; k < 7; k++) line(c, x - 18, y - 50 + k * 18, x + 18, y - 40 + k * 18, 4, rgb(110, 116, 130));
    fill_polygon(c, {{x - 14, y + 62}, {x + 14, y + 62}, {x, y + 86}}, rgb(150, 156, 170));
    line(c, x - 22, y - 70, x + 22, y - 70, 4, rgb(90, 96, 110));
}
void cross(canvas& c, float x, float y) {
    fill_rect(c, x - 16, y - 75, 32, 150, rgb(200, 40, 40));
    fill_rect(c, x - 60, y - 35, 120, 32, rgb(200, 40, 40));
}
void road(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 30, y - 80}, {x + 30, y - 80}, {x + 85, y + 80}, {x - 85, y + 80}}, rgb(90, 90, 96));
    // The dashes widen towards the viewer, 8, 10, 12 and 14 pixels, and start half a pixel-pair
    // further left each time, so they stay centred on the road.
    for (int k = 0; k < 4; k++) fill_rect(c, x - 4 - k, y - 70 + k * 40, 8 + 2 * k, 22, rgb(250, 240, 200));
}
void court(canvas& c, float x, float y) {
    fill_rect(c, x - 85, y - 60, 170, 120, rgb(90, 160, 80));
    rect_outline(c, x - 80, y - 55, 160, 110, 4, rgb(250, 250, 250));
    line(c, x, y - 55, x, y + 55, 4, rgb(250, 250, 250));
    line(c, x - 80, y - 25, x + 80, y - 25, 3, rgb(250, 250, 250));
    line(c, x - 80, y + 25, x + 80, y + 25, 3, rgb(250, 250, 250));
    // The net is translucent and drawn last, so the court's middle line still shows through it.
    fill_rect(c, x - 3, y - 70, 6, 140, rgb(60, 60, 60, 160));
}
void ship(canvas& c, float x, float y) {
    const uint32_t edge = rgb(90, 70, 50);
    with_cairo(c, [&](cairo_t* cr) {
        // The first point is read without a check, so the list must not be empty. The path closes
        // itself; the start need not be repeated.
        auto poly = [&](std::vector<std::pair<float, float>> p, uint32_t fill) {
            cairo_fill_stroke(cr, [&](cairo_t*) {
                cairo_move_to(cr, p[0].first, p[0].second);
                for (size_t i = 1; i < p.size(); i++) cairo_line_to(cr, p[i].first, p[i].second);
                cairo_close_path(cr);
            }, fill, edge, 3);
        };
        poly({{x - 2, y + 22}, {x + 2, y + 22}, {x + 2, y - 86}, {x - 2, y - 86}}, rgb(110, 70, 40));   // the mast
        poly({{x + 6, y - 80}, {x + 64, y}, {x + 6, y}}, rgb(250, 246, 236));
        poly({{x - 6, y - 70}, {x - 54, y}, {x - 6, y}}, rgb(250, 246, 236));
        // The hull follows the mast and covers its foot, which reaches two pixels below the hull's
        // top.
        poly({{x - 85, y + 20}, {x + 85, y + 20}, {x + 60, y + 60}, {x - 60, y + 60}}, rgb(140, 70, 40));
        poly({{x + 2, y - 86}, {x + 28, y - 80}, {x + 2, y - 74}}, rgb(200, 50, 40));   // the pennant
    });
    line(c, x - 90, y + 70, x + 90, y + 70, 6, rgb(80, 140, 200));
}
// The fork is outlined (the dark copy grown by 3 pixels under it): plain grey
// on the cream paper hardly shows.
void fork(canvas& c, float x, float y) {
    // Each pass draws the whole fork. Outlining part by part would lay the dark edge of one part
    // across the light metal of another, and lines would show where handle, bar and tines overlap.
    for (int pass = 0; pass < 2; pass++) {
        float g = pass ? 0 : 3;
        uint32_t col = pass ? rgb(196, 202, 212) : rgb(80, 84, 96);
        fill_round_rect(c, x - 9 - g, y - 10 - g, 18 + 2 * g, 95 + 2 * g, 8, col);
        fill_round_rect(c, x - 34 - g, y - 42 - g, 68 + 2 * g, 36 + 2 * g, 12, col);
        for (int k = 0; k < 4; k++) fill_round_rect(c, x - 32 + k * 18 - g, y - 95 - g, 10 + 2 * g, 62 + 2 * g, 4, col);
    }
}
void lift(canvas& c, float x, float y) {
    fill_rect(c, x - 64, y - 84, 128, 168, rgb(90, 96, 110));
    fill_rect(c, x - 60, y - 80, 120, 160, rgb(170, 176, 190));
    // The doors stop two pixels short of the middle on each side, and the lighter panel shows
    // between them as the gap.
    fill_rect(c, x - 52, y - 60, 50, 135, rgb(120, 126, 140));
    fill_rect(c, x + 2, y - 60, 50, 135, rgb(120, 126, 140));
    fill_polygon(c, {{x, y - 100}, {x - 20, y - 78}, {x + 20, y - 78}}, rgb(250, 200, 60));
    // the call buttons beside the doors: up and down
    fill_round_rect(c, x + 70, y - 10, 22, 44, 6, rgb(90, 96, 110));
    fill_polygon(c, {{x + 81, y - 4}, {x + 74, y + 8}, {x + 88, y + 8}}, rgb(250, 200, 60));
    fill_polygon(c, {{x + 81, y + 28}, {x + 74, y + 16}, {x + 88, y + 16}}, rgb(250, 250, 250));
}
void space(canvas& c, float x, float y) {
    fill_round_rect(c, x - 85, y - 85, 170, 170, 20, rgb(20, 24, 60));
    gen_rng r(2125);
    // Stars stay within 78 of the middle and are at most 3 in radius, so they do not leave the
    // panel, whose half width is 85. The planet comes after them and hides those behind it.
    for (int k = 0; k < 30; k++) fill_circle(c, x + r.uniform(-78, 78), y + r.uniform(-78, 78), r.uniform(1, 3), rgb(255, 255, 230));
    fill_circle(c, x + 20, y + 10, 36, rgb(200, 140, 80));
    ring(c, x + 20, y + 10, 50, 5, rgb(230, 200, 150));
}
void star(canvas& c, float x, float y) {
    std::vector<std::pair<float, float>> p;
    for (int k = 0; k < 10; k++) {
        // Starting at -PI / 2 puts the first point straight up. Even corners lie at radius 80 and
        // odd ones at 32, 36 degrees apart, so k = 5 is the notch at the bottom.
        float a = -PI / 2 + k * PI / 5, rr = k % 2 ? 32 : 80;
        p.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    fill_polygon(c, p, rgb(250, 210, 40));
}
void jewel_ring(canvas& c, float x, float y) {
    ring(c, x, y + 20, 55, 14, rgb(230, 190, 60));
    // The gem is drawn over the band: its lower tip at y - 26 reaches below the ring's top, so the
    // two look joined.
    fill_polygon(c, {{x, y - 80}, {x + 26, y - 50}, {x, y - 26}, {x - 26, y - 50}}, rgb(140, 220, 250));
}
// A honey pot: drips over its lip, the dipper standing in it and a bee.
void honey(canvas& c, float x, float y) {
    // The dipper comes before the pot, whose body and neck then cover its lower part and make it
    // stand inside.
    line(c, x + 10, y - 30, x + 44, y - 84, 7, rgb(170, 110, 50));   // the dipper's stick
    for (int k = 0; k < 3; k++) fill_ellipse(c, x + 8 - k * 5, y - 28 + k * 8, 16, 7, rgb(190, 130, 60));
    fill_ellipse(c, x, y + 22, 70, 58, rgb(220, 140, 30));
    fill_ellipse(c, x - 22, y + 8, 16, 24, rgb(245, 180, 70));   // shine
    fill_round_rect(c, x - 44, y - 44, 88, 24, 8, rgb(190, 110, 20));
    fill_ellipse(c, x, y - 44, 44, 9, rgb(255, 196, 60));
    for (int k = 0; k < 3; k++) {   // drips down the neck
        float dx = -28 + k * 26;
        fill_rect(c, x + dx - 5, y - 44, 10, 18 + 10 * (k % 2), rgb(255, 196, 60));
        // The disc is centred on the lower end of its drip and rounds it off. The middle drip is
        // 28 long and the outer two 18, and the same 10 * (k % 2) must appear in both lines.
        fill_circle(c, x + dx, y - 26 + 10 * (k % 2), 5, rgb(255, 196, 60));
    }
    // the bee
    fill_ellipse(c, x + 58, y - 62, 10, 8, rgb(200, 220, 240));
    fill_ellipse(c, x + 70, y - 64, 10, 8, rgb(200, 220, 240));
    fill_ellipse(c, x + 64, y - 50, 14, 10, rgb(250, 200, 40));
    line(c, x + 60, y - 59, x + 60, y - 41, 4, ink);
    line(c, x + 68, y - 59, x + 68, y - 41, 4, ink);
    fill_circle(c, x + 78, y - 50, 6, ink);
}
// A crescent: the bite is cut out of the disc, so the clue's paper shows
// through it and no second disc (with an edge of its own) is drawn.
void moon(canvas& c, float x, float y) {
    with_cairo(c, [&](cairo_t* cr) {
        // The group is a separate transparent layer. Without it the clearing below would erase the
        // paper already on the canvas as well.
        cairo_push_group(cr);
        cairo_arc(cr, x, y, 72, 0, 2 * PI);
        cairo_colour(cr, rgb(250, 226, 120));
        cairo_fill_preserve(cr);
        cairo_colour(cr, rgb(200, 160, 60));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, x + 36, y - 20, 62, 0, 2 * PI);
        cairo_fill(cr);
        // The clear operator would stay in force and make the next stroke erase, so normal drawing
        // is restored first.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_arc(cr, x + 36, y - 20, 62, 0, 2 * PI);   // the crescent's inner edge
        // Successive clips intersect: what remains is the part of the bite that lies inside the
        // disc. The 4-pixel stroke along the bite thus keeps just its outer half and does not run
        // on beyond the moon.
        cairo_clip(cr);
        cairo_arc(cr, x, y, 70, 0, 2 * PI);
        cairo_clip(cr);
        cairo_arc(cr, x + 36, y - 20, 62, 0, 2 * PI);
        cairo_colour(cr, rgb(200, 160, 60));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Ending the group also restores the state saved when it began, so the clips no longer
        // apply when the layer is painted.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    });
    fill_circle(c, x - 40, y + 24, 6, rgb(230, 200, 100));   // craters
    fill_circle(c, x - 22, y + 48, 4, rgb(230, 200, 100));
    // The first spark lies in the bite and the second outside the disc, so both stand on the
    // paper.
    star_spark(c, x + 44, y - 14, 12);
    star_spark(c, x + 76, y + 34, 8);
}
void driver(canvas& c, float x, float y) {
    ring(c, x, y, 70, 14, rgb(60, 60, 66));
    fill_circle(c, x, y, 16, rgb(80, 80, 90));
    // The spokes are drawn after the hub and cross it; they end 6 pixels short of the ring's
    // radius of 70.
    line(c, x - 64, y, x + 64, y, 12, rgb(70, 70, 78));
    line(c, x, y, x, y + 64, 12, rgb(70, 70, 78));
}
void plank(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 90, y + 10}, {x + 80, y - 40}, {x + 90, y - 20}, {x - 80, y + 30}}, rgb(190, 140, 80));
    line(c, x - 80, y + 16, x + 80, y - 30, 2, rgb(150, 100, 50));
    fill_circle(c, x - 60, y + 10, 4, ink);
    fill_circle(c, x + 60, y - 26, 4, ink);
}
void crown(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 70, y + 40}, {x - 80, y - 40}, {x - 35, y}, {x, y - 60}, {x + 35, y}, {x + 80, y - 40},
                     {x + 70, y + 40}},
                 rgb(250, 200, 50));
    // The band covers the foot of the points, and the three jewels share its middle line at y +
    // 40.
    fill_rect(c, x - 70, y + 30, 140, 20, rgb(220, 160, 30));
    fill_circle(c, x, y + 40, 9, rgb(200, 30, 50));
    fill_circle(c, x - 40, y + 40, 7, rgb(40, 120, 200));
    fill_circle(c, x + 40, y + 40, 7, rgb(40, 160, 80));
}
// A heap of sand with a beach spade stuck in it and a bucket beside it (a
// spade drawn as a stick with a point read as an arrow).
void sand(canvas& c, float x, float y) {
    const uint32_t sand_colour = rgb(230, 200, 130);
    fill_ellipse(c, x, y + 50, 90, 60, sand_colour);
    gen_rng r(2126);
    for (int k = 0; k < 80; k++) fill_circle(c, x + r.uniform(-70, 70), y + r.uniform(10, 80), 1.6f, rgb(190, 160, 100));
    line(c, x + 24, y - 78, x + 24, y + 4, 7, rgb(200, 60, 40));   // the spade's handle, its grip and blade
    line(c, x + 10, y - 80, x + 38, y - 80, 8, rgb(200, 60, 40));
    fill_round_rect(c, x + 6, y - 2, 36, 40, 12, rgb(60, 120, 210));
    // Drawn in the heap's colour over the lower end of the blade, so it has to follow the spade.
    fill_ellipse(c, x + 24, y + 34, 34, 12, sand_colour);   // the blade is in the sand
    // the bucket, its handle arched over it
    for (int k = 0; k < 12; k++) {
        float a0 = PI + k * PI / 12, a1 = PI + (k + 1) * PI / 12;
        // Twelve short lines approximate the upper half circle. The bucket and its rim come
        // afterwards and cover the ends of the handle.
        line(c, x - 43 + 22 * std::cos(a0), y - 14 + 22 * std::sin(a0), x - 43 + 22 * std::cos(a1),
             y - 14 + 22 * std::sin(a1), 3, rgb(120, 90, 40));
    }
    fill_polygon(c, {{x - 66, y - 14}, {x - 20, y - 14}, {x - 26, y + 34}, {x - 60, y + 34}}, rgb(250, 200, 50));
    fill_ellipse(c, x - 43, y - 14, 23, 6, rgb(200, 150, 30));
}
void paper(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 63, y - 83}, {x + 41, y - 83}, {x + 63, y - 61}, {x + 63, y + 83}, {x - 63, y + 83}},
                 rgb(170, 160, 140));   // its edge, for the white sheet on the cream paper
    fill_polygon(c, {{x - 60, y - 80}, {x + 40, y - 80}, {x + 60, y - 60}, {x + 60, y + 80}, {x - 60, y + 80}},
                 rgb(250, 250, 244));
    // The fold fills in beside the cut corner, using the same two cut points as the sheet above.
    fill_polygon(c, {{x + 40, y - 80}, {x + 40, y - 60}, {x + 60, y - 60}}, rgb(210, 210, 200));
    for (int k = 0; k < 6; k++) line(c, x - 44, y - 50 + k * 22, x + 44, y - 50 + k * 22, 2, rgb(160, 180, 220));
}

// The left and the right picture of one clue; any function with the motif signature can be used,
// and several serve in more than one clue.
struct clue {
    motif a, b;
};

canvas paint_clue(const clue& q, int n) {
    canvas c(words_picture_w, words_picture_h);
    vertical_gradient(c, 0, 0, float(c.w), float(c.h), rgb(250, 244, 224), rgb(226, 214, 180));
    // The picture's number goes into the noise argument, so that the grain is not the same on all
    // clues.
    add_noise(c, 0, 0, float(c.w), float(c.h), 8, 2130 + n, 5);
    q.a(c, 118, 174);
    q.b(c, 346, 174);
    // The plus sign is centred at (232, 174), midway between the motifs at 118 and 346. It begins
    // at 218, so a left motif has about 100 pixels to its right before touching it; the cart's
    // shaft already uses 95 of them.
    line(c, 218, 174, 246, 174, 7, rgb(110, 80, 50));
    line(c, 232, 160, 232, 188, 7, rgb(110, 80, 50));
    lift_black(c);
    return c;
}

}  // namespace

GEN_MODULE(words) {
    canvas bgd(1024, 768);
    paint_background(bgd);
    lift_black(bgd);
    save_png(bgd, "images/words/bgd.png");
    // Unlike the background, the frame is not put through lift_black here; paint_frame has already
    // treated its gilt and left the opening black.
    save_png(paint_frame(), "images/words/frame.png");
    // The order fixes the file numbers: arch and bishop become 1.jpg, sand and paper 16.jpg.
    // Inserting or swapping entries therefore gives existing numbers other pictures.
    const clue clues[16] = {
        {arch, bishop}, {basket, ball}, {head, bulb},    {axe, stick},   {butter, fly},  {cart, wheel},
        {cork, screw},  {cross, road},  {court, ship},   {fork, lift},   {space, ship},  {star, jewel_ring},
        {honey, moon},  {screw, driver}, {plank, crown}, {sand, paper},
    };
    for (int n = 1; n <= 16; n++) save_jpg(paint_clue(clues[n - 1], n), "images/words/" + std::to_string(n) + ".jpg");
}
