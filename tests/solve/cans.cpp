// Playing cans to its mastery through the player's input: a search over
// the cans left for a can after which every can the Wizard may take still
// loses for it; rounds it cannot force are played on and begun anew.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/cans.h"
#include "games/cans_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace {

// The first free can of value v, 0 when none is left (the game's own pick
// is random and would use up its random numbers).
int free_can(int v) {
    for (int k = 1; k <= cans_count; k++)
        if (!cans_list[k].visible && cans_list[k].can == v) return k;
    return 0;
}

void click_can(int k) {
    const can_type& c = cans_list[k];
    // the middle of the can's box, away from the strips its neighbours share
    harness_click((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
    harness_settle();
}

// The player's winning play against the Wizard as its rules stand: a search
// over the cans left, where every can the Wizard might take must still lose
// for it. Answers the value to take, 0 when no forced win is known.
struct cans_solver {
    std::map<long, int> memo;
    int counts[6] = {};
    int opening = 0;

    // The values the Wizard may take at this total (its rules, with the
    // shuffled last step standing for any value).
    std::set<int> wizard_values(int total) {
        for (int t : {3, 9, 15, 21, 27, 33})
            if (t - 6 < total && total < t) {
                if (counts[t - total]) return {t - total};
                break;
            }
        if (opening < 4) {
            if (counts[opening]) return {opening};
            if (counts[6 - opening]) return {6 - opening};
        }
        std::set<int> fit, all;
        for (int v = 1; v <= 5; v++)
            if (counts[v]) {
                all.insert(v);
                if (total + v <= 27) fit.insert(v);
            }
        return fit.empty() ? all : fit;
    }
    long key(int total) {
        long k = total;
        for (int v = 1; v <= 5; v++) k = k * 5 + counts[v];
        return k;
    }
    int player_wins_from(int total) {
        long k = key(total);
        auto it = memo.find(k);
        if (it != memo.end()) return it->second;
        int best = 0;
        for (int v = 1; v <= 5 && !best; v++) {
            if (!counts[v] || total + v > 27) continue;
            if (total + v == 27) {
                best = v;
                break;
            }
            counts[v]--;
            bool all_win = true;
            std::set<int> ws = wizard_values(total + v);
            for (int w : ws) {
                int t = total + v + w;
                if (t == 27) all_win = false;
                else if (t < 27) {
                    counts[w]--;
                    if (!player_wins_from(t)) all_win = false;
                    counts[w]++;
                }
                if (!all_win) break;
            }
            counts[v]++;
            if (all_win && !ws.empty()) best = v;
        }
        memo[k] = best;
        return best;
    }
    int choose() {
        memo.clear();
        for (int v = 1; v <= 5; v++) counts[v] = 0;
        for (int k = 1; k <= cans_count; k++)
            if (!cans_list[k].visible) counts[cans_list[k].can]++;
        opening = cans_opening;
        return player_wins_from(cans_total);
    }
};

// Plays one round through clicks until it ends; the player takes the
// solver's can, or when it knows none, the smallest can that fits.
void play_round(cans_solver& solver) {
    for (int turn = 0; turn < 30 && cans_state != 0; turn++) {
        for (int i = 0; i < 100 && cans_state == 2; i++) harness_pass();
        if (cans_state != 1) break;
        int v = solver.choose();
        if (!v)
            for (v = 1; v < 5 && !free_can(v); v++) {
            }
        int k = free_can(v);
        if (!k) {
            ADD_FAILURE() << "no can to take";
            return;
        }
        click_can(k);
    }
}


}  // namespace

void master_cans() {
    const std::string reward = reward_table[reward_row("cans")].screen;
    cans_solver solver;
    for (int rounds = 0; rounds < 40; rounds++) {
        if (program == reward) return;
        if (program != "game" || game_name != "cans") {
            ADD_FAILURE() << "left the game for " << program;
            return;
        }
        if (cans_state != 0) play_round(solver);
        harness_pass();   // a fourth win starts the reward in the pass after
        if (program == reward) return;
        if (cans_state == 0) {
            harness_click((cans_column_x1 + cans_column_x2) / 2, 600);   // the water column: a new round
            harness_settle();
        }
    }
    ADD_FAILURE() << "cans not mastered, " << game_wins() << " wins";
}
