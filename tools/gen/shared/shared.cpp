// Shared resources: the two fonts, the pointers, the quit dialog, the Wizard,
// the probe pixel, the arrow head, the rainbow strip and the title background.
#include "gen/kit/gen.h"
#include "gen/kit/art.h"
#include "gen/shared/wizard.h"

#include <cmath>

// The Wizard: a friendly robed figure with a pointed hat, beard and staff.
canvas paint_wizard() {
    const int w = 120, h = 160;
    canvas c(w, h, 0);
    uint32_t robe = rgb(70, 60, 170), robe_dark = rgb(44, 36, 120), trim = rgb(240, 200, 70);
    // staff
    line(c, 100, 40, 104, 156, 4, rgb(120, 80, 40));
    radial_gradient(c, 100, 36, 9, rgb(255, 255, 220), rgb(255, 220, 120, 0));
    fill_circle(c, 100, 36, 4.5f, rgb(150, 230, 255));
    // robe
    fill_polygon(c, {{60, 62}, {92, 70}, {106, 156}, {14, 156}, {28, 70}}, robe);
    fill_polygon(c, {{60, 62}, {72, 66}, {80, 156}, {40, 156}, {48, 66}}, robe_dark);
    fill_rect(c, 14, 150, 92, 6, trim);
    // sleeves and hands
    fill_polygon(c, {{32, 74}, {18, 112}, {30, 118}, {44, 84}}, robe);
    fill_polygon(c, {{88, 74}, {100, 100}, {92, 106}, {78, 84}}, robe);
    fill_circle(c, 24, 116, 6, rgb(246, 204, 170));
    fill_circle(c, 98, 102, 6, rgb(246, 204, 170));
    // face and beard
    fill_ellipse(c, 60, 58, 17, 19, rgb(250, 214, 180));
    fill_polygon(c, {{42, 62}, {78, 62}, {72, 96}, {60, 112}, {48, 96}}, rgb(244, 244, 250));
    fill_ellipse(c, 60, 64, 10, 5, rgb(244, 244, 250));
    fill_circle(c, 53, 54, 2.6f, rgb(40, 50, 90));
    fill_circle(c, 67, 54, 2.6f, rgb(40, 50, 90));
    fill_circle(c, 53.8f, 53.2f, 0.9f, rgb(255, 255, 255));
    fill_circle(c, 67.8f, 53.2f, 0.9f, rgb(255, 255, 255));
    fill_ellipse(c, 60, 60, 3.5f, 2.6f, rgb(236, 160, 140));
    line(c, 55, 69, 65, 69, 2, rgb(200, 110, 100));
    // hat
    fill_ellipse(c, 60, 42, 34, 7, robe_dark);
    fill_polygon(c, {{36, 42}, {84, 42}, {70, 14}, {62, 2}, {56, 10}}, robe);
    fill_rect(c, 38, 36, 44, 6, trim);
    auto star = [&](float x, float y, float r) {
        std::vector<std::pair<float, float>> p;
        for (int k = 0; k < 10; k++) {
            float a = k * 3.14159265f / 5 - 3.14159265f / 2;
            float rr = k % 2 ? r * 0.45f : r;
            p.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
        }
        fill_polygon(c, p, trim);
    };
    star(58, 26, 5);
    star(70, 33, 3);
    star(40, 120, 4);
    star(76, 132, 4);
    star(56, 140, 3);
    return c;
}

namespace {

const uint32_t outline_grey = rgb(48, 48, 56);

// The arrow pointer: tip at pixel (0, 0), white with a dark-grey outline on
// a pure-black (masked) background.
void make_pointer() {
    canvas c(32, 32, 0);
    std::vector<std::pair<float, float>> arrow = {
        {0, 0}, {0, 23}, {5.5f, 18}, {9.5f, 27}, {13.5f, 25.5f}, {9.5f, 16.5f}, {17, 16.5f}};
    fill_polygon(c, arrow, outline_grey);
    // the white body, inset by about 1.6 pixels
    std::vector<std::pair<float, float>> body = {
        {1.6f, 3.6f}, {1.6f, 19.2f}, {5.9f, 15.3f}, {10.3f, 25.1f}, {11.8f, 24.5f}, {7.4f, 14.9f}, {13.2f, 14.9f}};
    fill_polygon(c, body, rgb(252, 252, 252));
    // the hot pixel itself must be opaque
    c.at(0, 0) = outline_grey;
    save_bmp(hard_mask(c), "images/pointer.bmp");
}

// A compass rose: eight points in gold and blue inside a thin ring.
void make_rose() {
    const int s = 48;
    canvas c(s, s, 0);
    float cx = s / 2.0f, cy = s / 2.0f;
    // a pale disc behind, so the rose also shows over dark rooms
    fill_circle(c, cx, cy, 17.5f, rgb(250, 246, 232, 120));
    ring(c, cx, cy, 15.5f, 2.2f, rgb(40, 70, 150));
    auto point = [&](float deg, float len, float half, uint32_t a, uint32_t b) {
        float r = deg * 3.14159265f / 180.0f;
        float dx = std::sin(r), dy = -std::cos(r);
        float px = -dy, py = dx;
        fill_polygon(c, {{cx, cy}, {cx + dx * len, cy + dy * len}, {cx + px * half, cy + py * half}}, a);
        fill_polygon(c, {{cx, cy}, {cx + dx * len, cy + dy * len}, {cx - px * half, cy - py * half}}, b);
    };
    for (int k = 0; k < 4; k++) point(45.0f + 90.0f * k, 15.0f, 4.0f, rgb(70, 110, 200), rgb(40, 70, 150));
    for (int k = 0; k < 4; k++) point(90.0f * k, 23.0f, 5.5f, rgb(255, 214, 80), rgb(200, 140, 30));
    fill_circle(c, cx, cy, 3.2f, rgb(250, 245, 230));
    ring(c, cx, cy, 3.2f, 1.0f, rgb(120, 80, 20));
    save_png(c, "images/rose.png");
}

// The quit dialog, drawn at (376, 327): "no" at (41,15)-(122,94), "yes" at
// (151,31)-(229,80), both inclusive.
void make_exit() {
    const int w = 272, h = 114;
    // transparent outside the rounded frame, so its corners show what lies under
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, w, h, 14, rgb(120, 90, 50));
    fill_round_rect(c, 1, 1, w - 2, h - 2, 13, rgb(236, 222, 186));
    fill_round_rect(c, 4, 4, w - 8, h - 8, 11, rgb(250, 240, 212));
    add_noise(c, 4, 4, w - 8, h - 8, 6, 71, 5);

    // NO: a red disc with a white cross and the word
    fill_round_rect(c, 41, 15, 82, 80, 16, rgb(150, 30, 30));
    fill_round_rect(c, 43, 17, 78, 76, 14, rgb(214, 52, 46));
    line(c, 62, 28, 102, 68, 9, rgb(255, 236, 230));
    line(c, 102, 28, 62, 68, 9, rgb(255, 236, 230));
    text(c, "NO", 82, 69, 22, rgb(255, 250, 240), "sans-bold", true);

    // YES: a green button with a tick and the word, both inside the button
    fill_round_rect(c, 151, 31, 79, 50, 12, rgb(28, 110, 44));
    fill_round_rect(c, 153, 33, 75, 46, 10, rgb(60, 170, 72));
    line(c, 160, 57, 166, 64, 4.5f, rgb(240, 255, 236));
    line(c, 166, 64, 177, 45, 4.5f, rgb(240, 255, 236));
    {
        const int size = 19;
        int tw = text_width("YES", size, "sans-bold");
        // centred on the room right of the tick, ending well before x 226
        float x = 202 - tw / 2.0f;
        if (x + tw > 224) x = 224.0f - tw;
        text(c, "YES", x, 44, size, rgb(250, 255, 245), "sans-bold", false);
    }

    text(c, "Quit?", 190, 3, 24, rgb(60, 40, 30), "serif-bold", true);
    text(c, "Esc", 190, 86, 16, rgb(110, 90, 70), "sans", true);
    save_png(c, "images/exit.png");
}

void make_wizard() { save_png(paint_wizard(), "images/wizard0.png"); }

// The arrow head of a thick line: points down (+y), centred.
void make_triangle() {
    canvas c(20, 20, 0);
    fill_polygon(c, {{1, 3}, {19, 3}, {10, 19}}, rgb(255, 0, 0));
    save_png(c, "images/triangle.png");
}

void make_rainbow() {
    const int w = 220, h = 20;
    canvas c(w, h, 0);
    for (int x = 0; x < w; x++) {
        // hue from red (0) to violet (about 280 degrees)
        float hue = 280.0f * x / (w - 1);
        uint32_t col = hsv(hue, 0.95f, 1.0f);
        for (int y = 0; y < h; y++) c.at(x, y) = col;
    }
    save_bmp(c, "images/rainbow.bmp");
}

// The island at dusk behind the title, the character choice, the menu, the
// books, the credits and the quit dialog. Kept dark and quiet so that the
// cream text and white outlines drawn over it read well.
void make_title_background() {
    const uint32_t night = rgb(22, 28, 54);
    canvas c(1024, 768, night);
    vertical_gradient(c, 0, 0, 1024, 300, rgb(14, 20, 50), rgb(32, 38, 84));
    vertical_gradient(c, 0, 300, 1024, 170, rgb(32, 38, 84), rgb(84, 66, 110));
    // stars, thinning towards the horizon
    {
        gen_rng r(311);
        for (int i = 0; i < 170; i++) {
            float x = r.uniform(0, 1024), y = 400 * std::pow(r.uniform(0, 1), 1.4f);
            int a = int(200 * (1 - y / 430));
            fill_circle(c, x, y, r.uniform(0.6f, 1.3f), rgb(232, 234, 255, a));
        }
        for (int i = 0; i < 9; i++) {
            float x = r.uniform(0, 1024), y = r.uniform(10, 250);
            radial_gradient(c, x, y, 6, rgb(230, 236, 255, 150), rgb(200, 210, 255, 0));
            fill_circle(c, x, y, 1.4f, rgb(250, 250, 255));
        }
    }
    // the moon, low and soft
    radial_gradient(c, 800, 170, 150, rgb(190, 200, 255, 70), rgb(120, 130, 200, 0));
    fill_circle(c, 800, 170, 34, rgb(238, 236, 218));
    fill_circle(c, 788, 160, 7, rgb(222, 220, 204));
    fill_circle(c, 812, 184, 5, rgb(224, 222, 206));
    fill_circle(c, 806, 156, 4, rgb(226, 224, 208));
    clouds(c, 6, 0, 80, 1024, 220, 301, rgb(70, 74, 122, 120));
    // far hills
    ridge(c, 0, 1024, 440, 60, 0.006f, 7, rgb(46, 46, 92), 470);
    // sea, with a quiet path of moonlight
    vertical_gradient(c, 0, 460, 1024, 308, rgb(30, 44, 94), rgb(10, 18, 44));
    sea_glints(c, 0, 470, 1024, 298, 303, rgb(150, 170, 230, 30));
    {
        gen_rng r(304);
        for (int i = 0; i < 140; i++) {
            float t = std::pow(r.uniform(0, 1), 1.3f);
            float y = 468 + 300 * t, spread = 30 + 120 * t;
            float x = 800 + r.uniform(-spread, spread), len = 8 + 34 * t;
            line(c, x - len / 2, y, x + len / 2, y, 1.2f + 1.6f * t, rgb(220, 226, 255, 70));
        }
    }
    // the island, painted and then sunk into the dusk
    {
        canvas island(1024, 768, 0);
        fill_ellipse(island, 330, 560, 300, 70, rgb(226, 204, 140));
        hill(island, 330, 550, 250, 150, rgb(70, 150, 70));
        hill(island, 230, 545, 140, 110, rgb(60, 130, 60));
        // a curved shore line over the hills' flat feet
        fill_ellipse(island, 330, 553, 268, 12, rgb(226, 204, 140));
        fill_ellipse(island, 92, 550, 44, 18, rgb(226, 204, 140));
        fill_ellipse(island, 570, 552, 44, 16, rgb(226, 204, 140));
        add_noise(island, 30, 390, 600, 250, 10, 305, 30);
        add_noise(island, 30, 390, 600, 250, 4, 306, 3);
        palm(island, 480, 548, 150, 1.0f);
        palm(island, 200, 540, 110, -1.0f);
        house(island, 350, 470, 70, 50, rgb(236, 222, 200), rgb(180, 70, 50));
        // the little boat
        fill_polygon(island, {{700, 620}, {790, 620}, {775, 640}, {712, 640}}, rgb(140, 70, 40));
        line(island, 745, 620, 745, 560, 3, rgb(90, 60, 40));
        fill_polygon(island, {{748, 562}, {748, 614}, {784, 614}}, rgb(250, 250, 240));
        for (auto& p : island.px)
            if (p >> 24) p = (p & 0xFF000000u) | (mix(p, rgb(36, 32, 64), 0.6f) & 0xFFFFFFu);
        blit(c, island, 0, 0);
    }
    // warm lit windows and the boat's lantern
    for (float wx : {358.4f, 397.6f}) {
        radial_gradient(c, wx + 6, 488, 22, rgb(255, 200, 110, 90), rgb(255, 180, 90, 0));
        fill_rect(c, wx, 482.5f, 12, 12.5f, rgb(255, 214, 130));
    }
    radial_gradient(c, 790, 616, 20, rgb(255, 200, 110, 110), rgb(255, 180, 90, 0));
    fill_circle(c, 790, 616, 2.6f, rgb(255, 226, 150));
    // (the title screen draws the name itself, over this picture)
    lift_black(c);
    save_png(c, "images/title/bgd.png");
}

}   // namespace

GEN_MODULE(shared) {
    copy_system_file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", "fonts/Arial.ttf");
    // The big font must fit the longest 72-pixel line ("GAMES or Game
    // Location Clues", 28 characters) inside the 1024-pixel screen.
    copy_system_file("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf", "fonts/Tahoma.ttf");
    make_pointer();
    make_rose();
    make_exit();
    make_wizard();
    canvas white(1, 1, rgb(255, 255, 255));
    save_bmp(white, "images/white.bmp");
    make_triangle();
    make_rainbow();
    make_title_background();
}
