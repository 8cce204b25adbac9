// The senet board: a painted horseshoe track of 29 squares on a wooden
// table, the safe squares 26 and 28, the trapdoor on 27 and its landing on
// 15, the bearing-off point; the trapdoor sign, the two kinds of piece and
// the two target markers.
#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/senet_layout.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

void star(canvas& c, float cx, float cy, float r, uint32_t colour) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 10; k++) {
        float a = (k * 36 - 90) * 3.14159265f / 180, rr = (k % 2 ? 0.45f : 1.0f) * r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(c, pts, colour);
}

void arrow_down(canvas& c, float cx, float cy, float s, uint32_t colour) {
    fill_rect(c, cx - s * 0.15f, cy - s * 0.5f, s * 0.3f, s * 0.5f, colour);
    fill_polygon(c, {{cx - s * 0.4f, cy}, {cx + s * 0.4f, cy}, {cx, cy + s * 0.5f}}, colour);
}

void make_board() {
    canvas c(1024, 768);
    // a dark wooden table with a lighter inlaid field
    vertical_gradient(c, 0, 0, 1024, 768, rgb(120, 72, 40), rgb(86, 50, 28));
    add_noise(c, 0, 0, 1024, 768, 14, 4101, 12);
    for (int k = 0; k < 40; k++) {   // wood grain
        float y = 10 + k * 19.0f;
        line(c, 0, y, 1024, y + 6 * std::sin(k * 0.7f), 1.2f, rgb(70, 40, 22, 90));
    }
    fill_round_rect(c, 180, 160, 664, 450, 40, rgb(196, 160, 110, 120));
    // the track: a band joining the squares, then the squares themselves
    for (int i = 1; i < senet_squares; i++)
        line(c, senet_points[i][0], senet_points[i][1], senet_points[i + 1][0], senet_points[i + 1][1], 58,
             rgb(70, 44, 24));
    line(c, senet_points[29][0], senet_points[29][1], senet_points[30][0], senet_points[30][1], 40, rgb(70, 44, 24));
    for (int i = 1; i <= senet_squares; i++) {
        float x = senet_points[i][0], y = senet_points[i][1];
        uint32_t tile = i % 2 ? rgb(232, 206, 150) : rgb(214, 182, 124);
        if (i == senet_safe1 || i == senet_safe2) tile = rgb(150, 200, 140);
        if (i == senet_trapdoor) tile = rgb(120, 90, 70);
        if (i == senet_landing) tile = rgb(200, 170, 210);
        fill_round_rect(c, x - 32, y - 32, 64, 64, 9, rgb(60, 36, 20));
        fill_round_rect(c, x - 29, y - 29, 58, 58, 7, tile);
        fill_round_rect(c, x - 29, y - 29, 58, 10, 5, mix(tile, rgb(255, 255, 255), 0.3f));
        text(c, std::to_string(i), x - 26, y - 27, 13, rgb(90, 60, 35), "sans-bold");
        if (i == senet_safe1 || i == senet_safe2) star(c, x + 4, y + 6, 16, rgb(250, 230, 120));
        if (i == senet_trapdoor) {
            fill_rect(c, x - 18, y - 12, 36, 30, rgb(50, 34, 24));
            line(c, x - 18, y + 3, x + 18, y + 3, 2, rgb(150, 110, 80));
            arrow_down(c, x + 4, y + 2, 22, rgb(240, 200, 120));
        }
        if (i == senet_landing) ring(c, x + 3, y + 5, 15, 4, rgb(150, 90, 170));
    }
    // the bearing-off point
    float ox = senet_points[30][0], oy = senet_points[30][1];
    fill_circle(c, ox, oy, 34, rgb(60, 36, 20));
    fill_circle(c, ox, oy, 30, rgb(220, 190, 90));
    text(c, "OFF", ox, oy - 11, 20, rgb(90, 50, 20), "sans-bold", true);
    // the key to the board, inside the horseshoe
    const uint32_t ink = rgb(70, 40, 20);
    text(c, "Bear off all four pieces to win", 512, 200, 26, ink, "serif-bold", true);
    star(c, 300, 470, 12, rgb(250, 230, 120));
    text(c, "safe squares 26 and 28", 318, 460, 18, ink, "serif");
    text(c, "27 drops a piece to 15", 318, 490, 18, ink, "serif");
    text(c, "when 15 is free", 318, 512, 18, ink, "serif");
    // dice plates: never pure black, the dice keep a masked copy of them
    fill_round_rect(c, senet_player_die_x - 4, senet_die_y - 4, 108, 108, 12, rgb(60, 36, 20));
    fill_round_rect(c, senet_wizard_die_x - 4, senet_die_y - 4, 108, 108, 12, rgb(60, 36, 20));
    text(c, "You", senet_player_die_x + 50, 118, 18, rgb(240, 230, 200), "sans-bold", true);
    text(c, "Wizard", senet_wizard_die_x + 50, 118, 18, rgb(240, 230, 200), "sans-bold", true);
    lift_black(c, 16);
    save_png(c, "images/senet/bgd.png");
}

// A piece: a rounded cone with a knob, of the side's colour.
canvas piece(uint32_t colour) {
    canvas c(56, 60, 0);
    fill_ellipse(c, 30, 50, 24, 8, rgb(20, 10, 5, 120));
    fill_polygon(c, {{8, 48}, {48, 48}, {36, 14}, {20, 14}}, shade(colour, 0.75f));
    fill_polygon(c, {{12, 46}, {30, 46}, {26, 16}, {22, 16}}, colour);
    fill_ellipse(c, 28, 48, 20, 6, shade(colour, 0.6f));
    fill_circle(c, 28, 12, 9, colour);
    fill_circle(c, 25, 9, 3.5f, mix(colour, rgb(255, 255, 255), 0.6f));
    lift_black(c);
    return c;
}

canvas marker(uint32_t colour) {
    canvas c(44, 44, 0);
    ring(c, 22, 22, 17, 6, colour);
    ring(c, 22, 22, 20, 1.5f, rgb(255, 255, 255, 200));
    lift_black(c);
    return c;
}

}   // namespace

GEN_MODULE(senet) {
    make_board();
    canvas trap(52, 40, 0);
    fill_round_rect(trap, 2, 2, 48, 36, 6, rgb(60, 36, 20));
    fill_round_rect(trap, 5, 5, 42, 30, 4, rgb(240, 200, 120));
    text(trap, "27", 8, 11, 16, rgb(90, 40, 20), "sans-bold");
    arrow_down(trap, 37, 18, 20, rgb(150, 60, 30));
    lift_black(trap);
    save_png(trap, "images/senet/trapdoor.png");
    save_png(piece(rgb(40, 200, 220)), "images/senet/cyan.png");
    save_png(piece(rgb(160, 60, 190)), "images/senet/purple.png");
    save_png(marker(rgb(40, 220, 60)), "images/senet/green.png");
    save_png(marker(rgb(230, 40, 40)), "images/senet/red.png");
}
