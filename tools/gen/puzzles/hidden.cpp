// The hidden-objects puzzle: seventy-one small things drawn with painted
// outlines, each saved under its own plain name (the name the message box
// asks for), a soft halo for each, and the full-screen clue.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/cairo_bridge.h"
#include "gen/kit/gen.h"

namespace {

// Draws small pictures from vector strokes and fills and writes them out as image files. The
// module at the end walks a table of names and painter functions; for each entry it hands a pen to
// the painter, crops the result to its visible pixels and builds a halo from that same cropped
// image. The painters work in a box of 100 units and know nothing of the final size, which is
// drawn from one seeded generator in table order. Within a painter the order of calls is the
// stacking order, since later paint covers earlier paint. The clue is painted apart from this,
// straight in pixels.
constexpr double PI = 3.14159265358979;
// Used for the outline in shape and tube and as the default colour of stroke and curve, so it has
// to be declared ahead of pen.
const uint32_t ink = rgb(50, 34, 24);

// A small drawing language over cairo for the objects, on a 100 x 100 box.
struct pen {
    // Borrowed, not owned: the pen neither creates nor destroys the context, so it must not
    // outlive the callback that supplied it.
    cairo_t* cr;
    // A path filled and outlined in ink `width` wide.
    void shape(const std::function<void()>& path, uint32_t fill, double width = 2.5) {
        // The context passed to the inner lambda is ignored, because the path builders already
        // hold the pen or its cr. A builder should just add to the path and leave filling and
        // stroking to this call. Callers pass width 0 when no outline is wanted, and fill 0, whose
        // alpha is zero, when the paint below must stay.
        cairo_fill_stroke(cr, [&](cairo_t*) { path(); }, fill, ink, width);
    }
    // Adds an ellipse to the current path.
    void ellipse_path(double cx, double cy, double rx, double ry) {
        // The circle is added under a stretched matrix, and the matrix is restored before anyone
        // strokes. Cairo keeps path points already transformed, so the ellipse stays stretched
        // while the outline keeps an even width. Neither radius may be zero, as that scale cannot
        // be inverted and puts the context into an error state. If the path already has a current
        // point, cairo_arc first draws a line from it to the ellipse.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_restore(cr);
    }
    void ellipse(double cx, double cy, double rx, double ry, uint32_t fill) {
        shape([&] { ellipse_path(cx, cy, rx, ry); }, fill);
    }
    void circle(double cx, double cy, double r, uint32_t fill) { ellipse(cx, cy, r, r, fill); }
    void box(double x, double y, double w, double h, uint32_t fill, double r = 0) {
        shape([&] {
            if (r <= 0) {
                cairo_rectangle(cr, x, y, w, h);
                return;
            }
            // Starts the outline without a line from any earlier point. The four arcs then run
            // clockwise on screen from the top right corner; cairo_arc joins each to the one
            // before with a straight side, and closing the path adds the left side. The radius
            // should be at most half the shorter side, or the arcs cross. At exactly half the ends
            // become half circles: the spoon's handle is 16 wide with r 8, so its left and right
            // arcs share the centre line x = 50.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
            cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
            cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
            cairo_close_path(cr);
        }, fill);
    }
    void poly(const std::vector<std::pair<double, double>>& p, uint32_t fill) {
        shape([&] {
            // The list must hold at least one point, since p[0] is read unchecked. Closing the
            // path gives the last corner a proper join, so callers don't repeat the first point.
            cairo_move_to(cr, p[0].first, p[0].second);
            for (size_t i = 1; i < p.size(); i++) cairo_line_to(cr, p[i].first, p[i].second);
            cairo_close_path(cr);
        }, fill);
    }
    void stroke(const std::vector<std::pair<double, double>>& p, double width, uint32_t colour = ink) {
        // Drops whatever path may be left over, so that the line begins at p[0]. Unlike shape,
        // this lays down one plain colour with no ink edge. The list must not be empty.
        cairo_new_path(cr);
        cairo_move_to(cr, p[0].first, p[0].second);
        for (size_t i = 1; i < p.size(); i++) cairo_line_to(cr, p[i].first, p[i].second);
        cairo_colour(cr, colour);
        cairo_set_line_width(cr, width);
        // Round caps reach half the width past both end points: the anchor's shaft ends at y = 84
        // with width 8, so its paint goes down to y = 88.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    void curve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, double width,
               uint32_t colour = ink) {
        // One cubic Bezier from (x0, y0) to (x3, y3). The two middle points pull the line towards
        // them but in general do not lie on it, so the bend is shallower than the numbers suggest.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
        cairo_colour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // A tube along a path: an ink stroke with a narrower coloured one on it, so
    // that crossing and joining tubes share one outline.
    void tube(const std::function<void()>& build, double width, uint32_t colour) {
        // The build function runs twice because cairo_stroke uses up the path, so it must add the
        // same path both times and not stroke it itself. The first pass inks the whole path 5
        // units wider, which leaves 2.5 units showing on either side. The second pass colours the
        // whole path, covering the ink where parts of it meet. Parts that should merge without a
        // seam therefore belong in one call.
        for (int pass = 0; pass < 2; pass++) {
            cairo_new_path(cr);
            build();
            cairo_colour(cr, pass ? colour : ink);
            cairo_set_line_width(cr, pass ? width : width + 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    }
    // Draws `body` only inside the path (for patterns on a shape).
    void inside(const std::function<void()>& build, const std::function<void()>& body) {
        // The saved state brings back the earlier clip, colour and line width afterwards; without
        // the restore, later drawing would stay cut to this shape. cairo_clip uses up the path, so
        // the body starts with an empty one. Patterns can cover the inner half of an outline
        // already drawn, which is why the feather, teapot and vase stroke theirs again afterwards.
        cairo_save(cr);
        cairo_new_path(cr);
        build();
        cairo_clip(cr);
        body();
        cairo_restore(cr);
    }
    void blob(const std::vector<double>& p, uint32_t fill) {   // a closed curve through control points
        shape([&] {
            cairo_move_to(cr, p[0], p[1]);
            // The list is a start point followed by six numbers per curve: two control points and
            // an end point. The apple has 20 numbers, so i takes 2, 8 and 14 and gives three
            // curves. Fewer than six numbers left at the end are ignored, and cairo_close_path
            // goes straight back to the start. The bound is written as i + 5 because subtracting
            // from the unsigned size would wrap round on a short list. At least two numbers are
            // needed.
            for (size_t i = 2; i + 5 < p.size() + 0; i += 6) cairo_curve_to(cr, p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4], p[i + 5]);
            cairo_close_path(cr);
        }, fill);
    }
};

// The name becomes the file name of both images, so it must be unique or a later object overwrites
// an earlier one. The painter is a plain function pointer, so the lambdas in the table cannot
// capture anything; they reach the colours below because those live at namespace scope.
struct object_art {
    const char* name;
    void (*paint)(pen&);
};

const uint32_t red = rgb(214, 60, 50), green = rgb(80, 160, 70), yellow = rgb(246, 206, 70), blue = rgb(70, 120, 210),
               brown = rgb(150, 96, 54), grey = rgb(160, 164, 170), white = rgb(246, 244, 236), orange = rgb(240, 140, 50),
               purple = rgb(150, 90, 190), pink = rgb(240, 150, 170), gold = rgb(230, 180, 60), dark = rgb(80, 80, 90),
               wood = rgb(176, 120, 70), sky = rgb(130, 190, 240);

// The position of an entry matters: sizes are drawn from the generator in this order, so putting
// an entry in the middle or moving one changes the size of the entries after it. The name must
// match its painter by hand, as nothing checks that.
const object_art objects[] = {
    {"anchor", [](pen& p) {
         p.stroke({{50, 18}, {50, 84}}, 8, dark);
         p.stroke({{34, 30}, {66, 30}}, 7, dark);
         p.curve(18, 62, 22, 90, 78, 90, 82, 62, 8, dark);
         p.circle(50, 14, 7, grey);
     }},
    {"apple", [](pen& p) {
         p.blob({50, 30, 80, 14, 96, 50, 72, 86, 62, 96, 38, 96, 28, 86, 4, 50, 20, 14, 50, 30}, red);
         p.stroke({{50, 30}, {54, 10}}, 4, brown);
         p.ellipse(64, 16, 10, 5, green);
     }},
    {"axe", [](pen& p) {
         p.stroke({{30, 92}, {62, 14}}, 8, wood);
         p.poly({{52, 14}, {88, 8}, {94, 40}, {60, 40}}, grey);
     }},
    {"ball", [](pen& p) {
         p.circle(50, 50, 40, white);
         p.curve(14, 40, 40, 56, 60, 56, 86, 40, 6, red);
         p.curve(20, 72, 40, 60, 60, 60, 80, 72, 6, blue);
     }},
    {"balloon", [](pen& p) {
         p.ellipse(50, 38, 28, 34, red);
         p.poly({{46, 72}, {54, 72}, {50, 78}}, red);
         p.curve(50, 78, 40, 86, 60, 92, 50, 100, 2);
     }},
    {"banana", [](pen& p) {
         p.blob({12, 40, 20, 80, 70, 90, 92, 56, 80, 78, 30, 74, 12, 40}, yellow);
         p.stroke({{10, 38}, {14, 36}}, 5, brown);
     }},
    {"basket", [](pen& p) {
         p.curve(22, 46, 22, 4, 78, 4, 78, 46, 6, wood);
         p.poly({{10, 46}, {90, 46}, {78, 90}, {22, 90}}, wood);
         // Four weave lines at y = 58, 68, 78 and 88, each 2 units shorter at either end than the
         // one above, following the basket's narrowing sides.
         for (int k = 0; k < 4; k++) p.stroke({{14.0 + k * 2, 58.0 + k * 10}, {86.0 - k * 2, 58.0 + k * 10}}, 2);
     }},
    {"bell", [](pen& p) {
         p.blob({50, 10, 76, 10, 74, 60, 90, 76, 60, 80, 40, 80, 10, 76, 26, 60, 24, 10, 50, 10}, gold);
         p.circle(50, 84, 8, gold);
     }},
    {"boat", [](pen& p) {
         p.poly({{6, 64}, {94, 64}, {78, 88}, {22, 88}}, brown);
         p.stroke({{50, 64}, {50, 8}}, 4, wood);
         p.poly({{54, 10}, {86, 56}, {54, 56}}, white);
     }},
    {"bone", [](pen& p) {
         p.box(24, 42, 52, 16, white, 6);
         // The knobs come after the shaft so that their fill hides its ends and corners.
         for (auto [x, y] : std::vector<std::pair<double, double>>{{22, 40}, {22, 60}, {78, 40}, {78, 60}}) p.circle(x, y, 10, white);
     }},
    {"book", [](pen& p) {
         p.box(18, 14, 64, 76, blue, 4);
         p.box(26, 22, 48, 20, white);
         p.stroke({{24, 90}, {24, 14}}, 3);
     }},
    {"boot", [](pen& p) {
         p.poly({{30, 8}, {58, 8}, {58, 64}, {92, 70}, {92, 90}, {24, 90}, {30, 60}}, brown);
         p.stroke({{30, 20}, {58, 20}}, 3);
     }},
    {"bottle", [](pen& p) {
         p.poly({{42, 8}, {58, 8}, {58, 30}, {72, 44}, {72, 92}, {28, 92}, {28, 44}, {42, 30}}, rgb(90, 170, 120));
         p.box(32, 54, 36, 22, white);
     }},
    {"bucket", [](pen& p) {
         // The handle goes first so that the bucket covers its lower ends, and the ellipse goes
         // last so that the open rim lies over the front.
         p.curve(16, 34, 20, 0, 80, 0, 84, 34, 4, dark);
         p.poly({{14, 34}, {86, 34}, {76, 92}, {24, 92}}, grey);
         p.ellipse(50, 34, 36, 7, rgb(200, 204, 210));
     }},
    {"butterfly", [](pen& p) {
         p.ellipse(30, 36, 22, 20, orange);
         p.ellipse(70, 36, 22, 20, orange);
         p.ellipse(34, 68, 15, 15, yellow);
         p.ellipse(66, 68, 15, 15, yellow);
         p.ellipse(50, 52, 5, 30, dark);
         p.curve(48, 22, 44, 10, 38, 8, 34, 6, 2);
         p.curve(52, 22, 56, 10, 62, 8, 66, 6, 2);
     }},
    {"cake", [](pen& p) {
         p.box(14, 46, 72, 44, pink, 6);
         p.box(14, 46, 72, 14, white, 6);
         p.box(46, 20, 8, 26, yellow);
         p.ellipse(50, 14, 5, 8, orange);
     }},
    {"candle", [](pen& p) {
         p.box(36, 30, 28, 62, white, 3);
         p.ellipse(50, 16, 8, 13, orange);
         p.stroke({{50, 24}, {50, 30}}, 2);
     }},
    {"carrot", [](pen& p) {
         p.poly({{30, 26}, {70, 26}, {52, 96}}, orange);
         p.ellipse(42, 14, 8, 14, green);
         p.ellipse(58, 14, 8, 14, green);
     }},
    {"castle", [](pen& p) {
         p.poly({{12, 90}, {12, 24}, {24, 24}, {24, 34}, {36, 34}, {36, 24}, {64, 24}, {64, 34}, {76, 34}, {76, 24}, {88, 24}, {88, 90}}, grey);
         p.box(40, 60, 20, 30, brown, 8);
     }},
    {"chair", [](pen& p) {
         p.box(24, 8, 52, 44, wood, 4);
         p.box(18, 50, 64, 12, wood);
         p.stroke({{24, 62}, {24, 94}}, 6, brown);
         p.stroke({{76, 62}, {76, 94}}, 6, brown);
     }},
    {"cheese", [](pen& p) {
         p.poly({{8, 78}, {92, 78}, {92, 40}, {8, 64}}, yellow);
         p.circle(40, 66, 6, rgb(220, 176, 50));
         p.circle(70, 56, 5, rgb(220, 176, 50));
     }},
    {"cherries", [](pen& p) {
         p.curve(30, 66, 40, 30, 56, 14, 70, 8, 3, green);
         p.curve(70, 66, 70, 40, 70, 20, 70, 8, 3, green);
         p.circle(30, 74, 16, red);
         p.circle(70, 74, 16, red);
     }},
    {"clock", [](pen& p) {
         p.circle(50, 50, 42, white);
         p.stroke({{50, 50}, {50, 22}}, 4);
         p.stroke({{50, 50}, {70, 58}}, 4);
         // Twelve dots 30 degrees apart on a circle of radius 34. With y pointing down, k = 0 is
         // at three o'clock and k = 3 at the bottom, (50, 84).
         for (int k = 0; k < 12; k++) p.circle(50 + 34 * std::cos(k * PI / 6), 50 + 34 * std::sin(k * PI / 6), 2, dark);
     }},
    {"comb", [](pen& p) {
         p.box(8, 30, 84, 16, purple, 4);
         // Ten teeth, 4 wide with gaps of 4. They start at y = 44, inside the bar that ends at y =
         // 46, so no gap opens between bar and teeth. The last one spans x = 84 to 88, within the
         // bar's right end at 92.
         for (int k = 0; k < 10; k++) p.box(12 + k * 8, 44, 4, 28, purple);
     }},
    {"crown", [](pen& p) {
         p.poly({{10, 80}, {10, 26}, {30, 50}, {50, 18}, {70, 50}, {90, 26}, {90, 80}}, gold);
         p.circle(50, 62, 7, red);
     }},
    {"cup", [](pen& p) {
         // Painted before the body so that the cup hides the ends of its handle.
         p.curve(76, 40, 100, 40, 100, 70, 72, 72, 6, blue);
         p.poly({{16, 28}, {80, 28}, {72, 86}, {24, 86}}, blue);
         p.ellipse(48, 28, 32, 6, white);
     }},
    {"diamond", [](pen& p) {
         p.poly({{26, 18}, {74, 18}, {94, 40}, {50, 90}, {6, 40}}, sky);
         p.stroke({{6, 40}, {94, 40}}, 2);
         p.stroke({{38, 18}, {30, 40}, {50, 90}, {70, 40}, {62, 18}}, 2);
     }},
    {"drum", [](pen& p) {
         p.box(14, 30, 72, 50, red, 4);
         p.ellipse(50, 30, 36, 10, white);
         p.stroke({{14, 34}, {32, 80}, {50, 34}, {68, 80}, {86, 34}}, 2.5, gold);
         p.stroke({{60, 4}, {40, 26}}, 4, wood);
     }},
    {"egg", [](pen& p) { p.blob({50, 8, 80, 8, 86, 90, 50, 92, 14, 90, 20, 8, 50, 8}, rgb(250, 240, 220)); }},
    {"envelope", [](pen& p) {
         p.box(8, 24, 84, 56, white, 3);
         p.stroke({{8, 26}, {50, 58}, {92, 26}}, 3);
     }},
    // A feather: a broad vane with its fine slanting barbs and two splits in
    // its edge, the bare quill standing out below.
    {"feather", [](pen& p) {
         cairo_t* cr = p.cr;
         // the shaft runs from (22, 80) to the tip (86, 8); n points to its right
         const double ax = 22, ay = 80, dx = 64, dy = -72, len = std::sqrt(dx * dx + dy * dy);
         // The unit vector u points along the shaft and n across it. The length is about 96.3, so
         // u is about (0.66, -0.75) and n about (0.75, 0.66), which is right and down on screen.
         // Offsets given in u and n keep the feather's shape if the shaft's end points are
         // changed.
         const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
         // Gives the point on the vane's edge at t, from 0 at the base to 1 at the tip; side is 1
         // for the right edge and -1 for the left.
         auto edge = [&](double t, double side) {
             // The width falls to almost nothing at both ends, so the two edges meet there.
             // Raising t to 0.7 moves the widest place towards the base, to about t = 0.37, where
             // the right half is 22 wide and the left 17. At t = 1 the sine is a tiny positive
             // number because PI is cut off just below the true value; were it rounded up, the
             // sine would be negative and the fractional pow would give NaN.
             double w = (side > 0 ? 22 : 17) * std::pow(std::sin(PI * std::pow(t, 0.7)), 0.6);
             // The factor is 0.4 in the middle of a split and grows to 0.4 + 12 * 0.05 = 1 at its
             // ends, so the notch joins the edge without a jump. The edge is sampled in steps of
             // 1/48, so a split much narrower than this could fall between samples. The two sides
             // split at different places, 0.42 and 0.62.
             if (side > 0 && std::abs(t - 0.42) < 0.05) w *= 0.4 + 12 * std::abs(t - 0.42);   // the splits
             if (side < 0 && std::abs(t - 0.62) < 0.05) w *= 0.4 + 12 * std::abs(t - 0.62);
             return std::pair<double, double>{ax + dx * t + nx * w * side, ay + dy * t + ny * w * side};
         };
         // Goes up the right edge and back down the left, giving one closed outline. It is kept as
         // a function because the fill, the clip and the final outline each need the same path
         // anew.
         auto vane = [&] {
             for (int k = 0; k <= 48; k++) {
                 auto [x, y] = edge(k / 48.0, 1);
                 if (k == 0) cairo_move_to(cr, x, y);
                 else cairo_line_to(cr, x, y);
             }
             for (int k = 48; k >= 0; k--) {
                 auto [x, y] = edge(k / 48.0, -1);
                 cairo_line_to(cr, x, y);
             }
             cairo_close_path(cr);
         };
         // The vane is painted in three steps: the fill without an outline, the barbs clipped to
         // it, then the outline with an empty fill. Drawing the outline first would let the barbs
         // run over its inner half.
         p.shape(vane, rgb(236, 226, 250), 0);
         p.inside(vane, [&] {
             // The first and last steps are left out, so no barb starts right at the base or the
             // tip. Each barb goes 28 units sideways and 14 forward; 28 is more than the widest
             // half of 22, so the barbs run past the edge and the clip trims them to it.
             for (int k = 1; k < 26; k++) {
                 double t = k / 26.0, bx = ax + dx * t, by = ay + dy * t;
                 p.stroke({{bx, by}, {bx + nx * 28 + ux * 14, by + ny * 28 + uy * 14}}, 1.2, rgb(140, 110, 180));
                 p.stroke({{bx, by}, {bx - nx * 28 + ux * 14, by - ny * 28 + uy * 14}}, 1.2, rgb(140, 110, 180));
             }
         });
         p.shape(vane, 0, 2.5);
         // The quill comes last, over the barbs' inner ends. It starts below the vane's base and
         // stops at 95 percent of the shaft, about (82.8, 11.6), just short of the tip.
         p.tube([&] {
             cairo_move_to(cr, 8, 96);
             cairo_line_to(cr, ax + dx * 0.95, ay + dy * 0.95);
         }, 3, white);
     }},
    {"fish", [](pen& p) {
         p.blob({20, 50, 40, 20, 70, 24, 80, 50, 70, 76, 40, 80, 20, 50}, orange);
         p.poly({{78, 50}, {96, 30}, {96, 70}}, orange);
         p.circle(34, 46, 4, dark);
     }},
    {"flag", [](pen& p) {
         p.stroke({{20, 96}, {20, 8}}, 5, brown);
         // The list has 16 numbers: the start, two curves and two left over, which blob ignores.
         // The closing line from (22, 46) to (22, 10) makes the straight edge beside the pole.
         p.blob({22, 10, 50, 0, 60, 24, 90, 14, 84, 38, 60, 50, 22, 46, 22, 10}, red);
     }},
    {"flower", [](pen& p) {
         p.stroke({{50, 56}, {50, 98}}, 5, green);
         for (int k = 0; k < 6; k++) p.circle(50 + 18 * std::cos(k * PI / 3), 36 + 18 * std::sin(k * PI / 3), 12, pink);
         p.circle(50, 36, 10, yellow);
     }},
    // A fork: four broad outlined tines and a coloured handle, so that it shows
    // on the busy picture.
    {"fork", [](pen& p) {
         cairo_t* cr = p.cr;
         p.shape([cr] {
             cairo_move_to(cr, 28, 40);
             double x = 28;
             // Each turn draws one tine 8 wide, and the first three also draw the gap of 4.7 after
             // it, whose floor is at y = 30. The tines end at x = 28 + 4 * 8 + 3 * 4.7 = 74.1, so
             // the next line, to (72, 40), leans slightly inwards.
             for (int k = 0; k < 4; k++) {
                 cairo_line_to(cr, x, 6);
                 cairo_line_to(cr, x + 8, 6);
                 x += 8;
                 if (k < 3) {
                     cairo_line_to(cr, x, 30);
                     cairo_line_to(cr, x + 4.7, 30);
                     x += 4.7;
                 }
             }
             cairo_line_to(cr, 72, 40);
             cairo_curve_to(cr, 72, 52, 58, 54, 56, 64);
             cairo_line_to(cr, 44, 64);
             cairo_curve_to(cr, 42, 54, 28, 52, 28, 40);
             cairo_close_path(cr);
         }, rgb(222, 226, 234), 3);
         p.stroke({{33, 12}, {33, 40}}, 2, white);
         // The handle starts at y = 58 and is wider than the neck, so it hides the neck's lower
         // end at y = 64.
         p.box(41, 58, 18, 40, rgb(40, 110, 210), 8);
         p.stroke({{46, 66}, {46, 90}}, 2.5, rgb(150, 190, 250));
     }},
    {"glasses", [](pen& p) {
         p.circle(28, 54, 18, sky);
         p.circle(72, 54, 18, sky);
         p.stroke({{46, 50}, {54, 50}}, 4);
         p.stroke({{10, 50}, {2, 36}}, 4);
         p.stroke({{90, 50}, {98, 36}}, 4);
     }},
    {"hammer", [](pen& p) {
         p.stroke({{50, 96}, {50, 30}}, 9, wood);
         p.box(20, 14, 60, 22, dark, 3);
     }},
    {"hat", [](pen& p) {
         p.ellipse(50, 76, 46, 12, dark);
         p.box(26, 20, 48, 58, dark, 6);
         p.box(26, 58, 48, 10, red);
     }},
    {"heart", [](pen& p) { p.blob({50, 30, 50, 4, 96, 10, 90, 40, 84, 62, 60, 78, 50, 94, 40, 78, 16, 62, 10, 40, 4, 10, 50, 4, 50, 30}, red); }},
    // A horseshoe, open at the top (the magnet opens downward): broad iron
    // with its row of nail holes and a shine.
    {"horseshoe", [](pen& p) {
         cairo_t* cr = p.cr;
         // The inner edge is traced with cairo_arc_negative from PI to 0, which passes through the
         // bottom at (50, 74); the outer edge comes back with cairo_arc from 0 to PI through (50,
         // 96). Swapping either call would send its arc over the top and close the opening.
         auto shoe = [cr] {
             cairo_move_to(cr, 6, 8);
             cairo_line_to(cr, 28, 8);
             cairo_line_to(cr, 30, 54);
             cairo_arc_negative(cr, 50, 54, 20, PI, 0);
             cairo_line_to(cr, 72, 8);
             cairo_line_to(cr, 94, 8);
             cairo_line_to(cr, 92, 54);
             cairo_arc(cr, 50, 54, 42, 0, PI);
             cairo_close_path(cr);
         };
         p.shape(shoe, rgb(120, 128, 146), 3);
         // The shine is 4 wide on radius 37, so it ends at radius 39, while the 3 wide outline on
         // radius 42 begins at 40.5. They don't touch on the curve, so the outline is not drawn
         // again here.
         p.inside(shoe, [&] {
             cairo_new_path(cr);
             cairo_arc(cr, 50, 54, 37, 0.1, PI - 0.1);
             cairo_colour(cr, rgb(190, 198, 214));
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
         });
         // Eight nail holes on radius 31, the middle of the iron between radii 20 and 42, spread
         // from 0.08 to 0.92 of the half circle. The first and last are lifted by 14 onto the
         // straight arms, from about y = 61.7 to 47.7, to continue the two rows added below.
         for (int k = 0; k < 8; k++) {
             double a = PI * (0.08 + 0.84 * k / 7.0);
             double x = 50 + 31 * std::cos(a), y = 54 + 31 * std::sin(a);
             if (k == 0 || k == 7) y -= 14;
             p.box(x - 2.5, y - 2.5, 5, 5, rgb(40, 40, 48), 1);
         }
         for (double y : {26.0, 40.0}) {
             p.box(14.5, y - 2.5, 5, 5, rgb(40, 40, 48), 1);
             p.box(80.5, y - 2.5, 5, 5, rgb(40, 40, 48), 1);
         }
     }},
    {"house", [](pen& p) {
         p.box(18, 44, 64, 48, white);
         p.poly({{8, 48}, {50, 10}, {92, 48}}, red);
         p.box(42, 62, 16, 30, brown);
         p.box(24, 54, 12, 12, sky);
     }},
    // A kettle for the stove: a wide red body, its handle arched over the lid
    // and a spout rising from low on its side (unlike the teapot's).
    {"kettle", [](pen& p) {
         cairo_t* cr = p.cr;
         // The handle and the spout come before the body, which hides the spout's foot between x =
         // 76 and 84. The lid and its knob follow on top of the body.
         p.tube([cr] {
             cairo_move_to(cr, 28, 40);
             cairo_curve_to(cr, 26, 6, 74, 6, 72, 40);
         }, 7, rgb(50, 50, 56));
         p.shape([cr] {   // the spout
             cairo_move_to(cr, 76, 76);
             cairo_line_to(cr, 94, 46);
             cairo_line_to(cr, 99, 50);
             cairo_line_to(cr, 84, 84);
             cairo_close_path(cr);
         }, rgb(200, 60, 50));
         p.box(92, 42, 8, 6, rgb(50, 50, 56), 1);   // the whistle
         p.shape([cr] {   // the body
             cairo_move_to(cr, 30, 38);
             cairo_line_to(cr, 70, 38);
             cairo_curve_to(cr, 84, 52, 92, 70, 92, 84);
             cairo_curve_to(cr, 92, 92, 88, 94, 80, 94);
             cairo_line_to(cr, 20, 94);
             cairo_curve_to(cr, 12, 94, 8, 92, 8, 84);
             cairo_curve_to(cr, 8, 70, 16, 52, 30, 38);
             cairo_close_path(cr);
         }, rgb(220, 62, 50));
         p.stroke({{22, 80}, {26, 60}}, 5, rgb(250, 160, 150));   // shine
         p.ellipse(50, 38, 20, 5, rgb(200, 200, 210));
         p.circle(50, 32, 5, rgb(50, 50, 56));
     }},
    {"key", [](pen& p) {
         p.circle(24, 50, 16, gold);
         // The hole is white paint, not a see-through gap, so nothing behind the key shows through
         // it. The same goes for the ring below.
         p.circle(24, 50, 6, white);
         p.box(38, 46, 56, 9, gold);
         p.box(74, 54, 6, 14, gold);
         p.box(86, 54, 6, 10, gold);
     }},
    {"kite", [](pen& p) {
         p.poly({{50, 4}, {80, 40}, {50, 76}, {20, 40}}, yellow);
         p.stroke({{50, 4}, {50, 76}}, 2);
         p.stroke({{20, 40}, {80, 40}}, 2);
         p.curve(50, 76, 40, 86, 60, 90, 46, 100, 2.5, red);
     }},
    {"ladder", [](pen& p) {
         p.stroke({{28, 4}, {28, 96}}, 6, wood);
         p.stroke({{72, 4}, {72, 96}}, 6, wood);
         for (int k = 0; k < 5; k++) p.stroke({{28, 14.0 + k * 18}, {72, 14.0 + k * 18}}, 5, wood);
     }},
    {"lamp", [](pen& p) {
         p.poly({{26, 10}, {74, 10}, {88, 48}, {12, 48}}, yellow);
         p.stroke({{50, 48}, {50, 84}}, 6, dark);
         p.box(26, 84, 48, 10, dark, 3);
     }},
    {"leaf", [](pen& p) {
         p.blob({10, 90, 10, 30, 60, 4, 92, 8, 90, 50, 60, 90, 10, 90}, green);
         p.curve(10, 90, 40, 60, 60, 40, 90, 10, 2.5);
     }},
    {"lemon", [](pen& p) {
         p.ellipse(50, 50, 38, 28, yellow);
         p.ellipse(10, 50, 5, 5, yellow);
         p.ellipse(90, 50, 5, 5, yellow);
     }},
    {"lock", [](pen& p) {
         p.curve(28, 46, 28, 0, 72, 0, 72, 46, 8, grey);
         p.box(16, 44, 68, 50, gold, 6);
         p.circle(50, 64, 6, dark);
         p.box(47, 64, 6, 16, dark);
     }},
    {"magnet", [](pen& p) {
         p.curve(26, 80, 20, 10, 80, 10, 74, 80, 16, red);
         p.box(16, 78, 20, 14, white);
         p.box(64, 78, 20, 14, white);
     }},
    {"moon", [](pen& p) { p.blob({60, 6, 10, 14, 10, 90, 64, 94, 30, 74, 30, 26, 60, 6}, rgb(250, 234, 150)); }},
    {"mushroom", [](pen& p) {
         p.box(38, 50, 24, 42, white, 8);
         p.blob({6, 54, 6, 0, 94, 0, 94, 54, 60, 50, 40, 50, 6, 54}, red);
         p.circle(34, 28, 6, white);
         p.circle(62, 22, 7, white);
         p.circle(74, 40, 5, white);
     }},
    {"pear", [](pen& p) {
         p.blob({50, 14, 66, 14, 64, 44, 84, 66, 86, 100, 14, 100, 16, 66, 36, 44, 34, 14, 50, 14}, rgb(190, 210, 80));
         p.stroke({{50, 14}, {54, 2}}, 4, brown);
     }},
    {"pencil", [](pen& p) {
         p.poly({{14, 76}, {70, 20}, {84, 34}, {28, 90}}, yellow);
         p.poly({{14, 76}, {28, 90}, {6, 98}}, rgb(240, 210, 170));
         p.poly({{70, 20}, {78, 12}, {92, 26}, {84, 34}}, pink);
     }},
    {"ring", [](pen& p) {
         p.ellipse(50, 62, 30, 28, gold);
         p.ellipse(50, 62, 20, 18, white);
         p.poly({{40, 22}, {60, 22}, {66, 32}, {50, 42}, {34, 32}}, sky);
     }},
    {"rocket", [](pen& p) {
         p.blob({50, 4, 70, 20, 70, 60, 68, 80, 50, 80, 32, 80, 30, 60, 30, 20, 50, 4}, white);
         p.poly({{32, 60}, {14, 86}, {32, 80}}, red);
         p.poly({{68, 60}, {86, 86}, {68, 80}}, red);
         p.circle(50, 38, 9, sky);
         p.ellipse(50, 90, 8, 8, orange);
     }},
    // Scissors: two broad pointed steel blades crossed at their screw, open,
    // with red finger rings below.
    {"scissors", [](pen& p) {
         cairo_t* cr = p.cr;
         const uint32_t steel = rgb(214, 220, 230), handle = rgb(220, 50, 40);
         // Everything sideways is multiplied by side and measured from x = 50, so 1 and -1 give
         // mirror images. For side 1 the foot is at x = 38 and the tip at x = 76, so the blades
         // cross near the screw.
         auto blade = [&](double side) {   // side 1: the blade whose tip is at the right
             p.shape([&] {
                 cairo_move_to(cr, 50 - side * 12, 64);
                 cairo_line_to(cr, 50 + side * 26, 4);
                 cairo_curve_to(cr, 50 + side * 26, 20, 50 + side * 16, 42, 50 + side * 8, 60);
                 cairo_close_path(cr);
             }, steel);
             p.stroke({{50 + side * 4, 50}, {50 + side * 22, 14}}, 1.5, white);
         };
         // Takes the opposite sign to the blade: the ring at x = 25 belongs to the blade whose tip
         // points right. The new sub path keeps cairo_arc from drawing a line from the shank's end
         // to the ring's starting point, while one tube call still lets shank and ring share an
         // outline.
         auto rings = [&](double side) {
             p.tube([&] {
                 cairo_move_to(cr, 50 - side * 8, 60);
                 cairo_line_to(cr, 50 - side * 16, 70);
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, 50 - side * 25, 82, 12, 0, 2 * PI);
             }, 7, handle);
         };
         // One half is finished before the other starts, so the second blade lies wholly over the
         // first. The screw goes on top of both.
         rings(1);
         blade(1);
         rings(-1);
         blade(-1);
         p.circle(50, 54, 4.5, rgb(120, 124, 134));
     }},
    {"shell", [](pen& p) {
         p.blob({50, 92, 10, 80, 0, 40, 50, 10, 100, 40, 90, 80, 50, 92}, pink);
         // Five ribs fan out from (50, 90). Their upper ends lie at x = 14, 32, 50, 68 and 86, and
         // the outer ones stop lower, at y = 38, 30 and 22 for k = 2, 1 and 0, to follow the
         // rounded top.
         for (int k = -2; k <= 2; k++) p.stroke({{50, 90}, {50.0 + k * 18, 22.0 + std::abs(k) * 8}}, 2);
     }},
    {"sock", [](pen& p) {
         p.poly({{30, 6}, {60, 6}, {60, 60}, {86, 70}, {86, 92}, {40, 92}, {30, 70}}, purple);
         p.box(30, 6, 30, 12, white);
     }},
    // A spoon: an egg-shaped bowl (not a round lens), narrowing into a long
    // handle with a coloured end.
    {"spoon", [](pen& p) {
         cairo_t* cr = p.cr;
         p.shape([cr] {
             cairo_move_to(cr, 50, 2);
             cairo_curve_to(cr, 66, 2, 72, 16, 70, 28);
             cairo_curve_to(cr, 68, 40, 58, 46, 54, 52);
             cairo_line_to(cr, 54, 72);
             cairo_line_to(cr, 46, 72);
             cairo_line_to(cr, 46, 52);
             cairo_curve_to(cr, 42, 46, 32, 40, 30, 28);
             cairo_curve_to(cr, 28, 16, 34, 2, 50, 2);
             cairo_close_path(cr);
         }, rgb(222, 226, 234), 3);
         p.shape([cr] {   // the shadow in the hollow of the bowl
             cairo_move_to(cr, 62, 10);
             cairo_curve_to(cr, 70, 20, 66, 36, 52, 44);
             cairo_curve_to(cr, 60, 34, 64, 22, 62, 10);
             cairo_close_path(cr);
         }, rgb(170, 176, 190), 0);
         p.ellipse(41, 20, 4, 10, white);
         // Covers the end of the neck, which runs down to y = 72, so the steel seems to go into
         // the coloured handle.
         p.box(42, 64, 16, 34, rgb(230, 120, 30), 8);
         p.stroke({{47, 70}, {47, 92}}, 2.5, rgb(255, 200, 140));
     }},
    {"star", [](pen& p) {
         std::vector<std::pair<double, double>> s;
         for (int k = 0; k < 10; k++) {
             // Tips and notches take turns every 36 degrees, at radius 46 for even k and 20 for
             // odd k. Starting at -PI / 2 puts the first tip straight up, at (50, 8).
             double a = -PI / 2 + k * PI / 5, r = k % 2 ? 20 : 46;
             s.push_back({50 + r * std::cos(a), 54 + r * std::sin(a)});
         }
         p.poly(s, yellow);
     }},
    {"strawberry", [](pen& p) {
         p.blob({50, 24, 90, 14, 90, 50, 50, 96, 10, 50, 10, 14, 50, 24}, red);
         p.poly({{30, 20}, {50, 6}, {70, 20}, {50, 30}}, green);
         // The remainder gives the column and the integer division the row: x = 30, 50, 70 and y =
         // 42, 62.
         for (int k = 0; k < 6; k++) p.circle(30 + (k % 3) * 20, 42 + (k / 3) * 20, 2, yellow);
     }},
    {"sun", [](pen& p) {
         for (int k = 0; k < 8; k++)
             p.stroke({{50 + 32 * std::cos(k * PI / 4), 50 + 32 * std::sin(k * PI / 4)},
                       {50 + 46 * std::cos(k * PI / 4), 50 + 46 * std::sin(k * PI / 4)}}, 6, orange);
         p.circle(50, 50, 26, yellow);
     }},
    {"sword", [](pen& p) {
         p.poly({{46, 6}, {54, 6}, {56, 66}, {44, 66}}, grey);
         p.box(28, 64, 44, 8, gold, 3);
         p.box(45, 72, 10, 22, brown);
     }},
    // A china teapot: a round white body with blue flowers, the loop handle at
    // one side, the curved spout at the other, a lid with its knob.
    {"teapot", [](pen& p) {
         cairo_t* cr = p.cr;
         const uint32_t china = rgb(250, 250, 244), cobalt = rgb(40, 80, 190);
         // From PI / 2 to 3 * PI / 2 the arc covers the left half of the circle, as the handle
         // must. It is drawn before the body so that it sits behind it.
         p.tube([cr] { cairo_arc(cr, 20, 60, 16, PI / 2, 3 * PI / 2); }, 8, china);
         p.tube([cr] {   // the spout
             cairo_move_to(cr, 72, 74);
             cairo_curve_to(cr, 88, 70, 86, 46, 97, 36);
         }, 9, china);
         // Used three times, for the fill, the clip and the final outline, so that the decoration
         // ends exactly at the pot's edge.
         auto body = [&p] { p.ellipse_path(50, 64, 36, 30); };
         p.shape(body, china);
         p.inside(body, [&] {
             // The band is much wider than the pot, so the clip cuts off its inked ends and just
             // the lines above and below it remain.
             p.box(0, 40, 100, 6, cobalt, 0);
             for (auto [x, y] : std::vector<std::pair<double, double>>{{34, 64}, {66, 64}, {50, 80}}) {
                 for (int k = 0; k < 5; k++) p.circle(x + 6 * std::cos(k * 2 * PI / 5), y + 6 * std::sin(k * 2 * PI / 5), 3.5, cobalt);
                 p.circle(x, y, 2.5, yellow);
             }
         });
         // The flowers and the band may have covered the inner half of the outline, so it is drawn
         // again with an empty fill. The lid comes after this because it overlaps the body's top.
         p.shape(body, 0);
         p.shape([cr] {   // the lid
             cairo_move_to(cr, 28, 38);
             cairo_curve_to(cr, 30, 20, 70, 20, 72, 38);
             cairo_close_path(cr);
         }, china);
         p.circle(50, 18, 6, cobalt);
     }},
    {"tent", [](pen& p) {
         p.poly({{4, 90}, {50, 10}, {96, 90}}, orange);
         p.poly({{38, 90}, {50, 56}, {62, 90}}, dark);
     }},
    {"tree", [](pen& p) {
         p.box(42, 60, 16, 36, brown);
         p.circle(50, 40, 30, green);
         p.circle(30, 54, 16, green);
         p.circle(70, 54, 16, green);
     }},
    // A trumpet: mouthpiece, a straight pipe with its loop below, three valves
    // with their buttons, and the flared bell at the right.
    {"trumpet", [](pen& p) {
         cairo_t* cr = p.cr;
         // The second cairo_move_to begins the loop as a separate line within the same tube, so
         // pipe and loop are inked together and join without a dark line between them. The bell,
         // mouthpiece and valves are then laid over the pipe.
         p.tube([cr] {
             cairo_move_to(cr, 8, 40);
             cairo_line_to(cr, 70, 40);
             cairo_move_to(cr, 62, 40);
             cairo_line_to(cr, 62, 54);
             cairo_curve_to(cr, 62, 68, 58, 68, 50, 68);
             cairo_line_to(cr, 26, 68);
             cairo_curve_to(cr, 12, 68, 12, 40, 26, 40);
         }, 8, gold);
         p.shape([cr] {   // the bell
             cairo_move_to(cr, 64, 36);
             cairo_curve_to(cr, 82, 35, 90, 28, 96, 10);
             cairo_line_to(cr, 96, 70);
             cairo_curve_to(cr, 90, 52, 82, 45, 64, 44);
             cairo_close_path(cr);
         }, gold, 2.5);
         p.ellipse(96, 40, 4, 30, rgb(180, 120, 30));
         p.shape([cr] {   // the mouthpiece
             cairo_move_to(cr, 2, 31);
             cairo_line_to(cr, 12, 37);
             cairo_line_to(cr, 12, 43);
             cairo_line_to(cr, 2, 49);
             cairo_close_path(cr);
         }, rgb(200, 200, 210), 2.5);
         for (int k = 0; k < 3; k++) {
             double x = 33 + k * 11;
             p.box(x - 4, 26, 8, 38, gold, 2);
             p.box(x - 2, 16, 4, 11, rgb(200, 200, 210));
             p.ellipse(x, 15, 6, 3.5, white);
         }
     }},
    {"umbrella", [](pen& p) {
         p.blob({4, 50, 10, 4, 90, 4, 96, 50, 70, 42, 30, 42, 4, 50}, purple);
         p.stroke({{50, 8}, {50, 84}}, 4);
         p.curve(50, 84, 50, 98, 34, 98, 34, 86, 4);
     }},
    // A vase: flared lip, narrow neck, round belly and foot, with a painted band.
    {"vase", [](pen& p) {
         cairo_t* cr = p.cr;
         // Traced clockwise from the left of the lip, down the right side, across the foot and
         // back up. Left and right mirror each other about x = 50, so a change on one side needs
         // its twin: x = 90 on the belly pairs with x = 10.
         auto body = [cr] {
             cairo_move_to(cr, 28, 6);
             cairo_line_to(cr, 72, 6);
             cairo_curve_to(cr, 66, 12, 60, 16, 60, 26);
             cairo_curve_to(cr, 60, 36, 90, 40, 90, 62);
             cairo_curve_to(cr, 90, 80, 74, 86, 66, 88);
             cairo_line_to(cr, 72, 97);
             cairo_line_to(cr, 28, 97);
             cairo_line_to(cr, 34, 88);
             cairo_curve_to(cr, 26, 86, 10, 80, 10, 62);
             cairo_curve_to(cr, 10, 40, 40, 36, 40, 26);
             cairo_curve_to(cr, 40, 16, 34, 12, 28, 6);
             cairo_close_path(cr);
         };
         p.shape(body, rgb(222, 112, 52), 3);
         p.inside(body, [&] {
             p.box(0, 52, 100, 18, rgb(60, 40, 30), 0);
             std::vector<std::pair<double, double>> zig;
             // Eleven points 10 units apart swing between y = 67 and 55, which keeps the line
             // within the band from 52 to 70. It spans the whole box, and the clip ends it at the
             // vase's edge.
             for (int k = 0; k <= 10; k++) zig.push_back({k * 10.0, k % 2 ? 55.0 : 67.0});
             p.stroke(zig, 3, rgb(250, 230, 190));
             p.shape([&p] { p.ellipse_path(24, 79, 4, 6); }, rgb(250, 170, 110), 0);   // shine, without an outline
         });
         p.shape(body, 0, 3);
         p.ellipse(50, 7, 21, 4, rgb(120, 50, 20));   // the opening
     }},
    {"wheel", [](pen& p) {
         p.circle(50, 50, 44, wood);
         p.circle(50, 50, 34, rgb(250, 234, 200));
         for (int k = 0; k < 8; k++)
             p.stroke({{50, 50}, {50 + 34 * std::cos(k * PI / 4), 50 + 34 * std::sin(k * PI / 4)}}, 4, brown);
         p.circle(50, 50, 8, brown);
     }},
};
constexpr int object_count = int(sizeof objects / sizeof objects[0]);
// Stops the build when an entry is added or removed without changing this number too.
static_assert(object_count == 71, "the puzzle shows 71 objects");

// The painted object at its own size, cropped to its ink.
canvas paint_object(int i, int size) {
    // The 4 spare pixels on each side catch outlines and round caps that pass the edge of the 100
    // unit box, such as the balloon's string, which ends at y = 100. They are worth about 6 units
    // at size 64 and 4 at size 96.
    canvas c(size + 8, size + 8, 0);
    with_cairo(c, [&](cairo_t* cr) {
        cairo_translate(cr, 4, 4);
        // Line widths scale along with the shapes: an outline of 2.5 units is 1.6 pixels wide at
        // size 64 and 2.4 at size 96.
        cairo_scale(cr, size / 100.0, size / 100.0);
        pen p{cr};
        objects[i].paint(p);
    });
    // The box starts inside out, so the first visible pixel sets all four limits. A painter must
    // leave at least one such pixel; with none the box stays inside out and the width worked out
    // for the crop is 2 - c.w.
    int x1 = c.w, y1 = c.h, x2 = -1, y2 = -1;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if ((c.at(x, y) >> 24) > 0) {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    // Adds a border of one pixel round the drawing, and the + 3 is one for the inclusive range and
    // two for the border. With x1 = 10 and x2 = 60 the crop starts at 9 and is 53 wide, so it ends
    // at 61. The max keeps the start from going below zero.
    canvas out = crop(c, std::max(0, x1 - 1), std::max(0, y1 - 1), x2 - x1 + 3, y2 - y1 + 3);
    // Skips fully see-through pixels so that the empty surround stays exactly as it was.
    for (uint32_t& px : out.px)
        if ((px >> 24) != 0) px = not_black(px);
    return out;
}

// A halo 35 pixels wider than the object on every side.
canvas paint_glow(const canvas& obj) {
    // The 70 is twice the 35 used in the blit below, so the two must change together. To line up
    // with its object, the halo image has to be placed 35 pixels further left and higher.
    canvas g(obj.w + 70, obj.h + 70, 0);
    // The radius is half the longer side. A 60 by 90 object gives a 130 by 160 canvas, the centre
    // (65, 80) and a radius of 80.
    float cx = g.w / 2.0f, cy = g.h / 2.0f, r = std::max(g.w, g.h) / 2.0f;
    radial_gradient(g, cx, cy, r, rgb(255, 250, 200, 230), rgb(255, 230, 120, 0));
    blit(g, obj, 35, 35);
    return g;
}

// The clue: the rock of scene 61 with a way opening at its left.
canvas paint_clue() {
    canvas c(1024, 768, 0);
    vertical_gradient(c, 0, 0, 1024, 768, rgb(40, 30, 24), rgb(80, 60, 44));
    fill_round_rect(c, 162, 84, 700, 600, 30, rgb(70, 50, 34));
    // The card proper, 680 wide from x = 172, so its middle is at 172 + 340 = 512, where both
    // texts are centred. The darker rectangle before it shows as a rim of 10 pixels.
    fill_round_rect(c, 172, 94, 680, 580, 24, rgb(236, 220, 184));
    add_noise(c, 172, 94, 680, 580, 10, 1901, 18.0f);
    boulder(c, 470, 260, 260, 240, rgb(150, 140, 124), 1902);
    // The opening is painted first, and the path then covers its lower part from y = 470 and
    // widens towards the viewer.
    vertical_gradient(c, 260, 300, 170, 200, rgb(170, 210, 150), rgb(110, 160, 90));
    fill_polygon(c, {{300, 470}, {430, 470}, {470, 560}, {250, 560}}, rgb(210, 190, 150));
    // The shaft stops at x = 320, inside the arrowhead that spans 300 to 330, so they join without
    // a gap and the tip stays sharp.
    line(c, 460, 400, 320, 400, 10, rgb(190, 60, 40));
    fill_polygon(c, {{300, 400}, {330, 380}, {330, 420}}, rgb(190, 60, 40));
    text(c, "Every thing found!", 512, 120, 40, rgb(80, 52, 30), "serif-bold", true);
    // The caption shrinks until it fits the card with a margin (at 28 pixels it
    // ran past both edges).
    const std::string caption = "Beside the great rock a way opens to the left";
    // The limit is the card's 680 less 24 on both sides, 632 pixels, and must follow the card if
    // its width changes. The search stops at 12 whether or not the text fits by then, so a much
    // longer caption needs checking by eye.
    int size = 28;
    while (size > 12 && text_width(caption, size, "serif-bold") > 680 - 2 * 24) size--;
    text(c, caption, 512, 600, size, rgb(80, 52, 30), "serif-bold", true);
    // Comes last so that it also takes in the text and everything else painted above.
    lift_black(c);
    return c;
}

}  // namespace

GEN_MODULE(hidden) {
    // One generator serves the whole loop and gives one number per object, so a further draw
    // inside the loop would change the sizes of the objects after it.
    gen_rng r(1903);
    for (int i = 0; i < object_count; i++) {
        // The number sets the scale of the 100 unit box, not the size of the image, which is
        // cropped afterwards; a narrow object such as the candle comes out much smaller than its
        // number.
        canvas obj = paint_object(i, r.range(64, 96));
        std::string name = objects[i].name;
        save_png(obj, "images/hidden/objects/" + name + ".png");
        // Built from the cropped image just saved, not from a second painting, so object and halo
        // match pixel for pixel.
        save_png(paint_glow(obj), "images/hidden/glow/" + name + ".png");
    }
    save_jpg(paint_clue(), "images/hidden/clue.jpg", 90);
}
