// Playing links to its mastery through the player's input. The player looks
// a few turns ahead on a copy of the grid: a link that leaves the end with
// no free neighbour wins; the Wizard traps whenever it can (trying above,
// below, left, right) and otherwise takes any free neighbour at random, so
// its replies are weighed by their chance.
#include <gtest/gtest.h>

#include <cstring>

#include "games/game_frame.h"
#include "games/links.h"
#include "games/links_layout.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};

struct links_board {
    int g[10][10];
    int er, ec;
    int free_at(int r, int c) const { return g[r][c] == 0; }
    int trapped() const {
        for (int d = 0; d < 4; d++)
            if (free_at(er + dr[d], ec + dc[d])) return 0;
        return 1;
    }
    links_board with(int r, int c) const {
        links_board b = *this;
        b.g[r][c] = 2;
        b.er = r;
        b.ec = c;
        return b;
    }
};

double wizard_to_move(const links_board& b, int depth);

// The player's chance of winning with the player to move.
double player_to_move(const links_board& b, int depth, int* pick_r = nullptr, int* pick_c = nullptr) {
    double best = -1;
    for (int d = 0; d < 4; d++) {
        int r = b.er + dr[d], c = b.ec + dc[d];
        if (!b.free_at(r, c)) continue;
        links_board n = b.with(r, c);
        double v = n.trapped() ? 1.0 : depth == 0 ? 0.5 : wizard_to_move(n, depth - 1);
        if (v > best) {
            best = v;
            if (pick_r) *pick_r = r, *pick_c = c;
        }
    }
    return best < 0 ? 0.0 : best;
}

double wizard_to_move(const links_board& b, int depth) {
    int count = 0;
    for (int d = 0; d < 4; d++) {
        int r = b.er + dr[d], c = b.ec + dc[d];
        if (!b.free_at(r, c)) continue;
        if (b.with(r, c).trapped()) return 0.0;   // the Wizard takes the trap
        count++;
    }
    if (count == 0) return 1.0;
    double sum = 0;
    for (int d = 0; d < 4; d++) {
        int r = b.er + dr[d], c = b.ec + dc[d];
        if (b.free_at(r, c)) sum += player_to_move(b.with(r, c), depth);
    }
    return sum / count;
}

void click_cell(int r, int c) {
    harness_click(links_x0 + links_cell * (c - 1) + 37, links_y0 + links_cell * (r - 1) + 37);
    harness_settle();
}

// Plays the round on until the end is trapped.
void play_round() {
    for (int turn = 0; turn < 70 && program == "game"; turn++) {
        for (int i = 0; i < 80 && links_player_turn == 0; i++) harness_pass();
        if (links_trapped()) return;
        links_board b;
        std::memcpy(b.g, links_grid, sizeof b.g);
        b.er = links_end_row;
        b.ec = links_end_col;
        int r = 0, c = 0;
        player_to_move(b, 5, &r, &c);
        if (r == 0) return;
        click_cell(r, c);
        if (links_grid[r][c] != 2) {
            ADD_FAILURE() << "the link into " << r << "," << c << " was not taken";
            return;
        }
    }
}

}  // namespace

void master_links() {
    for (int round = 0; round < 40; round++) {
        if (program != "game") return;   // the reward runs
        if (links_trapped()) {
            harness_click(512, 715);   // "new round"
            harness_settle();
        }
        play_round();
        for (int i = 0; i < 3 && program == "game" && game_wins() == 4; i++) harness_pass();
    }
    if (program != "game") return;
    ADD_FAILURE() << "links not mastered in 40 rounds";
}
