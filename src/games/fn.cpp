/*
 * Plays a capture game on nine by nine squares, swords (1) against helmets (2) and their king (3),
 * with the player on either side and the Wizard on the other. fn_frame draws, hands clicks to
 * fn_click and then advances fn_state: choosing, moving, a pause, the Wizard's move, a show of
 * that move, and the end of the round. Moves go through fn_try_move, which checks them and notes
 * up to two captures; the pieces stay on the board until fn_remove_captured runs. The Wizard
 * searches two moves deep on the same board, so every trial has to be undone before the next one.
 */
#include "games/fn.h"

#include <cstring>

#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/text.h"

// Squares are 1..9 both ways. The rim at 0 and 10 holds fn_off_board, which equals neither a piece
// nor an empty square, so neighbour lookups and slides stop there without range tests.
uint8_t fn_board[11][11];
uint8_t fn_search_copy[9][9];
int fn_player_side = 1;
// 1 choose a piece, 2 choose its target, 3 pause after the player's move, 4 the Wizard moves, 5
// show that move, 6 king surrounded, 7 king on the edge, 8 round over.
int fn_state = 1;
int fn_sel_row = 0, fn_sel_col = 0;
// The squares of the last move's captures, row 0 meaning none. They serve both as marks on the
// screen and as the record from which fn_unmake_move puts pieces back.
int fn_cap1_row = 0, fn_cap1_col = 0;
int fn_cap2_row = 0, fn_cap2_col = 0;
int fn_arrow_from_row = 0, fn_arrow_from_col = 0;
int fn_arrow_to_row = 0, fn_arrow_to_col = 0;
int fn_wait_start = 0, fn_wait_ms = 0;
int fn_reward_started = 0;

// 1..3 match the board values, 4 is the king on the middle square, 5 and 6 are the badges of sides
// 1 and 2.
picture* fn_piece_imgs[7] = {};
picture* fn_board_img = nullptr;
picture* fn_frame_img = nullptr;
picture* fn_x_img = nullptr;

static const int fn_off_board = 255;
static const int fn_half_cell = fn_cell / 2;

// The starting position: twenty swords, eight helmets, the king in the middle.
static const int fn_swords_start[20][2] = {
    {1, 1}, {1, 9}, {9, 1}, {9, 9},
    {1, 4}, {1, 5}, {1, 6}, {2, 5}, {9, 4}, {9, 5}, {9, 6}, {8, 5},
    {4, 1}, {5, 1}, {6, 1}, {5, 2}, {4, 9}, {5, 9}, {6, 9}, {5, 8},
};
static const int fn_helmets_start[8][2] = {{5, 3}, {5, 4}, {5, 6}, {5, 7}, {3, 5}, {4, 5}, {6, 5}, {7, 5}};

// Candidate directions in the Wizard's order: left, right, up, down.
static const int fn_dir_row[4] = {0, 0, -1, 1};
static const int fn_dir_col[4] = {-1, 1, 0, 0};

// Squares are numbered 1..81 by rows: 14 gives row 13 / 9 + 1 = 2 and column 13 % 9 + 1 = 5.
int fn_square_row(int n) { return (n - 1) / 9 + 1; }
int fn_square_col(int n) { return (n - 1) % 9 + 1; }
static int fn_col_to_x(int c) { return fn_x0 + fn_cell * (c - 1); }
static int fn_row_to_y(int r) { return fn_y0 + fn_cell * (r - 1); }

// The king belongs to side 2 along with the helmets.
static int fn_belongs(int value, int side) { return value == side || (value == 3 && side == 2); }
static int fn_side_of(int piece) { return piece == 3 ? 2 : piece; }

static void fn_clear_captures() { fn_cap1_row = fn_cap1_col = fn_cap2_row = fn_cap2_col = 0; }
static void fn_clear_arrow() { fn_arrow_from_row = fn_arrow_from_col = fn_arrow_to_row = fn_arrow_to_col = 0; }
// Takes the pieces off but keeps the recorded squares, so their marks can still be drawn and the
// move can still be undone.
static void fn_remove_captured() {
    if (fn_cap1_row) fn_board[fn_cap1_row][fn_cap1_col] = 0;
    if (fn_cap2_row) fn_board[fn_cap2_row][fn_cap2_col] = 0;
}

void fn_load() {
    // Sets the rim as well. fn_reset fills only the inner squares, so this has to run before the
    // first round.
    std::memset(fn_board, fn_off_board, sizeof fn_board);
    const char* names[7] = {"", "swords", "helmet", "king", "king0", "swords1", "helmet1"};
    for (int i = 1; i <= 6; i++) fn_piece_imgs[i] = load_picture(data_dir + "images/fn/" + names[i] + ".png");
    fn_board_img = load_picture(data_dir + "images/fn/board.png");
    fn_frame_img = load_picture(data_dir + "images/fn/frame.png");
    fn_x_img = load_picture(data_dir + "images/fn/x.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(fn_x_img);
    add_button("fn", "new round", "", 134, 573, 1, 1);
}

void fn_reset() {
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) fn_board[r][c] = 0;
    for (const auto& s : fn_swords_start) fn_board[s[0]][s[1]] = 1;
    for (const auto& h : fn_helmets_start) fn_board[h[0]][h[1]] = 2;
    fn_board[5][5] = 3;
    fn_player_side = rand_int(1, 2);
    fn_clear_captures();
    fn_clear_arrow();
    // The Wizard on the swords moves at once, with no pause.
    fn_state = fn_player_side == 1 ? 1 : 4;
    fn_sel_row = fn_sel_col = 0;
    game_new_round("fn", fn_reward_started);
}

static void fn_record_capture(int r, int c) {
    if (fn_cap1_row == 0) {
        fn_cap1_row = r;
        fn_cap1_col = c;
    } else {
        // A third or fourth capture replaces the second: at most two are taken.
        fn_cap2_row = r;
        fn_cap2_col = c;
    }
}

// Checks a move and records its captures, but leaves the piece where it is; the caller moves it
// afterwards. Earlier capture marks are gone even when the answer is 0.
int fn_try_move(int r1, int c1, int r2, int c2, int side) {
    fn_clear_captures();
    if (r1 < 1 || r1 > 9 || c1 < 1 || c1 > 9 || r2 < 1 || r2 > 9 || c2 < 1 || c2 > 9) return 0;
    if (r1 != r2 && c1 != c2) return 0;
    if (fn_board[r2][c2] != 0) return 0;
    if (!fn_belongs(fn_board[r1][c1], side)) return 0;
    int dr = r2 > r1 ? 1 : r2 < r1 ? -1 : 0, dc = c2 > c1 ? 1 : c2 < c1 ? -1 : 0;
    // Looks at the squares strictly between start and target; the target itself was found empty
    // above.
    for (int r = r1 + dr, c = c1 + dc; r != r2 || c != c2; r += dr, c += dc)
        if (fn_board[r][c] != 0) return 0;
    // The king helps the helmets capture.
    int kr = 0, kc = 0;
    // The king stands in as a helmet during the capture test and is put back before returning. For
    // the swords he keeps the value 3, so he is never captured between two pieces.
    if (side == 2)
        for (int r = 1; r <= 9 && !kr; r++)
            for (int c = 1; c <= 9; c++)
                if (fn_board[r][c] == 3) {
                    kr = r;
                    kc = c;
                    fn_board[r][c] = 2;
                    break;
                }
    const int opponent = 3 - side;
    // An opponent next to the target is taken when a piece of the mover's side stands right behind
    // it. The neighbour lies inside 1..9, so the square behind it is at worst on the rim.
    for (int d = 0; d < 4; d++) {
        int nr = r2 + fn_dir_row[d], nc = c2 + fn_dir_col[d];
        if (fn_board[nr][nc] != opponent) continue;
        if (fn_board[nr + fn_dir_row[d]][nc + fn_dir_col[d]] == side) fn_record_capture(nr, nc);
    }
    if (kr) fn_board[kr][kc] = 3;
    return 1;
}

static int fn_find_king(int& kr, int& kc) {
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++)
            if (fn_board[r][c] == 3) {
                kr = r;
                kc = c;
                return 1;
            }
    kr = kc = 0;
    return 0;
}

// Answers 1 when swords stand on all four sides of the king, 2 when he has reached an edge,
// otherwise 0. On an edge one neighbour is rim, so the two cases cannot meet. A surrounded king
// takes over the first capture mark.
int fn_king_status() {
    int kr, kc;
    if (!fn_find_king(kr, kc)) return 0;
    if (fn_board[kr - 1][kc] == 1 && fn_board[kr + 1][kc] == 1 && fn_board[kr][kc - 1] == 1 &&
        fn_board[kr][kc + 1] == 1) {
        // The mark shows on the king.
        fn_cap1_row = kr;
        fn_cap1_col = kc;
        return 1;
    }
    if (kr == 1 || kr == 9 || kc == 1 || kc == 9) return 2;
    return 0;
}

void fn_check_end() {
    int s = fn_king_status();
    if (s == 1) fn_state = 6;
    if (s == 2) fn_state = 7;
}

// Gives the number that fn_square_row and fn_square_col take apart again, or 0 when the pointer is
// off the board.
int fn_hit_square() {
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) {
            int x = fn_col_to_x(c), y = fn_row_to_y(r);
            if (mouse_in_rect(x, y, x + fn_cell, y + fn_cell)) return 9 * (r - 1) + c;
        }
    return 0;
}

// ---------------------------------------------------------------- the Wizard

void fn_save_board() {
    for (int r = 1; r <= 9; r++) std::memcpy(fn_search_copy[r - 1], &fn_board[r][1], 9);
}

void fn_restore_board() {
    for (int r = 1; r <= 9; r++) std::memcpy(&fn_board[r][1], fn_search_copy[r - 1], 9);
}

// The captures must be found before the board changes, because fn_try_move wants the piece on its
// start and the target empty. Its answer is not looked at, so the move has to be legal.
void fn_make_move(int r1, int c1, int r2, int c2, int piece) {
    fn_try_move(r1, c1, r2, c2, fn_side_of(piece));
    fn_board[r1][c1] = 0;
    fn_board[r2][c2] = uint8_t(piece);
    fn_remove_captured();
}

// Works only for the latest move, since there is a single pair of capture squares. A captured
// piece is always a plain sword or helmet, so the mover's side tells what to put back.
void fn_unmake_move(int r1, int c1, int r2, int c2, int piece) {
    fn_board[r1][c1] = uint8_t(piece);
    fn_board[r2][c2] = 0;
    uint8_t taken = uint8_t(3 - fn_side_of(piece));
    if (fn_cap1_row) fn_board[fn_cap1_row][fn_cap1_col] = taken;
    if (fn_cap2_row) fn_board[fn_cap2_row][fn_cap2_col] = taken;
    fn_clear_captures();
}

// Tells whether the king's way to row or column n is free, counting only the squares between. From
// row 5 to row 2 it looks at rows 4 and 3 of his column; row 2 itself is left to the caller.
int fn_path_clear(int king_row, int king_col, const char* kind, int n) {
    if (std::strcmp(kind, "row") == 0) {
        int a = king_row < n ? king_row : n, b = king_row < n ? n : king_row;
        for (int r = a + 1; r < b; r++)
            if (fn_board[r][king_col] != 0) return 0;
        return 1;
    }
    if (std::strcmp(kind, "col") == 0) {
        int a = king_col < n ? king_col : n, b = king_col < n ? n : king_col;
        for (int c = a + 1; c < b; c++)
            if (fn_board[king_row][c] != 0) return 0;
        return 1;
    }
    return 0;
}

// The evaluation with the king's square known, in one pass over the board.
static int fn_evaluate_at(int kr, int kc) {
    // Values are seen from the side of the helmets. The cases run from decided to open, and the
    // first that fits gives the answer.
    if (kr == 1 || kr == 9 || kc == 1 || kc == 9) return 10000;
    int row_pieces[10] = {}, col_pieces[10] = {};
    int flanks = 0, pieces = 0;
    for (int r = 1; r <= 9; r++) {
        const uint8_t* up = fn_board[r - 1];
        const uint8_t* row = fn_board[r];
        const uint8_t* down = fn_board[r + 1];
        for (int c = 1; c <= 9; c++) {
            uint8_t v = row[c];
            if (!v) continue;
            row_pieces[r]++;
            col_pieces[c]++;
            if (v == 1) {
                // A sword with a helmet (the king counting as one) on one side
                // of a line and an empty square on the other.
                uint8_t w = row[c - 1], e = row[c + 1], n = up[c], s = down[c];
                // The rim is not 0, so a piece on the edge does not count as threatened across
                // that edge.
                flanks += ((w == 2 || w == 3) && e == 0) || ((e == 2 || e == 3) && w == 0);
                flanks += ((n == 2 || n == 3) && s == 0) || ((s == 2 || s == 3) && n == 0);
                // Ten points a piece: the starting position counts 8 * 10 - 20 * 10 = -120.
                pieces -= 10;
            } else if (v == 2) {
                uint8_t w = row[c - 1], e = row[c + 1], n = up[c], s = down[c];
                flanks -= (w == 1 && e == 0) || (e == 1 && w == 0);
                flanks -= (n == 1 && s == 0) || (s == 1 && n == 0);
                pieces += 10;
            }
        }
    }
    // The counts include the king, so 1 means he is alone in his row or column and both ways along
    // it lead to an edge.
    if (row_pieces[kr] == 1 || col_pieces[kc] == 1) return 1000;
    int up = 1, down = 1, left = 1, right = 1;
    for (int r = 1; r < kr && up; r++) up = fn_board[r][kc] == 0;
    for (int r = kr + 1; r <= 9 && down; r++) down = fn_board[r][kc] == 0;
    for (int c = 1; c < kc && left; c++) left = fn_board[kr][c] == 0;
    for (int c = kc + 1; c <= 9 && right; c++) right = fn_board[kr][c] == 0;
    // One free way to an edge is worth less than two, since a single sword can close it.
    if (up || down || left || right) return 500;

    uint8_t n = fn_board[kr - 1][kc], s = fn_board[kr + 1][kc], w = fn_board[kr][kc - 1], e = fn_board[kr][kc + 1];
    int next_to_king = (n == 1) + (s == 1) + (w == 1) + (e == 1);
    if (next_to_king == 4) return -10000;
    // Three swords at his side and the fourth square empty: one more sword there would surround
    // him.
    if (next_to_king == 3 && (n == 0 || s == 0 || w == 0 || e == 0)) return -1000;

    int sum = 3 * flanks + pieces;
    if (next_to_king == 1) sum -= 4;
    else if (next_to_king == 2) sum -= 10;
    else if (next_to_king == 3) sum -= 100;
    for (int k = 1; k <= 9; k++) {
        // An empty row is worth 10, and 200 more if the king can reach it, because he would then
        // stand alone in it. His own row is never empty.
        if (row_pieces[k] == 0) sum += 10 + (fn_path_clear(kr, kc, "row", k) ? 200 : 0);
        if (col_pieces[k] == 0) sum += 10 + (fn_path_clear(kr, kc, "col", k) ? 200 : 0);
    }
    return sum;
}

int fn_evaluate() {
    int kr, kc;
    if (!fn_find_king(kr, kc)) return 0;
    return fn_evaluate_at(kr, kc);
}

int fn_signed_evaluation(int side) { return side == 2 ? fn_evaluate() : -fn_evaluate(); }

// Calls move(r1, c1, r2, c2, piece) for every move of the side, in the
// Wizard's order: squares by rows from the top, then columns from the left;
// each piece left, right, up, down, nearest square first. A call answering
// 0 stops the walk.
template <typename F>
static void fn_each_move(int side, F move) {
    // The board is read again at each step, so the callback must put it back before it returns.
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) {
            int piece = fn_board[r][c];
            if (!fn_belongs(piece, side)) continue;
            for (int d = 0; d < 4; d++)
                for (int r2 = r + fn_dir_row[d], c2 = c + fn_dir_col[d]; fn_board[r2][c2] == 0;
                     r2 += fn_dir_row[d], c2 += fn_dir_col[d])
                    if (!move(r, c, r2, c2, piece)) return;
        }
}

// The search's own make and unmake: the moves come from fn_each_move, so
// they are legal, and the king's square is kept instead of looked for.
static int fn_search_king_row = 0, fn_search_king_col = 0;

// Finds the captures by the same rule as fn_try_move, without its checks. They are looked for
// before the piece moves, then taken off at once.
static void fn_search_make(int r1, int c1, int r2, int c2, int piece) {
    fn_clear_captures();
    const int side = fn_side_of(piece), opponent = 3 - side;
    for (int d = 0; d < 4; d++) {
        int nr = r2 + fn_dir_row[d], nc = c2 + fn_dir_col[d];
        if (fn_board[nr][nc] != opponent) continue;
        int far = fn_board[nr + fn_dir_row[d]][nc + fn_dir_col[d]];
        if (far == side || (side == 2 && far == 3)) fn_record_capture(nr, nc);   // the king helps the helmets
    }
    fn_board[r1][c1] = 0;
    fn_board[r2][c2] = uint8_t(piece);
    fn_remove_captured();
    if (piece == 3) {
        fn_search_king_row = r2;
        fn_search_king_col = c2;
    }
}

static void fn_search_unmake(int r1, int c1, int r2, int c2, int piece) {
    fn_unmake_move(r1, c1, r2, c2, piece);
    if (piece == 3) {
        fn_search_king_row = r1;
        fn_search_king_col = c1;
    }
}

// Without a king on the board the value is 0, as in fn_evaluate.
static int fn_search_value(int side) {
    int v = fn_search_king_row ? fn_evaluate_at(fn_search_king_row, fn_search_king_col) : 0;
    return side == 2 ? v : -v;
}

// The best value of the player's replies. The walk may stop early once the
// best found is above `limit` (the caller then knows enough) or reaches
// 10000, above which no evaluation goes; the answer is then that value.
static int fn_best_reply_above(int limit) {
    // Stays at this value when there is no reply; negated by fn_wizard_move, it beats every
    // evaluation.
    int result = -1000001;
    fn_each_move(fn_player_side, [&](int r1, int c1, int r2, int c2, int piece) {
        fn_search_make(r1, c1, r2, c2, piece);
        int value = fn_search_value(fn_player_side);
        fn_search_unmake(r1, c1, r2, c2, piece);
        if (value > result || (value == result && rand_int(1, 4) == 1)) result = value;
        return result <= limit && result < 10000 ? 1 : 0;
    });
    return result;
}

int fn_best_reply() {
    // The search reads the king's square from these two variables, so they must be set before the
    // walk starts.
    fn_find_king(fn_search_king_row, fn_search_king_col);
    // No value exceeds this limit, so only a reply worth 10000 can end the walk early.
    return fn_best_reply_above(1000001);
}

// Takes the move whose best reply is worst for the player, then plays it on the board with its
// captures still standing; fn_frame takes them off.
void fn_wizard_move() {
    const int w = 3 - fn_player_side;
    int best = -1000001;
    int from_r = 0, from_c = 0, to_r = 0, to_c = 0;
    fn_save_board();
    int king_r, king_c;
    fn_find_king(king_r, king_c);
    fn_each_move(w, [&](int r1, int c1, int r2, int c2, int piece) {
        // fn_restore_board brings back only the squares, so a king moved by the previous candidate
        // has to be set back here.
        fn_search_king_row = king_r;
        fn_search_king_col = king_c;
        fn_search_make(r1, c1, r2, c2, piece);
        // A candidate whose reply goes above -best is worse than the best:
        // its replies need not all be looked at.
        int value = -fn_best_reply_above(-best);
        // An equal move replaces the choice one time in four, so the first of two equal moves is
        // kept three times in four.
        if (value > best || (value == best && rand_int(1, 4) == 1)) {
            best = value;
            from_r = r1;
            from_c = c1;
            to_r = r2;
            to_c = c2;
        }
        // The replies have overwritten the capture squares of this candidate, so fn_unmake_move
        // could not undo it; the saved copy can.
        fn_restore_board();
        return 1;
    });
    fn_clear_captures();
    if (!from_r) return;   // no move at all: the Wizard passes
    fn_arrow_from_row = from_r;
    fn_arrow_from_col = from_c;
    fn_arrow_to_row = to_r;
    fn_arrow_to_col = to_c;
    // Run again for the chosen move to record its captures, which the search has lost. It has to
    // come before the piece is moved.
    fn_try_move(from_r, from_c, to_r, to_c, w);
    fn_board[to_r][to_c] = fn_board[from_r][from_c];
    fn_board[from_r][from_c] = 0;
}

// ---------------------------------------------------------------- the screen

void fn_draw_message() {
    const char* text = nullptr;
    switch (fn_state) {
    case 1: text = "Click on the piece you want to move"; break;
    case 2: text = "Click where you want to move to"; break;
    case 3:
    case 4: text = "The Wizard is thinking ..."; break;
    case 8: text = "Round over"; break;
    default: break;
    }
    if (!text) return;
    set_font(font_main);
    set_color(255, 255, 128);
    draw_text_box({text}, 134, 459, 218, 100, 0, 0);
    set_color(255, 255, 255);
}

void fn_draw() {
    int blend = get_blend();
    set_clear_color(0, 50, 0);
    cls();
    set_blend(BLEND_MASK);
    draw_picture(fn_board_img, fn_board_x, fn_board_y);
    for (int r = 1; r <= 9; r++)
        for (int c = 1; c <= 9; c++) {
            int v = fn_board[r][c];
            if (v < 1 || v > 3) continue;
            // On his starting square the king has a picture of his own.
            if (v == 3 && r == 5 && c == 5) v = 4;
            draw_picture(fn_piece_imgs[v], float(fn_col_to_x(c)), float(fn_row_to_y(r)));
        }
    if (fn_player_side == 1 || fn_player_side == 2)
        draw_picture(fn_piece_imgs[fn_player_side + 4], fn_badge_x, fn_badge_y);
    draw_picture(fn_frame_img, fn_frame_x, fn_frame_y);
    if (fn_sel_row) {
        set_color(0, 255, 0);
        draw_frame_outside(fn_col_to_x(fn_sel_col) + 1, fn_row_to_y(fn_sel_row) + 1, 75, 75, 4);
        set_color(255, 255, 255);
    }
    if (fn_arrow_from_row)
        draw_straight_arrow(fn_x0, fn_y0, fn_cell, fn_arrow_from_row, fn_arrow_from_col, fn_arrow_to_row,
                            fn_arrow_to_col);
    set_blend(BLEND_ALPHA);
    if (fn_cap1_row)
        draw_picture(fn_x_img, float(fn_col_to_x(fn_cap1_col) + fn_half_cell),
                     float(fn_row_to_y(fn_cap1_row) + fn_half_cell));
    if (fn_cap2_row)
        draw_picture(fn_x_img, float(fn_col_to_x(fn_cap2_col) + fn_half_cell),
                     float(fn_row_to_y(fn_cap2_row) + fn_half_cell));
    draw_score(79, 51, 0);
    draw_buttons("fn");
    fn_draw_message();
    set_blend(blend);
}

// Choosing a piece also wipes what is left of the Wizard's last move, its marks and its arrow.
static void fn_choose(int r, int c) {
    fn_clear_captures();
    fn_clear_arrow();
    fn_sel_row = r;
    fn_sel_col = c;
    fn_state = 2;
}

void fn_click() {
    if (mouse_in_rect(fn_badge_box[0], fn_badge_box[1], fn_badge_box[2], fn_badge_box[3])) {
        // The player takes over the other side; the turn stays with the player.
        fn_player_side = 3 - fn_player_side;
        left_click = 0;
        return;
    }
    int n = fn_hit_square();
    if (n > 0) {
        // The click is used up here. Otherwise the second switch in fn_frame would take the same
        // click as a wish to skip the pause that the move has just started.
        left_click = 0;
        int r = fn_square_row(n), c = fn_square_col(n);
        if (fn_state == 1) {
            if (fn_belongs(fn_board[r][c], fn_player_side)) fn_choose(r, c);
            else play_beep();
        } else if (fn_state == 2) {
            if (r == fn_sel_row && c == fn_sel_col) {
                fn_sel_row = fn_sel_col = 0;
                fn_state = 1;
            } else if (fn_belongs(fn_board[r][c], fn_player_side)) {
                fn_choose(r, c);
            } else if (fn_try_move(fn_sel_row, fn_sel_col, r, c, fn_player_side)) {
                fn_board[r][c] = fn_board[fn_sel_row][fn_sel_col];
                fn_board[fn_sel_row][fn_sel_col] = 0;
                fn_sel_row = fn_sel_col = 0;
                fn_clear_arrow();
                fn_wait_ms = 500;
                fn_wait_start = millisecs();
                fn_state = 3;
            } else {
                play_beep();
            }
        }
        return;
    }
    if (clicked_button("fn") != "") {
        left_click = 0;
        fn_reset();
    }
}

void fn_frame() {
    // The missing board picture stands for the first frame, and also for the first one after
    // fn_reset_state.
    if (!fn_board_img) {
        fn_load();
        fn_reset();
    }
    game_check_mastery(fn_reward_started, fn_draw);
    fn_draw();
    if (left_click) {
        switch (fn_state) {
        case 1:
            fn_click();
            break;
        case 2:
            fn_click();
            fn_check_end();
            // When the round has ended nothing is taken off. This also keeps a surrounded king on
            // the board, as fn_king_status has put his square into the first capture mark.
            if (fn_state == 3) fn_remove_captured();   // their marks stay until the pause ends
            break;
        case 5:
            if (fn_hit_square() > 0) {
                fn_clear_captures();
                fn_clear_arrow();
                fn_state = 1;
                fn_click();   // the click that ends the show already chooses a piece
            }
            break;
        case 8:
            if (clicked_button("fn") != "") {
                left_click = 0;
                fn_reset();
            }
            break;
        default:
            break;
        }
    }
    int now = millisecs();
    switch (fn_state) {
    case 3:
        // A click skips the rest of the pause. The Wizard's turn starts in the next frame, after
        // the board has been drawn without the marks.
        if (game_step_due(now, fn_wait_start, fn_wait_ms) || left_click) {
            fn_clear_captures();
            fn_state = 4;
        }
        break;
    case 4:
        fn_wizard_move();
        // Set before fn_check_end, which changes the state only when the round is over and would
        // otherwise be overruled.
        fn_state = 5;
        fn_check_end();
        if (fn_state == 5) fn_remove_captured();
        // The clock is read again because the search takes time that should not be cut from the
        // three seconds of showing the move.
        fn_wait_start = millisecs();
        fn_wait_ms = 3000;
        break;
    case 5:
        if (game_step_due(now, fn_wait_start, fn_wait_ms) || left_click) {
            fn_clear_captures();
            fn_clear_arrow();
            fn_state = 1;
        }
        break;
    case 6:
        if (fn_player_side == 1) game_player_won();
        else game_player_lost();
        // State 8 follows at once, so a result is reported only once.
        fn_state = 8;
        break;
    case 7:
        if (fn_player_side == 2) game_player_won();
        else game_player_lost();
        fn_state = 8;
        break;
    default:
        break;
    }
    game_check_leave("fn");
}

void fn_reset_state() {
    // Clears the rim too. The null board picture makes fn_frame call fn_load, which sets the rim
    // again. The pictures are forgotten here, not freed.
    std::memset(fn_board, 0, sizeof fn_board);
    std::memset(fn_search_copy, 0, sizeof fn_search_copy);
    fn_player_side = fn_state = 1;
    fn_sel_row = fn_sel_col = 0;
    fn_clear_captures();
    fn_clear_arrow();
    fn_wait_start = fn_wait_ms = 0;
    fn_reward_started = 0;
    for (auto& p : fn_piece_imgs) p = nullptr;
    fn_board_img = fn_frame_img = fn_x_img = nullptr;
}
