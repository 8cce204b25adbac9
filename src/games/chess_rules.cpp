/*
 * Keeps the board, answers what is legal, and chooses Black's move for the Wizard. The first half
 * works on chess_board square by square; the second copies that board into 64-bit sets, one bit a
 * square, and searches there. Both searches look three plies ahead (Black, White, Black) and score
 * from Black's side, so higher is better for Black. chess_wizard_move starts chess_best_move,
 * which uses the fast engine when its conditions hold and the literal search otherwise, and then
 * plays the result.
 */
#include "games/chess_rules.h"

#include <bit>
#include <cstdlib>

int chess_board[10][10];
int chess_marks[9][9];
// The literal search holds at most three moves here at a time, one per ply. chess_make_move does
// not test the depth, so a deeper search needs a larger array.
chess_move_type chess_move_stack[6];
int chess_move_sp = 0;
int chess_best_from_row = 0, chess_best_from_col = 0, chess_best_to_row = 0, chess_best_to_col = 0;
long chess_search_leaves = 0;

static int chess_is_white(int v) { return v > 6; }
static int chess_is_black(int v) { return v >= 1 && v <= 6; }
static int chess_kind(int v) { return v > 6 ? v - 6 : v; }

void chess_clear_board() {
    for (int r = 0; r <= 9; r++)
        for (int c = 0; c <= 9; c++) chess_board[r][c] = (r == 0 || r == 9 || c == 0 || c == 9) ? -1 : 0;
}

// ---------------------------------------------------------------- the rules, square by square

// Every square strictly between (r1, c1) and (r2, c2), stepping by the
// signs of the differences, is empty (0 or less).
static int chess_path_clear(int r1, int c1, int r2, int c2) {
    // The two squares must lie on a common row, column or diagonal; otherwise the stepping never
    // meets the target and leaves the array. Callers therefore test the shape first. From (1, 1)
    // to (4, 4) it looks at (2, 2) and (3, 3).
    int sr = (r2 > r1) - (r2 < r1), sc = (c2 > c1) - (c2 < c1);
    int r = r1 + sr, c = c1 + sc;
    while (r != r2 || c != c2) {
        if (chess_board[r][c] > 0) return 0;
        r += sr;
        c += sc;
    }
    return 1;
}

// Tests movement alone: the mover's own king may be left in check, and a king may be the target.
// chess_in_check depends on the latter, since it asks whether an enemy piece can move onto the
// king.
int chess_can_move(int r1, int c1, int r2, int c2) {
    if (r1 == r2 && c1 == c2) return 0;
    int p = chess_board[r1][c1];
    int t = chess_board[r2][c2];
    int dr = r2 - r1, dc = c2 - c1;
    int adr = std::abs(dr), adc = std::abs(dc);
    switch (chess_kind(p)) {
    case 1:
        if (chess_is_white(p)) {
            // White moves towards row 1, so forward is dr = -1. A diagonal step needs a black
            // piece on the target; a double step needs row 7 and both squares ahead empty.
            if (adc == 1) return dr == -1 && chess_is_black(t);
            if (adc > 0) return 0;
            if (dr == -2) return r1 == 7 && t == 0 && chess_board[6][c1] == 0;
            if (dr == -1) return t == 0;
            return 0;
        }
        if (adc == 1) return dr == 1 && chess_is_white(t);
        if (adc > 0) return 0;
        if (dr == 2) return r1 == 2 && t == 0 && chess_board[3][c1] == 0;
        if (dr == 1) return t == 0;
        return 0;
    case 2:
        if (!((adr == 1 && adc == 2) || (adr == 2 && adc == 1))) return 0;
        break;
    case 3:
        if (adr != adc || !chess_path_clear(r1, c1, r2, c2)) return 0;
        break;
    case 4:
        if ((dr != 0 && dc != 0) || !chess_path_clear(r1, c1, r2, c2)) return 0;
        break;
    case 5:
        if (adr != adc && dr != 0 && dc != 0) return 0;
        if (!chess_path_clear(r1, c1, r2, c2)) return 0;
        break;
    case 6:
        if (adr > 1 || adc > 1) return 0;
        break;
    default:
        return 0;
    }
    if (t <= 0) return 1;
    return chess_is_white(t) != chess_is_white(p);
}

int chess_in_check(int side) {
    int king = side == CHESS_WHITE ? CHESS_WK : CHESS_BK;
    int kr = 0, kc = 0;
    for (int r = 1; r <= 8 && kr == 0; r++)
        for (int c = 1; c <= 8; c++)
            if (chess_board[r][c] == king) {
                kr = r;
                kc = c;
                break;
            }
    // A side without a king is never in check (no square to test).
    if (kr == 0) return 0;
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) {
            int v = chess_board[r][c];
            if (v <= 0 || chess_is_white(v) == (side == CHESS_WHITE)) continue;
            if (chess_can_move(r, c, kr, kc)) return 1;
        }
    return 0;
}

// Plays the move on chess_board, looks for check and puts both squares back before returning, so
// callers find the board unchanged. An empty start square fails in chess_can_move, and a move onto
// a king is refused.
int chess_is_legal(int r1, int c1, int r2, int c2) {
    if (!chess_can_move(r1, c1, r2, c2)) return 0;
    int t = chess_board[r2][c2];
    if (t == CHESS_BK || t == CHESS_WK) return 0;
    int p = chess_board[r1][c1];
    chess_board[r2][c2] = p;
    chess_board[r1][c1] = 0;
    int check = chess_in_check(chess_is_white(p) ? CHESS_WHITE : CHESS_BLACK);
    chess_board[r1][c1] = p;
    chess_board[r2][c2] = t;
    return !check;
}

int chess_mark_targets(int row, int col) {
    for (int r = 0; r <= 8; r++)
        for (int c = 0; c <= 8; c++) chess_marks[r][c] = 0;
    if (row <= 0) return 0;
    int n = 0;
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++)
            if (chess_is_legal(row, col, r, c)) {
                chess_marks[r][c] = 1;
                n++;
            }
    return n;
}

static int chess_of_side(int v, int side) { return side == CHESS_WHITE ? chess_is_white(v) : chess_is_black(v); }

int chess_count_moves(int side) {
    int n = 0;
    for (int r1 = 1; r1 <= 8; r1++)
        for (int c1 = 1; c1 <= 8; c1++) {
            if (!chess_of_side(chess_board[r1][c1], side)) continue;
            for (int r2 = 1; r2 <= 8; r2++)
                for (int c2 = 1; c2 <= 8; c2++) n += chess_is_legal(r1, c1, r2, c2);
        }
    return n;
}

// Sums row and column steps from this side's king to the enemy pieces, then adds its steps from
// (4, 4). With the white king on (1, 1) and a lone black king on (4, 4), White gets 6 + 6 = 12 and
// Black 6 + 0 = 6. A missing king counts as standing on (0, 0).
int chess_king_distance(int side) {
    int king = side == CHESS_WHITE ? CHESS_WK : CHESS_BK;
    int kr = 0, kc = 0;
    for (int r = 1; r <= 8 && kr == 0; r++)
        for (int c = 1; c <= 8; c++)
            if (chess_board[r][c] == king) {
                kr = r;
                kc = c;
                break;
            }
    int d = 0;
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) {
            int v = chess_board[r][c];
            if (v > 0 && !chess_of_side(v, side)) d += std::abs(r - kr) + std::abs(c - kc);
        }
    return d + std::abs(4 - kr) + std::abs(4 - kc);
}

// Material weights by kind (pawn .. king).
static const int chess_weight[7] = {0, 10, 30, 31, 50, 90, 2000};

// A missing black rook costs 50 and a legal move counts 1, while a check outweighs a queen many
// times over. Novice play adds the king distances, which draws Black's king to the centre and
// towards White's pieces: in the example at chess_king_distance that adds 120 - 60 = 60.
int chess_evaluate() {
    int n[13] = {};
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) {
            int v = chess_board[r][c];
            if (v >= 1 && v <= 12) n[v]++;
        }
    int value = 0;
    for (int k = 1; k <= 6; k++) value += chess_weight[k] * (n[k] - n[k + 6]);
    value += chess_count_moves(CHESS_BLACK) - chess_count_moves(CHESS_WHITE);
    if (chess_in_check(CHESS_WHITE)) value += 800;
    if (chess_in_check(CHESS_BLACK)) value -= 1000;
    if (!chess_experienced) value += 10 * chess_king_distance(CHESS_WHITE) - 10 * chess_king_distance(CHESS_BLACK);
    return value;
}

int chess_player_has_move() {
    for (int r1 = 1; r1 <= 8; r1++)
        for (int c1 = 1; c1 <= 8; c1++) {
            int p = chess_board[r1][c1];
            if (!chess_is_white(p)) continue;
            for (int r2 = 1; r2 <= 8; r2++)
                for (int c2 = 1; c2 <= 8; c2++) {
                    if (!chess_can_move(r1, c1, r2, c2)) continue;
                    int t = chess_board[r2][c2];
                    chess_board[r2][c2] = p;
                    chess_board[r1][c1] = 0;
                    int check = chess_in_check(CHESS_WHITE);
                    chess_board[r1][c1] = p;
                    chess_board[r2][c2] = t;
                    if (!check) return 1;
                }
        }
    return 0;
}

// Applies the move without testing it. Both squares are saved before they are written, and the
// call must be matched by chess_unmake_move, last move first.
void chess_make_move(int r1, int c1, int r2, int c2) {
    chess_move_type& m = chess_move_stack[chess_move_sp++];
    m.r1 = r1;
    m.c1 = c1;
    m.r2 = r2;
    m.c2 = c2;
    m.p1 = chess_board[r1][c1];
    m.p2 = chess_board[r2][c2];
    chess_board[r1][c1] = 0;
    chess_board[r2][c2] = m.p1;
}

void chess_unmake_move() {
    const chess_move_type& m = chess_move_stack[--chess_move_sp];
    chess_board[m.r1][m.c1] = m.p1;
    chess_board[m.r2][m.c2] = m.p2;
}

// ---------------------------------------------------------------- the literal search

int chess_max_reply() {
    // Returned unchanged when Black has no legal answer, so such a position ranks below what
    // chess_evaluate gives.
    int m = -1000000;
    for (int r1 = 1; r1 <= 8; r1++)
        for (int c1 = 1; c1 <= 8; c1++) {
            if (!chess_is_black(chess_board[r1][c1])) continue;
            for (int r2 = 1; r2 <= 8; r2++)
                for (int c2 = 1; c2 <= 8; c2++) {
                    if (!chess_can_move(r1, c1, r2, c2)) continue;
                    chess_make_move(r1, c1, r2, c2);
                    if (!chess_in_check(CHESS_BLACK)) {
                        int v = chess_evaluate();
                        if (v > m) m = v;
                    }
                    chess_unmake_move();
                }
        }
    return m;
}

// White picks the reply that leaves Black the least. With no legal reply the result stays 1000000,
// so Black prefers a move that leaves White without one.
int chess_min_reply() {
    int m = 1000000;
    for (int r1 = 1; r1 <= 8; r1++)
        for (int c1 = 1; c1 <= 8; c1++) {
            if (!chess_is_white(chess_board[r1][c1])) continue;
            for (int r2 = 1; r2 <= 8; r2++)
                for (int c2 = 1; c2 <= 8; c2++) {
                    if (!chess_can_move(r1, c1, r2, c2)) continue;
                    chess_make_move(r1, c1, r2, c2);
                    if (!chess_in_check(CHESS_WHITE)) {
                        int v = chess_max_reply();
                        if (v <= m) m = v;
                    }
                    chess_unmake_move();
                }
        }
    return m;
}

void chess_best_move_literal() {
    chess_best_from_row = chess_best_from_col = chess_best_to_row = chess_best_to_col = 0;
    // Starting at the lowest value and accepting equals means that even a move with the worst
    // score is taken; chess_best_from_row stays 0 only if Black has no legal move.
    int best = -1000000;
    for (int r1 = 1; r1 <= 8; r1++)
        for (int c1 = 1; c1 <= 8; c1++) {
            if (!chess_is_black(chess_board[r1][c1])) continue;
            for (int r2 = 1; r2 <= 8; r2++)
                for (int c2 = 1; c2 <= 8; c2++) {
                    if (!chess_can_move(r1, c1, r2, c2)) continue;
                    chess_make_move(r1, c1, r2, c2);
                    if (!chess_in_check(CHESS_BLACK)) {
                        int v = chess_min_reply();
                        // >=: among equal values the last in scan order wins
                        if (v >= best) {
                            best = v;
                            chess_best_from_row = r1;
                            chess_best_from_col = c1;
                            chess_best_to_row = r2;
                            chess_best_to_col = c2;
                        }
                    }
                    chess_unmake_move();
                }
        }
}

// ---------------------------------------------------------------- the fast engine
//
// Square s = 8 (row - 1) + (column - 1), so the scan order of the rules
// (rows from the top, then columns from the left) is ascending s and the
// lowest set bit comes first. Colour index 1 is White, 0 Black, as the sides.

namespace {

using bits = uint64_t;

constexpr bits bit(int s) { return bits(1) << s; }
constexpr int row_of(int s) { return s >> 3; }   // 0..7 = row 1..8
constexpr int col_of(int s) { return s & 7; }

struct chess_tables {
    bits knight[64], king[64];
    bits pawn_att[2][64];        // squares a pawn of that colour on s attacks
    bits ray[8][64];             // from s outward, s excluded
    bits between[64][64];
    chess_tables() {
        // Serves both as the king's steps and as the ray directions. The order is fixed: the first
        // four offsets lower s (by 8, 1, 9 and 7), and ray_attacks relies on that when it tests d
        // < 4.
        const int kd[8][2] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (int s = 0; s < 64; s++) {
            int r = row_of(s), c = col_of(s);
            auto on = [](int rr, int cc) { return rr >= 0 && rr < 8 && cc >= 0 && cc < 8; };
            knight[s] = king[s] = pawn_att[0][s] = pawn_att[1][s] = 0;
            const int nd[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
            for (auto& d : nd)
                if (on(r + d[0], c + d[1])) knight[s] |= bit((r + d[0]) * 8 + c + d[1]);
            for (auto& d : kd)
                if (on(r + d[0], c + d[1])) king[s] |= bit((r + d[0]) * 8 + c + d[1]);
            for (int dc : {-1, 1}) {
                if (on(r - 1, c + dc)) pawn_att[1][s] |= bit((r - 1) * 8 + c + dc);
                if (on(r + 1, c + dc)) pawn_att[0][s] |= bit((r + 1) * 8 + c + dc);
            }
            // Directions 0..3 run towards lower squares, 4..7 towards higher.
            for (int d = 0; d < 8; d++) {
                ray[d][s] = 0;
                int rr = r + kd[d][0], cc = c + kd[d][1];
                while (on(rr, cc)) {
                    ray[d][s] |= bit(rr * 8 + cc);
                    rr += kd[d][0];
                    cc += kd[d][1];
                }
            }
        }
        // Needs the finished rays, hence the second loop. For a = 0 and b = 3 the ray to the right
        // holds 1..7; removing 4..7 and 3 itself leaves 1 and 2. Squares on no common line get an
        // empty set.
        for (int a = 0; a < 64; a++)
            for (int b = 0; b < 64; b++) {
                between[a][b] = 0;
                for (int d = 0; d < 8; d++)
                    if (ray[d][a] & bit(b)) between[a][b] = ray[d][a] & ~ray[d][b] & ~bit(b);
            }
    }
};

const chess_tables& T() {
    static const chess_tables t;
    return t;
}

// Attacks along direction d from s, stopping at (and including) the first piece.
inline bits ray_attacks(const chess_tables& t, int d, int s, bits occ) {
    bits a = t.ray[d][s];
    bits block = a & occ;
    if (!block) return a;
    // The nearest piece is the highest set bit on a ray towards lower squares and the lowest on
    // the others. From s = 0 to the right with pieces on 3 and 5, b is 3 and the result is 1, 2,
    // 3. An empty block has no such bit and would index outside ray, so the early return above is
    // needed.
    int b = d < 4 ? 63 - std::countl_zero(block) : std::countr_zero(block);
    return a & ~t.ray[d][b];
}

// Directions: 0 up, 1 left, 2 up-left, 3 up-right, 4 down, 5 right, 6 down-right, 7 down-left.
inline bits rook_attacks(const chess_tables& t, int s, bits occ) {
    return ray_attacks(t, 0, s, occ) | ray_attacks(t, 1, s, occ) | ray_attacks(t, 4, s, occ) |
           ray_attacks(t, 5, s, occ);
}
inline bits bishop_attacks(const chess_tables& t, int s, bits occ) {
    return ray_attacks(t, 2, s, occ) | ray_attacks(t, 3, s, occ) | ray_attacks(t, 6, s, occ) |
           ray_attacks(t, 7, s, occ);
}

// Holds one position as sets by piece, sets by side and a piece per square, which must agree. The
// search copies the struct for each move it tries instead of undoing moves.
struct fpos {
    bits bb[13];     // by square value 1..12
    bits side[2];    // 0 Black, 1 White
    bits occ;
    signed char sq[64];
};

inline int colour_of(int v) { return v > 6 ? 1 : 0; }
inline int piece(int colour, int kind) { return colour ? kind + 6 : kind; }

void fpos_from_board(fpos& p) {
    for (auto& b : p.bb) b = 0;
    p.side[0] = p.side[1] = 0;
    for (int s = 0; s < 64; s++) {
        int v = chess_board[row_of(s) + 1][col_of(s) + 1];
        if (v < 1 || v > 12) v = 0;
        p.sq[s] = (signed char)v;
        if (v) {
            p.bb[v] |= bit(s);
            p.side[colour_of(v)] |= bit(s);
        }
    }
    p.occ = p.side[0] | p.side[1];
}

// Needs a piece on f and no piece of the same side on to; legality is the caller's concern. The
// XOR with both bits clears f and sets to, and a captured piece's bit leaves its own two sets.
inline void fpos_move(fpos& p, int f, int to) {
    int v = p.sq[f], cap = p.sq[to];
    int col = colour_of(v);
    p.bb[v] ^= bit(f) | bit(to);
    p.side[col] ^= bit(f) | bit(to);
    if (cap) {
        p.bb[cap] ^= bit(to);
        p.side[col ^ 1] ^= bit(to);
    }
    p.occ = p.side[0] | p.side[1];
    p.sq[to] = (signed char)v;
    p.sq[f] = 0;
}

// Pieces of `colour` that attack square s with the board's occupancy occ.
inline bits attackers(const chess_tables& t, const fpos& p, int s, int colour, bits occ) {
    const bits* b = p.bb + (colour ? 6 : 0);
    // Looks outward from s, since most moves can be reversed: a knight attacks s if a knight on s
    // would reach it. Pawns are one-way, so the other colour's table is used: a white pawn attacks
    // s from the squares a black pawn on s would attack.
    return (t.knight[s] & b[2]) | (t.king[s] & b[6]) | (t.pawn_att[colour ^ 1][s] & b[1]) |
           (bishop_attacks(t, s, occ) & (b[3] | b[5])) | (rook_attacks(t, s, occ) & (b[4] | b[5]));
}

inline int king_square(const fpos& p, int colour) {
    bits k = p.bb[piece(colour, 6)];
    return k ? std::countr_zero(k) : -1;
}

inline int in_check(const chess_tables& t, const fpos& p, int colour) {
    int k = king_square(p, colour);
    return k >= 0 && attackers(t, p, k, colour ^ 1, p.occ) != 0;
}

// Every square `colour` attacks with occupancy occ.
bits attacked_squares(const chess_tables& t, const fpos& p, int colour, bits occ) {
    const bits* b = p.bb + (colour ? 6 : 0);
    // Attacked squares that hold pieces of colour itself are included, which stops legal_count
    // from letting the enemy king take a protected piece.
    bits a = 0;
    bits pawns = b[1];
    // The masks drop the edge column that would wrap under the shift. Without not_a, a white pawn
    // on s = 16 (first column) shifted by 9 would seem to attack s = 7, the last column of the top
    // row.
    const bits not_a = 0xfefefefefefefefeull, not_h = 0x7f7f7f7f7f7f7f7full;
    if (colour) a |= ((pawns & not_a) >> 9) | ((pawns & not_h) >> 7);
    else a |= ((pawns & not_a) << 7) | ((pawns & not_h) << 9);
    for (bits x = b[2]; x; x &= x - 1) a |= t.knight[std::countr_zero(x)];
    for (bits x = b[3] | b[5]; x; x &= x - 1) a |= bishop_attacks(t, std::countr_zero(x), occ);
    for (bits x = b[4] | b[5]; x; x &= x - 1) a |= rook_attacks(t, std::countr_zero(x), occ);
    for (bits x = b[6]; x; x &= x - 1) a |= t.king[std::countr_zero(x)];
    return a;
}

// Target squares of the piece on s by the movement rule (check not considered).
inline bits pseudo_targets(const chess_tables& t, const fpos& p, int s) {
    int v = p.sq[s];
    int col = colour_of(v);
    bits own = p.side[col];
    switch (col ? v - 6 : v) {
    case 1: {
        // Diagonal steps count only onto an enemy piece. The double step is tested inside the
        // single one, so a piece directly ahead blocks both; r == 6 is board row 7.
        bits m = t.pawn_att[col][s] & p.side[col ^ 1];
        int r = row_of(s);
        if (col) {
            if (r > 0 && !(p.occ & bit(s - 8))) {
                m |= bit(s - 8);
                if (r == 6 && !(p.occ & bit(s - 16))) m |= bit(s - 16);
            }
        } else if (r < 7 && !(p.occ & bit(s + 8))) {
            m |= bit(s + 8);
            if (r == 1 && !(p.occ & bit(s + 16))) m |= bit(s + 16);
        }
        return m;
    }
    case 2: return t.knight[s] & ~own;
    case 3: return bishop_attacks(t, s, p.occ) & ~own;
    case 4: return rook_attacks(t, s, p.occ) & ~own;
    case 5: return (bishop_attacks(t, s, p.occ) | rook_attacks(t, s, p.occ)) & ~own;
    case 6: return t.king[s] & ~own;
    }
    return 0;
}

// Legal moves of `colour` (no capture of a king, own king not left in
// check), counted from attack sets, checkers and pins without making moves.
int legal_count(const chess_tables& t, const fpos& p, int colour) {
    bits own = p.side[colour];
    int opp = colour ^ 1;
    bits opp_king = p.bb[piece(opp, 6)];
    bits mask = ~own & ~opp_king;
    int k = king_square(p, colour);
    int n = 0;
    bits pinned = 0;
    bits pin_ray[64];
    if (k >= 0) {
        // The king is lifted off before the attacks are taken, so a line piece's attack runs on
        // behind it. With a white rook on (4, 1) and the black king on (4, 4), (4, 5) is thus
        // forbidden; with the king in place it would look free.
        bits danger = attacked_squares(t, p, opp, p.occ & ~bit(k));
        n += std::popcount(t.king[k] & mask & ~danger);
        bits checkers = attackers(t, p, k, opp, p.occ);
        if (checkers) {
            // Two checkers cannot both be met by a move of another piece, so just the king's moves
            // count. With one checker, the others must take it or step between; for a knight the
            // between set is empty and capture alone remains.
            if (checkers & (checkers - 1)) return n;
            int c = std::countr_zero(checkers);
            mask &= checkers | t.between[k][c];
        }
        const bits* ob = p.bb + (opp ? 6 : 0);
        // Taken on an empty board, this finds enemy line pieces aimed at the king through whatever
        // stands between. A single piece there, of the king's own side, is pinned: it may move
        // along that line or take the piece pinning it.
        bits snipers = (rook_attacks(t, k, 0) & (ob[4] | ob[5])) | (bishop_attacks(t, k, 0) & (ob[3] | ob[5]));
        for (; snipers; snipers &= snipers - 1) {
            int s = std::countr_zero(snipers);
            bits b = t.between[k][s] & p.occ;
            if (b && !(b & (b - 1)) && (b & own)) {
                pinned |= b;
                pin_ray[std::countr_zero(b)] = t.between[k][s] | bit(s);
            }
        }
    }
    bits others = own & ~p.bb[piece(colour, 6)];
    for (; others; others &= others - 1) {
        int s = std::countr_zero(others);
        bits m = pseudo_targets(t, p, s) & mask;
        if (pinned & bit(s)) m &= pin_ray[s];
        n += std::popcount(m);
    }
    if (k < 0) {
        // A side without a king moves freely; a second king of the same side
        // cannot occur, the first one was counted above.
    }
    return n;
}

int king_distance(const fpos& p, int colour) {
    int k = king_square(p, colour);
    int kr = k >= 0 ? row_of(k) + 1 : 0, kc = k >= 0 ? col_of(k) + 1 : 0;
    int d = 0;
    for (bits x = p.side[colour ^ 1]; x; x &= x - 1) {
        int s = std::countr_zero(x);
        d += std::abs(row_of(s) + 1 - kr) + std::abs(col_of(s) + 1 - kc);
    }
    return d + std::abs(4 - kr) + std::abs(4 - kc);
}

// Counterpart of chess_evaluate, term by term. A change to one has to be made to the other, or the
// move chosen would depend on which search ran.
int evaluate(const chess_tables& t, const fpos& p) {
    int value = 0;
    for (int k = 1; k <= 6; k++) value += chess_weight[k] * (std::popcount(p.bb[k]) - std::popcount(p.bb[k + 6]));
    value += legal_count(t, p, 0) - legal_count(t, p, 1);
    if (in_check(t, p, 1)) value += 800;
    if (in_check(t, p, 0)) value -= 1000;
    if (!chess_experienced) value += 10 * king_distance(p, 1) - 10 * king_distance(p, 0);
    return value;
}

// Moves of a side in an order that finds cut-offs early: captures of the
// most valuable piece first, then checks, then the rest. The order changes
// no value, only how soon a branch is cut.
struct move_list {
    int n = 0;
    unsigned short m[256];   // from << 6 | to
    int key[256];
};

void ordered_moves(const chess_tables& t, const fpos& p, int colour, move_list& out, unsigned short killer) {
    out.n = 0;
    int opp = colour ^ 1;
    int ok = king_square(p, opp);
    // For a piece kind, the squares from which it would attack the enemy king. Checks uncovered by
    // moving out of a line are not looked for.
    bits check_sq[7] = {};
    if (ok >= 0) {
        check_sq[1] = t.pawn_att[opp][ok];
        check_sq[2] = t.knight[ok];
        check_sq[3] = bishop_attacks(t, ok, p.occ);
        check_sq[4] = rook_attacks(t, ok, p.occ);
        check_sq[5] = check_sq[3] | check_sq[4];
    }
    for (bits x = p.side[colour]; x; x &= x - 1) {
        int s = std::countr_zero(x);
        int kind = colour ? p.sq[s] - 6 : p.sq[s];
        for (bits m = pseudo_targets(t, p, s); m; m &= m - 1) {
            int to = std::countr_zero(m);
            int cap = p.sq[to];
            // A pawn taking a queen gets 100 * 90 - 10 = 8990 and a queen taking a pawn 100 * 10 -
            // 90 = 910. A quiet move that gives check gets 5000, just ahead of a pawn taking a
            // rook at 4990.
            int key = cap ? 100 * chess_weight[cap > 6 ? cap - 6 : cap] - chess_weight[kind] : 0;
            if (check_sq[kind] & bit(to)) key += 5000;
            // From 10 to 18 is stored as 10 * 64 + 18 = 658; the search unpacks it with >> 6 and &
            // 63.
            unsigned short mv = (unsigned short)(s << 6 | to);
            if (mv == killer) key += 1000000;
            int i = out.n++;
            while (i > 0 && out.key[i - 1] < key) {
                out.m[i] = out.m[i - 1];
                out.key[i] = out.key[i - 1];
                i--;
            }
            out.m[i] = mv;
            out.key[i] = key;
        }
    }
}

// Indexed by ply, of which 2 and 3 are used: the move that last caused a cut-off there. 0 means
// none, since no move goes from square 0 to square 0.
unsigned short killer[4];

// Black's answer at the third ply: the best evaluation, cut once it reaches beta.
int fast_max(const chess_tables& t, const fpos& p, int beta) {
    move_list ml;
    ordered_moves(t, p, 0, ml, killer[3]);
    int m = -1000000;
    for (int i = 0; i < ml.n; i++) {
        fpos q = p;
        fpos_move(q, ml.m[i] >> 6, ml.m[i] & 63);
        if (in_check(t, q, 0)) continue;
        chess_search_leaves++;
        int v = evaluate(t, q);
        if (v > m) {
            m = v;
            // White already has a reply worth beta, so once Black can get that much here the exact
            // value no longer matters.
            if (m >= beta) {
                killer[3] = ml.m[i];
                return m;
            }
        }
    }
    return m;
}

// White's reply at the second ply: the least of Black's answers, cut once it
// falls to alpha (the root then knows the move is no better than its best).
int fast_min(const chess_tables& t, const fpos& p, int alpha) {
    move_list ml;
    ordered_moves(t, p, 1, ml, killer[2]);
    int m = 1000000;
    for (int i = 0; i < ml.n; i++) {
        fpos q = p;
        fpos_move(q, ml.m[i] >> 6, ml.m[i] & 63);
        if (in_check(t, q, 1)) continue;
        // m is the least found so far; handing it down as beta lets fast_max give up on a reply
        // that cannot lower it.
        int v = fast_max(t, q, m);
        if (v < m) {
            m = v;
            if (m <= alpha) {
                killer[2] = ml.m[i];
                return m;
            }
        }
    }
    return m;
}

// The fast engine relies on one king of each side and White not in check
// before Black moves (as after every legal move of the player); elsewhere the
// literal search decides.
int fast_applies(const chess_tables& t, const fpos& p) {
    if (std::popcount(p.bb[CHESS_WK]) != 1 || std::popcount(p.bb[CHESS_BK]) != 1) return 0;
    return !in_check(t, p, 1);
}

}  // namespace

int chess_fast_count_moves(int side) {
    fpos p;
    fpos_from_board(p);
    return legal_count(T(), p, side == CHESS_WHITE ? 1 : 0);
}

int chess_fast_evaluate() {
    fpos p;
    fpos_from_board(p);
    return evaluate(T(), p);
}

void chess_best_move() {
    const chess_tables& t = T();
    chess_search_leaves = 0;
    fpos p;
    fpos_from_board(p);
    if (!fast_applies(t, p)) {
        chess_best_move_literal();
        return;
    }
    // Hints left from the previous board are dropped, so the move order and the leaf count depend
    // on this position alone.
    killer[2] = killer[3] = 0;
    chess_best_from_row = chess_best_from_col = chess_best_to_row = chess_best_to_col = 0;
    int best = -1000000;
    // The root keeps the scan order; each move only has to show whether it
    // reaches the best so far (>=, so the last of equal values wins), and
    // when it does its value comes back exact.
    for (bits x = p.side[0]; x; x &= x - 1) {
        int s = std::countr_zero(x);
        for (bits m = pseudo_targets(t, p, s); m; m &= m - 1) {
            int to = std::countr_zero(m);
            fpos q = p;
            fpos_move(q, s, to);
            if (in_check(t, q, 0)) continue;
            // Passing best - 1 keeps ties exact: with best = 40, an outcome of 39 or less cuts the
            // search, while a true value of 40 comes back as 40 and replaces the earlier move, as
            // in chess_best_move_literal.
            int v = fast_min(t, q, best - 1);
            if (v >= best) {
                best = v;
                chess_best_from_row = row_of(s) + 1;
                chess_best_from_col = col_of(s) + 1;
                chess_best_to_row = row_of(to) + 1;
                chess_best_to_col = col_of(to) + 1;
            }
        }
    }
}

// Answers 0 with the board untouched when Black has no legal move. After a move
// chess_best_from_row stays set, and the screen draws its arrow from it.
int chess_wizard_move() {
    chess_best_move();
    if (chess_best_from_row == 0) return 0;
    int& from = chess_board[chess_best_from_row][chess_best_from_col];
    chess_board[chess_best_to_row][chess_best_to_col] = from;
    from = 0;
    return 1;
}

// The border goes to 0 too, as in a fresh process; chess_clear_board or chess_load sets it to -1
// again.
void chess_rules_reset_state() {
    for (auto& row : chess_board)
        for (int& v : row) v = 0;
    for (auto& row : chess_marks)
        for (int& v : row) v = 0;
    for (chess_move_type& m : chess_move_stack) m = chess_move_type{};
    chess_move_sp = 0;
    chess_best_from_row = chess_best_from_col = chess_best_to_row = chess_best_to_col = 0;
    chess_search_leaves = 0;
    for (unsigned short& k : killer) k = 0;
}
