// Playing draughts to its mastery through the player's input: a search some
// moves deep on a copy of the squares, the Wizard answering with every move
// it has; a stuck round is left for a new one.
#include "draughts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "games/draughts.h"
#include "games/draughts_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

// Squares are numbered from 1; draughts_cells gives each its row and column on the game's board,
// and 0 there is an empty square.
int kind_on(int n) { return draughts_board[draughts_cells[n][0]][draughts_cells[n][1]]; }

// A point of box b (x1, y1, x2, y2) that no earlier square's box holds, nor
// an earlier target's highlight box.
std::pair<int, int> point_in(const int* b, int n) {
    // The scan starts at the box's centre and moves right and down in steps of 3, so only the
    // lower right quarter is tried. The centre itself wins when no lower-numbered box holds it.
    for (int y = (b[1] + b[3]) / 2; y < b[3]; y += 3)
        for (int x = (b[0] + b[2]) / 2; x < b[2]; x += 3) {
            bool taken = false;
            for (int m = 1; m < n && !taken; m++) {
                const int* s = draughts_square_boxes[m];
                const int* g = draughts_green_boxes[m];
                taken = (x >= s[0] && x <= s[2] && y >= s[1] && y <= s[3]) ||
                        (draughts_targets[0][m] && x >= g[0] && x <= g[2] && y >= g[1] && y <= g[3]);
            }
            if (!taken) return {x, y};
        }
    // With the whole quarter covered, the result is (0, 0), which the callers do not tell apart
    // from a real point.
    return {0, 0};
}

// A minimax search over plain vectors of piece kinds, indexed by square number with slot 0 unused,
// so planning never touches the game's board. Side 1 is the player and side 2 the Wizard, hence 3
// - side for the other one.
struct draughts_planner {
    static int owner(int k) { return k == 1 || k == 3 ? 1 : k ? 2 : 0; }
    struct move {
        int from, to;
    };
    // Steps and single jumps go into one list, with no jump forced; a jump is a whole turn, since
    // search then passes to the other side.
    static std::vector<move> moves(const std::vector<int>& b, int side) {
        std::vector<move> out;
        for (int n = 1; n <= draughts_count; n++) {
            int k = b[size_t(n)];
            if (owner(k) != side) continue;
            int r = draughts_cells[n][0], c = draughts_cells[n][1];
            for (int t = 1; t <= draughts_count; t++) {
                if (b[size_t(t)]) continue;
                int tr = draughts_cells[t][0], tc = draughts_cells[t][1];
                int dr = tr - r, dc = std::abs(tc - c);
                // Kind 1 goes only towards lower rows and kind 2 only towards higher ones; kinds 3
                // and 4 go both ways.
                bool up_ok = k == 1 || k == 3 || k == 4, down_ok = k == 2 || k == 3 || k == 4;
                for (int dir : {-1, 1}) {
                    if ((dir == -1 && !up_ok) || (dir == 1 && !down_ok)) continue;
                    if (dr * dir == 1 && dc == 1) out.push_back({n, t});
                    if (dr * dir == 2 && dc == 2) {
                        // The square jumped over: from row 5, column 3 to row 3, column 5, dir is
                        // -1 and the middle is row 4, column 4. It must hold a piece of the other
                        // side.
                        int mr = r + dir, mc = tc > c ? c + 1 : c - 1;
                        int m = 0;
                        for (int q = 1; q <= draughts_count; q++)
                            if (draughts_cells[q][0] == mr && draughts_cells[q][1] == mc) m = q;
                        if (m && b[size_t(m)] && owner(b[size_t(m)]) != side) out.push_back({n, t});
                    }
                }
            }
        }
        return out;
    }
    // The board is taken by value, so the caller's copy stays as it was and search needs no undo.
    static std::vector<int> apply(std::vector<int> b, move m) {
        int k = b[size_t(m.from)];
        b[size_t(m.from)] = 0;
        int fr = draughts_cells[m.from][0], fc = draughts_cells[m.from][1];
        int tr = draughts_cells[m.to][0], tc = draughts_cells[m.to][1];
        // A piece reaching its far row changes kind: 1 becomes 3 on row 2, 2 becomes 4 on row 6.
        if (k == 1 && tr == 2) k = 3;
        if (k == 2 && tr == 6) k = 4;
        b[size_t(m.to)] = k;
        if (std::abs(tr - fr) == 2)
            for (int q = 1; q <= draughts_count; q++)
                if (draughts_cells[q][0] == (tr + fr) / 2 && draughts_cells[q][1] == (tc + fc) / 2) b[size_t(q)] = 0;
        return b;
    }
    static int material(const std::vector<int>& b, int side) {
        int t = 0;
        for (int n = 1; n <= draughts_count; n++)
            if (owner(b[size_t(n)]) == side) t += b[size_t(n)] >= 3 ? 4 : 1;
        return t;
    }
    // Rows gained by the player's kind 1 pieces: one on row 4 adds 2. In search a row weighs 1
    // against 100 for a plain piece.
    static int forward(const std::vector<int>& b) {
        int f = 0;
        for (int n = 1; n <= draughts_count; n++)
            if (b[size_t(n)] == 1) f += 6 - draughts_cells[n][0];
        return f;
    }
    // The value for the player; side to move.
    int search(const std::vector<int>& b, int side, int depth) {
        int mine = material(b, 1), his = material(b, 2);
        // The depth left is added so that quicker wins score higher: 10005 right after the first
        // move, 10003 two moves later. Losses mirror this, so a later one is preferred.
        if (his == 0) return 10000 + depth;
        if (mine == 0) return -10000 - depth;
        auto ms = moves(b, side);
        // Tested before the depth limit, so a stuck position is recognised even at the last level.
        if (ms.empty()) return side == 1 ? -5000 : -3000;   // a stuck round wins nothing
        if (depth == 0) return (mine - his) * 100 + forward(b);
        int best = side == 1 ? -100000 : 100000;
        for (move m : ms) {
            int v = search(apply(b, m), 3 - side, depth - 1);
            best = side == 1 ? std::max(best, v) : std::min(best, v);
        }
        return best;
    }
    move choose() {
        std::vector<int> b(draughts_count + 1, 0);
        for (int n = 1; n <= draughts_count; n++) b[size_t(n)] = kind_on(n);
        move best{0, 0};
        // Lower than any score search returns, so even a losing move is chosen over none; {0, 0}
        // comes back only when the player has no move.
        int best_v = -1000000;
        for (move m : moves(b, 1)) {
            // The move itself plus five more levels; on equal values the first move found stays.
            int v = search(apply(b, m), 2, 5);
            if (v > best_v) {
                best_v = v;
                best = m;
            }
        }
        return best;
    }
};

void click_at(std::pair<int, int> p) {
    harness_click(p.first, p.second);
    harness_settle();
}

}  // namespace

std::pair<int, int> draughts_point_for_square(int n) { return point_in(draughts_square_boxes[n], n); }
std::pair<int, int> draughts_point_for_target(int n) { return point_in(draughts_green_boxes[n], n); }

void master_draughts() {
    draughts_planner planner;
    for (int round = 0; round < 20; round++) {
        if (program != "game") return;   // the reward runs
        // The first round may join one already under way; each later one starts afresh, which also
        // abandons a stuck round.
        if (draughts_state == 0 || round > 0) {
            harness_click(512, 720);   // "New round"
            harness_settle();
        }
        for (int turn = 0; turn < 60 && program == "game" && draughts_state != 0; turn++) {
            for (int i = 0; i < 3 && draughts_state == 2; i++) harness_pass();
            if (draughts_state != 1) break;
            auto m = planner.choose();
            if (m.from == 0) break;   // stuck: only a new round goes on
            if (draughts_selected != m.from) click_at(draughts_point_for_square(m.from));
            if (draughts_selected != m.from) {
                ADD_FAILURE() << "square " << m.from << " was not selected";
                return;
            }
            // Worked out only now, after the selecting click, because point_in reads the game's
            // current draughts_targets.
            click_at(draughts_point_for_target(m.to));
        }
        // At four wins the game gets up to three passes to leave for the reward before another
        // round is begun.
        for (int i = 0; i < 3 && program == "game" && game_wins() == 4; i++) harness_pass();
        if (program != "game") return;
    }
    ADD_FAILURE() << "draughts not mastered in 20 rounds";
}
