// The scene walk's small pictures: the four arrows, the hotspot pictures and
// the overlays (ladder, rocks, the open box of cards, the open door).
#include "gen/kit/art.h"
#include "gen/world/scenes.h"

#include <cmath>
#include <string>

namespace {

const float pi = 3.14159265f;
using poly = std::vector<std::pair<float, float>>;

// The modulo joins the last point back to the first, so the caller lists each corner once.
// Separate line segments would leave notches at the corners; a circle of half the width on each
// point rounds them off. An empty list draws nothing.
void stroke(canvas& c, const poly& p, float width, uint32_t colour) {
    for (size_t i = 0; i < p.size(); i++) {
        auto a = p[i], b = p[(i + 1) % p.size()];
        line(c, a.first, a.second, b.first, b.second, width, colour);
    }
    for (auto& q : p) fill_circle(c, q.first, q.second, width / 2, colour);
}

// ---------------------------------------------------------------- arrows

// A fat arrow along its own axis: u from the tail (0) to the tip (len), v
// across (-half .. half); `map` turns (u, v) into picture coordinates.
template <class Map>
void arrow(canvas& c, float len, float half, Map map) {
    // Head and shaft scale with `half` alone, so a longer picture gets a longer shaft and the same
    // head. For "up" (62 x 83), half is 27 and len 75: the head is 33.75 long, the shaft reaches
    // 12.96 to each side of the axis.
    float head = half * 1.25f, shaft = half * 0.48f;
    // The seven points run round the outline from the tip and back, because both the fill and
    // `stroke` join neighbours in list order.
    poly shape = {map(len, 0),           map(len - head, half),   map(len - head, shaft), map(0, shaft),
                  map(0, -shaft),        map(len - head, -shaft), map(len - head, -half)};
    poly shadow;
    // The offset is added after `map`, in picture coordinates, so the shadow falls to the lower
    // right whichever way the arrow points.
    for (auto& p : shape) shadow.push_back({p.first + 1.5f, p.second + 2.0f});
    fill_polygon(c, shadow, rgb(30, 24, 16, 150));
    fill_polygon(c, shape, rgb(246, 196, 66));
    // a lighter upper half along the axis
    poly hi = {map(len - 3, 0), map(len - head + 2, half - 4), map(len - head + 2, shaft - 3), map(3, shaft - 3),
               map(3, 0)};
    // The highlight lies on the positive v side of the axis: right of it for up and down, below it
    // for left and right. It is inset by a few pixels so that the outline painted next does not
    // swallow its edge.
    fill_polygon(c, hi, rgb(255, 232, 140));
    stroke(c, shape, 3.0f, rgb(92, 58, 20));
}

// The name picks both the direction and the file name. Anything other than "up", "down" or "left"
// is drawn pointing right.
void make_arrow(const std::string& name, int w, int h) {
    canvas c(w, h, 0);
    const float m = 4;   // margin for the outline and the shadow
    if (name == "up" || name == "down") {
        float len = h - 2 * m, half = w / 2.0f - m;
        bool up = name == "up";
        // Picture y grows downwards, so "up" counts u back from the bottom edge: with h = 83 the
        // tail lies at y = 79 and the tip at 79 - 75 = 4, exactly the margin. "down" counts from
        // the top instead.
        arrow(c, len, half, [&](float u, float v) {
            return std::make_pair(w / 2.0f + v, up ? h - m - u : m + u);
        });
    } else {
        float len = w - 2 * m, half = h / 2.0f - m;
        bool left = name == "left";
        arrow(c, len, half, [&](float u, float v) {
            return std::make_pair(left ? w - m - u : m + u, h / 2.0f + v);
        });
    }
    save_png(c, "images/" + name + ".png");
}

// ---------------------------------------------------------------- hotspot pictures

// A soft glow (drawn by the walk at 40 % opacity): bright core, rays, ring.
canvas glow(int w, int h, uint32_t core, uint32_t halo, uint64_t seed) {
    canvas c(w, h, 0);
    float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f - 1;
    // The outer colour is the halo taken apart and rebuilt with alpha 0. The glow thus fades out
    // in its own hue, and the corners of the picture stay clear.
    radial_gradient(c, cx, cy, r, mix(halo, rgb(255, 255, 255), 0.3f), rgb((halo >> 16) & 255, (halo >> 8) & 255, halo & 255, 0));
    gen_rng rng(seed);
    for (int k = 0; k < 12; k++) {
        // Twelve rays stand 30 degrees (about 0.52 rad) apart. The jitter of at most 0.1 rad each
        // way makes them uneven, yet two neighbours keep at least about 0.32 rad between them.
        float a = k * pi / 6 + rng.uniform(-0.1f, 0.1f);
        // Even rays reach 95 % of the radius and odd ones 65 %, which gives the star its
        // alternating long and short points.
        float len = r * (k % 2 ? 0.65f : 0.95f);
        line(c, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, 3, mix(core, rgb(255, 255, 255, 0), 0.35f));
    }
    // Ring and centre come after the rays: the white core hides the spot where all twelve lines
    // meet.
    ring(c, cx, cy, r * 0.62f, 4, core);
    radial_gradient(c, cx, cy, r * 0.4f, rgb(255, 255, 255), core);
    return c;
}

void make_soma_table() {
    // The pieces of the cube puzzle laid out on a low table.
    canvas c(325, 162, 0);
    // The table top is a trapezoid, narrower at the back, and the front edge starts at y = 132
    // where it ends. The legs run from 144 to 162, the full height of the picture, so the table
    // stands on its lower edge.
    fill_polygon(c, {{22, 60}, {303, 60}, {324, 132}, {1, 132}}, rgb(150, 100, 60));
    fill_rect(c, 1, 132, 323, 12, rgb(110, 70, 40));
    fill_rect(c, 16, 144, 14, 18, rgb(96, 62, 36));
    fill_rect(c, 294, 144, 14, 18, rgb(96, 62, 36));
    // The grain goes on before the pieces, which keeps the cubes' faces plain.
    add_noise(c, 0, 60, 325, 85, 10, 5901, 5);
    static const uint32_t cols[7] = {rgb(220, 60, 50), rgb(240, 170, 40), rgb(70, 160, 70), rgb(60, 120, 210),
                                     rgb(160, 80, 190), rgb(240, 230, 90), rgb(60, 190, 190)};
    // each piece: a few cubes (dx, dy in cube units) drawn as little isometric blocks
    static const int shapes[7][4][2] = {{{0, 0}, {1, 0}, {0, 1}, {9, 9}},  {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
                                        {{0, 0}, {1, 0}, {1, 1}, {2, 1}},  {{0, 0}, {1, 0}, {2, 0}, {0, 1}},
                                        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  {{0, 0}, {0, 1}, {1, 1}, {9, 9}},
                                        {{0, 0}, {1, 0}, {1, 1}, {9, 9}}};
    const float s = 17;
    for (int p = 0; p < 7; p++) {
        // Four pieces stand in the back row and three in the front one, which is shifted 36 right
        // and 30 down. Piece 5, for example, gets bx = 30 + 1 * 74 + 36 = 140 and by = 68 + 30 =
        // 98.
        float bx = 30 + (p % 4) * 74 + (p / 4) * 36, by = 68 + (p / 4) * 30;
        // Blocks of one piece overlap, so order matters: counting down paints the first listed
        // cube last, on top of its neighbours.
        for (int k = 3; k >= 0; k--) {
            // A 9 marks an unused slot in pieces of three cubes, since each table row has room for
            // four.
            if (shapes[p][k][0] == 9) continue;
            // A step in dy moves only 0.55 * 17 = 9.35 pixels down, less than the height of a
            // block, so the rows look foreshortened.
            float x = bx + shapes[p][k][0] * s, y = by + shapes[p][k][1] * s * 0.55f - 6;
            uint32_t col = cols[p];
            // Front, top and right side share their edges, and light from above is suggested by
            // three tones of one colour: middle, light and dark.
            fill_polygon(c, {{x, y + 8}, {x + s, y + 8}, {x + s, y + 8 + s}, {x, y + 8 + s}}, shade(col, 0.8f));
            fill_polygon(c, {{x + 5, y}, {x + s + 5, y}, {x + s, y + 8}, {x, y + 8}}, mix(col, rgb(255, 255, 255), 0.3f));
            fill_polygon(c, {{x + s, y + 8}, {x + s + 5, y}, {x + s + 5, y + s}, {x + s, y + 8 + s}}, shade(col, 0.6f));
        }
    }
    save_png(c, "hotspot/soma.png");
}

void make_soma_cube_small() {
    // A small assembled cube on a plinth: the way into the cube room.
    canvas c(80, 57, 0);
    fill_rect(c, 14, 44, 52, 13, rgb(130, 120, 110));
    fill_rect(c, 14, 44, 52, 3, rgb(170, 160, 150));
    // The front face ends at y = 12 + 8 + 26 = 46, two pixels below the top of the plinth at 44,
    // so no gap shows under the cube.
    float x = 24, y = 12, s = 26;
    fill_polygon(c, {{x, y + 8}, {x + s, y + 8}, {x + s, y + 8 + s}, {x, y + 8 + s}}, rgb(210, 70, 60));
    fill_polygon(c, {{x + 9, y}, {x + s + 9, y}, {x + s, y + 8}, {x, y + 8}}, rgb(245, 190, 70));
    fill_polygon(c, {{x + s, y + 8}, {x + s + 9, y}, {x + s + 9, y + s}, {x + s, y + 8 + s}}, rgb(70, 130, 210));
    line(c, x + s / 2, y + 8, x + s / 2, y + 8 + s, 1.2f, rgb(120, 30, 30));
    line(c, x, y + 8 + s / 2, x + s, y + 8 + s / 2, 1.2f, rgb(120, 30, 30));
    save_png(c, "hotspot/soma54.png");
}

void make_words_sign() {
    canvas c(171, 73, 0);
    fill_round_rect(c, 2, 2, 167, 69, 8, rgb(110, 70, 36));
    fill_round_rect(c, 6, 6, 159, 61, 6, rgb(170, 118, 66));
    add_noise(c, 6, 6, 159, 61, 12, 7701, 4);
    const char* letters[5] = {"W", "O", "R", "D", "S"};
    for (int k = 0; k < 5; k++) {
        // Tiles are 26 wide at a step of 29, leaving 3 pixels between them. The last one spans 130
        // to 156, inside the lighter panel that ends at 165.
        float x = 14 + k * 29;
        fill_round_rect(c, x, 20, 26, 32, 4, rgb(250, 236, 196));
        rect_outline(c, x, 20, 26, 32, 1, rgb(140, 100, 60));
        text(c, letters[k], x + 13, 24, 20, rgb(60, 40, 30), "serif-bold", true);   // the W too fits its tile
    }
    save_png(c, "hotspot/words.png");
}

void make_boxes_paper() {
    canvas c(120, 80, 0);
    fill_rect(c, 4, 4, 112, 72, rgb(80, 60, 40, 120));
    fill_rect(c, 2, 2, 112, 72, rgb(250, 248, 236));
    const float ox = 14, oy = 12, st = 18;
    // a few finished boxes and lines
    fill_rect(c, ox, oy, st, st, rgb(150, 190, 250));
    // A filled box needs its four sides in the line tables below. This one, column 3 and row 1, is
    // closed by {3, 1} and {3, 2} in `hl` and by {3, 1} and {4, 1} in `vl`.
    fill_rect(c, ox + 3 * st, oy + st, st, st, rgb(250, 160, 150));
    const int hl[][2] = {{0, 0}, {0, 1}, {3, 1}, {3, 2}, {1, 3}, {4, 0}};
    const int vl[][2] = {{0, 0}, {1, 0}, {3, 1}, {4, 1}, {2, 2}, {5, 0}};
    // Each entry names the dot where a line starts, as column and row. Horizontal lines run one
    // step right from it, vertical ones one step down.
    for (auto& h : hl) line(c, ox + h[0] * st, oy + h[1] * st, ox + (h[0] + 1) * st, oy + h[1] * st, 2.2f, rgb(40, 60, 140));
    for (auto& v : vl) line(c, ox + v[0] * st, oy + v[1] * st, ox + v[0] * st, oy + (v[1] + 1) * st, 2.2f, rgb(170, 40, 40));
    // Five by three boxes need six by four dots, hence the inclusive limits. The dots are painted
    // last to cover the line ends.
    for (int j = 0; j <= 3; j++)
        for (int i = 0; i <= 5; i++) fill_circle(c, ox + i * st, oy + j * st, 2.6f, rgb(40, 40, 50));
    save_png(c, "hotspot/boxes.png");
}

// `a` is the left half and `b` the right one. Both must lie in 0 to 6, as they index the pip table
// directly.
void domino(canvas& c, float x, float y, float w, float h, int a, int b) {
    fill_round_rect(c, x, y, w, h, 4, rgb(60, 50, 40));
    fill_round_rect(c, x + 1.5f, y + 1.5f, w - 3, h - 3, 3, rgb(250, 246, 232));
    line(c, x + w / 2, y + 4, x + w / 2, y + h - 4, 1.5f, rgb(90, 80, 70));
    auto pips = [&](float cx, float cy, int n) {
        static const float pos[7][6][2] = {
            {}, {{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
            {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
        // Pip spacing follows the smaller side of a half tile. At 50 x 26 that is 25, so pips sit
        // 6.5 from the centre and have a radius of about 2.7.
        float d = std::min(w / 2, h) * 0.26f;
        for (int k = 0; k < n; k++) fill_circle(c, cx + pos[n][k][0] * d, cy + pos[n][k][1] * d, d * 0.42f, rgb(40, 40, 50));
    };
    pips(x + w / 4, y + h / 2, a);
    pips(x + 3 * w / 4, y + h / 2, b);
}

void make_dominoes() {
    canvas c(83, 44, 0);
    domino(c, 1, 2, 50, 26, 5, 3);
    // This tile is painted second and lies over the lower right corner of the first. The two
    // threes are the ends that meet.
    domino(c, 31, 16, 50, 26, 3, 6);
    save_png(c, "hotspot/dom.png");
}

// The angle is measured from upright, and positive values lean right. With length 36 and -30
// degrees from (26, 46), the knob lands at about (8, 14.8). The pivot is painted last and covers
// the foot of the rod.
void lever(canvas& c, float x, float y, float len, float deg, uint32_t knob) {
    float a = deg * pi / 180;
    float ex = x + std::sin(a) * len, ey = y - std::cos(a) * len;
    line(c, x, y, ex, ey, 3.5f, rgb(190, 190, 200));
    fill_circle(c, ex, ey, 4.5f, knob);
    fill_circle(c, x, y, 3, rgb(80, 80, 90));
}

void make_nim3d() {
    canvas c(48, 76, 0);
    fill_round_rect(c, 2, 34, 44, 40, 5, rgb(120, 80, 50));
    fill_round_rect(c, 5, 37, 38, 34, 4, rgb(170, 120, 70));
    for (int k = 0; k < 3; k++) fill_circle(c, 12 + k * 12, 62, 3.5f, rgb(240, 220, 120));
    // The knob ends up at about (4.75, 12.95) with a radius of 4.5, a quarter of a pixel from the
    // left edge; a longer or more tilted lever would be cut off there.
    lever(c, 12, 40, 28, -15, rgb(220, 60, 50));
    lever(c, 24, 40, 32, 0, rgb(60, 170, 80));
    lever(c, 36, 40, 26, 18, rgb(60, 110, 220));
    save_png(c, "hotspot/nim3d.png");
}

void make_nim2d() {
    canvas c(42, 67, 0);
    fill_rect(c, 24, 20, 12, 47, rgb(120, 84, 50));
    fill_rect(c, 24, 20, 4, 47, rgb(160, 116, 70));
    fill_round_rect(c, 14, 40, 28, 14, 4, rgb(90, 90, 100));
    lever(c, 26, 46, 36, -30, rgb(220, 60, 50));
    fill_circle(c, 10, 58, 4, rgb(240, 220, 120));
    fill_circle(c, 18, 61, 4, rgb(240, 220, 120));
    save_png(c, "hotspot/nim2d.png");
}

void make_ships_chart() {
    // A sea chart hung from a beam, with a grid and little ships.
    canvas c(165, 90, 0);
    line(c, 20, 2, 40, 14, 2, rgb(110, 80, 50));
    line(c, 145, 2, 125, 14, 2, rgb(110, 80, 50));
    fill_rect(c, 6, 12, 153, 76, rgb(120, 90, 60));
    fill_rect(c, 9, 15, 147, 70, rgb(200, 226, 240));
    add_noise(c, 9, 15, 147, 70, 8, 8001, 6);
    for (int i = 0; i <= 8; i++) line(c, 12 + i * 17.6f, 17, 12 + i * 17.6f, 83, 1, rgb(90, 130, 170));
    for (int j = 0; j <= 4; j++) line(c, 12, 17 + j * 16.5f, 153, 17 + j * 16.5f, 1, rgb(90, 130, 170));
    // The length counts grid cells, less 4 pixels so that the hull stays inside them: 3 cells give
    // 3 * 17.6 - 4 = 48.8. The callers must choose x and y to suit the grid, as nothing snaps to
    // it here.
    auto ship = [&](float x, float y, int len) {
        fill_round_rect(c, x, y, len * 17.6f - 4, 10, 5, rgb(80, 86, 96));
        fill_rect(c, x + len * 7, y - 5, 6, 6, rgb(120, 126, 136));
    };
    ship(14, 23, 3);
    ship(84, 56, 4);
    ship(120, 23, 2);
    fill_circle(c, 56, 71, 3, rgb(220, 50, 40));
    line(c, 70, 62, 76, 68, 2, rgb(220, 50, 40));
    line(c, 76, 62, 70, 68, 2, rgb(220, 50, 40));
    save_png(c, "hotspot/bs.png");
}

void make_mancala_board() {
    canvas c(119, 74, 0);
    fill_round_rect(c, 2, 14, 115, 56, 22, rgb(100, 60, 30));
    fill_round_rect(c, 4, 12, 111, 54, 20, rgb(170, 110, 60));
    add_noise(c, 4, 12, 111, 54, 12, 9301, 5);
    gen_rng r(9302);
    // The lighter floor is smaller and 1.5 lower than the dark ellipse, so more dark shows at the
    // top and the pit looks hollow. All pits draw from one generator: another stone or another
    // order changes the stones of the pits after it.
    auto pit = [&](float x, float y, float rx, float ry, int stones) {
        fill_ellipse(c, x, y, rx, ry, rgb(90, 52, 26));
        fill_ellipse(c, x, y + 1.5f, rx - 2, ry - 2, rgb(120, 72, 38));
        for (int k = 0; k < stones; k++)
            fill_circle(c, x + r.uniform(-rx * 0.5f, rx * 0.5f), y + r.uniform(-ry * 0.4f, ry * 0.4f), 2.2f,
                        hsv(r.uniform(0, 360), 0.5f, 0.95f));
    };
    pit(16, 39, 9, 20, 3);
    pit(103, 39, 9, 20, 5);
    for (int k = 0; k < 4; k++) {
        pit(36 + k * 16, 28, 6.5f, 7, 3);
        pit(36 + k * 16, 50, 6.5f, 7, 3);
    }
    save_png(c, "hotspot/mancala.png");
}

// ---------------------------------------------------------------- overlays

void make_ladder() {
    const int w = 120, h = 904;
    canvas c(w, h, 0);
    uint32_t rail = rgb(150, 100, 55), rail_dark = rgb(110, 70, 36), rung = rgb(176, 124, 70);
    // Rungs start at 20 and repeat every 44 pixels; the last of the 21 begins at y = 900, four
    // pixels above the lower edge. They are painted before the rails, which then cover their ends.
    for (int y = 20; y < h; y += 44) {
        fill_rect(c, 18, y + 3, 84, 9, rgb(60, 40, 20, 110));
        fill_rect(c, 16, y, 88, 9, rung);
        fill_rect(c, 16, y, 88, 3, mix(rung, rgb(255, 240, 200), 0.3f));
    }
    fill_rect(c, 6, 0, 14, h, rail);
    fill_rect(c, 100, 0, 14, h, rail);
    fill_rect(c, 16, 0, 4, h, rail_dark);
    fill_rect(c, 110, 0, 4, h, rail_dark);
    add_noise(c, 0, 0, w, h, 10, 301, 5);
    // the hooks at the top
    ring(c, 13, 6, 6, 3, rgb(120, 120, 130));
    ring(c, 107, 6, 6, 3, rgb(120, 120, 130));
    save_png(c, "overlay/ladder.png");
}

// A boulder filling a w x h picture as a rounded box with per-corner radii
// (top-left, top-right, bottom-right, bottom-left) and a lumpy outline.
canvas rock(int w, int h, float tl, float tr, float br, float bl, uint32_t colour, uint64_t seed) {
    // The two radii along any side must not add up to more than that side, or the outline crosses
    // itself. On the 400 x 214 rock, for instance, the top uses 120 + 90 = 210 of 400.
    canvas c(w, h, 0);
    gen_rng r(seed);
    poly p;
    auto corner = [&](float cx, float cy, float rad, float a0) {
        for (int k = 0; k <= 10; k++) {
            float a = a0 + (pi / 2) * k / 10;
            p.push_back({cx + std::cos(a) * rad, cy + std::sin(a) * rad});
        }
    };
    // With y growing downwards, rising angles run clockwise on the screen: from the left edge over
    // the top, then right, bottom and back. The straight sides need no points of their own, since
    // the polygon joins the end of one corner to the start of the next.
    corner(tl, tl, tl, pi);
    corner(w - tr, tr, tr, 1.5f * pi);
    corner(w - br, h - br, br, 0);
    corner(bl, h - bl, bl, 0.5f * pi);
    // push the upper outline in and out a little
    for (auto& q : p)
        if (q.second < h * 0.8f) {
            float cx = w / 2.0f, cy = h / 2.0f;
            // The factor never exceeds 1, so points move towards the centre and stay inside the
            // picture. At a width of 400 a point on the left edge moves in by at most 7 pixels.
            // Points in the lowest fifth are left alone, which keeps the foot of the rock flush
            // with its base.
            float f = r.uniform(0.965f, 1.0f);
            q.first = cx + (q.first - cx) * f;
            q.second = cy + (q.second - cy) * f;
        }
    fill_polygon(c, p, shade(colour, 0.62f));
    poly inner;
    // The same outline, shrunk and shifted up and left, leaves the dark fill showing mostly at the
    // right and bottom. At a width of 400 about 4 pixels remain on the left and 36 on the right,
    // before the lumps are counted.
    for (auto& q : p) inner.push_back({w * 0.46f + (q.first - w * 0.5f) * 0.9f, h * 0.45f + (q.second - h * 0.5f) * 0.88f});
    fill_polygon(c, inner, colour);
    poly top;
    for (auto& q : p) top.push_back({w * 0.4f + (q.first - w * 0.5f) * 0.55f, h * 0.3f + (q.second - h * 0.5f) * 0.4f});
    fill_polygon(c, top, mix(colour, rgb(255, 250, 235), 0.22f));
    add_noise(c, 0, 0, w, h, 16, seed + 1, 28);
    add_noise(c, 0, 0, w, h, 8, seed + 2, 2);
    // cracks and moss
    for (int k = 0; k < 5; k++) {
        float x = r.uniform(w * 0.2f, w * 0.8f), y = r.uniform(h * 0.2f, h * 0.7f);
        // The end point is always lower than the start, by 8 to 20 % of the height, so cracks run
        // downwards.
        float x2 = x + r.uniform(-w * 0.1f, w * 0.1f), y2 = y + r.uniform(h * 0.08f, h * 0.2f);
        line(c, x, y, x2, y2, 2, shade(colour, 0.5f));
    }
    for (int k = 0; k < 14; k++) {
        float x = r.uniform(w * 0.15f, w * 0.85f), y = r.uniform(h * 0.1f, h * 0.45f);
        // Moss grows where its centre is already painted, so no blob starts in the clear corners.
        // A rejected blob also skips its two size draws, which shifts the random values of the
        // ones after it.
        if (c.get(int(x), int(y)) >> 24) fill_ellipse(c, x, y, r.uniform(6, 16), r.uniform(3, 7), rgb(96, 140, 70, 170));
    }
    // the masked outline stays clear of pure black
    for (auto& q : c.px)
        if ((q >> 24) && (q & 0xFFFFFF) == 0) q |= 0x080808;
    // Lifting black comes after all painting, as a later stroke could bring it back. Fully clear
    // pixels are left as they are.
    return c;
}

void make_rocks() {
    // The four radii shape each rock: here a broad round top and a nearly square lower right
    // corner. Seeds need a distance of at least 3, because `rock` also uses seed + 1 and seed + 2.
    save_png(rock(400, 214, 120, 90, 6, 20, rgb(150, 140, 128), 5101), "overlay/51_rock.png");
    save_png(rock(560, 400, 200, 160, 120, 60, rgb(160, 146, 130), 6101), "overlay/61_rock.png");
    save_png(rock(600, 380, 220, 120, 20, 60, rgb(176, 130, 100), 8801), "overlay/88_rock.png");
    save_png(rock(220, 341, 100, 90, 8, 8, rgb(150, 150, 140), 1001), "overlay/10_rock.png");
}

void make_open_box() {
    // Drawn at (609, 118) over the shut box of scene 73: the lid thrown back,
    // a fan of cards standing in the box.
    const int w = 152, h = 163;
    canvas c(w, h, 0);
    // the lid, open and leaning back
    fill_polygon(c, {{14, 62}, {138, 62}, {128, 6}, {24, 6}}, rgb(120, 60, 36));
    fill_polygon(c, {{22, 58}, {130, 58}, {122, 12}, {30, 12}}, rgb(170, 96, 52));
    fill_rect(c, 30, 30, 92, 6, rgb(220, 180, 80));
    // the fan of cards rising out of the open box
    struct card { float x, deg; const char* label; uint32_t suit; };
    const card cards[5] = {{44, -26, "A", rgb(200, 30, 40)},
                           {60, -13, "K", rgb(40, 40, 50)},
                           {76, 0, "Q", rgb(200, 30, 40)},
                           {92, 13, "J", rgb(40, 40, 50)},
                           {108, 26, "10", rgb(200, 30, 40)}};
    for (auto& k : cards) {
        // Each card is painted upright in a picture of its own so that it can be turned as a
        // whole, label and all.
        canvas one(60, 60, 0);
        fill_round_rect(one, 15, 6, 30, 46, 4, rgb(60, 60, 70));
        fill_round_rect(one, 16, 7, 28, 44, 3, rgb(252, 250, 244));
        text(one, k.label, 30, 10, 16, k.suit, "serif-bold", true);
        fill_circle(one, 30, 38, 4, k.suit);
        canvas turned = rotated(one, k.deg);
        // A card is centred at 30 in its small picture, so subtracting 30 puts that centre on k.x.
        // The upright queen spans y = 30 to 76 here, and the body covers her from 52 down. Cards
        // are 30 wide but 16 apart, so each overlaps the one before.
        blit(c, turned, int(k.x - 30), 24);
    }
    // the box body in front
    paint_shut_box(c, 0, 0, false);
    // the cards' game: a strip of green baize on the front to click on
    fill_round_rect(c, 40, 106, 52, 22, 4, rgb(40, 120, 70));
    rect_outline(c, 40, 106, 52, 22, 1.5f, rgb(220, 200, 120));
    text(c, "cards", 66, 108, 15, rgb(250, 245, 220), "sans-bold", true);
    save_png(c, "overlay/cards.png");
}

void make_open_door() {
    canvas c(206, 276, 0);
    // The picture has exactly the size of the frame, 206 x 276, so the origin is (0, 0).
    paint_door_frame(c, 0, 0, true);
    save_png(c, "overlay/dooropen.png");
}

}   // namespace

// The chest of scene 73 with its three studs at the box targets; (ox, oy)
// stands for the screen point (609, 118).
void paint_shut_box(canvas& c, float ox, float oy, bool studs) {
    // Coordinates below are screen points, moved by the caller's origin. X(620) is 620 when ox is
    // 609, and 11 in the overlay, where ox is 0. A change of position here therefore moves the box
    // in both pictures.
    auto X = [&](float sx) { return ox + sx - 609; };
    auto Y = [&](float sy) { return oy + sy - 118; };
    fill_round_rect(c, X(620), Y(170), 134, 108, 8, rgb(96, 50, 30));
    fill_round_rect(c, X(624), Y(174), 126, 100, 6, rgb(150, 84, 46));
    add_noise(c, X(624), Y(174), 126, 100, 10, 7301, 5);
    fill_rect(c, X(624), Y(182), 126, 6, rgb(214, 170, 70));
    fill_rect(c, X(624), Y(258), 126, 6, rgb(214, 170, 70));
    if (!studs) return;
    // the three studs, marked with one, two and three dots
    const float boxes[3][4] = {{659, 188, 674, 203}, {680, 210, 695, 225}, {699, 240, 713, 265}};
    for (int k = 0; k < 3; k++) {
        // The table holds corners that belong to the stud, so 1 is added to the far ones: 659 to
        // 674 is 16 pixels wide.
        float x1 = X(boxes[k][0]), y1 = Y(boxes[k][1]), x2 = X(boxes[k][2]) + 1, y2 = Y(boxes[k][3]) + 1;
        fill_round_rect(c, x1, y1, x2 - x1, y2 - y1, 4, rgb(120, 90, 30));
        fill_round_rect(c, x1 + 1.5f, y1 + 1.5f, x2 - x1 - 3, y2 - y1 - 3, 3, rgb(240, 206, 96));
        float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        for (int d = 0; d <= k; d++) {
            // Dots are centred on the stud: two sit at -2.1 and 2.1, three at -4.2, 0 and 4.2.
            // Dividing by 2.0f matters, as whole-number division would push the pair off centre.
            float dy = (d - k / 2.0f) * 4.2f;
            fill_circle(c, cx, cy + dy, 1.5f, rgb(110, 60, 20));
        }
    }
}

void paint_links_board(canvas& c, float x, float y, float w, float h) {
    fill_round_rect(c, x, y, w, h, 6, rgb(60, 44, 30));
    fill_round_rect(c, x + 3, y + 3, w - 6, h - 6, 4, rgb(236, 220, 180));
    const int cols = 7, rows = 3;
    // Dots are spread evenly inside a margin of 12 at the sides and 10 at top and bottom, so the
    // board must be larger than 24 x 20. At 138 x 53 they are 19 apart across and 16.5 down.
    auto px = [&](int i) { return x + 12 + (w - 24) * i / (cols - 1); };
    auto py = [&](int j) { return y + 10 + (h - 20) * j / (rows - 1); };
    // Each entry is a start and an end dot, as column and row. The first six form one chain from
    // the left edge to the right; the last two are separate links in the bottom row, with a gap
    // between columns 1 and 2.
    const int links[][4] = {{0, 0, 1, 1}, {1, 1, 2, 1}, {2, 1, 3, 0}, {3, 0, 4, 1}, {4, 1, 5, 2}, {5, 2, 6, 1},
                            {0, 2, 1, 2}, {2, 2, 3, 2}};
    for (auto& l : links) line(c, px(l[0]), py(l[1]), px(l[2]), py(l[3]), 3, rgb(200, 60, 50));
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) fill_circle(c, px(i), py(j), 3.5f, rgb(40, 70, 140));
}

// The stone doorway of scene 96; (ox, oy) stands for the screen point
// (402, 191). Shut: a door with the keypad; open: the links board inside.
void paint_door_frame(canvas& c, float ox, float oy, bool open) {
    auto X = [&](float sx) { return ox + sx - 402; };
    auto Y = [&](float sy) { return oy + sy - 191; };
    // frame of dressed stone
    fill_round_rect(c, X(402), Y(191), 206, 276, 18, rgb(120, 112, 104));
    fill_round_rect(c, X(406), Y(195), 198, 268, 16, rgb(158, 150, 140));
    add_noise(c, X(406), Y(195), 198, 268, 10, 9601, 6);
    if (open) {
        // the dark-brown inside of the cave and the board on a stand
        fill_round_rect(c, X(412), Y(206), 186, 254, 12, rgb(70, 52, 40));
        // The glow ends in the same brown as the wall but with alpha 0, so it melts into the cave
        // without a visible rim.
        radial_gradient(c, X(505), Y(360), 120, rgb(140, 110, 70), rgb(70, 52, 40, 0));
        // The posts start at y = 424 and the board ends at 425, so painting the board afterwards
        // closes the joint.
        fill_rect(c, X(452), Y(424), 10, 34, rgb(90, 60, 36));
        fill_rect(c, X(550), Y(424), 10, 34, rgb(90, 60, 36));
        paint_links_board(c, X(438), Y(372), 138, 53);
        // the door swung inwards at the left
        fill_polygon(c, {{X(412), Y(206)}, {X(436), Y(222)}, {X(436), Y(446)}, {X(412), Y(460)}}, rgb(112, 84, 56));
    } else {
        fill_round_rect(c, X(410), Y(204), 190, 258, 12, rgb(120, 86, 56));
        // The grooves run the full height of the door, but the keypad painted later covers them
        // from y = 233, leaving them in view above it.
        for (int k = 0; k < 5; k++) line(c, X(420 + k * 42), Y(206), X(420 + k * 42), Y(460), 2, rgb(96, 66, 40));
        add_noise(c, X(410), Y(204), 190, 258, 10, 9602, 5);
        // the keypad: keys (r, c) at x = 415 + 59 (c - 1), y = 237 + 55 (r - 1), 59 x 55
        fill_round_rect(c, X(412), Y(233), 184, 228, 6, rgb(70, 70, 80));
        // Takes the upper left corner of a 59 x 55 cell in screen coordinates. The 2 pixel inset
        // leaves a gap between keys, and 29.5 is half the cell, the centre for the digit.
        auto key = [&](float x, float y, const std::string& d) {
            fill_round_rect(c, X(x + 2), Y(y + 2), 55, 51, 7, rgb(50, 50, 60));
            fill_round_rect(c, X(x + 3), Y(y + 3), 53, 48, 6, rgb(226, 222, 210));
            fill_round_rect(c, X(x + 5), Y(y + 5), 49, 20, 5, rgb(244, 242, 236));
            text(c, d, X(x + 29.5f), Y(y + 11), 30, rgb(40, 50, 90), "sans-bold", true);
        };
        // Digits run left to right and top to bottom: row 2, column 3 gives 3 * 1 + 3 = 6, at x =
        // 533 and y = 292.
        for (int r = 1; r <= 3; r++)
            for (int k = 1; k <= 3; k++) key(415 + 59 * (k - 1), 237 + 55 * (r - 1), std::to_string(3 * (r - 1) + k));
        // The zero continues the same grid: middle column 415 + 59 = 474, fourth row 237 + 3 * 55
        // = 402.
        key(474, 402, "0");
    }
}

void make_arrow_pictures() {
    make_arrow("up", 62, 83);
    make_arrow("down", 62, 104);
    make_arrow("left", 107, 60);
    make_arrow("right", 107, 60);
}

// Each picture has its own canvas and fixed seeds, so these calls may be reordered or left out
// without changing the other pictures.
void make_hotspot_pictures() {
    save_png(glow(101, 102, rgb(255, 220, 120), rgb(255, 200, 90), 41), "hotspot/mandel.png");
    save_png(glow(100, 100, rgb(190, 160, 255), rgb(150, 120, 255), 42), "hotspot/mandel2.png");
    make_soma_table();
    make_soma_cube_small();
    make_words_sign();
    make_boxes_paper();
    make_dominoes();
    make_nim3d();
    make_nim2d();
    make_ships_chart();
    make_mancala_board();
}

void make_overlay_pictures() {
    make_ladder();
    make_rocks();
    make_open_box();
    make_open_door();
}
