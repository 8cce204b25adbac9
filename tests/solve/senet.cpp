// Playing senet to its mastery through the player's input: the dice are
// rolled by clicks on them, and the piece moved is the one whose move
// scores best a move ahead (borne-off pieces first, then the Wizard's
// pieces sent back, then the player's progress, lone pieces counting
// against it). Games lost to the dice are begun anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "games/game_frame.h"
#include "games/senet.h"
#include "games/senet_layout.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace {

// A position of the game, copied so that moves can be tried on it.
struct senet_position {
    int board[31];
    int left[3];
};

senet_position current() {
    senet_position p;
    std::copy(senet_board, senet_board + 31, p.board);
    p.left[1] = senet_player_left;
    p.left[2] = senet_wizard_left;
    return p;
}

// The game's move rule (senet_move_allowed has decided that it is allowed),
// played on a copy.
void play(senet_position& p, int side, int i, int r) {
    int other = 3 - side, t = i + r;
    int* b = p.board;
    b[i] = 0;
    if (t >= 30) {
        p.left[side]--;
        return;
    }
    if (b[t] == other) {
        b[i] = other;
        if (i == senet_trapdoor && b[senet_landing] == 0) {
            b[i] = 0;
            b[senet_landing] = other;
        }
    }
    b[t] = side;
    if (t == senet_trapdoor && b[senet_landing] == 0) {
        b[t] = 0;
        b[senet_landing] = side;
    }
}

int score(const senet_position& p, int my_left) {
    int s = (my_left - p.left[1]) * 1000;
    for (int i = 1; i <= 29; i++) {
        if (p.board[i] == 1) {
            s += i * 10;
            bool guarded = p.board[i - 1] == 1 || p.board[i + 1] == 1 || i == senet_safe1 || i == senet_safe2;
            if (!guarded) s -= 15;
        }
        if (p.board[i] == 2) s -= i * 10;
    }
    return s;
}

bool protected_at(const senet_position& p, int t) {
    if (t == senet_safe1 || t == senet_safe2) return true;
    return p.board[t - 1] == p.board[t] || p.board[t + 1] == p.board[t];
}

bool allowed(const senet_position& p, int side, int i, int r) {
    if (p.board[i] != side) return false;
    int t = i + r;
    if (t >= 30) return true;
    if (p.board[t] == side) return false;
    if (p.board[t] == 3 - side) return !protected_at(p, t);
    return true;
}

// The Wizard's piece for roll r by its own scores, 0 when it has no move.
int wizard_piece(const senet_position& p, int r) {
    int best = 0, best_score = -1;
    for (int i = 1; i <= 29; i++) {
        if (p.board[i] != 2) continue;
        int t = i + r, s;
        if (t == 30) s = 5;
        else if (t > 30) s = 1;
        else if (p.board[t] == 2) s = -1;
        else if (p.board[t] == 1) s = protected_at(p, t) ? -1 : 3;
        else {
            s = t == senet_trapdoor ? 0 : p.board[t - 1] == 0 || p.board[t + 1] == 0 ? 2 : 1;
            if (t == senet_safe1 || t == senet_safe2) s = 4;
        }
        if (s > best_score) {
            best_score = s;
            best = i;
        }
    }
    return best > 0 && allowed(p, 2, best, r) ? best : 0;
}

// The player's piece for the roll: the best score once the Wizard has
// answered, over its six rolls alike.
int choose_piece() {
    int best = 0, best_score = -1000000000;
    senet_position now = current();
    for (int i = 1; i <= 29; i++) {
        if (!senet_move_allowed(1, i, senet_player_roll)) continue;
        senet_position p = now;
        play(p, 1, i, senet_player_roll);
        int s = 0;
        if (p.left[1] == 0) {
            s = 1000000000 - 1;   // the last piece off: won
        } else {
            for (int r = 1; r <= 6; r++) {
                senet_position q = p;
                int w = wizard_piece(q, r);
                if (w) play(q, 2, w, r);
                s += q.left[2] == 0 ? -10000000 : score(q, now.left[1]) + (now.left[2] - q.left[2]) * -1000;
            }
        }
        if (s > best_score) {
            best_score = s;
            best = i;
        }
    }
    return best;
}

// A point where the game's click takes piece i: within its reach and
// outside the reach of every piece before it that could move.
bool piece_point(int i, int& x, int& y) {
    auto takes = [&](int j, int px, int py) {
        return std::abs(px - senet_points[j][0]) <= senet_reach && std::abs(py - senet_points[j][1]) <= senet_reach;
    };
    for (int dy = 0; dy <= senet_reach; dy += 3)
        for (int sy : {1, -1})
            for (int dx = 0; dx <= senet_reach; dx += 3)
                for (int sx : {1, -1}) {
                    x = senet_points[i][0] + sx * dx;
                    y = senet_points[i][1] + sy * dy;
                    bool first = true;
                    for (int j = 1; j < i && first; j++)
                        if (senet_move_allowed(1, j, senet_player_roll) && takes(j, x, y)) first = false;
                    if (first) return true;
                }
    return false;
}

// Pips behind in the race at which a game counts as lost.
constexpr int resign_margin = 20;

void click_die(int x) {
    harness_click(x + senet_die_size / 2, senet_die_y + senet_die_size / 2);
    harness_settle();
}

// How far the side's pieces still have to go.
int pips(int side) {
    int n = 0;
    for (int i = 1; i <= 29; i++)
        if (senet_board[i] == side) n += 30 - i;
    return n;
}

// Plays the game on until it is over (or the reward runs); answers false
// when it gave the game up as lost, far behind in the race (a new game
// wins sooner than a hopeless one played out).
bool play_game(const std::string& reward) {
    for (int turn = 0; turn < 400 && senet_state != 6 && program == "game"; turn++) {
        if (senet_state == 0 && pips(1) > pips(2) + resign_margin) return false;
        if (senet_state == 0 || senet_state == 8) {
            click_die(senet_player_die_x);
        } else if (senet_state == 7) {
            click_die(senet_wizard_die_x);
        } else if (senet_state == 2) {
            int i = choose_piece();
            if (!i) {
                harness_pass();
                continue;
            }
            int x, y;
            if (!piece_point(i, x, y)) {
                ADD_FAILURE() << "no point takes the piece on " << i;
                return true;
            }
            harness_click(x, y);
            harness_settle();
        } else {
            harness_pass();
        }
    }
    if (program != reward && senet_state != 6) ADD_FAILURE() << "the game did not end, state " << senet_state;
    return true;
}

}  // namespace

void master_senet() {
    const std::string reward = reward_table[reward_row("senet")].screen;
    for (int games_played = 0; games_played < 40; games_played++) {
        if (!game_goes_on("senet")) return;
        bool played = senet_state == 6 || play_game(reward);
        harness_pass();   // a fourth win starts the reward in the pass after
        if (program == reward) return;
        if (senet_state == 6 || !played) {
            harness_click(senet_button_x, senet_button_y + 20);   // new round
            harness_settle();
        }
    }
    ADD_FAILURE() << "senet not mastered, " << game_wins() << " wins";
}
