// The cards screen: the deck in two sizes (52 faces, frame n card n: suit
// n / 13 Diamonds, Clubs, Hearts, Spades, rank n mod 13 Two .. Ace), a card
// back and the turn arrow. Every card covers its whole cell (the game tests
// clicks on the card's shape) and no ink is pure black (loaded masked).
#include <cmath>
#include <string>

#include "gen/kit/cairo_bridge.h"
#include "gen/kit/gen.h"

namespace {

// Index 0 is the Two, so a number card's rank is its pip count less two. Face() relies on this
// order: ranks 0 to 8 get pips, 9 to 11 are the court cards and 12 is the Ace.
const char* const rank_text[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

uint32_t suit_colour(int suit) { return suit == 0 || suit == 2 ? rgb(196, 30, 40) : rgb(24, 24, 34); }

// A suit sign centred on (cx, cy), `s` high.
void pip(cairo_t* cr, int suit, double cx, double cy, double s) {
    // Every offset below is a multiple of this half height, so one outline serves both the small
    // corner sign and the big Ace. The fill uses the context's current colour, which the caller
    // must set first.
    const double h = s / 2;
    cairo_new_path(cr);
    switch (suit) {
    case 0:   // diamond
        cairo_move_to(cr, cx, cy - h);
        cairo_line_to(cr, cx + h * 0.72, cy);
        cairo_line_to(cr, cx, cy + h);
        cairo_line_to(cr, cx - h * 0.72, cy);
        cairo_close_path(cr);
        break;
    case 2:   // heart
        cairo_move_to(cr, cx, cy + h);
        cairo_curve_to(cr, cx - h * 1.3, cy - h * 0.1, cx - h * 0.7, cy - h * 1.2, cx, cy - h * 0.45);
        cairo_curve_to(cr, cx + h * 0.7, cy - h * 1.2, cx + h * 1.3, cy - h * 0.1, cx, cy + h);
        cairo_close_path(cr);
        break;
    case 3:   // spade: a heart upside down with a stem
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx - h * 1.3, cy + h * 0.05, cx - h * 0.6, cy + h * 0.85, cx - h * 0.06, cy + h * 0.3);
        cairo_line_to(cr, cx - h * 0.35, cy + h);
        cairo_line_to(cr, cx + h * 0.35, cy + h);
        cairo_line_to(cr, cx + h * 0.06, cy + h * 0.3);
        cairo_curve_to(cr, cx + h * 0.6, cy + h * 0.85, cx + h * 1.3, cy + h * 0.05, cx, cy - h);
        cairo_close_path(cr);
        break;
    default:   // club: three leaves and a stem
        cairo_arc(cr, cx, cy - h * 0.45, h * 0.42, 0, 2 * M_PI);
        // Cairo joins a new arc to the current point with a straight line; starting a sub-path
        // between the leaves prevents that.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - h * 0.5, cy + h * 0.12, h * 0.42, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + h * 0.5, cy + h * 0.12, h * 0.42, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - h * 0.1, cy);
        cairo_line_to(cr, cx - h * 0.35, cy + h);
        cairo_line_to(cr, cx + h * 0.35, cy + h);
        cairo_line_to(cr, cx + h * 0.1, cy);
        cairo_close_path(cr);
        break;
    }
    // The top leaf overlaps both lower ones: their centres are about 0.76h apart and the radii add
    // up to 0.84h. All three arcs run the same way, so the winding rule keeps the overlaps filled
    // where even-odd would cut holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

// The pip layout of the number cards, in card units (0..1 across, 0..1 down).
const float layouts[9][10][2] = {
    {{0.5f, 0.25f}, {0.5f, 0.75f}},
    {{0.5f, 0.22f}, {0.5f, 0.5f}, {0.5f, 0.78f}},
    {{0.32f, 0.25f}, {0.68f, 0.25f}, {0.32f, 0.75f}, {0.68f, 0.75f}},
    {{0.32f, 0.25f}, {0.68f, 0.25f}, {0.5f, 0.5f}, {0.32f, 0.75f}, {0.68f, 0.75f}},
    {{0.32f, 0.25f}, {0.68f, 0.25f}, {0.32f, 0.5f}, {0.68f, 0.5f}, {0.32f, 0.75f}, {0.68f, 0.75f}},
    {{0.32f, 0.25f}, {0.68f, 0.25f}, {0.5f, 0.37f}, {0.32f, 0.5f}, {0.68f, 0.5f}, {0.32f, 0.75f}, {0.68f, 0.75f}},
    {{0.32f, 0.22f}, {0.68f, 0.22f}, {0.32f, 0.41f}, {0.68f, 0.41f}, {0.32f, 0.6f}, {0.68f, 0.6f}, {0.32f, 0.79f},
     {0.68f, 0.79f}},
    {{0.32f, 0.22f}, {0.68f, 0.22f}, {0.32f, 0.41f}, {0.68f, 0.41f}, {0.5f, 0.5f}, {0.32f, 0.6f}, {0.68f, 0.6f},
     {0.32f, 0.79f}, {0.68f, 0.79f}},
    {{0.32f, 0.2f}, {0.68f, 0.2f}, {0.5f, 0.3f}, {0.32f, 0.4f}, {0.68f, 0.4f}, {0.32f, 0.6f}, {0.68f, 0.6f},
     {0.5f, 0.7f}, {0.32f, 0.8f}, {0.68f, 0.8f}},
};
// The rows above are padded with zeros up to ten pairs, so the loop must stop at this count or it
// would put extra pips at the layout's top left corner.
const int layout_count[9] = {2, 3, 4, 5, 6, 7, 8, 9, 10};

// One face, w x h, into the sheet at (ox, oy).
void face(canvas& sheet, int ox, int oy, int w, int h, int card) {
    // Card 37 gives suit 2 and rank 11, the King of Hearts.
    const int suit = card / 13, rank = card % 13;
    canvas c(w, h);
    fill_rect(c, 0, 0, w, h, rgb(120, 110, 96));              // the edge, square so the cell is covered
    fill_round_rect(c, 1, 1, w - 2, h - 2, 5, rgb(252, 248, 236));
    const uint32_t ink = suit_colour(suit);
    // Sizes in this function are written for a card 97 wide. At width 78 the scale is about 0.80,
    // and the 17 pixel corner becomes 13 after truncation.
    const float scale = w / 97.0f;
    const int corner = int(17 * scale);
    text(c, rank_text[rank], 4 + corner * 0.55f, 3, int(19 * scale), ink, "serif-bold", true);
    with_cairo(c, [&](cairo_t* cr) {
        cairo_colour(cr, ink);
        pip(cr, suit, 4 + corner * 0.55, 4 + 30 * scale, 13 * scale);
        if (rank <= 8) {
            // The rows of an Eight or a Nine are 0.19 of 128 pixels apart, about 24 at full size,
            // so pips 26 high would run into each other.
            const double ps = (rank <= 2 ? 26 : 19) * scale;
            // The layout is shifted right to leave room for the corner sign: at full size 0.5
            // across lands at 16 + 0.5 * 77 = 54.5, not at the card's middle, 48.5.
            for (int k = 0; k < layout_count[rank]; k++)
                pip(cr, suit, 16 * scale + layouts[rank][k][0] * (w - 20 * scale),
                    6 * scale + layouts[rank][k][1] * (h - 12 * scale), ps);
        } else if (rank == 12) {
            pip(cr, suit, w * 0.55, h * 0.52, 46 * scale);
        } else {
            // the court cards: a framed panel with the letter under a crown
            cairo_fill_stroke(
                cr, [&](cairo_t* p) { cairo_rectangle(p, 24 * scale, 26 * scale, w - 32 * scale, h - 42 * scale); },
                rgb(236, 214, 150), ink, 2 * scale);
            // At full size the crown spans 36 to 52 down, the letter starts at 54 and the suit
            // sign is centred at 110, all inside a panel that ends at 124.
            const double cx = 24 * scale + (w - 32 * scale) / 2, top = 40 * scale;
            cairo_colour(cr, rgb(214, 160, 40));
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 18 * scale, top + 12 * scale);
            cairo_line_to(cr, cx - 18 * scale, top);
            cairo_line_to(cr, cx - 9 * scale, top + 7 * scale);
            cairo_line_to(cr, cx, top - 4 * scale);
            cairo_line_to(cr, cx + 9 * scale, top + 7 * scale);
            cairo_line_to(cr, cx + 18 * scale, top);
            cairo_line_to(cr, cx + 18 * scale, top + 12 * scale);
            cairo_close_path(cr);
            cairo_fill(cr);
            // The crown left gold as the current colour, and pip() would use it.
            cairo_colour(cr, ink);
            pip(cr, suit, cx, h - 30 * scale, 16 * scale);
        }
    });
    // The letter waits until the cairo block is done because the panel's fill would cover it.
    if (rank >= 9 && rank <= 11) {
        const float cx = 24 * scale + (w - 32 * scale) / 2;
        text(c, rank_text[rank], cx, 54 * scale, int(38 * scale), ink, "serif-bold", true);
    }
    // This runs after all the drawing, so blended edge pixels are lifted too; fully transparent
    // ones are left alone.
    for (auto& p : c.px)
        if ((p >> 24) != 0) p = not_black(p);
    blit(sheet, c, ox, oy);
}

void sheet(const std::string& path, int w, int h) {
    canvas s(w * 13, h * 4);
    // Card 37 goes to column 11, row 2, which is (858, 226) in the sheet of 78 x 113 cells.
    for (int n = 0; n < 52; n++) face(s, (n % 13) * w, (n / 13) * h, w, h, n);
    save_png(s, path);
}

void back() {
    // The same size as a cell of lot1.png; the numbers are repeated there, so change both
    // together.
    const int w = 97, h = 140;
    canvas c(w, h);
    fill_rect(c, 0, 0, w, h, rgb(120, 110, 96));
    fill_round_rect(c, 1, 1, w - 2, h - 2, 5, rgb(250, 244, 230));
    fill_round_rect(c, 6, 6, w - 12, h - 12, 4, rgb(40, 70, 150));
    with_cairo(c, [&](cairo_t* cr) {
        cairo_colour(cr, rgb(90, 130, 210));
        cairo_set_line_width(cr, 1.6);
        for (int k = -14; k < 20; k++) {
            cairo_move_to(cr, 6 + k * 9, 6);
            cairo_line_to(cr, 6 + k * 9 + 128, h - 6);
            cairo_move_to(cr, 6 + k * 9 + 128, 6);
            cairo_line_to(cr, 6 + k * 9, h - 6);
        }
        cairo_rectangle(cr, 6, 6, w - 12, h - 12);
        cairo_clip(cr);
        cairo_stroke(cr);
        cairo_reset_clip(cr);
    });
    fill_circle(c, w / 2.0f, h / 2.0f, 20, rgb(250, 230, 160));
    // The smaller disc repeats the panel's blue, leaving a pale ring 5 pixels wide.
    fill_circle(c, w / 2.0f, h / 2.0f, 15, rgb(40, 70, 150));
    save_png(c, "images/cards/back1.png");
}

// The turn arrow, pointing up at no rotation; black around it is transparent.
void arrow() {
    canvas c(90, 90, rgb(0, 0, 0));
    // The farthest corners lie about 43.7 pixels from the centre (45, 45), so the arrow can turn
    // about that point without leaving the picture.
    fill_polygon(c, {{45, 4}, {84, 46}, {60, 46}, {60, 86}, {30, 86}, {30, 46}, {6, 46}}, rgb(250, 236, 120));
    fill_polygon(c, {{45, 14}, {72, 42}, {54, 42}, {54, 80}, {36, 80}, {36, 42}, {18, 42}}, rgb(255, 200, 60));
    save_png(c, "images/cards/arrow.png");
}

}  // namespace

GEN_MODULE(cards) {
    // The small cell keeps the large one's proportions: 140 * 78 / 97 is 112.6, rounded to 113.
    sheet("images/cards/lot.png", 78, 113);
    sheet("images/cards/lot1.png", 97, 140);
    back();
    arrow();
}
