// Solving the sums puzzle through the player's input: for every target not
// yet lit, the row is cleared, each slot clicked until it shows its symbol
// of that target's expression, and "try" clicked.
#include "sums.h"

#include <gtest/gtest.h>

#include <string>

#include "clicks.h"
#include "harness.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "puzzles/sums.h"
#include "shell/progress.h"
#include "solve.h"

const char* const sums_answers[8] = {"1-3+4/2", "1x2+3-4", "1+3-4/2", "1+2x3-4",
                                     "3-1+4/2", "1x3-2+4", "1+2x4-3", "1+3x4/2"};

int sums_answer_state(const char* e, int k) {
    static const std::string ops = "+-x/";
    return k % 2 == 0 ? 2 * (e[k] - '0') - 1 : 2 * int(ops.find(e[k])) + 1;
}

namespace {

// Places on the board: the clear area below the slots, "try", and a place
// that hits nothing.
const int sums_clear_x = 400, sums_clear_y = 650, sums_try_x = 700, sums_try_y = 610;
const int sums_nothing_x = 480, sums_nothing_y = 200;

void click_and_settle(int x, int y) {
    if (!solve_clear_of_icon(x, y)) ADD_FAILURE() << "the click at " << x << "," << y << " lies under the icon";
    harness_click(x, y);
    harness_settle();
}

}  // namespace

bool sums_enter_expression(const char* e) {
    click_and_settle(sums_clear_x, sums_clear_y);
    for (int k = 0; k < sums_slot_count; k++) {
        int want = sums_answer_state(e, k);
        int x = sums_slots_x0 + (sums_slot_rects[k][0] + sums_slot_rects[k][2]) / 2;
        int y = sums_slots_y0 + (sums_slot_rects[k][1] + sums_slot_rects[k][3]) / 2;
        for (int i = 0; i < 8 && sums_slots[k] != want; i++) click_and_settle(x, y);
        if (sums_slots[k] != want) {
            ADD_FAILURE() << "slot " << k << " never showed state " << want << " for " << e;
            return false;
        }
    }
    click_and_settle(sums_try_x, sums_try_y);
    return true;
}

void solve_sums() {
    if (!sums_bgd_img) harness_pass();   // loaded on the first pass
    if (puzzle_is_solved("sums")) return;
    for (int t = 0; t < 8 && program == "puzzle" && !sums_is_solved(); t++)
        if (sums_found.size() != 8 || sums_found[t] != '1')
            if (!sums_enter_expression(sums_answers[t])) return;
    // Every target lit before the puzzle counted as solved: any click solves it.
    if (!puzzle_is_solved("sums")) click_and_settle(sums_nothing_x, sums_nothing_y);
    if (!puzzle_is_solved("sums")) ADD_FAILURE() << "every target made but the puzzle is not solved";
}
