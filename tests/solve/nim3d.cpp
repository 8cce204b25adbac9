// Playing nim3d to its mastery through the player's input: the player
// leaves heaps whose nim-sum is zero, and lets the Wizard start a round
// that begins on such heaps.
#include <gtest/gtest.h>

#include "games/game_frame.h"
#include "games/nim3d.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace {

int inside(const rect_type& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// The slot the game's hit test gives a point to (the first box holding it), 0 for none.
int slot_at(int x, int y) {
    for (int j = 1; j <= 21; j++)
        if (inside(nim3d_slots[j], x, y)) return j;
    return 0;
}

// A point of slot i that the hit test gives to slot i itself.
bool slot_point(int i, int& x, int& y) {
    const rect_type& s = nim3d_slots[i];
    x = (s.x1 + s.x2) / 2;
    y = (s.y1 + s.y2) / 2;
    if (slot_at(x, y) == i) return true;
    for (y = s.y1; y <= s.y2; y += 3)
        for (x = s.x1; x <= s.x2; x += 3)
            if (slot_at(x, y) == i) return true;
    return false;
}

// A point of a lever box outside every slot box.
bool lever_point(int n, int& x, int& y) {
    const rect_type& l = nim3d_levers[n];
    for (y = l.y1; y <= l.y2; y += 2)
        for (x = l.x1; x <= l.x2; x += 2)
            if (!slot_at(x, y)) return true;
    return false;
}

bool take_from(int heap) {
    for (int i = 1; i <= 21; i++) {
        int x, y;
        if (!nim3d_slots[i].visible || nim3d_slots[i].heap != heap || !slot_point(i, x, y)) continue;
        harness_click(x, y);
        harness_settle();
        return true;
    }
    ADD_FAILURE() << "no piece of heap " << heap << " to click";
    return false;
}

int nim_sum() { return (nim3d_heaps[1] ^ nim3d_heaps[2] ^ nim3d_heaps[3]) & 7; }

// The player's move: the heap and how many more to take from it.
void plan(int& heap, int& count) {
    heap = count = 0;
    for (int h = 1; h <= 3 && !heap; h++) {
        if (nim3d_player_heap && h != nim3d_player_heap) continue;
        int keep = nim3d_heaps[h] ^ nim_sum();
        if (keep < nim3d_heaps[h] || (keep == nim3d_heaps[h] && nim3d_player_heap)) {
            heap = h;
            count = nim3d_heaps[h] - keep;
        }
    }
    if (heap) return;
    // A lost position: one piece from the largest heap (or the heap begun).
    heap = nim3d_player_heap;
    for (int h = 1; h <= 3 && !heap; h++)
        if (nim3d_heaps[h] && (!heap || nim3d_heaps[h] > nim3d_heaps[heap])) heap = h;
    count = nim3d_player_heap ? 0 : 1;
}

}  // namespace

void master_nim3d() {
    const std::string reward = reward_table[reward_row("nim3d")].screen;
    int rounds = 0;
    for (int step = 0; step < 4000; step++) {
        if (program == reward) return;
        if (program != "game" || game_name != "nim3d") {
            ADD_FAILURE() << "left the game for " << program;
            return;
        }
        if (nim3d_all_heaps_empty()) {
            if (++rounds > 20) break;
            harness_click(853, 611);   // new round
            harness_settle();
        } else if (nim3d_lever == 1) {
            harness_pass();
        } else if (nim3d_lever == 2) {
            // The lever dragged: right lets the player start, left the Wizard.
            int x, y;
            if (!lever_point(2, x, y)) break;
            harness_click(x, y);
            harness_move(x + (nim_sum() ? 30 : -30), y);
            harness_settle();
        } else {
            int heap, count;
            plan(heap, count);
            for (int k = 0; k < count && nim3d_lever == 3; k++)
                if (!take_from(heap)) return;
            if (nim3d_lever == 3 && !nim3d_all_heaps_empty()) {
                int x, y;
                if (!lever_point(3, x, y)) break;
                harness_click(x, y);
                harness_settle();
            }
            harness_pass();   // a fourth win starts the reward in the pass after
        }
    }
    ADD_FAILURE() << "nim3d not mastered after " << rounds << " rounds, " << game_wins() << " wins";
}
