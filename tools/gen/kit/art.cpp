// Painting motifs shared by the title and the scenes.
#include "gen/kit/art.h"

#include <algorithm>
#include <cmath>

// Paints scenery motifs straight onto the caller's canvas, back to front, so later shapes cover
// earlier ones; y grows downward and colours are packed with alpha in the top byte. The seeded
// motifs start a generator of their own, so the same arguments repeat the same picture, while
// adding or reordering a draw changes what follows it in that motif. hard_mask and lift_black work
// on finished pixels and belong after the painting. noisy_polygon differs from the other motifs in
// painting on a layer of its own first.
static const float pi = 3.14159265358979f;

// The hue is in degrees and may be any finite value, while s and v are expected in 0 to 1 and are
// not clamped here. A hue of -60 wraps to 300, where c and x are both 1 at full s and v, giving
// red and blue at 255: magenta.
uint32_t hsv(float h, float s, float v, int alpha) {
    h = std::fmod(h, 360.0f);
    // fmod keeps the sign of its argument, so a negative hue needs one more turn.
    if (h < 0) h += 360.0f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return rgb(int((r + m) * 255 + 0.5f), int((g + m) * 255 + 0.5f), int((b + m) * 255 + 0.5f), alpha);
}

// Returns a copy in which every pixel is opaque: alpha 128 and up keeps its colour at full
// strength, passed through not_black to stay apart from the background, and anything fainter
// becomes pure black.
canvas hard_mask(const canvas& c) {
    canvas out = c;
    for (auto& p : out.px) p = (p >> 24) >= 128 ? not_black(p | 0xFF000000u) : 0xFF000000u;
    return out;
}

// Raises each channel on its own and leaves alpha alone: with a floor of 16, channels 5, 10, 64
// become 16, 16, 64. Fully transparent pixels are skipped and keep their value.
void lift_black(canvas& c, int floor) {
    for (auto& p : c.px) {
        if ((p >> 24) == 0) continue;
        int r = std::max(floor, int(p >> 16) & 255), g = std::max(floor, int(p >> 8) & 255),
            b = std::max(floor, int(p) & 255);
        p = (p & 0xFF000000u) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
}

void clouds(canvas& c, int count, float x, float y, float w, float h, uint64_t seed, uint32_t colour) {
    gen_rng r(seed);
    // The shadow takes the cloud colour's alpha, so a translucent cloud gets a translucent shadow.
    uint32_t shadow = mix(colour, rgb(150, 160, 190, colour >> 24), 0.35f);
    for (int i = 0; i < count; i++) {
        float cx = x + r.uniform(0, w), cy = y + r.uniform(0, h), s = r.uniform(0.6f, 1.4f);
        int puffs = r.range(4, 7);
        // All the shadows of a cloud are painted before its puffs; in a single loop a puff's
        // shadow would darken the neighbour painted just before it.
        for (int k = 0; k < puffs; k++) {
            float px = cx + (k - puffs / 2.0f) * 18 * s, py = cy + r.uniform(-6, 4) * s;
            fill_ellipse(c, px, py + 5 * s, 26 * s, 13 * s, shadow);
        }
        for (int k = 0; k < puffs; k++) {
            float px = cx + (k - puffs / 2.0f) * 18 * s, py = cy + r.uniform(-10, 2) * s;
            fill_ellipse(c, px, py, 24 * s, 14 * s * r.uniform(0.8f, 1.2f), colour);
        }
    }
}

// One-dimensional noise between -1 and 1: each whole number gets a random value that depends on
// the seed and that number alone, and points between are blended.
static float smooth_noise1(uint64_t seed, float t) {
    auto v = [&](int i) {
        gen_rng r(seed * 1000003u + uint64_t(uint32_t(i)));
        return r.uniform(-1, 1);
    };
    // floor, unlike a plain cast, rounds negative t down, so f stays between 0 and 1 left of zero
    // too.
    int i = int(std::floor(t));
    float f = t - i;
    // This easing is flat at both ends, so neighbouring pieces join without a kink; f = 0.25
    // becomes about 0.156.
    f = f * f * (3 - 2 * f);
    return v(i) + (v(i + 1) - v(i)) * f;
}

// base_y is the lowest the crest can reach and base_y - amplitude the highest. The noise is
// sampled at absolute x, so two spans that meet at the same x with the same seed, freq, base and
// amplitude also meet in height.
void ridge(canvas& c, float x0, float x1, float base_y, float amplitude, float freq, uint64_t seed, uint32_t colour,
           float bottom_y) {
    std::vector<std::pair<float, float>> pts;
    pts.push_back({x0, bottom_y});
    // The small tolerance lets the last sample fall on x1 when the width is a multiple of 4; for
    // other widths the outline slopes from the last sample to the bottom corner.
    for (float x = x0; x <= x1 + 0.01f; x += 4) {
        float n = smooth_noise1(seed, x * freq) * 0.7f + smooth_noise1(seed + 7, x * freq * 2.7f) * 0.3f;
        pts.push_back({x, base_y - amplitude * (0.5f + 0.5f * n)});
    }
    pts.push_back({x1, bottom_y});
    fill_polygon(c, pts, colour);
}

void sea_glints(canvas& c, float x, float y, float w, float h, uint64_t seed, uint32_t colour) {
    gen_rng r(seed);
    // One glint for every 900 square pixels: an area of 300 by 90 gets 30.
    int n = int(w * h / 900);
    for (int i = 0; i < n; i++) {
        // The power crowds glints toward the top, as if far away: a draw of 0.5 lands at about
        // 0.38 of the height. Length and thickness then grow with the distance down.
        float py = y + h * std::pow(r.uniform(0, 1), 1.4f);
        float len = 6 + 30 * (py - y) / std::max(1.0f, h);
        float px = x + r.uniform(0, w);
        line(c, px, py, px + len, py, 1.2f + 1.5f * (py - y) / std::max(1.0f, h), colour);
    }
}

void hill(canvas& c, float cx, float base_y, float rx, float height, uint32_t colour) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k <= 48; k++) {
        float a = pi * k / 48;
        pts.push_back({cx - rx * std::cos(a), base_y - height * std::pow(std::sin(a), 0.8f)});
    }
    pts.push_back({cx + rx, base_y + 2});
    pts.push_back({cx - rx, base_y + 2});
    fill_polygon(c, pts, colour);
    // a lighter top
    std::vector<std::pair<float, float>> top;
    // The highlight covers the arc from 30 to 150 degrees and is closed by a straight chord. It is
    // narrower than the hill and shifted left by 8 percent of rx, as if lit from that side.
    for (int k = 8; k <= 40; k++) {
        float a = pi * k / 48;
        top.push_back({cx - rx * 0.8f * std::cos(a) - rx * 0.08f, base_y - height * 0.98f * std::pow(std::sin(a), 0.8f)});
    }
    fill_polygon(c, top, mix(colour, rgb(255, 255, 200), 0.12f));
}

void palm(canvas& c, float x, float base_y, float height, float lean) {
    uint32_t trunk = rgb(140, 100, 60), trunk_dark = rgb(110, 76, 44);
    float tx = x + lean * height * 0.25f, ty = base_y - height;
    int segs = 10;
    for (int k = 0; k < segs; k++) {
        float t0 = float(k) / segs, t1 = float(k + 1) / segs;
        auto at = [&](float t) {
            // Sideways movement grows with the square of t, so the trunk leaves the ground upright
            // and bends more toward the crown.
            return std::make_pair(x + (tx - x) * t * t, base_y + (ty - base_y) * t);
        };
        auto a = at(t0), b = at(t1);
        float wdt = height * (0.07f - 0.03f * t0);
        line(c, a.first, a.second, b.first, b.second, wdt, k % 2 ? trunk : trunk_dark);
    }
    uint32_t leaf = rgb(40, 130, 50), leaf_light = rgb(80, 170, 70);
    for (int k = 0; k < 7; k++) {
        // Seven leaves fan over the upper half circle, where the sine is negative and so points
        // up. The tips are then lowered by 0.35 of the length while the middles are raised a
        // little, which makes them droop.
        float a = -pi + pi * (k + 0.5f) / 7 + lean * 0.1f;
        float len = height * 0.55f;
        float ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.5f + len * 0.35f;
        float mx = tx + std::cos(a) * len * 0.5f, my = ty + std::sin(a) * len * 0.45f - len * 0.05f;
        float nx = -(my - ty), ny = mx - tx;
        // Turns the perpendicular of the leaf's axis into a unit vector to set the half width; the
        // lower limit avoids a division by zero for a tiny palm.
        float nl = std::max(1.0f, std::hypot(nx, ny));
        nx = nx / nl * height * 0.06f, ny = ny / nl * height * 0.06f;
        fill_polygon(c, {{tx, ty}, {mx + nx, my + ny}, {ex, ey}, {mx - nx, my - ny}}, k % 2 ? leaf : leaf_light);
    }
    fill_circle(c, tx, ty + 3, height * 0.04f, rgb(110, 70, 30));
}

void tree(canvas& c, float x, float base_y, float height, uint32_t leaves, uint64_t seed) {
    gen_rng r(seed);
    float tw = height * 0.09f;
    fill_polygon(c, {{x - tw, base_y}, {x + tw, base_y}, {x + tw * 0.6f, base_y - height * 0.55f},
                     {x - tw * 0.6f, base_y - height * 0.55f}},
                 rgb(110, 78, 50));
    float cy = base_y - height * 0.68f, rad = height * 0.3f;
    uint32_t dark = shade(leaves, 0.75f), light = mix(leaves, rgb(230, 255, 160), 0.25f);
    for (int k = 0; k < 9; k++) {
        float a = r.uniform(0, 2 * pi), d = r.uniform(0, rad * 0.7f);
        fill_circle(c, x + std::cos(a) * d, cy + std::sin(a) * d * 0.8f + rad * 0.15f, rad * r.uniform(0.5f, 0.75f), dark);
    }
    for (int k = 0; k < 8; k++) {
        float a = r.uniform(0, 2 * pi), d = r.uniform(0, rad * 0.6f);
        fill_circle(c, x + std::cos(a) * d, cy + std::sin(a) * d * 0.8f, rad * r.uniform(0.4f, 0.65f), leaves);
    }
    // Angles from pi to two pi keep the light blobs in the upper half of the crown, and the
    // offsets push them further up and left, over the darker layers.
    for (int k = 0; k < 5; k++) {
        float a = r.uniform(pi, 2 * pi), d = r.uniform(0, rad * 0.5f);
        fill_circle(c, x + std::cos(a) * d - rad * 0.15f, cy + std::sin(a) * d * 0.8f - rad * 0.1f,
                    rad * r.uniform(0.2f, 0.35f), light);
    }
}

void pine(canvas& c, float x, float base_y, float height, uint32_t colour) {
    fill_rect(c, x - height * 0.04f, base_y - height * 0.2f, height * 0.08f, height * 0.2f, rgb(100, 70, 45));
    for (int k = 0; k < 4; k++) {
        // Tiers go from the ground up, each narrower and overlapping the one below. The last one
        // peaks at 1.11 times height above base_y, so the tree stands taller than its argument.
        float top = base_y - height * (0.45f + 0.18f * k) - height * 0.12f;
        float bot = base_y - height * (0.12f + 0.19f * k);
        float half = height * (0.28f - 0.055f * k);
        uint32_t col = k % 2 ? colour : shade(colour, 0.85f);
        fill_polygon(c, {{x, top}, {x + half, bot}, {x - half, bot}}, col);
    }
}

// x and y are the wall's top left corner: the house stands on y + h, while the roof rises 0.7 h
// above y and overhangs by a tenth of the width on each side.
void house(canvas& c, float x, float y, float w, float h, uint32_t wall, uint32_t roof) {
    fill_rect(c, x, y, w, h, wall);
    fill_rect(c, x + w * 0.8f, y, w * 0.2f, h, shade(wall, 0.85f));
    fill_polygon(c, {{x - w * 0.1f, y + 2}, {x + w / 2, y - h * 0.7f}, {x + w * 1.1f, y + 2}}, roof);
    fill_rect(c, x + w * 0.4f, y + h * 0.45f, w * 0.2f, h * 0.55f, rgb(110, 70, 40));
    fill_rect(c, x + w * 0.12f, y + h * 0.25f, w * 0.18f, h * 0.25f, rgb(120, 170, 220));
    fill_rect(c, x + w * 0.68f, y + h * 0.25f, w * 0.16f, h * 0.25f, rgb(120, 170, 220));
}

void boulder(canvas& c, float x, float y, float w, float h, uint32_t colour, uint64_t seed) {
    gen_rng r(seed);
    std::vector<std::pair<float, float>> pts;
    float cx = x + w / 2, cy = y + h / 2;
    int n = 14;
    for (int k = 0; k < n; k++) {
        float a = 2 * pi * k / n;
        float f = r.uniform(0.86f, 1.0f);
        float py = cy + std::sin(a) * h / 2 * f;
        // Points on the underside drop the random factor for a fixed one in y, so the stone rests
        // on a fairly even base.
        if (std::sin(a) > 0.3f) py = std::min(y + h, cy + std::sin(a) * h / 2 * 1.02f);
        pts.push_back({cx + std::cos(a) * w / 2 * f, py});
    }
    fill_polygon(c, pts, shade(colour, 0.7f));
    std::vector<std::pair<float, float>> hi;
    // The same outline shrunk and moved up and left, which leaves the darker one showing as a rim,
    // widest at the lower right.
    for (auto& p : pts) hi.push_back({cx + (p.first - cx) * 0.86f - w * 0.04f, cy + (p.second - cy) * 0.84f - h * 0.05f});
    fill_polygon(c, hi, colour);
    fill_ellipse(c, cx - w * 0.16f, cy - h * 0.2f, w * 0.18f, h * 0.1f, mix(colour, rgb(255, 255, 255), 0.25f));
    add_noise(c, x, y, w, h, 0, seed, 4);
}

void grass_tufts(canvas& c, float x, float y, float w, float h, int count, uint32_t colour, uint64_t seed) {
    gen_rng r(seed);
    for (int i = 0; i < count; i++) {
        float px = x + r.uniform(0, w), py = y + r.uniform(0, h);
        // Size grows from 0.5 at the top of the area to 1.5 at the bottom for depth.
        float s = 0.5f + (py - y) / std::max(1.0f, h);
        uint32_t col = mix(colour, rgb(220, 240, 140), r.uniform(0, 0.3f));
        for (int k = -2; k <= 2; k++) line(c, px, py, px + k * 2.5f * s, py - (7 + r.uniform(0, 5)) * s, 1.3f * s, col);
    }
}

void flowers(canvas& c, float x, float y, float w, float h, int count, uint64_t seed) {
    gen_rng r(seed);
    static const uint32_t cols[] = {rgb(250, 240, 120), rgb(250, 130, 150), rgb(255, 255, 255), rgb(190, 140, 250),
                                    rgb(255, 170, 80)};
    for (int i = 0; i < count; i++) {
        float px = x + r.uniform(0, w), py = y + r.uniform(0, h);
        float s = 1.2f + 2.2f * (py - y) / std::max(1.0f, h);
        // The index bounds must follow cols, which has five entries.
        fill_circle(c, px, py, s, cols[r.range(0, 4)]);
        fill_circle(c, px, py, s * 0.35f, rgb(240, 200, 60));
    }
}

void noisy_polygon(canvas& c, const std::vector<std::pair<float, float>>& pts, uint32_t colour, int amount,
                   uint64_t seed, float scale) {
    // Fewer than three points enclose no area, and the next line needs a first point.
    if (pts.size() < 3) return;
    float x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (auto& p : pts) x0 = std::min(x0, p.first), x1 = std::max(x1, p.first), y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
    // The box is cut to the canvas, so the layer stays small for a shape that hangs over the edge.
    // A shape from x = 1100 to 1200 on a canvas 1024 wide gives a width of -75 and is dropped
    // below.
    int bx = int(std::floor(std::max(0.0f, x0))), by = int(std::floor(std::max(0.0f, y0)));
    int bw = int(std::ceil(std::min(float(c.w), x1))) - bx + 1, bh = int(std::ceil(std::min(float(c.h), y1))) - by + 1;
    if (bw <= 0 || bh <= 0) return;
    // add_noise works on a rectangle, so the shape gets its own transparent layer and the noise is
    // not run over what the canvas already holds.
    canvas layer(bw, bh, 0);
    std::vector<std::pair<float, float>> shifted;
    for (auto& p : pts) shifted.push_back({p.first - bx, p.second - by});
    fill_polygon(layer, shifted, colour);
    // broad blotches plus a fine grain
    add_noise(layer, 0, 0, float(bw), float(bh), amount, seed, scale * 4);
    // The grain has a third of the strength but at least 1, so an amount of 0 still asks for some;
    // the next seed gives it a pattern of its own.
    add_noise(layer, 0, 0, float(bw), float(bh), std::max(1, amount / 3), seed + 1, std::max(1.5f, scale / 3));
    blit(c, layer, bx, by);
}

