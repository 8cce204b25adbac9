// The dominoes table: a dark walnut table with a plain felt middle where the
// board's cells are drawn, the player's ivory dominoes (lying) and the
// Wizard's midnight-blue ones (standing), and a carved frame for each board
// size from 3 x 3 to 6 x 6.
#include <cmath>
#include <string>
#include <vector>

#include "games/dom.h"
#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

void make_table() {
    canvas bgd(1024, 768);
    vertical_gradient(bgd, 0, 0, 1024, 768, rgb(70, 42, 24), rgb(46, 26, 14));
    add_noise(bgd, 0, 0, 1024, 768, 16, 9101, 3);
    // wood grain
    gen_rng r(9102);
    for (int k = 0; k < 90; k++) {
        float y = r.uniform(0, 768);
        line(bgd, 0, y, 1024, y + r.uniform(-12, 12), r.uniform(1, 3), rgb(35, 20, 10, 70));
    }
    // the felt where the board lies (the largest board is 600 x 600)
    fill_round_rect(bgd, 182, 54, 660, 660, 24, rgb(20, 12, 6, 160));
    fill_round_rect(bgd, 192, 64, 640, 640, 20, rgb(26, 58, 44));
    add_noise(bgd, 192, 64, 640, 640, 8, 9103, 2);
    // round plates behind the two players' pictures and counts
    for (float x : {104.0f, 920.0f}) {
        fill_circle(bgd, x, 172, 70, rgb(30, 18, 8, 140));
        fill_circle(bgd, x, 172, 64, rgb(110, 72, 40));
        ring(bgd, x, 172, 64, 3, rgb(200, 160, 90));
    }
    text(bgd, "Wizard", 104, 352, 22, rgb(235, 215, 170), "serif-bold", true);
    text(bgd, "You", 920, 352, 22, rgb(235, 215, 170), "serif-bold", true);
    text(bgd, "stands them up", 104, 384, 16, rgb(200, 180, 140), "serif", true);
    text(bgd, "lay them down", 920, 384, 16, rgb(200, 180, 140), "serif", true);
    lift_black(bgd);
    save_png(bgd, "images/dom/bgd.png");
}

// Pips of one half-face, 1 to 6, around (cx, cy).
void pips(canvas& c, float cx, float cy, int n, uint32_t colour, bool stars) {
    const float d = 22;
    // The pip places: the middle for odd counts, then a pair per further two.
    const std::pair<float, float> places[7] = {{0, 0}, {-d, -d}, {d, d}, {d, -d}, {-d, d}, {-d, 0}, {d, 0}};
    int first = n % 2 ? 0 : 1, last = n == 6 ? 6 : n >= 4 ? 4 : n >= 2 ? 2 : 0;
    for (int p = first; p <= last; p++) {
        auto [dx, dy] = places[p];
        if (stars) {
            std::vector<std::pair<float, float>> pts;
            for (int k = 0; k < 10; k++) {
                float a = (k * 36 - 90) * 3.14159265f / 180, rr = (k % 2 ? 3.2f : 8.0f);
                pts.push_back({cx + dx + rr * std::cos(a), cy + dy + rr * std::sin(a)});
            }
            fill_polygon(c, pts, colour);
        } else {
            fill_circle(c, cx + dx + 1, cy + dy + 1, 7, rgb(255, 255, 255, 120));
            fill_circle(c, cx + dx, cy + dy, 7, colour);
        }
    }
}

// A domino of w x h (two cells), its face split across its long side.
canvas domino(int w, int h, uint32_t edge, uint32_t face, uint32_t pip, int a, int b, bool stars) {
    canvas c(w, h, rgb(26, 58, 44));
    fill_round_rect(c, 3, 4, w - 5, h - 5, 12, rgb(8, 20, 14, 180));
    fill_round_rect(c, 2, 2, w - 5, h - 5, 12, edge);
    fill_round_rect(c, 5, 5, w - 11, h - 11, 10, face);
    add_noise(c, 5, 5, w - 11, h - 11, 8, uint64_t(w * 7 + a), 3);
    bool lying = w > h;
    if (lying) line(c, w / 2.0f, 14, w / 2.0f, h - 16, 3, shade(edge, 0.8f));
    else line(c, 14, h / 2.0f, w - 16, h / 2.0f, 3, shade(edge, 0.8f));
    fill_circle(c, w / 2.0f - 1.5f, h / 2.0f - 1.5f, 5, shade(edge, 1.2f));
    float cx1 = lying ? w / 4.0f : w / 2.0f, cy1 = lying ? h / 2.0f : h / 4.0f;
    float cx2 = lying ? 3 * w / 4.0f : w / 2.0f, cy2 = lying ? h / 2.0f : 3 * h / 4.0f;
    pips(c, cx1 - 1.5f, cy1 - 1.5f, a, pip, stars);
    pips(c, cx2 - 1.5f, cy2 - 1.5f, b, pip, stars);
    return c;
}

void make_pieces() {
    save_jpg(domino(2 * dom_cell, dom_cell, rgb(190, 170, 130), rgb(246, 238, 218), rgb(30, 26, 24), 3, 5, false),
             "images/dom/1.jpg");
    save_jpg(domino(dom_cell, 2 * dom_cell, rgb(40, 50, 120), rgb(50, 62, 150), rgb(255, 215, 90), 4, 2, true),
             "images/dom/2.jpg");
}

// The frame around an n x n board: 20 pixels of carved wood around a
// transparent middle of n cells.
void make_frames() {
    for (int n = 3; n <= dom_max_size; n++) {
        int s = dom_cell * n + 40;
        canvas f(s, s, 0);
        fill_round_rect(f, 0, 0, s, s, 10, rgb(120, 76, 36));
        fill_round_rect(f, 3, 3, s - 6, s - 6, 8, rgb(170, 116, 58));
        add_noise(f, 3, 3, s - 6, s - 6, 14, 9200 + n, 3);
        rect_outline(f, 14, 14, s - 28, s - 28, 2, rgb(230, 190, 110));
        for (float x : {10.0f, float(s - 10)})
            for (float y : {10.0f, float(s - 10)}) fill_circle(f, x, y, 4, rgb(235, 200, 120));
        lift_black(f);
        // the middle stays pure black: transparent when loaded masked
        for (int y = 20; y < s - 20; y++)
            for (int x = 20; x < s - 20; x++) f.at(x, y) = rgb(0, 0, 0);
        save_png(f, "images/dom/" + std::to_string(n) + ".png");
    }
}

}   // namespace

GEN_MODULE(dom) {
    make_table();
    make_pieces();
    make_frames();
}
