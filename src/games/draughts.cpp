/*
 * Plays alternate turns of the player and the Wizard on one global board, advanced by
 * draughts_frame. A click goes through draughts_click, which first lists the moves of the chosen
 * piece and later carries one out; the next frame lets draughts_wizard_move answer by trying its
 * moves on the same board and putting it back from a saved copy after each. Squares go by number
 * between the methods and by row and column on the grid, and the numbers are counted off the board
 * itself, so draughts_load has to mark the cells that are no squares before draughts_reset places
 * the pieces.
 */
#include "games/draughts.h"

#include <algorithm>
#include <cstdlib>

#include "games/draughts_layout.h"
#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"

picture* draughts_board_img = nullptr;
uint8_t draughts_board[9][9];
picture* draughts_piece_imgs[14][5];
draughts_type draughts_squares[14];
draughts_green_type draughts_greens[14];
int draughts_spot_x[27], draughts_spot_y[27];
picture* draughts_spot_img = nullptr;
uint8_t draughts_targets[2][14];
uint8_t draughts_target_count[2];
// Slot 0 holds the position before a Wizard move is tried, slot 1 the position before a player's
// reply to that move is tried.
uint8_t draughts_saved_boards[2][14];
int draughts_selected = 0;
uint8_t draughts_state = 0;
int draughts_reward_started = 0;

// Playing squares hold 0..4, so a value below this one is the test for a playing square.
static const int draughts_none = 5;

// ---------------------------------------------------------------- squares

int draughts_square_row(int n) {
    // Counts playing squares by rows from the top left until the n-th is met: square 4 follows the
    // three squares of row 2 and gives row 3. This order has to agree with draughts_cells and the
    // box tables. A number outside 1..13 gives 0.
    int k = 0;
    for (int r = 2; r <= 6; r++)
        for (int c = 2; c <= 6; c++)
            if (draughts_board[r][c] < draughts_none && ++k == n) return r;
    return 0;
}

// The same walk as in draughts_square_row, so both results belong to one cell: square 4 is row 3,
// column 3.
int draughts_square_col(int n) {
    int k = 0;
    for (int r = 2; r <= 6; r++)
        for (int c = 2; c <= 6; c++)
            if (draughts_board[r][c] < draughts_none && ++k == n) return c;
    return 0;
}

// The reverse lookup. A cell that is no playing square gives 0, the slot the per-square arrays
// leave unused.
int draughts_square_number(int row, int col) {
    int k = 0;
    for (int r = 2; r <= 6; r++)
        for (int c = 2; c <= 6; c++)
            if (draughts_board[r][c] < draughts_none) {
                k++;
                if (r == row && c == col) return k;
            }
    return 0;
}

// Anything that is not the player's counts as the Wizard's, also an empty square (0) and a cell
// off the playing squares (5), so callers must deal with those values themselves.
int draughts_owner(int kind) { return kind == 1 || kind == 3 ? 1 : 2; }
// Owners are numbered 1 and 2, so 3 minus one is the other. draughts_material numbers the Wizard's
// side 0 instead.
int draughts_opponent(int kind) { return 3 - draughts_owner(kind); }

// A reference into the board; a number outside 1..13 would land on cell [0][0].
static uint8_t& draughts_at(int n) { return draughts_board[draughts_square_row(n)][draughts_square_col(n)]; }

// ---------------------------------------------------------------- load and reset

void draughts_load() {
    draughts_board_img = load_picture("images/draughts/empty.png");
    draw_picture(draughts_board_img, 0, 0);
    flip(0);
    draw_picture(draughts_board_img, 0, 0);
    for (int n = 1; n <= draughts_count; n++) {
        const int* b = draughts_square_boxes[n];
        draughts_squares[n] = {b[0], b[1], b[2], b[3]};
    }
    int r0, g0, b0;
    get_color(r0, g0, b0);
    // Each sheet shows one kind of piece on all squares. The perspective gives the squares
    // different sizes, so every square gets its own cut: 113 by 134 for square 1, 155 by 186 for
    // square 12.
    for (int k = 1; k <= 4; k++) {
        picture* all = load_picture("images/draughts/" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
        set_clear_color(0, 0, 0);
        cls();
        draw_picture(all, 0, 0);
        for (int n = 1; n <= draughts_count; n++) {
            const draughts_type& s = draughts_squares[n];
            draughts_piece_imgs[n][k] = create_picture(s.x2 - s.x1, s.y2 - s.y1, 1, PIC_MASKED);
            grab_picture(draughts_piece_imgs[n][k], s.x1, s.y1);
        }
        free_picture(all);
    }
    draughts_spot_img = load_picture("images/draughts/spot.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(draughts_spot_img);
    // Cleared first: the kings drawn last must leave no fragments in the
    // highlights cut from the same buffer.
    set_clear_color(0, 0, 0);
    cls();
    picture* green = load_picture("images/draughts/green.png", PIC_MASKED | PIC_FILTERED);
    draw_picture(green, 0, 0);
    for (int n = 1; n <= draughts_count; n++) {
        const int* b = draughts_green_boxes[n];
        draughts_green_type& g = draughts_greens[n];
        g = {create_picture(b[2] - b[0], b[3] - b[1], 1, PIC_MASKED), b[0], b[1], b[2], b[3]};
        grab_picture(g.img, g.x1, g.y1);
    }
    free_picture(green);
    // draughts_reset writes just the thirteen playing cells. Were the others left at 0, all 25
    // cells of rows and columns 2..6 would count as squares and every number would shift.
    for (auto& row : draughts_board)
        for (uint8_t& cell : row) cell = draughts_none;
    for (int n = 1; n <= 2 * draughts_count; n++) {
        draughts_spot_x[n] = draughts_spots[n][0];
        draughts_spot_y[n] = draughts_spots[n][1];
    }
    add_button("draughts", "New round", "", 512, 705, 1, 1);
    set_color(r0, g0, b0);
}

void draughts_reset() {
    game_new_round("draughts", draughts_reward_started);
    for (int n = 1; n <= draughts_count; n++) {
        int r = draughts_cells[n][0], c = draughts_cells[n][1];
        // Row 2 is the Wizard's home row and row 6 the player's; the seven squares between them
        // are emptied.
        draughts_board[r][c] = r == 2 ? 2 : r == 6 ? 1 : 0;
    }
    draughts_selected = 0;
    draughts_clear_moves(0);
    draughts_state = 1;
}

// ---------------------------------------------------------------- rules

void draughts_clear_moves(int level) {
    for (int n = 0; n <= draughts_count; n++) draughts_targets[level][n] = 0;
    draughts_target_count[level] = 0;
}

// A step one row on, or a jump two rows on over an opponent's piece;
// `dir` is -1 for moves up the board and 1 for moves down.
static int draughts_can_move(int dir, int r, int c, int tr, int tc) {
    // Multiplying by dir makes a forward distance positive: up from row 6 to row 4 is (4 - 6) * -1
    // = 2. A backward move comes out negative and fails both tests below.
    int dr = (tr - r) * dir, dc = std::abs(tc - c);
    if (dr == 1 && dc == 1) return 1;
    if (dr == 2 && dc == 2) {
        int mid = draughts_board[r + dir][tc > c ? c + 1 : c - 1];
        // The test for 0 is needed because draughts_owner counts an empty square as the Wizard's;
        // without it the player could jump over nothing.
        return mid != 0 && draughts_owner(mid) == draughts_opponent(draughts_board[r][c]);
    }
    return 0;
}

int draughts_can_move_up(int r, int c, int tr, int tc) { return draughts_can_move(-1, r, c, tr, tc); }
int draughts_can_move_down(int r, int c, int tr, int tc) { return draughts_can_move(1, r, c, tr, tc); }

// Only the count is reset here, while the marks are added to those already there, so callers run
// draughts_clear_moves for the level first.
void draughts_find_moves(int level, int row, int col) {
    draughts_target_count[level] = 0;
    int kind = draughts_board[row][col];
    // A man takes part in one pass and a king in both. The passes reach rows on opposite sides of
    // the piece, so no target is counted twice. Kinds 0 and 5 pass neither test and get no moves.
    for (int pass = 0; pass < 2; pass++) {
        bool up = pass == 0;
        if (up && !(kind == 1 || kind == 3 || kind == 4)) continue;
        if (!up && !(kind == 2 || kind == 3 || kind == 4)) continue;
        for (int r = 2; r <= 6; r++)
            for (int c = 2; c <= 6; c++) {
                if (draughts_board[r][c] != 0) continue;
                int ok = up ? draughts_can_move_up(row, col, r, c) : draughts_can_move_down(row, col, r, c);
                if (!ok) continue;
                draughts_targets[level][draughts_square_number(r, c)] = 1;
                draughts_target_count[level]++;
            }
    }
}

// Carries out a move without checking it, so `to` has to be a square marked by draughts_find_moves
// for the piece on `from`.
void draughts_make_move(int from, int to) {
    int fr = draughts_square_row(from), fc = draughts_square_col(from);
    int tr = draughts_square_row(to), tc = draughts_square_col(to);
    int kind = draughts_board[fr][fc];
    draughts_board[fr][fc] = 0;
    // Crowning is part of the move, so the search already sees the new king's value. Kings keep
    // their kind.
    if (kind == 1 && tr == 2) kind = 3;
    if (kind == 2 && tr == 6) kind = 4;
    draughts_board[tr][tc] = uint8_t(kind);
    // Two rows apart means a jump, and the piece in the middle goes: from square 11 (6, 2) to
    // square 7 (4, 4) empties (5, 3).
    if (std::abs(tr - fr) == 2) draughts_board[(tr + fr) / 2][(tc + fc) / 2] = 0;
}

int draughts_material(int side) {
    int total = 0;
    for (int n = 1; n <= draughts_count; n++) {
        int k = draughts_board[draughts_cells[n][0]][draughts_cells[n][1]];
        if (side == 1 && k == 1) total += 1;
        if (side == 1 && k == 3) total += 4;
        if (side == 0 && k == 2) total += 1;
        if (side == 0 && k == 4) total += 4;
    }
    return total;
}

// High values favour the player. The lost-side tests come first because they also keep the
// division below from dividing by zero. Three kings are worth 12 at most, so no other result comes
// near 2000.
int draughts_evaluate() {
    int a = draughts_material(1), b = draughts_material(0);
    if (b == 0) return 2000;
    if (a == 0) return -2000;
    // The lead weighs more when few pieces are left: 3 against 2 gives 1 * 3 / 2 = 1, but 2
    // against 1 gives 1 * 2 / 1 = 2.
    return (a - b) * std::max(a, b) / std::min(a, b);
}

void draughts_save_board(int level) {
    for (int n = 1; n <= draughts_count; n++)
        draughts_saved_boards[level][n] = draughts_board[draughts_cells[n][0]][draughts_cells[n][1]];
}

void draughts_restore_board(int level) {
    for (int n = 1; n <= draughts_count; n++)
        draughts_board[draughts_cells[n][0]][draughts_cells[n][1]] = draughts_saved_boards[level][n];
}

// Tries every reply of the player and returns the highest evaluation. With no reply at all it
// stays at -10000, the best result the Wizard can get.
int draughts_best_reply() {
    draughts_save_board(1);
    int result = -10000;
    for (int r = 2; r <= 6; r++)
        for (int c = 2; c <= 6; c++) {
            int kind = draughts_board[r][c];
            if (kind != 1 && kind != 3) continue;
            // Level 1 is used because draughts_wizard_move is still walking the level 0 list.
            draughts_clear_moves(1);
            draughts_find_moves(1, r, c);
            if (!draughts_target_count[1]) continue;
            int from = draughts_square_number(r, c);
            for (int k = 1; k <= draughts_count; k++) {
                if (!draughts_targets[1][k]) continue;
                draughts_make_move(from, k);
                int e = draughts_evaluate();
                draughts_restore_board(1);
                if (e > result) result = e;
            }
        }
    draughts_clear_moves(1);
    return result;
}

// Picks the move whose best reply is worth least to the player. Returns 0, with the board
// unchanged, if there is no move.
int draughts_wizard_move() {
    delay(1000);
    draughts_save_board(0);
    int best = 10000, best_from = 0, best_to = 0;
    for (int r = 2; r <= 6; r++)
        for (int c = 2; c <= 6; c++) {
            // Empty and unused cells get past this test too, but draughts_find_moves lists nothing
            // for them.
            if (draughts_owner(draughts_board[r][c]) != 2) continue;
            draughts_clear_moves(0);
            draughts_find_moves(0, r, c);
            int from = draughts_square_number(r, c);
            for (int k = 1; k <= draughts_count; k++) {
                if (!draughts_targets[0][k]) continue;
                draughts_make_move(from, k);
                int e = draughts_best_reply();
                // An equal move replaces the earlier choice half the time, so of three equal moves
                // the last has a chance of 1/2 and the others 1/4 each.
                if (e == best && rand_int(1, 2) == 1) {
                    best_from = from;
                    best_to = k;
                }
                draughts_restore_board(0);
                if (e < best) {
                    best_from = from;
                    best_to = k;
                    best = e;
                }
            }
        }
    // Replies are worth 2000 at most, so the starting value survives only when no move was tried.
    if (best == 10000) return 0;
    // Marks left over from the search would show as the player's targets.
    draughts_clear_moves(0);
    draughts_make_move(best_from, best_to);
    return 1;
}

// ---------------------------------------------------------------- the player's click

int draughts_click() {
    // Returns 1 only when a move was made. The first box hit ends the loop, so where boxes overlap
    // the lower square number wins.
    for (int n = 1; n <= draughts_count; n++) {
        const draughts_green_type& g = draughts_greens[n];
        if (draughts_targets[0][n] && mouse_in_rect(g.x1, g.y1, g.x2, g.y2)) {
            draughts_make_move(draughts_selected, n);
            draughts_selected = 0;
            draughts_clear_moves(0);
            return 1;
        }
        const draughts_type& s = draughts_squares[n];
        if (!mouse_in_rect(s.x1, s.y1, s.x2, s.y2)) continue;
        if (n == draughts_selected) {
            draughts_selected = 0;
            draughts_clear_moves(0);
        } else {
            int kind = draughts_at(n);
            // A click on a Wizard's piece or on an empty square that is no target leaves the
            // selection as it is.
            if (kind == 1 || kind == 3) {
                draughts_selected = n;
                draughts_clear_moves(0);
                draughts_find_moves(0, draughts_square_row(n), draughts_square_col(n));
            }
        }
        return 0;
    }
    return 0;
}

// ---------------------------------------------------------------- drawing

void draughts_draw_target(int n) {
    // Blend and alpha are put back because draughts_draw calls this in the middle of its masked
    // drawing.
    const draughts_green_type& g = draughts_greens[n];
    int blend = get_blend();
    float alpha = get_alpha();
    set_blend(BLEND_ALPHA);
    set_alpha(0.4f);
    draw_picture(g.img, g.x1, g.y1);
    set_alpha(alpha);
    set_blend(blend);
}

void draughts_draw_selection(int n) {
    int row = draughts_square_row(n);
    int e = draughts_at(n) >= 3 ? n + draughts_count : n;
    float scale = 1;
    // The spot shrinks by 0.83 for each row beyond row 5: full size on rows 5 and 6, about 0.57 on
    // row 2.
    for (int r = row; r < 5; r++) scale *= 0.83f;
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(0.5f);
    set_scale(scale, scale);
    draw_picture(draughts_spot_img, draughts_spot_x[e], draughts_spot_y[e]);
    set_scale(1, 1);
    set_alpha(1);
    set_blend(blend);
}

void draughts_draw() {
    draw_picture(draughts_board_img, 0, 0);
    int blend = get_blend();
    set_blend(BLEND_MASK);
    // Ascending numbers run from the far row to the near one, so nearer pieces are painted over
    // farther ones.
    for (int n = 1; n <= draughts_count; n++) {
        int kind = draughts_at(n);
        if (kind > 0 && kind <= 4) {
            draw_picture(draughts_piece_imgs[n][kind], draughts_squares[n].x1, draughts_squares[n].y1);
        } else if (kind == 0 && draughts_targets[0][n]) {
            draughts_draw_target(n);
        }
    }
    set_blend(blend);
    if (draughts_selected) draughts_draw_selection(draughts_selected);
    draw_score(512, 680, 1);
    draw_buttons("draughts");
}

// ---------------------------------------------------------------- the frame

void draughts_frame() {
    game_lazy_load("draughts", draughts_board_img != nullptr, draughts_load, draughts_reset);
    game_check_mastery(draughts_reward_started, draughts_draw);
    // State 2 was set by a click in an earlier frame, which then drew the board, so the player's
    // move is on view while draughts_wizard_move waits.
    if (draughts_state == 2) {
        // A Wizard without a move ends the round with neither a win nor a loss reported.
        if (!draughts_wizard_move()) draughts_state = 0;
        else if (draughts_material(1) > 0) draughts_state = 1;
        else {
            game_player_lost();
            draughts_state = 0;
        }
        pointer_on = 1;
    }
    if (left_click && !mouse_over_player_icon()) {
        left_click = 0;
        if (clicked_button("draughts") == "New round") {
            draughts_reset();
        } else if (draughts_state == 1 && draughts_click()) {
            // The win is tested before the turn passes, so the Wizard is never asked to move with
            // no pieces.
            if (draughts_material(0) > 0) {
                draughts_state = 2;
                pointer_on = 0;
            } else {
                game_player_won();
                draughts_state = 0;
            }
        }
    }
    draughts_draw();
    game_check_leave("draughts");
}

// Pictures are forgotten here, not freed. The null board picture tells the next draughts_frame
// that loading is due, and that also refills the board's unused cells.
void draughts_reset_state() {
    draughts_board_img = nullptr;
    for (auto& row : draughts_board)
        for (auto& v : row) v = {};
    for (auto& row : draughts_piece_imgs)
        for (auto& v : row) v = {};
    for (auto& v : draughts_squares) v = {};
    for (auto& v : draughts_greens) v = {};
    for (auto& v : draughts_spot_x) v = {};
    for (auto& v : draughts_spot_y) v = {};
    draughts_spot_img = nullptr;
    for (auto& row : draughts_targets)
        for (auto& v : row) v = {};
    for (auto& v : draughts_target_count) v = {};
    for (auto& row : draughts_saved_boards)
        for (auto& v : row) v = {};
    draughts_selected = 0;
    draughts_state = 0;
    draughts_reward_started = 0;
}
