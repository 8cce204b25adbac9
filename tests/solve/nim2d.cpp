// Playing nim2d to its mastery through the player's input: whoever faces a
// multiple of four loses, so the player starts only when the count is not
// one (else the Wizard starts) and always leaves a multiple of four.
#include <gtest/gtest.h>

#include "games/game_frame.h"
#include "games/nim2d.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace {

int inside(const rect_type& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// A point of slot i that the game's hit test gives to slot i itself (the
// slot boxes overlap, and the first box holding the point wins).
bool slot_point(int i, int& x, int& y) {
    const rect_type& s = nim2d_slots[i];
    auto mine = [&](int px, int py) {
        for (int j = 1; j <= 21; j++)
            if (inside(nim2d_slots[j], px, py)) return j == i;
        return false;
    };
    x = (s.x1 + s.x2) / 2;
    y = (s.y1 + s.y2) / 2;
    if (mine(x, y)) return true;
    for (y = s.y1; y <= s.y2; y += 3)
        for (x = s.x1; x <= s.x2; x += 3)
            if (mine(x, y)) return true;
    return false;
}

// A point of a lever box outside every slot box.
bool lever_point(int n, int& x, int& y) {
    const rect_type& l = nim2d_levers[n];
    for (int py = l.y1; py <= l.y2; py += 2)
        for (int px = l.x1; px <= l.x2; px += 2) {
            bool free = true;
            for (int j = 1; j <= 21 && free; j++) free = !inside(nim2d_slots[j], px, py);
            if (free) {
                x = px;
                y = py;
                return true;
            }
        }
    return false;
}

void click_a_piece() {
    for (int i = 1; i <= 21; i++) {
        int x, y;
        if (!nim2d_slots[i].visible || !slot_point(i, x, y)) continue;
        harness_click(x, y);
        harness_settle();
        return;
    }
    ADD_FAILURE() << "no piece to click";
}

}  // namespace

void master_nim2d() {
    const std::string reward = reward_table[reward_row("nim2d")].screen;
    int rounds = 0;
    for (int step = 0; step < 4000; step++) {
        if (program == reward) return;
        if (program != "game" || game_name != "nim2d") {
            ADD_FAILURE() << "left the game for " << program;
            return;
        }
        if (nim2d_over) {
            if (++rounds > 20) break;
            harness_click(836, 531);   // new round
            harness_settle();
        } else if (nim2d_lever == 1) {
            harness_pass();
        } else if (nim2d_lever == 2) {
            // The lever dragged: right lets the player start, left the Wizard.
            int x, y;
            if (!lever_point(2, x, y)) break;
            harness_click(x, y);
            harness_move(x + (nim2d_remaining % 4 ? 20 : -20), y);
            harness_settle();
        } else {
            int take = nim2d_remaining % 4;
            if (take == 0 || take > 3 - nim2d_taken) take = nim2d_taken ? 0 : 1;   // lost: play on
            for (int k = 0; k < take; k++) click_a_piece();
            if (nim2d_lever == 3 && nim2d_remaining > 0) {
                int x, y;
                if (!lever_point(3, x, y)) break;
                harness_click(x, y);
                harness_settle();
            }
            harness_pass();   // a win is counted, and a fourth starts the reward, in the passes after
        }
    }
    ADD_FAILURE() << "nim2d not mastered after " << rounds << " rounds, " << game_wins() << " wins";
}
