// The pictures of the transition screens and the chess room.
#include <cmath>

#include "gen/world/chess_room.h"

namespace {

// A view transform: world coordinates of the 1024 x 768 room to the canvas.
struct view {
    // The defaults make an identity view: view{} maps world coordinates straight to canvas pixels,
    // which the top-down board and single pieces rely on.
    float s = 1, ox = 0, oy = 0;
    float x(float wx) const { return ox + wx * s; }
    float y(float wy) const { return oy + wy * s; }
};

// Solves the offsets so that world point (512, 384) stays put at every zoom. At 0.5 they become
// 256 and 192, so the room's 0..1024 lands on 256..768, centred on a 1024 x 768 canvas.
view zoomed(float zoom) {
    view v;
    v.s = zoom;
    v.ox = 512 - 512 * zoom;
    v.oy = 384 - 384 * zoom;
    return v;
}

// Positions take scale and offset, but sizes take the scale alone; the other v helpers follow the
// same rule.
void vrect(canvas& c, const view& v, float x, float y, float w, float h, uint32_t col) {
    fill_rect(c, v.x(x), v.y(y), w * v.s, h * v.s, col);
}
void vround(canvas& c, const view& v, float x, float y, float w, float h, float r, uint32_t col) {
    fill_round_rect(c, v.x(x), v.y(y), w * v.s, h * v.s, r * v.s, col);
}
void vgrad(canvas& c, const view& v, float x, float y, float w, float h, uint32_t top, uint32_t bottom) {
    vertical_gradient(c, v.x(x), v.y(y), w * v.s, h * v.s, top, bottom);
}
// The points arrive by value because they are mapped in place; the caller's list keeps its world
// coordinates.
void vpoly(canvas& c, const view& v, std::vector<std::pair<float, float>> pts, uint32_t col) {
    for (auto& p : pts) p = {v.x(p.first), v.y(p.second)};
    fill_polygon(c, pts, col);
}
void vellipse(canvas& c, const view& v, float cx, float cy, float rx, float ry, uint32_t col) {
    fill_ellipse(c, v.x(cx), v.y(cy), rx * v.s, ry * v.s, col);
}

// Stands a piece with its foot centred on (cx, base) and grows it upward to about `size`, all in
// world units. The whole silhouette is drawn twice, first enlarged in the edge colour and then at
// true size in the body colour, which leaves a rim.
void paint_piece(canvas& c, const view& v, int kind, bool white, float cx, float base, float size) {
    const uint32_t body = white ? rgb(246, 238, 214) : rgb(52, 40, 44);
    const uint32_t edge = white ? rgb(120, 100, 80) : rgb(16, 12, 14);
    const float u = size / 10;   // the piece is 10 units high
    // Turns piece units, with y pointing up from the base, into world coordinates. The view is
    // applied later by vpoly, so these points must not be mapped beforehand.
    auto P = [&](float px, float py) { return std::pair<float, float>(cx + px * u, base - py * u); };
    auto shape = [&](float grow, uint32_t col) {
        const float g = grow;
        // the foot
        vpoly(c, v, {P(-3.6f - g, 0 - g), P(3.6f + g, 0 - g), P(3.0f + g, 1.2f + g), P(-3.0f - g, 1.2f + g)}, col);
        switch (kind) {
            case 6:   // pawn
                // The body starts at height 1 while the foot reaches 1.2, so the two overlap and
                // no seam shows. The king and the other kinds do the same.
                vpoly(c, v, {P(-2.2f - g, 1), P(2.2f + g, 1), P(1.0f + g, 4.6f), P(-1.0f - g, 4.6f)}, col);
                vellipse(c, v, cx, base - 5.6f * u, (1.7f + g) * u, (1.7f + g) * u, col);
                break;
            case 3:   // rook
                vpoly(c, v, {P(-2.4f - g, 1), P(2.4f + g, 1), P(2.0f + g, 6.5f), P(-2.0f - g, 6.5f)}, col);
                vpoly(c, v, {P(-2.8f - g, 6.3f), P(2.8f + g, 6.3f), P(2.8f + g, 8.2f + g), P(-2.8f - g, 8.2f + g)},
                      col);
                break;
            case 4:   // bishop
                vpoly(c, v, {P(-2.3f - g, 1), P(2.3f + g, 1), P(1.0f + g, 5.0f), P(-1.0f - g, 5.0f)}, col);
                vellipse(c, v, cx, base - 6.4f * u, (1.9f + g) * u, (2.4f + g) * u, col);
                vellipse(c, v, cx, base - 9.0f * u, (0.7f + g) * u, (0.7f + g) * u, col);
                break;
            case 5:   // knight
                // The outline is not symmetric: the muzzle points to the left for both colours.
                vpoly(c, v,
                      {P(-2.6f - g, 1), P(2.6f + g, 1), P(2.2f + g, 5.0f), P(1.2f + g, 8.6f + g), P(-0.4f, 9.2f + g),
                       P(-3.0f - g, 6.8f), P(-2.6f - g, 5.8f), P(-0.6f, 6.2f), P(-2.0f - g, 3.6f)},
                      col);
                break;
            case 2:   // queen
                // The notches between the crown's points take no growth, so both passes share them
                // and the rim narrows to nothing there.
                vpoly(c, v,
                      {P(-2.6f - g, 1), P(2.6f + g, 1), P(3.0f + g, 8.0f + g), P(1.5f, 6.6f), P(0, 8.6f + g),
                       P(-1.5f, 6.6f), P(-3.0f - g, 8.0f + g)},
                      col);
                break;
            // Kind 1 from back_rank lands here, as does any value without a case of its own.
            default:   // king
                vpoly(c, v, {P(-2.6f - g, 1), P(2.6f + g, 1), P(2.2f + g, 7.6f), P(-2.2f - g, 7.6f)}, col);
                // vrect wants the top left corner, hence the subtraction from base. Ungrown, the
                // upright runs from 10.0 down to 7.4 units and so bites into the body, whose top
                // is at 7.6.
                vrect(c, v, cx - (0.5f + g) * u, base - (10.0f + g) * u, (1.0f + 2 * g) * u, (2.6f + 2 * g) * u, col);
                vrect(c, v, cx - (1.4f + g) * u, base - (9.2f + g) * u, (2.8f + 2 * g) * u, (0.9f + 2 * g) * u, col);
                break;
        }
    };
    // The edge pass must come first; drawn second, it would cover the body.
    shape(0.45f, edge);
    shape(0, body);
}

// Piece kinds by column 1..8, left to right; entry 0 is only filler so that the loops can count
// from 1.
const int back_rank[9] = {0, 3, 5, 4, 2, 1, 4, 5, 3};

// The top-down chess board, with the pieces at the start when `pieces`,
// cell (1, 1) at (ox, oy); white at the bottom.
void paint_board(canvas& c, const view& v, float ox, float oy, float cell, bool pieces = true) {
    vround(c, v, ox - 26, oy - 26, cell * 8 + 52, cell * 8 + 52, 14, rgb(92, 54, 28));
    vround(c, v, ox - 14, oy - 14, cell * 8 + 28, cell * 8 + 28, 8, rgb(150, 98, 52));
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 8; k++) {
            // The top left and bottom right cells come out light, which puts each queen on a
            // square of her own colour.
            const bool light = (r + k) % 2 == 0;
            vrect(c, v, ox + k * cell, oy + r * cell, cell, cell, light ? rgb(236, 214, 170) : rgb(150, 100, 62));
        }
    for (int k = 1; k <= 8 && pieces; k++) {
        const float cx = ox + (k - 0.5f) * cell;
        // Bases sit near the lower edge of their cell. With a cell of 76 the king is 60.8 high on
        // a base 68.4 down, so even his rim stays inside the square.
        paint_piece(c, v, back_rank[k], false, cx, oy + cell * 0.9f, cell * 0.8f);
        paint_piece(c, v, 6, false, cx, oy + cell * 1.85f, cell * 0.62f);
        paint_piece(c, v, 6, true, cx, oy + cell * 6.85f, cell * 0.62f);
        paint_piece(c, v, back_rank[k], true, cx, oy + cell * 7.9f, cell * 0.8f);
    }
}

// Paints from back to front, each layer covering the one before, so the order of the blocks
// matters. At zoom 1 the room fills the canvas; smaller values bring the arch and the passage into
// sight.
void paint_room(canvas& c, float zoom) {
    const view v = zoomed(zoom);
    // Below a zoom of about 0.28 the canvas reaches past the gradient's top edge at world y -1000,
    // and this colour shows there.
    fill(c, rgb(30, 26, 34));
    // The stone passage around the arch (seen only from further back).
    vgrad(c, v, -1400, -1000, 3824, 2800, rgb(70, 66, 74), rgb(44, 40, 48));
    for (int row = -12; row < 24; row++)
        for (int k = -16; k < 32; k++) {
            // For negative odd rows the remainder is -1, still non-zero, so the half-brick shift
            // continues above row 0.
            const float bx = k * 110.0f + (row % 2 ? 55 : 0), by = row * 60.0f;
            // The remainder can be negative too, so the first channel varies between 69 and 99.
            vround(c, v, bx + 3, by + 3, 104, 54, 6, rgb(84 + (k * 7 + row * 13) % 16, 78, 88));
        }
    // The arch opening.
    vround(c, v, -70, -120, 1164, 1010, 120, rgb(36, 30, 38));
    // The room: panelled wall, floor.
    vgrad(c, v, -40, -80, 1104, 520, rgb(112, 62, 40), rgb(150, 90, 54));
    for (int k = 0; k < 9; k++) vround(c, v, -20 + k * 122.0f, 40, 104, 300, 10, rgb(128, 74, 46));
    // The floor starts at 430, ten units above the wall's lower end at 440, so no gap can open
    // between them.
    vgrad(c, v, -40, 430, 1104, 440, rgb(120, 84, 54), rgb(176, 128, 80));
    for (int k = -4; k <= 4; k++)
        vpoly(c, v, {{512 + k * 40.0f, 430}, {514 + k * 40.0f, 430}, {516 + k * 130.0f, 870}, {508 + k * 130.0f, 870}},
              rgb(104, 70, 44));
    // A window with the night outside and two candles.
    vround(c, v, 430, 70, 164, 210, 80, rgb(210, 180, 120));
    vround(c, v, 440, 80, 144, 192, 72, rgb(40, 58, 110));
    vellipse(c, v, 546, 130, 22, 22, rgb(250, 246, 210));
    vrect(c, v, 509, 80, 6, 192, rgb(210, 180, 120));
    vrect(c, v, 440, 170, 144, 6, rgb(210, 180, 120));
    for (float cx : {230.0f, 794.0f}) {
        vrect(c, v, cx - 8, 170, 16, 70, rgb(250, 242, 220));
        vellipse(c, v, cx, 156, 9, 16, rgb(255, 200, 80));
        vellipse(c, v, cx, 160, 4, 8, rgb(255, 250, 210));
        vrect(c, v, cx - 22, 238, 44, 10, rgb(190, 150, 70));
    }
    // The table and the board on it, seen from above the near edge.
    vellipse(c, v, 512, 716, 400, 46, rgb(70, 44, 30));
    vrect(c, v, 470, 600, 84, 120, rgb(92, 56, 34));
    vround(c, v, 132, 362, 760, 258, 30, rgb(110, 64, 36));
    vround(c, v, 142, 356, 740, 250, 26, rgb(158, 100, 56));
    // The board in perspective: rows get wider towards the viewer.
    const float top = 376, bottom = 590, half_top = 170, half_bottom = 238;
    // t runs from 0 at the far edge to 1 at the near one, and side is -1 or 1. The board spans
    // 342..682 at the top and 274..750 at the bottom.
    auto edge_x = [&](float t, float side) { return 512 + side * (half_top + (half_bottom - half_top) * t); };
    // Depth is linear, so each row is 26.75 units high; only the widths change with distance.
    auto row_y = [&](float t) { return top + (bottom - top) * t; };
    // Values of t slightly outside 0..1 extend the same slant beyond the squares to form the
    // frame.
    vpoly(c, v, {{edge_x(-0.05f, -1) - 10, row_y(-0.05f)}, {edge_x(-0.05f, 1) + 10, row_y(-0.05f)},
                 {edge_x(1.05f, 1) + 12, row_y(1.05f)}, {edge_x(1.05f, -1) - 12, row_y(1.05f)}},
          rgb(92, 54, 28));
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 8; k++) {
            const float t0 = r / 8.0f, t1 = (r + 1) / 8.0f;
            // Corners are computed from the shared edge lines, so neighbouring squares meet
            // exactly.
            auto px = [&](float t, int col) { return edge_x(t, -1) + (edge_x(t, 1) - edge_x(t, -1)) * col / 8.0f; };
            vpoly(c, v, {{px(t0, k), row_y(t0)}, {px(t0, k + 1), row_y(t0)}, {px(t1, k + 1), row_y(t1)},
                         {px(t1, k), row_y(t1)}},
                  (r + k) % 2 == 0 ? rgb(236, 214, 170) : rgb(150, 100, 62));
        }
    // Far rows go first, because pieces are taller than a row and the nearer ones must overlap
    // those behind.
    for (int r : {0, 1, 6, 7})
        for (int k = 1; k <= 8; k++) {
            const float t = (r + 0.8f) / 8.0f;
            const float x0 = edge_x(t, -1), x1 = edge_x(t, 1);
            const float cx = x0 + (x1 - x0) * (k - 0.5f) / 8.0f;
            // Size follows the cell width at this depth: back-rank pieces are about 60 units high
            // in row 0 and about 80 in row 7.
            const float cell = (x1 - x0) / 8;
            const bool pawn = r == 1 || r == 6;
            paint_piece(c, v, pawn ? 6 : back_rank[k], r >= 6, cx, row_y(t), cell * (pawn ? 1.0f : 1.35f));
        }
    // Two chairs at the table's ends.
    for (float side : {-1.0f, 1.0f}) {
        const float cx = 512 + side * 440;
        vround(c, v, cx - 46, 330, 92, 250, 16, rgb(96, 46, 34));
        vround(c, v, cx - 36, 342, 72, 200, 12, rgb(150, 60, 48));
        vrect(c, v, cx - 40, 580, 12, 140, rgb(80, 40, 28));
        vrect(c, v, cx + 28, 580, 12, 140, rgb(80, 40, 28));
    }
}

}   // namespace

void paint_chess_piece(canvas& c, int kind, bool white, float cx, float base_y, float size) {
    paint_piece(c, view{}, kind, white, cx, base_y, size);
}

void paint_chess_room(canvas& c, float zoom) { paint_room(c, zoom); }

// The background goes down before the board, so the noise grains only the table top. The board's
// squares cover 608 x 608 pixels from (210, 84).
void paint_chess_table(canvas& c, bool pieces) {
    vertical_gradient(c, 0, 0, 1024, 768, rgb(120, 70, 42), rgb(80, 44, 28));
    add_noise(c, 0, 0, 1024, 768, 14, 3123, 12);
    paint_board(c, view{}, 210, 84, 76, pieces);
}

GEN_MODULE(transitions) {
    canvas chess(1024, 768);
    paint_chess_table(chess, true);
    save_png(chess, "images/chess/scene.png");
    // The sums board, the king-escape board and the letters table that the
    // crossfades into those games show are painted by their own modules.
}
