// Chess as the chess screen plays it: the board, the move rules (no
// castling, no capture en passant, no promotion: a pawn on the far row stays
// and cannot move), check, the legal-move test, the evaluation for Black and
// the Wizard's three-ply choice. The player is White, the Wizard Black.
//
// Everything works on the one global board. The Wizard's choice has two
// forms: chess_best_move_literal walks the whole three-ply tree exactly as
// described below (it is the reference the tests and the benchmark compare
// against), chess_best_move reaches the same move with bitboards, legal
// mobility counted without making moves, and alpha-beta that keeps the root
// values exact.
#pragma once

#include "shell/progress.h"

// Square values. Black 1..6, White 7..12; the kind of a White piece is its
// value minus 6. "Empty" on a path is any value of 0 or less.
enum {
    CHESS_EMPTY = 0,
    CHESS_BP = 1, CHESS_BN = 2, CHESS_BB = 3, CHESS_BR = 4, CHESS_BQ = 5, CHESS_BK = 6,
    CHESS_WP = 7, CHESS_WN = 8, CHESS_WB = 9, CHESS_WR = 10, CHESS_WQ = 11, CHESS_WK = 12,
};
// Sides in the interfaces.
enum { CHESS_BLACK = 0, CHESS_WHITE = 1 };

// [row][column], 0..9: squares are 1..8 (row 1 Black's side at the top,
// row 8 White's at the bottom); the ring (row or column 0 or 9) holds -1.
extern int chess_board[10][10];
// [row][column] 1..8: 1 marks a legal target of the chosen piece.
extern int chess_marks[9][9];
// chess_experienced (shell/progress.h, progress line 43): 1 experienced
// mode, 0 novice; the evaluation adds the king-distance term in novice mode only.

// One ply on the move stack: from, to, the moving piece, what stood on the target.
struct chess_move_type {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    int p1 = 0, p2 = 0;
};
extern chess_move_type chess_move_stack[6];   // 0..5
extern int chess_move_sp;                     // records in use (0 between searches)

// The Wizard's chosen move (from-row 0: none); also its move arrow.
extern int chess_best_from_row, chess_best_from_col, chess_best_to_row, chess_best_to_col;

// Sets the ring to -1 and squares 1..8 to empty.
void chess_clear_board();

// 1 when the piece on (r1, c1) may move to (r2, c2) by its movement rule
// (check not considered).
int chess_can_move(int r1, int c1, int r2, int c2);
// chess_can_move, the target is no king, and the mover's king is not in
// check afterwards; the board is unchanged.
int chess_is_legal(int r1, int c1, int r2, int c2);
// 1 when that side's king (the first found, rows then columns) is attacked;
// 0 when the side has no king.
int chess_in_check(int side);
// Marks the legal targets of the piece on (row, col) and answers their
// number; row 0 only clears the marks.
int chess_mark_targets(int row, int col);
// Legal moves of a side (chess_is_legal).
int chess_count_moves(int side);
// King-distance term of a side: the Manhattan distances of every piece of
// the other colour to that king, plus the king's distance to (4, 4); a side
// without a king counts from (0, 0).
int chess_king_distance(int side);
// The value of the board for Black: material, legal-move difference, check
// terms and, in novice mode, the king-distance terms.
int chess_evaluate();
// 1 when White has a move that leaves the White king out of check.
int chess_player_has_move();

void chess_make_move(int r1, int c1, int r2, int c2);
void chess_unmake_move();

// The literal three-ply search: every Black move, every White reply, every
// Black answer, each leaf evaluated.
int chess_min_reply();
int chess_max_reply();
void chess_best_move_literal();

// The Wizard's choice: the same move as chess_best_move_literal in every
// position, reached far faster.
void chess_best_move();
// The Wizard moves: 0 when it has no legal move, else the chosen move is
// played on the board (and stays in chess_best_* for the arrow) and 1.
int chess_wizard_move();

// The fast engine's own pieces of work, for the tests: legal-move count and
// evaluation of the current board through bitboards.
int chess_fast_count_moves(int side);
int chess_fast_evaluate();
// Leaves evaluated by the last chess_best_move (for the benchmark).
extern long chess_search_leaves;

// Back to the values at program start, for a new run in the same process.
void chess_rules_reset_state();
