// The fractal zoom's pictures: the background (the whole set), and for each
// of the six windows a run of level pictures, each a true deeper view of
// the same spot (magnified about a point on the set's edge found inside the
// window), so that the growing square reads as a zoom. Also the window's
// frame and the title.
#include <cmath>
#include <complex>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/rewards/reward_art.h"

namespace {

// The background's view of the complex plane: centre and width in units.
const double view_cx = -0.6, view_cy = 0.0, view_w = 3.2;
const double unit = view_w / 1024;   // per background pixel
const double zoom = 1.8;             // each level magnifies the one before by this

struct window_row {
    int x, y, levels;
};
const window_row windows[8] = {{0, 0, 0},       {0, 0, 0},       {134, 230, 15}, {44, 222, 13},
                               {222, 237, 14}, {405, 214, 15}, {325, 395, 13}, {23, 219, 7}};

// Smooth escape count of c (negative inside the set).
double escape(double cr, double ci, int max_iter) {
    double zr = 0, zi = 0;
    for (int n = 0; n < max_iter; n++) {
        double zr2 = zr * zr, zi2 = zi * zi;
        if (zr2 + zi2 > 256) return n + 1 - std::log2(std::log2(zr2 + zi2) / 2);
        zi = 2 * zr * zi + ci;
        zr = zr2 - zi2 + cr;
    }
    return -1;
}

uint32_t colour_of(double n) {
    if (n < 0) return rgb(10, 8, 40);
    double t = std::sqrt(n) * 0.9;
    float r = float(0.5 + 0.5 * std::cos(t + 4.0)), g = float(0.5 + 0.5 * std::cos(t + 4.6)),
          b = float(0.5 + 0.5 * std::cos(t + 5.6));
    return rgb(int(30 + 225 * r), int(20 + 225 * g), int(50 + 205 * b));
}

// w x h pixels centred on (cx, cy) with `step` units a pixel.
canvas render(int w, int h, double cx, double cy, double step, int max_iter) {
    canvas c(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double cr = cx + (x - w / 2.0 + 0.5) * step, ci = cy + (y - h / 2.0 + 0.5) * step;
            c.at(x, y) = colour_of(escape(cr, ci, max_iter));
        }
    return c;
}

// A point on the set's edge near the window's centre: the slowest escaping
// point of a grid over the middle of the window.
void zoom_target(double wx, double wy, double& tx, double& ty) {
    double best = -1;
    tx = wx;
    ty = wy;
    for (int j = -40; j <= 40; j++)
        for (int i = -40; i <= 40; i++) {
            double cr = wx + i * 2.5 * unit, ci = wy + j * 2.5 * unit;
            double n = escape(cr, ci, 2000);
            // the middle counts for more, so the zoom stays near the centre
            double score = n - 0.02 * (i * i + j * j);
            if (n > 0 && score > best) {
                best = score;
                tx = cr;
                ty = ci;
            }
        }
}

void make_background() {
    canvas c = render(1024, 768, view_cx, view_cy, unit, 400);
    save_jpg(c, "images/mandel/bgd.jpg", 92);
}

void make_levels() {
    struct job {
        int seq, level;
    };
    std::vector<job> jobs;
    for (int s = 2; s <= 7; s++)
        for (int k = 1; k <= windows[s].levels; k++) jobs.push_back({s, k});
    double tx[8], ty[8], wx[8], wy[8];
    for (int s = 2; s <= 7; s++) {
        wx[s] = view_cx + (windows[s].x + 160 - 512) * unit;
        wy[s] = view_cy + (windows[s].y + 160 - 384) * unit;
        zoom_target(wx[s], wy[s], tx[s], ty[s]);
    }
    gen_parallel_for(int(jobs.size()), [&](int i) {
        int s = jobs[i].seq, k = jobs[i].level;
        double f = std::pow(zoom, k);
        // zooming about the target: the window's centre moves toward it
        double cx = tx[s] + (wx[s] - tx[s]) / f, cy = ty[s] + (wy[s] - ty[s]) / f;
        canvas c = render(320, 320, cx, cy, unit / f, 300 + 45 * k);
        save_jpg(c, "images/mandel/" + std::to_string(s) + "_" + std::to_string(k) + ".jpg", 90);
    });
}

void make_frame() {
    canvas c(340, 340, rgb(0, 0, 0));
    fill_rect(c, 0, 0, 340, 10, rgb(180, 140, 60));
    fill_rect(c, 0, 330, 340, 10, rgb(120, 90, 40));
    fill_rect(c, 0, 0, 10, 340, rgb(160, 120, 50));
    fill_rect(c, 330, 0, 10, 340, rgb(140, 105, 45));
    rect_outline(c, 1, 1, 338, 338, 2, rgb(230, 200, 120));
    rect_outline(c, 8, 8, 324, 324, 2, rgb(90, 60, 25));
    // the hole stays pure black, so it loads transparent
    fill_rect(c, 10, 10, 320, 320, rgb(0, 0, 0));
    save_png(c, "images/mandel/frame.png");
}

void make_title() {
    save_png(reward_title("Fractal Zoom", 44, 66, rgb(250, 220, 110), rgb(0, 0, 60, 200)), "images/mandel/title.png");
}

}   // namespace

GEN_MODULE(mandel) {
    reward_music({"reward_draughts", 62, 1, 92, {1.0f, 0.45f, 0.2f}, 11});
    make_background();
    make_levels();
    make_frame();
    make_title();
}
