// The coins puzzle: the board of 2 x 8 cells, each engraved with the mark of
// the coin kind it wants, the six coins (one outline, six metals and marks),
// the soft shadow under a coin and the clue.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "puzzles/coins_layout.h"

namespace {

constexpr int coin_size = 100;
// Leaves a transparent margin of 4 pixels between the rim and the edge of the image (50 - 46).
constexpr float coin_r = 46;

// The face also serves as the ground colour when the mark is painted on a coin. Entry 0 of the
// table below is an empty filler, so that a kind indexes it directly.
struct metal {
    uint32_t face, rim, mark;
};
// Kinds 1..6: gold, silver, copper, jade, sapphire, ruby.
const metal metals[7] = {
    {},
    {rgb(236, 190, 70), rgb(170, 120, 30), rgb(150, 96, 20)},
    {rgb(214, 218, 226), rgb(140, 146, 160), rgb(96, 104, 124)},
    {rgb(214, 130, 80), rgb(150, 80, 44), rgb(120, 56, 28)},
    {rgb(110, 190, 140), rgb(50, 120, 80), rgb(30, 90, 56)},
    {rgb(110, 150, 230), rgb(50, 80, 170), rgb(30, 50, 130)},
    {rgb(226, 96, 96), rgb(150, 40, 50), rgb(110, 24, 34)},
};

// The mark of a kind, centred on (cx, cy), r the size of the mark.
void mark(canvas& c, int kind, float cx, float cy, float r, uint32_t colour, uint32_t ground) {
    // Parts are cut out of a mark by painting over them in the ground colour, so ground must match
    // what lies under the mark; the moon and the leaf depend on it. A kind outside 1..6 draws
    // nothing.
    switch (kind) {
    case 1:   // a sun
        fill_circle(c, cx, cy, r * 0.42f, colour);
        // Eight rays, 45 degrees apart. For r = 26 the disc ends at about 10.9 and the rays run
        // from 15.1 to 23.4, which leaves a gap between them.
        for (int k = 0; k < 8; k++) {
            float a = k * 3.14159265f / 4;
            line(c, cx + std::cos(a) * r * 0.58f, cy + std::sin(a) * r * 0.58f, cx + std::cos(a) * r * 0.9f,
                 cy + std::sin(a) * r * 0.9f, r * 0.13f, colour);
        }
        break;
    case 2:   // a crescent moon
        fill_circle(c, cx, cy, r * 0.75f, colour);
        // The ground disc bites into the moon from the upper right. It reaches about 1.02 r from
        // the centre, past the moon's own 0.75 r, so the ground must be plain that far out.
        fill_circle(c, cx + r * 0.36f, cy - r * 0.18f, r * 0.62f, ground);
        break;
    case 3: {   // a five-pointed star
        std::vector<std::pair<float, float>> p;
        for (int k = 0; k < 10; k++) {
            // Starts straight up, as y grows downwards, and steps by 36 degrees: even points are
            // tips at 0.88 r, odd ones notches at 0.38 r.
            float a = -3.14159265f / 2 + k * 3.14159265f / 5;
            float rr = (k % 2 ? 0.38f : 0.88f) * r;
            p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        fill_polygon(c, p, colour);
        break;
    }
    case 4:   // a leaf with its vein
        fill_polygon(c, {{cx, cy - r * 0.9f}, {cx + r * 0.55f, cy - r * 0.1f}, {cx, cy + r * 0.7f}, {cx - r * 0.55f, cy - r * 0.1f}},
                     colour);
        line(c, cx, cy - r * 0.7f, cx, cy + r * 0.95f, r * 0.1f, ground);
        break;
    case 5:   // three waves
        for (int k = -1; k <= 1; k++) {
            float y = cy + k * r * 0.42f;
            // Four peaks, each 0.4 r wide, join end to end from -0.8 r to +0.8 r.
            for (int s = 0; s < 4; s++) {
                float x = cx - r * 0.8f + s * r * 0.4f;
                line(c, x, y, x + r * 0.2f, y - r * 0.18f, r * 0.12f, colour);
                line(c, x + r * 0.2f, y - r * 0.18f, x + r * 0.4f, y, r * 0.12f, colour);
            }
        }
        break;
    case 6:   // a crown
        fill_polygon(c, {{cx - r * 0.75f, cy + r * 0.5f}, {cx - r * 0.75f, cy - r * 0.5f}, {cx - r * 0.37f, cy},
                         {cx, cy - r * 0.7f}, {cx + r * 0.37f, cy}, {cx + r * 0.75f, cy - r * 0.5f}, {cx + r * 0.75f, cy + r * 0.5f}},
                     colour);
        break;
    }
}

canvas paint_coin(int kind) {
    const metal& m = metals[kind];
    canvas c(coin_size, coin_size, 0);
    float cx = coin_size / 2.0f, cy = coin_size / 2.0f;
    fill_circle(c, cx, cy, coin_r, m.rim);
    fill_circle(c, cx, cy, coin_r - 6, m.face);
    // The highlight lights the coin only: it is painted on a layer of its own
    // and kept within the coin's disc, since the puzzle picks a coin up by
    // any pixel that is not fully see-through.
    canvas shine(coin_size, coin_size, 0), disc(coin_size, coin_size, 0);
    radial_gradient(shine, cx - 14, cy - 16, 40, rgb(255, 255, 255, 110), rgb(255, 255, 255, 0));
    fill_circle(disc, cx, cy, coin_r, rgb(255, 255, 255));
    for (size_t i = 0; i < shine.px.size(); i++) {
        uint32_t a = (shine.px[i] >> 24) * (disc.px[i] >> 24) / 255;
        shine.px[i] = (shine.px[i] & 0x00FFFFFFu) | a << 24;
    }
    blit(c, shine, 0, 0);
    ring(c, cx, cy, coin_r - 10, 1.5f, shade(m.rim, 1.1f));
    mark(c, kind, cx, cy, 26, m.mark, m.face);
    for (uint32_t& p : c.px)
        if ((p >> 24) != 0) p = not_black(p);
    return c;
}

// The image is 10 pixels larger than a coin each way, because the shadow's radius of 51 is wider
// than the coin's 46; it fades out 4 pixels before the edge.
canvas paint_shadow() {
    canvas c(coin_size + 10, coin_size + 10, 0);
    radial_gradient(c, c.w / 2.0f, c.h / 2.0f, coin_r + 5, rgb(20, 14, 8, 150), rgb(20, 14, 8, 0));
    return c;
}

canvas paint_board() {
    const int bw = 976, bh = 243;
    canvas c(bw, bh, rgb(92, 60, 34));
    vertical_gradient(c, 0, 0, bw, bh, rgb(120, 80, 46), rgb(84, 54, 30));
    add_noise(c, 0, 0, bw, bh, 14, 2701, 18.0f);
    for (int k = 0; k < 14; k++) line(c, 0, 14.0f + k * 16.5f, bw, 18.0f + k * 16.5f, 1, rgb(70, 44, 24, 90));
    rect_outline(c, 3, 3, bw - 6, bh - 6, 5, rgb(60, 36, 18));
    for (int cell = 1; cell <= coins_count; cell++) {
        // Cells count from 1, row by row: cell 1 is column 0 of row 0, and cell coins_cols + 1
        // starts the next row. Subtracting the board's position makes the centre relative to this
        // image.
        float cx = coins_x0 - coins_board_x + (cell - 1) % coins_cols * coins_pitch;
        float cy = coins_y0 - coins_board_y + (cell - 1) / coins_cols * coins_pitch;
        fill_round_rect(c, cx - 56, cy - 56, 112, 112, 12, rgb(70, 44, 24));
        fill_round_rect(c, cx - 52, cy - 52, 104, 104, 10, rgb(150, 108, 66));
        // The well is 2 pixels wider in radius than a coin, so a coin centred on it leaves a thin
        // edge showing.
        fill_circle(c, cx, cy, coin_r + 2, rgb(110, 74, 42));
        int kind = coins_board_table[cell];
        // The ground repeats the well's colour, which the moon and the leaf need for their
        // cut-outs. The mark takes the metal's face colour, darkened to 0.8.
        mark(c, kind, cx, cy, 30, shade(metals[kind].face, 0.8f), rgb(110, 74, 42));
    }
    lift_black(c);
    return c;
}

// The clue: a card with the green door of the ruins opening.
canvas paint_clue() {
    const int cw = 360, ch = 300;
    canvas c(cw, ch, rgb(60, 44, 30));
    fill_round_rect(c, 6, 6, cw - 12, ch - 12, 14, rgb(236, 220, 184));
    add_noise(c, 6, 6, cw - 12, ch - 12, 10, 2702, 16.0f);
    rect_outline(c, 14, 14, cw - 28, ch - 28, 2, rgb(150, 116, 70));
    fill_rect(c, 100, 50, 160, 190, rgb(170, 160, 140));
    add_noise(c, 100, 50, 160, 190, 12, 2703, 10.0f);
    // The door is centred on the card (125 + 55 = 180) and ends at y = 240, level with the foot of
    // the wall behind it.
    fill_round_rect(c, 125, 70, 110, 170, 50, rgb(40, 130, 60));
    for (int k = 0; k < 3; k++) line(c, 145 + k * 35, 80, 145 + k * 35, 236, 3, rgb(30, 96, 44));
    fill_circle(c, 218, 160, 6, rgb(240, 200, 80));
    text(c, "A green door opens", cw / 2.0f, 252, 22, rgb(80, 52, 30), "serif-bold", true);
    return c;
}

}  // namespace

GEN_MODULE(coins) {
    save_png(paint_board(), "images/coins/board.png");
    save_png(paint_shadow(), "images/coins/shadow.png");
    // The file name is the kind's number; the loop starts at 1 to pass over the empty entry 0.
    for (int k = 1; k <= 6; k++) save_png(paint_coin(k), "images/coins/" + std::to_string(k) + ".png");
    save_png(paint_clue(), "images/coins/clue.png");
}
