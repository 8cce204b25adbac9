/*
 * Runs the pawns game from one call a frame: pawns_frame draws the board, then deals in order with
 * a finished round, a decided one, the Wizard's delayed move and the player's click. Both sides
 * change the position through pawns_move, which also passes the turn. The hit tests leave their
 * square in pawns_hit_row and pawns_hit_col, so it has to be read before the next test. The summed
 * gaps between facing pawns end the round at 0 and steer the Wizard by their parity.
 */
#include "games/pawns.h"

#include "games/game_frame.h"
#include "games/pawns_layout.h"
#include "shell/dice.h"
#include "shell/helpers.h"

int pawns_board[7][9];
picture* pawns_board_img = nullptr;
picture* pawns_sprites[48][4];
int pawns_sprite_x[48], pawns_sprite_y[48];
int pawns_hit_row = 0, pawns_hit_col = 0;
int pawns_selected = 0, pawns_sel_row = 0, pawns_sel_col = 0;
int pawns_turn = 1;
int pawns_wait_start = 0, pawns_wait_ms = 0;
int pawns_over = 0;
int pawns_highlight = -1;
int pawns_reward_started = 0;

static const int pawns_empty = 3;

// Sprite number of a 1-based square: row 2, column 6 gives 8 * 1 + 5 = 13.
static int pawns_index(int row, int col) { return 8 * (row - 1) + (col - 1); }
// The selected pawn (0) counts too, so selecting one changes neither the gaps nor what blocks a
// move.
static int pawns_is_pawn(int v) { return v >= 0 && v <= 2; }

// Makes the sprites by way of the display: each kind's picture is drawn over the board and the 48
// squares are grabbed from the result, so a sprite carries its own patch of board.
void pawns_load() {
    pawns_board_img = load_picture("images/pawns/board.png", PIC_MASKED | PIC_FILTERED);
    int blend = get_blend();
    for (int k = 0; k <= 3; k++) {
        picture* kind = load_picture("images/pawns/" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
        // The board is drawn again for each kind to cover the previous kind's pawns before the
        // next grab.
        set_blend(BLEND_SOLID);
        draw_picture(pawns_board_img, 0, 0);
        set_blend(BLEND_ALPHA);
        draw_picture(kind, 0, 0);
        set_blend(blend);
        for (int s = 0; s < 48; s++) {
            const int* r = pawns_square_rects[s];
            // Square 47 reaches two pixels past the right edge: the grab
            // clips to the display and leaves the outside transparent.
            pawns_sprites[s][k] = create_picture(r[2] - r[0], r[3] - r[1], 1, PIC_MASKED);
            grab_picture(pawns_sprites[s][k], r[0], r[1]);
            if (k == 0) {
                pawns_sprite_x[s] = r[0];
                pawns_sprite_y[s] = r[1];
            }
        }
        free_picture(kind);
    }
}

void pawns_reset() {
    // At program start the array holds 0, which means a selected pawn, so every square must be set
    // to empty before the pawns are placed.
    for (int r = 1; r <= pawns_rows; r++)
        for (int c = 1; c <= pawns_cols; c++) pawns_board[r][c] = pawns_empty;
    for (int c = 1; c <= pawns_cols; c++) {
        // The Wizard's pawn starts above the player's in its column. Moves never pass, so this
        // order lasts the whole round, and the gap count relies on it.
        pawns_board[rand_int(1, 3)][c] = 2;
        pawns_board[rand_int(4, 6)][c] = 1;
    }
    pawns_selected = 0;
    pawns_wait_ms = 0;
    pawns_turn = 1;
    pawns_over = 0;
    pawns_highlight = -1;
    game_new_round("pawns", pawns_reward_started);
}

// Walks down each column, counting empty squares after the first pawn and stopping at the second:
// pawns in rows 2 and 5 add 2, for rows 3 and 4.
int pawns_total_gap() {
    int total = 0;
    for (int c = 1; c <= pawns_cols; c++) {
        int seen = 0, gap = 0;
        for (int r = 1; r <= pawns_rows && seen < 2; r++) {
            if (pawns_is_pawn(pawns_board[r][c])) seen++;
            else if (seen == 1) gap++;
        }
        total += gap;
    }
    return total;
}

void pawns_draw() {
    set_clear_color(0, 0, 0);
    cls();
    draw_picture(pawns_board_img, 0, 0);
    for (int r = 1; r <= pawns_rows; r++)
        for (int c = 1; c <= pawns_cols; c++) {
            int v = pawns_board[r][c];
            if (!pawns_is_pawn(v)) continue;
            int s = pawns_index(r, c);
            // Only a Wizard's pawn can match, turning kind 2 into 3; the markers 100 and -1 lie
            // outside squares 0 to 47.
            int kind = s == pawns_highlight ? v + 1 : v;
            if (kind > 3) kind = 3;
            draw_picture(pawns_sprites[s][kind], pawns_sprite_x[s], pawns_sprite_y[s]);
        }
    draw_score(512, 742, 1);
}

int pawns_pawn_under_mouse() {
    for (int s = 0; s < 48; s++) {
        int r = s / 8 + 1, c = s % 8 + 1;
        int v = pawns_board[r][c];
        if (!pawns_is_pawn(v)) continue;
        if (mouse_over_image(pawns_sprites[s][v], pawns_sprite_x[s], pawns_sprite_y[s], 0)) {
            pawns_hit_row = r;
            pawns_hit_col = c;
            return 1;
        }
    }
    return 0;
}

int pawns_square_under_mouse() {
    for (int r = 1; r <= pawns_rows; r++)
        for (int c = 1; c <= pawns_cols; c++) {
            pawns_cell_box b = pawns_target_cell(r, c);
            if (mouse_in_rect(b.x1, b.y1, b.x2, b.y2)) {
                pawns_hit_row = r;
                pawns_hit_col = c;
                return 1;
            }
        }
    return 0;
}

// The player's pawns only go up the board: one row, or from row 6 to row 4 when row 5 is empty as
// well.
int pawns_move_legal(int row, int col) {
    if (!pawns_selected || col != pawns_sel_col || pawns_board[row][col] != pawns_empty) return 0;
    if (row == pawns_sel_row - 1) return 1;
    return pawns_sel_row == 6 && row == 4 && pawns_board[5][col] == pawns_empty;
}

// Carries out a move without checking it; callers must have made sure that it is legal.
void pawns_move(int from_row, int from_col, int to_row, int to_col) {
    play_ping();
    int kind = pawns_board[from_row][from_col];
    // A selected pawn lands as an ordinary one, in step with pawns_selected being cleared below.
    if (kind == 0) kind = 1;
    pawns_board[to_row][to_col] = kind;
    pawns_board[from_row][from_col] = pawns_empty;
    pawns_selected = 0;
    pawns_highlight = kind == 2 ? pawns_index(to_row, to_col) : 100;
    pawns_turn = 1 - pawns_turn;
}

void pawns_click() {
    if (pawns_pawn_under_mouse()) {
        int r = pawns_hit_row, c = pawns_hit_col, v = pawns_board[r][c];
        if (v == 0) {
            pawns_board[r][c] = 1;
            pawns_selected = 0;
        } else if (v == 1) {
            // Turns the earlier selection back into a plain pawn, so that at most one square holds
            // 0.
            if (pawns_selected) pawns_board[pawns_sel_row][pawns_sel_col] = 1;
            pawns_board[r][c] = 0;
            pawns_selected = 1;
            pawns_sel_row = r;
            pawns_sel_col = c;
        }
        return;
    }
    if (pawns_selected && pawns_square_under_mouse() && pawns_move_legal(pawns_hit_row, pawns_hit_col)) {
        pawns_move(pawns_sel_row, pawns_sel_col, pawns_hit_row, pawns_hit_col);
        // A nonzero delay is what marks the Wizard's move as pending; pawns_frame makes the move
        // once the time is up.
        pawns_wait_ms = game_rules("pawns").wizard_ms;
        pawns_wait_start = millisecs();
    }
}

// Tries to leave the player an even total: with single steps, the side facing an even total is the
// one that ends up facing 0. Both searches start at a random column and wrap round: from a = 7, k
// = 3 gives column 2.
void pawns_wizard_move() {
    int a = rand_int(1, 8);
    // On an even total a single step would leave an odd one, so a double step is looked for first:
    // 6 becomes 4.
    if (pawns_total_gap() % 2 == 0) {
        for (int k = 0; k < 8; k++) {
            int c = (a - 1 + k) % 8 + 1;
            if (pawns_board[1][c] == 2 && pawns_board[2][c] == pawns_empty && pawns_board[3][c] == pawns_empty) {
                pawns_move(1, c, 3, c);
                return;
            }
        }
    }
    // A single step turns an odd total even, 5 into 4, and is also the fallback when no double
    // step is open. Row 4 is the last start, since the player's pawn must still stand below.
    for (int k = 0; k < 8; k++) {
        int c = (a - 1 + k) % 8 + 1;
        for (int b = 1; b <= 4; b++)
            if (pawns_board[b][c] == 2 && pawns_board[b + 1][c] == pawns_empty) {
                pawns_move(b, c, b + 1, c);
                return;
            }
    }
}

void pawns_frame() {
    game_lazy_load("pawns", pawns_board_img != nullptr, pawns_load, pawns_reset);
    pawns_draw();
    if (game_wins() == 4 && pawns_reward_started == 0) {
        // Set before the reward starts, so that it is not started again on a later frame.
        pawns_reward_started = 1;
        reward_return_program = "game";
        flip(1);
        pawns_draw();
        start_reward();
        return;
    }
    game_check_leave("pawns");
    // Tested before the gap, which stays 0 after the end; otherwise the result would be recorded
    // on every frame.
    if (pawns_over) {
        draw_message_box("click anywhere for another round", 1);
        if (left_click && !mouse_over_player_icon()) {
            left_click = 0;
            pawns_reset();
        }
        return;
    }
    if (pawns_total_gap() == 0) {
        pawns_over = 1;
        // The round is decided: a Wizard's move still pending never comes.
        pawns_wait_ms = 0;
        // pawns_move has already passed the turn, so pawns_turn names the side that is left
        // without a move.
        if (pawns_turn == 1) game_player_lost();
        else game_player_won();
        return;
    }
    if (pawns_wait_ms) {
        // A click cuts the delay short. It stays set, so the same click can go on to select a pawn
        // below.
        if (!game_step_due(millisecs(), pawns_wait_start, pawns_wait_ms) && !left_click) return;
        pawns_wait_ms = 0;
        pawns_wizard_move();
    }
    if (left_click && !mouse_over_player_icon()) {
        left_click = 0;
        if (pawns_turn == 1) pawns_click();
    }
}

void pawns_reset_state() {
    for (auto& row : pawns_board)
        for (int& v : row) v = 0;
    // With this pointer null, pawns_frame reports the game as not loaded, and the pictures are
    // loaded anew.
    pawns_board_img = nullptr;
    for (auto& square : pawns_sprites)
        for (picture*& p : square) p = nullptr;
    for (int s = 0; s < 48; s++) pawns_sprite_x[s] = pawns_sprite_y[s] = 0;
    pawns_hit_row = pawns_hit_col = 0;
    pawns_selected = pawns_sel_row = pawns_sel_col = 0;
    pawns_turn = 1;
    pawns_wait_start = pawns_wait_ms = 0;
    pawns_over = 0;
    pawns_highlight = -1;
    pawns_reward_started = 0;
}
