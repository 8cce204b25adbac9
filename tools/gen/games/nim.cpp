// The two lever games' boards: the empty board and the board with every slot
// filled (identical outside the pieces), the three lever positions and the
// four gold coins.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"

#include <cmath>

namespace {

struct box {
    int x1, y1, x2, y2;
};

const box nim2d_slots[21] = {
    {939, 138, 1002, 198}, {822, 135, 899, 181}, {662, 152, 786, 250}, {822, 204, 919, 256}, {678, 261, 800, 318},
    {565, 231, 680, 345},  {542, 140, 622, 200}, {438, 108, 520, 195}, {344, 192, 440, 236}, {429, 229, 521, 280},
    {241, 217, 350, 293},  {135, 152, 255, 229}, {4, 172, 99, 220},    {77, 275, 209, 333},  {214, 291, 359, 394},
    {405, 324, 557, 396},  {30, 384, 197, 464},  {337, 417, 520, 527}, {546, 403, 761, 574}, {253, 586, 484, 696},
    {0, 536, 226, 684}};
const box nim3d_slots[21] = {
    {71, 0, 281, 151},    {314, 80, 445, 210},  {435, 6, 532, 92},    {890, 112, 1023, 282}, {761, 275, 857, 354},
    {148, 160, 273, 310}, {159, 344, 321, 511}, {33, 141, 116, 227},  {651, 104, 804, 277},  {875, 20, 951, 107},
    {604, 344, 775, 536}, {212, 543, 385, 767}, {9, 503, 157, 675},   {487, 227, 592, 331},  {465, 112, 543, 196},
    {574, 18, 649, 94},   {301, 214, 380, 282}, {0, 252, 132, 422},   {526, 565, 699, 711},  {374, 372, 557, 586},
    {713, 0, 843, 92}};
const box nim3d_levers[3] = {{820, 365, 882, 511}, {881, 335, 934, 511}, {928, 405, 1020, 542}};
const box nim3d_coins[4] = {{840, 548, 872, 582}, {871, 607, 904, 642}, {840, 638, 869, 670}, {812, 579, 839, 612}};
const int nim2d_coin_xy[4][2] = {{812, 479}, {857, 512}, {846, 558}, {813, 534}};

bool inside(const box& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

// Copies the layer onto the board, only where the pixel belongs to slot i's
// box and to no other slot's box, so that a taken piece leaves no trace and
// a click on a piece always reaches its own slot.
void place_piece(canvas& board, const canvas& layer, const box* slots, int i) {
    const box& b = slots[i];
    for (int y = b.y1; y < b.y2; y++)
        for (int x = b.x1; x < b.x2; x++) {
            if (x < 0 || y < 0 || x >= board.w || y >= board.h) continue;
            uint32_t p = layer.get(x, y);
            if ((p >> 24) == 0) continue;
            bool shared = false;
            for (int j = 0; j < 21 && !shared; j++)
                if (j != i && inside(slots[j], x, y)) shared = true;
            if (!shared) board.blend_pixel(x, y, p);
        }
}

// A shiny pebble filling most of its box.
void pebble(canvas& c, const box& b, uint32_t colour, uint64_t seed) {
    float cx = (b.x1 + b.x2) / 2.0f, cy = (b.y1 + b.y2) / 2.0f;
    float rx = (b.x2 - b.x1) / 2.0f - 5, ry = (b.y2 - b.y1) / 2.0f - 5;
    fill_ellipse(c, cx + 3, cy + 4, rx, ry, rgb(40, 30, 20, 110));   // shadow
    fill_ellipse(c, cx, cy, rx, ry, shade(colour, 0.7f));
    fill_ellipse(c, cx - rx * 0.06f, cy - ry * 0.08f, rx * 0.9f, ry * 0.86f, colour);
    fill_ellipse(c, cx - rx * 0.35f, cy - ry * 0.4f, rx * 0.3f, ry * 0.22f, mix(colour, rgb(255, 255, 250), 0.6f));
    gen_rng r(seed);
    for (int k = 0; k < 5; k++)
        fill_circle(c, cx + r.uniform(-rx, rx) * 0.6f, cy + r.uniform(-ry, ry) * 0.6f, r.uniform(1.5f, 3.5f),
                    shade(colour, 0.82f));
}

// A faceted gem filling most of its box.
void gem(canvas& c, const box& b, uint32_t colour) {
    float cx = (b.x1 + b.x2) / 2.0f, cy = (b.y1 + b.y2) / 2.0f;
    float rx = (b.x2 - b.x1) / 2.0f - 6, ry = (b.y2 - b.y1) / 2.0f - 6;
    std::vector<std::pair<float, float>> outer;
    for (int k = 0; k < 8; k++) {
        float a = (k * 45 + 22.5f) * 3.14159265f / 180;
        outer.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    std::vector<std::pair<float, float>> shadow;
    for (auto p : outer) shadow.push_back({p.first + 4, p.second + 5});
    fill_polygon(c, shadow, rgb(10, 10, 30, 120));
    fill_polygon(c, outer, shade(colour, 0.6f));
    for (int k = 0; k < 8; k++) {
        auto a = outer[k], n = outer[(k + 1) % 8];
        float light = 0.75f + 0.35f * std::cos((k * 45 - 100) * 3.14159265f / 180);
        fill_polygon(c, {{cx, cy}, a, n}, shade(colour, light));
    }
    std::vector<std::pair<float, float>> table;
    for (auto p : outer) table.push_back({cx + (p.first - cx) * 0.45f, cy + (p.second - cy) * 0.45f});
    fill_polygon(c, table, mix(colour, rgb(255, 255, 255), 0.35f));
    fill_ellipse(c, cx - rx * 0.2f, cy - ry * 0.22f, rx * 0.12f, ry * 0.08f, rgb(255, 255, 255, 220));
}

void coin(canvas& c, float cx, float cy, float r) {
    fill_circle(c, cx, cy, r, rgb(150, 100, 20));
    fill_circle(c, cx - 0.6f, cy - 0.6f, r - 1.6f, rgb(240, 190, 50));
    ring(c, cx, cy, r * 0.7f, 1.2f, rgb(190, 135, 30));
    // a small star
    std::vector<std::pair<float, float>> star;
    for (int k = 0; k < 10; k++) {
        float a = (k * 36 - 90) * 3.14159265f / 180, rr = (k % 2 ? 0.22f : 0.5f) * r;
        star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(c, star, rgb(255, 235, 140));
    fill_ellipse(c, cx - r * 0.4f, cy - r * 0.45f, r * 0.25f, r * 0.15f, rgb(255, 250, 220, 200));
}

// The round new-round knob: a red button with a turning arrow.
void knob(canvas& c, float cx, float cy, float r) {
    fill_circle(c, cx + 2, cy + 3, r, rgb(30, 20, 10, 120));
    fill_circle(c, cx, cy, r, rgb(120, 20, 20));
    fill_circle(c, cx - 1, cy - 1, r - 2.5f, rgb(210, 50, 45));
    ring(c, cx, cy, r * 0.55f, std::max(1.5f, r * 0.14f), rgb(255, 235, 225));
    float a = r * 0.55f;
    fill_polygon(c, {{cx + a - r * 0.25f, cy - r * 0.05f}, {cx + a + r * 0.25f, cy - r * 0.05f}, {cx + a, cy + r * 0.3f}},
                 rgb(255, 235, 225));
}

// A lever: a rod from the pivot to a ball, on a transparent picture of the
// given size (pivot and ball in the picture's own coordinates).
canvas lever(int w, int h, float px, float py, float bx, float by, float rod, float ball) {
    canvas c(w, h, 0);
    line(c, px + 2, py + 3, bx + 2, by + 3, rod, rgb(20, 14, 8, 90));
    line(c, px, py, bx, by, rod, rgb(110, 110, 120));
    line(c, px - rod * 0.2f, py - rod * 0.2f, bx - rod * 0.2f, by - rod * 0.2f, rod * 0.35f, rgb(200, 200, 210));
    fill_circle(c, bx + 2, by + 3, ball, rgb(20, 14, 8, 90));
    fill_circle(c, bx, by, ball, rgb(130, 20, 20));
    fill_circle(c, bx - 1, by - 1, ball - 2, rgb(215, 45, 40));
    fill_circle(c, bx - ball * 0.35f, by - ball * 0.35f, ball * 0.3f, rgb(255, 200, 190));
    lift_black(c);
    return c;
}

void label(canvas& c, const std::string& s, float cx, float y, int size, uint32_t colour) {
    text(c, s, cx + 1, y + 1, size, rgb(20, 15, 10, 150), "sans-bold", true);
    text(c, s, cx, y, size, colour, "sans-bold", true);
}

void make_nim2d() {
    // A sandy board with pebbles; the lever and its plate on the right.
    canvas board(1024, 768);
    vertical_gradient(board, 0, 0, 1024, 768, rgb(236, 214, 168), rgb(210, 180, 130));
    add_noise(board, 0, 0, 1024, 768, 18, 2101, 6);
    gen_rng r(2102);
    for (int k = 0; k < 30; k++)   // shells and grains
        fill_ellipse(board, r.uniform(0, 1024), r.uniform(0, 768), r.uniform(2, 6), r.uniform(1.5f, 4),
                     rgb(250, 240, 220, 160));
    for (const box& b : nim2d_slots) {   // shallow hollows where the pebbles lie
        float cx = (b.x1 + b.x2) / 2.0f, cy = (b.y1 + b.y2) / 2.0f;
        fill_ellipse(board, cx, cy + 2, (b.x2 - b.x1) / 2.0f - 6, (b.y2 - b.y1) / 2.0f - 6, rgb(180, 150, 105, 110));
    }
    // the lever plate, the knob and the coin spots
    fill_round_rect(board, 800, 262, 222, 180, 18, rgb(110, 80, 50, 200));
    fill_round_rect(board, 806, 268, 210, 168, 14, rgb(160, 120, 75, 220));
    fill_circle(board, 908, 425, 14, rgb(70, 60, 60));
    label(board, "Wizard", 836, 360, 16, rgb(250, 245, 235));
    label(board, "You", 985, 418, 16, rgb(250, 245, 235));   // clear of the plate's foot
    fill_circle(board, 836, 531, 27, rgb(150, 115, 70, 200));
    for (auto& xy : nim2d_coin_xy) fill_circle(board, xy[0] + 10, xy[1] + 10, 9, rgb(130, 95, 55, 200));
    knob(board, 836, 531, 10);
    // a small plate under the words, which are hard to read on bare sand
    fill_round_rect(board, 793, 575, 86, 22, 8, rgb(110, 80, 50, 200));
    fill_round_rect(board, 795, 577, 82, 18, 7, rgb(160, 120, 75, 220));
    label(board, "new round", 836, 578, 14, rgb(250, 245, 235));
    lift_black(board);
    save_png(board, "images/nim2d/empty.png");

    canvas full = board;
    const uint32_t colours[6] = {rgb(120, 150, 190), rgb(200, 120, 110), rgb(150, 170, 120),
                                 rgb(210, 190, 150), rgb(170, 140, 190), rgb(110, 170, 170)};
    for (int i = 0; i < 21; i++) {
        canvas layer(1024, 768, 0);
        pebble(layer, nim2d_slots[i], colours[i % 6], 2200 + i);
        place_piece(full, layer, nim2d_slots, i);
    }
    lift_black(full);
    save_png(full, "images/nim2d/pieces.png");

    // Drawn at (808, 278): the ball sits in lever box 1, 2 or 3.
    const float px = 100, py = 147;
    save_png(lever(205, 150, px, py, 26, 38, 9, 14), "images/nim2d/handle1.png");
    save_png(lever(205, 150, px, py, 100, 24, 9, 14), "images/nim2d/handle2.png");
    save_png(lever(205, 150, px, py, 176, 112, 9, 14), "images/nim2d/handle3.png");
    for (int i = 0; i < 4; i++) {
        canvas c(20, 20, 0);
        coin(c, 10, 10, 9);
        lift_black(c);
        save_png(c, "images/nim2d/gold" + std::to_string(i + 1) + ".png");
    }
}

void make_nim3d() {
    // A dark stone table with three colours of gems, one colour a heap.
    canvas board(1024, 768);
    radial_gradient(board, 512, 384, 700, rgb(80, 90, 120), rgb(40, 45, 70));
    add_noise(board, 0, 0, 1024, 768, 8, 3101, 10);
    const uint32_t heap_colours[3] = {rgb(220, 60, 70), rgb(70, 130, 230), rgb(70, 200, 110)};
    for (int i = 0; i < 21; i++) {   // a faint ring of the heap's colour under every gem
        const box& b = nim3d_slots[i];
        float cx = (b.x1 + b.x2) / 2.0f, cy = (b.y1 + b.y2) / 2.0f;
        uint32_t col = heap_colours[i / 7];
        fill_ellipse(board, cx, cy, (b.x2 - b.x1) / 2.0f - 8, (b.y2 - b.y1) / 2.0f - 8, (col & 0xFFFFFF) | 0x38000000u);
    }
    fill_round_rect(board, 806, 360, 216, 321, 18, rgb(30, 30, 45, 210));
    fill_round_rect(board, 812, 366, 204, 309, 14, rgb(70, 72, 95, 230));
    fill_round_rect(board, 858, 500, 110, 14, 6, rgb(35, 35, 45));
    label(board, "Wizard", 846, 518, 16, rgb(240, 240, 250));
    label(board, "You", 995, 480, 16, rgb(240, 240, 250));
    fill_circle(board, 853, 611, 26, rgb(50, 50, 70, 220));
    for (const box& b : nim3d_coins)
        fill_circle(board, (b.x1 + b.x2) / 2.0f, (b.y1 + b.y2) / 2.0f, (b.x2 - b.x1) / 2.0f - 2, rgb(45, 45, 60, 220));
    knob(board, 853, 611, 18);
    label(board, "new round", 914, 650, 14, rgb(240, 240, 250));
    lift_black(board);
    save_png(board, "images/nim3d/empty.png");

    canvas full = board;
    for (int i = 0; i < 21; i++) {
        canvas layer(1024, 768, 0);
        gem(layer, nim3d_slots[i], heap_colours[i / 7]);
        place_piece(full, layer, nim3d_slots, i);
    }
    lift_black(full);
    save_png(full, "images/nim3d/pieces.png");

    // Each lever picture is its own box, drawn at the box's top-left; the
    // rods start from the slot in the plate at y 505.
    const box& l1 = nim3d_levers[0];
    const box& l2 = nim3d_levers[1];
    const box& l3 = nim3d_levers[2];
    save_png(lever(l1.x2 - l1.x1, l1.y2 - l1.y1, 52, 140, 16, 18, 8, 13), "images/nim3d/handle1.png");
    save_png(lever(l2.x2 - l2.x1, l2.y2 - l2.y1, 26, 172, 26, 18, 8, 13), "images/nim3d/handle2.png");
    save_png(lever(l3.x2 - l3.x1, l3.y2 - l3.y1, 8, 102, 74, 18, 8, 13), "images/nim3d/handle3.png");
    for (int i = 0; i < 4; i++) {
        const box& b = nim3d_coins[i];
        int w = b.x2 - b.x1, h = b.y2 - b.y1;
        canvas c(w, h, 0);
        coin(c, w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f - 2);
        lift_black(c);
        save_png(c, "images/nim3d/gold" + std::to_string(i + 1) + ".png");
    }
}

}   // namespace

GEN_MODULE(nim) {
    make_nim2d();
    make_nim3d();
}
