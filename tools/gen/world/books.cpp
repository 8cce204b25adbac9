// The two books and the book pages: the open book behind the pages, every
// game's and puzzle's book picture, the games' clue pictures, the gold frame
// of a mastered game, the last-puzzle hints, and the picture at the top of
// each rules, hints and notes page.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"

namespace {

// These strings are keys and file names at once: each must exist in painters() and in clue_for().
// The module's loop runs over exactly 16 entries, and a game's position also sets the random seed
// of its clue picture.
const char* const game_names[] = {"nim2d", "nim3d", "cans",     "senet",   "bs",    "fn",    "chess", "boxes",
                                  "alpha", "xox",   "dom",      "draughts", "mancala", "cards", "pawns", "links"};
// Also 16 entries, because the same loop index picks one game and one puzzle. The pairing means
// nothing beyond sharing the loop.
const char* const puzzle_names[] = {"lights", "cubes", "oct",    "queens", "hexagon2", "sums",  "colours", "pairs",
                                    "words",  "swap",  "soma",   "hidden", "coins",    "code",  "tunes",   "seq"};

// A box to paint into: the painters scale everything to it.
struct area {
    // Pixel position and size on the target canvas. px and py turn fractions of the box into
    // pixels and do not clamp: paint_cards uses py(1.05) for a point just below the box.
    float x, y, w, h;
    float px(float u) const { return x + u * w; }   // u, v in 0..1
    float py(float v) const { return y + v * h; }
};

const uint32_t ink = rgb(24, 28, 60);
const uint32_t gold = rgb(236, 186, 60);
const uint32_t gold_dark = rgb(150, 104, 24);
const uint32_t wizard_blue = rgb(70, 90, 210);
const uint32_t player_cyan = rgb(40, 190, 220);
const uint32_t wood = rgb(164, 110, 62);
const uint32_t wood_dark = rgb(112, 70, 36);
const uint32_t cream = rgb(250, 240, 210);

// Both loops include the last index, so the outer border is drawn too: 10 columns take 11 vertical
// lines. Positions are multiplied before dividing, so the last line falls on the far edge.
void grid_lines(canvas& c, float x, float y, float w, float h, int cols, int rows, float width, uint32_t col) {
    for (int i = 0; i <= cols; i++) line(c, x + w * i / cols, y, x + w * i / cols, y + h, width, col);
    for (int j = 0; j <= rows; j++) line(c, x, y + h * j / rows, x + w, y + h * j / rows, width, col);
}

void checker(canvas& c, float x, float y, float w, float h, int cols, int rows, uint32_t a, uint32_t b) {
    // Cell edges are mostly fractional, so each cell is drawn half a pixel too large to avoid
    // hairline gaps; the next cell covers the excess. The top left cell gets colour a.
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++)
            fill_rect(c, x + w * i / cols, y + h * j / rows, w / cols + 0.5f, h / rows + 0.5f, (i + j) % 2 ? b : a);
}

// A round playing piece: the shadow goes down first, shifted right and down, then the disc, an
// inner groove and a highlight at the upper left. On small boards the groove would vanish, so it
// is at least 1 pixel wide; at r = 5.8 it would otherwise be 0.7.
void counter(canvas& c, float cx, float cy, float r, uint32_t col) {
    fill_circle(c, cx + r * 0.15f, cy + r * 0.2f, r, rgb(20, 20, 30, 90));
    fill_circle(c, cx, cy, r, col);
    ring(c, cx, cy, r * 0.7f, std::max(1.0f, r * 0.12f), shade(col, 0.7f));
    fill_circle(c, cx - r * 0.3f, cy - r * 0.3f, r * 0.25f, mix(col, rgb(255, 255, 255), 0.6f));
}

// A square play area inside the box, centred.
area square_in(const area& a, float margin = 0.08f) {
    // The margin is a share of the shorter side and is taken off both ends. A 209 x 146 box with
    // margin 0.08 gives s = 122.64, placed at (43.18, 11.68).
    float s = std::min(a.w, a.h) * (1 - 2 * margin);
    return {a.x + (a.w - s) / 2, a.y + (a.h - s) / 2, s, s};
}

// ---------------------------------------------------------------- the games

void paint_nim2d(canvas& c, const area& a) {
    fill_round_rect(c, a.x, a.y, a.w, a.h, 10, wood);
    add_noise(c, a.x, a.y, a.w, a.h, 14, 11, 5);
    gen_rng r(21);
    // Three rows of seven holes: i % 7 is the column, i / 7 the row. The last column sits at 0.76
    // of the width, which leaves the right side free for the lever.
    for (int i = 0; i < 21; i++) {
        float cx = a.px(0.1f + 0.11f * (i % 7)), cy = a.py(0.22f + 0.28f * (i / 7));
        fill_circle(c, cx, cy, a.h * 0.09f, wood_dark);
        // The random number is drawn for every hole, filled or not, so the fixed seed settles
        // which holes stay empty. One more draw anywhere in the loop would rearrange the board.
        if (r.range(0, 9) < 7) counter(c, cx, cy, a.h * 0.08f, gold);
    }
    // the lever
    fill_round_rect(c, a.px(0.86f), a.py(0.2f), a.w * 0.06f, a.h * 0.62f, 4, wood_dark);
    line(c, a.px(0.89f), a.py(0.5f), a.px(0.96f), a.py(0.24f), a.h * 0.04f, rgb(190, 190, 200));
    fill_circle(c, a.px(0.96f), a.py(0.24f), a.h * 0.06f, rgb(200, 40, 40));
}

void paint_nim3d(canvas& c, const area& a) {
    fill_round_rect(c, a.x, a.y, a.w, a.h, 10, rgb(60, 110, 70));
    add_noise(c, a.x, a.y, a.w, a.h, 10, 12, 6);
    int heaps[3] = {7, 5, 3};
    for (int k = 0; k < 3; k++) {
        float cx = a.px(0.2f + 0.27f * k);
        // Coins are stacked from the bottom up so that each covers the back of the one below. The
        // seventh coin of the tallest heap reaches 0.85 - 0.6 = 0.25 of the height. Alternating
        // shades keep neighbouring coins apart.
        for (int i = 0; i < heaps[k]; i++) {
            float cy = a.py(0.85f) - i * a.h * 0.1f;
            fill_ellipse(c, cx, cy + 2, a.w * 0.09f, a.h * 0.05f, rgb(20, 40, 20, 120));
            fill_ellipse(c, cx, cy, a.w * 0.09f, a.h * 0.05f, i % 2 ? gold : rgb(250, 210, 100));
            ring(c, cx, cy, a.h * 0.045f, 1, gold_dark);
        }
    }
    fill_rect(c, a.px(0.9f), a.py(0.2f), a.w * 0.04f, a.h * 0.6f, wood_dark);
    fill_circle(c, a.px(0.92f), a.py(0.2f), a.h * 0.05f, rgb(200, 40, 40));
}

void paint_cans(canvas& c, const area& a) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(230, 214, 180), rgb(190, 160, 120));
    // water column
    fill_round_rect(c, a.px(0.04f), a.py(0.08f), a.w * 0.12f, a.h * 0.84f, 6, rgb(220, 235, 245));
    fill_rect(c, a.px(0.05f), a.py(0.5f), a.w * 0.1f, a.h * 0.41f, rgb(60, 140, 220));
    for (int row = 0; row < 2; row++) {
        fill_rect(c, a.px(0.2f), a.py(0.44f + 0.44f * row), a.w * 0.78f, a.h * 0.04f, wood_dark);
        for (int i = 0; i < 8; i++) {
            float x = a.px(0.22f + 0.095f * i), y = a.py(0.12f + 0.44f * row);
            // Five hues, 25 degrees apart from 200 to 300. The second row is shifted by one so
            // that no can has its own colour directly below it.
            uint32_t col = hsv(200 + 25.0f * ((i + row) % 5), 0.5f, 0.85f);
            fill_round_rect(c, x, y, a.w * 0.08f, a.h * 0.32f, 3, col);
            fill_rect(c, x, y + a.h * 0.05f, a.w * 0.08f, a.h * 0.03f, rgb(240, 240, 250));
            // The label always falls in 1 to 5. The top row reads 5 4 3 2 1 5 4 3, and the lower
            // one, shifted by three, 2 1 5 4 3 2 1 5.
            text(c, std::to_string(5 - (i + row * 3) % 5), x + a.w * 0.04f, y + a.h * 0.11f, int(a.h * 0.14f), ink,
                 "sans-bold", true);
        }
    }
}

void paint_senet(canvas& c, const area& a) {
    fill_round_rect(c, a.x, a.y, a.w, a.h, 8, rgb(210, 180, 120));
    for (int i = 0; i < 30; i++) {
        // The path runs like a snake: the middle row goes right to left. Square 9 ends the top row
        // in column 9 and square 10 lies right below it; square 13 is in column 6. Square 26,
        // counted from 0, is painted dark.
        int row = i / 10, col = row == 1 ? 9 - i % 10 : i % 10;
        float x = a.px(0.05f + 0.09f * col), y = a.py(0.1f + 0.28f * row);
        fill_rect(c, x, y, a.w * 0.085f, a.h * 0.25f, i == 26 ? rgb(120, 60, 40) : rgb(240, 222, 176));
        rect_outline(c, x, y, a.w * 0.085f, a.h * 0.25f, 1, wood_dark);
    }
    // Path positions, not columns, so they pass through the same snake formula as the squares
    // above. If that formula changes, both copies must change, or the pieces will stand on the
    // wrong squares.
    int blue[4] = {2, 5, 13, 21}, purple[4] = {4, 9, 17, 25};
    for (int k = 0; k < 4; k++)
        for (int s = 0; s < 2; s++) {
            int i = s ? purple[k] : blue[k];
            int row = i / 10, col = row == 1 ? 9 - i % 10 : i % 10;
            float cx = a.px(0.05f + 0.09f * col + 0.0425f), cy = a.py(0.1f + 0.28f * row + 0.2f);
            uint32_t colr = s ? rgb(150, 60, 190) : player_cyan;
            fill_polygon(c, {{cx - a.w * 0.03f, cy}, {cx + a.w * 0.03f, cy}, {cx, cy - a.h * 0.17f}}, colr);
        }
}

void paint_bs(canvas& c, const area& a0) {
    area a = square_in(a0, 0.04f);
    // The backdrop fills the whole box, a0, and the square board goes on top. Painters that use
    // square_in rely on this order, as the box is often wider than the board.
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(200, 225, 240));
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(90, 160, 215));
    add_noise(c, a.x, a.y, a.w, a.h, 10, 14, 4);
    grid_lines(c, a.x, a.y, a.w, a.h, 10, 10, 1, rgb(220, 240, 255));
    float s = a.w / 10;
    // Takes the row and column of the ship's top left cell and its length in cells. The 2-pixel
    // inset keeps the grid lines visible around it, and the corner radius of 0.45 cell rounds off
    // the ends.
    auto ship = [&](int r, int col, int len, bool across) {
        float x = a.x + col * s + 2, y = a.y + r * s + 2;
        float w = across ? len * s - 4 : s - 4, h = across ? s - 4 : len * s - 4;
        fill_round_rect(c, x, y, w, h, s * 0.45f, rgb(90, 90, 100));
    };
    ship(1, 1, 4, true);
    ship(3, 7, 3, false);
    ship(6, 2, 2, true);
    ship(8, 6, 1, true);
    ship(5, 5, 2, false);
}

void paint_fn(canvas& c, const area& a0) {
    area a = square_in(a0, 0.03f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(20, 70, 30));
    checker(c, a.x, a.y, a.w, a.h, 9, 9, rgb(200, 180, 130), rgb(180, 156, 106));
    float s = a.w / 9;
    auto sq = [&](int r, int col, uint32_t colr, float size) {
        counter(c, a.x + (col + 0.5f) * s, a.y + (r + 0.5f) * s, s * size, colr);
    };
    // One index serves all four edges by symmetry, giving 12 grey pieces. The next loop sets 8
    // brown ones in a cross and skips i = 4, the centre square, which is kept for the larger gold
    // piece.
    for (int i = 3; i <= 5; i++) {
        sq(0, i, rgb(160, 170, 180), 0.38f);
        sq(8, i, rgb(160, 170, 180), 0.38f);
        sq(i, 0, rgb(160, 170, 180), 0.38f);
        sq(i, 8, rgb(160, 170, 180), 0.38f);
    }
    for (int i = 2; i <= 6; i++)
        if (i != 4) {
            sq(4, i, rgb(196, 120, 50), 0.38f);
            sq(i, 4, rgb(196, 120, 50), 0.38f);
        }
    sq(4, 4, gold, 0.44f);
}

void paint_chess(canvas& c, const area& a0) {
    area a = square_in(a0, 0.03f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(90, 60, 40));
    checker(c, a.x, a.y, a.w, a.h, 8, 8, rgb(238, 222, 190), rgb(150, 110, 76));
    float s = a.w / 8;
    // Row 0 is the top of the board. The letter is raised by 0.3 of a square from the centre so
    // that it sits in the middle of the disc.
    auto piece = [&](int r, int col, const char* letter, bool white) {
        float cx = a.x + (col + 0.5f) * s, cy = a.y + (r + 0.5f) * s;
        fill_circle(c, cx, cy, s * 0.4f, white ? rgb(250, 250, 245) : rgb(40, 40, 50));
        ring(c, cx, cy, s * 0.4f, 1.2f, white ? rgb(60, 60, 70) : rgb(200, 200, 210));
        text(c, letter, cx, cy - s * 0.3f, int(s * 0.55f), white ? ink : rgb(240, 240, 240), "serif-bold", true);
    };
    piece(0, 4, "K", false);
    piece(2, 3, "K", true);
    piece(5, 6, "Q", true);
    piece(6, 1, "R", true);
}

void paint_boxes(canvas& c, const area& a0) {
    area a = square_in(a0, 0.08f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(246, 240, 220));
    float s = a.w / 5;
    // One generator feeds the fills, then the horizontal lines, then the vertical ones, so
    // changing an earlier loop changes everything after it. The painting order matters as well:
    // lines go over the fills, and the dots come last to cover the line ends.
    gen_rng r(8);
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++) {
            // A single draw decides between blue, orange and empty, so a box can never be filled
            // twice.
            int k = r.range(0, 5);
            if (k == 0) fill_rect(c, a.x + i * s + 2, a.y + j * s + 2, s - 4, s - 4, rgb(120, 200, 230));
            if (k == 1) fill_rect(c, a.x + i * s + 2, a.y + j * s + 2, s - 4, s - 4, rgb(240, 160, 120));
        }
    // Six rows of five horizontal segments; the next loop has six columns of five vertical ones.
    // The longer count includes the outer border.
    for (int j = 0; j <= 5; j++)
        for (int i = 0; i < 5; i++)
            if (r.range(0, 2)) line(c, a.x + i * s, a.y + j * s, a.x + (i + 1) * s, a.y + j * s, 2.5f, ink);
    for (int i = 0; i <= 5; i++)
        for (int j = 0; j < 5; j++)
            if (r.range(0, 2)) line(c, a.x + i * s, a.y + j * s, a.x + i * s, a.y + (j + 1) * s, 2.5f, ink);
    for (int j = 0; j <= 5; j++)
        for (int i = 0; i <= 5; i++) fill_circle(c, a.x + i * s, a.y + j * s, 3.2f, rgb(200, 40, 60));
}

void paint_alpha(canvas& c, const area& a0) {
    area a = square_in(a0, 0.05f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(90, 40, 90));
    const char* letters = "CATS.O.A.ARMED.E.T.ONE..";
    float s = a.w / 5;
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++) {
            float x = a.x + i * s, y = a.y + j * s;
            fill_round_rect(c, x + 2, y + 2, s - 4, s - 4, 4, rgb(250, 236, 200));
            char ch = letters[j * 5 + i];
            // A dot means an empty tile. The string holds 24 characters for 25 cells, so the last
            // cell reads the closing zero at index 24, and the first test leaves that tile blank
            // too.
            if (ch && ch != '.') text(c, std::string(1, ch), x + s / 2, y + s * 0.12f, int(s * 0.62f), ink, "sans-bold", true);
        }
}

void xo_mark(canvas& c, float cx, float cy, float s, bool nought, uint32_t col) {
    if (nought)
        ring(c, cx, cy, s * 0.3f, s * 0.1f, col);
    else {
        line(c, cx - s * 0.28f, cy - s * 0.28f, cx + s * 0.28f, cy + s * 0.28f, s * 0.11f, col);
        line(c, cx + s * 0.28f, cy - s * 0.28f, cx - s * 0.28f, cy + s * 0.28f, s * 0.11f, col);
    }
}

void paint_xox(canvas& c, const area& a0) {
    area a = square_in(a0, 0.08f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(30, 40, 70));
    float s = a.w / 3;
    for (int i = 1; i < 3; i++) {
        line(c, a.x + i * s, a.y, a.x + i * s, a.y + a.h, 4, rgb(220, 220, 240));
        line(c, a.x, a.y + i * s, a.x + a.w, a.y + i * s, 4, rgb(220, 220, 240));
    }
    // Row by row: 0 is empty, 1 a gold nought, 2 a blue cross. Index 4 is therefore the cross in
    // the centre.
    int marks[9] = {1, 0, 2, 0, 2, 0, 1, 0, 0};
    for (int k = 0; k < 9; k++)
        if (marks[k]) xo_mark(c, a.x + (k % 3 + 0.5f) * s, a.y + (k / 3 + 0.5f) * s, s, marks[k] == 1, marks[k] == 1 ? gold : rgb(90, 140, 255));
    // the two machines
    fill_round_rect(c, a0.px(0.02f), a0.py(0.35f), a0.w * 0.12f, a0.h * 0.3f, 5, gold);
    fill_round_rect(c, a0.px(0.86f), a0.py(0.35f), a0.w * 0.12f, a0.h * 0.3f, 5, rgb(90, 140, 255));
}

void paint_dom(canvas& c, const area& a0) {
    area a = square_in(a0, 0.06f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(70, 120, 90));
    float s = a.w / 5;
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++) fill_rect(c, a.x + i * s + 1, a.y + j * s + 1, s - 2, s - 2, rgb(236, 236, 226));
    // Takes the row and column of the top left cell of the two it covers. The cream line is drawn
    // on the border between these two cells, which is the middle of the piece.
    auto domino = [&](int r, int col, bool across, uint32_t colr) {
        float w = across ? 2 * s : s, h = across ? s : 2 * s;
        fill_round_rect(c, a.x + col * s + 3, a.y + r * s + 3, w - 6, h - 6, 5, colr);
        if (across)
            line(c, a.x + (col + 1) * s, a.y + r * s + 6, a.x + (col + 1) * s, a.y + (r + 1) * s - 6, 2, cream);
        else
            line(c, a.x + col * s + 6, a.y + (r + 1) * s, a.x + (col + 1) * s - 6, a.y + (r + 1) * s, 2, cream);
    };
    // Gold pieces lie across and blue ones stand upright. Together they cover 12 different cells;
    // a new piece must keep clear of these, since nothing checks for overlap.
    domino(0, 0, true, gold);
    domino(2, 2, true, gold);
    domino(4, 1, true, gold);
    domino(0, 3, false, wizard_blue);
    domino(2, 0, false, wizard_blue);
    domino(2, 4, false, wizard_blue);
}

void paint_draughts(canvas& c, const area& a0) {
    area a = square_in(a0, 0.05f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(110, 70, 40));
    float s = a.w / 5;
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++)
            fill_rect(c, a.x + i * s, a.y + j * s, s + 0.5f, s + 0.5f, (i + j) % 2 ? rgb(140, 96, 60) : rgb(236, 214, 170));
    // Stepping by 2 puts pieces in columns 0, 2 and 4 of the top and bottom rows. In both rows i +
    // j is even there, so every piece stands on the lighter shade.
    for (int i = 0; i < 5; i += 2) {
        counter(c, a.x + (i + 0.5f) * s, a.y + 0.5f * s, s * 0.36f, rgb(170, 40, 40));
        counter(c, a.x + (i + 0.5f) * s, a.y + 4.5f * s, s * 0.36f, rgb(245, 240, 230));
    }
}

void paint_mancala(canvas& c, const area& a) {
    fill_round_rect(c, a.x, a.y, a.w, a.h, a.h * 0.2f, wood);
    add_noise(c, a.x, a.y, a.w, a.h, 12, 17, 5);
    fill_ellipse(c, a.px(0.07f), a.py(0.5f), a.w * 0.05f, a.h * 0.38f, wood_dark);
    fill_ellipse(c, a.px(0.93f), a.py(0.5f), a.w * 0.05f, a.h * 0.38f, wood_dark);
    gen_rng r(31);
    for (int row = 0; row < 2; row++)
        for (int i = 0; i < 6; i++) {
            float cx = a.px(0.19f + 0.124f * i), cy = a.py(0.29f + 0.42f * row);
            fill_circle(c, cx, cy, a.h * 0.16f, wood_dark);
            // Each seed strays at most 0.07 of the height along either axis, so about 0.1
            // diagonally. With its radius of 0.045 that stays within the pit's 0.16.
            for (int b = 0; b < 4; b++)
                fill_circle(c, cx + r.uniform(-0.07f, 0.07f) * a.h, cy + r.uniform(-0.07f, 0.07f) * a.h, a.h * 0.045f,
                            hsv(r.uniform(0, 360), 0.8f, 0.95f));
        }
}

void paint_cards(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(30, 110, 60));
    const char* suits[4] = {"A", "K", "Q", "J"};
    for (int k = 0; k < 5; k++) {
        // The pivot of the fan, a little below the box. Card centres lie on a circle of 0.55 of
        // the height around it, so the middle card, at angle 0, lands at 1.05 - 0.55 = 0.5, the
        // centre of the box.
        float cx = a.px(0.5f), cy = a.py(1.05f);
        // Each card gets its own canvas because it is turned as a whole, letter and pip included,
        // before it is laid down.
        canvas card(int(a.h * 0.45f), int(a.h * 0.62f), 0);
        fill_round_rect(card, 0, 0, float(card.w), float(card.h), 6, rgb(250, 250, 246));
        rect_outline(card, 1, 1, float(card.w - 2), float(card.h - 2), 1, rgb(120, 120, 130));
        uint32_t col = k % 2 ? rgb(200, 30, 40) : rgb(30, 30, 40);
        text(card, suits[k % 4], 6, 2, int(card.h * 0.28f), col, "serif-bold");
        fill_circle(card, card.w * 0.5f, card.h * 0.6f, card.w * 0.16f, col);
        // The tilt runs from -40 to 40 degrees in steps of 20. The same expression places the card
        // two lines below, so both must change together or the cards will not point away from the
        // pivot.
        canvas rc = rotated(card, -40.0f + 20.0f * k);
        float ang = (-40.0f + 20.0f * k) * 3.14159265f / 180;
        // Half of the turned canvas's own size is subtracted, not half of the card's, since
        // turning can change the size.
        blit(c, rc, int(cx + std::sin(ang) * a.h * 0.55f - rc.w / 2), int(cy - std::cos(ang) * a.h * 0.55f - rc.h / 2));
    }
}

void paint_pawns(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(60, 50, 80));
    float gw = a.w * 0.9f, gh = a.h * 0.86f, gx = a.x + (a.w - gw) / 2, gy = a.y + (a.h - gh) / 2;
    checker(c, gx, gy, gw, gh, 8, 6, rgb(230, 220, 200), rgb(170, 150, 130));
    // The row of each column's dark and light pawn, 0 being the top of six. In every column the
    // dark one is above the light one; in column 3 they meet, in rows 2 and 3.
    int top[8] = {0, 1, 0, 2, 1, 0, 2, 1}, bottom[8] = {5, 4, 5, 3, 5, 4, 5, 5};
    float sw = gw / 8, sh = gh / 6;
    for (int i = 0; i < 8; i++) {
        for (int s = 0; s < 2; s++) {
            float cx = gx + (i + 0.5f) * sw, cy = gy + ((s ? bottom[i] : top[i]) + 0.5f) * sh;
            uint32_t col = s ? rgb(250, 250, 245) : rgb(50, 40, 70);
            fill_circle(c, cx, cy - sh * 0.2f, sh * 0.17f, col);
            fill_polygon(c, {{cx - sw * 0.25f, cy + sh * 0.35f}, {cx + sw * 0.25f, cy + sh * 0.35f}, {cx, cy - sh * 0.15f}}, col);
        }
    }
}

void paint_links(canvas& c, const area& a0) {
    area a = square_in(a0, 0.04f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(120, 170, 90));
    float s = a.w / 8;
    grid_lines(c, a.x, a.y, a.w, a.h, 8, 8, 1, rgb(90, 130, 70));
    // Pairs are row, column, so t[1] gives x and t[0] gives y. The chain below uses the same
    // order.
    int trees[][2] = {{1, 3}, {2, 6}, {4, 1}, {5, 5}, {6, 2}, {3, 4}, {7, 6}};
    for (auto& t : trees) {
        fill_circle(c, a.x + (t[1] + 0.5f) * s, a.y + (t[0] + 0.45f) * s, s * 0.38f, rgb(40, 110, 50));
        fill_rect(c, a.x + (t[1] + 0.45f) * s, a.y + (t[0] + 0.7f) * s, s * 0.1f, s * 0.25f, wood_dark);
    }
    // Consecutive entries are cells that share a side, as each pair is joined by one straight bar.
    // The path steps down through row 2 to get round the tree at row 1, column 3. Nine cells give
    // eight bars.
    int chain[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {2, 4}, {1, 4}, {1, 5}};
    for (size_t k = 0; k + 1 < sizeof(chain) / sizeof(chain[0]); k++)
        line(c, a.x + (chain[k][1] + 0.5f) * s, a.y + (chain[k][0] + 0.5f) * s, a.x + (chain[k + 1][1] + 0.5f) * s,
             a.y + (chain[k + 1][0] + 0.5f) * s, s * 0.16f, rgb(200, 200, 210));
    // The rings are drawn after the bars, so that they cover the joints where the path turns.
    for (auto& k : chain) ring(c, a.x + (k[1] + 0.5f) * s, a.y + (k[0] + 0.5f) * s, s * 0.2f, s * 0.08f, rgb(120, 120, 140));
}

// ---------------------------------------------------------------- the puzzles

void candle(canvas& c, float x, float base, float h, bool lit) {
    // x is the middle of the candle and base its foot; the flame rises above base - h. The flame's
    // half-height equals its distance from the candle's top, so its lower tip just touches the
    // wax. The glow goes first, to lie behind the flame.
    float w = h * 0.28f;
    fill_rect(c, x - w / 2, base - h, w, h, rgb(240, 232, 210));
    if (lit) {
        radial_gradient(c, x, base - h - h * 0.3f, h * 0.9f, rgb(255, 220, 120, 150), rgb(255, 200, 80, 0));
        fill_ellipse(c, x, base - h - h * 0.25f, w * 0.35f, h * 0.25f, rgb(255, 200, 60));
        fill_ellipse(c, x, base - h - h * 0.2f, w * 0.18f, h * 0.12f, rgb(255, 250, 200));
    }
}

void paint_lights(canvas& c, const area& a) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(20, 18, 40), rgb(50, 40, 60));
    for (int row = 0; row < 5; row++) {
        // Height and column spacing share this factor, which grows from 0.55 in the back row to
        // 1.03 in the front one. That gives the rows their depth, and going from back to front
        // lets nearer candles overlap farther ones.
        float scale = 0.55f + 0.12f * row;
        for (int col = 0; col < 5; col++) {
            float x = a.px(0.5f + (col - 2) * 0.13f * scale), base = a.py(0.3f + 0.15f * row);
            // Numbering the candles 0 to 24, those with remainder 1 when divided by 3 are out: 1,
            // 4, 7 and so on up to 22, eight in all.
            candle(c, x, base, a.h * 0.12f * scale, (row * 5 + col) % 3 != 1);
        }
    }
}

void paint_cubes(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(40, 40, 60));
    float s = a.w / 8;
    for (int j = 0; j < 6; j++)
        for (int i = 0; i < 8; i++) {
            float x = a.x + i * s, y = a.y + j * (a.h / 6);
            // Modulo 6 the factors come down to i + 5j, so the hue moves one step per column and
            // each row starts one step back. Cells side by side or one above the other therefore
            // never match.
            uint32_t col = hsv(float((i * 37 + j * 53) % 6) * 60, 0.45f, 0.85f);
            fill_rect(c, x + 1, y + 1, s - 2, a.h / 6 - 2, col);
            if ((i + j) % 3 == 0)
                fill_polygon(c, {{x + s / 2, y + 3}, {x + s * 0.3f, y + a.h / 12}, {x + s * 0.7f, y + a.h / 12}}, rgb(255, 255, 255, 120));
        }
}

// Scatters 14 regular polygons with the given number of sides; later ones lie over earlier ones.
// Centres keep 0.15 of the height from the top and bottom while the radius is at most 0.14, so no
// piece crosses those edges.
void paint_jigsaw(canvas& c, const area& a, int sides, uint64_t seed) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(80, 140, 200), rgb(230, 200, 150));
    gen_rng r(seed);
    for (int k = 0; k < 14; k++) {
        float cx = a.px(r.uniform(0.1f, 0.9f)), cy = a.py(r.uniform(0.15f, 0.85f)), rad = a.h * r.uniform(0.08f, 0.14f);
        float rot = r.uniform(0, 6.28f);
        std::vector<std::pair<float, float>> p;
        for (int s = 0; s < sides; s++)
            p.push_back({cx + rad * std::cos(rot + s * 6.2832f / sides), cy + rad * std::sin(rot + s * 6.2832f / sides)});
        fill_polygon(c, p, hsv(r.uniform(0, 360), 0.5f, 0.9f));
        // The modulo joins the last corner back to the first, which closes the outline.
        for (int s = 0; s < sides; s++)
            line(c, p[s].first, p[s].second, p[(s + 1) % sides].first, p[(s + 1) % sides].second, 1.2f, rgb(60, 50, 40));
    }
}

void crown(canvas& c, float cx, float cy, float s, uint32_t col) {
    // s is half the crown's width. Seven corners run round from the lower left: a flat foot, then
    // three points with two dips. The middle point is the highest and carries the red jewel.
    fill_polygon(c, {{cx - s, cy + s * 0.6f}, {cx + s, cy + s * 0.6f}, {cx + s, cy - s * 0.4f}, {cx + s * 0.5f, cy},
                     {cx, cy - s * 0.7f}, {cx - s * 0.5f, cy}, {cx - s, cy - s * 0.4f}},
                 col);
    fill_circle(c, cx, cy - s * 0.7f, s * 0.15f, rgb(220, 40, 60));
}

void paint_queens(canvas& c, const area& a0) {
    area a = square_in(a0, 0.04f);
    fill_rect(c, a0.x, a0.y, a0.w, a0.h, rgb(90, 130, 170));
    checker(c, a.x, a.y, a.w, a.h, 6, 6, rgb(240, 228, 200), rgb(120, 90, 70));
    float s = a.w / 6;
    // a few queens that leave each other alone, not a whole answer
    int q[4][2] = {{0, 0}, {1, 2}, {2, 4}, {3, 1}};
    for (auto& k : q) crown(c, a.x + (k[1] + 0.5f) * s, a.y + (k[0] + 0.55f) * s, s * 0.32f, gold);
}

void paint_sums(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(40, 60, 90));
    // With multiplication first the slots make 3 + 4 - 2 = 5, which is why disc 5 below is the
    // gold one. A change to the slots needs a matching change to the t == 5 tests.
    const char* slots[7] = {"3", "+", "1", "x", "4", "-", "2"};
    for (int i = 0; i < 7; i++) {
        float x = a.px(0.04f + 0.134f * i);
        fill_round_rect(c, x, a.py(0.15f), a.w * 0.12f, a.h * 0.3f, 5, cream);
        text(c, slots[i], x + a.w * 0.06f, a.py(0.17f), int(a.h * 0.22f), ink, "sans-bold", true);
    }
    for (int t = 0; t < 8; t++) {
        float cx = a.px(0.08f + 0.12f * t), cy = a.py(0.72f);
        fill_circle(c, cx, cy, a.h * 0.08f, t == 5 ? gold : rgb(90, 110, 140));
        text(c, std::to_string(t), cx, cy - a.h * 0.07f, int(a.h * 0.12f), t == 5 ? ink : cream, "sans-bold", true);
    }
}

void paint_colours(canvas& c, const area& a) {
    gen_rng r(44);
    float x = a.x;
    for (int i = 0; i < 18 && x < a.x + a.w; i++) {
        float w = a.w / 18 * r.uniform(0.6f, 1.4f);
        // Widths vary between 0.6 and 1.4 of the average, so their sum is not the box width. The
        // last strip is stretched to the right edge to leave no gap; if the strips run wide, the
        // loop condition ends the row earlier.
        if (i == 17) w = a.x + a.w - x;
        fill_rect(c, x, a.y, w + 0.5f, a.h, hsv(float(r.range(0, 5)) * 60, 0.7f, 0.9f));
        line(c, x, a.y, x, a.y + a.h, 1, rgb(30, 30, 30, 120));
        x += w;
    }
}

void paint_pairs(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(40, 90, 60));
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) {
            if ((i == 1 || i == 2) && (j == 1 || j == 2)) continue;   // the player's picture goes here
            float x = a.px(0.05f + 0.23f * i), y = a.py(0.05f + 0.235f * j);
            fill_round_rect(c, x, y, a.w * 0.2f, a.h * 0.2f, 4, rgb(180, 40, 60));
            rect_outline(c, x + 3, y + 3, a.w * 0.2f - 6, a.h * 0.2f - 6, 1, rgb(250, 210, 120));
        }
    // Centred on the gap left by the four skipped cards, so the light falls where the player's
    // picture goes; the 12 cards form a frame around it.
    radial_gradient(c, a.px(0.5f), a.py(0.5f), a.h * 0.3f, rgb(250, 240, 200, 160), rgb(250, 240, 200, 0));
}

void paint_words(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(60, 40, 90));
    float cx = a.px(0.5f), cy = a.py(0.5f), r = a.h * 0.4f;
    for (int k = 0; k < 26; k++) {
        // The quarter turn taken off puts A at the top. As y grows downwards, the letters then run
        // clockwise, and N, the 14th, lands exactly at the bottom.
        float ang = k * 6.2832f / 26 - 1.5708f;
        text(c, std::string(1, char('A' + k)), cx + r * std::cos(ang), cy + r * std::sin(ang) - a.h * 0.05f, int(a.h * 0.09f),
             cream, "sans-bold", true);
    }
    // a picture clue: a sun over a flower
    fill_circle(c, cx - a.h * 0.08f, cy - a.h * 0.08f, a.h * 0.09f, rgb(255, 210, 60));
    line(c, cx + a.h * 0.1f, cy + a.h * 0.2f, cx + a.h * 0.1f, cy, 2, rgb(60, 160, 60));
    fill_circle(c, cx + a.h * 0.1f, cy, a.h * 0.06f, rgb(240, 120, 160));
}

void paint_swap(canvas& c, const area& a) {
    // The scene needs a canvas of its own, with coordinates starting at 0, because the tiles are
    // cut from it and must not pick up what is already on c.
    canvas pic(int(a.w), int(a.h), 0);
    vertical_gradient(pic, 0, 0, a.w, a.h, rgb(110, 170, 230), rgb(240, 220, 170));
    hill(pic, a.w * 0.3f, a.h, a.w * 0.5f, a.h * 0.45f, rgb(70, 150, 70));
    fill_circle(pic, a.w * 0.75f, a.h * 0.3f, a.h * 0.12f, rgb(255, 230, 150));
    house(pic, a.w * 0.55f, a.h * 0.55f, a.w * 0.2f, a.h * 0.22f, rgb(236, 222, 200), rgb(180, 70, 50));
    int cols = 7, rows = 6;
    // Whole numbers, as crop and blit work in whole pixels: a 254 x 190 box gives tiles of 36 x
    // 31.
    int tw = int(a.w) / cols, th = int(a.h) / rows;
    gen_rng r(5);
    std::vector<int> order(cols * rows);
    for (int i = 0; i < cols * rows; i++) order[i] = i;
    // Shuffles by swapping each place, from the last down, with a random one up to itself. Swaps
    // neither lose nor repeat a number, so every tile of the scene appears exactly once.
    for (int i = cols * rows - 1; i > 0; i--) std::swap(order[i], order[r.range(0, i)]);
    for (int i = 0; i < cols * rows; i++) {
        int src = order[i];
        canvas tile = crop(pic, (src % cols) * tw, (src / cols) * th, tw, th);
        blit(c, tile, int(a.x) + (i % cols) * tw, int(a.y) + (i / cols) * th);
        rect_outline(c, a.x + (i % cols) * tw, a.y + (i / cols) * th, float(tw), float(th), 1, rgb(40, 40, 50));
    }
}

void iso_cube(canvas& c, float cx, float cy, float s, uint32_t col) {
    // (cx, cy) is the corner nearest the viewer, where the three visible faces meet; the cube
    // reaches s above and below it. The factors 0.87 and 0.5 are the cosine and sine of 30
    // degrees, which makes all edges about s long. Lighter top and darker right face suggest light
    // from the upper left.
    fill_polygon(c, {{cx, cy - s}, {cx + s * 0.87f, cy - s * 0.5f}, {cx, cy}, {cx - s * 0.87f, cy - s * 0.5f}}, mix(col, rgb(255, 255, 255), 0.3f));
    fill_polygon(c, {{cx - s * 0.87f, cy - s * 0.5f}, {cx, cy}, {cx, cy + s}, {cx - s * 0.87f, cy + s * 0.5f}}, col);
    fill_polygon(c, {{cx + s * 0.87f, cy - s * 0.5f}, {cx, cy}, {cx, cy + s}, {cx + s * 0.87f, cy + s * 0.5f}}, shade(col, 0.7f));
}

void paint_soma(canvas& c, const area& a) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(230, 230, 240), rgb(180, 190, 210));
    float s = a.h * 0.1f;
    // Cells are x, y, z, with z upwards, and cols runs parallel to this list. Nothing sorts by
    // depth, so the order is part of the picture: the lower layer first, and within a layer a cube
    // before the neighbours that stand in front of it.
    int cells[][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    uint32_t cols[] = {rgb(220, 80, 80), rgb(220, 80, 80), rgb(80, 160, 220), rgb(80, 200, 120), rgb(80, 160, 220),
                       rgb(240, 190, 60), rgb(240, 190, 60), rgb(160, 100, 200)};
    for (int k = 0; k < 8; k++) {
        // x steps go right and down, y steps left and down, z steps straight up. Cell (1, 1, 0)
        // therefore lands s below the first cube, and (0, 0, 1) s above it.
        float x = a.px(0.35f) + (cells[k][0] - cells[k][1]) * s * 0.87f;
        float y = a.py(0.62f) + (cells[k][0] + cells[k][1]) * s * 0.5f - cells[k][2] * s;
        iso_cube(c, x, y, s, cols[k]);
    }
    iso_cube(c, a.px(0.8f), a.py(0.35f), s, rgb(240, 130, 60));
    iso_cube(c, a.px(0.8f) + s * 0.87f, a.py(0.35f) + s * 0.5f, s, rgb(240, 130, 60));
}

void paint_hidden(canvas& c, const area& a) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(130, 180, 220), rgb(120, 170, 100));
    tree(c, a.px(0.2f), a.py(0.85f), a.h * 0.6f, rgb(50, 130, 60), 3);
    house(c, a.px(0.55f), a.py(0.45f), a.w * 0.25f, a.h * 0.3f, rgb(236, 222, 200), rgb(160, 70, 50));
    gen_rng r(9);
    for (int k = 0; k < 9; k++)
        fill_circle(c, a.px(r.uniform(0.05f, 0.95f)), a.py(r.uniform(0.1f, 0.9f)), a.h * 0.03f, hsv(r.uniform(0, 360), 0.8f, 0.9f));
    // the magnifying glass
    ring(c, a.px(0.4f), a.py(0.55f), a.h * 0.16f, a.h * 0.03f, rgb(60, 50, 40));
    fill_circle(c, a.px(0.4f), a.py(0.55f), a.h * 0.145f, rgb(255, 255, 255, 70));
    // The handle starts 0.12 of the height right and down, about 0.17 from the centre, which is
    // where the ring's rim lies.
    line(c, a.px(0.4f) + a.h * 0.12f, a.py(0.55f) + a.h * 0.12f, a.px(0.4f) + a.h * 0.28f, a.py(0.55f) + a.h * 0.28f, a.h * 0.05f, rgb(60, 50, 40));
}

void coin(canvas& c, float cx, float cy, float r, int kind) {
    // kind runs from 1 to 6 and is also the number printed on the coin; entry 0 only fills the
    // slot.
    uint32_t cols[7] = {0, rgb(230, 180, 60), rgb(200, 200, 210), rgb(200, 120, 70), rgb(120, 200, 160), rgb(230, 120, 160), rgb(140, 150, 230)};
    fill_circle(c, cx + 1.5f, cy + 2, r, rgb(20, 20, 20, 100));
    fill_circle(c, cx, cy, r, cols[kind]);
    ring(c, cx, cy, r * 0.75f, std::max(1.0f, r * 0.1f), shade(cols[kind], 0.7f));
    text(c, std::to_string(kind), cx, cy - r * 0.6f, int(r * 1.1f), shade(cols[kind], 0.45f), "sans-bold", true);
}

void paint_coins(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(40, 80, 60));
    float cw = a.w * 0.9f / 8, gx = a.px(0.05f), gy = a.py(0.25f);
    int kinds[16] = {1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 3, 5, 6, 3, 2, 4};
    gen_rng r(3);
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 8; i++) {
            rect_outline(c, gx + i * cw, gy + j * cw * 1.2f, cw, cw * 1.2f, 1, rgb(200, 220, 200));
            // A draw of 0 leaves the cell empty. The offset of 3 turns the list round: the first
            // cell takes kinds[3], the sixth kinds[8], and the last three wrap round to kinds[0]
            // to kinds[2].
            if (r.range(0, 2)) coin(c, gx + (i + 0.5f) * cw, gy + (j + 0.6f) * cw * 1.2f, cw * 0.38f, kinds[(j * 8 + i + 3) % 16]);
        }
}

void paint_code(canvas& c, const area& a) {
    fill_rect(c, a.x, a.y, a.w, a.h, rgb(230, 225, 210));
    // The cell size takes whichever limit is tighter, so two boards of 6 x 6 fit any box. At 254 x
    // 190 the width decides, 111.76 / 6 = 18.6 pixels; at 344 x 124 it is the height, 99.2 / 6 =
    // 16.5.
    float s = std::min(a.h * 0.8f, a.w * 0.44f) / 6;
    for (int board = 0; board < 2; board++) {
        float ox = a.px(board ? 0.53f : 0.04f), oy = a.py(0.1f);
        for (int j = 0; j < 6; j++)
            for (int i = 0; i < 6; i++) {
                float x = ox + i * s, y = oy + j * s;
                rect_outline(c, x, y, s, s, 1, rgb(0, 0, 200));
                // The left board is full, while the right one has only its first two rows filled.
                // The colour depends on the cell alone, so a tile looks the same on both boards.
                if (board == 0 || j < 2) {
                    fill_rect(c, x + 2, y + 2, s - 4, s - 4, hsv(float((i * 5 + j * 7) % 12) * 30, 0.4f, 0.85f));
                    // Index into the direction tables below: 0 up, 1 right, 2 down, 3 left. Tiles
                    // on the right board all point up; those on the left turn one step further
                    // with each cell.
                    int turn = board ? 0 : (i + j) % 4;
                    float cx = x + s / 2, cy = y + s / 2, d = s * 0.3f;
                    float dx[4] = {0, d, 0, -d}, dy[4] = {-d, 0, d, 0};
                    line(c, cx, cy, cx + dx[turn], cy + dy[turn], 2, ink);
                }
            }
    }
}

void note_mark(canvas& c, float x, float y, float s, uint32_t col) {
    // (x, y) is the middle of the note's head. The stem rises from just inside its right edge, so
    // the two join without a gap.
    fill_ellipse(c, x, y, s * 0.5f, s * 0.36f, col);
    line(c, x + s * 0.45f, y, x + s * 0.45f, y - s * 1.6f, s * 0.14f, col);
}

void paint_tunes(canvas& c, const area& a) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(60, 40, 80), rgb(120, 70, 110));
    for (int i = 0; i < 6; i++) {
        float cx = a.px(0.1f + 0.16f * i), cy = a.py(0.65f);
        fill_circle(c, cx, cy, a.h * 0.09f, i == 5 ? rgb(220, 60, 60) : hsv(40.0f + 50 * i, 0.6f, 0.95f));
        ring(c, cx, cy, a.h * 0.09f, 2, rgb(250, 240, 220));
    }
    note_mark(c, a.px(0.3f), a.py(0.35f), a.h * 0.1f, cream);
    note_mark(c, a.px(0.5f), a.py(0.28f), a.h * 0.1f, cream);
    note_mark(c, a.px(0.7f), a.py(0.38f), a.h * 0.1f, cream);
}

void paint_seq(canvas& c, const area& a) {
    vertical_gradient(c, a.x, a.y, a.w, a.h, rgb(200, 220, 240), rgb(240, 230, 200));
    const char* terms[5] = {"2", "3", "5", "8", "13"};
    for (int i = 0; i < 5; i++)
        text(c, terms[i], a.px(0.08f + 0.2f * i), a.py(0.3f - 0.03f * i), int(a.h * (0.11f + 0.025f * i)), ink, "serif-bold", true);
    for (int d = 0; d < 3; d++) {
        float cx = a.px(0.35f + 0.15f * d), cy = a.py(0.75f);
        fill_circle(c, cx, cy, a.h * 0.1f, rgb(80, 80, 100));
        text(c, "?", cx, cy - a.h * 0.08f, int(a.h * 0.15f), cream, "sans-bold", true);
    }
}

const std::map<std::string, std::function<void(canvas&, const area&)>>& painters() {
    // The table is built once, on the first call. C++ guarantees this for a function's static even
    // when several threads arrive together, which matters because the module calls paint() from a
    // parallel loop; afterwards the table is only read. The two jigsaw entries fix the number of
    // sides and the seed.
    static const std::map<std::string, std::function<void(canvas&, const area&)>> m = {
        {"nim2d", paint_nim2d},     {"nim3d", paint_nim3d},   {"cans", paint_cans},       {"senet", paint_senet},
        {"bs", paint_bs},           {"fn", paint_fn},         {"chess", paint_chess},     {"boxes", paint_boxes},
        {"alpha", paint_alpha},     {"xox", paint_xox},       {"dom", paint_dom},         {"draughts", paint_draughts},
        {"mancala", paint_mancala}, {"cards", paint_cards},   {"pawns", paint_pawns},     {"links", paint_links},
        {"lights", paint_lights},   {"cubes", paint_cubes},   {"oct", [](canvas& c, const area& a) { paint_jigsaw(c, a, 8, 71); }},
        {"queens", paint_queens},   {"hexagon2", [](canvas& c, const area& a) { paint_jigsaw(c, a, 6, 72); }},
        {"sums", paint_sums},       {"colours", paint_colours}, {"pairs", paint_pairs},   {"words", paint_words},
        {"swap", paint_swap},       {"soma", paint_soma},     {"hidden", paint_hidden},   {"coins", paint_coins},
        {"code", paint_code},       {"tunes", paint_tunes},   {"seq", paint_seq},
    };
    return m;
}

// The one way from a name to its picture, used for every size. at() throws std::out_of_range for a
// name that is not in the table, so a typing error stops the run instead of leaving an empty
// picture.
void paint(canvas& c, const std::string& name, const area& a) { painters().at(name)(c, a); }

// ---------------------------------------------------------------- the book and its pages

void make_book_background() {
    canvas c(1024, 768, rgb(70, 40, 30));
    vertical_gradient(c, 0, 0, 1024, 768, rgb(96, 56, 40), rgb(60, 34, 26));
    add_noise(c, 0, 0, 1024, 768, 12, 501, 10);
    // the cover under the pages
    fill_round_rect(c, 18, 18, 988, 730, 18, rgb(120, 40, 36));
    fill_round_rect(c, 26, 26, 972, 714, 14, rgb(146, 52, 44));
    // the two pages
    for (int side = 0; side < 2; side++) {
        // Both pages are 478 wide and meet at 512, since 34 + 478 = 512; the right one ends at
        // 990.
        float x = side ? 512 : 34;
        canvas page(478, 700, 0);
        vertical_gradient(page, 0, 0, 478, 700, rgb(250, 242, 222), rgb(240, 228, 198));
        add_noise(page, 0, 0, 478, 700, 4, 510 + side, 20);
        // the shadow towards the spine
        for (int i = 0; i < 40; i++) {
            // The shadow fades with the square of the distance: alpha is 70 at the spine, 17 after
            // 20 columns, and close to 0 after 40.
            float t = 1 - i / 40.0f;
            // The spine is the left edge of the right page and the right edge of the left page, so
            // the columns are counted from opposite ends.
            float px = side ? float(i) : float(477 - i);
            line(page, px, 0, px, 700, 1.2f, rgb(120, 90, 60, int(70 * t * t)));
        }
        blit(c, page, int(x), 34);
    }
    line(c, 512, 34, 512, 734, 2, rgb(150, 110, 80));
    // small page corners
    text(c, "~", 262, 700, 20, rgb(170, 140, 100), "serif", true);
    text(c, "~", 758, 700, 20, rgb(170, 140, 100), "serif", true);
    lift_black(c);
    save_jpg(c, "images/book/bgd.jpg", 90);
}

// The picture at the top of a page: the game or puzzle in a framed vignette
// with a small emblem of the page kind.
void make_page_picture(const std::string& kind, const std::string& name) {
    const int w = 360, h = 140;
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, w, h, 12, rgb(120, 80, 50));
    fill_round_rect(c, 4, 4, w - 8, h - 8, 9, rgb(240, 226, 196));
    // Painting on a separate 344 x 124 canvas cuts off whatever a painter lets run past its box,
    // such as the lower cards of the fan, before it can reach the frame.
    canvas inner(w - 16, h - 16, 0);
    paint(inner, name, {0, 0, float(w - 16), float(h - 16)});
    blit(c, inner, 8, 8);
    rect_outline(c, 8, 8, w - 16, h - 16, 1.5f, rgb(90, 60, 40));
    // the emblem in the corner
    float ex = w - 30, ey = 28;
    fill_circle(c, ex, ey, 20, rgb(250, 244, 226));
    ring(c, ex, ey, 20, 2.5f, gold_dark);
    // kind is the output folder as well as the choice of emblem: an open book, a cup, or for any
    // other value a pen, which is what "puzzle_notes" gets.
    if (kind == "how_to_play") {
        fill_polygon(c, {{ex - 12, ey - 8}, {ex, ey - 5}, {ex, ey + 10}, {ex - 12, ey + 7}}, rgb(70, 110, 190));
        fill_polygon(c, {{ex + 12, ey - 8}, {ex, ey - 5}, {ex, ey + 10}, {ex + 12, ey + 7}}, rgb(90, 130, 210));
    } else if (kind == "how_to_win") {
        fill_polygon(c, {{ex - 10, ey - 10}, {ex + 10, ey - 10}, {ex + 6, ey + 2}, {ex - 6, ey + 2}}, gold);
        fill_rect(c, ex - 2, ey + 2, 4, 6, gold_dark);
        fill_rect(c, ex - 8, ey + 8, 16, 4, gold_dark);
    } else {
        line(c, ex - 9, ey + 10, ex + 8, ey - 9, 3, rgb(90, 60, 40));
        fill_polygon(c, {{ex - 9, ey + 10}, {ex - 12, ey + 13}, {ex - 6, ey + 12}}, ink);
    }
    lift_black(c);
    save_png(c, "images/book/" + kind + "/" + name + ".png");
}

// ---------------------------------------------------------------- the game book

void make_game_picture(const std::string& name) {
    canvas c(209, 146, 0);
    paint(c, name, {0, 0, 209, 146});
    rect_outline(c, 0, 0, 209, 146, 1.5f, rgb(250, 240, 210));
    lift_black(c);
    save_png(c, "images/game_book/" + name + ".png");
}

// Where each game is to be found, as a painted hint: the clue card shows a
// little landscape of its place and a ghost of the game to look for there.
struct clue_look {
    // The two sky colours are the ends of a gradient from top to bottom; ground fills the lower
    // part and, darkened, also colours the hill of motif 0.
    uint32_t sky_top, sky_bottom, ground;
    int motif;   // 0 hills, 1 sea, 2 forest, 3 village, 4 rocks, 5 doorway
};

clue_look clue_for(const std::string& name) {
    static const std::map<std::string, clue_look> m = {
        {"nim2d", {rgb(120, 170, 230), rgb(240, 220, 180), rgb(90, 150, 80), 0}},
        {"nim3d", {rgb(110, 160, 220), rgb(230, 210, 170), rgb(80, 140, 70), 2}},
        {"cans", {rgb(100, 150, 220), rgb(250, 230, 190), rgb(220, 200, 150), 1}},
        {"senet", {rgb(230, 160, 90), rgb(250, 220, 160), rgb(200, 170, 110), 4}},
        {"bs", {rgb(90, 150, 220), rgb(200, 230, 250), rgb(60, 120, 190), 1}},
        {"fn", {rgb(120, 130, 200), rgb(220, 200, 200), rgb(100, 140, 90), 3}},
        {"chess", {rgb(70, 70, 130), rgb(170, 150, 190), rgb(80, 110, 80), 5}},
        {"boxes", {rgb(130, 180, 220), rgb(240, 230, 200), rgb(120, 160, 90), 3}},
        {"alpha", {rgb(150, 120, 200), rgb(240, 210, 220), rgb(110, 140, 100), 2}},
        {"xox", {rgb(100, 160, 230), rgb(250, 240, 210), rgb(100, 150, 90), 0}},
        {"dom", {rgb(120, 170, 210), rgb(230, 230, 210), rgb(130, 120, 100), 4}},
        {"draughts", {rgb(90, 140, 200), rgb(230, 210, 180), rgb(70, 130, 80), 2}},
        {"mancala", {rgb(200, 140, 90), rgb(250, 220, 170), rgb(180, 150, 100), 1}},
        {"cards", {rgb(90, 90, 140), rgb(200, 180, 200), rgb(120, 90, 70), 3}},
        {"pawns", {rgb(120, 170, 230), rgb(230, 220, 190), rgb(130, 130, 120), 4}},
        {"links", {rgb(60, 70, 120), rgb(160, 140, 170), rgb(70, 100, 70), 5}},
    };
    // Holds the games only, so a puzzle's name makes at() throw.
    return m.at(name);
}

void make_clue_picture(const std::string& name, int index) {
    const int w = 254, h = 190;
    canvas c(w, h, 0);
    clue_look look = clue_for(name);
    // The clouds, tree, boulder, glints and grain all take this seed, 901 to 916 by position in
    // game_names, so two clues with the same motif still differ.
    uint64_t seed = 900 + index;
    vertical_gradient(c, 0, 0, w, 120, look.sky_top, look.sky_bottom);
    clouds(c, 3, 0, 10, w, 60, seed);
    // The ground starts two rows above the end of the sky, so no seam can show between them, and
    // ends at 118 + 72 = 190, the full height.
    fill_rect(c, 0, 118, w, 72, look.ground);
    switch (look.motif) {
    case 0:
        hill(c, 190, 125, 90, 50, shade(look.ground, 0.85f));
        tree(c, 215, 130, 55, rgb(50, 120, 60), seed);
        break;
    case 1:
        // The water covers the foot of the sky and the top of the ground. What is left of the
        // ground below row 150 becomes the beach on which the palm stands.
        fill_rect(c, 0, 110, w, 40, rgb(60, 130, 200));
        sea_glints(c, 0, 112, w, 36, seed, rgb(220, 240, 255, 140));
        palm(c, 210, 160, 70, -1.0f);
        break;
    case 2:
        for (int k = 0; k < 5; k++) pine(c, 110.0f + 30 * k, 130.0f + (k % 2) * 8, 60, rgb(40, 100, 60));
        break;
    case 3:
        house(c, 150, 80, 70, 45, rgb(236, 222, 200), rgb(170, 70, 50));
        break;
    case 4:
        boulder(c, 130, 80, 110, 60, rgb(150, 140, 130), seed);
        break;
    // Stands for motif 5, the doorway, and would also catch any number outside the list.
    default:
        fill_round_rect(c, 150, 40, 70, 100, 30, rgb(90, 60, 40));
        fill_round_rect(c, 158, 48, 54, 92, 26, rgb(40, 30, 30));
        fill_circle(c, 200, 100, 3, gold);
        break;
    }
    add_noise(c, 0, 0, w, h, 8, seed, 6);
    // a ghost of the game, faint, to the right of the label
    canvas ghost(110, 76, 0);
    paint(ghost, name, {0, 0, 110, 76});
    // Keeps the colour bits and cuts alpha to 55 percent, so 255 becomes 140. This has to happen
    // on the ghost's own canvas, before the blit, as on c it would fade the landscape too.
    for (auto& p : ghost.px) p = (p & 0x00FFFFFFu) | (uint32_t(((p >> 24) & 255) * 55 / 100) << 24);
    blit(c, ghost, 130, 100);
    // a question mark
    text(c, "?", 200, 6, 46, rgb(255, 250, 230, 220), "serif-bold", true);
    rect_outline(c, 0, 0, w, h, 2, rgb(250, 240, 210));
    lift_black(c);
    save_png(c, "images/game_book/clues/" + name + ".png");
}

// The gold frame of a mastered game: pure black (transparent) inside.
void make_game_frame() {
    const int w = 254, h = 190;
    canvas c(w, h, 0);
    canvas band(w, h, 0);
    // Each rectangle covers the middle of the one before, so only strips of 3, 5 and 5 pixels
    // remain visible, giving the frame its bevelled look.
    fill_round_rect(band, 1, 1, w - 2, h - 2, 10, rgb(160, 110, 30));
    fill_round_rect(band, 4, 4, w - 8, h - 8, 8, rgb(236, 190, 70));
    fill_round_rect(band, 9, 9, w - 18, h - 18, 6, rgb(250, 222, 120));
    fill_round_rect(band, 14, 13, w - 28, h - 26, 4, rgb(190, 136, 40));
    for (int k = 0; k < 24; k++) {
        float t = k / 24.0f * 6.2832f;
        // The beads lie on an ellipse, not along the rectangle. Those near the diagonals, such as
        // (211, 157), fall inside the window and are painted over below; the ones near the middle
        // of each side remain.
        float ex = w / 2 + std::cos(t) * (w / 2 - 8), ey = h / 2 + std::sin(t) * (h / 2 - 7);
        fill_circle(band, ex, ey, 2.2f, rgb(255, 246, 200));
    }
    // corner stars
    int corners[4][2] = {{10, 10}, {w - 11, 10}, {10, h - 11}, {w - 11, h - 11}};
    for (auto& k : corners) fill_circle(band, float(k[0]), float(k[1]), 6, rgb(255, 240, 170));
    band = hard_mask(band);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // The limits are inclusive, so the window is 214 x 152 pixels. It is filled last, over
            // everything painted on the band, and no lift_black follows here, since the inside has
            // to stay pure black.
            bool inside = x >= 20 && x <= 233 && y >= 18 && y <= 169;
            c.at(x, y) = inside ? rgb(0, 0, 0) : band.at(x, y);
        }
    save_png(c, "images/game_book/frame.png");
}

// ---------------------------------------------------------------- the puzzle book

void make_puzzle_picture(const std::string& name) {
    canvas c(254, 190, 0);
    // The same painters fill a larger card here, 254 x 190 against 209 x 146 for the games, which
    // is why they work in fractions of the box.
    paint(c, name, {0, 0, 254, 190});
    rect_outline(c, 0, 0, 254, 190, 1.5f, rgb(250, 240, 210));
    lift_black(c);
    save_png(c, "images/puzzle_book/" + name + ".png");
}

void make_hint_card(const std::string& path, const std::vector<std::string>& lines, uint32_t top, uint32_t bottom) {
    canvas c(254, 190, 0);
    vertical_gradient(c, 0, 0, 254, 190, top, bottom);
    add_noise(c, 0, 0, 254, 190, 10, 77, 6);
    radial_gradient(c, 127, 70, 60, rgb(255, 240, 180, 150), rgb(255, 240, 180, 0));
    // a keyhole
    fill_circle(c, 127, 58, 16, rgb(40, 30, 40));
    fill_polygon(c, {{119, 62}, {135, 62}, {140, 96}, {114, 96}}, rgb(40, 30, 40));
    // Lines start at 112 and are 22 apart, so three fit, the last at 156; a fourth would start at
    // 178 and run into the lower edge. Text is not wrapped, so the caller splits it.
    int y = 112;
    for (const auto& l : lines) {
        // The translucent copy, one pixel right and down, has to come first to lie behind the text
        // as its shadow.
        text(c, l, 128, float(y + 1), 17, rgb(30, 20, 20, 160), "sans-bold", true);
        text(c, l, 127, float(y), 17, cream, "sans-bold", true);
        y += 22;
    }
    rect_outline(c, 0, 0, 254, 190, 2, gold);
    lift_black(c);
    save_png(c, path);
}


// ---------------------------------------------------------------- hidden hint pictures

// Pictures that a click on a strategy page reveals ("#" lines).
canvas hint_canvas(int w, int h) {
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, float(w), float(h), 10, rgb(150, 110, 70));
    fill_round_rect(c, 3, 3, float(w - 6), float(h - 6), 8, rgb(255, 250, 236));
    return c;
}

void make_hints() {
    {   // nim2d: the counts to leave the Wizard
        canvas c = hint_canvas(400, 196);
        text(c, "Leave the Wizard one of these:", 200, 10, 18, ink, "sans-bold", true);
        for (int n = 1; n <= 21; n++) {
            // With four numbers to a row, every multiple of 4 falls in the last column, so the red
            // discs line up. For example, 8 goes to column 3 of row 1, at (290, 63).
            int col = (n - 1) % 4, row = (n - 1) / 4;
            float x = 110 + col * 60.0f, y = 38 + row * 25.0f;
            bool bad = n % 4 == 0;
            if (bad) fill_circle(c, x, y + 11, 12, rgb(230, 90, 80));
            text(c, std::to_string(n), x, y, 17, bad ? rgb(255, 255, 255) : ink, "sans-bold", true);
        }
        save_png(c, "images/book/hints/nim2d.png");
    }
    {   // nim3d: heaps 1, 2, 3 written as fours, twos and ones
        canvas c = hint_canvas(400, 150);
        const char* head[4] = {"heap", "4", "2", "1"};
        for (int k = 0; k < 4; k++) text(c, head[k], 90.0f + 80 * k, 10, 18, ink, "sans-bold", true);
        int heaps[3] = {1, 2, 3};
        for (int r = 0; r < 3; r++) {
            float y = 40.0f + 30 * r;
            text(c, std::to_string(heaps[r]), 90, y, 18, ink, "sans", true);
            // 4 >> b tests the bits 4, 2 and 1 in turn, and the discs line up under those
            // headings. Heap 3 gets discs under 2 and 1. Over heaps 1, 2 and 3 the columns hold 0,
            // 2 and 2 discs, all even, as the caption says.
            for (int b = 0; b < 3; b++)
                if (heaps[r] & (4 >> b)) fill_circle(c, 170.0f + 80 * b, y + 11, 9, gold);
        }
        text(c, "each column even: safe to leave", 200, 126, 16, rgb(40, 120, 60), "sans-bold", true);
        save_png(c, "images/book/hints/nim3d.png");
    }
    {   // cans: the totals six apart
        canvas c = hint_canvas(400, 140);
        fill_round_rect(c, 30, 14, 40, 112, 6, rgb(220, 235, 245));
        fill_rect(c, 33, 70, 34, 53, rgb(60, 140, 220));
        // Each number is 3 + 6k. The step is also written out as "+6" between the discs, so the
        // two must change together.
        int marks[5] = {3, 9, 15, 21, 27};
        for (int k = 0; k < 5; k++) {
            float x = 110.0f + 60 * k;
            fill_circle(c, x, 60, 22, gold);
            text(c, std::to_string(marks[k]), x, 48, 20, ink, "sans-bold", true);
            if (k < 4) text(c, "+6", x + 30, 88, 16, rgb(110, 80, 50), "sans", true);
        }
        save_png(c, "images/book/hints/cans.png");
    }
    {   // boxes: take a long chain but the last two
        canvas c = hint_canvas(400, 130);
        const float s = 50, ox = 50, oy = 30;
        for (int k = 0; k < 6; k++) {
            float x = ox + k * s;
            // The first four boxes of the chain are blue and the last two orange. The captions
            // below are centred on these groups, at 2 and 5 box widths from the left end.
            if (k < 4) fill_rect(c, x + 3, oy + 3, s - 6, s - 6, rgb(120, 200, 230));
            else fill_rect(c, x + 3, oy + 3, s - 6, s - 6, rgb(240, 170, 130));
        }
        for (int k = 0; k <= 6; k++) fill_circle(c, ox + k * s, oy, 3.5f, rgb(200, 40, 60)), fill_circle(c, ox + k * s, oy + s, 3.5f, rgb(200, 40, 60));
        // Top, bottom and left side only: the right end stays open, and there are no lines between
        // the boxes, which makes the row one chain.
        line(c, ox, oy, ox + 6 * s, oy, 2.5f, ink);
        line(c, ox, oy + s, ox + 6 * s, oy + s, 2.5f, ink);
        line(c, ox, oy, ox, oy + s, 2.5f, ink);
        text(c, "take these", ox + 2 * s, oy + s + 10, 16, rgb(40, 110, 160), "sans-bold", true);
        text(c, "give two", ox + 5 * s, oy + s + 10, 16, rgb(190, 90, 50), "sans-bold", true);
        save_png(c, "images/book/hints/boxes.png");
    }
}

}  // namespace

GEN_MODULE(books) {
    make_hints();
    make_book_background();
    make_game_frame();
    // Each index writes files under its own game and puzzle names and every picture has its own
    // canvas, so the rounds do not depend on each other or on their order. The count must match
    // the length of both name lists.
    gen_parallel_for(16, [](int i) {
        make_game_picture(game_names[i]);
        make_clue_picture(game_names[i], i + 1);
        make_page_picture("how_to_play", game_names[i]);
        make_page_picture("how_to_win", game_names[i]);
        make_puzzle_picture(puzzle_names[i]);
        make_page_picture("puzzle_notes", puzzle_names[i]);
    });
    // Three short lines each, the most that fits under the keyhole.
    make_hint_card("images/puzzle_book/last.png", {"Fifteen games mastered:", "the last way is open.", "Look for a new path."},
                   rgb(70, 60, 120), rgb(140, 90, 120));
    make_hint_card("images/puzzle_book/last0.png", {"One puzzle is left.", "Master the games", "to open its way."},
                   rgb(50, 70, 110), rgb(90, 110, 140));
}
