// The chess screen: the empty board on its table (the same table the walk
// crossfades into), the twelve pieces by square value, the highlight of the
// chosen square and of a legal target, and the three tutorial cards.
#include <string>

#include "games/chess_layout.h"
#include "gen/kit/gen.h"
#include "gen/world/chess_room.h"

namespace {

// Piece kinds of the room painter (1 king .. 6 pawn) by the game's kind
// (1 pawn .. 6 king).
const int painter_kind[7] = {0, 6, 5, 4, 3, 2, 1};

// A piece in a cell-sized picture; the game draws it with its handle at the
// centre of the square. Sizes and the base line match the start position
// painted in the crossfade picture.
void make_piece(int value) {
    const bool white = value > 6;
    const int kind = white ? value - 6 : value;
    canvas c(chess_cell, chess_cell);
    const float size = chess_cell * (kind == 1 ? 0.62f : 0.8f);
    const float base = kind == 1 ? chess_cell * 0.85f : chess_cell * 0.9f;
    // a soft shadow under the foot so the piece sits on the square
    fill_ellipse(c, chess_cell / 2.0f + 2, base + 1, size * 0.36f, size * 0.07f, rgb(30, 18, 10, 90));
    paint_chess_piece(c, painter_kind[kind], white, chess_cell / 2.0f, base, size);
    // Loaded masked: opaque pixels must not be pure black.
    for (auto& p : c.px)
        if ((p >> 24) != 0) p = not_black(p);
    save_png(c, "images/chess/" + std::to_string(value) + ".png");
}

// The chosen square: a green ring; the inside is black, which the masked
// load makes transparent.
void make_green() {
    const int s = chess_cell + 2;
    canvas c(s, s, rgb(0, 0, 0));
    rect_outline(c, 1, 1, s - 2, s - 2, 6, rgb(40, 200, 70));
    rect_outline(c, 3, 3, s - 6, s - 6, 2, rgb(170, 255, 170));
    save_png(c, "images/chess/green.png");
}

// A legal target: a pale veil with a ring, its own alpha in the file (the
// game loads it plain and draws it alpha-blended).
void make_white() {
    const int s = chess_cell + 4;
    canvas c(s, s);
    fill_rect(c, 2, 2, s - 4, s - 4, rgb(255, 255, 240, 70));
    ring(c, s / 2.0f, s / 2.0f, 14, 5, rgb(255, 255, 230, 200));
    save_png(c, "images/chess/white.png");
}

// A tutorial card: the piece large on a framed panel.
void make_card(const std::string& name, int value, const std::string& caption) {
    canvas c(126, 190);
    fill_round_rect(c, 0, 0, 126, 190, 14, rgb(92, 54, 28));
    fill_round_rect(c, 5, 5, 116, 180, 10, rgb(236, 214, 170));
    add_noise(c, 5, 5, 116, 180, 10, 3123 + value, 5);
    radial_gradient(c, 63, 86, 60, rgb(255, 246, 214, 200), rgb(255, 246, 214, 0));
    const int kind = value - 6;
    fill_ellipse(c, 65, 150, 34, 7, rgb(60, 36, 20, 100));
    paint_chess_piece(c, painter_kind[kind], true, 63, 148, 112);
    text(c, caption, 63, 160, 20, rgb(70, 40, 20), "serif-bold", true);
    save_png(c, "images/chess/" + name + ".png");
}

}  // namespace

GEN_MODULE(chess) {
    canvas bgd(1024, 768);
    paint_chess_table(bgd, false);
    save_png(bgd, "images/chess/bgd.png");
    for (int v = 1; v <= 12; v++) make_piece(v);
    make_green();
    make_white();
    make_card("rook", 10, "Rook");
    make_card("king", 12, "King");
    make_card("queen", 11, "Queen");
}
