/*
 * Builds a cartoon figure in code, layer by layer, on a transparent canvas sized from a table row.
 * paint_character looks up the row, hands the canvas to the matching painter and then cleans the
 * pixels for masked loading. The painters share a few helpers that put a dark ink shape under a
 * coloured one, so later shapes cover earlier ones and the order of calls decides what stands in
 * front. Coordinates are absolute pixels with y growing downwards, so a changed size in the table
 * moves or scales nothing in the figure.
 */
#include "gen/shared/characters.h"

#include <cmath>

// The row number is the k that paint_character takes, and its switch repeats the same order, so
// rows and cases must be moved together. Only w and h matter to the painting.
const character_info characters[7] = {
    {"", 0, 0, 0, 0},
    {"Zelby", 240, 270, 141, 1},
    {"Osko", 165, 245, 480, 134},
    {"Mivvel", 225, 310, 712, 18},
    {"Drune", 200, 300, 12, 307},
    {"Faltz", 250, 285, 286, 392},
    {"Sprondu", 295, 250, 650, 445},
};

namespace {

const uint32_t ink = rgb(46, 34, 60);
const uint32_t eye_white = rgb(252, 250, 244);
const uint32_t pupil = rgb(28, 24, 40);
const uint32_t cheek = rgb(255, 150, 160, 150);
// The helpers add this outside the coloured shape, so a figure needs that much spare room at the
// canvas edge.
const float ow = 3.5f;   // outline width

// The ink ellipse is larger by ow on each side and the colour goes on top: radii 38 and 58 give
// ink radii 41.5 and 61.5. The ink also covers whatever was painted there before, which makes a
// later oval look nearer.
void oval(canvas& c, float cx, float cy, float rx, float ry, uint32_t col) {
    fill_ellipse(c, cx, cy, rx + ow, ry + ow, ink);
    fill_ellipse(c, cx, cy, rx, ry, col);
}

void poly(canvas& c, const std::vector<std::pair<float, float>>& pts, uint32_t col) {
    // Outline: the polygon's edges drawn thick, then the fill.
    for (size_t i = 0; i < pts.size(); i++) {
        const auto& a = pts[i];
        // The modulo joins the last point back to the first, so callers list each corner once.
        const auto& b = pts[(i + 1) % pts.size()];
        // The stroke is centred on the edge, so it is twice ow wide: the fill hides the inner half
        // and ow stays visible outside.
        line(c, a.first, a.second, b.first, b.second, ow * 2, ink);
        // A disc at the corner rounds off the notch that two thick strokes leave where they meet.
        fill_circle(c, a.first, a.second, ow, ink);
    }
    fill_polygon(c, pts, col);
}

// look_x shifts the pupil sideways as a fraction of r, negative to the left. The highlight is
// placed from the same shifted centre, so it travels with the pupil.
void eye(canvas& c, float cx, float cy, float r, float look_x = 0.15f) {
    fill_ellipse(c, cx, cy, r + 2.5f, r * 1.15f + 2.5f, ink);
    fill_ellipse(c, cx, cy, r, r * 1.15f, eye_white);
    fill_circle(c, cx + r * look_x, cy + r * 0.15f, r * 0.55f, pupil);
    fill_circle(c, cx + r * look_x - r * 0.2f, cy - r * 0.15f, r * 0.2f, eye_white);
}

// A smile: a gentle arc of short segments.
void smile(canvas& c, float cx, float cy, float half_w, float depth, float width = 3.5f) {
    // The sine is zero at both ends and full in the middle, and y grows downwards, so a positive
    // depth makes the mouth sag. With cx 118, cy 126, half_w 14 and depth 8 it runs from (104,
    // 126) through (118, 134) to (132, 126).
    float px = cx - half_w, py = cy;
    for (int i = 1; i <= 12; i++) {
        float t = i / 12.0f;
        float x = cx - half_w + 2 * half_w * t;
        float y = cy + depth * std::sin(t * 3.14159f);
        line(c, px, py, x, y, width, ink);
        px = x;
        py = y;
    }
}

// The colour is translucent, so the cheeks must come after the head they tint.
void cheeks(canvas& c, float cx, float cy, float dx, float r) {
    fill_circle(c, cx - dx, cy, r, cheek);
    fill_circle(c, cx + dx, cy, r, cheek);
}

// Zelby: an orange fox with a green scarf and a bushy tail.
void paint_zelby(canvas& c) {
    uint32_t fur = rgb(240, 140, 50), cream = rgb(255, 240, 215), scarf = rgb(60, 170, 90);
    // tail
    oval(c, 196, 200, 38, 58, fur);
    fill_ellipse(c, 206, 162, 20, 24, cream);
    // body
    oval(c, 118, 205, 62, 58, fur);
    fill_ellipse(c, 118, 218, 38, 40, cream);
    // feet
    oval(c, 88, 258, 22, 10, rgb(200, 100, 40));
    oval(c, 148, 258, 22, 10, rgb(200, 100, 40));
    // ears
    poly(c, {{52, 20}, {96, 62}, {58, 92}}, fur);
    // The ears come before the head, whose oval hides their inner corners.
    poly(c, {{184, 20}, {140, 62}, {178, 92}}, fur);
    fill_polygon(c, {{60, 36}, {86, 62}, {64, 80}}, rgb(255, 190, 170));
    fill_polygon(c, {{176, 36}, {150, 62}, {172, 80}}, rgb(255, 190, 170));
    // head
    oval(c, 118, 100, 66, 56, fur);
    fill_ellipse(c, 118, 124, 40, 28, cream);
    eye(c, 94, 94, 13);
    eye(c, 142, 94, 13);
    fill_ellipse(c, 118, 114, 10, 7, pupil);
    smile(c, 118, 126, 14, 8);
    cheeks(c, 118, 118, 44, 9);
    // scarf
    fill_round_rect(c, 62, 148, 112, 20, 9, ink);
    // The scarf's colour sits 3 pixels inside the ink rectangle on each side, which leaves an
    // outline close to ow.
    fill_round_rect(c, 65, 151, 106, 14, 7, scarf);
    fill_round_rect(c, 136, 152, 20, 52, 8, ink);
    fill_round_rect(c, 139, 155, 14, 46, 6, scarf);
    for (int i = 0; i < 3; i++) line(c, 139, 170 + 12 * i, 153, 170 + 12 * i, 3, rgb(240, 220, 80));
}

// Osko: a tall green frog in a red bow tie.
void paint_osko(canvas& c) {
    uint32_t skin = rgb(110, 200, 90), belly = rgb(215, 240, 160), dark = rgb(70, 150, 60);
    // legs and feet
    oval(c, 56, 222, 16, 12, skin);
    oval(c, 110, 222, 16, 12, skin);
    fill_round_rect(c, 48, 168, 18, 56, 8, ink);
    fill_round_rect(c, 100, 168, 18, 56, 8, ink);
    fill_round_rect(c, 51, 170, 12, 52, 6, skin);
    fill_round_rect(c, 103, 170, 12, 52, 6, skin);
    // body
    oval(c, 83, 145, 48, 50, skin);
    fill_ellipse(c, 83, 155, 30, 34, belly);
    // Four spots at x 58, 74, 90 and 106, with y alternating between 128 and 138.
    for (int i = 0; i < 4; i++) fill_circle(c, 58 + 16 * i, 128 + (i % 2) * 10, 4, dark);
    // arms
    oval(c, 34, 150, 10, 26, skin);
    oval(c, 132, 150, 10, 26, skin);
    // head with eye bumps
    oval(c, 52, 42, 28, 28, skin);
    oval(c, 114, 42, 28, 28, skin);
    oval(c, 83, 78, 62, 36, skin);
    // The head's ink has just cut across the lower part of both bumps. Filling them again without
    // ink removes that line, so bumps and head read as one shape.
    fill_ellipse(c, 52, 42, 28, 28, skin);
    fill_ellipse(c, 114, 42, 28, 28, skin);
    eye(c, 52, 40, 17, 0.1f);
    // Opposite signs turn the two pupils slightly towards each other.
    eye(c, 114, 40, 17, -0.1f);
    smile(c, 83, 66, 30, 12, 4);
    cheeks(c, 83, 74, 46, 8);
    // bow tie
    poly(c, {{83, 112}, {58, 100}, {58, 126}}, rgb(220, 60, 60));
    poly(c, {{83, 112}, {108, 100}, {108, 126}}, rgb(220, 60, 60));
    fill_circle(c, 83, 112, 8, ink);
    fill_circle(c, 83, 112, 5, rgb(240, 90, 90));
}

// Mivvel: a purple owl in a starry wizard's hat.
void paint_mivvel(canvas& c) {
    uint32_t feathers = rgb(150, 100, 200), light = rgb(225, 200, 245), hat = rgb(50, 80, 170);
    // wings
    oval(c, 40, 210, 28, 60, rgb(120, 80, 175));
    oval(c, 185, 210, 28, 60, rgb(120, 80, 175));
    // body
    oval(c, 112, 208, 78, 88, feathers);
    fill_ellipse(c, 112, 228, 50, 58, light);
    // Feather marks in three rows of three. The middle row sits 12 pixels further right: x is 82,
    // 106, 130 in the outer rows and 94, 118, 142 between them.
    for (int r = 0; r < 3; r++)
        for (int i = -1; i <= 1; i++) smile(c, 112 + i * 24 + (r % 2) * 12 - 6, 200 + r * 22, 8, 6, 2.5f);
    // feet
    for (int s = -1; s <= 1; s += 2)
        for (int t = -1; t <= 1; t++) oval(c, 112 + s * 30 + t * 9, 294, 5, 9, rgb(240, 170, 60));
    // face
    oval(c, 80, 150, 30, 30, light);
    oval(c, 144, 150, 30, 30, light);
    fill_ellipse(c, 80, 150, 30, 30, light);
    eye(c, 80, 150, 19);
    eye(c, 144, 150, 19);
    poly(c, {{104, 172}, {120, 172}, {112, 192}}, rgb(245, 180, 50));
    // hat
    poly(c, {{112, 6}, {62, 118}, {162, 118}}, hat);
    // The brim spans y 108 to 130 and is drawn after the cone, so it hides the cone's outlined
    // base at y 118.
    fill_round_rect(c, 32, 108, 160, 22, 10, ink);
    fill_round_rect(c, 35, 111, 154, 16, 8, hat);
    uint32_t star = rgb(255, 225, 90);
    auto star_at = [&](float x, float y, float r) {
        std::vector<std::pair<float, float>> pts;
        // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it.
        // Starting at minus 90 degrees makes the first tip point straight up.
        for (int i = 0; i < 10; i++) {
            float a = -3.14159f / 2 + i * 3.14159f / 5;
            float rr = (i % 2) ? r * 0.45f : r;
            pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
        }
        fill_polygon(c, pts, star);
    };
    star_at(104, 60, 11);
    star_at(130, 92, 8);
    star_at(92, 96, 6);
}

// Drune: a brown bear in blue dungarees and a yellow sun hat.
void paint_drune(canvas& c) {
    uint32_t fur = rgb(165, 110, 70), muzzle = rgb(230, 200, 160), cloth = rgb(70, 120, 200);
    // feet
    oval(c, 66, 282, 26, 12, rgb(130, 85, 55));
    oval(c, 134, 282, 26, 12, rgb(130, 85, 55));
    // body with dungarees
    oval(c, 100, 210, 72, 72, fur);
    fill_round_rect(c, 52, 196, 96, 84, 26, ink);
    fill_round_rect(c, 55, 199, 90, 78, 24, cloth);
    fill_round_rect(c, 80, 212, 40, 26, 6, rgb(100, 150, 225));
    fill_circle(c, 62, 200, 6, rgb(250, 220, 90));
    fill_circle(c, 138, 200, 6, rgb(250, 220, 90));
    // arms
    oval(c, 28, 206, 16, 34, fur);
    oval(c, 172, 206, 16, 34, fur);
    // ears
    oval(c, 46, 70, 22, 22, fur);
    oval(c, 154, 70, 22, 22, fur);
    fill_circle(c, 46, 70, 11, muzzle);
    fill_circle(c, 154, 70, 11, muzzle);
    // head
    oval(c, 100, 110, 66, 58, fur);
    fill_ellipse(c, 100, 134, 32, 24, muzzle);
    eye(c, 76, 104, 12);
    eye(c, 124, 104, 12);
    fill_ellipse(c, 100, 124, 11, 8, pupil);
    smile(c, 100, 136, 12, 8);
    cheeks(c, 100, 128, 44, 8);
    // hat
    fill_ellipse(c, 100, 60, 78, 16, ink);
    fill_ellipse(c, 100, 60, 75, 13, rgb(250, 210, 70));
    // The crown follows the brim and covers its middle, so the brim shows only at the sides and
    // just below.
    fill_round_rect(c, 58, 14, 84, 50, 20, ink);
    fill_round_rect(c, 61, 17, 78, 44, 18, rgb(250, 210, 70));
    fill_rect(c, 61, 44, 78, 10, rgb(220, 80, 70));
}

// Faltz: a yellow striped cat with a red collar and a bell.
void paint_faltz(canvas& c) {
    uint32_t fur = rgb(245, 205, 80), stripe = rgb(215, 150, 40), white = rgb(255, 248, 230);
    // tail
    for (int i = 0; i < 20; i++) {
        // The tail is a chain of 20 overlapping discs, t running from 0 at the body to 1 at the
        // tip. All the ink discs go down before any colour; in a single pass each new ink disc
        // would cut into the coloured one before it.
        float t = i / 19.0f;
        float x = 178 + 50 * t, y = 250 - 120 * t + 24 * std::sin(t * 6);
        fill_circle(c, x, y, 13 + ow, ink);
    }
    for (int i = 0; i < 20; i++) {
        float t = i / 19.0f;
        // This must stay the same curve as in the ink loop, or the outline slips off the tail.
        float x = 178 + 50 * t, y = 250 - 120 * t + 24 * std::sin(t * 6);
        // The colour changes every four discs: 0 to 3 are fur, 4 to 7 stripe, and so on, ending in
        // fur at 16 to 19.
        fill_circle(c, x, y, 13, (i / 4) % 2 ? stripe : fur);
    }
    // body
    oval(c, 118, 215, 66, 60, fur);
    fill_ellipse(c, 118, 230, 36, 40, white);
    for (int i = 0; i < 3; i++) {
        line(c, 58, 190 + 22 * i, 78, 196 + 22 * i, 6, stripe);
        line(c, 178, 190 + 22 * i, 158, 196 + 22 * i, 6, stripe);
    }
    // paws
    oval(c, 86, 272, 22, 10, white);
    oval(c, 150, 272, 22, 10, white);
    // ears
    poly(c, {{48, 34}, {98, 56}, {60, 100}}, fur);
    poly(c, {{188, 34}, {138, 56}, {176, 100}}, fur);
    fill_polygon(c, {{58, 48}, {88, 60}, {64, 86}}, rgb(255, 180, 180));
    fill_polygon(c, {{178, 48}, {148, 60}, {172, 86}}, rgb(255, 180, 180));
    // head
    oval(c, 118, 108, 70, 58, fur);
    for (int i = -1; i <= 1; i++) line(c, 118 + i * 16, 52, 118 + i * 12, 72, 6, stripe);
    fill_ellipse(c, 118, 132, 34, 22, white);
    eye(c, 92, 104, 14, 0.2f);
    eye(c, 144, 104, 14, 0.2f);
    poly(c, {{110, 122}, {126, 122}, {118, 131}}, rgb(240, 120, 140));
    // Two small arcs meet at x 118, under the nose, to form the cat's mouth.
    smile(c, 108, 134, 10, 6, 3);
    smile(c, 128, 134, 10, 6, 3);
    for (int i = -1; i <= 1; i++) {
        line(c, 84, 130 + i * 7, 44, 124 + i * 12, 2.5f, ink);
        line(c, 152, 130 + i * 7, 192, 124 + i * 12, 2.5f, ink);
    }
    // collar and bell
    fill_round_rect(c, 70, 160, 96, 16, 8, ink);
    fill_round_rect(c, 73, 163, 90, 10, 5, rgb(220, 50, 60));
    oval(c, 118, 180, 9, 9, rgb(250, 215, 70));
}

// Sprondu: a cheerful snail with a spiral shell and eye stalks.
void paint_sprondu(canvas& c) {
    uint32_t body = rgb(150, 220, 170), shell = rgb(230, 120, 150), shell2 = rgb(250, 190, 120);
    // foot / body
    fill_round_rect(c, 14 - ow, 178 - ow, 262 + 2 * ow, 62 + 2 * ow, 30, ink);
    fill_round_rect(c, 14, 178, 262, 62, 28, body);
    // shell
    oval(c, 178, 132, 96, 92, shell);
    float px = 178, py = 132;
    for (int i = 1; i <= 120; i++) {
        // The spiral winds inwards: 120 steps of 0.13 radians make about two and a half turns,
        // while the radius falls from about 83 to 4.8.
        float a = i * 0.13f;
        float r = 84 - i * 0.66f;
        float x = 178 + r * std::cos(a), y = 132 + r * std::sin(a);
        // The first segment runs from the centre out to the rim, so it takes the shell's own
        // colour and does not show as a spoke.
        line(c, px, py, x, y, 9, i > 1 ? shell2 : shell);
        px = x;
        py = y;
    }
    fill_circle(c, 178, 132, 10, shell2);
    // head and stalks
    line(c, 52, 110, 36, 30, 7 + 2 * ow, ink);
    line(c, 78, 110, 92, 28, 7 + 2 * ow, ink);
    line(c, 52, 110, 36, 30, 7, body);
    line(c, 78, 110, 92, 28, 7, body);
    oval(c, 64, 150, 50, 52, body);
    eye(c, 36, 28, 14);
    eye(c, 92, 26, 14);
    smile(c, 64, 160, 22, 12, 4);
    cheeks(c, 64, 152, 32, 9);
    // a little leaf hat
    poly(c, {{52, 100}, {84, 84}, {90, 104}}, rgb(90, 180, 80));
}

}  // namespace

// k indexes the table before the switch is reached, so it must be a valid row. Row 6 is painted by
// the default case.
canvas paint_character(int k) {
    const character_info& ci = characters[k];
    canvas c(ci.w, ci.h, 0);
    switch (k) {
    case 1: paint_zelby(c); break;
    case 2: paint_osko(c); break;
    case 3: paint_mivvel(c); break;
    case 4: paint_drune(c); break;
    case 5: paint_faltz(c); break;
    default: paint_sprondu(c); break;
    }
    // The game loads the pictures masked: keep every visible pixel off pure
    // black and every invisible one fully transparent.
    for (auto& p : c.px) {
        // The top byte is the alpha. Faint edge pixels of alpha 1 to 7 are cleared to zero, while
        // 8 and above count as visible. This pass has to follow the painting, since a later shape
        // could bring such pixels back.
        if ((p >> 24) < 8)
            p = 0;
        else
            p = not_black(p);
    }
    return c;
}
