// The thirteen-square draughts board in perspective, the four pictures of a
// piece kind standing on every square (the game cuts its sprites from
// them), the green highlights of the squares and the selection spot.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/draughts_layout.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

void star(canvas& c, float cx, float cy, float r, uint32_t colour) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 10; k++) {
        float a = (k * 36 - 90) * 3.14159265f / 180, rr = (k % 2 ? 0.45f : 1.0f) * r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * 0.5f * std::sin(a)});
    }
    fill_polygon(c, pts, colour);
}

// The board's rows (2..6) lie between these heights; its left and right
// edges run from the far corners to the near ones.
const float row_top[8] = {0, 0, 67, 136, 216, 312, 429, 573};
float left_at(float y) { return 181 + (26 - 181) * (y - 67) / (573 - 67); }
float right_at(float y) { return 838 + (992 - 838) * (y - 67) / (573 - 67); }
float x_at(int col, float y) { return left_at(y) + (right_at(y) - left_at(y)) * float(col - 2) / 5; }

std::vector<std::pair<float, float>> cell_quad(int row, int col, float inset = 0) {
    float y1 = row_top[row] + inset, y2 = row_top[row + 1] - inset;
    return {{x_at(col, y1) + inset, y1}, {x_at(col + 1, y1) - inset, y1}, {x_at(col + 1, y2) - inset, y2},
            {x_at(col, y2) + inset, y2}};
}

void make_board() {
    canvas c(1024, 768);
    vertical_gradient(c, 0, 0, 1024, 768, rgb(60, 110, 70), rgb(30, 70, 40));
    add_noise(c, 0, 0, 1024, 768, 12, 4101, 10);
    fill_polygon(c, {{left_at(67) - 16, 52}, {right_at(67) + 16, 52}, {right_at(573) + 22, 592}, {left_at(573) - 22, 592}},
                 rgb(110, 70, 40));
    for (int r = 2; r <= 6; r++)
        for (int col = 2; col <= 6; col++) {
            bool playing = (r + col) % 2 == 0;
            noisy_polygon(c, cell_quad(r, col), playing ? rgb(120, 80, 50) : rgb(230, 210, 170), 10,
                          4110 + r * 10 + col);
        }
    text(c, "Draughts", 512, 612, 30, rgb(240, 230, 200), "serif-bold", true);
    lift_black(c, 16);
    save_png(c, "images/draughts/empty.png");
}

// A disc seen in perspective: its top face centred at (cx, cy).
void disc(canvas& c, float cx, float cy, float rx, uint32_t colour) {
    float ry = rx * 0.45f, h = rx * 0.32f;
    fill_ellipse(c, cx, cy + h, rx, ry, shade(colour, 0.55f));
    fill_rect(c, cx - rx, cy, 2 * rx, h, shade(colour, 0.65f));
    fill_ellipse(c, cx, cy, rx, ry, colour);
    fill_ellipse(c, cx, cy, rx * 0.66f, ry * 0.66f, shade(colour, 0.82f));
    fill_ellipse(c, cx, cy, rx * 0.56f, ry * 0.56f, colour);
    fill_ellipse(c, cx - rx * 0.3f, cy - ry * 0.35f, rx * 0.25f, ry * 0.2f, mix(colour, rgb(255, 255, 255), 0.4f));
}

// The size of a piece on square n: nearer rows are larger.
float piece_radius(int n) {
    const int* g = draughts_green_boxes[n];
    return (g[2] - g[0]) * 0.3f;
}

void make_pieces(int kind) {
    canvas c(1024, 768, rgb(0, 0, 0));
    bool king = kind >= 3;
    uint32_t colour = kind % 2 == 1 ? rgb(240, 230, 205) : rgb(170, 30, 40);
    for (int n = 1; n <= draughts_count; n++) {
        const int* b = draughts_square_boxes[n];
        float rx = piece_radius(n);
        canvas layer(1024, 768, 0);
        if (king) {
            const int* top = draughts_spots[n + draughts_count];
            const int* low = draughts_spots[n];
            disc(layer, low[0], low[1], rx, colour);
            disc(layer, top[0], top[1], rx, colour);
            star(layer, top[0], top[1], rx * 0.35f, rgb(250, 210, 60));
        } else {
            const int* top = draughts_spots[n];
            disc(layer, top[0], top[1], rx, colour);
        }
        // each piece entirely inside its square's box, which the game cuts
        for (int y = b[1]; y < b[3]; y++)
            for (int x = b[0]; x < b[2]; x++) {
                uint32_t p = layer.get(x, y);
                if (p >> 24) c.blend_pixel(x, y, p);
            }
    }
    for (uint32_t& p : c.px)
        if ((p & 0xFFFFFF) != 0 && (p & 0xF0F0F0) == 0) p = not_black(p);
    save_png(c, "images/draughts/" + std::to_string(kind) + ".png");
}

void make_greens() {
    canvas c(1024, 768, rgb(0, 0, 0));
    for (int n = 1; n <= draughts_count; n++) {
        int r = draughts_cells[n][0], col = draughts_cells[n][1];
        const int* g = draughts_green_boxes[n];
        canvas layer(1024, 768, 0);
        fill_polygon(layer, cell_quad(r, col, 3), rgb(40, 230, 60));
        for (int y = g[1]; y < g[3]; y++)
            for (int x = g[0]; x < g[2]; x++) {
                uint32_t p = layer.get(x, y);
                if (p >> 24) c.blend_pixel(x, y, p);
            }
    }
    save_png(c, "images/draughts/green.png");
}

}   // namespace

GEN_MODULE(draughts) {
    make_board();
    for (int k = 1; k <= 4; k++) make_pieces(k);
    make_greens();
    canvas spot(100, 50, rgb(0, 0, 0));
    fill_ellipse(spot, 50, 25, 46, 21, rgb(255, 240, 80));
    fill_ellipse(spot, 50, 25, 34, 14, rgb(0, 0, 0));
    save_png(spot, "images/draughts/spot.png");
}
