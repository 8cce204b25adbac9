// The queens board: a wooden 6 x 6 board laid over scene 3, and the queen.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/cairo_bridge.h"
#include "gen/kit/gen.h"
#include "puzzles/queens_layout.h"

namespace {

// Paints two pictures and saves them as PNGs when the module runs: the chequered board, built up
// in layers from wood to squares to grain, and a single queen drawn as cairo paths. Both take
// their size from the shared layout constants, so the queen's canvas is exactly one square of the
// board.
constexpr int pitch = queens_pitch, border = queens_border;
constexpr int board = 2 * border + queens_size * pitch;   // 400

canvas paint_grid() {
    canvas c(board, board, rgb(92, 54, 26));
    // Noise goes on before the outline, so the border line stays unspeckled.
    add_noise(c, 0, 0, board, board, 14, 7101, 5.0f);
    rect_outline(c, 0.5f, 0.5f, board - 1.0f, board - 1.0f, 1.5f, rgb(210, 170, 90));
    for (int i = 0; i < queens_size; i++)
        for (int j = 0; j < queens_size; j++) {
            // Row plus column picks the shade: the top-left square (0 + 0) is light, its
            // neighbours (0 + 1) dark.
            bool light = (i + j) % 2 == 0;
            float x = float(border + pitch * j), y = float(border + pitch * i);
            fill_rect(c, x, y, pitch, pitch, light ? rgb(236, 214, 168) : rgb(150, 96, 52));
            // Each square gets its own seed, so the speckle doesn't repeat; row 2, column 3 uses
            // 7215. The factor 6 must not be smaller than the number of columns, or seeds would
            // recur.
            add_noise(c, x, y, pitch, pitch, light ? 10 : 14, 7200 + i * 6 + j, 10.0f);
            // the grain of the wood runs across each square
            for (int k = 0; k < 5; k++)
                line(c, x + 2, y + 8 + k * 12.0f + ((i * 7 + j * 3 + k) % 5), x + pitch - 2,
                     y + 10 + k * 12.0f + ((i * 5 + j + k) % 4), 1.0f, light ? rgb(220, 194, 146, 120)
                                                                              : rgb(126, 78, 40, 120));
        }
    lift_black(c);
    return c;
}

canvas paint_queen() {
    // Starts fully transparent because the closing loop sorts pixels by alpha: 99 or less becomes
    // pure black, 100 or more becomes opaque.
    canvas c(pitch, pitch, rgb(0, 0, 0, 0));
    with_cairo(c, [](cairo_t* cr) {
        auto body = [](cairo_t* cr) {
            // the crown's five points, the waist and the round base
            cairo_move_to(cr, 14, 20);
            cairo_line_to(cr, 21, 34);
            cairo_line_to(cr, 25, 14);
            cairo_line_to(cr, 30, 32);
            cairo_line_to(cr, 32.5, 11);
            cairo_line_to(cr, 35, 32);
            cairo_line_to(cr, 40, 14);
            cairo_line_to(cr, 44, 34);
            cairo_line_to(cr, 51, 20);
            cairo_line_to(cr, 45, 42);
            cairo_curve_to(cr, 45, 46, 49, 48, 50, 52);
            cairo_line_to(cr, 52, 57);
            cairo_line_to(cr, 13, 57);
            cairo_line_to(cr, 15, 52);
            cairo_curve_to(cr, 16, 48, 20, 46, 20, 42);
            cairo_close_path(cr);
        };
        cairo_fill_stroke(cr, body, rgb(196, 30, 48), rgb(255, 230, 150), 2.2);
        // Each ball is centred one unit above a crown point and drawn after the body, so it covers
        // the tip.
        for (auto [x, y] : {std::pair{14.0, 19.0}, {25.0, 13.0}, {32.5, 10.0}, {40.0, 13.0}, {51.0, 19.0}}) {
            // The captures are spelled out because C++17 lambdas can't capture structured bindings
            // by name.
            auto ball = [x = x, y = y](cairo_t* cr) { cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI); };
            cairo_fill_stroke(cr, ball, rgb(255, 214, 90), rgb(140, 90, 20), 1.0);
        }
        auto band = [](cairo_t* cr) { cairo_rectangle(cr, 17, 44, 31, 4); };
        // A transparent stroke of zero width leaves the band without an outline.
        cairo_fill_stroke(cr, band, rgb(255, 214, 90), rgb(0, 0, 0, 0), 0);
    });
    // Transparent stays the masked black; everything drawn stays off it.
    for (uint32_t& p : c.px) p = (p >> 24) < 100 ? rgb(0, 0, 0) : not_black(p | 0xFF000000u);
    return c;
}

}  // namespace

GEN_MODULE(queens) {
    save_png(paint_grid(), "images/queens/grid.png");
    save_png(paint_queen(), "images/queens/queen.png");
}
