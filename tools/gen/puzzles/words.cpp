// The words puzzle: the background with its ring of 26 letter tiles, the
// gilt frame round the clue, and the sixteen clue pictures, each two things
// side by side whose names make the compound word.
#include <cmath>
#include <functional>
#include <string>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "puzzles/words_layout.h"

namespace {

// Screen y grows downwards, so with the sines below the angles from PI to 2 PI lie above the
// centre.
constexpr float PI = 3.14159265f;

void paint_background(canvas& c) {
    vertical_gradient(c, 0, 0, 1024, 768, rgb(60, 92, 120), rgb(30, 50, 76));
    add_noise(c, 0, 0, 1024, 768, 12, 2123);
    // Three nested discs around the screen's centre. The largest leaves 384 - 372 = 12 pixels at
    // top and bottom.
    fill_circle(c, 512, 384, 372, rgb(100, 70, 40));
    fill_circle(c, 512, 384, 362, rgb(150, 110, 66));
    fill_circle(c, 512, 384, 300, rgb(120, 86, 50));
    // The index is also the letter, 0 for A and 25 for Z, so words_ring has to list its 26 places
    // in alphabetical order.
    for (int k = 0; k < 26; k++) {
        float x = float(words_ring[k][0]), y = float(words_ring[k][1]);
        // Shadow, rim and face go from back to front. The face is 4 smaller in radius, and that
        // difference is the visible rim.
        fill_circle(c, x + 3, y + 4, 27, rgb(30, 20, 10, 120));
        fill_circle(c, x, y, 27, rgb(120, 80, 30));
        fill_circle(c, x, y, 23, rgb(250, 236, 200));
        text(c, std::string(1, char('A' + k)), x, y - 19, 34, rgb(60, 40, 120), "serif-bold", true);
    }
}

canvas paint_frame() {
    // 20 pixels of frame on each side of a clue picture.
    const int w = words_picture_w + 40, h = words_picture_h + 40;
    // Starts as opaque black, which remains in the four corners that the rounded rectangle does
    // not reach.
    canvas c(w, h, rgb(0, 0, 0));
    fill_round_rect(c, 0, 0, w, h, 8, rgb(150, 110, 30));
    fill_round_rect(c, 4, 4, w - 8, h - 8, 6, rgb(220, 180, 70));
    fill_round_rect(c, 10, 10, w - 20, h - 20, 4, rgb(170, 126, 40));
    for (int y = 20; y < h - 20; y++)
        for (int x = 20; x < w - 20; x++) c.at(x, y) = rgb(0, 0, 0);
    // Colours other than pure black go through not_black, while the opening and the corners keep
    // exactly 0. The test ignores alpha. Paint the opening after this loop, or fill it with
    // another colour, and the difference between frame and opening is no longer guaranteed.
    for (auto& p : c.px)
        if ((p & 0xFFFFFF) != 0) p = not_black(p);
    return c;
}

// ---------------------------------------------------------------- the things on the clues
// Each draws one thing centred on (x, y), about 170 pixels across.
using motif = std::function<void(canvas&, float, float)>;

// The dark shade shared by several motifs for outlines, eyes, wheels and nails.
const uint32_t ink = rgb(60, 44, 30);

void arch(canvas& c, float x, float y) {
    fill_rect(c, x - 70, y - 20, 40, 100, rgb(180, 150, 120));
    fill_rect(c, x + 30, y - 20, 40, 100, rgb(180, 150, 120));
    // Thirteen discs along the upper half circle, from the left pillar's middle to the right
    // one's. They are about 13 pixels apart with a radius of 20, so they merge into a band; k = 6
    // is the top, at y - 70.
    for (int k = 0; k <= 12; k++) {
        float a = PI + k * PI / 12;
        fill_circle(c, x + 50 * std::cos(a), y - 20 + 50 * std::sin(a), 20, rgb(190, 160, 128));
    }
    fill_rect(c, x - 80, y + 80, 160, 10, rgb(120, 100, 80));
}
void bishop(canvas& c, float x, float y) {
    fill_ellipse(c, x, y - 50, 22, 32, rgb(240, 236, 226));
    fill_circle(c, x, y - 88, 8, rgb(240, 236, 226));
    line(c, x - 6, y - 64, x + 10, y - 40, 4, ink);
    fill_polygon(c, {{x - 18, y - 20}, {x + 18, y - 20}, {x + 30, y + 60}, {x - 30, y + 60}}, rgb(240, 236, 226));
    fill_round_rect(c, x - 48, y + 56, 96, 26, 8, rgb(220, 214, 200));
    // The collar is painted last to cover the joint between head and body.
    fill_ellipse(c, x, y - 20, 30, 8, rgb(200, 194, 180));
}
void basket(canvas& c, float x, float y) {
    // A whole ring is drawn for the handle, and the basket's body then hides its lower half.
    ring(c, x, y - 10, 60, 8, rgb(150, 100, 40));
    fill_polygon(c, {{x - 80, y - 10}, {x + 80, y - 10}, {x + 60, y + 80}, {x - 60, y + 80}}, rgb(190, 130, 60));
    // The staves lean inwards with the sides: spaced 20 at the rim and 15 at the foot, so the
    // outermost goes from 60 to 45.
    for (int k = -3; k <= 3; k++) line(c, x + k * 20, y - 10, x + k * 15, y + 80, 3, rgb(140, 90, 36));
    // Each lower row starts 5 further in on both sides, which keeps the weave close to the
    // tapering outline.
    for (int k = 0; k < 4; k++) line(c, x - 76 + k * 5, y + 12 + k * 22, x + 76 - k * 5, y + 12 + k * 22, 3, rgb(140, 90, 36));
}
void ball(canvas& c, float x, float y) {
    fill_circle(c, x, y, 70, rgb(230, 120, 40));
    line(c, x - 70, y, x + 70, y, 4, ink);
    line(c, x, y - 70, x, y + 70, 4, ink);
    ring(c, x - 70, y, 50, 4, ink);
    ring(c, x + 70, y, 50, 4, ink);
}
void head(canvas& c, float x, float y) {
    fill_ellipse(c, x, y, 55, 70, rgb(240, 200, 160));
    // The hair is a flat ellipse over the top of the face, so it must follow the face.
    fill_ellipse(c, x, y - 50, 58, 30, rgb(120, 70, 30));
    fill_circle(c, x - 20, y - 5, 7, ink);
    fill_circle(c, x + 20, y - 5, 7, ink);
    line(c, x - 20, y + 35, x + 20, y + 35, 5, rgb(180, 60, 60));
}
void bulb(canvas& c, float x, float y) {
    // The glow goes first, so that glass and socket stand sharp in front of it.
    radial_gradient(c, x, y - 20, 90, rgb(255, 250, 180, 200), rgb(255, 250, 180, 0));
    fill_circle(c, x, y - 20, 50, rgb(255, 230, 90));
    fill_rect(c, x - 22, y + 25, 44, 40, rgb(160, 160, 170));
    for (int k = 0; k < 3; k++) line(c, x - 22, y + 33 + k * 11, x + 22, y + 33 + k * 11, 3, rgb(100, 100, 110));
}
void axe(canvas& c, float x, float y) {
    line(c, x - 50, y + 70, x + 40, y - 60, 12, rgb(140, 90, 40));
    fill_polygon(c, {{x + 20, y - 80}, {x + 75, y - 50}, {x + 60, y + 5}, {x + 30, y - 30}}, rgb(170, 176, 190));
    // The block of wood comes after the handle and hides its lower end.
    fill_rect(c, x - 80, y + 60, 110, 30, rgb(150, 100, 50));
}
void stick(canvas& c, float x, float y) {
    line(c, x - 60, y + 60, x + 60, y - 60, 12, rgb(130, 84, 40));
    line(c, x + 10, y - 10, x + 40, y - 10, 7, rgb(130, 84, 40));
    fill_ellipse(c, x + 48, y - 14, 12, 8, rgb(90, 160, 60));
}
void butter(canvas& c, float x, float y) {
    fill_ellipse(c, x, y + 40, 90, 22, rgb(220, 220, 230));
    // The three visible sides of the block reuse the corner (x - 40, y), where they meet, so
    // moving it means editing each of them.
    fill_polygon(c, {{x - 60, y + 30}, {x + 40, y + 30}, {x + 60, y}, {x - 40, y}}, rgb(250, 224, 110));
    fill_polygon(c, {{x - 60, y + 30}, {x - 40, y}, {x - 40, y - 30}, {x - 60, y}}, rgb(236, 200, 80));
    fill_polygon(c, {{x - 40, y - 30}, {x + 60, y - 30}, {x + 60, y}, {x - 40, y}}, rgb(255, 236, 140));
}
void fly(canvas& c, float x, float y) {
    // The wings are slightly see-through and lie under the body, which covers the place where they
    // overlap.
    fill_ellipse(c, x - 30, y - 30, 40, 26, rgb(200, 220, 240, 180));
    fill_ellipse(c, x + 30, y - 30, 40, 26, rgb(200, 220, 240, 180));
    fill_ellipse(c, x, y + 5, 22, 40, rgb(50, 50, 60));
    fill_circle(c, x, y - 40, 18, rgb(50, 50, 60));
    fill_circle(c, x - 9, y - 44, 7, rgb(180, 30, 30));
    fill_circle(c, x + 9, y - 44, 7, rgb(180, 30, 30));
}
void cart(canvas& c, float x, float y) {
    fill_rect(c, x - 80, y - 30, 140, 60, rgb(170, 110, 50));
    line(c, x + 60, y, x + 95, y - 20, 6, rgb(120, 80, 40));
    fill_circle(c, x - 45, y + 45, 26, ink);
    fill_circle(c, x + 30, y + 45, 26, ink);
    // The hubs share the centres of the wheels above; move a wheel and its hub together.
    fill_circle(c, x - 45, y + 45, 10, rgb(180, 150, 100));
    fill_circle(c, x + 30, y + 45, 10, rgb(180, 150, 100));
}
void wheel(canvas& c, float x, float y) {
    ring(c, x, y, 72, 14, rgb(120, 80, 40));
    for (int k = 0; k < 8; k++) {
        // Eight spokes, 45 degrees apart. The hub drawn after the loop covers the point where they
        // cross.
        float a = k * PI / 4;
        line(c, x, y, x + 66 * std::cos(a), y + 66 * std::sin(a), 6, rgb(150, 100, 50));
    }
    fill_circle(c, x, y, 14, rgb(90, 60, 30));
}
void cork(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 36, y - 60}, {x + 36, y - 60}, {x + 28, y + 60}, {x - 28, y + 60}}, rgb(200, 150, 90));
    fill_ellipse(c, x, y - 60, 36, 10, rgb(220, 176, 116));
    // A generator of its own with a fixed seed keeps the specks the same from run to run, whatever
    // else is painted. The ranges stay inside the narrow lower end of the cork: 24 + 3 against a
    // half width of about 28.
    gen_rng r(77);
    for (int k = 0; k < 18; k++) fill_circle(c, x + r.uniform(-24, 24), y + r.uniform(-50, 55), 3, rgb(160, 110, 60));
}
void screw(canvas& c, float x, float y) {
    fill_ellipse(c, x, y - 70, 36, 12, rgb(170, 176, 190));
    fill_rect(c, x - 14, y - 66, 28, 130, rgb(170, 176, 190));
    // The thread is seven slanted strokes, each 10 lower on the right, which stick out 4 pixels
    // beyond the shaft on both sides.
    for (int k = 0; k < 7; k++) line(c, x - 18, y - 50 + k * 18, x + 18, y - 40 + k * 18, 4, rgb(110, 116, 130));
    fill_polygon(c, {{x - 14, y + 62}, {x + 14, y + 62}, {x, y + 86}}, rgb(150, 156, 170));
    line(c, x - 22, y - 70, x + 22, y - 70, 4, rgb(90, 96, 110));
}
void cross(canvas& c, float x, float y) {
    fill_rect(c, x - 16, y - 75, 32, 150, rgb(200, 40, 40));
    fill_rect(c, x - 60, y - 35, 120, 32, rgb(200, 40, 40));
}
void road(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 30, y - 80}, {x + 30, y - 80}, {x + 85, y + 80}, {x - 85, y + 80}}, rgb(90, 90, 96));
    // The dashes widen towards the viewer and stay centred: the first is 8 wide from x - 4, the
    // last 14 wide from x - 7.
    for (int k = 0; k < 4; k++) fill_rect(c, x - 4 - k, y - 70 + k * 40, 8 + 2 * k, 22, rgb(250, 240, 200));
}
void court(canvas& c, float x, float y) {
    fill_rect(c, x - 85, y - 60, 170, 120, rgb(90, 160, 80));
    rect_outline(c, x - 80, y - 55, 160, 110, 4, rgb(250, 250, 250));
    line(c, x, y - 55, x, y + 55, 4, rgb(250, 250, 250));
    line(c, x - 80, y - 25, x + 80, y - 25, 3, rgb(250, 250, 250));
    line(c, x - 80, y + 25, x + 80, y + 25, 3, rgb(250, 250, 250));
    // The net is see-through and goes over the finished court, so the lines remain visible beneath
    // it.
    fill_rect(c, x - 3, y - 70, 6, 140, rgb(60, 60, 60, 160));
}
void ship(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 85, y + 20}, {x + 85, y + 20}, {x + 60, y + 60}, {x - 60, y + 60}}, rgb(140, 70, 40));
    line(c, x, y + 20, x, y - 85, 6, rgb(110, 70, 40));
    // The sails start 4 pixels to either side of the mast, which leaves it showing between them.
    fill_polygon(c, {{x + 4, y - 80}, {x + 64, y}, {x + 4, y}}, rgb(250, 246, 236));
    fill_polygon(c, {{x - 4, y - 70}, {x - 54, y}, {x - 4, y}}, rgb(240, 236, 220));
    line(c, x - 90, y + 70, x + 90, y + 70, 6, rgb(80, 140, 200));
}
void fork(canvas& c, float x, float y) {
    fill_rect(c, x - 8, y - 10, 16, 95, rgb(180, 186, 196));
    fill_round_rect(c, x - 32, y - 40, 64, 34, 10, rgb(180, 186, 196));
    // Four prongs 18 apart span -30 to +32. They end at y - 35, 5 pixels inside the fork's head,
    // so no gap opens between them.
    for (int k = 0; k < 4; k++) fill_rect(c, x - 30 + k * 18, y - 95, 8, 60, rgb(180, 186, 196));
}
void lift(canvas& c, float x, float y) {
    fill_rect(c, x - 60, y - 80, 120, 160, rgb(170, 176, 190));
    fill_rect(c, x - 52, y - 60, 50, 135, rgb(120, 126, 140));
    fill_rect(c, x + 2, y - 60, 50, 135, rgb(120, 126, 140));
    fill_polygon(c, {{x, y - 100}, {x - 20, y - 78}, {x + 20, y - 78}}, rgb(250, 200, 60));
    fill_rect(c, x - 26, y - 76, 52, 12, rgb(250, 200, 60, 0));
}
void space(canvas& c, float x, float y) {
    fill_round_rect(c, x - 85, y - 85, 170, 170, 20, rgb(20, 24, 60));
    gen_rng r(2125);
    // Dots reach at most 78 + 3 = 81 from the centre and so stay within the 85 of the night
    // square. The planet comes later and covers those behind it.
    for (int k = 0; k < 30; k++) fill_circle(c, x + r.uniform(-78, 78), y + r.uniform(-78, 78), r.uniform(1, 3), rgb(255, 255, 230));
    fill_circle(c, x + 20, y + 10, 36, rgb(200, 140, 80));
    ring(c, x + 20, y + 10, 50, 5, rgb(230, 200, 150));
}
void star(canvas& c, float x, float y) {
    std::vector<std::pair<float, float>> p;
    for (int k = 0; k < 10; k++) {
        // Ten corners, 36 degrees apart, switch between radius 80 for even k and 32 for odd k.
        // Starting at -PI / 2 points the first tip straight up, at (x, y - 80).
        float a = -PI / 2 + k * PI / 5, rr = k % 2 ? 32 : 80;
        p.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    fill_polygon(c, p, rgb(250, 210, 40));
}
void jewel_ring(canvas& c, float x, float y) {
    ring(c, x, y + 20, 55, 14, rgb(230, 190, 60));
    // The stone follows the band because its lower tip, at y - 26, overlaps the top of the band.
    fill_polygon(c, {{x, y - 80}, {x + 26, y - 50}, {x, y - 26}, {x - 26, y - 50}}, rgb(140, 220, 250));
}
void honey(canvas& c, float x, float y) {
    fill_ellipse(c, x, y + 10, 70, 66, rgb(230, 160, 40));
    fill_rect(c, x - 46, y - 66, 92, 22, rgb(200, 130, 30));
    text(c, "", x, y, 10, ink);
    fill_ellipse(c, x - 20, y - 36, 26, 14, rgb(255, 200, 60));
    fill_ellipse(c, x - 24, y - 14, 12, 26, rgb(255, 200, 60));
}
void moon(canvas& c, float x, float y) {
    fill_circle(c, x, y, 72, rgb(250, 240, 170));
    fill_circle(c, x + 40, y - 20, 64, rgb(255, 255, 255, 0));
    for (int yy = int(y - 90); yy < int(y + 90); yy++)
        for (int xx = int(x - 90); xx < int(x + 90); xx++) {
            // Cuts the crescent by writing night blue over a disc of radius 60 around (x + 38, y -
            // 18), on the paper beside the moon as well. Pixels are set directly here, so the
            // coordinates are checked against the canvas first.
            float dx = xx - (x + 38), dy = yy - (y - 18);
            if (dx * dx + dy * dy < 60 * 60 && xx >= 0 && yy >= 0 && xx < c.w && yy < c.h) c.at(xx, yy) = rgb(20, 30, 70);
        }
}
void driver(canvas& c, float x, float y) {
    ring(c, x, y, 70, 14, rgb(60, 60, 66));
    fill_circle(c, x, y, 16, rgb(80, 80, 90));
    line(c, x - 64, y, x + 64, y, 12, rgb(70, 70, 78));
    line(c, x, y, x, y + 64, 12, rgb(70, 70, 78));
}
void plank(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 90, y + 10}, {x + 80, y - 40}, {x + 90, y - 20}, {x - 80, y + 30}}, rgb(190, 140, 80));
    line(c, x - 80, y + 16, x + 80, y - 30, 2, rgb(150, 100, 50));
    fill_circle(c, x - 60, y + 10, 4, ink);
    fill_circle(c, x + 60, y - 26, 4, ink);
}
void crown(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 70, y + 40}, {x - 80, y - 40}, {x - 35, y}, {x, y - 60}, {x + 35, y}, {x + 80, y - 40},
                     {x + 70, y + 40}},
                 rgb(250, 200, 50));
    fill_rect(c, x - 70, y + 30, 140, 20, rgb(220, 160, 30));
    // The stones sit at y + 40, the middle of the band, which runs from y + 30 to y + 50.
    fill_circle(c, x, y + 40, 9, rgb(200, 30, 50));
    fill_circle(c, x - 40, y + 40, 7, rgb(40, 120, 200));
    fill_circle(c, x + 40, y + 40, 7, rgb(40, 160, 80));
}
void sand(canvas& c, float x, float y) {
    fill_ellipse(c, x, y + 50, 90, 60, rgb(230, 200, 130));
    // Seeded on its own, so the grains fall in the same places at each run.
    gen_rng r(2126);
    for (int k = 0; k < 80; k++) fill_circle(c, x + r.uniform(-70, 70), y + r.uniform(10, 80), 1.6f, rgb(190, 160, 100));
    line(c, x - 20, y + 40, x + 30, y - 60, 5, rgb(200, 60, 40));   // a spade in the pile
    fill_polygon(c, {{x + 20, y - 60}, {x + 50, y - 50}, {x + 44, y - 86}}, rgb(220, 80, 60));
}
void paper(canvas& c, float x, float y) {
    fill_polygon(c, {{x - 60, y - 80}, {x + 40, y - 80}, {x + 60, y - 60}, {x + 60, y + 80}, {x - 60, y + 80}},
                 rgb(250, 250, 244));
    // The sheet's outline already leaves out this corner; the darker triangle along the cut looks
    // like the paper folded over.
    fill_polygon(c, {{x + 40, y - 80}, {x + 40, y - 60}, {x + 60, y - 60}}, rgb(210, 210, 200));
    for (int k = 0; k < 6; k++) line(c, x - 44, y - 50 + k * 22, x + 44, y - 50 + k * 22, 2, rgb(160, 180, 220));
}

// The left thing and the right thing, in the order in which their names are read. Plain functions
// convert to motif, so a new clue needs no more than two names in the list.
struct clue {
    motif a, b;
};

canvas paint_clue(const clue& q, int n) {
    canvas c(words_picture_w, words_picture_h);
    vertical_gradient(c, 0, 0, float(c.w), float(c.h), rgb(250, 244, 224), rgb(226, 214, 180));
    add_noise(c, 0, 0, float(c.w), float(c.h), 8, 2130 + n, 5);
    // The centres are 228 apart, and 232, the middle of the plus sign, lies halfway. A motif
    // reaching 90 to each side ends at 208 and starts at 256, clear of the plus sign's 218 to 246;
    // a much wider one would run into it.
    q.a(c, 118, 174);
    q.b(c, 346, 174);
    line(c, 218, 174, 246, 174, 7, rgb(110, 80, 50));
    line(c, 232, 160, 232, 188, 7, rgb(110, 80, 50));
    lift_black(c);
    return c;
}

}  // namespace

GEN_MODULE(words) {
    canvas bgd(1024, 768);
    paint_background(bgd);
    lift_black(bgd);
    save_png(bgd, "images/words/bgd.png");
    // Has to be a lossless format: JPEG would blur the edge of the pure black opening and shift
    // its colour.
    save_png(paint_frame(), "images/words/frame.png");
    // The position in this list decides the file number, so clue 1 is arch and bishop,
    // "archbishop". Inserting or reordering pairs renumbers the pictures after them. A motif may
    // serve twice, as ship and screw do.
    const clue clues[16] = {
        {arch, bishop}, {basket, ball}, {head, bulb},    {axe, stick},   {butter, fly},  {cart, wheel},
        {cork, screw},  {cross, road},  {court, ship},   {fork, lift},   {space, ship},  {star, jewel_ring},
        {honey, moon},  {screw, driver}, {plank, crown}, {sand, paper},
    };
    // Files count from 1 and the array from 0, hence n - 1. The clues are opaque and softly
    // shaded, so JPEG suits them.
    for (int n = 1; n <= 16; n++) save_jpg(paint_clue(clues[n - 1], n), "images/words/" + std::to_string(n) + ".jpg");
}
