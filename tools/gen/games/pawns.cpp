// The pawns board in perspective, with its squares where the game's target
// grid takes the clicks, and the four pictures of pawns standing on every
// square (the player's pawn selected, the player's, the Wizard's and the
// Wizard's last moved), from which the game cuts its sprites.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/pawns_layout.h"

#include <algorithm>
#include <string>

namespace {

struct row_edge {
    float x0, y, w;
};
// The left end, top and cell width of a row's upper edge; row 7 is the
// lower edge of row 6.
row_edge edge(int row) {
    float x0 = 84.0f, y = 46.0f, w = 107.4f, h = 100.0f;
    for (int r = 1; r < row; r++) {
        y += h;
        x0 -= 10.5f;
        w += 2.8f;
        h += 4.5f;
    }
    return {x0, y, w};
}

void make_board() {
    canvas c(1024, 768);
    vertical_gradient(c, 0, 0, 1024, 768, rgb(70, 100, 150), rgb(40, 60, 100));
    add_noise(c, 0, 0, 1024, 768, 10, 4501, 14);
    row_edge top = edge(1), bottom = edge(7);
    // the wooden rim
    fill_polygon(c, {{top.x0 - 14, top.y - 12}, {top.x0 + 8 * top.w + 14, top.y - 12},
                     {bottom.x0 + 8 * bottom.w + 16, bottom.y + 14}, {bottom.x0 - 16, bottom.y + 14}},
                 rgb(120, 78, 44));
    for (int r = 1; r <= pawns_rows; r++) {
        row_edge a = edge(r), b = edge(r + 1);
        for (int col = 1; col <= pawns_cols; col++) {
            bool light = (r + col) % 2 == 0;
            uint32_t colour = light ? rgb(236, 220, 180) : rgb(150, 110, 70);
            if (r <= 3) colour = mix(colour, rgb(170, 150, 210), 0.18f);   // the Wizard's half
            float ax = a.x0 + a.w * (col - 1), bx = b.x0 + b.w * (col - 1);
            noisy_polygon(c, {{ax, a.y}, {ax + a.w, a.y}, {bx + b.w, b.y}, {bx, b.y}}, colour, 8, 4510 + r * 8 + col);
            line(c, ax, a.y, bx, b.y, 1.2f, rgb(90, 60, 36));
        }
    }
    line(c, edge(4).x0 - 10, edge(4).y, edge(4).x0 + 8 * edge(4).w + 10, edge(4).y, 3, rgb(200, 60, 50));
    lift_black(c, 16);
    save_png(c, "images/pawns/board.png");
}

// A pawn standing with its foot at (cx, base), `h` tall.
void pawn(canvas& c, float cx, float base, float h, uint32_t body, uint32_t glow) {
    if ((glow >> 24) != 0) fill_ellipse(c, cx, base - h * 0.45f, h * 0.42f, h * 0.6f, glow);
    fill_ellipse(c, cx + 3, base - 2, h * 0.34f, h * 0.1f, rgb(30, 20, 10, 120));
    fill_ellipse(c, cx, base - h * 0.08f, h * 0.3f, h * 0.1f, shade(body, 0.7f));
    fill_polygon(c, {{cx - h * 0.26f, base - h * 0.1f}, {cx + h * 0.26f, base - h * 0.1f},
                     {cx + h * 0.1f, base - h * 0.62f}, {cx - h * 0.1f, base - h * 0.62f}},
                 body);
    fill_ellipse(c, cx, base - h * 0.62f, h * 0.18f, h * 0.05f, shade(body, 0.8f));
    fill_circle(c, cx, base - h * 0.78f, h * 0.17f, body);
    fill_circle(c, cx - h * 0.06f, base - h * 0.83f, h * 0.05f, mix(body, rgb(255, 255, 255), 0.6f));
}

void make_pawns(int kind) {
    canvas c(1024, 768, rgb(0, 0, 0));
    const uint32_t bodies[4] = {rgb(255, 240, 170), rgb(240, 236, 225), rgb(110, 50, 150), rgb(140, 60, 180)};
    const uint32_t glows[4] = {rgb(255, 210, 60, 170), 0, 0, rgb(230, 60, 60, 170)};
    for (int s = 0; s < 48; s++) {
        int r = s / 8 + 1, col = s % 8 + 1;
        const int* q = pawns_square_rects[s];
        pawns_cell_box g = pawns_target_cell(r, col);
        // inside both the sprite's rectangle and the clicked cell
        float x1 = std::max(q[0], g.x1), x2 = std::min(q[2], g.x2);
        float y2 = std::min(q[3], g.y2);
        float cell_h = float(g.y2 - g.y1);
        // the whole pawn, head and glow, stays inside the sprite's rectangle
        float base = y2 - cell_h * 0.14f;
        float h = std::min(cell_h * 0.78f, (base - float(q[1]) - 4) / 1.06f);
        canvas layer(1024, 768, 0);
        pawn(layer, (x1 + x2) / 2, base, h, bodies[kind], glows[kind]);
        // nothing outside the sprite's rectangle, which the game cuts
        for (int y = q[1]; y < q[3]; y++)
            for (int x = q[0]; x < std::min(q[2], 1024); x++) {
                uint32_t p = layer.get(x, y);
                if (p >> 24) c.blend_pixel(x, y, p);
            }
    }
    // keep the pawns off pure black, the background stays black
    for (uint32_t& p : c.px)
        if ((p & 0xFFFFFF) != 0 && (p & 0xFFFFFF) < 0x101010) p = not_black(p);
    save_png(c, "images/pawns/" + std::to_string(kind) + ".png");
}

}   // namespace

GEN_MODULE(pawns) {
    make_board();
    for (int k = 0; k <= 3; k++) make_pawns(k);
}
