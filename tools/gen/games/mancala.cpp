// The mancala board: a long carved board with twelve dishes and two stores
// on a dark cloth, the dishes' front rims (drawn over resting balls), a
// white ball and its shadow (both tinted in play), and the three marks: a
// dish, a store and the ring of the Wizard's choice.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

const int x0 = 98, y0 = 342, pitch = 119, row_dy = 111;
const float dish_rx = 54, dish_ry = 94, store_rx = 54, store_ry = 198;

int dish_x(int d) { return d <= 7 ? x0 + pitch * d : x0 + pitch * (14 - d); }
int dish_y(int d) { return d == 0 || d == 7 ? y0 : d < 7 ? y0 - row_dy : y0 + row_dy; }
float rx_of(int d) { return d == 0 || d == 7 ? store_rx : dish_rx; }
float ry_of(int d) { return d == 0 || d == 7 ? store_ry : dish_ry; }

void make_board() {
    canvas bgd(1024, 768);
    vertical_gradient(bgd, 0, 0, 1024, 768, rgb(40, 24, 44), rgb(22, 12, 26));
    add_noise(bgd, 0, 0, 1024, 768, 10, 9301, 4);
    // the board, with its rim
    fill_round_rect(bgd, 24, 118, 980, 452, 60, rgb(12, 6, 4, 150));
    fill_round_rect(bgd, 20, 112, 984, 448, 60, rgb(96, 54, 24));
    fill_round_rect(bgd, 28, 120, 968, 432, 54, rgb(156, 96, 46));
    add_noise(bgd, 28, 120, 968, 432, 16, 9302, 3);
    gen_rng r(9303);
    for (int k = 0; k < 60; k++) {
        float y = r.uniform(124, 548);
        line(bgd, 36, y, 988, y + r.uniform(-6, 6), r.uniform(1, 2.5f), rgb(120, 70, 30, 60));
    }
    for (int d = 0; d < 14; d++) {
        float cx = float(dish_x(d)), cy = float(dish_y(d)), rx = rx_of(d), ry = ry_of(d);
        fill_ellipse(bgd, cx, cy - 3, rx + 3, ry + 3, rgb(90, 50, 20));
        fill_ellipse(bgd, cx, cy, rx, ry, rgb(70, 38, 16));
        fill_ellipse(bgd, cx + 2, cy + 6, rx - 6, ry - 8, rgb(104, 60, 26));
    }
    // the lanes the balls fly along, faintly marked
    for (float y : {91.0f, 593.0f}) line(bgd, 98, y, 931, y, 2, rgb(120, 90, 140, 60));
    lift_black(bgd);
    save_png(bgd, "images/mancala/bgd.png");

    // The front (lower) rims, over resting balls: drawn at (10, 36).
    canvas top(1014, 732, 0);
    for (int d = 0; d < 14; d++) {
        float cx = float(dish_x(d) - 10), cy = float(dish_y(d) - 36), rx = rx_of(d), ry = ry_of(d);
        canvas rim(1014, 732, 0);
        fill_ellipse(rim, cx, cy - 3, rx + 4, ry + 4, rgb(150, 92, 44));
        fill_ellipse(rim, cx, cy - 3, rx + 1, ry + 1, rgb(0, 0, 0, 0));
        // keep only the lowest part of the ring
        for (int y = 0; y < rim.h; y++)
            for (int x = 0; x < rim.w; x++) {
                uint32_t p = rim.get(x, y);
                if ((p >> 24) == 0) continue;
                if (y < cy + ry * 0.55f) continue;
                top.blend_pixel(x, y, p);
            }
    }
    for (int d = 0; d < 14; d++) {   // cut the inside of every dish back out
        float cx = float(dish_x(d) - 10), cy = float(dish_y(d) - 36);
        for (int y = int(cy - ry_of(d)); y <= int(cy + ry_of(d)); y++)
            for (int x = int(cx - rx_of(d)); x <= int(cx + rx_of(d)); x++) {
                float ex = (x + 0.5f - cx) / (rx_of(d) - 1), ey = (y + 0.5f - (cy - 3)) / (ry_of(d) - 1);
                if (ex * ex + ey * ey < 1 && x >= 0 && y >= 0 && x < top.w && y < top.h) top.at(x, y) = 0;
            }
    }
    save_png(hard_mask(top), "images/mancala/top.png");
}

void make_balls() {
    canvas ball(28, 28, 0);
    fill_circle(ball, 14, 14, 12.5f, rgb(150, 150, 150));
    radial_gradient(ball, 11, 10, 12, rgb(255, 255, 255), rgb(170, 170, 170));
    canvas mask(28, 28, 0);
    fill_circle(mask, 14, 14, 12.5f, rgb(255, 255, 255));
    for (int y = 0; y < 28; y++)
        for (int x = 0; x < 28; x++)
            if ((mask.get(x, y) >> 24) < 128) ball.at(x, y) = 0;
    fill_circle(ball, 10, 9, 3, rgb(255, 255, 255, 230));
    lift_black(ball);
    save_png(hard_mask(ball), "images/mancala/ball.png");

    canvas shadow(28, 28, 0);
    fill_circle(shadow, 14, 14, 12, rgb(40, 30, 30, 150));
    save_png(shadow, "images/mancala/shadow.png");
}

void make_marks() {
    canvas dish(110, 190, 0);
    fill_ellipse(dish, 55, 95, dish_rx, dish_ry, rgb(235, 235, 235));
    save_png(hard_mask(dish), "images/mancala/dish.png");

    canvas store(110, 400, 0);
    fill_ellipse(store, 55, 200, store_rx, store_ry, rgb(240, 240, 240));
    fill_ellipse(store, 55, 200, store_rx - 8, store_ry - 8, rgb(180, 180, 180));
    save_png(hard_mask(store), "images/mancala/dish2.png");

    canvas w(110, 190, 0);
    fill_ellipse(w, 55, 95, dish_rx, dish_ry, rgb(120, 200, 255));
    fill_ellipse(w, 55, 95, dish_rx - 7, dish_ry - 7, rgb(0, 0, 0, 0));
    for (int y = 0; y < w.h; y++)   // the ring only: the cut-out middle is transparent
        for (int x = 0; x < w.w; x++) {
            float ex = (x + 0.5f - 55) / (dish_rx - 7), ey = (y + 0.5f - 95) / (dish_ry - 7);
            if (ex * ex + ey * ey < 1) w.at(x, y) = 0;
        }
    save_png(hard_mask(w), "images/mancala/dishw.png");
}

}   // namespace

GEN_MODULE(mancala) {
    make_board();
    make_balls();
    make_marks();
}
