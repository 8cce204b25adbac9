// Positions with Black (the Wizard) to move, for comparing the Wizard's fast
// choice with the literal search: the built-in positions, the positions after
// every first move of the player in them, and positions from random legal
// play with few to many pieces. Deterministic; shared by the tests and the
// benchmark.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "games/chess.h"
#include "games/chess_rules.h"

struct chess_test_position {
    int board[10][10];
    int experienced;
    int pieces;
};

inline void chess_test_store(std::vector<chess_test_position>& out, int experienced) {
    chess_test_position p;
    int n = 0;
    for (int r = 0; r <= 9; r++)
        for (int c = 0; c <= 9; c++) {
            p.board[r][c] = chess_board[r][c];
            if (r >= 1 && r <= 8 && c >= 1 && c <= 8 && chess_board[r][c] > 0) n++;
        }
    p.experienced = experienced;
    p.pieces = n;
    out.push_back(p);
}

inline void chess_test_restore(const chess_test_position& p) {
    for (int r = 0; r <= 9; r++)
        for (int c = 0; c <= 9; c++) chess_board[r][c] = p.board[r][c];
    chess_experienced = p.experienced;
}

// The legal moves of a side as (r1, c1, r2, c2), in scan order.
inline std::vector<std::array<int, 4>> chess_test_moves(int side) {
    std::vector<std::array<int, 4>> m;
    for (int r1 = 1; r1 <= 8; r1++)
        for (int c1 = 1; c1 <= 8; c1++) {
            int v = chess_board[r1][c1];
            if (v <= 0 || (v > 6) != (side == CHESS_WHITE)) continue;
            for (int r2 = 1; r2 <= 8; r2++)
                for (int c2 = 1; c2 <= 8; c2++)
                    if (chess_is_legal(r1, c1, r2, c2)) m.push_back({r1, c1, r2, c2});
        }
    return m;
}

inline void chess_test_play(const std::array<int, 4>& m) {
    chess_board[m[2]][m[3]] = chess_board[m[0]][m[1]];
    chess_board[m[0]][m[1]] = 0;
}

inline void chess_test_load(int experienced, int n) {
    chess_experienced = experienced;
    chess_clear_board();
    chess_set_position(n);
}

// Built-in positions as Black to move, and after each first move of the
// player in those where the Wizard plays (the endgames and the puzzles).
inline std::vector<chess_test_position> chess_builtin_positions() {
    std::vector<chess_test_position> out;
    for (int n = 1; n <= 12; n++) {
        chess_test_load(0, n);
        chess_test_store(out, 0);
    }
    for (int n = 1; n <= 4; n++) {
        chess_test_load(1, n);
        chess_test_store(out, 1);
    }
    const int wizard_parts[][2] = {{0, 7}, {0, 10}, {0, 12}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    for (auto& wp : wizard_parts) {
        chess_test_load(wp[0], wp[1]);
        for (auto& m : chess_test_moves(CHESS_WHITE)) {
            chess_test_load(wp[0], wp[1]);
            chess_test_play(m);
            chess_test_store(out, wp[0]);
        }
    }
    return out;
}

// Random legal play from the positions where the Wizard plays: after each
// move of the player the position is kept. Captures are preferred now and
// then so that games thin out from many pieces to few.
inline std::vector<chess_test_position> chess_random_positions(int count, unsigned seed, int max_pieces = 32) {
    std::vector<chess_test_position> out;
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    const int starts[][2] = {{0, 7}, {0, 10}, {0, 12}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    while (int(out.size()) < count) {
        auto& s = starts[pick(7)];
        chess_test_load(s[0], s[1]);
        int capture_bias = pick(3);
        for (int ply = 0; ply < 80 && int(out.size()) < count; ply++) {
            int side = ply % 2 == 0 ? CHESS_WHITE : CHESS_BLACK;
            auto moves = chess_test_moves(side);
            if (moves.empty()) break;
            std::vector<std::array<int, 4>> captures;
            for (auto& m : moves)
                if (chess_board[m[2]][m[3]] > 0) captures.push_back(m);
            auto& m = (!captures.empty() && pick(3) < capture_bias) ? captures[pick(int(captures.size()))]
                                                                     : moves[pick(int(moves.size()))];
            chess_test_play(m);
            if (side == CHESS_WHITE) {
                int n = 0;
                for (int r = 1; r <= 8; r++)
                    for (int c = 1; c <= 8; c++) n += chess_board[r][c] > 0;
                if (n <= max_pieces) chess_test_store(out, s[0]);
            }
        }
    }
    return out;
}
