// Solving the pairs puzzle through the player's input: reading where each
// value lies, the cards are turned a pair at a time (a card up is matched
// first), and a deal that cannot be finished within the count any more is
// dealt again with "restart". A click while a match shows takes it away and
// turns the next card; the last match is left to go by its time.
#include <gtest/gtest.h>

#include "clicks.h"
#include "harness.h"
#include "puzzles/pairs.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/buttons.h"
#include "solve.h"

namespace {

bool over_a_button(int x, int y) {
    for (int b = 0; b < button_count; b++)
        if (buttons[b].program == "pairs" && x >= buttons[b].x1 - 2 && x <= buttons[b].x2 + 2 && y >= buttons[b].y1 - 2 &&
            y <= buttons[b].y2 + 2)
            return true;
    return false;
}

// A point of place p's cell (cards take clicks by cells of a quarter of the
// screen), clear of the corner icon and the "restart" button, off the edges
// a neighbouring cell shares.
bool card_point(int p, int& x, int& y) {
    int w = display_width() / 4, h = display_height() / 4;
    int x1 = w * ((p - 1) % 4), y1 = h * ((p - 1) / 4);
    for (int dy = h / 2; dy < h - 4; dy += 6)
        for (int dx = w / 2; dx < w - 4; dx += 6)
            for (auto [u, v] : {std::pair{x1 + dx, y1 + dy}, {x1 + w - dx, y1 + h - dy}, {x1 + dx, y1 + h - dy},
                                {x1 + w - dx, y1 + dy}})
                if (solve_clear_of_icon(u, v) && !over_a_button(u, v)) return x = u, y = v, true;
    return false;
}

void click_card(int p) {
    int x = 0, y = 0;
    if (!card_point(p, x, y)) ADD_FAILURE() << "no clear point on place " << p;
    harness_click(x, y);
    harness_settle();
}

int partner_of(int p) {
    int v = pairs_deck[p], w = v % 2 == 1 ? v + 1 : v - 1;
    for (int q = 1; q <= pairs_cards; q++)
        if (pairs_deck[q] == w) return q;
    return 0;
}

// Cards still to take, leaving out a match being shown.
int cards_left() {
    int n = 0;
    for (int p = 1; p <= pairs_cards; p++)
        if (pairs_deck[p] && !(pairs_state == 2 && (p == pairs_first || p == pairs_second))) n++;
    return n;
}

// The place to click next.
int next_card() {
    int first = pairs_first, second = pairs_second;
    if (pairs_state == 2) first = second = 0;   // the click takes the shown match away first
    if (second != 0) {
        int q = partner_of(second);
        if (q != first) return q;
        // The two up cards match without being shown (a new deal under
        // them): turning another card puts it beside the newer one.
        for (int p = 1; p <= pairs_cards; p++)
            if (pairs_deck[p] && p != first && p != second) return p;
    }
    if (first != 0) return partner_of(first);
    for (int p = 1; p <= pairs_cards; p++)
        if (pairs_deck[p] && !(pairs_state == 2 && (p == pairs_first || p == pairs_second))) return p;
    return 0;
}

void click_restart() {
    for (int b = 0; b < button_count; b++)
        if (buttons[b].program == "pairs" && buttons[b].name == "restart") {
            harness_click((buttons[b].x1 + buttons[b].x2) / 2, (buttons[b].y1 + buttons[b].y2) / 2);
            harness_settle();
            return;
        }
    ADD_FAILURE() << "no restart button";
}

}  // namespace

void solve_pairs() {
    if (!pairs_first_img()) harness_pass();   // loaded and dealt on the first pass
    if (puzzle_is_solved("pairs") && pairs_all_gone()) return;
    // Each card needs one click at most, and one more where two up cards
    // match unshown: a deal that cannot finish in the count is dealt again.
    if (pairs_state == 3 || pairs_clicks + cards_left() + 1 > pairs_max_clicks) click_restart();
    for (int n = 0; n < 40 && program == "puzzle" && cards_left() > 0; n++) {
        int p = next_card();
        if (p == 0) break;
        click_card(p);
    }
    // The last match goes by its time and the scene is revealed.
    for (int i = 0; i < 200 && program == "puzzle" && pairs_state == 2; i++) harness_pass();
    if (!puzzle_is_solved("pairs")) ADD_FAILURE() << "every pair turned but the puzzle is not solved";
}
