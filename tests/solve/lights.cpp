// Solving the lights puzzle through the player's input: the intro ended by
// a click, then the planned candles clicked.
#include "lights.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdlib>

#include "clicks.h"
#include "harness.h"
#include "puzzles/lights.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "solve.h"

bool lights_plan_presses(std::vector<int>& presses) {
    std::vector<std::bitset<26>> rows(25);   // 25 equations: bits 0..24 presses, bit 25 the need
    for (int k = 0; k < 25; k++) {
        int r = k / 5, c = k % 5;
        for (int p = 0; p < 25; p++) {
            int pr = p / 5, pc = p % 5;
            if ((pr == r && std::abs(pc - c) <= 1) || (pc == c && std::abs(pr - r) == 1)) rows[k][p] = 1;
        }
        rows[k][25] = !lights_candles[k + 1].visible;
    }
    int rank = 0;
    std::vector<int> pivot_col;
    for (int col = 0; col < 25 && rank < 25; col++) {
        int sel = -1;
        for (int i = rank; i < 25; i++)
            if (rows[i][col]) sel = i;
        if (sel < 0) continue;
        std::swap(rows[sel], rows[rank]);
        for (int i = 0; i < 25; i++)
            if (i != rank && rows[i][col]) rows[i] ^= rows[rank];
        pivot_col.push_back(col);
        rank++;
    }
    for (int i = rank; i < 25; i++)
        if (rows[i][25]) return false;
    presses.clear();
    for (int i = 0; i < rank; i++)
        if (rows[i][25]) presses.push_back(pivot_col[i] + 1);
    return true;
}

static void lights_click_candle(int k) {
    const candle_type& c = lights_candles[k];
    int x, y;
    if (!solve_point_in(c.x1, c.y1, c.x2, c.y2, x, y)) ADD_FAILURE() << "candle " << k << " lies under the icon";
    harness_click(x, y);
}

void solve_lights() {
    // The intro crossfade ends at a click away from the candles; the next
    // pass scrambles the board.
    for (int i = 0; i < 60 && lights_stage < 4; i++) {
        if (lights_stage == 2 && harness_pending() == 0) harness_click(1000, 20);
        harness_pass();
    }
    harness_settle();
    if (lights_stage < 4) {
        ADD_FAILURE() << "the candle board never came up (stage " << lights_stage << ")";
        return;
    }
    if (lights_is_solved() && puzzle_is_solved("lights")) return;
    std::vector<int> presses;
    if (!lights_plan_presses(presses)) {
        ADD_FAILURE() << "the candle board cannot be solved";
        return;
    }
    // An all-lit board that does not count yet: a candle pressed twice
    // makes the solving click.
    if (presses.empty()) presses = {13, 13};
    for (int k : presses) lights_click_candle(k);
    harness_settle();
    if (!lights_is_solved() || !puzzle_is_solved("lights"))
        ADD_FAILURE() << "the candles were clicked but the puzzle is not solved";
}
