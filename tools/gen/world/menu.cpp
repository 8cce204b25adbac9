// The menu, options and credits screens: the nine menu buttons (unlit and
// lit), the Wizard with his crystal ball and its glow, the seven comics, and
// the options panel with its on and off badges.
#include <cmath>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

// Shared by the painters below: ink outlines and letters the comics, cream letters the options
// labels and the stress comic's box, and gold trims the Wizard.
const uint32_t ink = rgb(24, 28, 60);
const uint32_t cream = rgb(255, 250, 225);
const uint32_t gold = rgb(240, 196, 70);

// Button i (1..9) of the column: 311 wide, 57 high, 79 apart.
const int button_w = 311, button_h = 57, button_step = 79, column_h = 8 * 79 + 57;
// Slot 0 is only a placeholder, so that the loop's i from 1 to 9 indexes the labels directly.
const char* const button_labels[10] = {"",          "Introduction", "Options",     "Puzzle Book", "Puzzle Notes",
                                       "Game Book", "How to Play",  "How to Win",  "Credits",     "Quit"};

// Both states go through the same geometry and differ only in colours and the lit highlight, so
// button i fills the same rectangle in either file. A step of 79 less a height of 57 leaves 22
// black rows between buttons.
void make_buttons(bool lit) {
    canvas c(button_w, column_h, rgb(0, 0, 0));
    for (int i = 1; i <= 9; i++) {
        // Button 1 starts at row 0 and button 9 at 79 * 8 = 632, so its last row is 688, the last
        // one of the 689 in column_h.
        float y = float(button_step * (i - 1));
        canvas b(button_w, button_h, 0);
        uint32_t edge = lit ? rgb(255, 220, 110) : rgb(90, 84, 110);
        uint32_t top = lit ? rgb(120, 90, 210) : rgb(58, 54, 80);
        uint32_t bottom = lit ? rgb(60, 40, 140) : rgb(36, 34, 52);
        // The whole button is filled with the edge colour first; the face laid over it 3 pixels in
        // leaves that colour showing as a rim. The face's corner radius is 16 - 3 = 13, so the two
        // curves stay parallel.
        fill_round_rect(b, 0, 0, button_w, button_h, 16, edge);
        canvas face(button_w - 6, button_h - 6, 0);
        vertical_gradient(face, 0, 0, float(face.w), float(face.h), top, bottom);
        // The gradient fills a plain rectangle, so the rounded outline is drawn on a second canvas
        // of the same size and only its alpha is used.
        canvas shaped(face.w, face.h, 0);
        fill_round_rect(shaped, 0, 0, float(face.w), float(face.h), 13, rgb(255, 255, 255));
        for (size_t k = 0; k < face.px.size(); k++) {
            uint32_t a = (shaped.px[k] >> 24) & 255;
            // Keeps the gradient's colour in the low 24 bits and takes the top 8, the alpha, from
            // the rounded shape. Index k means the same pixel in both because their sizes are
            // equal.
            face.px[k] = (face.px[k] & 0x00FFFFFFu) | (a << 24);
        }
        blit(b, face, 3, 3);
        if (lit) radial_gradient(b, 40, 28, 36, rgb(255, 250, 200, 150), rgb(255, 250, 200, 0));
        uint32_t label = lit ? rgb(255, 255, 220) : rgb(150, 146, 170);
        // The dark copy goes down first, one pixel right and below, so that the label painted next
        // leaves it visible as a shadow.
        text(b, button_labels[i], button_w / 2.0f + 1, 13, 28, rgb(10, 10, 20, 160), "sans-bold", true);
        text(b, button_labels[i], button_w / 2.0f, 12, 28, label, "sans-bold", true);
        b = hard_mask(b);
        // Moves the finished button to its rows of the column; pixels that are exactly rgb(0, 0,
        // 0) are left to the column's own black. y is a whole number, so int(y) loses nothing.
        for (int py = 0; py < button_h; py++)
            for (int px = 0; px < button_w; px++)
                if (b.at(px, py) != rgb(0, 0, 0)) c.at(px, int(y) + py) = b.at(px, py);
    }
    save_png(c, lit ? "images/menu/buttons.png" : "images/menu/buttons_off.png");
}

// The Wizard, standing, his left hand holding a crystal ball centred on
// (bx, by) of the canvas; `scale` 1 is about 300 pixels tall.
void wizard_figure(canvas& c, float ox, float oy, float s, uint32_t robe, uint32_t hat) {
    // The figure is laid out in its own units, about 21 to 262 across and -30 (hat tip) to 300
    // (hem) down, and painted from back to front, so the order of the calls decides what covers
    // what. The ball is not part of it: make_wizard adds that.
    uint32_t robe_dark = shade(robe, 0.65f), trim = gold, skin = rgb(246, 206, 172), beard = rgb(240, 240, 248);
    // Maps figure units to canvas pixels. With make_wizard's origin (30, 34) and scale 0.88,
    // P(260, 150) becomes (258.8, 166). Lengths and radii elsewhere are multiplied by s alone,
    // without the origin.
    auto P = [&](float x, float y) { return std::pair<float, float>(ox + x * s, oy + y * s); };
    // robe
    fill_polygon(c, {P(120, 90), P(180, 110), P(215, 300), P(25, 300), P(60, 110)}, robe);
    fill_polygon(c, {P(120, 96), P(140, 110), P(150, 300), P(90, 300), P(100, 110)}, robe_dark);
    fill_rect(c, ox + 25 * s, oy + 288 * s, 190 * s, 12 * s, trim);
    // staff in the right hand
    line(c, ox + 30 * s, oy + 70 * s, ox + 38 * s, oy + 300 * s, 6 * s, rgb(120, 80, 40));
    fill_circle(c, ox + 30 * s, oy + 66 * s, 9 * s, rgb(150, 230, 255));
    // arms
    fill_polygon(c, {P(70, 120), P(34, 190), P(52, 200), P(88, 140)}, robe);
    // Painted after the staff, which passes through here, so that the hand seems to grip it.
    fill_circle(c, ox + 40 * s, oy + 196 * s, 10 * s, skin);
    // This sleeve ends without a hand. make_wizard continues it with a forearm that reaches the
    // ball; the comics leave it as it is.
    fill_polygon(c, {P(170, 120), P(260, 150), P(262, 172), P(160, 150)}, robe);
    // face, beard, eyes
    fill_ellipse(c, ox + 120 * s, oy + 84 * s, 30 * s, 33 * s, skin);
    // The beard has to follow the face, whose lower part it covers from y = 90 down. The eyes at y
    // = 78 stay clear of it, and the mouth at y = 89 is painted last so that it is not hidden.
    fill_polygon(c, {P(88, 90), P(152, 90), P(142, 150), P(120, 178), P(98, 150)}, beard);
    fill_ellipse(c, ox + 120 * s, oy + 96 * s, 18 * s, 8 * s, beard);
    fill_circle(c, ox + 108 * s, oy + 78 * s, 4.5f * s, rgb(40, 50, 90));
    fill_circle(c, ox + 132 * s, oy + 78 * s, 4.5f * s, rgb(40, 50, 90));
    // The glints sit 1.5 units right of and above the eye centres, which keeps them wholly inside
    // the 4.5 unit eyes.
    fill_circle(c, ox + 109.5f * s, oy + 76.5f * s, 1.5f * s, rgb(255, 255, 255));
    fill_circle(c, ox + 133.5f * s, oy + 76.5f * s, 1.5f * s, rgb(255, 255, 255));
    fill_ellipse(c, ox + 120 * s, oy + 89 * s, 6 * s, 4.5f * s, rgb(236, 160, 140));
    // hat with stars
    fill_ellipse(c, ox + 120 * s, oy + 56 * s, 60 * s, 12 * s, shade(hat, 0.7f));
    // The tip lies at y = -30, above the origin, so a caller must leave 30 * s pixels free over
    // oy. At scale 0.75 and oy = 110 the tip is at 87.5, inside a comic panel that starts at 64.
    fill_polygon(c, {P(76, 56), P(164, 56), P(140, 10), P(112, -30), P(104, 20)}, hat);
    fill_rect(c, ox + 80 * s, oy + 46 * s, 80 * s, 10 * s, trim);
    // Builds a five-pointed star from ten points 36 degrees apart, alternating between radius r
    // and 0.45 r. The start angle of -90 degrees puts the first point straight up, as y grows
    // downwards: star(118, 30, 8) begins at (118, 22).
    auto star = [&](float x, float y, float r) {
        std::vector<std::pair<float, float>> p;
        for (int k = 0; k < 10; k++) {
            float a = k * 3.14159265f / 5 - 3.14159265f / 2;
            float rr = k % 2 ? r * 0.45f : r;
            p.push_back(P(x + rr * std::cos(a), y + rr * std::sin(a)));
        }
        fill_polygon(c, p, trim);
    };
    // The first two stars lie on the hat and the other three on the robe, so they come after both
    // have been painted.
    star(118, 30, 8);
    star(136, 10, 5);
    star(70, 230, 7);
    star(150, 250, 6);
    star(110, 270, 5);
}

void make_wizard() {
    // Drawn at (18, 47): the ball's centre (391, 268) is (373, 221) here, and
    // the help lines of the books (from (55, 352), about 500 wide) fall on the
    // dark panel below the Wizard.
    // A second panel at the right lies under the menu's buttons and the
    // options, and carries the story's second column.
    const int w = 984, h = 660;
    canvas c(w, h, 0);
    // the panel for the help lines and the story's first column
    // the two panels join into one
    fill_round_rect(c, 20, 296, 544, 318, 24, rgb(40, 36, 70));
    fill_round_rect(c, 514, 0, 466, 656, 24, rgb(40, 36, 70));
    fill_round_rect(c, 26, 302, 532, 306, 20, rgb(24, 26, 52));
    fill_round_rect(c, 520, 6, 454, 644, 20, rgb(24, 26, 52));
    // The noise covers just the inner rectangles, so the 6 pixel rims stay plain.
    add_noise(c, 26, 302, 532, 306, 6, 601, 12);
    add_noise(c, 520, 6, 454, 644, 6, 602, 12);
    // The hem comes to 34 + 300 * 0.88 = 298, just below the left panel's top at 296, so the
    // Wizard stands on its edge. Changing the scale or the origin also moves the sleeve that the
    // next line joins.
    wizard_figure(c, 30, 34, 0.88f, rgb(70, 60, 170), rgb(76, 66, 180));
    // the arm reaching to the ball
    line(c, 250, 170, 318, 222, 18, rgb(70, 60, 170));
    // The same skin colour as in wizard_figure, where it is a local, so the two have to be kept in
    // step. The ball is painted later, which puts the hand behind it.
    fill_circle(c, 322, 226, 10, rgb(246, 206, 172));
    // the stand and the crystal ball
    fill_polygon(c, {{343, 262}, {403, 262}, {413, 282}, {333, 282}}, rgb(160, 110, 40));
    radial_gradient(c, 373, 221, 60, rgb(200, 230, 255, 255), rgb(110, 150, 230, 255));
    ring(c, 373, 221, 60, 3, rgb(230, 240, 255));
    fill_ellipse(c, 352, 198, 14, 8, rgb(255, 255, 255, 180));
    // Applied to the finished picture, so anything added to the drawing has to come before this.
    canvas hard = hard_mask(c);
    save_png(hard, "images/menu/wizard.png");
}

void make_glow() {
    const int w = 130, h = 104;
    canvas c(w, h, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Scales the offsets so that d is 0 at the centre and 1 on the ellipse that just
            // touches the picture's sides. The corners lie beyond 1 and keep the canvas's initial
            // 0.
            float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            // Squaring makes the glow fade quickly and end softly at the rim: halfway out, a is
            // 0.25 and the alpha int(63.75) = 63.
            float a = (1 - d) * (1 - d);
            c.at(x, y) = rgb(255, 236, 140, int(255 * a));
        }
    save_png(c, "images/menu/glow.png");
}

// ---------------------------------------------------------------- comics

struct panel_art {
    std::string caption;
    int kind;
};

// Lines are centred but neither measured nor wrapped here, so the caller must choose w and h to
// suit the words. An empty s2 leaves a single line at the top.
void speech(canvas& c, float x, float y, float w, float h, const std::string& s1, const std::string& s2) {
    fill_round_rect(c, x, y, w, h, 16, rgb(255, 255, 250));
    rect_outline(c, x, y, w, h, 2, ink);
    // The tail starts one pixel above the bubble's bottom and is painted after the outline, so it
    // overlaps the bottom edge. It points down and to the left, ending 26 pixels below the bubble.
    fill_polygon(c, {{x + 30, y + h - 1}, {x + 56, y + h - 1}, {x + 20, y + h + 26}}, rgb(255, 255, 250));
    text(c, s1, x + w / 2, y + 10, 22, ink, "sans-bold", true);
    if (!s2.empty()) text(c, s2, x + w / 2, y + 38, 22, ink, "sans-bold", true);
}

canvas comic_frame(const std::string& title, uint32_t top, uint32_t bottom) {
    canvas c(540, 700, 0);
    fill(c, rgb(250, 246, 232));
    text(c, title, 270, 12, 34, ink, "serif-bold", true);
    // The panels start at y 64 and 382 and end at 364 and 682, both from x 14 to 526. The comics
    // place their figures by these numbers, so moving a panel means moving the art in make_comic.
    for (int k = 0; k < 2; k++) {
        float y = 64.0f + k * 318;
        vertical_gradient(c, 14, y, 512, 300, top, bottom);
        rect_outline(c, 14, y, 512, 300, 3, ink);
    }
    return c;
}

// The name picks the branch and also becomes the file name. It must be one that the chain knows,
// since no branch handles others and the canvas gets its size only from comic_frame.
void make_comic(const std::string& name) {
    canvas c;
    if (name == "lone_ranger") {
        c = comic_frame("The Lone Wizard", rgb(240, 180, 110), rgb(250, 220, 170));
        // The ridge uses the panel's sides, 14 and 526, and its bottom, 364, to stay within the
        // frame; the lower one uses 682. Both come before the Wizard so that he stands in front.
        ridge(c, 14, 526, 300, 30, 0.02f, 3, rgb(200, 130, 80), 364);
        wizard_figure(c, 60, 110, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        // Placed in canvas pixels and not in figure units, so it does not follow the Wizard if he
        // is moved. It has to come after him, as his eyes are at y = 110 + 78 * 0.75 = 168.5.
        fill_rect(c, 130, 168, 80, 14, ink);   // the mask
        speech(c, 260, 90, 250, 70, "Hi-ho! Away", "to the next game!");
        ridge(c, 14, 526, 620, 30, 0.02f, 4, rgb(200, 130, 80), 682);
        fill_circle(c, 420, 460, 50, rgb(255, 220, 120));
        wizard_figure(c, 70, 430, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        speech(c, 270, 400, 240, 70, "Who was that", "masked wizard?");
    } else if (name == "santa") {
        c = comic_frame("A Busy December", rgb(40, 60, 120), rgb(120, 150, 200));
        clouds(c, 4, 14, 70, 512, 120, 61);
        wizard_figure(c, 60, 110, 0.75f, rgb(200, 40, 40), rgb(210, 40, 40));
        fill_ellipse(c, 360, 300, 70, 60, rgb(140, 90, 50));
        speech(c, 250, 90, 260, 70, "Wrong beard,", "same presents!");
        wizard_figure(c, 60, 430, 0.75f, rgb(200, 40, 40), rgb(210, 40, 40));
        // Four boxes with 10 pixels between them, their hues a quarter turn apart: 0, 90, 180 and
        // 270.
        for (int k = 0; k < 4; k++) fill_rect(c, 300.0f + 50 * k, 580, 40, 40, hsv(90.0f * k, 0.6f, 0.9f));
        speech(c, 260, 410, 250, 70, "One game for", "every good player.");
    } else if (name == "query") {
        c = comic_frame("The Big Question", rgb(160, 200, 240), rgb(230, 240, 250));
        wizard_figure(c, 60, 110, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        text(c, "?", 390, 80, 200, rgb(200, 60, 80), "serif-bold", true);
        wizard_figure(c, 60, 430, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        speech(c, 250, 410, 260, 70, "I know the answer...", "what was the question?");
    } else if (name == "coffee") {
        c = comic_frame("Morning Magic", rgb(250, 220, 170), rgb(250, 240, 220));
        wizard_figure(c, 60, 110, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        fill_round_rect(c, 330, 250, 70, 80, 10, rgb(250, 250, 250));
        // The ring's centre is 10 pixels right of the mug's side at x = 400, so its left part
        // merges with the mug and the rest shows as a handle.
        ring(c, 410, 285, 16, 6, rgb(250, 250, 250));
        speech(c, 250, 90, 260, 70, "A spell to wake", "me up? Easy.");
        wizard_figure(c, 60, 430, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        fill_round_rect(c, 330, 570, 70, 80, 10, rgb(250, 250, 250));
        speech(c, 250, 410, 260, 70, "It's called", "coffee.");
    } else if (name == "dog") {
        c = comic_frame("Training Day", rgb(150, 200, 240), rgb(190, 230, 160));
        wizard_figure(c, 40, 110, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        fill_ellipse(c, 400, 320, 50, 28, rgb(180, 130, 80));
        fill_circle(c, 450, 295, 22, rgb(180, 130, 80));
        fill_circle(c, 458, 290, 3, ink);
        speech(c, 250, 90, 200, 60, "Sit!", "");
        wizard_figure(c, 40, 430, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        fill_ellipse(c, 400, 600, 50, 28, rgb(180, 130, 80));
        fill_circle(c, 360, 560, 22, rgb(180, 130, 80));
        speech(c, 240, 410, 270, 70, "He never sits.", "Except on my hat.");
    } else if (name == "bears") {
        c = comic_frame("Three Visitors", rgb(130, 190, 230), rgb(170, 220, 150));
        for (int k = 0; k < 3; k++) {
            // The radii are 30, 24 and 18. Centring each body at 300 - r keeps all three standing
            // on y = 300 whatever their size.
            float x = 300.0f + 70 * k, r = 30.0f - 6 * k;
            fill_circle(c, x, 300 - r, r, rgb(140, 90, 50));
            // The head's lowest point is at 300 - 1.9 r and the body's top at 300 - 2 r, so they
            // overlap slightly at each size. For r = 30 the head is centred at y = 222 with radius
            // 21.
            fill_circle(c, x, 300 - 2.6f * r, r * 0.7f, rgb(140, 90, 50));
        }
        wizard_figure(c, 40, 110, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        speech(c, 250, 80, 260, 70, "Porridge? No,", "but I have games.");
        wizard_figure(c, 40, 430, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        speech(c, 250, 410, 260, 70, "Too easy, too hard...", "this one's just right!");
    } else if (name == "stress" || name == "stress_pic") {
        // Two states of one comic share this branch, so the Wizards, the bubble and the box stay
        // in place when one picture replaces the other.
        bool calm = name == "stress_pic";
        c = comic_frame(calm ? "Much Better" : "A Hard Day", rgb(240, 200, 200), rgb(250, 240, 230));
        wizard_figure(c, 60, 110, 0.75f, rgb(70, 60, 170), rgb(76, 66, 180));
        speech(c, 250, 90, 260, 70, calm ? "Aaah..." : "Too many puzzles!", calm ? "that's better." : "");
        // the panel the player may click: (119, 390) to (309, 535) here
        fill_round_rect(c, 119, 390, 190, 145, 16, calm ? rgb(120, 200, 140) : rgb(230, 90, 90));
        rect_outline(c, 119, 390, 190, 145, 3, ink);
        if (calm) {
            fill_circle(c, 214, 462, 40, rgb(255, 220, 90));
            fill_circle(c, 200, 452, 5, ink);
            fill_circle(c, 228, 452, 5, ink);
            line(c, 196, 476, 232, 476, 4, ink);
        } else {
            text(c, "CLICK", 214, 420, 32, cream, "sans-bold", true);
            text(c, "TO RELAX", 214, 462, 28, cream, "sans-bold", true);
        }
        // Smaller than in the other comics because the box takes the left side: at 0.55 his sleeve
        // ends near x = 484, while at 0.75 it would reach about 536, past the panel's side at 526.
        wizard_figure(c, 340, 430, 0.55f, rgb(70, 60, 170), rgb(76, 66, 180));
    }
    lift_black(c);
    save_png(c, "images/menu/comic/" + name + ".png");
}

// ---------------------------------------------------------------- options

void make_options() {
    // Drawn at (557, 87); the rows' slots are at (602 + 159(c - 1), 159 + 217(r - 1)), 129 x 74.
    const int w = 420, h = 640;
    // Screen positions less (557, 87) give the positions here: the first slot, (602, 159), becomes
    // (45, 72).
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, w, h, 24, rgb(60, 50, 110));
    fill_round_rect(c, 5, 5, w - 10, h - 10, 20, rgb(32, 30, 66));
    const char* labels[3] = {"Sliding scene turns", "Sound effects", "Music"};
    for (int r = 0; r < 3; r++) {
        // The rows come to 72, 289 and 506. The last slot ends at 580, which leaves room for the
        // hint at 604.
        float y = 72.0f + 217 * r;
        text(c, labels[r], w / 2.0f, y - 50, 28, cream, "sans-bold", true);
        for (int col = 0; col < 2; col++) {
            float x = 45.0f + 159 * col;
            fill_round_rect(c, x, y, 129, 74, 14, rgb(56, 54, 80));
            // Dim lettering for a slot without its badge. The badges below have the slot's size
            // and put their text at the same offset, (64.5, 20), in the same size, so a badge laid
            // on a slot covers these letters with its own.
            text(c, col ? "OFF" : "ON", x + 64.5f, y + 20, 30, rgb(120, 116, 150), "sans-bold", true);
        }
    }
    text(c, "Right click to go back", w / 2.0f, h - 36, 20, rgb(200, 196, 230), "sans", true);
    canvas hard = hard_mask(c);
    save_png(hard, "images/options/options.png");

    for (int on = 0; on < 2; on++) {
        canvas b(129, 74, 0);
        // The panel's inner colour, so that the badge's corners outside the rounded shape blend in
        // when it is laid over a slot.
        fill(b, rgb(32, 30, 66));
        uint32_t col = on ? rgb(60, 190, 90) : rgb(210, 70, 60);
        fill_round_rect(b, 0, 0, 129, 74, 14, shade(col, 0.6f));
        // Inset by 4 on each side (129 - 8 = 121, 74 - 8 = 66), which leaves the darker shade as a
        // rim.
        fill_round_rect(b, 4, 4, 121, 66, 11, col);
        radial_gradient(b, 40, 22, 40, rgb(255, 255, 230, 120), rgb(255, 255, 230, 0));
        text(b, on ? "ON" : "OFF", 64.5f, 20, 30, rgb(255, 255, 240), "sans-bold", true);
        lift_black(b);
        save_png(b, on ? "images/options/on.png" : "images/options/off.png");
    }
}

}  // namespace

// The calls share no state and write separate files, so their order does not matter.
GEN_MODULE(menu) {
    make_buttons(false);
    make_buttons(true);
    make_wizard();
    make_glow();
    // Each name must match a branch of make_comic. The stress comic appears twice, once for each
    // state, so seven comics give eight files.
    for (const char* name : {"lone_ranger", "santa", "query", "coffee", "dog", "bears", "stress", "stress_pic"}) make_comic(name);
    make_options();
}
