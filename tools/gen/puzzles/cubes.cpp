// The cubes puzzle: the screen shown while the faces are cut, the crosses
// that show each cube's four click triangles (red on cube 1, whose left and
// top triangles roll every cube) and the clue.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/clue_card.h"

namespace {

constexpr int W = 1024, H = 768, cell = 128;

// The cross fills one 128-pixel cell corner to corner, so its two diagonals cut the cell into four
// triangles. The border is optional and shares the cross's colour.
canvas paint_cross(uint32_t colour, bool border) {
    canvas c(cell, cell, rgb(0, 0, 0, 0));
    line(c, 1, 1, cell - 1.0f, cell - 1.0f, 1.6f, colour);
    line(c, cell - 1.0f, 1, 1, cell - 1.0f, 1.6f, colour);
    if (border) rect_outline(c, 1, 1, cell - 2.0f, cell - 2.0f, 2.5f, colour);
    // Smoothed line edges come out part transparent; this step leaves no partial alpha. Pixels
    // under 90 of 255 turn plain black, and the rest are made opaque and passed through not_black,
    // so line pixels stay distinct from the black ground.
    for (uint32_t& p : c.px) p = (p >> 24) < 90 ? rgb(0, 0, 0) : not_black(p | 0xFF000000u);
    return c;
}

canvas paint_loading() {
    canvas c(W, H, rgb(40, 52, 70));
    vertical_gradient(c, 0, 0, W, H, rgb(70, 96, 130), rgb(30, 36, 52));
    add_noise(c, 0, 0, W, H, 10, 7701, 20.0f);
    // a few tumbling cubes drawn in outline
    for (int k = 0; k < 5; k++) {
        // Fronts start 160 apart and a cube spans 1.35 * 80 = 108 pixels with its side face, so
        // neighbours keep a gap of 52.
        float x = 160.0f + k * 160, y = 430.0f + (k % 2) * 40, s = 80;
        // Front, top and right faces share one hue; brightness 0.85, 0.95 and 0.6 makes the light
        // seem to fall from above.
        fill_polygon(c, {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}}, hsv(40.0f + k * 60, 0.5f, 0.85f));
        fill_polygon(c, {{x, y}, {x + s * 0.35f, y - s * 0.3f}, {x + s * 1.35f, y - s * 0.3f}, {x + s, y}},
                     hsv(40.0f + k * 60, 0.35f, 0.95f));
        fill_polygon(c, {{x + s, y}, {x + s * 1.35f, y - s * 0.3f}, {x + s * 1.35f, y + s * 0.7f}, {x + s, y + s}},
                     hsv(40.0f + k * 60, 0.6f, 0.6f));
    }
    text(c, "Cubes", W / 2.0f, 220, 72, rgb(250, 240, 220), "serif-bold", true);
    text(c, "The cubes are being painted...", W / 2.0f, 320, 28, rgb(230, 230, 240), "serif", true);
    lift_black(c);
    return c;
}

canvas paint_clue() {
    return clue_card(360, 276, "Scene 85:", "the way ahead is open", 7702,
                     [](canvas& c, float x, float y, float w, float h) {
                         // a path leading into an open archway
                         float cx = x + w / 2;
                         fill_rect(c, x, y + h * 0.55f, w, h * 0.45f, rgb(170, 200, 130));
                         // The path widens from 32 to 140 pixels to look receding. The arch is
                         // painted afterwards and hides its far end, from y + 40 to y + 70.
                         fill_polygon(c, {{cx - 16, y + 40}, {cx + 16, y + 40}, {cx + 70, y + h}, {cx - 70, y + h}},
                                      rgb(214, 190, 140));
                         fill_round_rect(c, cx - 46, y, 92, 70, 40, rgb(130, 120, 110));
                         fill_round_rect(c, cx - 34, y + 12, 68, 58, 30, rgb(255, 232, 170));
                         clue_arrow(c, cx, y + h - 8, cx, y + 60, rgb(180, 60, 40));
                     });
}

}  // namespace

GEN_MODULE(cubes) {
    save_png(paint_loading(), "images/cubes/bgd.png");
    save_png(paint_cross(rgb(240, 240, 230), false), "images/cubes/cross.png");
    save_png(paint_cross(rgb(230, 30, 30), true), "images/cubes/cross_red.png");
    save_png(paint_clue(), "images/cubes/clue.png");
}
