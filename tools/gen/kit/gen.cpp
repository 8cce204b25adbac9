// The generator's drawing, file and sound helpers (see gen.h).
#include "gen/kit/gen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

// Set by main.cpp.
std::string gen_data_dir;
// The root that out_path puts in front of relative paths, as data_path does with gen_data_dir.
// Both are read without a lock, so they have to be set before threads start saving or loading.
std::string gen_out_dir;

// ---------------------------------------------------------------- colours

static inline int ch_a(uint32_t c) { return int(c >> 24) & 255; }
static inline int ch_r(uint32_t c) { return int(c >> 16) & 255; }
static inline int ch_g(uint32_t c) { return int(c >> 8) & 255; }
static inline int ch_b(uint32_t c) { return int(c) & 255; }
// Rounds to the nearest integer and saturates, so callers may pass overshooting sums: 127.5 gives
// 128, -3 gives 0 and 300 gives 255.
static inline int clamp255(float v) { return v <= 0.0f ? 0 : v >= 255.0f ? 255 : int(v + 0.5f); }
static inline float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// Interpolates the four channels separately, alpha included, in straight (not premultiplied) form.
// t is clamped first, so a t outside 0..1 gives one of the end colours. Opaque black to opaque
// white at 0.5 gives 127.5, rounded to 128 per colour channel.
uint32_t mix(uint32_t a, uint32_t b, float t) {
    t = clamp01(t);
    auto m = [t](int x, int y) { return clamp255(x + (y - x) * t); };
    return rgb(m(ch_r(a), ch_r(b)), m(ch_g(a), ch_g(b)), m(ch_b(a), ch_b(b)), m(ch_a(a), ch_a(b)));
}

// Scales the colour and keeps the alpha. Channels saturate one by one, so a factor above 1 can
// shift the hue: 230 times 1.2 is 276, held at 255, while a channel of 100 still grows to 120.
uint32_t shade(uint32_t c, float factor) {
    return rgb(clamp255(ch_r(c) * factor), clamp255(ch_g(c) * factor), clamp255(ch_b(c) * factor), ch_a(c));
}

// Looks at the colour bits only and keeps the alpha: 0xFF000000 becomes 0xFF080808, while
// 0xFF000001 is already not black and passes unchanged.
uint32_t not_black(uint32_t c) {
    if ((c & 0x00FFFFFFu) == 0) return (c & 0xFF000000u) | 0x00080808u;
    return c;
}

// ---------------------------------------------------------------- random

uint32_t gen_rng::next() {
    // splitmix64
    state += 0x9E3779B97F4A7C15ull;
    // The state itself only steps by a constant; the scrambling below works on a copy. The same
    // seed therefore gives the same sequence on any run, which repeatable pictures and sounds
    // depend on.
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return uint32_t(z >> 32);
}

int gen_rng::range(int a, int b) {
    if (b < a) std::swap(a, b);
    // Both ends are included, hence the + 1: range(3, 7) has a span of 5, the remainder is 0 to 4
    // and the result 3 to 7. The 64-bit arithmetic keeps the full int range from overflowing.
    uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
    return int(int64_t(a) + int64_t(next() % span));
}

float gen_rng::uniform(float a, float b) {
    // Keeps the top 24 bits, as many as a float holds exactly, so t stays below 1 and is not
    // rounded up to it.
    float t = float(next() >> 8) / float(1u << 24);
    return a + (b - a) * t;
}

// ---------------------------------------------------------------- canvas

canvas::canvas(int w_, int h_, uint32_t fill_colour) : w(std::max(0, w_)), h(std::max(0, h_)) {
    // Pixels lie row by row, w to a row. Negative sizes were raised to 0 above, so the product
    // cannot turn into a huge unsigned count; such a canvas is just empty.
    px.assign(size_t(w) * size_t(h), fill_colour);
}

uint32_t canvas::get(int x, int y) const {
    // A read outside the picture gives transparent black instead of failing. sample and crop rely
    // on this at the edges.
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return px[size_t(y) * w + x];
}

// Source-over blending for straight alpha, with the shape's coverage scaling the source alpha.
// Opaque white at coverage 0.5 over opaque black: sa is 0.5, da 1, oa 1 and k 0.5, so the channels
// come to 127.5, stored as 128, and the alpha stays 255.
static inline uint32_t over(uint32_t dst, uint32_t src, float coverage) {
    float sa = ch_a(src) / 255.0f * coverage;
    if (sa <= 0.0f) return dst;
    float da = ch_a(dst) / 255.0f;
    // Two cases need no mixing: a fully covering source replaces the pixel, and a transparent
    // destination has no colour worth keeping. In the second the source colour is stored
    // unweakened and only the alpha carries the coverage, so soft edges on an empty canvas do not
    // darken.
    if (sa >= 1.0f || da <= 0.0f) {
        if (sa >= 1.0f) return src | 0xFF000000u;
        return rgb(ch_r(src), ch_g(src), ch_b(src), clamp255(sa * 255.0f));
    }
    float oa = sa + da * (1.0f - sa);
    float k = da * (1.0f - sa);
    // Dividing by oa turns the alpha-weighted sum back into straight colour. oa is above 0 here
    // because sa is.
    auto m = [&](int s, int d) { return clamp255((s * sa + d * k) / oa); };
    return rgb(m(ch_r(src), ch_r(dst)), m(ch_g(src), ch_g(dst)), m(ch_b(src), ch_b(dst)), clamp255(oa * 255.0f));
}

void canvas::blend_pixel(int x, int y, uint32_t c, float coverage) {
    // The bounds test here lets callers such as text draw partly off the canvas without clipping
    // for themselves.
    if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0.0f) return;
    uint32_t& d = px[size_t(y) * w + x];
    d = over(d, c, coverage > 1.0f ? 1.0f : coverage);
}

// ---------------------------------------------------------------- art checks

// Anti-aliased edges may spill half a pixel past a box.
static const float art_slack = 0.5f;

static std::string box_words(float x, float y, float w, float h) {
    char b[128];
    std::snprintf(b, sizeof b, "(%g, %g) %g x %g", x, y, w, h);
    return b;
}

static std::string picture_words(const canvas& c) {
    if (c.w == 1024 && c.h == 768) return "the screen";
    return "its picture (" + std::to_string(c.w) + " x " + std::to_string(c.h) + ")";
}

static bool box_inside(float x, float y, float w, float h, float bx, float by, float bw, float bh) {
    // The slack applies on the four sides: a box starting at -0.4 still counts as inside a picture
    // starting at 0, one starting at -0.6 does not.
    return x >= bx - art_slack && y >= by - art_slack && x + w <= bx + bw + art_slack && y + h <= by + bh + art_slack;
}

// Records a framed panel for later text checks. A panel running off the picture is noted in faults
// instead of thrown, and is still added, so texts go on being checked against it; the fault
// surfaces when the canvas is saved.
void mark_panel(canvas& c, float x, float y, float w, float h, float border) {
    if (w <= 0 || h <= 0) return;
    if (!box_inside(x, y, w, h, 0, 0, float(c.w), float(c.h)))
        c.faults.push_back("the panel at " + box_words(x, y, w, h) + " runs out of " + picture_words(c));
    c.panels.push_back({x, y, w, h, border});
}

// The ink of a text, (x, y, w, h) in pixels, against the picture's edges,
// the border of every frame it touches, and the edges of the rounded box it
// stands on: the last one painted that holds the ink's centre and is taller
// than the line (a band no taller, such as a key's sheen, is ornament; a box
// too narrow for the line is a fault).
static void check_text(canvas& c, const std::string& s, int x, int y, int w, int h) {
    auto fault = [&](const std::string& what) { c.faults.push_back("the text \"" + s + "\" " + what); };
    if (!box_inside(float(x), float(y), float(w), float(h), 0, 0, float(c.w), float(c.h))) {
        // Stops at the first problem, so one text adds at most one message per call.
        fault("runs out of " + picture_words(c));
        return;
    }
    float cx = x + w / 2.0f, cy = y + h / 2.0f;
    bool stands = false;
    // Runs from the newest panel to the oldest, so the first shape that qualifies is the topmost
    // one under the text.
    for (size_t k = c.panels.size(); k-- > 0;) {
        const art_panel& p = c.panels[k];
        if (p.border < 0) {
            // Shapes compete for a single place: the first that holds the ink's centre and is at
            // least 4 pixels taller than the ink wins, and older shapes are then skipped. Ink 20
            // high needs a shape of 24 or more. Framed panels do not take part and are tested
            // whenever the ink overlaps them.
            if (stands || cx < p.x || cx > p.x + p.w || cy < p.y || cy > p.y + p.h || p.h < h + 4) continue;
            stands = true;
        } else if (x >= p.x + p.w || x + w <= p.x || y >= p.y + p.h || y + h <= p.y) {
            continue;
        }
        const float b = std::max(0.0f, p.border);   // a shape (border -1) has none
        // Shrinks the panel by its border before the test. A panel at (10, 10) of 100 x 40 with
        // border 2 leaves (12, 12) 96 x 36 for the ink, plus the slack.
        if (box_inside(float(x), float(y), float(w), float(h), p.x + b, p.y + b, p.w - 2 * b, p.h - 2 * b)) continue;
        fault("runs over the " + std::string(p.border < 0 ? "edge" : "border") + " of the panel at " +
              box_words(p.x, p.y, p.w, p.h));
        return;
    }
}

// Called by every save: a picture with a fault is not written.
static void refuse_faults(const canvas& c, const std::string& path) {
    if (c.faults.empty()) return;
    // Joins the faults into one message, so a failed save reports everything found on the picture
    // at once.
    std::string all;
    for (const std::string& f : c.faults) all += (all.empty() ? "" : "; ") + f;
    throw std::runtime_error(path + ": " + all);
}

// ---------------------------------------------------------------- shapes

void fill(canvas& c, uint32_t colour) { std::fill(c.px.begin(), c.px.end(), colour); }

// Coverage of the pixel [p, p+1) by the interval [a, b).
static inline float span_cover(float p, float a, float b) {
    // The overlap of the two intervals: pixel 3 against [3.25, 10) gives 0.75. Intervals that do
    // not meet give 0, not a negative length.
    float lo = std::max(p, a), hi = std::min(p + 1.0f, b);
    return hi > lo ? hi - lo : 0.0f;
}

void fill_rect(canvas& c, float x, float y, float w, float h, uint32_t colour) {
    if (w <= 0 || h <= 0) return;
    // The last column is ceil - 1 because the right edge is exclusive. With x = 1.5 and w = 2
    // columns 1 to 3 are visited, covered by 0.5, 1 and 0.5. Clipping here also keeps a huge or
    // distant box from costing time.
    int x0 = std::max(0, int(std::floor(x))), x1 = std::min(c.w - 1, int(std::ceil(x + w)) - 1);
    int y0 = std::max(0, int(std::floor(y))), y1 = std::min(c.h - 1, int(std::ceil(y + h)) - 1);
    for (int py = y0; py <= y1; py++) {
        float cy = span_cover(float(py), y, y + h);
        if (cy <= 0) continue;
        for (int px_ = x0; px_ <= x1; px_++) {
            float cx = span_cover(float(px_), x, x + w);
            c.blend_pixel(px_, py, colour, cx * cy);
        }
    }
}

// Draws by a signed distance function (negative inside) over a box, with a
// one-pixel anti-aliased edge.
template <class F>
static void fill_sdf(canvas& c, float bx0, float by0, float bx1, float by1, uint32_t colour, F dist) {
    // Widens the box by a pixel, since the soft edge reaches half a pixel beyond the shape.
    int x0 = std::max(0, int(std::floor(bx0)) - 1), x1 = std::min(c.w - 1, int(std::ceil(bx1)) + 1);
    int y0 = std::max(0, int(std::floor(by0)) - 1), y1 = std::min(c.h - 1, int(std::ceil(by1)) + 1);
    for (int py = y0; py <= y1; py++)
        for (int px_ = x0; px_ <= x1; px_++) {
            // Distances are taken at the pixel's centre. Half a pixel inside or deeper gives full
            // coverage, exactly on the edge gives 0.5, half a pixel outside gives none.
            float d = dist(px_ + 0.5f, py + 0.5f);
            float cov = clamp01(0.5f - d);
            if (cov > 0) c.blend_pixel(px_, py, colour, cov);
        }
}

void fill_round_rect(canvas& c, float x, float y, float w, float h, float radius, uint32_t colour) {
    if (w <= 0 || h <= 0) return;
    // The radius is capped at half the shorter side, so a 100 x 20 box asked for radius 30 gets 10
    // and becomes a pill. This also keeps hx and hy from going negative.
    radius = std::max(0.0f, std::min(radius, std::min(w, h) / 2));
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    fill_sdf(c, x, y, x + w, y + h, colour, [=](float px_, float py) {
        // Measures from an inner box whose corners are the centres of the corner arcs; qx and qy
        // are positive outside it. Beyond a corner the root gives the distance to that centre,
        // inside the min term gives a negative depth, and taking off the radius moves the zero
        // line to the outer edge.
        float qx = std::fabs(px_ - cx) - hx, qy = std::fabs(py - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    });
    // A rounded box is as often a shape (a door, a key, a leaf) as a panel:
    // it is kept as a shape, which a text takes as its panel only when it
    // stands on it (see check_text), and it may run off the picture.
    c.panels.push_back({x, y, w, h, -1});
}

void fill_circle(canvas& c, float cx, float cy, float r, uint32_t colour) {
    if (r <= 0) return;
    fill_sdf(c, cx - r, cy - r, cx + r, cy + r, colour, [=](float px_, float py) {
        return std::hypot(px_ - cx, py - cy) - r;
    });
}

void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, uint32_t colour) {
    if (rx <= 0 || ry <= 0) return;
    fill_sdf(c, cx - rx, cy - ry, cx + rx, cy + ry, colour, [=](float px_, float py) {
        float dx = (px_ - cx) / rx, dy = (py - cy) / ry;
        float k = std::sqrt(dx * dx + dy * dy);
        // At the centre the gradient below would divide by zero, so the depth is given directly as
        // the shorter radius.
        if (k <= 1e-6f) return -std::min(rx, ry);
        // first-order distance: (k - 1) / |grad k|
        float gx = dx / (k * rx), gy = dy / (k * ry);
        float g = std::sqrt(gx * gx + gy * gy);
        // k - 1 alone is measured in radii, which would blur a large ellipse's edge. Dividing by
        // the gradient brings it to pixels: with rx = 100, a point 101 to the right of the centre
        // has k = 1.01 and gradient 0.01, so its distance is 1.
        return (k - 1.0f) / std::max(g, 1e-6f);
    });
}

void ring(canvas& c, float cx, float cy, float r, float width, uint32_t colour) {
    if (width <= 0) return;
    // r is the middle of the band, which spreads half the width to either side: r = 20 and width 4
    // paint from 18 to 22.
    float ro = r + width / 2;
    fill_sdf(c, cx - ro, cy - ro, cx + ro, cy + ro, colour, [=](float px_, float py) {
        return std::fabs(std::hypot(px_ - cx, py - cy) - r) - width / 2;
    });
}

void line(canvas& c, float x1, float y1, float x2, float y2, float width, uint32_t colour) {
    if (width <= 0) return;
    float hw = width / 2;
    float dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    fill_sdf(c, std::min(x1, x2) - hw, std::min(y1, y2) - hw, std::max(x1, x2) + hw, std::max(y1, y2) + hw, colour,
             [=](float px_, float py) {
                 // Projects the pixel onto the segment and clamps to its ends, which gives round
                 // caps. A segment of no length has no direction, so t is 0 and a dot of diameter
                 // `width` is drawn.
                 float t = len2 > 0 ? ((px_ - x1) * dx + (py - y1) * dy) / len2 : 0.0f;
                 t = clamp01(t);
                 return std::hypot(px_ - (x1 + t * dx), py - (y1 + t * dy)) - hw;
             });
}

// Scanline polygon fill (non-zero winding) with 5 sub-rows per pixel row and
// exact horizontal coverage at span ends.
void fill_polygon(canvas& c, const std::vector<std::pair<float, float>>& pts, uint32_t colour) {
    size_t n = pts.size();
    if (n < 3) return;
    float miny = pts[0].second, maxy = miny, minx = pts[0].first, maxx = minx;
    for (auto& p : pts) {
        miny = std::min(miny, p.second), maxy = std::max(maxy, p.second);
        minx = std::min(minx, p.first), maxx = std::max(maxx, p.first);
    }
    int y0 = std::max(0, int(std::floor(miny))), y1 = std::min(c.h - 1, int(std::ceil(maxy)));
    int xa = std::max(0, int(std::floor(minx))), xb = std::min(c.w - 1, int(std::ceil(maxx)));
    // A polygon wholly off the canvas ends here, before the column buffer is sized from xb - xa.
    if (xa > xb || y0 > y1) return;
    const int sub = 5;
    // Horizontal coverage of columns xa to xb for one pixel row. Collecting it before blending
    // means that a pixel is blended once per row, so translucent colours do not build up over the
    // sub-rows.
    std::vector<float> acc(size_t(xb - xa + 2), 0.0f);
    std::vector<std::pair<float, int>> xs;
    for (int py = y0; py <= y1; py++) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < sub; s++) {
            // Sub-rows are sampled at their middles: 0.1, 0.3, 0.5, 0.7 and 0.9 of the pixel row.
            float sy = py + (s + 0.5f) / sub;
            xs.clear();
            for (size_t i = 0; i < n; i++) {
                // The last point joins back to the first, so callers need not repeat it.
                auto a = pts[i], b = pts[(i + 1) % n];
                if (a.second == b.second) continue;
                // The direction has to be taken before the swap below, which orders the ends by
                // height and so loses it.
                int dir = a.second < b.second ? 1 : -1;
                if (a.second > b.second) std::swap(a, b);
                // The upper end counts and the lower one does not, so a vertex shared by two edges
                // running the same way gives one crossing, not two. A double count would upset the
                // winding for the rest of the sub-row.
                if (sy < a.second || sy >= b.second) continue;
                float t = (sy - a.second) / (b.second - a.second);
                xs.push_back({a.first + t * (b.first - a.first), dir});
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            for (size_t i = 0; i + 1 < xs.size(); i++) {
                // Adds up edge directions from left to right; a gap between crossings is filled
                // while the sum is not zero. Parts that overlap in the same direction reach 2 and
                // stay filled, where an even-odd rule would cut a hole.
                wind += xs[i].second;
                if (wind == 0) continue;
                float l = std::max(float(xa), xs[i].first), r = std::min(float(xb + 1), xs[i + 1].first);
                if (r <= l) continue;
                any = true;
                int il = int(std::floor(l)), ir = int(std::floor(r));
                if (il == ir) {
                    // Split over columns, a span from 2.25 to 5.5 gives column 2 a share of 0.75,
                    // columns 3 and 4 a full 1 and column 5 a share of 0.5, here divided by the
                    // number of sub-rows.
                    acc[il - xa] += (r - l) / sub;
                } else {
                    acc[il - xa] += (il + 1 - l) / sub;
                    for (int k = il + 1; k < ir; k++) acc[k - xa] += 1.0f / sub;
                    // r may reach xb + 1, the exclusive right limit; ir is then one past the last
                    // column and has nothing to receive.
                    if (ir <= xb) acc[ir - xa] += (r - ir) / sub;
                }
            }
        }
        if (!any) continue;
        for (int x = xa; x <= xb; x++)
            if (acc[x - xa] > 0) c.blend_pixel(x, py, colour, std::min(1.0f, acc[x - xa]));
    }
}

void rect_outline(canvas& c, float x, float y, float w, float h, float width, uint32_t colour) {
    fill_rect(c, x, y, w, width, colour);
    fill_rect(c, x, y + h - width, w, width, colour);
    // The side strips leave out the rows of the top and bottom ones, so corners are not painted
    // twice and a translucent outline keeps an even tone.
    fill_rect(c, x, y + width, width, h - 2 * width, colour);
    fill_rect(c, x + w - width, y + width, width, h - 2 * width, colour);
    // An outline counts as a framed panel, so texts drawn later on this canvas are checked against
    // the inner edge of its strips.
    mark_panel(c, x, y, w, h, width);
}

void vertical_gradient(canvas& c, float x, float y, float w, float h, uint32_t top, uint32_t bottom) {
    if (w <= 0 || h <= 0) return;
    int y0 = std::max(0, int(std::floor(y))), y1 = std::min(c.h - 1, int(std::ceil(y + h)) - 1);
    for (int py = y0; py <= y1; py++) {
        // The blend is taken at the row's middle: for y = 0 and h = 4 the rows get 0.125, 0.375,
        // 0.625 and 0.875. A height of 1 or less uses the top colour alone.
        float t = h > 1 ? (py + 0.5f - y) / h : 0.0f;
        uint32_t col = mix(top, bottom, t);
        float cy = span_cover(float(py), y, y + h);
        int x0 = std::max(0, int(std::floor(x))), x1 = std::min(c.w - 1, int(std::ceil(x + w)) - 1);
        for (int px_ = x0; px_ <= x1; px_++) c.blend_pixel(px_, py, col, cy * span_cover(float(px_), x, x + w));
    }
}

void radial_gradient(canvas& c, float cx, float cy, float r, uint32_t inner, uint32_t outer) {
    if (r <= 0) return;
    int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(c.w - 1, int(std::ceil(cx + r)));
    int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(c.h - 1, int(std::ceil(cy + r)));
    for (int py = y0; py <= y1; py++)
        for (int px_ = x0; px_ <= x1; px_++) {
            float d = std::hypot(px_ + 0.5f - cx, py + 0.5f - cy);
            // Softens the rim over one pixel. The colour follows d / r, and where that passes 1 in
            // the rim, mix holds it at the outer colour.
            float cov = clamp01(r - d + 0.5f);
            if (cov > 0) c.blend_pixel(px_, py, mix(inner, outer, d / r), cov);
        }
}

// A value from 0 to 1 hashed from the seed and the grid point, with no stored state. Neighbouring
// cells that ask for the same corner get the same value, which is what keeps the noise continuous.
// Negative coordinates wrap to unsigned, which is well defined.
static inline float lattice(uint64_t seed, int ix, int iy) {
    uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (uint64_t(uint32_t(ix)) * 0xC2B2AE3D27D4EB4Full) ^
                 (uint64_t(uint32_t(iy)) * 0x165667B19E3779F9ull);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

void add_noise(canvas& c, float x, float y, float w, float h, int amount, uint64_t seed, float scale) {
    if (scale < 1.0f) scale = 1.0f;
    int x0 = std::max(0, int(std::floor(x))), x1 = std::min(c.w - 1, int(std::ceil(x + w)) - 1);
    int y0 = std::max(0, int(std::floor(y))), y1 = std::min(c.h - 1, int(std::ceil(y + h)) - 1);
    for (int py = y0; py <= y1; py++) {
        // The grid is tied to canvas coordinates, not to the box, so touching boxes with the same
        // seed and scale join without a seam.
        float fy = py / scale;
        int iy = int(std::floor(fy));
        float ty = fy - iy;
        // Eases the fraction so that the slope is zero at grid lines; a plain linear blend would
        // show creases along them.
        ty = ty * ty * (3 - 2 * ty);
        for (int px_ = x0; px_ <= x1; px_++) {
            float fx = px_ / scale;
            int ix = int(std::floor(fx));
            float tx = fx - ix;
            tx = tx * tx * (3 - 2 * tx);
            float a = lattice(seed, ix, iy), b = lattice(seed, ix + 1, iy);
            float cc = lattice(seed, ix, iy + 1), d = lattice(seed, ix + 1, iy + 1);
            float v = (a + (b - a) * tx) + ((cc + (d - cc) * tx) - (a + (b - a) * tx)) * ty;
            // Maps the noise from 0..1 to -amount..amount: with amount 10, a value of 0.75 adds 5.
            // The same delta goes to the three colour channels, so brightness varies more than
            // hue.
            float delta = (v - 0.5f) * 2.0f * amount;
            uint32_t& p = c.at(px_, py);
            // Transparent pixels stay as they are, so the noise textures what has been painted and
            // does not fill the box.
            if (ch_a(p) == 0) continue;
            p = rgb(clamp255(ch_r(p) + delta), clamp255(ch_g(p) + delta), clamp255(ch_b(p) + delta), ch_a(p));
        }
    }
}

// ---------------------------------------------------------------- text

static std::mutex font_mutex;
// Open fonts by face and size, shared by the threads and guarded by font_mutex. The pointers stay
// valid until gen_close_fonts.
static std::map<std::pair<std::string, int>, TTF_Font*> font_cache;

static const char* face_file(const std::string& face) {
    if (face == "sans") return "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    if (face == "sans-bold") return "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
    if (face == "serif") return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    if (face == "serif-bold") return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    if (face == "narrow") return "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf";
    if (face == "condensed") return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    throw std::runtime_error("unknown font face " + face);
}

// Caller holds font_mutex.
static TTF_Font* get_font(const std::string& face, int size) {
    auto key = std::make_pair(face, size);
    auto it = font_cache.find(key);
    if (it != font_cache.end()) return it->second;
    // SDL_ttf is started on the first font needed. The caller's lock keeps two threads from
    // starting it at once.
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    TTF_Font* f = TTF_OpenFont(face_file(face), size);
    if (!f) throw std::runtime_error(std::string("can't open font ") + face_file(face) + ": " + TTF_GetError());
    font_cache[key] = f;
    return f;
}

// Closes the cached fonts; main calls it once every module has finished.
void gen_close_fonts() {
    std::lock_guard<std::mutex> lock(font_mutex);
    for (auto& [key, f] : font_cache) TTF_CloseFont(f);
    // Emptied so that a later get_font would open the file again and not hand out a closed font.
    font_cache.clear();
}

int text_width(const std::string& s, int size, const std::string& face) {
    if (s.empty()) return 0;
    // The lock covers the measuring as well as the lookup, because the cached font object is
    // shared between threads.
    std::lock_guard<std::mutex> lock(font_mutex);
    int w = 0, h = 0;
    TTF_SizeUTF8(get_font(face, size), s.c_str(), &w, &h);
    return w;
}

int text(canvas& c, const std::string& s, float x, float y, int size, uint32_t colour, const std::string& face,
         bool centre_x) {
    if (s.empty()) return 0;
    SDL_Surface* surf = nullptr;
    {
        std::lock_guard<std::mutex> lock(font_mutex);
        SDL_Color white = {255, 255, 255, 255};
        // Rendered in white because only the alpha is used: it becomes the coverage with which
        // `colour` is blended below. The lock is held while the shared font is in use; the
        // blending afterwards works on this call's own surface.
        SDL_Surface* raw = TTF_RenderUTF8_Blended(get_font(face, size), s.c_str(), white);
        if (!raw) throw std::runtime_error(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
        surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
    if (!surf) throw std::runtime_error("text surface conversion failed");
    int w = surf->w;
    // Text starts on a whole pixel, which keeps the glyphs as sharp as they were rendered. Centred
    // on x = 100, a width of 31 gives 84.5 and so starts at 84.
    int ox = int(std::floor(centre_x ? x - w / 2.0f : x)), oy = int(std::floor(y));
    // The ink box starts inverted, and ink_x1 stays -1 when no pixel has alpha, as with a text of
    // spaces; such a text is not checked.
    int ink_x0 = surf->w, ink_y0 = surf->h, ink_x1 = -1, ink_y1 = -1;
    for (int py = 0; py < surf->h; py++) {
        // Rows are found through the pitch, since a surface's rows may be padded beyond w * 4
        // bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surf->pixels) + py * surf->pitch);
        for (int px_ = 0; px_ < surf->w; px_++) {
            int a = ch_a(row[px_]);
            if (!a) continue;
            c.blend_pixel(ox + px_, oy + py, colour, a / 255.0f);
            ink_x0 = std::min(ink_x0, px_), ink_x1 = std::max(ink_x1, px_);
            ink_y0 = std::min(ink_y0, py), ink_y1 = std::max(ink_y1, py);
        }
    }
    SDL_FreeSurface(surf);
    // Checks the measured ink, so blank space above or beside the glyphs cannot cause a fault. Ink
    // that blend_pixel dropped off the canvas still counts in the box, which is how a cut-off text
    // is noticed. The + 1 turns inclusive ends into sizes.
    if (ink_x1 >= 0) check_text(c, s, ox + ink_x0, oy + ink_y0, ink_x1 - ink_x0 + 1, ink_y1 - ink_y0 + 1);
    return w;
}

// ---------------------------------------------------------------- sprites

void blit(canvas& dst, const canvas& src, int x, int y) {
    // Faults travel with the pixels, so a bad sprite also blocks saving the picture it is pasted
    // into.
    dst.faults.insert(dst.faults.end(), src.faults.begin(), src.faults.end());
    for (const art_panel& p : src.panels) {
        // Panels move by the same offset, so texts drawn later on dst see them. Shapes may hang
        // over the edge and are added directly; framed panels go through mark_panel to be checked
        // against the new picture.
        if (p.border < 0)
            dst.panels.push_back({p.x + x, p.y + y, p.w, p.h, p.border});
        else
            mark_panel(dst, p.x + x, p.y + y, p.w, p.h, p.border);
    }
    for (int py = 0; py < src.h; py++) {
        int dy = y + py;
        if (dy < 0 || dy >= dst.h) continue;
        for (int px_ = 0; px_ < src.w; px_++) {
            int dx = x + px_;
            if (dx < 0 || dx >= dst.w) continue;
            uint32_t s = src.px[size_t(py) * src.w + px_];
            if (ch_a(s)) dst.blend_pixel(dx, dy, s);
        }
    }
}

// Bilinear sample in premultiplied space, so transparent black does not
// darken the edges.
static uint32_t sample(const canvas& s, float fx, float fy) {
    // floor, not truncation, so that coordinates just below 0 take the pixel at -1 as their left
    // neighbour and blend with transparency there.
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    float acc[4] = {0, 0, 0, 0};
    const int dxs[4] = {0, 1, 0, 1}, dys[4] = {0, 0, 1, 1};
    const float ws[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int k = 0; k < 4; k++) {
        uint32_t p = s.get(ix + dxs[k], iy + dys[k]);
        // The weight includes the pixel's alpha, so a transparent neighbour lowers the result's
        // alpha but adds nothing to its colour.
        float a = ch_a(p) / 255.0f * ws[k];
        acc[0] += a;
        acc[1] += ch_r(p) * a;
        acc[2] += ch_g(p) * a;
        acc[3] += ch_b(p) * a;
    }
    if (acc[0] <= 1e-6f) return 0;
    return rgb(clamp255(acc[1] / acc[0]), clamp255(acc[2] / acc[0]), clamp255(acc[3] / acc[0]),
               clamp255(acc[0] * 255.0f));
}

canvas scaled(const canvas& src, int w, int h) {
    canvas out(w, h, 0);
    // Faults are kept but panels are not, as their boxes would no longer fit the new size. Texts
    // drawn on the result are checked against its edges and against panels added afterwards.
    out.faults = src.faults;
    if (src.w == 0 || src.h == 0) return out;
    float sx = float(src.w) / w, sy = float(src.h) / h;
    // Shrinking by more than two: average boxes first for a smooth result.
    if (sx > 2.0f || sy > 2.0f) {
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                // The source columns averaged into column x. Shrinking 100 to 30 gives sx = 3.33,
                // so x = 0 takes columns 0 to 2 and x = 1 takes 3 to 5. The max keeps at least one
                // column when only the other axis shrinks.
                int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
                int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
                float a = 0, r = 0, g = 0, b = 0;
                int n = 0;
                for (int yy = y0; yy < y1 && yy < src.h; yy++)
                    for (int xx = x0; xx < x1 && xx < src.w; xx++) {
                        uint32_t p = src.px[size_t(yy) * src.w + xx];
                        float pa = ch_a(p) / 255.0f;
                        a += pa, r += ch_r(p) * pa, g += ch_g(p) * pa, b += ch_b(p) * pa;
                        n++;
                    }
                if (n == 0 || a <= 1e-6f) continue;
                // The colour is divided by the summed alpha but the alpha by the pixel count. One
                // opaque red pixel among four gives pure red at alpha 64, not a darkened red.
                out.at(x, y) = rgb(clamp255(r / a), clamp255(g / a), clamp255(b / a), clamp255(a / n * 255.0f));
            }
        return out;
    }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) out.at(x, y) = sample(src, (x + 0.5f) * sx - 0.5f, (y + 0.5f) * sy - 0.5f);
    return out;
}

canvas rotated(const canvas& src, float degrees) {
    // The result keeps the source's size, so corners that turn outside it are cut off.
    canvas out(src.w, src.h, 0);
    out.faults = src.faults;
    float rad = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    float cx = src.w / 2.0f, cy = src.h / 2.0f;
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) {
            // Works backwards from destination pixels to source positions; moving source pixels
            // forwards would leave holes.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // inverse rotation (clockwise positive on screen, y down)
            float sx = cs * dx + sn * dy + cx - 0.5f, sy = -sn * dx + cs * dy + cy - 0.5f;
            out.at(x, y) = sample(src, sx, sy);
        }
    return out;
}

canvas crop(const canvas& src, int x, int y, int w, int h) {
    canvas out(w, h, 0);
    out.faults = src.faults;
    for (int py = 0; py < h; py++)
        for (int px_ = 0; px_ < w; px_++) out.at(px_, py) = src.get(x + px_, y + py);
    return out;
}

// ---------------------------------------------------------------- files

std::string out_path(const std::string& relpath) { return (fs::path(gen_out_dir) / relpath).string(); }
std::string data_path(const std::string& relpath) { return (fs::path(gen_data_dir) / relpath).string(); }

// Every file of the folder comes from one writer: two modules writing the
// same path would race on it in their threads, so the second write fails.
static std::mutex written_mutex;
static std::set<std::string> written_paths;

static std::string prepare_out(const std::string& relpath) {
    std::string p = out_path(relpath);
    {
        std::lock_guard<std::mutex> lock(written_mutex);
        // The normalised path is compared, so a/../b.png and b.png count as one file. The path is
        // claimed before anything is written and stays claimed if the write then fails.
        if (!written_paths.insert(fs::path(p).lexically_normal().string()).second)
            throw std::runtime_error(relpath + " is written twice");
    }
    fs::path parent = fs::path(p).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        // Threads may ask for the same folder at the same time; one that already exists is not an
        // error.
        fs::create_directories(parent, ec);
        if (ec) throw std::runtime_error("can't create folder " + parent.string() + ": " + ec.message());
    }
    return p;
}

// Frees its surface on scope exit, also when prepare_out or a save throws.
struct surface_holder {
    SDL_Surface* s = nullptr;
    ~surface_holder() {
        if (s) SDL_FreeSurface(s);
    }
};

// A 32-bit ARGB surface of the canvas; fully transparent pixels become
// transparent black so that masked loading and alpha agree.
static SDL_Surface* to_surface(const canvas& c) {
    if (c.w <= 0 || c.h <= 0) throw std::runtime_error("empty canvas");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    for (int y = 0; y < c.h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < c.w; x++) {
            uint32_t p = c.px[size_t(y) * c.w + x];
            row[x] = (p >> 24) ? p : 0;
        }
    }
    return s;
}

// Written without row filters: the game decodes such files about three times
// faster, and for this art they come out no bigger than adaptively filtered ones.
void save_png(const canvas& c, const std::string& path) {
    refuse_faults(c, path);
    surface_holder h;
    // Converted before the output path is claimed, so an empty canvas fails without creating a
    // folder or file.
    h.s = to_surface(c);
    std::string p = prepare_out(path);
    FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) throw std::runtime_error("can't write " + p);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns non-zero, so the
    // block serves failed setup and failed writing alike. What it cleans up is set before this
    // point, and no C++ object with a destructor is created between here and the end of the PNG
    // calls; keep it that way, as the jump skips destructors.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("can't write " + p);
    }
    png_init_io(png, f);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, png_uint_32(c.w), png_uint_32(c.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_set_bgr(png);   // ARGB words lie in memory as B, G, R, A
    for (int y = 0; y < c.h; y++) png_write_row(png, static_cast<png_bytep>(h.s->pixels) + size_t(y) * h.s->pitch);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only now, so a full disk can show up first in this result.
    if (std::fclose(f) != 0) throw std::runtime_error("can't write " + p);
}

// An opaque 24-bit copy (alpha dropped).
static SDL_Surface* to_surface24(const canvas& c) {
    if (c.w <= 0 || c.h <= 0) throw std::runtime_error("empty canvas");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 24, SDL_PIXELFORMAT_BGR24);
    if (!s) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    for (int y = 0; y < c.h; y++) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < c.w; x++) {
            uint32_t p = c.px[size_t(y) * c.w + x];
            // Fully transparent pixels become black whatever colour they held; partly transparent
            // ones keep their colour at full strength.
            if ((p >> 24) == 0) p = 0;
            row[3 * x + 0] = uint8_t(ch_b(p));
            row[3 * x + 1] = uint8_t(ch_g(p));
            row[3 * x + 2] = uint8_t(ch_r(p));
        }
    }
    return s;
}

void save_jpg(const canvas& c, const std::string& path, int quality) {
    refuse_faults(c, path);
    surface_holder h;
    h.s = to_surface24(c);
    std::string p = prepare_out(path);
    if (IMG_SaveJPG(h.s, p.c_str(), quality) != 0) throw std::runtime_error("can't write " + p + ": " + IMG_GetError());
}

static void put_le(std::string& s, uint32_t v, int bytes) {
    // Low byte first, whatever the machine's own order: 0x1234 in two bytes is written as 34 12.
    for (int i = 0; i < bytes; i++) s += char((v >> (8 * i)) & 255);
}

static void write_bytes(const std::string& relpath, const std::string& bytes) {
    std::string p = prepare_out(relpath);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("can't write " + p);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    if (!f) throw std::runtime_error("can't write " + p);
}

// A plain 24-bit BMP written by hand (bottom-up rows padded to four bytes).
void save_bmp(const canvas& c, const std::string& path) {
    refuse_faults(c, path);
    if (c.w <= 0 || c.h <= 0) throw std::runtime_error("empty canvas");
    // Rows are rounded up to a multiple of four: a width of 5 needs 15 bytes, and (15 + 3) & ~3
    // gives 16.
    uint32_t row = uint32_t((c.w * 3 + 3) & ~3), data = row * uint32_t(c.h);
    std::string b;
    b.reserve(54 + data);
    b += "BM";
    put_le(b, 54 + data, 4);
    put_le(b, 0, 4);
    // The pixels start after the 14-byte file header and the 40-byte info header, which are
    // written here field by field; adding a field would mean changing this offset.
    put_le(b, 54, 4);
    put_le(b, 40, 4);
    put_le(b, uint32_t(c.w), 4);
    put_le(b, uint32_t(c.h), 4);
    put_le(b, 1, 2);
    put_le(b, 24, 2);
    put_le(b, 0, 4);      // no compression
    put_le(b, data, 4);
    put_le(b, 2835, 4);   // 72 dpi
    put_le(b, 2835, 4);
    put_le(b, 0, 4);
    put_le(b, 0, 4);
    // A positive height in a BMP header means that the bottom row comes first.
    for (int y = c.h - 1; y >= 0; y--) {
        for (int x = 0; x < c.w; x++) {
            uint32_t p = c.px[size_t(y) * c.w + x];
            if ((p >> 24) == 0) p = 0;
            b += char(ch_b(p));
            b += char(ch_g(p));
            b += char(ch_r(p));
        }
        for (uint32_t k = uint32_t(c.w * 3); k < row; k++) b += char(0);
    }
    write_bytes(path, b);
}

void write_text_file(const std::string& path, const std::string& content) {
    std::string out;
    out.reserve(content.size() + content.size() / 16);
    for (char ch : content) {
        // Dropping the carriage returns first lets input with either line ending come out with
        // \r\n, never with a doubled \r.
        if (ch == '\r') continue;
        if (ch == '\n') out += "\r\n";
        else out += ch;
    }
    write_bytes(path, out);
}

void copy_system_file(const std::string& abs_path, const std::string& out_relpath) {
    std::string p = prepare_out(out_relpath);
    std::error_code ec;
    // Overwriting replaces a file left by an earlier run; a second write within this run has
    // already been refused by prepare_out.
    fs::copy_file(abs_path, p, fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("can't copy " + abs_path + " to " + p + ": " + ec.message());
}

void copy_data_file(const std::string& data_relpath, const std::string& out_relpath) {
    copy_system_file(data_path(data_relpath), out_relpath);
}

void copy_data_folder(const std::string& data_relpath, const std::string& out_relpath) {
    fs::path from = data_path(data_relpath);
    if (!fs::is_directory(from)) throw std::runtime_error("no data folder " + from.string());
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(from))
        if (e.is_regular_file()) files.push_back(e.path());
    // A directory iterator promises no order; sorting makes the copies, and the first error if
    // there is one, come in the same order each run.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        fs::path rel = fs::relative(f, from);
        copy_system_file(f.string(), (fs::path(out_relpath) / rel).string());
    }
}

// ---------------------------------------------------------------- sound

static const float two_pi = 6.28318530717958f;

pcm silence(float seconds, int rate) {
    pcm p;
    p.rate = rate;
    // A negative length counts as none. The fraction of a sample is cut off, so 0.5 seconds at
    // 44100 gives 22050 samples.
    p.s.assign(size_t(std::max(0.0f, seconds) * rate), 0.0f);
    return p;
}

pcm tone(float freq, float seconds, float volume, const std::vector<float>& harmonics, float attack, float release,
         int rate) {
    pcm p = silence(seconds, rate);
    float total = 0;
    // Dividing by the sum of absolute strengths keeps the peak within `volume` however the
    // partials line up. A list that is empty or all zeros would divide by zero, so it returns
    // silence.
    for (float h : harmonics) total += std::fabs(h);
    if (total <= 0) return p;
    size_t n = p.s.size();
    size_t na = size_t(std::max(0.0f, attack) * rate), nr = size_t(std::max(0.0f, release) * rate);
    for (size_t i = 0; i < n; i++) {
        float t = float(i) / rate;
        float v = 0;
        for (size_t k = 0; k < harmonics.size(); k++) {
            float f = freq * (k + 1);
            // Partials rise with k, so once one is too high the later ones are too and the loop
            // can stop.
            if (f * 2 >= rate) break;   // keep below Nyquist
            v += harmonics[k] * std::sin(two_pi * f * t);
        }
        float env = 1.0f;
        if (na > 0 && i < na) env = float(i) / na;
        // Counts down over the last nr samples, ending at 1 / nr. Taking the smaller value lets
        // attack and release overlap in a short tone without a jump.
        if (nr > 0 && i + nr >= n) env = std::min(env, float(n - i) / nr);
        p.s[i] = v / total * volume * env;
    }
    return p;
}

// White noise through a one-pole low-pass (lowpass 1 = no filtering, near 0 =
// dull), with a quick attack and a falling envelope.
pcm noise_burst(float seconds, float volume, uint64_t seed, float lowpass, int rate) {
    pcm p = silence(seconds, rate);
    gen_rng r(seed);
    float y = 0, k = clamp01(lowpass);
    // With k at 0 the filter would never leave 0, and the division by its root below would fail.
    if (k <= 0) k = 0.01f;
    size_t n = p.s.size(), na = std::max<size_t>(1, size_t(0.003f * rate));
    for (size_t i = 0; i < n; i++) {
        float x = r.uniform(-1.0f, 1.0f);
        y += k * (x - y);
        float env = i < na ? float(i) / na : 1.0f;
        float rest = 1.0f - float(i) / float(n);
        env *= rest * rest;
        // Dividing by the root of k makes up for the loudness the filter takes away: k = 0.25
        // doubles the signal. The result can pass `volume`, so it is not a strict peak.
        p.s[i] = y * volume * env / std::sqrt(k);
    }
    return p;
}

void mix_into(pcm& dst, const pcm& src, float at_seconds, float gain) {
    size_t off = size_t(std::max(0.0f, at_seconds) * dst.rate);
    // dst grows with silence when src ends beyond it and is never shortened. Samples are added one
    // for one without looking at src.rate, so both need the same rate; sums may pass 1 until
    // normalise or a save limits them.
    if (dst.s.size() < off + src.s.size()) dst.s.resize(off + src.s.size(), 0.0f);
    for (size_t i = 0; i < src.s.size(); i++) dst.s[off + i] += src.s[i] * gain;
}

pcm concat(const std::vector<pcm>& parts) {
    pcm out;
    // The first part's rate stands for the whole; the others are joined without resampling.
    if (!parts.empty()) out.rate = parts[0].rate;
    for (auto& p : parts) out.s.insert(out.s.end(), p.s.begin(), p.s.end());
    return out;
}

void normalise(pcm& p, float peak) {
    float m = 0;
    for (float v : p.s) m = std::max(m, std::fabs(v));
    // Silence is left alone, as there is no peak to scale from.
    if (m <= 1e-9f) return;
    float k = peak / m;
    for (float& v : p.s) v *= k;
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 and 60 about 261.6.
float midi_freq(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

pcm melody(const std::vector<std::pair<int, float>>& notes, float bpm, const std::vector<float>& harmonics,
           float volume, int rate) {
    pcm out = silence(0, rate);
    float beat = 60.0f / std::max(1.0f, bpm);
    float at = 0;
    for (auto& [note, beats] : notes) {
        float d = beats * beat;
        if (note > 0) {
            // A note sounds 15 percent longer than its slot, so it rings into the next one. At 120
            // bpm one beat is 0.5 s: the tone lasts 0.575 s with a release of 0.25 s, while the
            // next note starts after 0.5 s. A note of 0 or less is a rest and only moves the time
            // on.
            pcm t = tone(midi_freq(note), d * 1.15f, volume, harmonics, 0.01f, std::min(0.25f, d * 0.5f), rate);
            mix_into(out, t, at);
        }
        at += d;
    }
    // Pads the end so that a closing rest keeps its length. A last note ringing past this point is
    // not cut.
    size_t want = size_t(at * rate);
    if (out.s.size() < want) out.s.resize(want, 0.0f);
    return out;
}

void save_wav(const pcm& p, const std::string& path) {
    uint32_t data_bytes = uint32_t(p.s.size() * 2);
    std::string b;
    b.reserve(44 + data_bytes);
    b += "RIFF";
    // The size field counts what follows it: 36 more header bytes and the samples.
    put_le(b, 36 + data_bytes, 4);
    b += "WAVEfmt ";
    put_le(b, 16, 4);
    put_le(b, 1, 2);                      // PCM
    put_le(b, 1, 2);                      // mono
    put_le(b, uint32_t(p.rate), 4);
    put_le(b, uint32_t(p.rate * 2), 4);   // bytes per second
    put_le(b, 2, 2);                      // block align
    put_le(b, 16, 2);                     // bits
    b += "data";
    put_le(b, data_bytes, 4);
    for (float v : p.s) {
        // Clamped first, because a louder sample would wrap round in 16 bits and click. -1 becomes
        // -32767, so both signs scale alike.
        int x = int(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
        put_le(b, uint32_t(uint16_t(int16_t(x))), 2);
    }
    write_bytes(path, b);
}

void save_ogg(const pcm& p, const std::string& path, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, p.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis_encode_init_vbr failed for " + path);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number keeps the output the same from run to run.
    uint32_t serial = 0x51u;
    for (char ch : path) serial = serial * 31u + uint8_t(ch);
    // The mask clears the top bit, so the serial converts to a non-negative int.
    ogg_stream_init(&os, int(serial & 0x7FFFFFFF));

    std::string bytes;
    ogg_page og;
    ogg_packet op;
    auto flush_pages = [&](bool force) {
        // A forced flush empties the stream even into a short page; otherwise a page comes out
        // only once enough packets have gathered.
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            bytes.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
            bytes.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
        }
    };
    {
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        // Vorbis in Ogg wants the audio to begin on a fresh page, so the headers are flushed
        // before any sound is encoded.
        flush_pages(true);
    }
    const size_t chunk = 1024;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, p.s.size() - pos);
        if (n == 0) {
            // Writing zero samples tells the encoder that the input has ended, so it releases what
            // it still holds. An empty pcm comes here on the first pass.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; i++) buf[0][i] = std::max(-1.0f, std::min(1.0f, p.s[pos + i]));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // Drains the encoder after each chunk: blocks give packets, packets gather in the stream,
        // and full pages go to `bytes`.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush_pages(false);
                if (ogg_page_eos(&og)) eos = true;
            }
        }
        if (n == 0) {
            // Pushes out the last, partly filled page, which would otherwise be lost, and ends the
            // loop even if no end-of-stream page was seen above.
            flush_pages(true);
            eos = true;
        }
    }
    // Cleared in reverse order of setup: the block and the encoder state refer to the info, so the
    // info goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    write_bytes(path, bytes);
}

// ---------------------------------------------------------------- modules

std::vector<gen_module>& gen_modules() {
    // Built on the first call, so modules can register from the initialisers of globals in other
    // source files, whatever order those run in.
    static std::vector<gen_module> list;
    return list;
}

int register_gen_module(const char* name, void (*run)()) {
    gen_modules().push_back({name, run});
    // Returning a value, the list's new length, lets a registration stand as the initialiser of a
    // global variable.
    return int(gen_modules().size());
}

// The most threads gen_parallel_for uses, the calling one included; at 1 the bodies run in order
// on the caller.
int gen_threads = 1;

void gen_parallel_for(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    int workers = std::max(1, std::min(gen_threads, count));
    if (workers == 1) {
        // Here an exception leaves at once and later indices do not run, whereas the threaded path
        // runs the remaining indices before it rethrows.
        for (int i = 0; i < count; i++) body(i);
        return;
    }
    std::atomic<int> next{0};
    std::mutex err_mutex;
    std::exception_ptr err;
    auto work = [&] {
        for (;;) {
            // The atomic counter hands out an index once only, and a thread that finishes early
            // takes the next, so uneven bodies still share the work well. The order between
            // threads is open, so bodies must not depend on one another.
            int i = next.fetch_add(1);
            if (i >= count) return;
            // An exception leaving a thread's function would end the whole program, so it is
            // caught here. The first one is kept for the caller and later ones are dropped.
            try {
                body(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(err_mutex);
                if (!err) err = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts one thread fewer than `workers`, as the caller works too: with gen_threads 4 and
    // count 10 there are three threads and the caller.
    for (int k = 1; k < workers; k++) pool.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so they must finish before it returns;
    // only then can err be read without its lock.
    for (auto& t : pool) t.join();
    if (err) std::rethrow_exception(err);
}
