/*
 * Runs the letters game one frame at a time. alpha_frame loads and resets on its first call, draws
 * the board, then hands a click to alpha_click on the player's turn or waits and calls
 * alpha_wizard_move on the Wizard's. Both put alpha_letter on the grid and call alpha_score_words,
 * which credits words to the side in alpha_turn, so the turn may change only after scoring.
 * alpha_runs_done keeps a run from being scored twice and also tells when the board is full. The
 * Wizard tries its moves on these same arrays and puts them back.
 */
#include "games/alpha.h"

#include <cstring>

#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"

uint8_t alpha_grid[6][6];
uint8_t alpha_runs_done[6][6];
int alpha_letter = 0;
int alpha_letter_changed = 0;
int alpha_turn = 0;
int alpha_move_ms = 0;
std::string alpha_words[2][61];
int alpha_word_counts[2] = {0, 0};
int alpha_scores[2] = {0, 0};
int alpha_wizard_row = 0, alpha_wizard_col = 0;
int alpha_wizard_words_before = 0;
text_file* alpha_word_files[3] = {nullptr, nullptr, nullptr};
int alpha_word_file_lines[3] = {0, 0, 0};
int alpha_reward_started = 0;

picture* alpha_letters_img = nullptr;
picture* alpha_base_img = nullptr;
picture* alpha_bgd_img = nullptr;
picture* alpha_player_img = nullptr;

// The runs that cannot fit on the grid are marked done from the start.
static const uint8_t alpha_runs_start[5][5] = {
    {0, 4, 6, 7, 7}, {32, 36, 38, 39, 39}, {48, 52, 54, 55, 55}, {56, 60, 62, 63, 63}, {56, 60, 62, 63, 63},
};

// The letters with their usual frequencies; the bag never empties.
static const char alpha_bag[] =
    "EEEEEEEEEEEEAAAAAAAAAIIIIIIIIIOOOOOOOONNNNNNRRRRRRTTTTTTLLLLSSSSUUUUDDDDGGGBBCCMMPPFFHHVVWWYYKJXQZ";
static const int alpha_bag_size = sizeof alpha_bag - 1;   // 98

static int alpha_square_x(int c) { return alpha_x0 + alpha_cell * (c - 1); }
static int alpha_square_y(int r) { return alpha_y0 + alpha_cell * (r - 1); }

void alpha_load() {
    alpha_letters_img = load_anim_picture(data_dir + "images/alpha/az.png", alpha_cell, alpha_cell, 0, 26);
    alpha_base_img = load_picture(data_dir + "images/alpha/base.png");
    alpha_bgd_img = load_picture(data_dir + "images/alpha/bgd.png");
    alpha_player_img =
        load_picture(data_dir + "images/icons/s100/" + player_icon.name + ".png", PIC_MASKED | PIC_FILTERED);
    alpha_letter = 0;
    add_button("alpha", "new round", "", 512, 666, 1, 1);
}

void alpha_pick_letter() {
    int before = alpha_letter, next;
    do {
        // A roll of 13 reads index 12, the first A, and gives 65 - 65 + 1 = 1. A draw equal to the
        // letter before is thrown away, so an exchange brings a different letter.
        next = alpha_bag[rand_int(1, alpha_bag_size) - 1] - 'A' + 1;
    } while (next == before);
    alpha_letter = next;
}

void alpha_reset() {
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            alpha_grid[r][c] = 0;
            // Square (3, 3) starts at 54 = 63 - 9: just the runs of 3 to the right (bit 1) and
            // down (bit 8) are open.
            alpha_runs_done[r][c] = alpha_runs_start[r - 1][c - 1];
        }
    alpha_pick_letter();
    alpha_letter_changed = 0;
    alpha_word_counts[0] = alpha_word_counts[1] = 0;
    alpha_scores[0] = alpha_scores[1] = 0;
    alpha_turn = 0;
    alpha_wizard_row = alpha_wizard_col = 0;
    alpha_wizard_words_before = 0;
    game_new_round("alpha", alpha_reward_started);
}

// Tests the run flags, not the squares. The run of 5 from column 1 covers its whole row, so the
// flags can all be 63 only on a filled grid, and only once alpha_score_words has run after the
// last placement.
int alpha_board_full() {
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++)
            if (alpha_runs_done[r][c] != 63) return 0;
    return 1;
}

// A line count of 0 also lifts the -1 of a list that failed to open, so the next lookup tries it
// again.
void alpha_close_word_files() {
    for (int i = 0; i < 3; i++) {
        close_file(alpha_word_files[i]);
        alpha_word_files[i] = nullptr;
        alpha_word_file_lines[i] = 0;
    }
}

int alpha_is_word(const std::string& word) {
    const int length = int(word.size());
    if (length < 3 || length > 5) return 0;
    const std::string w = lower(word);
    const int i = length - 3;
    if (!alpha_word_files[i] && alpha_word_file_lines[i] == 0) {
        alpha_word_files[i] = open_read(data_dir + "words/" + str(length) + ".txt");
        int lines = -1;   // a list that cannot be opened holds no word; it is not tried again
        if (alpha_word_files[i]) {
            lines = 0;
            while (!file_eof(alpha_word_files[i])) {
                read_line(alpha_word_files[i]);
                lines++;
            }
        }
        alpha_word_file_lines[i] = lines;
    }
    text_file* f = alpha_word_files[i];
    if (!f) return 0;
    // Bisection over lines of exactly length + 2 bytes, sorted by byte.
    int lo = 0, hi = alpha_word_file_lines[i];
    for (;;) {
        int mid = (lo + hi) / 2;
        seek_file(f, long(mid) * (length + 2));
        std::string line = read_line(f);
        if (line == w) return 1;
        int new_lo = lo, new_hi = hi;
        if (w < line) new_hi = mid;
        else new_lo = mid;
        if (new_lo == lo && new_hi == hi) return 0;
        lo = new_lo;
        hi = new_hi;
    }
}

void alpha_add_word(const std::string& word) {
    int side = alpha_turn ? 1 : 0;
    if (alpha_word_counts[side] >= 60) return;   // sixty runs in all: never reached
    // The count goes up first, so words fill slots 1 to 60. A word found again in another run is
    // stored and scored again.
    alpha_words[side][++alpha_word_counts[side]] = word;
    alpha_scores[side] += word.size() == 5 ? 10 : word.size() == 4 ? 5 : 1;
}

// Looks up the run of `length` letters from (r, c) going (dr, dc) once it
// is complete, and marks it done.
static void alpha_try_run(int r, int c, int dr, int dc, int length, int bit) {
    if (alpha_runs_done[r][c] & bit) return;
    if (r + dr * (length - 1) > 5 || c + dc * (length - 1) > 5) return;
    std::string word;
    // Letter 1 becomes 'A' (65) and an empty square, 0, becomes '@' (64), which the next test
    // looks for.
    for (int k = 0; k < length; k++) word += char(alpha_grid[r + dr * k][c + dc * k] + 64);
    if (word.find('@') != std::string::npos) return;   // an empty square: not yet
    // Set before the lookup and kept when it fails: placed letters do not change, so a second
    // lookup would give the same answer.
    alpha_runs_done[r][c] |= uint8_t(bit);
    if (alpha_is_word(word)) alpha_add_word(word);
}

// Goes over the whole grid, not just the runs through the new square; flagged and incomplete runs
// drop out early in alpha_try_run. One placement can complete several runs and score for each that
// is a word.
void alpha_score_words() {
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++)
            for (int length = 3, bit = 1; length <= 5; length++, bit <<= 1) alpha_try_run(r, c, 0, 1, length, bit);
    for (int c = 1; c <= 5; c++)
        for (int r = 1; r <= 5; r++)
            for (int length = 3, bit = 8; length <= 5; length++, bit <<= 1) alpha_try_run(r, c, 1, 0, length, bit);
}

int alpha_square_under_mouse() {
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            int x = alpha_square_x(c), y = alpha_square_y(r);
            // Row 2, column 3 gives 5 * 1 + 3 = 8, and alpha_click turns it back: 7 / 5 + 1 = 2
            // and 7 % 5 + 1 = 3.
            if (mouse_in_rect(x, y, x + alpha_cell, y + alpha_cell)) return 5 * (r - 1) + c;
        }
    return 0;
}

void alpha_wizard_move() {
    // Trials change the flags, the score and the word count, so these are kept. The word strings
    // need no copy, as entries past the count are not read.
    uint8_t runs[6][6];
    std::memcpy(runs, alpha_runs_done, sizeof runs);
    const int count = alpha_word_counts[1], score = alpha_scores[1];
    // Below any possible score, so the first empty square is accepted even if it makes no word.
    int best = -1, best_r = 0, best_c = 0;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            if (alpha_grid[r][c]) continue;
            alpha_grid[r][c] = uint8_t(alpha_letter);
            alpha_score_words();
            // A later square with an equal score replaces the earlier one with a chance of 1 in
            // 10, so ties lean towards the top left.
            if (alpha_scores[1] == best && rand_int(1, 10) == 1) {
                best_r = r;
                best_c = c;
            }
            if (alpha_scores[1] > best) {
                best = alpha_scores[1];
                best_r = r;
                best_c = c;
            }
            // Undoes the trial; a flag left set would keep that run from scoring in the real
            // placement.
            std::memcpy(alpha_runs_done, runs, sizeof runs);
            alpha_word_counts[1] = count;
            alpha_scores[1] = score;
            alpha_grid[r][c] = 0;
        }
    alpha_wizard_words_before = count;
    if (best_r) {
        alpha_grid[best_r][best_c] = uint8_t(alpha_letter);
        alpha_score_words();
    }
    alpha_turn = 0;
    alpha_wizard_row = best_r;
    alpha_wizard_col = best_c;
    alpha_pick_letter();
}

void alpha_click() {
    if (mouse_in_rect(alpha_letter_x, alpha_letter_y, alpha_letter_x + alpha_cell, alpha_letter_y + alpha_cell)) {
        left_click = 0;
        if (alpha_letter_changed) {
            play_beep();
        } else {
            alpha_letter_changed = 1;
            alpha_pick_letter();
        }
        return;
    }
    int n = alpha_square_under_mouse();
    if (n == 0) return;
    left_click = 0;
    // Takes away the frame around the Wizard's last square, even when the clicked square turns out
    // to be filled.
    alpha_wizard_row = 0;
    int r = (n - 1) / 5 + 1, c = (n - 1) % 5 + 1;
    if (alpha_grid[r][c]) {
        play_beep();
        return;
    }
    alpha_grid[r][c] = uint8_t(alpha_letter);
    alpha_pick_letter();   // the next letter, which the Wizard places
    alpha_score_words();
    alpha_letter_changed = 0;
    alpha_turn = 1;
    alpha_move_ms = millisecs();
}

static void alpha_draw_words(int side, int x0) {
    int x = x0, y = alpha_words_y;
    for (int i = 1; i <= alpha_word_counts[side]; i++) {
        if (side == 1 && i > alpha_wizard_words_before) set_color(192, 9, 192);
        draw_text(alpha_words[side][i], float(x), float(y));
        set_color(255, 255, 255);
        y += alpha_words_step;
        // From 140 in steps of 21 the 27th word stands at 686; the next would be at 707, past 705,
        // so it opens a new column.
        if (y > alpha_words_bottom) {
            y = alpha_words_y;
            x += alpha_words_column;
        }
    }
}

void alpha_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(alpha_bgd_img, 0, 0);
    draw_picture(alpha_base_img, alpha_base_x, alpha_base_y);
    const int full = alpha_board_full();
    set_color(255, 255, 192);
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            int x = alpha_square_x(c), y = alpha_square_y(r);
            if (alpha_grid[r][c]) {
                set_color(255, 255, 255);
                draw_picture(alpha_letters_img, float(x), float(y), alpha_grid[r][c] - 1);
                set_color(255, 255, 192);
            } else {
                draw_frame_inside(x, y, alpha_cell, alpha_cell, 1);
            }
        }
    set_color(255, 255, 255);
    if (!full && alpha_letter >= 1 && alpha_letter <= 26)
        draw_picture(alpha_letters_img, alpha_letter_x, alpha_letter_y, alpha_letter - 1);
    set_blend(BLEND_ALPHA);
    set_font(font_number);
    set_color(255, 255, 192);
    if (alpha_scores[0] > 0) draw_text(str(alpha_scores[0]), alpha_player_score_x, alpha_score_y);
    if (alpha_scores[1] > 0) draw_text(str(alpha_scores[1]), alpha_wizard_score_x, alpha_score_y);
    set_color(255, 255, 255);
    // Dims the side that is waiting; on a full board both are shown at full strength.
    set_alpha(alpha_turn == 1 && !full ? 0.4f : 1.0f);
    draw_picture(alpha_player_img, 22, 22);
    set_alpha(alpha_turn == 0 && !full ? 0.4f : 1.0f);
    draw_picture(wizard_img, 838, 76);
    set_alpha(1);
    set_font(font_text);
    alpha_draw_words(0, alpha_player_words_x);
    alpha_draw_words(1, alpha_wizard_words_x);
    set_font(font_main);
    set_blend(blend);
    if (alpha_wizard_row > 0) {
        set_color(192, 0, 192);
        draw_frame_inside(alpha_square_x(alpha_wizard_col), alpha_square_y(alpha_wizard_row), alpha_cell, alpha_cell, 5);
        set_color(255, 255, 255);
    }
    draw_buttons("alpha");
    draw_score(512, 728, 1);
}

void alpha_frame() {
    // The letter picture doubles as the loaded flag: alpha_reset_state clears it and so causes a
    // new load and reset here.
    if (!alpha_letters_img) {
        alpha_load();
        alpha_reset();
    }
    game_check_mastery(alpha_reward_started, alpha_draw);
    alpha_draw();
    if (left_click) {
        if (clicked_button("alpha") != "") {
            left_click = 0;
            alpha_reset();
        } else if (alpha_turn == 0) {
            alpha_click();
        }
    }
    if (alpha_turn == 1) {
        if (alpha_board_full()) {
            // The player fills the last square, so the end shows at the Wizard's turn.
            alpha_turn = 0;
            // The turn is already back at 0 and no empty square is left to change it, so the
            // result is reported once.
            if (alpha_scores[0] > alpha_scores[1]) game_player_won();
            else game_player_lost();   // an equal score is a loss
        } else {
            pointer_on = 0;
            // Counts all its words as old, so the colour marking its former move goes while it
            // waits; alpha_wizard_move then sets the count anew.
            alpha_wizard_words_before = alpha_word_counts[1];
            if (game_step_due(millisecs(), alpha_move_ms, game_rules("alpha").wizard_ms)) {
                alpha_wizard_move();
                pointer_on = 1;
            }
        }
    }
    game_check_leave("alpha");
}

void alpha_reset_state() {
    for (auto& row : alpha_grid)
        for (uint8_t& v : row) v = 0;
    for (auto& row : alpha_runs_done)
        for (uint8_t& v : row) v = 0;
    alpha_letter = alpha_letter_changed = alpha_turn = alpha_move_ms = 0;
    for (auto& side : alpha_words)
        for (std::string& w : side) w.clear();
    alpha_word_counts[0] = alpha_word_counts[1] = 0;
    alpha_scores[0] = alpha_scores[1] = 0;
    alpha_wizard_row = alpha_wizard_col = 0;
    alpha_wizard_words_before = 0;
    alpha_close_word_files();   // the next run may read its lists from another folder
    alpha_reward_started = 0;
    alpha_letters_img = alpha_base_img = alpha_bgd_img = alpha_player_img = nullptr;
}
