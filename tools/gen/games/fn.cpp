// The king-escape game: the board of 9 x 9 squares with its marked corners
// and throne, the frame laid over the pieces, the swords, the helmets, the
// king (on and off the throne), the two side badges and the capture mark.
#include <cmath>
#include <string>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/fn_layout.h"

namespace {

// Draws the king-escape pictures and saves them as PNG files. Small painters each return a canvas
// in its own local coordinates, built from shared shapes such as disc, sword, helmet_shape and
// crown. The module body paints the board, frame and pieces once, saves them, then hands the same
// canvases to paint_opening, which composes a full screen from them. The fn_ layout constants tie
// these local pictures to screen positions, so sizes here follow from them.
constexpr int cell = fn_cell;
constexpr int board_size = 9 * cell + 2 * (fn_x0 - fn_board_x);   // 705
constexpr int frame_size = board_size + 2 * (fn_board_x - fn_frame_x);

canvas paint_board() {
    canvas c(board_size, board_size, rgb(96, 64, 36));
    add_noise(c, 0, 0, board_size, board_size, 16, 31210, 4);
    // Width of the wooden margin: the squares start this far inside the board picture, while fn_x0
    // itself is a screen position.
    const int o = fn_x0 - fn_board_x;
    for (int r = 0; r < 9; r++)
        for (int k = 0; k < 9; k++) {
            const bool corner = (r == 0 || r == 8) && (k == 0 || k == 8);
            const bool centre = r == 4 && k == 4;
            uint32_t col = (r + k) % 2 ? rgb(200, 166, 112) : rgb(220, 190, 138);
            float x = float(o + k * cell), y = float(o + r * cell);
            // Insetting each square by 1 pixel leaves a 2-pixel line of the base wood between
            // neighbours.
            fill_rect(c, x + 1, y + 1, cell - 2, cell - 2, col);
            // The seed differs per square, from 31211 at the top left to 31291 at the bottom
            // right, so the grain does not repeat.
            add_noise(c, x + 1, y + 1, cell - 2, cell - 2, 8, 31211 + r * 9 + k, 3);
            if (corner || centre) {
                // Covers the chequer colour and its grain, so corners and throne get a flat ground
                // under the gold marks.
                fill_rect(c, x + 1, y + 1, cell - 2, cell - 2, rgb(150, 104, 60));
                rect_outline(c, x + 8, y + 8, cell - 16, cell - 16, 3, rgb(236, 206, 120));
                line(c, x + 8, y + 8, x + cell - 8, y + cell - 8, 2, rgb(236, 206, 120, 160));
                line(c, x + cell - 8, y + 8, x + 8, y + cell - 8, 2, rgb(236, 206, 120, 160));
            }
        }
    lift_black(c);
    return c;
}

// A ring of carved wood over the board's margin; see-through inside.
canvas paint_frame() {
    canvas c(frame_size, frame_size, 0);
    const float inner = float(fn_x0 - fn_frame_x);   // where the squares begin
    fill_round_rect(c, 0, 0, frame_size, frame_size, 20, rgb(92, 52, 26));
    fill_round_rect(c, 5, 5, frame_size - 10, frame_size - 10, 16, rgb(140, 90, 46));
    add_noise(c, 0, 0, frame_size, frame_size, 14, 31220, 3);
    // cut the inside out
    for (int y = int(inner) - 2; y < frame_size - int(inner) + 2; y++)
        for (int x = int(inner) - 2; x < frame_size - int(inner) + 2; x++) c.at(x, y) = 0;
    // The hole just cut reaches 2 pixels beyond the squares on each side. This gilt line starts 5
    // pixels outside them, and comes after the cut so that the cut cannot erase it.
    rect_outline(c, inner - 5, inner - 5, frame_size - 2 * inner + 10, frame_size - 2 * inner + 10, 3,
                 rgb(230, 196, 110));
    lift_black(c);
    return c;
}

// Painted back to front: shadow, rim, face, highlight. The face is 4 pixels smaller in radius,
// which leaves the rim showing. The shadow reaches r + 4 below the centre, 36 for the king's 32,
// so half a cell must hold that.
void disc(canvas& c, float cx, float cy, float r, uint32_t rim, uint32_t face) {
    fill_circle(c, cx + 3, cy + 4, r, rgb(40, 24, 10, 120));
    fill_circle(c, cx, cy, r, rim);
    fill_circle(c, cx, cy, r - 4, face);
    fill_ellipse(c, cx - r * 0.3f, cy - r * 0.42f, r * 0.4f, r * 0.2f, rgb(255, 255, 255, 60));
}

void sword(canvas& c, float cx, float cy, float len, float angle, uint32_t blade, uint32_t hilt) {
    float a = angle * 3.14159265f / 180, dx = std::cos(a), dy = std::sin(a);
    float px = -dy, py = dx;
    line(c, cx - dx * len * 0.5f, cy - dy * len * 0.5f, cx + dx * len * 0.35f, cy + dy * len * 0.35f, 5, blade);
    float gx = cx + dx * len * 0.35f, gy = cy + dy * len * 0.35f;
    line(c, gx - px * 9, gy - py * 9, gx + px * 9, gy + py * 9, 4, hilt);
    line(c, gx, gy, gx + dx * len * 0.18f, gy + dy * len * 0.18f, 5, hilt);
}

canvas paint_swords() {
    canvas c(cell, cell, 0);
    float m = cell / 2.0f;
    disc(c, m, m, 30, rgb(90, 26, 20), rgb(178, 52, 40));
    // At 270 the hilt is up and the tip down: with len 50 the sword spans from 24.5 above the
    // disc's centre to 27 below it.
    sword(c, m, m + 2, 50, 270, rgb(240, 236, 226), rgb(230, 190, 80));
    return c;
}

// Offsets are multiplied by s, so the helmet scales about (m, cy); at 1 it spans from 22 above,
// the plume's tip, to 14 below.
void helmet_shape(canvas& c, float m, float cy, float s, uint32_t steel) {
    fill_ellipse(c, m, cy, 15 * s, 14 * s, steel);
    fill_rect(c, m - 15 * s, cy, 30 * s, 9 * s, steel);
    fill_rect(c, m - 2 * s, cy - 2 * s, 4 * s, 14 * s, rgb(40, 50, 70));
    fill_rect(c, m - 12 * s, cy + 2 * s, 24 * s, 3 * s, rgb(40, 50, 70));
    fill_polygon(c, {{m - 3 * s, cy - 14 * s}, {m + 3 * s, cy - 14 * s}, {m + 1 * s, cy - 22 * s}}, rgb(200, 60, 50));
}

canvas paint_helmet() {
    canvas c(cell, cell, 0);
    float m = cell / 2.0f;
    disc(c, m, m, 30, rgb(30, 44, 80), rgb(84, 126, 196));
    helmet_shape(c, m, m, 1.0f, rgb(226, 232, 242));
    return c;
}

void crown(canvas& c, float m, float cy, float s, uint32_t gold) {
    fill_polygon(c, {{m - 17 * s, cy + 10 * s}, {m - 19 * s, cy - 10 * s}, {m - 9 * s, cy}, {m, cy - 16 * s},
                     {m + 9 * s, cy}, {m + 19 * s, cy - 10 * s}, {m + 17 * s, cy + 10 * s}},
                 gold);
    fill_rect(c, m - 17 * s, cy + 8 * s, 34 * s, 5 * s, shade(gold, 0.75f));
    // The jewels sit on the crown's three points; the middle one is higher, 16 against 10.
    for (float x : {-19.0f, 0.0f, 19.0f}) fill_circle(c, m + x * s, cy + (x == 0 ? -16 : -10) * s, 3 * s, rgb(220, 40, 60));
}

canvas paint_king(bool on_throne) {
    canvas c(cell, cell, 0);
    float m = cell / 2.0f;
    // Painted before the disc, so only the part of the glow beyond radius 32 shows round it.
    if (on_throne) radial_gradient(c, m, m, 38, rgb(255, 240, 160, 200), rgb(255, 220, 120, 0));
    disc(c, m, m, 32, rgb(120, 84, 16), rgb(250, 206, 70));
    crown(c, m, m + 2, 1.0f, rgb(150, 90, 20));
    return c;
}

canvas paint_badge(bool swords) {
    const int w = fn_badge_box[2] - fn_badge_box[0] - 2, h = fn_badge_box[3] - fn_badge_box[1] - 2;
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, w, h, 14, rgb(120, 84, 40));
    fill_round_rect(c, 4, 4, w - 8, h - 8, 11, rgb(244, 226, 184));
    text(c, "you play", w / 2.0f, 6, 17, rgb(80, 50, 20), "sans-bold", true);
    // The piece is painted afresh and not lifted by itself; lift_black runs once over the finished
    // badge.
    canvas piece = swords ? paint_swords() : paint_helmet();
    blit(c, piece, (w - cell) / 2, 24);
    text(c, "click to swap", w / 2.0f, h - 20, 12, rgb(110, 70, 30), "sans", true);
    lift_black(c);
    return c;
}

// Masked: black is see-through.
canvas paint_capture_mark() {
    canvas c(60, 60, rgb(0, 0, 0));
    line(c, 8, 8, 52, 52, 11, rgb(120, 10, 10));
    line(c, 52, 8, 8, 52, 11, rgb(120, 10, 10));
    // Both dark strokes come first, so neither crosses the red; 7 over 11 leaves a 2-pixel dark
    // edge on each side.
    line(c, 9, 9, 51, 51, 7, rgb(240, 40, 30));
    line(c, 51, 9, 9, 51, 7, rgb(240, 40, 30));
    return c;
}

}  // namespace

// The game's opening position as its screen shows it, where the crossfade
// from the sums puzzle ends.
canvas paint_opening(const canvas& board, const canvas& frame, const canvas* pieces) {
    canvas c(1024, 768, rgb(0, 50, 0));
    blit(c, board, fn_board_x, fn_board_y);
    // One character per square, top row first: s is swords, h a helmet, a dot empty. That makes 20
    // swords, 8 helmets and the king on the throne.
    const char* rows[9] = {"s..sss..s", "....s....", "....h....", "s...h...s", "sshhKhhss",
                           "s...h...s", "....h....", "....s....", "s..sss..s"};
    for (int r = 0; r < 9; r++)
        for (int k = 0; k < 9; k++) {
            char ch = rows[r][k];
            if (ch == '.') continue;
            // Any other letter falls through to pieces[3], the king on the throne, so the order of
            // that array matters.
            const canvas& p = ch == 's' ? pieces[0] : ch == 'h' ? pieces[1] : pieces[3];
            blit(c, p, fn_x0 + fn_cell * k, fn_y0 + fn_cell * r);
        }
    // The frame goes on after the pieces so that it covers whatever reaches its wood.
    blit(c, frame, fn_frame_x, fn_frame_y);
    lift_black(c);
    return c;
}

GEN_MODULE(fn) {
    canvas board = paint_board(), frame = paint_frame();
    save_png(board, "images/fn/board.png");
    save_png(frame, "images/fn/frame.png");
    canvas pieces[4] = {paint_swords(), paint_helmet(), paint_king(false), paint_king(true)};
    // Must keep the order of pieces, as the loop pairs them by index.
    const char* names[4] = {"swords", "helmet", "king", "king0"};
    for (int i = 0; i < 4; i++) {
        // Lifted in place, so paint_opening below uses the same pixels as the saved pictures.
        lift_black(pieces[i]);
        save_png(pieces[i], std::string("images/fn/") + names[i] + ".png");
    }
    save_png(paint_opening(board, frame, pieces), "images/sums/fitchneal.png");
    save_png(paint_badge(true), "images/fn/swords1.png");
    save_png(paint_badge(false), "images/fn/helmet1.png");
    save_png(paint_capture_mark(), "images/fn/x.png");
}
