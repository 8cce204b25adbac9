// The colours puzzle: the panel the strips lie in, the six colour bands the
// strips are cut from, and the clue.
//
// Colour 6 is red, down to colour 1, violet, so the solution reads as six
// wide rainbow bands. Every strip's first and last columns are a little
// darker, so the eighteen strips read as strips of their own in any colour.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/clue_card.h"
#include "puzzles/colours_layout.h"

namespace {

constexpr int W = 1024, H = 768;
constexpr int band_w = 850;

const uint32_t band_colours[colours_colour_count + 1] = {
    0, rgb(136, 70, 190), rgb(52, 96, 214), rgb(40, 170, 90), rgb(242, 214, 52), rgb(240, 138, 34), rgb(214, 40, 40),
};

canvas paint_band(int c) {
    canvas band(band_w, colours_strip_h, band_colours[c]);
    vertical_gradient(band, 0, 0, band_w, colours_strip_h, shade(band_colours[c], 1.15f), shade(band_colours[c], 0.8f));
    add_noise(band, 0, 0, band_w, colours_strip_h, 16, 7400 + c, 3.0f);
    for (int j = 1; j <= colours_strip_count; j++) {
        int x1 = colours_bounds[j], x2 = colours_bounds[j + 1] - 1;
        // a painted sheen down the middle of each strip, dark edges at its sides
        float mid = (x1 + x2) / 2.0f, half = (x2 - x1) / 2.0f;
        fill_rect(band, mid - half * 0.3f, 6, half * 0.6f, colours_strip_h - 12.0f, rgb(255, 255, 255, 40));
        fill_rect(band, float(x1), 0, 2, colours_strip_h, shade(band_colours[c], 0.55f));
        fill_rect(band, float(x2 - 1), 0, 2, colours_strip_h, shade(band_colours[c], 0.55f));
    }
    lift_black(band);
    return band;
}

// The strip row on the screen; the frame, the title and the clue are laid
// round its middle, which lies right of the screen's middle.
constexpr int strips_x1 = colours_x0 + colours_bounds[1];                        // 165
constexpr int strips_x2 = colours_x0 + colours_bounds[colours_strip_count + 1];  // 1005
constexpr float strips_mid = (strips_x1 + strips_x2) / 2.0f;                     // 585
// From the strips to the frame's outer edge: the strips end 19 pixels short
// of the screen's right edge, and the frame keeps a little of that clear.
constexpr float frame_pad = 16;
static_assert(strips_x2 + frame_pad < W, "the frame round the strips lies inside the screen");
// The clue is drawn at its fixed place left of the middle; a card this wide
// stands centred under the strips.
constexpr int clue_w = int(2 * (strips_mid - colours_clue_x));   // 360

canvas paint_background() {
    canvas c(W, H, rgb(70, 60, 84));
    vertical_gradient(c, 0, 0, W, H, rgb(96, 82, 118), rgb(48, 40, 60));
    add_noise(c, 0, 0, W, H, 12, 7501, 24.0f);
    // a rainbow arch rising from behind the frame tells what the strips are for
    float fx = strips_x1 - frame_pad, fy = colours_y0 - frame_pad;
    canvas arch(W, int(fy) + 8, 0);
    for (int k = 6; k >= 1; k--)
        ring(arch, strips_mid, 250, 150.0f + 12 * (6 - k), 10, shade(band_colours[k], 0.9f));
    blit(c, arch, 0, 0);
    // the frame round the strips: a dark rim, the wood, a dark face
    float fw = strips_x2 - strips_x1 + 2 * frame_pad, fh = colours_strip_h + 2 * frame_pad;
    fill_round_rect(c, fx, fy, fw, fh, 12, rgb(60, 36, 20));
    mark_panel(c, fx, fy, fw, fh, frame_pad);
    fill_round_rect(c, fx + 4, fy + 4, fw - 8, fh - 8, 9, rgb(170, 120, 60));
    add_noise(c, fx + 4, fy + 4, fw - 8, fh - 8, 18, 7502, 6.0f);
    fill_rect(c, fx + 13, fy + 13, fw - 26, fh - 26, rgb(40, 30, 26));
    text(c, "Colours", strips_mid, 150, 44, rgb(250, 240, 220), "serif-bold", true);
    lift_black(c);
    return c;
}

canvas paint_clue() {
    return clue_card(clue_w, 160, "Scene 88:", "a new door", 7503, [](canvas& c, float x, float y, float w, float h) {
        float cx = x + w / 2;
        fill_round_rect(c, cx - 24, y + 2, 48, h - 2, 20, rgb(120, 80, 160));
        fill_round_rect(c, cx - 18, y + 8, 36, h - 8, 16, rgb(255, 226, 150));
        // a rainbow of six bands on each side of the door
        for (float bx : {cx - 130, cx + 76})
            for (int k = 1; k <= 6; k++) fill_rect(c, bx + (k - 1) * 9.0f, y + h - 30, 8, 30, band_colours[7 - k]);
    });
}

}  // namespace

GEN_MODULE(colours) {
    save_jpg(paint_background(), "images/colours/bgd.jpg");
    for (int c = 1; c <= colours_colour_count; c++) save_png(paint_band(c), "images/colours/" + std::to_string(c) + ".png");
    save_png(paint_clue(), "images/colours/clue.png");
}
