// Playing pawns to its mastery through the player's input: a search over
// the columns (each column is its gap and whether either side's pawn still
// stands at home, with its double step) finds a move that wins against any
// reply when there is one.
#include "pawns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "games/game_frame.h"
#include "games/pawns.h"
#include "games/pawns_layout.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

struct pawns_planner {
    std::map<uint64_t, int> memo;   // (state, side) -> 1 when the mover wins
    struct col {
        int gap, pd, wd;
    };
    static int code(const col& c) { return c.gap * 4 + c.pd * 2 + c.wd; }
    static uint64_t key(const std::vector<col>& cs, int side) {
        std::vector<int> codes;
        for (auto& c : cs) codes.push_back(code(c));
        std::sort(codes.begin(), codes.end());
        uint64_t k = uint64_t(side);
        for (int x : codes) k = k * 32 + uint64_t(x);
        return k;
    }
    // The moves of a side: (column index, 1 or 2 rows).
    static std::vector<std::pair<int, int>> moves(const std::vector<col>& cs, int side) {
        std::vector<std::pair<int, int>> m;
        for (int i = 0; i < int(cs.size()); i++) {
            if (cs[size_t(i)].gap >= 1) m.push_back({i, 1});
            bool home = side == 1 ? cs[size_t(i)].pd : cs[size_t(i)].wd;
            if (home && cs[size_t(i)].gap >= 2) m.push_back({i, 2});
        }
        return m;
    }
    static std::vector<col> after(std::vector<col> cs, int side, int i, int n) {
        cs[size_t(i)].gap -= n;
        (side == 1 ? cs[size_t(i)].pd : cs[size_t(i)].wd) = 0;
        return cs;
    }
    int wins(const std::vector<col>& cs, int side) {
        uint64_t k = key(cs, side);
        auto it = memo.find(k);
        if (it != memo.end()) return it->second;
        int w = 0;
        for (auto [i, n] : moves(cs, side))
            if (!wins(after(cs, side, i, n), 1 - side)) {
                w = 1;
                break;
            }
        memo[k] = w;
        return w;
    }
    static std::vector<col> read_board() {
        std::vector<col> cs;
        for (int c = 1; c <= 8; c++) {
            int wr = 0, pr = 0;
            for (int r = 1; r <= 6; r++) {
                if (pawns_board[r][c] == 2) wr = r;
                if (pawns_board[r][c] <= 1) pr = r;   // 0: the selected pawn
            }
            cs.push_back({pr - wr - 1, pr == 6, wr == 1});
        }
        return cs;
    }
    // Side 1 the player, 0 the Wizard. Answers (column, rows), column 0 for none.
    std::pair<int, int> choose() {
        std::vector<col> cs = read_board();
        auto ms = moves(cs, 1);
        for (auto [i, n] : ms)
            if (!wins(after(cs, 1, i, n), 0)) return {i + 1, n};
        if (ms.empty()) return {0, 0};
        return {ms[0].first + 1, ms[0].second};
    }
};

// An empty square between the pawns; a click there with nothing selected
// changes nothing but cuts the Wizard's wait short.
void cut_the_wait() {
    for (int c = 1; c <= 8; c++)
        for (int r = 1; r <= 6; r++)
            if (pawns_board[r][c] == 3) {
                pawns_click_square(r, c);
                return;
            }
    harness_pass();
}

// Plays the round on until it is over.
void play_round(pawns_planner& planner) {
    for (int turn = 0; turn < 80 && !pawns_over && program == "game"; turn++) {
        if (pawns_turn == 0) {
            if (!pawns_selected) cut_the_wait();
            for (int i = 0; i < 150 && pawns_turn == 0 && !pawns_over; i++) harness_pass();
            harness_pass();   // the frame that sees the round end
            continue;
        }
        auto [col, n] = planner.choose();
        if (col == 0) {
            harness_pass();
            continue;
        }
        int row = pawns_selected && pawns_sel_col == col ? pawns_sel_row : 0;
        for (int r = 1; r <= 6 && !row; r++)
            if (pawns_board[r][col] == 1) row = r;
        if (!(pawns_selected && pawns_sel_col == col)) pawns_click_square(row, col);
        pawns_click_square(row - n, col);
        if (pawns_board[row - n][col] != 1) {
            ADD_FAILURE() << "the pawn in column " << col << " did not move";
            return;
        }
    }
}

}  // namespace

void pawns_click_square(int row, int col) {
    pawns_cell_box b = pawns_target_cell(row, col);
    harness_click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    harness_settle();
}

void master_pawns() {
    pawns_planner planner;
    for (int round = 0; round < 30; round++) {
        if (program != "game") return;   // the reward runs
        if (pawns_over) {
            harness_click(500, 300);   // anywhere: another round
            harness_settle();
        }
        play_round(planner);
        for (int i = 0; i < 3 && program == "game" && game_wins() == 4; i++) harness_pass();
    }
    if (program != "game") return;
    ADD_FAILURE() << "pawns not mastered in 30 rounds";
}
