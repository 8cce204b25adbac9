// The soma puzzle: the room and its table, the cube's glass box (base,
// shadow, back and front walls, outline), one isometric unit cube per piece
// colour, the grid drawn over the filled cube, the tray pictures of the
// seven pieces in their solved shapes, and the clue.
#include <algorithm>
#include <array>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/clue_card.h"
#include "puzzles/soma_layout.h"

namespace {

using pts = std::vector<std::pair<float, float>>;

// Indexed directly by piece number, so entry 0 is a filler and the loop in the module starts at 1.
// If soma_pieces grows, a colour has to be added here too, since missing entries would silently
// become 0.
const uint32_t piece_colour[soma_pieces + 1] = {
    0, rgb(220, 70, 60), rgb(240, 180, 50), rgb(80, 170, 80), rgb(70, 130, 220),
    rgb(170, 90, 200), rgb(240, 130, 60), rgb(60, 190, 190)};

// The corners of the whole cube on screen.
constexpr float top_back_x = 201, top_back_y = 336, left_x = 30, right_x = 372;
// The corners agree with a 3 x 3 x 3 stack of 114 x 132 unit cubes: half the width is 3 x 57 =
// 171, each slanted top edge drops 3 x 33 = 99 (336, 435, 534), and each wall is 3 x 66 = 198 high
// (435 to 633, 534 to 732). Moving one corner alone would make box, grid and cubes disagree.
constexpr float top_side_y = 435, top_front_y = 534, bottom_side_y = 633, bottom_front_y = 732;

// One unit cube of size s (1 = 114 x 132) with its top-left at (x, y).
void unit_cube(canvas& c, float x, float y, float s, uint32_t colour) {
    // The height of 132 is two steps of 33 for the top rhombus plus 66 for the side faces. The
    // three faces reuse the same corner expressions, so they meet without a gap at any scale.
    float w = 114 * s, q = 33 * s, h = 66 * s;
    pts top = {{x + w / 2, y}, {x + w, y + q}, {x + w / 2, y + 2 * q}, {x, y + q}};
    pts lf = {{x, y + q}, {x + w / 2, y + 2 * q}, {x + w / 2, y + 2 * q + h}, {x, y + q + h}};
    pts rf = {{x + w / 2, y + 2 * q}, {x + w, y + q}, {x + w, y + q + h}, {x + w / 2, y + 2 * q + h}};
    fill_polygon(c, top, not_black(shade(colour, 1.15f)));
    fill_polygon(c, lf, not_black(shade(colour, 0.85f)));
    fill_polygon(c, rf, not_black(shade(colour, 0.65f)));
    // At the tray's scale of 0.42 the width would be 0.84, so it is held at 1; at full size it is
    // 2.
    float lw = std::max(1.0f, 2.0f * s);
    uint32_t edge = not_black(shade(colour, 0.4f));
    // The edges wait until all three faces are filled, because a later face would cover half of
    // the line it shares with an earlier one.
    for (const pts* f : {&top, &lf, &rf})
        for (size_t i = 0; i < f->size(); i++) {
            auto a = (*f)[i], b = (*f)[(i + 1) % f->size()];
            line(c, a.first, a.second, b.first, b.second, lw, edge);
        }
}

// At scale 1 the cube fills 114 x 132 from the canvas's corner, so soma_cell_w and soma_cell_h
// must be able to hold that.
canvas paint_cell(int p) {
    canvas c(soma_cell_w, soma_cell_h, 0);
    unit_cube(c, 0, 0, 1, piece_colour[p]);
    return c;
}

// The small shelf on the wall where piece 5 lies apart from the tray, and
// the face inside its frame.
constexpr float shelf_x = 238, shelf_y = 144, shelf_w = 146, shelf_h = 164, shelf_frame = 8;
constexpr int shelf_piece = 5;

// The piece in its solved shape, drawn back to front at a small scale. Most
// pieces are drawn from a fixed point of their picture; the shelf's piece is
// drawn centred on the shelf's face, wherever its picture lies.
canvas paint_tray_piece(int p) {
    const float s = 0.42f;
    std::vector<std::array<int, 3>> cells;
    // The smallest x and y and the highest level are taken out again in place(), so the picture
    // depends on the piece's shape and not on where it sits in the solved cube.
    int minx = 9, miny = 9, maxl = 0;
    for (int k = 0; k < soma_piece_cells[p]; k++) {
        const int* v = soma_piece_table[p][k];
        cells.push_back({v[0], v[1], v[2]});
        minx = std::min(minx, v[0]);
        miny = std::min(miny, v[1]);
        maxl = std::max(maxl, v[2]);
    }
    // Lower levels go first, then cells with a smaller x + y, which lie further back. Cells that
    // tie are at least a full cube width apart on screen, so their order does not matter.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        if (a[2] != b[2]) return a[2] < b[2];
        return a[0] + a[1] < b[0] + b[1];
    });
    // Gives the top-left corner of a cell's cube before the offset is added. A step in x goes 57
    // left and 33 down, a step in y 57 right and 33 down, a level 66 up, all times s. With maxl 1,
    // the cell one x step out on level 0 lands at (-23.94, 41.58), so x can be negative and ox has
    // to make up for it.
    auto place = [&](const std::array<int, 3>& v) {
        int dx = v[0] - minx, dy = v[1] - miny;
        return std::pair<float, float>{(dy - dx) * 57 * s, (dx + dy) * 33 * s + (maxl - v[2]) * 66 * s};
    };
    float ox = 44, oy = 4;
    if (p == shelf_piece) {
        // The bounding box takes in whole cubes, hence the cell size added to each corner;
        // centring on the corners alone would push the piece right and down.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& v : cells) {
            auto [x, y] = place(v);
            x0 = std::min(x0, x), x1 = std::max(x1, x + soma_cell_w * s);
            y0 = std::min(y0, y), y1 = std::max(y1, y + soma_cell_h * s);
        }
        // The shelf's centre, (311, 226) on screen, is turned into picture coordinates by taking
        // off the picture's own position, then the box's centre is lined up with it. Moving
        // soma_tray_x or soma_tray_y for this piece therefore shifts the drawing inside its
        // picture the other way, and it must still fit the 140 x 140 canvas.
        ox = shelf_x + shelf_w / 2 - soma_tray_x[p] - (x0 + x1) / 2;
        oy = shelf_y + shelf_h / 2 - soma_tray_y[p] - (y0 + y1) / 2;
    }
    canvas c(140, 140, 0);
    for (const auto& v : cells) {
        auto [x, y] = place(v);
        unit_cube(c, ox + x, oy + y, s, piece_colour[p]);
    }
    return c;
}

canvas paint_room() {
    canvas c(1024, 768, 0);
    vertical_gradient(c, 0, 0, 1024, 430, rgb(120, 150, 170), rgb(170, 190, 196));
    add_noise(c, 0, 0, 1024, 430, 8, 2501, 40.0f);
    for (int k = 0; k < 6; k++) fill_rect(c, 60 + k * 170.0f, 40, 8, 380, rgb(140, 120, 100, 120));
    // The floor starts at 430, where the wall ends, and 430 + 338 reaches the bottom at 768; the
    // two heights have to change together.
    vertical_gradient(c, 0, 430, 1024, 338, rgb(150, 104, 64), rgb(110, 74, 44));
    add_noise(c, 0, 430, 1024, 338, 12, 2502, 16.0f);
    for (int k = 0; k < 10; k++) line(c, 0, 450.0f + k * 32, 1024, 446.0f + k * 32, 1.5f, rgb(90, 60, 36, 120));
    // the tray on the right where the pieces lie
    fill_round_rect(c, 392, 140, 610, 540, 24, rgb(90, 62, 40));
    fill_round_rect(c, 404, 152, 586, 516, 18, rgb(60, 110, 80));
    add_noise(c, 404, 152, 586, 516, 10, 2503, 10.0f);
    // a small shelf on the wall for the piece that lies apart, clear of the tray
    fill_round_rect(c, shelf_x, shelf_y, shelf_w, shelf_h, 14, rgb(90, 62, 40));
    // The face is inset equally on all sides, so its centre is the shelf's centre, which
    // paint_tray_piece aims at.
    fill_round_rect(c, shelf_x + shelf_frame, shelf_y + shelf_frame, shelf_w - 2 * shelf_frame,
                    shelf_h - 2 * shelf_frame, 10, rgb(60, 110, 80));
    // 697 is the middle of the tray, 392 + 610 / 2.
    text(c, "Drop the pieces in the right order", 697, 688, 24, rgb(250, 240, 210), "serif-bold", true);
    text(c, "Click the cube to empty it", 210, 80, 22, rgb(60, 50, 40), "serif-bold", true);
    lift_black(c);
    return c;
}

// Turns screen coordinates into picture coordinates. The offset must be the position the picture
// is drawn at, or it no longer lines up with the other layers.
pts shift(const pts& p, float ox, float oy) {
    pts r;
    for (auto [x, y] : p) r.push_back({x - ox, y - oy});
    return r;
}

const pts hexagon = {{top_back_x, top_back_y}, {right_x, top_side_y}, {right_x, bottom_side_y},
                     {top_back_x, bottom_front_y}, {left_x, bottom_side_y}, {left_x, top_side_y}};

canvas paint_base() {   // at (26, 332)
    canvas c(360, 420, 0);
    // The floor's hidden back corner is 198 below the top back corner, 336 + 198 = 534, which is
    // the same screen point as the top front corner; that is why top_front_y appears here and in
    // paint_back.
    pts floor = {{top_back_x, top_front_y}, {right_x, bottom_side_y}, {top_back_x, bottom_front_y}, {left_x, bottom_side_y}};
    pts slab = {{left_x - 4, bottom_side_y}, {top_back_x, bottom_front_y + 4}, {right_x + 4, bottom_side_y},
                {right_x + 4, bottom_side_y + 10}, {top_back_x, bottom_front_y + 14}, {left_x - 4, bottom_side_y + 10}};
    fill_polygon(c, shift(slab, 26, 332), rgb(90, 70, 50));
    fill_polygon(c, shift(floor, 26, 332), rgb(200, 190, 170));
    // Lines at one and two thirds mark the nine floor cells. For k = 1 the first runs from (258,
    // 567) to (87, 666) on screen, parallel to the floor's back left edge.
    for (int k = 1; k < 3; k++) {
        float t = k / 3.0f;
        auto lerp = [](std::pair<float, float> a, std::pair<float, float> b, float t) {
            return std::pair<float, float>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
        };
        auto a = lerp(floor[0], floor[1], t), b = lerp(floor[3], floor[2], t);
        line(c, a.first - 26, a.second - 332, b.first - 26, b.second - 332, 1.5f, rgb(150, 140, 120));
        a = lerp(floor[0], floor[3], t), b = lerp(floor[1], floor[2], t);
        line(c, a.first - 26, a.second - 332, b.first - 26, b.second - 332, 1.5f, rgb(150, 140, 120));
    }
    return c;
}

canvas paint_back() {   // at (31, 332), alpha 0.2
    canvas c(360, 420, 0);
    pts left = {{top_back_x, top_back_y}, {left_x, top_side_y}, {left_x, bottom_side_y}, {top_back_x, top_front_y}};
    pts right = {{top_back_x, top_back_y}, {right_x, top_side_y}, {right_x, bottom_side_y}, {top_back_x, top_front_y}};
    fill_polygon(c, shift(left, 31, 332), rgb(200, 230, 250));
    fill_polygon(c, shift(right, 31, 332), rgb(170, 210, 240));
    return c;
}

canvas paint_front() {   // at (27, 433), alpha 0.4
    canvas c(360, 310, 0);
    pts left = {{left_x, top_side_y}, {top_back_x, top_front_y}, {top_back_x, bottom_front_y}, {left_x, bottom_side_y}};
    pts right = {{top_back_x, top_front_y}, {right_x, top_side_y}, {right_x, bottom_side_y}, {top_back_x, bottom_front_y}};
    fill_polygon(c, shift(left, 27, 433), rgb(210, 236, 250));
    fill_polygon(c, shift(right, 27, 433), rgb(190, 224, 246));
    // Both walls are filled before either is outlined, so the right wall does not cover half of
    // the middle edge they share.
    for (const pts* f : {&left, &right}) {
        pts s = shift(*f, 27, 433);
        for (size_t i = 0; i < s.size(); i++)
            line(c, s[i].first, s[i].second, s[(i + 1) % s.size()].first, s[(i + 1) % s.size()].second, 3, rgb(250, 255, 255));
    }
    return c;
}

canvas paint_shadow() {   // at (29, 425), alpha 0.3
    canvas c(420, 340, 0);
    fill_ellipse(c, 200, 250, 200, 70, rgb(30, 20, 14));
    return c;
}

canvas paint_outline() {   // at (27, 337)
    canvas c(360, 410, 0);
    fill_polygon(c, shift(hexagon, 27, 337), rgb(255, 255, 255));
    return c;
}

// The grid over the filled cube's three visible faces, drawn at (26, 332).
canvas paint_grid() {
    canvas c(360, 420, 0);
    auto L = [&](float x1, float y1, float x2, float y2) { line(c, x1 - 26, y1 - 332, x2 - 26, y2 - 332, 2, rgb(40, 30, 24)); };
    // Running from 0 to 3 gives four lines each way, the outer edges included. Some edges are
    // drawn twice, such as the middle vertical (k = 3 on the left face, k = 0 on the right), with
    // the same colour and ends.
    for (int k = 0; k <= 3; k++) {
        float t = k / 3.0f;
        // top face
        L(top_back_x + (left_x - top_back_x) * t, top_back_y + (top_side_y - top_back_y) * t,
          right_x + (top_back_x - right_x) * t, top_side_y + (top_front_y - top_side_y) * t);
        L(top_back_x + (right_x - top_back_x) * t, top_back_y + (top_side_y - top_back_y) * t,
          left_x + (top_back_x - left_x) * t, top_side_y + (top_front_y - top_side_y) * t);
        // front faces: verticals and levels
        float xl = left_x + (top_back_x - left_x) * t, yl = top_side_y + (top_front_y - top_side_y) * t;
        L(xl, yl, xl, yl + 198);
        float xr = top_back_x + (right_x - top_back_x) * t, yr = top_front_y + (top_side_y - top_front_y) * t;
        L(xr, yr, xr, yr + 198);
        L(left_x, top_side_y + 66 * k, top_back_x, top_front_y + 66 * k);
        L(top_back_x, top_front_y + 66 * k, right_x, top_side_y + 66 * k);
    }
    return c;
}

canvas paint_clue() {
    return clue_card(440, 300, "A glow has woken", "in the grotto by the bank", 2504, [](canvas& c, float x, float y, float w, float h) {
        float cx = x + w / 2, by = y + h;
        noisy_polygon(c, {{cx - 120, by}, {cx - 90, by - 110}, {cx, by - 150}, {cx + 90, by - 110}, {cx + 120, by}},
                      rgb(140, 130, 112), 14, 2505, 7);
        fill_round_rect(c, cx - 40, by - 90, 80, 90, 36, rgb(52, 40, 34));
        // The glow goes on last and its radius of 60 exceeds the opening's half width of 40, so
        // light spills onto the rock.
        radial_gradient(c, cx, by - 40, 60, rgb(255, 240, 160, 230), rgb(255, 220, 120, 0));
    });
}

}  // namespace

// The room covers its whole canvas and can be a JPEG; the layers need PNG to keep their
// transparent surroundings.
GEN_MODULE(soma) {
    save_jpg(paint_room(), "images/soma/bgd.jpg", 90);
    save_png(paint_base(), "images/soma/00.png");
    save_png(paint_shadow(), "images/soma/shadow.png");
    save_png(paint_back(), "images/soma/back.png");
    save_png(paint_front(), "images/soma/front.png");
    save_png(paint_outline(), "images/soma/cube_outline.png");
    save_png(paint_grid(), "images/soma/0.png");
    save_png(canvas(1, 1, 0), "images/soma/pieces/0.png");
    // Starting at 1 matters for the names too: a cube saved for piece 0 would overwrite the grid
    // in images/soma/0.png, and pieces/0.png is the empty 1 x 1 picture.
    for (int p = 1; p <= soma_pieces; p++) {
        save_png(paint_cell(p), "images/soma/" + std::to_string(p) + ".png");
        save_png(paint_tray_piece(p), "images/soma/pieces/" + std::to_string(p) + ".png");
    }
    save_png(paint_clue(), "images/soma/clue.png");
}
