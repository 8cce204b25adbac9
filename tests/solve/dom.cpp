// Playing dominoes to its mastery through the player's input. The player
// searches on a copy of the board: the Wizard answers with any of its equal
// choices (those that leave the player the fewest placements; the worst for
// the player is assumed); small boards are searched to the end, larger ones
// a few placements deep and then judged by the dominoes placed and the
// placements left to each side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

#include "games/dom.h"
#include "games/game_frame.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

struct dom_search {
    int n;
    int b[dom_max_size + 2][dom_max_size + 2] = {};   // 1 taken
    std::map<std::pair<uint64_t, int>, int> memo;

    int count_moves(int side) const {
        int k = 0;
        if (side == 1) {
            for (int r = 1; r <= n; r++)
                for (int c = 1; c < n; c++) k += !b[r][c] && !b[r][c + 1];
        } else {
            for (int r = 1; r < n; r++)
                for (int c = 1; c <= n; c++) k += !b[r][c] && !b[r + 1][c];
        }
        return k;
    }
    uint64_t key() const {
        uint64_t k = 0;
        for (int r = 1; r <= n; r++)
            for (int c = 1; c <= n; c++) k = k * 2 + uint64_t(b[r][c] != 0);
        return k;
    }
    int judge(int diff) const { return 8 * diff + count_moves(1) - count_moves(2); }
    // diff: the player's dominoes minus the Wizard's; side to place.
    int value(int side, int diff, int depth) {
        int m1 = count_moves(1), m2 = count_moves(2);
        if (!m1 && !m2) return diff > 0 ? 10000 : diff == 0 ? 0 : -10000;
        if (depth == 0) return judge(diff);
        if (side == 1 && !m1) side = 2;
        if (side == 2 && !m2) side = 1;
        auto k = std::make_pair(key() * 2 + uint64_t(side - 1), depth * 64 + diff + 32);
        if (auto it = memo.find(k); it != memo.end()) return it->second;
        int result;
        if (side == 1) {
            result = -100000;
            for (int r = 1; r <= n; r++)
                for (int c = 1; c < n; c++) {
                    if (b[r][c] || b[r][c + 1]) continue;
                    b[r][c] = b[r][c + 1] = 1;
                    result = std::max(result, value(2, diff + 1, depth - 1));
                    b[r][c] = b[r][c + 1] = 0;
                }
        } else {
            int fewest = 1000;
            result = 100000;
            for (int r = 1; r < n; r++)
                for (int c = 1; c <= n; c++) {
                    if (b[r][c] || b[r + 1][c]) continue;
                    b[r][c] = b[r + 1][c] = 1;
                    int f = count_moves(1);
                    int v = f <= fewest ? value(1, diff - 1, depth) : 0;
                    b[r][c] = b[r + 1][c] = 0;
                    if (f < fewest) {
                        fewest = f;
                        result = v;
                    } else if (f == fewest) {
                        result = std::min(result, v);
                    }
                }
        }
        memo[k] = result;
        return result;
    }
};

std::pair<int, int> player_choice() {
    dom_search s;
    s.n = dom_size;
    for (int r = 1; r <= dom_size; r++)
        for (int c = 1; c <= dom_size; c++) s.b[r][c] = dom_board[r][c] != 0;
    int depth = dom_size <= 4 ? 99 : 3;
    int diff = dom_counts[1] - dom_counts[2], best = -1000000;
    std::pair<int, int> pick{0, 0};
    for (int r = 1; r <= dom_size; r++)
        for (int c = 1; c < dom_size; c++) {
            if (s.b[r][c] || s.b[r][c + 1]) continue;
            s.b[r][c] = s.b[r][c + 1] = 1;
            int v = s.value(2, diff + 1, depth - 1);
            s.b[r][c] = s.b[r][c + 1] = 0;
            if (v > best) {
                best = v;
                pick = {r, c};
            }
        }
    return pick;
}

// Plays the round on through clicks until it has a result.
void play_round() {
    for (int turn = 0; turn < 40 && dom_result() == 0 && program == "game"; turn++) {
        for (int i = 0; i < 20 && dom_state == 2; i++) harness_pass();
        if (dom_result() != 0 || dom_state != 1) break;
        auto [r, c] = player_choice();
        if (r == 0) break;
        harness_click(dom_x0 + dom_cell * (c - 1) + 50, dom_y0 + dom_cell * (r - 1) + 50);
        harness_settle();
        if (dom_board[r][c] != 1) {
            ADD_FAILURE() << "the domino at " << r << "," << c << " was not placed";
            return;
        }
    }
    harness_pass();
}

}  // namespace

void master_dom() {
    for (int round = 0; round < 20; round++) {
        if (program != "game") return;   // the reward runs
        if (dom_state == 0 || dom_result() != 0) {
            harness_click(512, 730);   // "new round"
            harness_settle();
        }
        play_round();
        for (int i = 0; i < 3 && program == "game" && game_wins() == 4; i++) harness_pass();
    }
    if (program != "game") return;
    ADD_FAILURE() << "dom not mastered in 20 rounds";
}
