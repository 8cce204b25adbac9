// The world's 95 scenes (scene/2.jpg .. scene/96.jpg), painted from a few
// shared motifs with one palette per region, plus the arrows, hotspot and
// overlay pictures (scenes_pictures.cpp).
//
// Every scene keeps the bottom-right corner, where the walk draws its arrows,
// calm, and paints a cue wherever one of its hotspots lies.
#include "gen/kit/art.h"
#include "gen/puzzles/seq_scene.h"
#include "gen/world/chess_room.h"
#include "gen/world/scenes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Paints the 95 scene pictures, one scene_painter per scene, and saves them as JPEG files. A
// painter takes region, palette and exits from the scene number; paint() then works from back to
// front through sky, distance, ground, paths, landmarks and scattered decoration, or draws a room
// instead. Except in scene 53, special() adds the scene's own cue on top at the end. The layers
// share the horizon H, the vanishing point vx, the random generator r and the list of claimed
// boxes in taken, so the order of the calls matters.
const float pi = 3.14159265f;
using poly = std::vector<std::pair<float, float>>;

// Scene number, forward, back, left, right, as the walk starts.
const int exit_rows[95][5] = {
    {2, 0, 3, 0, 0}, {3, 0, 0, 25, 0}, {4, 5, 36, 0, 0}, {5, 7, 4, 0, 0}, {6, 0, 0, 0, 5}, {7, 9, 5, 0, 0},
    {8, 0, 0, 0, 9}, {9, 11, 7, 8, 10}, {10, 0, 0, 9, 0}, {11, 12, 9, 0, 0}, {12, 13, 11, 0, 0}, {13, 16, 12, 0, 0},
    {14, 0, 0, 0, 0}, {15, 0, 91, 62, 0}, {16, 18, 13, 17, 0}, {17, 0, 0, 0, 16}, {18, 20, 16, 0, 19}, {19, 0, 0, 18, 0},
    {20, 27, 18, 21, 0}, {21, 0, 0, 22, 20}, {22, 23, 0, 0, 21}, {23, 24, 22, 0, 0}, {24, 25, 23, 0, 0}, {25, 0, 24, 0, 3},
    {26, 0, 0, 0, 27}, {27, 0, 20, 0, 28}, {28, 0, 0, 27, 0}, {29, 0, 0, 39, 30}, {30, 55, 0, 29, 31}, {31, 0, 0, 30, 32},
    {32, 0, 0, 31, 33}, {33, 0, 0, 32, 34}, {34, 0, 0, 33, 35}, {35, 0, 0, 34, 36}, {36, 4, 0, 35, 37}, {37, 44, 0, 36, 38},
    {38, 0, 0, 37, 39}, {39, 0, 0, 38, 29}, {40, 46, 49, 0, 41}, {41, 0, 0, 40, 42}, {42, 43, 0, 41, 0}, {43, 0, 42, 0, 0},
    {44, 49, 37, 0, 0}, {45, 52, 48, 0, 0}, {46, 47, 40, 0, 0}, {47, 48, 46, 0, 0}, {48, 45, 47, 0, 0}, {49, 40, 44, 0, 0},
    {50, 0, 0, 0, 0}, {51, 0, 52, 0, 0}, {52, 51, 45, 0, 0}, {53, 0, 0, 0, 0}, {54, 78, 0, 0, 55}, {55, 58, 30, 54, 0},
    {56, 95, 0, 0, 57}, {57, 61, 0, 56, 58}, {58, 82, 55, 57, 0}, {59, 0, 0, 0, 0}, {60, 0, 0, 0, 61}, {61, 67, 57, 0, 0},
    {62, 0, 0, 0, 15}, {63, 0, 0, 0, 64}, {64, 0, 0, 63, 65}, {65, 68, 0, 64, 66}, {66, 0, 67, 65, 0}, {67, 66, 61, 0, 0},
    {68, 69, 65, 0, 0}, {69, 70, 68, 0, 0}, {70, 71, 69, 0, 0}, {71, 72, 70, 0, 0}, {72, 73, 71, 0, 0}, {73, 77, 72, 0, 74},
    {74, 88, 0, 73, 75}, {75, 0, 0, 74, 0}, {76, 0, 0, 0, 0}, {77, 0, 73, 0, 0}, {78, 0, 54, 0, 0}, {79, 80, 78, 0, 0},
    {80, 0, 79, 0, 0}, {81, 0, 0, 0, 0}, {82, 84, 58, 0, 83}, {83, 0, 0, 82, 0}, {84, 85, 82, 0, 0}, {85, 0, 84, 0, 0},
    {86, 87, 85, 0, 0}, {87, 0, 86, 0, 0}, {88, 0, 74, 0, 0}, {89, 0, 0, 0, 0}, {90, 0, 0, 0, 0}, {91, 15, 0, 0, 0},
    {92, 0, 0, 0, 0}, {93, 0, 0, 0, 0}, {94, 0, 0, 62, 0}, {95, 96, 56, 0, 0}, {96, 0, 95, 0, 0},
};

// Base colours of one region, from which shade() and mix() derive the other tones. The use of
// accent changes with the region: it is the stone of the ruins and the water of the lakes, and
// doorway() frames its doors in a darker tone of it.
struct palette {
    uint32_t sky_top, sky_bottom, far, mid, ground_far, ground_near, path, foliage, accent;
};

// Indexed by region_id, as are horizons in paint() and lists in landmarks(). The rows of these
// three tables have to stay in the same order, and a new region needs a row in each.
const palette palettes[8] = {
    // beach
    {rgb(88, 160, 232), rgb(206, 232, 248), rgb(52, 138, 196), rgb(120, 176, 120), rgb(232, 212, 158),
     rgb(242, 224, 172), rgb(212, 186, 136), rgb(52, 140, 64), rgb(250, 120, 90)},
    // meadow
    {rgb(110, 172, 238), rgb(226, 240, 250), rgb(136, 168, 206), rgb(120, 178, 92), rgb(128, 184, 84),
     rgb(96, 160, 62), rgb(206, 178, 126), rgb(58, 136, 60), rgb(240, 200, 80)},
    // hills
    {rgb(128, 150, 206), rgb(232, 226, 236), rgb(140, 138, 176), rgb(150, 140, 120), rgb(158, 164, 110),
     rgb(134, 140, 88), rgb(194, 180, 154), rgb(48, 100, 72), rgb(170, 110, 170)},
    // forest
    {rgb(140, 196, 176), rgb(226, 242, 214), rgb(58, 108, 72), rgb(72, 124, 62), rgb(92, 130, 58),
     rgb(74, 112, 46), rgb(176, 146, 100), rgb(40, 110, 52), rgb(230, 220, 120)},
    // coast
    {rgb(104, 156, 222), rgb(252, 222, 172), rgb(60, 130, 184), rgb(130, 156, 96), rgb(146, 174, 84),
     rgb(122, 152, 70), rgb(214, 194, 152), rgb(86, 140, 62), rgb(250, 250, 240)},
    // ruins
    {rgb(104, 96, 168), rgb(252, 186, 150), rgb(132, 112, 146), rgb(140, 130, 120), rgb(170, 160, 112),
     rgb(150, 140, 92), rgb(186, 176, 162), rgb(80, 122, 72), rgb(196, 186, 170)},
    // canyon
    {rgb(96, 156, 228), rgb(250, 224, 176), rgb(204, 126, 84), rgb(190, 110, 70), rgb(224, 166, 104),
     rgb(204, 144, 86), rgb(238, 204, 152), rgb(92, 140, 82), rgb(170, 80, 50)},
    // lakes
    {rgb(80, 84, 154), rgb(244, 176, 172), rgb(104, 104, 152), rgb(90, 126, 110), rgb(96, 134, 104),
     rgb(80, 116, 88), rgb(176, 164, 142), rgb(68, 118, 88), rgb(90, 112, 172)},
};

bool in_list(int n, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), n) != l.end(); }

// In the coast region this decides how deep the strip of sea is, 90 pixels instead of 30.
// far_layer() and land_top() both ask it, so the ground starts where the sea stops.
bool is_sea_scene(int n) { return in_list(n, {30, 31, 33, 55, 58}); }
// Scenes that paint() draws as a room, without sky, ground, paths or scattered objects. A scene
// added here needs no entry in reserved_boxes(), since nothing is placed at random in a room.
bool is_interior(int n) { return in_list(n, {14, 50, 53, 59, 76, 80, 89, 91, 92, 93, 94}); }

// A rectangle in picture pixels, with y growing downwards. x1, y1 has to be the upper left corner
// and x2, y2 the lower right one, because hits() doesn't sort them.
struct box {
    float x1, y1, x2, y2;
    // The comparisons are strict, so boxes that merely touch don't collide. The canyon's
    // right-hand wall depends on that: without a right exit it ends at y 520, exactly where
    // arrow_zone begins.
    bool hits(const box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// Where the walk draws its arrows: kept calm in every scene.
const box arrow_zone = {770, 520, 1024, 768};

// Hotspot and overlay boxes of each scene, so that scattered decoration
// stays out of them.
std::vector<box> reserved_boxes(int n) {
    // The numbers follow the fixed coordinates used in special(), so a cue that moves there needs
    // its box moved here. In scene 8, for instance, 330 to 625 by 230 to 560 covers the slab at
    // 344 to 610 and the ledge below it. A box may reach outside the picture, as in scene 35.
    // Scenes without an entry keep only arrow_zone clear.
    switch (n) {
        case 2: return {{720, 150, 790, 560}, {350, 150, 500, 768}};
        case 3: return {{240, 0, 640, 768}};
        case 4: return {{960, 250, 1024, 540}};
        case 6: return {{190, 590, 350, 768}};
        case 8: return {{330, 230, 625, 560}};
        case 10: return {{460, 420, 710, 768}};
        case 12: return {{540, 540, 680, 700}};
        case 15: return {{420, 300, 620, 600}};
        case 31: return {{220, 250, 380, 420}};
        case 32: return {{560, 120, 760, 560}};
        case 33: return {{550, 330, 710, 440}};
        case 34: return {{100, 360, 440, 640}};
        case 35: return {{-60, 440, 660, 600}};
        case 39: return {{60, 440, 660, 600}};
        case 38: return {{60, 260, 200, 768}};
        case 42: return {{290, 300, 720, 480}};
        case 51: return {{470, 540, 900, 768}};
        case 54: return {{380, 440, 560, 620}};
        case 60: return {{160, 460, 360, 620}};
        case 61: return {{190, 230, 780, 768}};
        case 62: return {{0, 330, 90, 470}, {390, 260, 660, 560}};
        case 63: return {{500, 420, 690, 600}};
        case 73: return {{570, 110, 810, 530}};
        case 77: return {{760, 350, 960, 600}};
        case 83: return {{120, 620, 870, 768}};
        case 87: return {{420, 520, 590, 700}};
        case 88: return {{200, 330, 830, 740}};
        case 95: return {{400, 300, 620, 520}};
        case 96: return {{380, 180, 630, 500}};
        default: return {};
    }
}

// Holds all the state of one scene while it is painted. Create one, call paint() once and save c.
// Nothing is shared between painters, which lets the module paint scenes on several threads.
struct scene_painter {
    int n;
    canvas c;
    // Supplies the random choices in the order in which the methods run. An added, dropped or
    // moved draw shifts the ones after it and so changes the rest of the scene. Many helpers get a
    // seed computed from n instead, which keeps that seed independent of the draws before it.
    gen_rng r;
    palette P;
    region_id reg;
    // The painter uses the entries only as flags: non-zero means that a path is painted in that
    // direction, whatever scene it leads to.
    scene_exits ex;
    // Only a starting value, like that of vx. paint() sets both before it draws the first layer,
    // and persp(), land_top() and path_top() depend on H from then on.
    float H = 380;          // horizon
    float vx = 512;         // vanishing point of the forward path
    // With path_half this puts the near end of the path at x 300 to 640, clear of arrow_zone,
    // which begins at 770.
    float path_cx = 470;    // bottom centre of the path
    float path_half = 170;  // bottom half width of the path
    // Boxes that are already spoken for. The constructor enters the scene's reserved boxes and
    // arrow_zone, and place() adds one for each object it accepts. Entries are not removed, so
    // whatever is placed early limits what comes later.
    std::vector<box> taken;

    // The generator's seed depends on the scene number alone, so a scene doesn't depend on which
    // thread paints it or on what was painted before. n_ is widened to 64 bits before it is
    // multiplied.
    explicit scene_painter(int n_)
        : n(n_), c(1024, 768, rgb(128, 128, 128)), r(uint64_t(n_) * 7919u + 17u), P(palettes[scene_region(n_)]),
          reg(scene_region(n_)), ex(painted_exits(n_)) {
        taken = reserved_boxes(n);
        taken.push_back(arrow_zone);
    }

    // Scale of an object whose foot is at y: 1 at the bottom of the picture and half of that
    // midway to the horizon. With H = 380, y = 574 gives 194 / 388 = 0.5. The floor of 0.02 keeps
    // sizes positive at or above the horizon.
    float persp(float y) const { return std::max(0.02f, (y - H) / (768 - H)); }

    // ------------------------------------------------------------ sky and distance

    void sky() {
        // Varies the sky between scenes of one region by at most 18 percent. A positive shift
        // pulls the top towards blue and the bottom towards warm yellow, a negative one pulls both
        // towards cooler tones. Scene 2 gets sin(1.8) * 0.18, about 0.175.
        float shift = std::sin(n * 0.9f) * 0.18f;
        uint32_t top = mix(P.sky_top, shift > 0 ? rgb(70, 120, 220) : rgb(150, 150, 210), std::fabs(shift));
        uint32_t bottom = mix(P.sky_bottom, shift > 0 ? rgb(255, 236, 200) : rgb(220, 230, 250), std::fabs(shift));
        // Runs four pixels past the horizon, so no gap shows between the sky and the layer that
        // starts at H.
        vertical_gradient(c, 0, 0, 1024, H + 4, top, bottom);
        float sx = r.uniform(120, 900), sy = r.uniform(90, H - 140);
        uint32_t sun = reg == R_LAKES ? rgb(250, 240, 220) : rgb(255, 244, 196);
        // In the ruins and on the coast the sun hangs low, 60 to 110 pixels above the horizon.
        // This replaces the height drawn above.
        if (reg == R_RUINS || reg == R_COAST) sy = H - r.uniform(60, 110);
        // The glow fades to alpha 0 at its rim and goes down before the disc, which stays crisp on
        // top of it.
        radial_gradient(c, sx, sy, 130, rgb(255, 246, 210, 150), rgb(255, 236, 190, 0));
        fill_circle(c, sx, sy, reg == R_LAKES ? 26.0f : 36.0f, sun);
        uint32_t cloud = reg == R_RUINS || reg == R_LAKES ? rgb(255, 214, 210, 220) : rgb(255, 255, 255, 230);
        clouds(c, r.range(3, 7), 40, 30, 944, std::max(40.0f, H - 200), uint64_t(n) * 31 + 5, cloud);
    }

    void sea_band(float top, float bottom) {
        // The water starts pale at the horizon, blended with a quarter of the sky colour, and
        // darkens towards the viewer. The glints begin two pixels down and end with the band.
        vertical_gradient(c, 0, top, 1024, bottom - top, mix(P.far, P.sky_bottom, 0.25f), shade(P.far, 0.85f));
        sea_glints(c, 0, top + 2, 1024, bottom - top - 2, uint64_t(n) * 13 + 1, rgb(235, 248, 255, 130));
    }

    // Set by far_layer() and read by tree_row(), with ground() in between. The trees can't be
    // drawn at once, because the ground would then be painted over their feet.
    bool far_trees = false;

    // A row of middle-distance trees standing just below the horizon (drawn
    // once the ground is down), leaving the path's far end open.
    void tree_row() {
        if (!far_trees) return;
        // Runs from just outside the left edge to beyond the right one, with uneven gaps. x is at
        // least -30, so x + 100 in the tree's seed is positive before it becomes unsigned.
        for (float x = r.uniform(-30, 30); x < 1060; x += r.uniform(60, 110)) {
            float base = land_top() + r.uniform(30, 80);
            // Leaves 50 pixels open on both sides of vx, where the forward path narrows to its far
            // end. Without a forward exit the row is unbroken.
            if (ex.f && std::fabs(x - vx) < 50) continue;
            if (reg == R_RUINS) {
                float h = r.uniform(60, 130);
                int kind = r.range(0, 2);
                if (kind == 0) {   // a cypress
                    fill_ellipse(c, x, base - h * 0.55f, h * 0.13f, h * 0.55f, shade(P.foliage, 0.8f));
                    fill_ellipse(c, x - h * 0.03f, base - h * 0.6f, h * 0.07f, h * 0.4f, P.foliage);
                } else if (kind == 1) {   // a broken wall
                    float w = r.uniform(50, 110);
                    poly wall = {{x - w / 2, base}, {x + w / 2, base}, {x + w / 2, base - h * 0.5f}};
                    // Adds five points from right to left at random heights between 0.35 and 0.75
                    // of h, which makes the broken upper edge. Together with the fixed ends the
                    // polygon closes without crossing itself.
                    for (int k = 1; k < 6; k++) wall.push_back({x + w / 2 - w * k / 6, base - h * r.uniform(0.35f, 0.75f)});
                    wall.push_back({x - w / 2, base - h * 0.6f});
                    fill_polygon(c, wall, shade(P.accent, 0.9f));
                    // The courses stop at 0.35 * h, the lowest point the broken edge can reach, so
                    // no line sticks out above the wall.
                    for (float y = base - 12; y > base - h * 0.35f; y -= 12) line(c, x - w / 2, y, x + w / 2, y, 1, shade(P.accent, 0.75f));
                } else {   // a column
                    fill_rect(c, x - 9, base - h, 18, h, P.accent);
                    fill_rect(c, x - 13, base - h - 6, 26, 8, shade(P.accent, 0.9f));
                    fill_rect(c, x + 3, base - h, 5, h, shade(P.accent, 0.85f));
                }
            } else if (reg != R_HILLS)
                tree(c, x, base, r.uniform(150, 230), mix(P.foliage, P.far, r.uniform(0, 0.4f)), uint64_t(n) * 991 + uint64_t(x + 100));
            else
                pine(c, x, base, r.uniform(120, 190), mix(P.foliage, P.far, r.uniform(0.1f, 0.4f)));
        }
    }

    void far_layer() {
        // Base seed for this scene's ridges; the second ridge of a pair adds 1 so that it doesn't
        // repeat the outline of the first. Each case fills the strip between the horizon and
        // land_top(), back to front. Shapes that reach a few pixels further down are trimmed when
        // ground() paints over them.
        uint64_t s = uint64_t(n) * 101;
        switch (reg) {
            case R_BEACH:
                // The 70 pixels of sea have to match the value land_top() returns for the beach,
                // otherwise a strip stays unpainted or the ground hides part of the water.
                sea_band(H, H + 70);
                sea_life(H, H + 70);
                if (ex.f) {
                    // the way inland: green land ahead where the path goes, the sea to the left
                    uint32_t land = n == 37 ? rgb(70, 130, 66) : rgb(116, 170, 86);
                    // The back layer starts at x 240 and rises up to 100 pixels, the front one at
                    // x 340 and up to 50. The front one is drawn second and in the stronger
                    // colour, so the land seems to come nearer.
                    for (int layer = 0; layer < 2; layer++) {
                        float x0 = layer ? 340.0f : 240.0f, amp = layer ? 50.0f : 100.0f;
                        poly p = {{x0, H + 72}};
                        for (float x = x0; x <= 1040; x += 8) {
                            float t = std::min(1.0f, (x - x0) / 220.0f);
                            // Smoothstep over the first 220 pixels, so the land rises out of the
                            // sea without a corner: 0 at x0, half at x0 + 110, full from x0 + 220.
                            // The wave then varies the height between half and all of amp.
                            t = t * t * (3 - 2 * t);
                            float wave = 0.75f + 0.25f * std::sin(x * (layer ? 0.02f : 0.011f) + n);
                            p.push_back({x, H + 72 - amp * t * wave});
                        }
                        p.push_back({1040, H + 72});
                        fill_polygon(c, p, layer ? land : mix(land, P.far, 0.25f));
                    }
                    // The forward exit of scene 37 is scene 44, which lies in the forest, and its
                    // land is darker and carries a row of pines. The sine shifts their feet by up
                    // to 10 pixels so that they don't stand in a straight line.
                    if (n == 37)
                        for (float x = 420; x < 1040; x += 46) pine(c, x, H + 60 + 10 * std::sin(x), 90, rgb(40, 100, 60));
                }
                // About half of the beach scenes get a distant island on the right. Both ends are
                // random, but the left one is at most 800 and the right one at least 850, so the
                // island has a width.
                if (r.range(0, 1)) ridge(c, r.uniform(600, 800), r.uniform(850, 1024), H + 2, 30, 0.02f, s, rgb(110, 150, 170), H + 2);
                break;
            case R_MEADOW:
                ridge(c, 0, 1024, H - 10, 70, 0.005f, s, P.far, H + 4);
                ridge(c, 0, 1024, H + 4, 40, 0.008f, s + 1, mix(P.far, P.mid, 0.5f), H + 6);
                // Trees in the middle distance appear only in scenes with an odd number, which
                // tells neighbouring meadow scenes apart.
                far_trees = n % 2 == 1;
                break;
            case R_HILLS: {
                ridge(c, 0, 1024, H - 20, 120, 0.004f, s, mix(P.far, P.sky_bottom, 0.3f), H + 4);
                for (int k = 0; k < 4; k++) {
                    // Centre, height and half width of a peak. The centre may lie up to 60 pixels
                    // outside the picture, so a peak can be cut off by the edge.
                    float px = r.uniform(-60, 1084), ph = r.uniform(170, 280), pw = r.uniform(180, 300);
                    float top = H - ph;
                    fill_polygon(c, {{px - pw, H + 4}, {px, top}, {px + pw, H + 4}}, shade(P.far, r.uniform(0.9f, 1.05f)));
                    // A narrow darker face to the right of the summit, drawn over the plain
                    // triangle, gives the peak a shadow side.
                    fill_polygon(c, {{px, top}, {px + pw, H + 4}, {px + pw * 0.3f, H + 4}}, shade(P.far, 0.82f));
                    // The snow reaches 28 percent of the way down. Since the same share is taken
                    // of width and height, its corners lie exactly on the flanks: a peak 200 high
                    // and 200 to each side has them 56 pixels out and 56 down. The three points
                    // between them, at 0.8, 1.1 and 0.85 of that depth, make the lower hem ragged.
                    float sn = 0.28f;
                    fill_polygon(c, {{px - pw * sn, top + ph * sn}, {px, top}, {px + pw * sn, top + ph * sn},
                                     {px + pw * sn * 0.4f, top + ph * sn * 0.8f}, {px, top + ph * sn * 1.1f},
                                     {px - pw * sn * 0.5f, top + ph * sn * 0.85f}},
                                 rgb(248, 248, 252));
                }
                ridge(c, 0, 1024, H + 4, 70, 0.009f, s + 1, mix(P.far, P.mid, 0.6f), H + 6);
                far_trees = n % 3 == 0;
                break;
            }
            case R_FOREST:
                ridge(c, 0, 1024, H + 10, 150, 0.03f, s, P.far, H + 12);
                ridge(c, 0, 1024, H + 10, 90, 0.05f, s + 1, mix(P.far, P.foliage, 0.5f), H + 12);
                far_trees = true;
                break;
            case R_COAST:
                // The depths 90 and 30 are the ones land_top() returns for the coast. In the
                // shallow case the headland goes on to H + 32, two pixels past the sea, so that it
                // meets the ground.
                if (is_sea_scene(n)) {
                    sea_band(H, H + 90);
                    sea_life(H, H + 90);
                } else {
                    sea_band(H, H + 30);
                    ridge(c, 0, r.uniform(300, 600), H + 6, 90, 0.006f, s, mix(P.far, P.mid, 0.6f), H + 32);
                    far_trees = n % 2 == 1;
                }
                break;
            case R_RUINS:
                ridge(c, 0, 1024, H, 90, 0.005f, s, P.far, H + 4);
                far_trees = true;
                // Three distant towers with pointed roofs. The walls reach four pixels below the
                // horizon, where the ground later covers them.
                for (int k = 0; k < 3; k++) {
                    float x = r.uniform(80, 940), h = r.uniform(60, 130);
                    fill_rect(c, x, H - h, 26, h + 4, shade(P.far, 0.85f));
                    fill_polygon(c, {{x - 4, H - h}, {x + 13, H - h - 24}, {x + 30, H - h}}, shade(P.far, 0.8f));
                }
                break;
            case R_CANYON:
                // Flat-topped rocks: both sides lean inwards by 30 pixels, and as w is at least
                // 120 a top of 60 pixels or more remains. The lighter strip marks the upper rim.
                // Each rock mixes in its own share of sky colour, which sets them at different
                // distances.
                for (int k = 0; k < 4; k++) {
                    float x = r.uniform(-100, 900), w = r.uniform(120, 320), h = r.uniform(60, 170);
                    uint32_t col = mix(P.far, P.sky_bottom, r.uniform(0.1f, 0.4f));
                    fill_polygon(c, {{x, H + 4}, {x + 30, H - h}, {x + w - 30, H - h}, {x + w, H + 4}}, col);
                    fill_rect(c, x + 30, H - h, w - 60, 6, mix(col, rgb(255, 230, 200), 0.3f));
                }
                break;
            case R_LAKES:
                ridge(c, 0, 1024, H - 10, 140, 0.005f, s, P.far, H + 4);
                // The lake is 60 pixels deep, as land_top() expects for this region, and runs from
                // a pale far shore to the full accent colour.
                vertical_gradient(c, 0, H, 1024, 60, mix(P.accent, P.sky_bottom, 0.4f), P.accent);
                sea_glints(c, 0, H + 2, 1024, 56, s + 3, rgb(250, 220, 220, 110));
                far_trees = n % 2 == 0;
                break;
        }
    }

    // First row of solid ground, below any strip of water. ground(), path_top(), stream(),
    // landmarks() and scatter() start from it, so objects keep out of the sea. The numbers repeat
    // the band heights in far_layer() and have to change together with them.
    float land_top() const {
        if (reg == R_BEACH) return H + 70;
        if (reg == R_COAST) return H + (is_sea_scene(n) ? 90 : 30);
        if (reg == R_LAKES) return H + 60;
        return H;
    }

    void ground() {
        float top = land_top();
        vertical_gradient(c, 0, top, 1024, 768 - top, P.ground_far, P.ground_near);
        // Two layers of noise with different seeds, so that their patterns don't coincide. The
        // ground would otherwise be a bare gradient.
        add_noise(c, 0, top, 1024, 768 - top, reg == R_BEACH ? 8 : 12, uint64_t(n) * 7 + 3, 40);
        add_noise(c, 0, top, 1024, 768 - top, 5, uint64_t(n) * 7 + 4, 2.5f);
        if (reg == R_BEACH) {
            // the wet line of the shore
            poly shore;
            // The strip of foam begins one pixel above the ground, which hides the seam with the
            // sea, and ends in a wave 3 to 13 pixels below it. Adding n moves the wave from scene
            // to scene.
            shore.push_back({0, top - 1});
            for (float x = 0; x <= 1024; x += 16) shore.push_back({x, top + 8 + 5 * std::sin(x * 0.02f + n)});
            shore.push_back({1024, top - 1});
            fill_polygon(c, shore, rgb(250, 250, 244, 200));
        }
    }

    // ------------------------------------------------------------ paths

    void path_poly(const poly& p) {
        // Fills one piece of path. In the ruins it also lays paving on that piece: the joints are
        // drawn over a whole transparent canvas, cut to the shape of the polygon and then copied
        // onto the picture. That way the joints of separate pieces follow the same grid.
        noisy_polygon(c, p, P.path, 10, uint64_t(n) * 3 + 9, 5);
        if (reg != R_RUINS) return;
        // paving: joints across the path, closer together in the distance
        canvas joints(1024, 768, 0);
        // The gap between cross joints shrinks with distance, from 48 pixels at the bottom of the
        // picture to about 9 near the horizon.
        for (float y = 768; y > path_top(); y -= 8 + 40 * persp(y)) line(joints, 0, y, 1024, y, 1.5f, shade(P.path, 0.8f));
        // The lengthwise joints are 60 pixels apart at the bottom and run to a point near vx,
        // where the same gap is 60 * 0.02 = 1.2 pixels. They start far outside the picture so that
        // the fan also covers paths at the sides.
        for (float x = -400; x < 1424; x += 60) line(joints, x, 768, vx + (x - vx) * 0.02f, path_top(), 1.2f, shade(P.path, 0.82f));
        // keep only the joints that fall on this piece of path
        canvas mask(1024, 768, 0);
        fill_polygon(mask, p, rgb(255, 255, 255));
        // Multiplies the two alpha values, which sit in the top byte: 255 * 255 / 255 leaves a
        // joint as it is, and a mask value of 0 removes it. Partly covered pixels at the edge fade
        // accordingly. Both canvases must have the same size, since one index serves both.
        for (size_t i = 0; i < joints.px.size(); i++) {
            uint32_t a = ((joints.px[i] >> 24) * (mask.px[i] >> 24)) / 255;
            // Keeps the colour in the lower 24 bits and replaces only the alpha.
            joints.px[i] = (joints.px[i] & 0xFFFFFF) | (a << 24);
        }
        blit(c, joints, 0, 0);
    }

    // Four pixels inside the ground, so the far end of a path doesn't touch the water or the
    // distant hills.
    float path_top() const { return land_top() + 4; }

    void paths() {
        float top = path_top();
        // Without a way forward, a scene with a left or right exit gets one track across the view.
        // With a forward exit, the side exits become branches of the forward path instead. With
        // neither, the path ends in a clearing.
        bool side_walk = !ex.f && (ex.l || ex.r);
        if (ex.f) {
            // Narrows from 340 pixels at the bottom to 14 at the vanishing point. place(),
            // path_edges() and stream() work out centre and width with the same figures, so a
            // change of shape here has to be carried over to them.
            path_poly({{path_cx - path_half, 768}, {vx - 7, top}, {vx + 7, top}, {path_cx + path_half, 768}});
        } else if (!side_walk) {
            // a path that ends in a clearing
            path_poly({{path_cx - path_half, 768}, {path_cx - 60, 560}, {path_cx + 60, 560}, {path_cx + path_half, 768}});
            fill_ellipse(c, path_cx, 566, 150, 34, P.path);
        }
        if (side_walk) {
            // a track running across the view from edge to edge
            float yl = ex.l ? r.uniform(560, 600) : 640, yr = ex.r ? r.uniform(455, 495) : 640;
            poly p;
            // Goes along the upper edge from left to right; the loop below returns along the lower
            // edge, which closes the outline without a crossing. The track is 74 pixels wide on
            // the left and 50 on the right. The sine lets it sag by 30 pixels in the middle and is
            // 0 at both ends, so the ends stay at yl and yr. x runs from -10 to 1034, past both
            // edges.
            for (int k = 0; k <= 32; k++) {
                float t = k / 32.0f, x = -10 + 1044 * t;
                float y = yl + (yr - yl) * t + std::sin(t * pi) * 30;
                p.push_back({x, y - 34 + 10 * t});
            }
            for (int k = 32; k >= 0; k--) {
                float t = k / 32.0f, x = -10 + 1044 * t;
                float y = yl + (yr - yl) * t + std::sin(t * pi) * 30;
                p.push_back({x, y + 40 - 14 * t});
            }
            // Replaces the whole outline by one that rises from the bottom of the picture to the
            // right edge. Its corners yr + 26 and yr - 24 are those of the full track. Since
            // side_walk needs at least one side exit, this case and the next don't occur together.
            if (!ex.l) {   // starts from the near ground on the left instead
                p = {{path_cx - path_half, 768}, {path_cx + path_half, 768}, {1034, yr + 26}, {1034, yr - 24}};
            }
            if (!ex.r) {
                p = {{-10, yl - 34}, {-10, yl + 40}, {path_cx - path_half, 768}, {path_cx + path_half, 768}};
            }
            path_poly(p);
        } else {
            // A branch that starts beside the forward path and leaves the picture 10 pixels beyond
            // the left edge. The one to the right starts a little higher, so the two don't meet in
            // a straight line.
            if (ex.l) {
                float y = ex.f ? 540 : 590;
                path_poly({{path_cx - 60, y + 50}, {path_cx - 10, y - 10}, {-10, y - 46}, {-10, y + 30}});
            }
            if (ex.r) {
                float y = ex.f ? 500 : 520;
                path_poly({{path_cx + 40, y + 40}, {path_cx, y - 10}, {1034, y - 44}, {1034, y + 6}});
            }
        }
    }

    // ------------------------------------------------------------ scattered decoration

    bool place(box b) {
        // Returns false and records nothing when b overlaps a claimed box or lies on a path.
        // Otherwise it claims b and returns true, so the caller should then draw the object.
        // Objects meant to take priority have to be placed first.
        for (auto& t : taken)
            if (b.hits(t)) return false;
        // not on the walkable paths near the viewer
        float y = b.y2;
        // Only the foot of the object counts, as its upper part may well rise in front of a path
        // further back. Feet close to the path's far end are let through, since the path is only a
        // few pixels wide there.
        if (y > path_top() + 20) {
            // t is 0 at the far end of the path and 1 at the bottom, and gives centre and half
            // width at that height. With vx = 512 and t = 0.5 the path runs from 402.5 to 579.5,
            // and 10 pixels more are kept free on each side.
            float t = (y - path_top()) / (768 - path_top());
            float cx = vx + (path_cx - vx) * t, half = 7 + (path_half - 7) * t;
            if (ex.f && b.x2 > cx - half - 10 && b.x1 < cx + half + 10) return false;
            // Without a forward path only the near piece is protected, below y 540. Its half width
            // is taken as path_half * t around path_cx, with a margin of 20 pixels.
            if (!ex.f && y > 540 && b.x2 > path_cx - path_half * t - 20 && b.x1 < path_cx + path_half * t + 20) return false;
        }
        taken.push_back(b);
        return true;
    }

    // Tries a few spots on the ground and draws `draw(x, base, scale)` at the
    // first free one; the object covers about w x h pixels at scale 1.
    template <class F>
    void scatter(int count, float w, float h, float ymin, F draw) {
        // count is an upper limit: an object that finds no free spot in 12 tries is left out. On
        // crowded ground a scene therefore ends up with fewer objects, and the loop can't hang.
        for (int i = 0; i < count; i++)
            for (int tries = 0; tries < 12; tries++) {
                float lo = std::max(ymin, land_top() + 12);
                // The square root favours the foreground: a draw of 0.25 lands halfway down, not a
                // quarter. With lo = 400 half of the tries fall below y 654. Spread evenly, too
                // many objects would be tiny ones near the horizon.
                float base = lo + (760 - lo) * std::sqrt(r.uniform(0, 1));
                // The size follows from the position, so an object further down is larger. The box
                // uses the same scale, which is why w and h have to cover what draw() paints at
                // scale 1.
                float s = persp(base);
                float x = r.uniform(-40, 1064);
                box b = {x - w * s / 2, base - h * s, x + w * s / 2, base};
                if (!place(b)) continue;
                // The shadow comes first, so that the object stands on it and not under it.
                ground_shadow(x, base, w * s * 0.5f);
                draw(x, base, s);
                break;
            }
    }

    void ground_shadow(float x, float base, float half) {
        // Far objects are so small that a shadow would be a mere smudge, because its height is at
        // least 2 pixels.
        if (half < 2) return;
        fill_ellipse(c, x + half * 0.1f, base - 1, half * 1.05f, std::max(2.0f, half * 0.16f), rgb(30, 40, 20, 60));
    }

    // Pebbles and tufts along the edges of the forward path.
    void path_edges() {
        if (!ex.f || is_interior(n)) return;
        float top = path_top();
        for (int i = 0; i < 40; i++) {
            // The power of 0.7 moves values towards 1 and so towards the viewer: 0.5 becomes about
            // 0.62. Starting at 0.05 keeps the far tip of the path free.
            float t = std::pow(r.uniform(0.05f, 1.0f), 0.7f);
            float y = top + (768 - top) * t;
            float cx = vx + (path_cx - vx) * t, half = 7 + (path_half - 7) * t;
            float side = r.range(0, 1) ? 1.0f : -1.0f;
            // Starts from the path's edge at this height and scatters from 4 pixels inside to 10
            // outside, less so in the distance because of the factor t.
            float x = cx + side * (half + r.uniform(-4, 10) * t);
            if (x > arrow_zone.x1 - 10 && y > arrow_zone.y1 - 10) continue;
            float sz = 2 + 9 * t;
            // Two out of three are pebbles, the rest tufts of five blades that fan out from one
            // point.
            if (r.range(0, 2))
                fill_ellipse(c, x, y, sz, sz * 0.6f, mix(P.path, rgb(120, 110, 100), r.uniform(0.3f, 0.6f)));
            else
                for (int k = -2; k <= 2; k++) line(c, x, y, x + k * sz * 0.4f, y - sz * 1.4f, 1 + sz * 0.15f, shade(P.foliage, 1.2f));
        }
    }

    // Sails and rocks out on the water.
    void sea_life(float top, float bottom) {
        // None, one or two boats, each drawn at a scale that fits its place on the water.
        int boats = r.range(0, 2);
        for (int k = 0; k < boats; k++) {
            float x = r.uniform(60, 960), y = top + r.uniform(8, (bottom - top) * 0.6f);
            // Boats further down are nearer and larger. In a band of 70 pixels y lies 8 to 42
            // below the top, which gives scales from about 0.51 to 1. The lower limit of 1 guards
            // the division against an empty band.
            float s = 0.4f + (y - top) / std::max(1.0f, bottom - top);
            fill_polygon(c, {{x - 18 * s, y}, {x + 18 * s, y}, {x + 12 * s, y + 6 * s}, {x - 12 * s, y + 6 * s}}, rgb(150, 80, 50));
            fill_polygon(c, {{x, y - 34 * s}, {x, y - 2}, {x + 20 * s, y - 2}}, rgb(252, 250, 240));
            fill_polygon(c, {{x - 2, y - 26 * s}, {x - 2, y - 2}, {x - 14 * s, y - 2}}, rgb(240, 236, 226));
        }
        // One scene in three, on average, has a rock at the horizon; its foot is four pixels
        // inside the water.
        if (r.range(0, 2) == 0) {
            float x = r.uniform(100, 900), w = r.uniform(30, 70);
            fill_polygon(c, {{x - w, top + 4}, {x - w * 0.3f, top - w * 0.5f}, {x + w * 0.4f, top - w * 0.35f}, {x + w, top + 4}},
                         mix(P.far, rgb(90, 90, 100), 0.6f));
        }
    }

    // Flowers and grass on the open ground, under the paths and everything else.
    void ground_details() {
        // Starts at 500 within the scene's block of a thousand seeds, while dress() counts up from
        // 1. Scene 16 uses 16500 and 16501 here and 16001, 16002 and so on there, so the patterns
        // don't repeat each other.
        uint64_t s = uint64_t(n) * 1000 + 500;
        float top = land_top();
        switch (reg) {
            case R_MEADOW:
                flowers(c, 0, top + 20, 1024, 768 - top - 40, 160, s);
                grass_tufts(c, 0, top + 30, 1024, 768 - top - 40, 90, P.foliage, s + 1);
                break;
            case R_HILLS:
                flowers(c, 0, top + 20, 1024, 768 - top - 40, 70, s);
                grass_tufts(c, 0, top + 30, 1024, 768 - top - 40, 50, P.foliage, s + 1);
                break;
            case R_COAST:
            case R_LAKES:
            case R_FOREST:
                grass_tufts(c, 0, top + 10, 1024, 768 - top - 20, 100, P.foliage, s + 1);
                break;
            default:
                break;
        }
    }

    void dress() {
        uint64_t s = uint64_t(n) * 1000;
        int k = 0;
        // Hands out the next seed on each call. It is called while an object is drawn, so rejected
        // positions use up no seeds, and two boulders in one scene get different shapes.
        auto seed = [&] { return s + uint64_t(++k); };
        switch (reg) {
            case R_BEACH:
                // The last argument changes sign at the middle of the picture, so palms on the two
                // sides are mirrored.
                scatter(4, 160, 420, 0, [&](float x, float b, float sc) { palm(c, x, b, 400 * sc, x < 512 ? 1.0f : -1.0f); });
                scatter(6, 60, 20, 0, [&](float x, float b, float sc) {
                    fill_ellipse(c, x, b - 6 * sc, 22 * sc, 8 * sc, rgb(250, 236, 220));
                    fill_ellipse(c, x, b - 8 * sc, 14 * sc, 5 * sc, rgb(240, 170, 150));
                });
                scatter(3, 120, 60, 0, [&](float x, float b, float sc) {
                    boulder(c, x - 60 * sc, b - 60 * sc, 120 * sc, 60 * sc, rgb(180, 170, 150), seed());
                });
                break;
            case R_MEADOW:
                scatter(5, 220, 300, 0, [&](float x, float b, float sc) { tree(c, x, b, 300 * sc, P.foliage, seed()); });
                scatter(2, 120, 110, 0, [&](float x, float b, float sc) {
                    house(c, x - 50 * sc, b - 70 * sc, 100 * sc, 70 * sc, rgb(240, 228, 206), rgb(190, 80, 60));
                });
                break;
            case R_HILLS:
                scatter(6, 120, 320, 0, [&](float x, float b, float sc) { pine(c, x, b, 320 * sc, P.foliage); });
                scatter(5, 160, 90, 0, [&](float x, float b, float sc) {
                    boulder(c, x - 80 * sc, b - 90 * sc, 160 * sc, 90 * sc, rgb(160, 156, 150), seed());
                });
                break;
            case R_FOREST:
                // big trunks framing the view
                for (int t = 0; t < 3; t++) {
                    // Two trunks stand at the left and one at the right. The right one reaches at
                    // most 700 + 30 + 8 = 738, short of arrow_zone at 770.
                    float x = t == 0 ? r.uniform(20, 90) : t == 1 ? r.uniform(150, 260) : r.uniform(660, 700);
                    float w = r.uniform(40, 60);
                    // A trunk fills the full height of the picture, and its box keeps the trees
                    // placed afterwards out of that column. With a forward path, place() also
                    // turns down trunks that reach into x 290 to 650.
                    box b = {x - w / 2 - 10, 0, x + w / 2 + 8, 768};
                    if (!place(b)) continue;
                    float bottom = 768;
                    noisy_polygon(c, {{x - w / 2, 0}, {x + w / 2, 0}, {x + w / 2 + 8, bottom}, {x - w / 2 - 10, bottom}},
                                  rgb(100, 76, 52), 14, seed(), 4);
                    fill_rect(c, x - w / 2 + 6, 0, 6, bottom, rgb(130, 100, 70));
                }
                scatter(7, 220, 320, 0, [&](float x, float b, float sc) { tree(c, x, b, 320 * sc, P.foliage, seed()); });
                scatter(8, 60, 40, 0, [&](float x, float b, float sc) {
                    // Seven fronds from one root; the middle one is 30 units tall and the outer
                    // ones 18, which gives a rounded bush.
                    for (int f = -3; f <= 3; f++)
                        line(c, x, b, x + f * 9 * sc, b - (30 - std::abs(f) * 4) * sc, 4 * sc, rgb(70, 140, 60));
                });
                scatter(6, 40, 30, 0, [&](float x, float b, float sc) {
                    // A group of three mushrooms, 18, 23 and 28 units high from left to right. The
                    // middle one has the red cap.
                    for (int m = 0; m < 3; m++) {
                        float mx = x + (m - 1) * 14 * sc, mh = (18 + m * 5) * sc;
                        fill_rect(c, mx - 3 * sc, b - mh, 6 * sc, mh, rgb(240, 232, 214));
                        fill_ellipse(c, mx, b - mh, 11 * sc, 7 * sc, m == 1 ? rgb(210, 60, 50) : rgb(200, 140, 70));
                        fill_circle(c, mx - 3 * sc, b - mh - 2 * sc, 1.6f * sc, rgb(255, 250, 240));
                    }
                });
                // light through the leaves
                for (int t = 0; t < 4; t++) {
                    float x = r.uniform(250, 700);
                    // A slanted beam with alpha 26, about a tenth of full strength. It is drawn
                    // after the trees and plants, so that it lightens them as well.
                    fill_polygon(c, {{x, 0}, {x + 40, 0}, {x + 160, 768}, {x + 60, 768}}, rgb(255, 250, 200, 26));
                }
                break;
            case R_COAST:
                scatter(3, 200, 260, 0, [&](float x, float b, float sc) { tree(c, x, b, 260 * sc, P.foliage, seed()); });
                scatter(4, 160, 80, 0, [&](float x, float b, float sc) {
                    boulder(c, x - 80 * sc, b - 80 * sc, 160 * sc, 80 * sc, rgb(170, 160, 140), seed());
                });
                break;
            case R_RUINS:
                scatter(5, 80, 300, 0, [&](float x, float b, float sc) {
                    // The height varies from half to the whole of the 300 units for which
                    // scatter() reserved room, so a broken column doesn't outgrow its box except
                    // for the small chip at the top.
                    float h = 300 * sc * r.uniform(0.5f, 1.0f), w = 44 * sc;
                    noisy_polygon(c, {{x - w / 2, b}, {x + w / 2, b}, {x + w / 2, b - h}, {x + w / 4, b - h - 12 * sc},
                                      {x - w / 2, b - h + 6 * sc}},
                                  P.accent, 10, seed(), 4);
                    fill_rect(c, x - w * 0.7f, b - 14 * sc, w * 1.4f, 14 * sc, shade(P.accent, 0.85f));
                    fill_rect(c, x + w / 4, b - h, w / 4, h, shade(P.accent, 0.88f));
                    // Five spots of moss within the lower 70 percent of the shaft.
                    for (int v = 0; v < 5; v++)
                        fill_circle(c, x + r.uniform(-w / 2, w / 2), b - r.uniform(0, h * 0.7f), 7 * sc, rgb(80, 130, 70));
                });
                scatter(4, 140, 60, 0, [&](float x, float b, float sc) {
                    fill_rect(c, x - 60 * sc, b - 40 * sc, 120 * sc, 40 * sc, shade(P.accent, 0.9f));
                    fill_rect(c, x - 60 * sc, b - 40 * sc, 120 * sc, 8 * sc, mix(P.accent, rgb(255, 255, 255), 0.2f));
                });
                scatter(3, 200, 240, 0, [&](float x, float b, float sc) { tree(c, x, b, 240 * sc, P.foliage, seed()); });
                break;
            case R_CANYON: {
                // canyon walls at both sides
                float lw = r.uniform(120, 220), rw = r.uniform(120, 200);
                // where a path leaves at a side, that wall stops short of it
                if (ex.l)
                    noisy_polygon(c, {{0, 80}, {lw, 140}, {lw * 0.8f, H + 10}, {0, H + 40}}, P.mid, 16, seed(), 8);
                else
                    noisy_polygon(c, {{0, 80}, {lw, 140}, {lw * 0.8f, H + 30}, {lw + 60, 768}, {0, 768}}, P.mid, 16, seed(), 8);
                // the right-hand wall reaches down behind the arrows: plain rock, no strata
                box rb = {1024 - rw, 60, 1024, ex.r ? H + 20 : 520};
                // The wall claims its box like any other object and is left out if a reserved box
                // is in the way, as in scene 77, whose box spans 760 to 960. With a right exit the
                // wall stops 20 pixels below the horizon, so that the path can pass under it.
                if (place(rb)) {
                    if (ex.r)
                        noisy_polygon(c, {{1024, 60}, {1024 - rw, 120}, {1024 - rw * 0.8f, H + 10}, {1024, H + 30}},
                                      shade(P.mid, 0.9f), 10, seed(), 8);
                    else
                        noisy_polygon(c, {{1024, 60}, {1024 - rw, 120}, {1024 - rw * 0.7f, H + 40}, {1024 - rw * 0.85f, 600},
                                          {1024 - rw * 1.3f, 768}, {1024, 768}},
                                      shade(P.mid, 0.9f), 10, seed(), 8);
                }
                // Rock layers on the left wall, 70 pixels apart. With a left exit the wall ends
                // soon below the horizon, so only those at 160, 230 and 300 are drawn; otherwise
                // they go on down to 510.
                for (int b = 0; b < (ex.l ? 3 : 6); b++) {
                    float y = 160 + b * 70;
                    line(c, 0, y, lw * 0.9f, y + 20, 3, shade(P.mid, 0.8f));
                }
                scatter(4, 60, 140, 0, [&](float x, float b, float sc) {
                    uint32_t g = P.foliage;
                    // The trunk, then two arms at different heights, each made of an upright piece
                    // and a bar that joins it to the trunk.
                    fill_round_rect(c, x - 10 * sc, b - 140 * sc, 20 * sc, 140 * sc, 10 * sc, g);
                    fill_round_rect(c, x - 32 * sc, b - 100 * sc, 14 * sc, 50 * sc, 7 * sc, g);
                    fill_rect(c, x - 32 * sc, b - 56 * sc, 24 * sc, 10 * sc, g);
                    fill_round_rect(c, x + 18 * sc, b - 115 * sc, 14 * sc, 60 * sc, 7 * sc, g);
                    fill_rect(c, x + 8 * sc, b - 62 * sc, 24 * sc, 10 * sc, g);
                });
                scatter(4, 140, 70, 0, [&](float x, float b, float sc) {
                    boulder(c, x - 70 * sc, b - 70 * sc, 140 * sc, 70 * sc, rgb(200, 130, 90), seed());
                });
                break;
            }
            case R_LAKES:
                scatter(4, 240, 300, 0, [&](float x, float b, float sc) {
                    tree(c, x, b, 300 * sc, P.foliage, seed());
                    // Nine hanging strands turn the ordinary tree into a willow. They spread out
                    // as they fall: the outermost start 72 units from the middle and end 88 away.
                    for (int w = 0; w < 9; w++) {
                        float wx = x + (w - 4) * 18 * sc;
                        line(c, wx, b - 260 * sc, wx + (w - 4) * 4 * sc, b - 120 * sc, 4 * sc, mix(P.foliage, rgb(200, 240, 160), 0.2f));
                    }
                });
                scatter(10, 50, 70, 0, [&](float x, float b, float sc) {
                    for (int k2 = -2; k2 <= 2; k2++) {
                        line(c, x + k2 * 6 * sc, b, x + k2 * 9 * sc, b - 70 * sc, 2.5f * sc, rgb(110, 140, 80));
                        fill_ellipse(c, x + k2 * 9 * sc, b - 64 * sc, 3 * sc, 9 * sc, rgb(120, 80, 50));
                    }
                });
                // a pond in the foreground
                if (place({40, 560, 360, 700})) {
                    fill_ellipse(c, 200, 630, 160, 50, shade(P.accent, 0.9f));
                    sea_glints(c, 60, 600, 280, 60, uint64_t(n) + 77, rgb(255, 230, 230, 120));
                    for (int p = 0; p < 5; p++) fill_ellipse(c, r.uniform(90, 310), r.uniform(610, 660), 12, 5, rgb(90, 160, 90));
                }
                break;
        }
    }


    // ------------------------------------------------------------ landmarks

    enum motif_id { M_WINDMILL, M_WELL, M_SIGNPOST, M_HAYSTACK, M_HUT, M_STREAM, M_TENT, M_ARCH, M_OBELISK,
                    M_FOUNTAIN, M_BOAT, M_JETTY, M_CAIRN, M_CAMPFIRE, M_LOG, M_PARASOL, M_LANTERN, M_STATUE,
                    M_CART, M_BEEHIVES };

    // The size (at scale 1) a motif covers, standing on its base line.
    static std::pair<float, float> motif_size(motif_id m) {
        // landmarks() reserves a box of this size, multiplied by the scale, around the spot it
        // tries. A motif that is redrawn larger in motif() needs a larger entry here, or trees and
        // boulders may be placed across it.
        switch (m) {
            case M_WINDMILL: return {240, 420};
            case M_WELL: return {130, 170};
            case M_SIGNPOST: return {130, 200};
            case M_HAYSTACK: return {150, 120};
            case M_HUT: return {200, 190};
            case M_STREAM: return {0, 0};
            case M_TENT: return {200, 150};
            case M_ARCH: return {240, 300};
            case M_OBELISK: return {70, 330};
            case M_FOUNTAIN: return {200, 170};
            case M_BOAT: return {200, 90};
            case M_JETTY: return {0, 0};
            case M_CAIRN: return {100, 130};
            case M_CAMPFIRE: return {120, 90};
            case M_LOG: return {220, 60};
            case M_PARASOL: return {150, 200};
            case M_LANTERN: return {50, 230};
            case M_STATUE: return {110, 300};
            case M_CART: return {200, 130};
            case M_BEEHIVES: return {190, 90};
        }
        return {100, 100};
    }

    void motif(motif_id m, float x, float b, float s) {
        // In all the cases x is the middle of the motif, b the line it stands on and s its scale.
        // Lengths are multiplied by s, and heights are subtracted from b because y grows
        // downwards.
        uint32_t wood = rgb(140, 96, 58), dark = rgb(100, 68, 40), stone = rgb(176, 168, 156);
        switch (m) {
            case M_WINDMILL: {
                fill_polygon(c, {{x - 50 * s, b}, {x + 50 * s, b}, {x + 30 * s, b - 260 * s}, {x - 30 * s, b - 260 * s}}, rgb(236, 226, 206));
                fill_polygon(c, {{x - 38 * s, b - 258 * s}, {x + 38 * s, b - 258 * s}, {x, b - 310 * s}}, rgb(170, 80, 60));
                fill_round_rect(c, x - 14 * s, b - 60 * s, 28 * s, 60 * s, 12 * s, dark);
                float hx = x, hy = b - 250 * s;
                for (int k = 0; k < 4; k++) {
                    // Four arms at right angles, turned by 0.4 radians so that they don't form an
                    // upright cross.
                    float a = k * pi / 2 + 0.4f;
                    // ex and ey are the tip of the arm; inside this loop ex hides the member of
                    // the same name.
                    float ex = hx + std::cos(a) * 150 * s, ey = hy + std::sin(a) * 150 * s;
                    // A vector of length 22 * s at right angles to the arm. Added to two points on
                    // the arm it gives the outer edge of the sail, which begins a quarter of the
                    // way out from the hub.
                    float nx = -std::sin(a) * 22 * s, ny = std::cos(a) * 22 * s;
                    line(c, hx, hy, ex, ey, 5 * s, dark);
                    fill_polygon(c, {{hx + (ex - hx) * 0.25f, hy + (ey - hy) * 0.25f}, {ex, ey}, {ex + nx, ey + ny},
                                     {hx + (ex - hx) * 0.25f + nx, hy + (ey - hy) * 0.25f + ny}},
                                 rgb(250, 246, 236, 230));
                }
                fill_circle(c, hx, hy, 9 * s, dark);
                break;
            }
            case M_WELL:
                fill_rect(c, x - 50 * s, b - 60 * s, 100 * s, 60 * s, stone);
                for (int k = 0; k < 3; k++) line(c, x - 50 * s, b - (20 + k * 20) * s, x + 50 * s, b - (20 + k * 20) * s, 2 * s, shade(stone, 0.8f));
                fill_ellipse(c, x, b - 60 * s, 50 * s, 12 * s, rgb(80, 70, 64));
                fill_rect(c, x - 46 * s, b - 150 * s, 8 * s, 90 * s, wood);
                fill_rect(c, x + 38 * s, b - 150 * s, 8 * s, 90 * s, wood);
                fill_polygon(c, {{x - 64 * s, b - 140 * s}, {x, b - 172 * s}, {x + 64 * s, b - 140 * s}}, rgb(170, 80, 60));
                line(c, x, b - 140 * s, x, b - 90 * s, 2 * s, rgb(200, 190, 170));
                fill_rect(c, x - 9 * s, b - 96 * s, 18 * s, 14 * s, wood);
                break;
            case M_SIGNPOST:
                fill_rect(c, x - 5 * s, b - 200 * s, 10 * s, 200 * s, wood);
                // square boards, so that nothing painted looks like the walk's arrows
                fill_round_rect(c, x - 60 * s, b - 190 * s, 120 * s, 28 * s, 5 * s, rgb(190, 140, 90));
                fill_round_rect(c, x - 52 * s, b - 150 * s, 104 * s, 28 * s, 5 * s, rgb(180, 130, 84));
                for (int k = 0; k < 2; k++)
                    line(c, x - 40 * s, b - (176 - k * 40) * s, x + 40 * s, b - (176 - k * 40) * s, 3 * s, rgb(110, 76, 46));
                break;
            case M_HAYSTACK:
                fill_ellipse(c, x, b - 50 * s, 72 * s, 60 * s, rgb(226, 190, 96));
                fill_rect(c, x - 74 * s, b - 50 * s, 148 * s, 50 * s, rgb(214, 176, 84));
                // Nine straws, 15 units apart at the top and 16 at the bottom, so they spread
                // slightly towards the ground.
                for (int k = 0; k < 9; k++) line(c, x - 60 * s + k * 15 * s, b - 90 * s, x - 64 * s + k * 16 * s, b, 1.5f * s, rgb(180, 140, 60));
                break;
            case M_HUT:
                house(c, x - 80 * s, b - 110 * s, 160 * s, 110 * s, reg == R_CANYON ? rgb(226, 190, 150) : rgb(214, 190, 150),
                      reg == R_BEACH ? rgb(200, 170, 110) : rgb(150, 90, 60));
                break;
            case M_TENT:
                fill_polygon(c, {{x - 100 * s, b}, {x, b - 150 * s}, {x + 100 * s, b}}, rgb(230, 200, 150));
                fill_polygon(c, {{x, b - 150 * s}, {x + 100 * s, b}, {x + 40 * s, b}}, rgb(200, 160, 110));
                fill_polygon(c, {{x - 24 * s, b}, {x, b - 70 * s}, {x + 24 * s, b}}, rgb(110, 80, 50));
                for (int k = 0; k < 4; k++) line(c, x - 100 * s + k * 14 * s, b - 10 * s, x - 60 * s + k * 30 * s, b - 60 * s, 2 * s, rgb(190, 60, 50));
                break;
            case M_ARCH: {
                uint32_t st = reg == R_CANYON ? shade(P.mid, 1.05f) : stone;
                // Two pillars and a lintel are painted solid; the opening is then painted over
                // them in a blend of sky and ground colours. What lies behind the arch doesn't
                // show through, and the stone has to come first.
                fill_rect(c, x - 120 * s, b - 260 * s, 60 * s, 260 * s, st);
                fill_rect(c, x + 60 * s, b - 260 * s, 60 * s, 260 * s, st);
                fill_round_rect(c, x - 120 * s, b - 300 * s, 240 * s, 90 * s, 40 * s, st);
                fill_round_rect(c, x - 60 * s, b - 250 * s, 120 * s, 60 * s, 50 * s, mix(P.sky_bottom, P.ground_far, 0.4f));
                add_noise(c, x - 120 * s, b - 300 * s, 240 * s, 300 * s, 0, 1, 4);
                fill_rect(c, x - 60 * s, b - 220 * s, 120 * s, 220 * s, mix(P.sky_bottom, P.ground_far, 0.5f));
                break;
            }
            case M_OBELISK:
                fill_polygon(c, {{x - 30 * s, b}, {x + 30 * s, b}, {x + 20 * s, b - 290 * s}, {x, b - 330 * s}, {x - 20 * s, b - 290 * s}}, stone);
                // The right half is drawn again in a darker tone, so the pillar seems to have two
                // faces.
                fill_polygon(c, {{x + 4 * s, b}, {x + 30 * s, b}, {x + 20 * s, b - 290 * s}, {x, b - 330 * s}}, shade(stone, 0.8f));
                for (int k = 0; k < 4; k++) fill_circle(c, x - 6 * s, b - (240 - k * 50) * s, 5 * s, shade(stone, 0.7f));
                break;
            case M_FOUNTAIN:
                fill_ellipse(c, x, b - 30 * s, 100 * s, 30 * s, stone);
                fill_ellipse(c, x, b - 40 * s, 86 * s, 22 * s, rgb(120, 170, 210));
                fill_rect(c, x - 10 * s, b - 130 * s, 20 * s, 90 * s, stone);
                fill_ellipse(c, x, b - 130 * s, 40 * s, 10 * s, stone);
                for (int k = -2; k <= 2; k++) line(c, x, b - 150 * s, x + k * 22 * s, b - 50 * s, 2.5f * s, rgb(200, 230, 250, 200));
                break;
            case M_BOAT:
                fill_polygon(c, {{x - 100 * s, b - 50 * s}, {x + 100 * s, b - 50 * s}, {x + 70 * s, b}, {x - 74 * s, b}}, rgb(170, 70, 50));
                fill_rect(c, x - 100 * s, b - 56 * s, 200 * s, 10 * s, rgb(240, 230, 210));
                line(c, x - 20 * s, b - 50 * s, x + 60 * s, b - 90 * s, 5 * s, wood);
                break;
            case M_CAIRN:
                // Five stones, 24 units apart in height, with half widths of 48, 40, 32, 24 and
                // 16. They shift right and left in turn, and each is a little lighter than the one
                // below.
                for (int k = 0; k < 5; k++)
                    fill_ellipse(c, x + (k % 2 ? 6 : -4) * s, b - (14 + k * 24) * s, (48 - k * 8) * s, 14 * s, shade(stone, 0.8f + k * 0.05f));
                break;
            case M_CAMPFIRE:
                line(c, x - 50 * s, b - 6 * s, x + 40 * s, b - 20 * s, 10 * s, dark);
                line(c, x - 40 * s, b - 20 * s, x + 50 * s, b - 6 * s, 10 * s, wood);
                fill_polygon(c, {{x - 30 * s, b - 14 * s}, {x - 10 * s, b - 80 * s}, {x, b - 40 * s}, {x + 14 * s, b - 90 * s}, {x + 30 * s, b - 14 * s}}, rgb(250, 150, 50));
                fill_polygon(c, {{x - 14 * s, b - 14 * s}, {x, b - 56 * s}, {x + 14 * s, b - 14 * s}}, rgb(255, 230, 120));
                // Stones on a flat ellipse of 60 by 10 units, which makes the ring look as if it
                // lay on the ground. They come last and cover the ends of the logs.
                for (int k = 0; k < 8; k++)
                    fill_ellipse(c, x + std::cos(k * pi / 4) * 60 * s, b + std::sin(k * pi / 4) * 10 * s - 4 * s, 12 * s, 7 * s, stone);
                break;
            case M_LOG:
                fill_round_rect(c, x - 110 * s, b - 50 * s, 220 * s, 46 * s, 22 * s, wood);
                fill_ellipse(c, x + 100 * s, b - 27 * s, 16 * s, 23 * s, rgb(210, 170, 110));
                ring(c, x + 100 * s, b - 27 * s, 10 * s, 2 * s, rgb(160, 110, 60));
                fill_ellipse(c, x - 40 * s, b - 50 * s, 30 * s, 8 * s, rgb(90, 150, 70));
                break;
            case M_PARASOL:
                line(c, x, b, x + 10 * s, b - 170 * s, 5 * s, rgb(240, 240, 240));
                // Six wedges from pi to 2 * pi, where the sine is zero or negative, so the rim
                // curves upwards. They all meet at the tip, and red alternates with cream.
                for (int k = 0; k < 6; k++) {
                    float a0 = pi + k * pi / 6, a1 = a0 + pi / 6;
                    fill_polygon(c, {{x + 10 * s, b - 190 * s}, {x + 10 * s + std::cos(a0) * 90 * s, b - 150 * s + std::sin(a0) * 20 * s},
                                     {x + 10 * s + std::cos(a1) * 90 * s, b - 150 * s + std::sin(a1) * 20 * s}},
                                 k % 2 ? rgb(240, 80, 70) : rgb(250, 246, 236));
                }
                fill_rect(c, x - 70 * s, b - 20 * s, 60 * s, 16 * s, rgb(90, 160, 220));
                break;
            case M_LANTERN:
                fill_rect(c, x - 5 * s, b - 200 * s, 10 * s, 200 * s, rgb(70, 70, 80));
                fill_rect(c, x - 14 * s, b - 230 * s, 28 * s, 34 * s, rgb(70, 70, 80));
                fill_rect(c, x - 10 * s, b - 226 * s, 20 * s, 26 * s, rgb(255, 230, 140));
                // The glow is laid over the finished lamp and fades to alpha 0, so it also
                // brightens the scene around it.
                radial_gradient(c, x, b - 213 * s, 60 * s, rgb(255, 240, 180, 110), rgb(255, 230, 150, 0));
                break;
            case M_STATUE:
                fill_rect(c, x - 50 * s, b - 70 * s, 100 * s, 70 * s, stone);
                fill_polygon(c, {{x - 26 * s, b - 70 * s}, {x + 26 * s, b - 70 * s}, {x + 16 * s, b - 220 * s}, {x - 16 * s, b - 220 * s}}, shade(stone, 0.9f));
                fill_circle(c, x, b - 240 * s, 22 * s, shade(stone, 0.95f));
                line(c, x + 16 * s, b - 200 * s, x + 44 * s, b - 260 * s, 8 * s, shade(stone, 0.9f));
                fill_circle(c, x + 30 * s, b - 220 * s, 8 * s, rgb(90, 140, 80, 200));
                break;
            case M_CART:
                fill_rect(c, x - 80 * s, b - 90 * s, 150 * s, 50 * s, wood);
                for (int k = 0; k < 4; k++) line(c, x - 80 * s, b - (80 - k * 12) * s, x + 70 * s, b - (80 - k * 12) * s, 1.5f * s, dark);
                line(c, x + 70 * s, b - 60 * s, x + 120 * s, b - 40 * s, 5 * s, dark);
                // Two wheels, each a ring with an upright and a level spoke.
                for (int w = 0; w < 2; w++) {
                    float wx = x + (w ? 40 : -50) * s;
                    ring(c, wx, b - 30 * s, 26 * s, 6 * s, dark);
                    line(c, wx - 26 * s, b - 30 * s, wx + 26 * s, b - 30 * s, 3 * s, dark);
                    line(c, wx, b - 56 * s, wx, b - 4 * s, 3 * s, dark);
                }
                break;
            case M_BEEHIVES:
                // Three hives side by side, each a stack of four ellipses that narrows from 28 to
                // 16 units in steps of 4.
                for (int k = 0; k < 3; k++) {
                    float hx = x + (k - 1) * 62 * s;
                    fill_rect(c, hx - 26 * s, b - 20 * s, 52 * s, 20 * s, dark);
                    for (int j = 0; j < 4; j++)
                        fill_ellipse(c, hx, b - (28 + j * 14) * s, (28 - j * 4) * s, 9 * s, j % 2 ? rgb(230, 190, 90) : rgb(214, 170, 70));
                }
                break;
            case M_STREAM:
            case M_JETTY:
                break;
        }
    }

    // A stream across the ground, under a little bridge where it meets the path.
    void stream() {
        // The stream is painted over the finished forward path, and the bridge then carries the
        // path across it again. landmarks() calls this only for scenes with a forward exit.
        float y0 = r.uniform(land_top() + 40, land_top() + 120);
        float phase = float(n);
        // Middle of the stream at x: a wave of 16 pixels either way on a line that sinks about 47
        // pixels from left to right. phase differs from scene to scene.
        auto centre = [&](float x) { float k = (x + 10) / 33.0f; return y0 + 16 * std::sin(k * 0.7f + phase) + k * 1.5f; };
        // Half the width, 8 pixels at the edge of the land and 12 more for each 100 pixels towards
        // the viewer. At land_top() + 100 the stream is 40 pixels wide.
        auto width = [&](float y) { return 8 + (y - land_top()) * 0.12f; };
        poly top, bottom;
        for (int k = 0; k <= 64; k++) {
            float x = -10 + k * 16.5f, y = centre(x);
            top.push_back({x, y - width(y)});
            bottom.push_back({x, y + width(y)});
        }
        // The upper bank from left to right, then the lower one backwards, gives one closed
        // outline. Without the reversal the polygon would cross itself.
        poly p = top;
        p.insert(p.end(), bottom.rbegin(), bottom.rend());
        fill_polygon(c, p, mix(P.far, rgb(120, 180, 230), 0.6f));
        for (int k = 0; k < 50; k++) {
            float x = r.uniform(0, 1024), y = centre(x);
            float w = width(y);
            // Keeps the glints within 60 percent of the half width, away from the banks.
            float gy = y + r.uniform(-0.6f, 0.6f) * w;
            line(c, x, gy, x + r.uniform(6, 18), gy, 1.5f, rgb(240, 250, 255, 110));
        }
        if (ex.f) {
            // the bridge where the forward path crosses
            float y = y0, cx = vx, half = 20;
            // Where the path crosses depends on the height of the stream, and that height depends
            // on x. Starting from y0, each round takes the path's centre at y and then the
            // stream's height at that centre; four rounds bring the two close together. half ends
            // up 12 pixels wider than the path on each side.
            for (int it = 0; it < 4; it++) {
                float t = (y - path_top()) / (768 - path_top());
                cx = vx + (path_cx - vx) * t;
                half = 7 + (path_half - 7) * t + 12;
                y = centre(cx);
            }
            // Six pixels more than the stream on either bank, so that the bridge rests on land.
            float w = width(y) + 6;
            fill_rect(c, cx - half, y - w, 2 * half, 2 * w, rgb(150, 104, 64));
            for (float x = cx - half; x < cx + half; x += 10) line(c, x, y - w, x, y + w, 1.5f, rgb(110, 74, 44));
            fill_rect(c, cx - half, y - w - 10, 2 * half, 5, rgb(120, 84, 50));
            fill_rect(c, cx - half, y - w - 10, 5, 14, rgb(120, 84, 50));
            fill_rect(c, cx + half - 5, y - w - 10, 5, 14, rgb(120, 84, 50));
        }
    }

    // Reaches from 16 pixels below the edge of the land to 54 above it. This fits into the 70
    // pixels of sea at the beach and the 60 of the lakes, the two regions where landmarks() calls
    // it. The planks shorten towards the far end to follow the tapering deck.
    void jetty() {
        float y = land_top() + 6;
        float x = r.uniform(100, 600);
        fill_polygon(c, {{x, y + 10}, {x + 60, y + 10}, {x + 40, y - 60}, {x + 14, y - 60}}, rgb(150, 110, 70));
        for (int k = 0; k < 7; k++) line(c, x + 2 + k * 1.5f, y + 10 - k * 10, x + 58 - k * 2.5f, y + 10 - k * 10, 1.5f, rgb(110, 76, 46));
    }

    void landmarks() {
        // The rows follow the order of region_id. The position within a row matters too: the scene
        // number picks by index, so inserting a motif changes the landmarks of many scenes in that
        // region.
        static const std::vector<motif_id> lists[8] = {
            {M_PARASOL, M_BOAT, M_HUT, M_JETTY, M_LOG, M_CAMPFIRE},
            {M_WINDMILL, M_WELL, M_HAYSTACK, M_STREAM, M_SIGNPOST, M_BEEHIVES, M_CART},
            {M_CAIRN, M_HUT, M_STREAM, M_OBELISK, M_SIGNPOST, M_TENT},
            {M_LOG, M_CAMPFIRE, M_HUT, M_SIGNPOST, M_STREAM, M_LANTERN},
            {M_BOAT, M_HUT, M_LANTERN, M_SIGNPOST, M_CART, M_CAIRN},
            {M_ARCH, M_STATUE, M_FOUNTAIN, M_OBELISK, M_LANTERN},
            {M_TENT, M_ARCH, M_CART, M_CAIRN, M_CAMPFIRE, M_OBELISK},
            {M_JETTY, M_HUT, M_LANTERN, M_STREAM, M_BOAT, M_LOG},
        };
        const auto& list = lists[reg];
        // The choice depends only on n and the length of the list. Scene 16 in the meadow, with
        // seven motifs, gets 81 % 7 = 4 and 50 % 7 = 1, a signpost and a well.
        int picks[2] = {int((n * 5 + 1) % list.size()), int((n * 3 + 2) % list.size())};
        // When both formulas meet, the second pick moves on by one and wraps at the end. In scene
        // 4 both give 0, so the windmill is joined by the well.
        if (picks[1] == picks[0]) picks[1] = (picks[0] + 1) % int(list.size());
        for (int k = 0; k < 2; k++) {
            motif_id m = list[picks[k]];
            // A stream needs a forward path to cross. In other scenes this pick is dropped without
            // a substitute.
            if (m == M_STREAM) {
                if (ex.f) stream();
                continue;
            }
            if (m == M_JETTY) {
                if (reg == R_BEACH || reg == R_LAKES) jetty();
                continue;
            }
            auto [w, h] = motif_size(m);
            for (int tries = 0; tries < 30; tries++) {
                // The first 20 tries stay in the nearer part of the ground. The last 10 may go
                // further back, where the motif is smaller and fits more easily: with land_top()
                // at 400 the upper limit moves from 575 to 470.
                float lo = land_top() + 40 + (700 - land_top()) * (tries < 20 ? 0.45f : 0.1f);
                float base = r.uniform(lo, 740);
                // Landmarks are drawn a tenth larger than the perspective scale. The box below
                // uses the same s, so the claimed area grows with them.
                float s = persp(base) * 1.1f;
                float x = r.uniform(-20, 1044);
                box b = {x - w * s / 2, base - h * s, x + w * s / 2, base};
                if (!place(b)) continue;
                ground_shadow(x, base, w * s * 0.5f);
                motif(m, x, base, s);
                break;
            }
        }
    }

    // ------------------------------------------------------------ interiors

    uint32_t wall_colour() const {
        // Wall colour of a room. dark_opening() uses it too for the rim of a cave, so outdoor
        // scenes depend on it as well.
        switch (reg) {
            case R_MEADOW: return rgb(190, 150, 100);
            case R_FOREST: return rgb(120, 110, 96);
            case R_COAST: return rgb(150, 140, 128);
            case R_RUINS: return rgb(170, 160, 146);
            case R_CANYON: return rgb(196, 140, 96);
            default: return rgb(160, 150, 140);
        }
    }

    void interior() {
        uint32_t wall = wall_colour(), floor = shade(wall, 0.8f), ceil = shade(wall, 0.6f);
        // Corners of the back wall. Ceiling, side walls and floor are the four shapes between
        // these corners and those of the picture, which gives the view into the room. The left
        // wall is a little lighter than the right one.
        float bx1 = 200, by1 = 120, bx2 = 824, by2 = 470;
        // Covers the whole canvas first, so the uneven edges of the noisy polygons leave no gaps
        // in the grey background.
        fill(c, ceil);
        noisy_polygon(c, {{0, 0}, {1024, 0}, {bx2, by1}, {bx1, by1}}, ceil, 10, uint64_t(n) + 1, 8);
        noisy_polygon(c, {{0, 0}, {bx1, by1}, {bx1, by2}, {0, 768}}, shade(wall, 0.82f), 12, uint64_t(n) + 2, 8);
        noisy_polygon(c, {{1024, 0}, {bx2, by1}, {bx2, by2}, {1024, 768}}, shade(wall, 0.72f), 12, uint64_t(n) + 3, 8);
        noisy_polygon(c, {{bx1, by1}, {bx2, by1}, {bx2, by2}, {bx1, by2}}, wall, 12, uint64_t(n) + 4, 6);
        noisy_polygon(c, {{bx1, by2}, {bx2, by2}, {1024, 768}, {0, 768}}, floor, 12, uint64_t(n) + 5, 6);
        // stone courses on the back wall, boards on the floor
        for (float y = by1 + 40; y < by2; y += 40) line(c, bx1, y, bx2, y, 1.5f, shade(wall, 0.85f));
        // Eleven lines, about 62 pixels apart at the back wall and 142 at the bottom. They spread
        // from -200 to 1224, so the boards also fill the corners of the floor.
        for (int k = 0; k <= 10; k++) {
            float t = k / 10.0f;
            line(c, bx1 + (bx2 - bx1) * t, by2, -200 + 1424 * t, 768, 2, shade(floor, 0.85f));
        }
        // a rug on the floor and two hangings on the back wall, in the region's colour
        uint32_t cloth = reg == R_CANYON ? rgb(170, 60, 50) : reg == R_RUINS ? rgb(120, 70, 140)
                       : reg == R_COAST ? rgb(60, 110, 170) : reg == R_FOREST ? rgb(70, 120, 60) : rgb(180, 90, 50);
        // A darker, slightly larger shape under the rug proper makes its border.
        fill_polygon(c, {{330, 560}, {694, 560}, {780, 740}, {244, 740}}, shade(cloth, 0.8f));
        fill_polygon(c, {{344, 570}, {680, 570}, {760, 730}, {264, 730}}, cloth);
        for (int k = 0; k < 3; k++)
            line(c, 300 - k * 8, 600 + k * 50, 724 + k * 8, 600 + k * 50, 4, mix(cloth, rgb(255, 230, 160), 0.5f));
        // The hangings stand at 236 and 740, which leaves 36 pixels to the corners of the back
        // wall on both sides. The middle stays free for what special() draws.
        for (int side = 0; side < 2; side++) {
            float x = side ? 740 : 236;
            fill_rect(c, x, by1 + 20, 48, 150, cloth);
            fill_polygon(c, {{x, by1 + 170}, {x + 48, by1 + 170}, {x + 24, by1 + 190}}, cloth);
            fill_rect(c, x - 4, by1 + 16, 56, 6, rgb(110, 76, 46));
            fill_circle(c, x + 24, by1 + 80, 12, mix(cloth, rgb(255, 230, 160), 0.6f));
        }
        // a warm lamp on each side wall
        for (int side = 0; side < 2; side++) {
            float x = side ? 930 : 94, y = 230;
            // The glow is painted on the wall first, then bracket, flame and bright core on top.
            radial_gradient(c, x, y, 120, rgb(255, 220, 150, 120), rgb(255, 200, 120, 0));
            fill_rect(c, x - 5, y, 10, 40, rgb(90, 60, 40));
            fill_ellipse(c, x, y - 6, 12, 18, rgb(255, 200, 90));
            fill_ellipse(c, x, y - 4, 6, 10, rgb(255, 250, 210));
        }
    }

    // ------------------------------------------------------------ whole scene

    void paint() {
        // Returns before the common steps, so neither interior() nor special() touches this
        // picture. It has to call lift_black() itself for that reason.
        if (n == 53) {
            // the chess room, exactly as the walk into chess ends on it
            paint_chess_room(c);
            lift_black(c, 14);
            return;
        }
        // one horizon per region, so that a sliding turn joins its two scenes
        static const float horizons[8] = {360, 385, 400, 395, 370, 380, 400, 375};
        // Moves the region's horizon by up to 6 pixels from scene to scene. This must come before
        // the first layer, as nearly every height outdoors is measured from H.
        H = horizons[reg] + r.uniform(-6, 6);
        // The path leads to a point somewhat left or right of the middle. Its near end stays put,
        // so the path leans differently in each scene.
        vx = r.uniform(440, 600);
        if (is_interior(n)) {
            interior();
        } else {
            // From here to dress() the order is back to front and also carries data: far_layer()
            // sets far_trees for tree_row(), ground() covers the lower ends of the distant shapes,
            // and paths() hides the flowers that grow where it runs. landmarks() comes before
            // dress() so that the larger motifs get the first choice of free ground.
            sky();
            far_layer();
            ground();
            ground_details();
            tree_row();
            paths();
            path_edges();
            landmarks();
            dress();
        }
        // The cue goes on last, so decoration can't hide it. Rooms pass through here too.
        special();
        // Works on the finished picture, so it has to follow the last drawing call.
        lift_black(c, 14);
    }

    void special();

    // ------------------------------------------------------------ cues

    void table(float x, float y, float w, float h, float legs, uint32_t wood) {
        // The legs go first and the top covers their upper ends. legs is their length below the
        // top; x, y is the upper left corner of the top.
        fill_rect(c, x + 8, y + h, 10, legs, shade(wood, 0.7f));
        fill_rect(c, x + w - 18, y + h, 10, legs, shade(wood, 0.7f));
        fill_round_rect(c, x, y, w, h, 4, wood);
        fill_rect(c, x, y, w, 3, mix(wood, rgb(255, 255, 255), 0.25f));
    }

    void board(float x1, float y1, float x2, float y2, int cols, int rows, uint32_t a, uint32_t b) {
        // The squares are stretched to fill the rectangle, so they needn't be square. The upper
        // left one gets colour b. The outline lies 3 pixels outside, which a board near the edge
        // has to allow for: in scene 10 it ends at 765 of 768.
        float w = (x2 - x1) / cols, h = (y2 - y1) / rows;
        for (int j = 0; j < rows; j++)
            for (int i = 0; i < cols; i++) fill_rect(c, x1 + i * w, y1 + j * h, w, h, (i + j) % 2 ? a : b);
        rect_outline(c, x1 - 3, y1 - 3, x2 - x1 + 6, y2 - y1 + 6, 3, rgb(90, 60, 36));
    }

    void doorway(float x1, float y1, float x2, float y2, uint32_t door, bool arch) {
        float w = x2 - x1, h = y2 - y1;
        // The frame is a larger shape behind the door, 10 pixels wider on each side. With arch the
        // corner radius is half the width, which turns the top into a semicircle.
        fill_round_rect(c, x1 - 10, y1 - 10, w + 20, h + 12, arch ? w / 2 + 10 : 6, shade(P.accent, 0.75f));
        fill_round_rect(c, x1, y1, w, h + 2, arch ? w / 2 : 4, door);
        // Three lines divide the door into four planks. Under an arch they begin a quarter of the
        // width lower, so they don't cross the curve.
        for (int k = 1; k < 4; k++) line(c, x1 + w * k / 4, y1 + (arch ? w * 0.25f : 4), x1 + w * k / 4, y2, 2, shade(door, 0.8f));
        // The knob follows the width of the door but keeps a radius of at least 3: a door 110 wide
        // gets 4.4, one 44 wide gets 3.
        fill_circle(c, x2 - w * 0.16f, y1 + h * 0.58f, std::max(3.0f, w * 0.04f), rgb(230, 200, 90));
    }

    void dark_opening(float x1, float y1, float x2, float y2) {
        float w = x2 - x1, h = y2 - y1;
        // A rim of stone, the dark hole, then a faint glow at its foot that suggests a floor
        // inside.
        fill_round_rect(c, x1 - 8, y1 - 8, w + 16, h + 10, w / 2 + 8, shade(wall_colour(), 0.6f));
        fill_round_rect(c, x1, y1, w, h + 2, w / 2, rgb(52, 40, 34));
        radial_gradient(c, (x1 + x2) / 2, y2, w * 0.6f, rgb(110, 84, 60, 160), rgb(52, 40, 34, 0));
    }

    void stone_slab(float x1, float y1, float x2, float y2, uint32_t col) {
        // The seed comes from the scene number, so two slabs in one scene would show the same
        // seed's noise.
        noisy_polygon(c, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, col, 14, uint64_t(n) * 11 + 7, 6);
        rect_outline(c, x1, y1, x2 - x1, y2 - y1, 4, shade(col, 0.7f));
    }

    void cliff_face(float x1, float x2, float top, float bottom, uint32_t col) {
        // the rock widens towards its foot and stands in a bank of scree
        poly p = {{x1 - 90, bottom + 30}};
        // Climbs the left side in steps of 40 pixels; the next loop comes down the right side, so
        // the points run round the rock in one direction.
        for (float y = bottom; y >= top; y -= 40) {
            float t = (bottom - y) / std::max(1.0f, bottom - top);
            // The foot stands 70 pixels further out than the top. The square makes it flare only
            // near the ground: halfway up it is 17.5 pixels. A random 12 pixels either way
            // roughens the edge.
            p.push_back({x1 - 70 * (1 - t) * (1 - t) + r.uniform(-12, 12), y});
        }
        for (float y = top; y <= bottom; y += 40) {
            float t = (bottom - y) / std::max(1.0f, bottom - top);
            p.push_back({x2 + 70 * (1 - t) * (1 - t) + r.uniform(-12, 12), y});
        }
        p.push_back({x2 + 90, bottom + 30});
        noisy_polygon(c, p, col, 16, uint64_t(n) * 5 + 1, 9);
        // Pale layers across the rock at uneven distances. They are followed by the scree at the
        // foot and by short dark cracks.
        for (float y = top + 30; y < bottom; y += r.uniform(30, 60))
            line(c, x1 - 20, y, x2 + 20, y + r.uniform(-10, 10), 1.5f, mix(col, rgb(255, 250, 240), 0.15f));
        fill_ellipse(c, (x1 + x2) / 2, bottom + 26, (x2 - x1) / 2 + 110, 26, shade(col, 0.85f));
        for (int k = 0; k < 14; k++)
            fill_ellipse(c, r.uniform(x1 - 80, x2 + 80), bottom + r.uniform(10, 40), r.uniform(6, 14), r.uniform(4, 8), shade(col, r.uniform(0.75f, 1.1f)));
        for (int k = 0; k < 12; k++) {
            float y = r.uniform(top + 10, bottom - 20), x = r.uniform(x1 + 10, x2 - 60);
            line(c, x, y, x + r.uniform(20, 60), y + r.uniform(-4, 8), 2, shade(col, 0.75f));
        }
    }
};

// Adds what is particular to one scene, over the finished landscape or room. Most coordinates are
// fixed pixels; those that belong to the shore or the horizon are measured from H or land_top().
// Scenes without a case stay as they are. Outdoors a new cue also needs a box in reserved_boxes().
// Where random numbers or letters are shown, a separate generator with a fixed seed is used, so
// changes to the landscape leave them alone.
void scene_painter::special() {
    uint32_t wood = rgb(150, 100, 60);
    switch (n) {
        case 2:
            // the ledge: a rock wall the ladder leans on, and the lever machine on a pillar
            cliff_face(300, 560, 170, 800, rgb(150, 136, 120));
            // The pillar, then its foot and its cap, both a little wider than the shaft.
            fill_rect(c, 730, 236, 48, 300, rgb(150, 140, 126));
            fill_rect(c, 722, 520, 64, 20, rgb(130, 120, 108));
            fill_rect(c, 724, 232, 60, 8, rgb(176, 166, 150));
            break;
        case 3:
            // the foot of the cliff; the ladder rises here once the queens are placed
            cliff_face(250, 630, -10, 600, rgb(156, 140, 124));
            break;
        case 4:
            // a fence post at the right edge holds the lever
            fill_rect(c, 988, 300, 22, 220, rgb(120, 84, 50));
            fill_rect(c, 900, 380, 124, 10, rgb(140, 100, 60));
            fill_rect(c, 900, 440, 124, 10, rgb(140, 100, 60));
            break;
        case 6:
            house(c, 560, 300, 260, 190, rgb(236, 220, 196), rgb(170, 80, 60));
            table(196, 640, 150, 40, 60, wood);
            break;
        case 8: {
            // a stone tablet with four number wheels: the code lock
            stone_slab(344, 242, 610, 447, rgb(170, 166, 156));
            fill_rect(c, 330, 447, 294, 30, rgb(140, 136, 126));
            text(c, "? ? ? ?", 477, 262, 34, rgb(90, 80, 70), "serif-bold", true);
            // Four wheels 58 pixels apart. The formula shows the digits 1, 4, 7 and 0.
            for (int k = 0; k < 4; k++) {
                float x = 370 + k * 58;
                fill_round_rect(c, x, 318, 46, 92, 8, rgb(100, 90, 80));
                fill_round_rect(c, x + 4, 322, 38, 84, 6, rgb(230, 220, 196));
                text(c, std::to_string((k * 3 + 1) % 10), x + 23, 343, 36, rgb(60, 50, 40), "serif-bold", true);
            }
            break;
        }
        case 10:
            // the pawns' board lies under the rock
            board(504, 716, 620, 762, 8, 2, rgb(230, 220, 190), rgb(120, 80, 50));   // its frame above the screen's foot
            break;
        case 12:
            // a grotto in the bank, where a glow appears once the cube is built
            noisy_polygon(c, {{500, 690}, {530, 560}, {610, 520}, {690, 560}, {720, 690}}, rgb(140, 130, 112), 14, 1201, 7);
            dark_opening(574, 596, 644, 690);
            break;
        case 14:
            stone_slab(500, 610, 640, 700, rgb(150, 140, 126));
            dark_opening(420, 180, 600, 460);
            break;
        case 15:
            // the green door
            fill_rect(c, 380, 250, 270, 330, shade(P.accent, 0.9f));
            add_noise(c, 380, 250, 270, 330, 10, 1501, 24);
            doorway(455, 330, 565, 570, rgb(60, 150, 80), true);
            break;
        case 32: {
            // the lighthouse of the lights puzzle
            float x = 660;
            fill_polygon(c, {{x - 60, 540}, {x + 60, 540}, {x + 36, 200}, {x - 36, 200}}, rgb(246, 244, 236));
            for (int k = 0; k < 3; k++) {
                // Stripes 45 pixels high at 250, 350 and 450.
                float y0 = 250 + k * 100, y1 = y0 + 45;
                // Share of the way down the tower, from 0 at y 200 to 1 at y 540. The half width
                // grows from 36 to 60 over that distance, so 36 + 24 * t puts the ends of a stripe
                // exactly on the outline. At y 250 that is about 39.5.
                float t0 = (y0 - 200) / 340, t1 = (y1 - 200) / 340;
                fill_polygon(c, {{x - 36 - 24 * t0, y0}, {x + 36 + 24 * t0, y0}, {x + 36 + 24 * t1, y1}, {x - 36 - 24 * t1, y1}},
                             rgb(210, 60, 50));
            }
            fill_rect(c, x - 40, 190, 80, 12, rgb(60, 60, 70));
            fill_rect(c, x - 28, 140, 56, 50, rgb(255, 236, 150));
            fill_polygon(c, {{x - 36, 142}, {x + 36, 142}, {x, 110}}, rgb(60, 60, 70));
            radial_gradient(c, x, 165, 90, rgb(255, 250, 200, 150), rgb(255, 240, 180, 0));
            break;
        }
        case 31: {
            // a sea stack off the shore
            float x = 300, top = H - 120;
            noisy_polygon(c, {{x - 70, H + 30}, {x - 50, top + 30}, {x - 20, top}, {x + 30, top + 10}, {x + 60, H + 30}},
                          rgb(150, 130, 110), 14, 3101, 8);
            fill_ellipse(c, x, top + 6, 40, 8, rgb(110, 160, 90));
            line(c, x - 80, H + 28, x + 70, H + 28, 3, rgb(240, 250, 255, 200));
            break;
        }
        case 33: {
            // the landing: a jetty into the sea and the boat that brought the player
            float y = land_top() + 10;
            fill_polygon(c, {{560, y + 30}, {660, y + 30}, {600, H + 6}, {572, H + 6}}, rgb(150, 110, 70));
            for (int k = 0; k < 8; k++) {
                float t = k / 8.0f;
                // Goes from the near end of the jetty towards the far one at H + 6. The x values
                // in the next line follow the slanted sides at the same t, so the planks end at
                // the edges.
                float yy = y + 30 - (y + 24 - H) * t;
                line(c, 560 + 12 * t, yy, 660 - 60 * t, yy, 1.5f, rgb(110, 76, 46));
            }
            fill_polygon(c, {{620, H + 30}, {700, H + 30}, {690, H + 44}, {630, H + 44}}, rgb(200, 80, 60));
            line(c, 660, H + 30, 660, H - 20, 3, rgb(110, 76, 46));
            fill_polygon(c, {{662, H - 18}, {662, H + 26}, {694, H + 26}}, rgb(252, 250, 240));
            break;
        }
        case 34: {
            // an old wreck half sunk in the sand
            noisy_polygon(c, {{120, 560}, {420, 540}, {380, 610}, {160, 620}}, rgb(120, 84, 56), 12, 3401, 6);
            // Six ribs that spread outwards and grow taller towards the right.
            for (int k = 0; k < 6; k++) line(c, 160 + k * 44, 600, 150 + k * 48, 500 - k * 6, 6, rgb(100, 70, 46));
            line(c, 280, 560, 300, 380, 6, rgb(100, 70, 46));
            break;
        }
        case 35:
        case 39:
            // dunes with marram grass
            for (int k = 0; k < 3; k++) {
                // Scene 35 gets dunes at 120, 380 and 640. In scene 39 they are moved by 120, and
                // the one at 760 is dropped by the test below, which keeps it away from the
                // arrows.
                float x = 120 + k * 260 + (n == 39 ? 120 : 0), y = 520 + k * 10;
                if (x > 640) continue;
                fill_ellipse(c, x + 10, y + 4, 176, 14, shade(P.ground_near, 0.9f));
                hill(c, x, y + 2, 170, 60, mix(P.ground_near, rgb(255, 246, 220), 0.2f));
                grass_tufts(c, x - 120, y - 50, 240, 40, 16, rgb(150, 170, 90), uint64_t(n) * 10 + k);
            }
            break;
        case 38: {
            // a tall tower of tin cans at the left
            uint32_t cols[4] = {rgb(210, 70, 60), rgb(70, 130, 200), rgb(240, 190, 60), rgb(90, 170, 90)};
            const float cw = 34, ch = 43;
            // Eleven rows of three cans, from the ground at y 755 up to y 282. Adding row and
            // column for the colour makes the four colours run diagonally, so no two neighbours
            // match.
            for (int row = 0; row < 11; row++) {
                float y = 755 - (row + 1) * ch;
                for (int k = 0; k < 3; k++) {
                    float x = 76 + k * (cw + 1.5f);
                    uint32_t col = cols[(row + k) % 4];
                    fill_rect(c, x, y, cw, ch - 1, col);
                    fill_rect(c, x + 4, y, 6, ch - 1, mix(col, rgb(255, 255, 255), 0.35f));
                    fill_rect(c, x, y + ch * 0.35f, cw, ch * 0.3f, rgb(246, 240, 226));
                    fill_ellipse(c, x + cw / 2, y + 1, cw / 2, 3, rgb(200, 200, 206));
                }
            }
            break;
        }
        case 42: {
            // the painted board of the colours puzzle on two posts
            fill_rect(c, 330, 371, 14, 120, rgb(120, 84, 50));
            fill_rect(c, 664, 371, 14, 120, rgb(120, 84, 50));
            fill_round_rect(c, 309, 315, 391, 57, 6, rgb(110, 74, 44));
            for (int k = 0; k < 8; k++)
                fill_round_rect(c, 317 + k * 47.5f, 323, 42, 41, 5, hsv(k * 45.0f, 0.7f, 0.95f));
            break;
        }
        case 50:
        case 53: {
            // a hall with a chess table
            table(353, 453, 316, 110, 90, rgb(110, 70, 40));
            board(383, 466, 639, 552, 8, 4, rgb(240, 230, 210), rgb(90, 60, 40));
            if (n == 53) fill_rect(c, 440, 160, 140, 200, rgb(180, 210, 240));
            break;
        }
        case 51:
            // steps down into the ground, under the rock
            fill_round_rect(c, 764, 724, 116, 60, 10, rgb(110, 96, 80));
            // Each step is 8 pixels narrower and a shade darker than the one above, so the stairs
            // seem to sink into the ground.
            for (int k = 0; k < 4; k++) fill_rect(c, 772 + k * 4, 732 + k * 9, 100 - k * 8, 8, shade(rgb(150, 136, 116), 1.0f - k * 0.12f));
            break;
        case 54:
            // a small opening in a rock, with the cube on its plinth in front
            noisy_polygon(c, {{380, 610}, {400, 470}, {480, 430}, {560, 470}, {580, 610}}, rgb(150, 140, 124), 14, 5401, 7);
            dark_opening(446, 482, 502, 560);
            break;
        case 28:
            // the sequences puzzle's dials and buttons under the open sky
            paint_seq_panel(c);
            break;
        case 59:
            // the cube room: a shelf at the right where the pieces lie
            fill_rect(c, 670, 640, 354, 60, rgb(110, 80, 50));
            break;
        case 60:
            table(160, 476, 200, 62, 70, wood);
            board(182, 480, 338, 532, 8, 3, rgb(240, 228, 200), rgb(170, 50, 40));
            break;
        case 61:
            // the way forward runs behind the rock
            cliff_face(120, 260, 200, 560, rgb(150, 140, 124));
            break;
        case 62: {
            // the noughts-and-crosses machine and a door at the left edge
            fill_rect(c, 478, 500, 90, 110, rgb(70, 56, 90));
            fill_rect(c, 450, 600, 146, 16, rgb(60, 48, 78));
            fill_round_rect(c, 409, 288, 229, 221, 12, rgb(90, 70, 110));
            fill_round_rect(c, 419, 298, 209, 201, 8, rgb(40, 60, 80));
            for (int k = 1; k < 3; k++) {
                line(c, 429 + k * 63, 308, 429 + k * 63, 489, 4, rgb(200, 230, 255));
                line(c, 429, 308 + k * 60, 618, 308 + k * 60, 4, rgb(200, 230, 255));
            }
            // One character per square, row by row, with a space for an empty one. k % 3 is the
            // column and k / 3 the row: the last character, k = 8, lands at 586, 458. The centres
            // lie midway between the grid lines drawn above.
            const char* marks = "XO OX  XO";
            for (int k = 0; k < 9; k++) {
                if (marks[k] == ' ') continue;
                float cx = 460 + (k % 3) * 63, cy = 338 + (k / 3) * 60;
                if (marks[k] == 'X') {
                    line(c, cx - 16, cy - 16, cx + 16, cy + 16, 5, rgb(255, 120, 110));
                    line(c, cx + 16, cy - 16, cx - 16, cy + 16, 5, rgb(255, 120, 110));
                } else {
                    ring(c, cx, cy, 16, 5, rgb(130, 230, 140));
                }
            }
            fill_rect(c, 0, 330, 90, 140, shade(P.accent, 0.85f));
            doorway(4, 353, 70, 452, rgb(130, 86, 50), false);
            break;
        }
        case 63:
            fill_rect(c, 470, 400, 250, 190, shade(P.accent, 0.9f));
            add_noise(c, 470, 400, 250, 190, 10, 6301, 24);
            doorway(539, 481, 644, 584, rgb(130, 86, 50), true);
            break;
        case 73:
            // the chest on a rock, with its three studs
            noisy_polygon(c, {{590, 290}, {600, 270}, {780, 270}, {790, 290}, {800, 520}, {580, 520}}, rgb(170, 110, 80), 14, 7302, 7);
            paint_shut_box(c, 609, 118);
            break;
        case 76:
            table(322, 456, 413, 166, 80, rgb(120, 80, 46));
            board(342, 480, 715, 600, 10, 3, rgb(240, 220, 170), rgb(200, 150, 80));
            break;
        case 77:
            fill_rect(c, 855, 440, 16, 140, rgb(120, 84, 50));
            break;
        case 80:
            // the harbour hut: a beam the sea chart hangs from, a window on the sea
            fill_rect(c, 200, 20, 624, 12, rgb(110, 76, 46));
            fill_round_rect(c, 380, 200, 264, 170, 8, rgb(110, 76, 46));
            // The view fills the frame with a margin of 10 pixels, and the bar is drawn across it
            // afterwards.
            vertical_gradient(c, 390, 210, 244, 150, rgb(150, 200, 240), rgb(60, 130, 190));
            line(c, 512, 210, 512, 360, 4, rgb(110, 76, 46));
            break;
        case 81: {
            // the carved entrance of a tomb in the canyon wall
            noisy_polygon(c, {{120, 768}, {120, 200}, {920, 200}, {920, 768}}, shade(P.mid, 0.95f), 16, 8101, 8);
            fill_rect(c, 160, 310, 720, 30, shade(P.mid, 0.8f));
            // a dark doorway between two carved pillars, steps leading in
            fill_round_rect(c, 180, 346, 683, 300, 30, rgb(150, 90, 60));
            fill_round_rect(c, 250, 370, 543, 276, 24, rgb(64, 46, 38));
            radial_gradient(c, 521, 640, 300, rgb(110, 80, 60, 150), rgb(64, 46, 38, 0));
            for (int side = 0; side < 2; side++) {
                float x = side ? 793 : 190;
                fill_rect(c, x, 350, 60, 296, shade(P.mid, 1.1f));
                fill_rect(c, x - 6, 346, 72, 16, shade(P.mid, 0.8f));
                for (int k = 0; k < 5; k++) fill_circle(c, x + 30, 390 + k * 52, 9, shade(P.mid, 0.75f));
            }
            // Each step starts 12 pixels further in and is 24 narrower, so all four are centred on
            // the doorway.
            for (int k = 0; k < 4; k++) fill_rect(c, 230 + k * 12, 600 + k * 12, 583 - k * 24, 12, shade(P.mid, 1.0f - k * 0.08f));
            for (int k = 0; k < 9; k++) fill_circle(c, 300 + k * 55, 328, 7, shade(P.mid, 0.7f));
            break;
        }
        // Nothing is drawn, but the scene still has a box in reserved_boxes(), which keeps the
        // lower part of the shore empty.
        case 83:
            // a lake shore; the tunes panel rises at the bottom
            break;
        case 87:
            table(426, 604, 152, 30, 70, wood);
            break;
        case 88:
            // a cave behind the rock, low on the right
            dark_opening(668, 560, 736, 612);
            break;
        case 89: {
            // a long frieze of numbers
            stone_slab(76, 314, 990, 669, rgb(186, 176, 156));
            // The fixed seed gives the same numbers on each run. The eight columns end at x 962
            // and the three rows at y 634, inside the slab.
            gen_rng q(8901);
            for (int j = 0; j < 3; j++)
                for (int i = 0; i < 8; i++) {
                    float x = 120 + i * 108, y = 350 + j * 104;
                    fill_round_rect(c, x, y, 86, 76, 8, rgb(150, 140, 122));
                    text(c, std::to_string(q.range(1, 9)), x + 43, y + 8, 52, rgb(250, 244, 220), "serif-bold", true);
                }
            break;
        }
        case 90: {
            // a great gate in the canyon
            noisy_polygon(c, {{100, 768}, {100, 250}, {1024, 250}, {1024, 768}}, shade(P.mid, 0.9f), 16, 9001, 8);
            fill_round_rect(c, 140, 338, 848, 354, 60, rgb(80, 58, 44));
            // Eight upright bars 106 pixels apart, then one crossbar over them.
            for (int k = 0; k < 8; k++) line(c, 190 + k * 106, 360, 190 + k * 106, 690, 6, rgb(120, 90, 60));
            line(c, 150, 520, 980, 520, 8, rgb(140, 110, 70));
            break;
        }
        case 91:
            // a passage with a bright doorway ahead
            fill_round_rect(c, 420, 200, 184, 270, 90, rgb(250, 236, 190));
            radial_gradient(c, 512, 380, 200, rgb(255, 246, 200, 140), rgb(255, 240, 190, 0));
            break;
        case 92: {
            // a wall of letter tiles
            stone_slab(297, 388, 802, 681, rgb(120, 86, 60));
            gen_rng q(9201);
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 7; i++) {
                    float x = 316 + i * 69, y = 404 + j * 68;
                    fill_round_rect(c, x, y, 60, 58, 6, rgb(250, 236, 196));
                    // The constructor's first argument is the length, so this is a string of one
                    // capital letter. The tiles, 7 by 4, stay inside the slab, ending at 790 and
                    // 666.
                    std::string letter(1, char('A' + q.range(0, 25)));
                    text(c, letter, x + 30, y + 8, 38, rgb(80, 50, 30), "serif-bold", true);
                }
            break;
        }
        case 93: {
            // the hut's big mancala table
            table(268, 450, 518, 205, 60, rgb(130, 84, 48));
            fill_round_rect(c, 290, 470, 474, 165, 70, rgb(170, 110, 60));
            gen_rng q(9301);
            // Six pairs of pits with four seeds each. A seed is moved by less than 9 pixels in
            // each direction and has a radius of 5, so it reaches at most about 18 from the middle
            // and stays inside a pit of 22 by 24.
            for (int k = 0; k < 6; k++)
                for (int j = 0; j < 2; j++) {
                    float x = 392 + k * 54, y = 518 + j * 70;
                    fill_ellipse(c, x, y, 22, 24, rgb(110, 66, 34));
                    for (int s = 0; s < 4; s++)
                        fill_circle(c, x + q.uniform(-9, 9), y + q.uniform(-9, 9), 5, hsv(q.uniform(0, 360), 0.5f, 0.95f));
                }
            fill_ellipse(c, 330, 552, 28, 60, rgb(110, 66, 34));
            fill_ellipse(c, 724, 552, 28, 60, rgb(110, 66, 34));
            break;
        }
        case 94:
            // steps going down at the end of the corridor
            fill_round_rect(c, 430, 396, 170, 86, 8, rgb(120, 110, 100));
            // Five steps, each 12 pixels narrower than the one above and moved in by 6, so they
            // stay centred while they get darker.
            for (int k = 0; k < 5; k++) fill_rect(c, 441 + k * 6, 408 + k * 12, 147 - k * 12, 10, shade(rgb(180, 170, 156), 1.0f - k * 0.1f));
            break;
        case 95:
            // the cliff ahead, with the door at the end of the path
            cliff_face(300, 720, -10, H + 50, rgb(150, 140, 128));
            // Follows vx and H instead of fixed pixels, because the forward path ends at vx, 34
            // pixels below the horizon in this scene. The cliff has to come first, as it covers
            // that end of the path.
            doorway(vx - 22, H - 20, vx + 22, H + 48, rgb(120, 86, 56), true);
            break;
        case 96:
            cliff_face(300, 720, -10, 560, rgb(150, 140, 128));
            paint_door_frame(c, 402, 191, false);
            break;
        default:
            break;
    }
}

}   // namespace

scene_exits painted_exits(int scene) {
    // A scene that isn't in the table keeps the default exits. The table gives the state at the
    // start of the walk; the lines below add some exits that open later, so their paths are
    // already in the picture and it needn't be painted twice.
    scene_exits e;
    for (auto& row : exit_rows)
        if (row[0] == scene) e = {row[1], row[2], row[3], row[4]};
    // exits that puzzles and mastery open later
    if (scene == 3) e.f = 2;
    if (scene == 5) e.l = 6;
    if (scene == 27) e.l = 26;
    if (scene == 61) e.l = 60;
    if (scene == 78) e.f = 79;
    if (scene == 85) e.f = 86;
    return e;
}

region_id scene_region(int n) {
    // The tests cover separate groups of numbers, so their order is free. The region decides
    // palette, horizon, landmarks and decoration, so moving a scene to another group repaints it
    // completely.
    if (n >= 29 && n <= 39) return R_BEACH;
    if ((n >= 4 && n <= 14) || n == 16 || n == 17 || n == 93) return R_MEADOW;
    if (n == 2 || n == 3 || (n >= 18 && n <= 28)) return R_HILLS;
    if ((n >= 40 && n <= 49) || n == 51 || n == 52 || n == 89) return R_FOREST;
    if ((n >= 54 && n <= 59) || (n >= 78 && n <= 80) || n == 95 || n == 96) return R_COAST;
    if (n == 15 || n == 50 || n == 53 || (n >= 60 && n <= 67) || n == 91 || n == 94) return R_RUINS;
    if ((n >= 68 && n <= 77) || n == 81 || n == 88 || n == 90 || n == 92) return R_CANYON;
    // Of the scenes 2 to 96 only 82 to 87 get here. Any other number would also be taken for a
    // lake scene.
    return R_LAKES;
}

GEN_MODULE(scenes) {
    // 98 jobs: 0 to 94 are scenes, the last three make the arrow, hotspot and overlay pictures. No
    // job uses the result of another here, so they can run in any order.
    gen_parallel_for(95 + 3, [](int i) {
        if (i == 95) return make_arrow_pictures();
        if (i == 96) return make_hotspot_pictures();
        if (i == 97) return make_overlay_pictures();
        // Job 0 is scene 2 and job 94 is scene 96. The painter is local to the job, so each has
        // its own canvas and generator.
        int n = i + 2;
        scene_painter p(n);
        p.paint();
        save_jpg(p.c, "scene/" + std::to_string(n) + ".jpg", 85);
    });
}
