// Playing mancala to its mastery through the player's input. The player
// searches a few sowings ahead on the dish counts; the Wizard is taken to
// answer as it chooses (its store plus five for another move, one sowing
// ahead), its equal choices assumed the worst for the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "games/game_frame.h"
#include "games/mancala.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

using counts_type = std::array<int, 14>;

// Sows dish d for the player on the counts; answers 1 for another move.
int player_sow(counts_type& c, int d) {
    int k = c[size_t(d)];
    c[size_t(d)] = 0;
    int a = d;
    for (int i = 0; i < k; i++) {
        d = d == 0 ? 13 : d - 1;
        if (d == 0) d = 13;   // the Wizard's store is passed over
        c[size_t(d)]++;
    }
    d = mancala_last_landing(a, k, 1);
    if (d == 7) return 1;
    if (d >= 8 && c[size_t(d)] == 1 && c[size_t(14 - d)] > 0) {
        c[7] += c[size_t(d)] + c[size_t(14 - d)];
        c[size_t(d)] = c[size_t(14 - d)] = 0;
    }
    return 0;
}

int side_empty(const counts_type& c, int side) {
    int first = side == 1 ? 8 : 1;
    for (int d = first; d < first + 6; d++)
        if (c[size_t(d)]) return 0;
    return 1;
}

int over(const counts_type& c) { return c[0] > 24 || c[7] > 24 || (side_empty(c, 1) && side_empty(c, 2)); }

// The worth of a position for the player with `side` to move, plies
// sowings ahead: a won end, the more the sooner it comes; else the stores,
// the player's own counted three times, as the game ends once a store holds
// 25 and every sowing is a long flight to watch.
int value(const counts_type& c, int side, int plies) {
    if (over(c)) return (c[7] > c[0] ? 1000 + 10 * plies : -1000) + c[7] - c[0];
    if (side_empty(c, 1)) side = 2;
    if (side_empty(c, 2)) side = 1;
    if (plies == 0) return 3 * c[7] - c[0];
    if (side == 1) {
        int best = -100000;
        for (int d = 8; d <= 13; d++) {
            if (!c[size_t(d)]) continue;
            counts_type t = c;
            int again = player_sow(t, d);
            best = std::max(best, value(t, again ? 1 : 2, plies - 1));
        }
        return best;
    }
    // The Wizard's choices of equal score.
    int best_score = -1000, worst = 100000;
    counts_type after[7];
    int extra[7] = {}, score[7];
    for (int i = 1; i <= 6; i++) {
        score[i] = -2000;
        if (c[size_t(i)] <= 0) continue;
        after[i] = c;
        extra[i] = mancala_simulate_sow(after[i].data(), i);
        score[i] = after[i][0] + 5 * extra[i];
        best_score = std::max(best_score, score[i]);
    }
    for (int i = 1; i <= 6; i++)
        if (score[i] == best_score) worst = std::min(worst, value(after[i], extra[i] ? 2 : 1, plies - 1));
    return worst;
}

int player_dish() {
    counts_type c{};
    for (int d = 0; d < 14; d++) c[size_t(d)] = mancala_dish_count(d);
    int best = -1000000, pick = 0;
    for (int d = 8; d <= 13; d++) {
        if (!c[size_t(d)]) continue;
        counts_type t = c;
        int again = player_sow(t, d);
        int v = value(t, again ? 1 : 2, 6);
        if (v > best) {
            best = v;
            pick = d;
        }
    }
    return pick;
}

// Passes until the balls rest and it is the player's turn or the game is over.
int settle_move() {
    for (int i = 0; i < 20000; i++) {
        if (program != "game") return 1;
        if (!mancala_balls_moving() && mancala_state != 2) return 1;
        harness_pass();
    }
    ADD_FAILURE() << "the balls never came to rest";
    return 0;
}

void play_game() {
    for (int move = 0; move < 200 && mancala_state != 0 && program == "game"; move++) {
        if (!settle_move()) return;
        if (mancala_state != 1 || program != "game") break;
        int d = player_dish();
        if (d == 0) break;
        harness_click(mancala_dish_x[d], mancala_dish_y[d]);
        harness_drain();
    }
    harness_pass();
}

}  // namespace

void master_mancala() {
    for (int round = 0; round < 20; round++) {
        if (program != "game") return;   // the reward runs
        if (!settle_move()) return;
        if (mancala_state == 0) {
            harness_click(512, 720);   // "New round"
            harness_settle();
        }
        play_game();
        for (int i = 0; i < 3 && program == "game" && game_wins() == 4; i++) harness_pass();
    }
    if (program != "game") return;
    ADD_FAILURE() << "mancala not mastered in 20 games";
}
