// The oct jigsaw: a painted valley cut into octagons and squares, and the
// shatter music both jigsaws play when their picture flies apart.
//
// The cut is a checkerboard of 7 x 5 cells of 136 pixels: where row + column
// is odd an octagon, where it is even an 80-pixel square at the cell's
// centre, the octagons filling the rest. The cells (1, 7), (3, 7) and (5, 7)
// stay empty. Octagons are numbered row by row (1..17), then the squares
// (18..32), which is the order the puzzle's neighbour lists follow.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/clue_card.h"
#include "gen/puzzles/jigsaw_cut.h"

namespace {

constexpr int W = 1024, H = 768, cell = 136, half_square = 40;

float centre_x(int c) { return cell * c - 32.0f; }
float centre_y(int r) { return cell * r - 24.0f; }

// Piece numbers of the cells, 0 for none.
int cell_piece(int r, int c) {
    if (r < 1 || r > 5 || c < 1 || c > 7) return 0;
    int octagons = 0, squares = 0;
    for (int rr = 1; rr <= 5; rr++)
        for (int cc = 1; cc <= 7; cc++) {
            bool octagon = (rr + cc) % 2 == 1;
            bool empty = !octagon && cc == 7;
            if (empty) continue;
            if (octagon) octagons++;
            else squares++;
            if (rr == r && cc == c) return octagon ? octagons : 17 + squares;
        }
    return 0;
}

int piece_at(int x, int y) {
    float px = x + 0.5f, py = y + 0.5f;
    // the squares first
    int c = int(std::floor((px + 32) / cell + 0.5f)), r = int(std::floor((py + 24) / cell + 0.5f));
    if ((r + c) % 2 == 0 && std::fabs(px - centre_x(c)) < half_square && std::fabs(py - centre_y(r)) < half_square)
        return cell_piece(r, c);
    // otherwise the nearest octagon cell
    float best = 1e9f;
    int piece = 0;
    for (int rr = r - 1; rr <= r + 1; rr++)
        for (int cc = c - 1; cc <= c + 1; cc++) {
            if ((rr + cc) % 2 == 0) continue;
            float dx = px - centre_x(cc), dy = py - centre_y(rr);
            float d = dx * dx + dy * dy;
            if (d < best) best = d, piece = cell_piece(rr, cc);
        }
    return piece;
}

canvas paint_valley() {
    canvas c(W, H, rgb(120, 170, 230));
    vertical_gradient(c, 0, 0, W, 360, rgb(90, 140, 220), rgb(200, 225, 245));
    fill_circle(c, 820, 110, 56, rgb(255, 236, 150));
    radial_gradient(c, 820, 110, 130, rgb(255, 240, 180, 120), rgb(255, 240, 180, 0));
    clouds(c, 7, 40, 40, 700, 200, 8101);
    ridge(c, 0, W, 300, 60, 2.0f, 8102, rgb(110, 120, 170), H);
    ridge(c, 0, W, 360, 40, 3.5f, 8103, rgb(90, 150, 100), H);
    hill(c, 200, 520, 320, 180, rgb(110, 176, 84));
    hill(c, 820, 540, 360, 190, rgb(96, 160, 70));
    vertical_gradient(c, 0, 520, W, 248, rgb(120, 186, 80), rgb(70, 130, 50));
    add_noise(c, 0, 300, W, 468, 14, 8104, 10.0f);
    // a river winding down the valley
    std::vector<std::pair<float, float>> river;
    for (int k = 0; k <= 20; k++) {
        float t = k / 20.0f, y = 380 + t * 388;
        river.push_back({500 + 90 * std::sin(t * 5.0f) - 10 - t * 60, y});
    }
    for (int k = 20; k >= 0; k--) {
        float t = k / 20.0f, y = 380 + t * 388;
        river.push_back({500 + 90 * std::sin(t * 5.0f) + 10 + t * 60, y});
    }
    fill_polygon(c, river, rgb(80, 150, 220));
    sea_glints(c, 400, 420, 260, 340, 8105, rgb(230, 245, 255));
    house(c, 150, 420, 150, 100, rgb(236, 210, 170), rgb(170, 60, 50));
    house(c, 760, 460, 120, 84, rgb(230, 226, 200), rgb(80, 90, 150));
    for (int k = 0; k < 7; k++) tree(c, 60.0f + k * 150 + (k % 2) * 40, 600.0f + (k % 3) * 40, 130, hsv(100.0f + k * 6, 0.6f, 0.55f), 8110 + k);
    pine(c, 360, 470, 150, rgb(40, 100, 60));
    pine(c, 640, 440, 170, rgb(36, 90, 56));
    flowers(c, 0, 640, W, 128, 160, 8120);
    grass_tufts(c, 0, 600, W, 168, 120, rgb(60, 120, 40), 8121);
    boulder(c, 900, 640, 90, 60, rgb(150, 146, 140), 8122);
    lift_black(c, 16);
    return c;
}

canvas paint_clue() {
    return clue_card(360, 276, "Scene 5:", "a way opens to the left", 8130, [](canvas& c, float x, float y, float w, float h) {
        fill_rect(c, x, y + h * 0.5f, w, h * 0.5f, rgb(150, 196, 110));
        fill_polygon(c, {{x + w / 2 - 20, y + h}, {x + w / 2 + 30, y + h}, {x + 30, y + h * 0.5f}, {x + 10, y + h * 0.5f}},
                     rgb(214, 190, 140));
        tree(c, x + w - 70, y + h - 10, 110, rgb(70, 140, 60), 8131);
        clue_arrow(c, x + w / 2, y + h - 30, x + 50, y + h * 0.45f, rgb(180, 60, 40));
    });
}

// Breaking glass and a falling run of notes as the pieces fly apart.
pcm make_shatter() {
    pcm out = silence(4.5f);
    mix_into(out, noise_burst(0.5f, 0.6f, 8140, 0.9f), 0.0f);
    for (int k = 0; k < 16; k++) {
        float at = 0.05f + k * 0.22f;
        mix_into(out, tone(midi_freq(96 - k * 2 - (k % 3)), 0.6f, 0.25f, {1.0f, 0.4f, 0.2f}, 0.005f, 0.4f), at);
    }
    normalise(out, 0.8f);
    return out;
}

}  // namespace

GEN_MODULE(oct) {
    cut_jigsaw("oct", paint_valley(), 32, piece_at);
    save_png(paint_clue(), "images/oct/clue.png");
    save_ogg(make_shatter(), "music/shatter.ogg");
}
