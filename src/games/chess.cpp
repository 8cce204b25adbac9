/*
 * Runs the chess screen one frame at a time: it paints the board, hands a click first to the
 * buttons and then to the squares, and judges the round. A player's move only sets a flag for the
 * Wizard, whose search runs in a later pass, after the moved piece has been drawn. The stored win
 * count doubles as progress, which chess_reset turns into a tutorial part or a puzzle number.
 * Selection, result and button states are shared between the functions, so a new position has to
 * clear them before play goes on.
 */
#include "games/chess.h"

#include <algorithm>

#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "shell/text.h"

int chess_part = 1;
int chess_wizard_plays = 0;
int chess_sel_row = 0, chess_sel_col = 0;
int chess_target_row = 0, chess_target_col = 0;
int chess_click_row = 0, chess_click_col = 0;
int chess_wizard_to_move = 0;
int chess_move_count = 0;
int chess_mate_limit = 3;
std::string chess_result;
int chess_player_won = 0;
int chess_round_over = 0;
int chess_reward_started = 0;

picture* chess_bgd_img = nullptr;
picture* chess_green_img = nullptr;
picture* chess_white_img = nullptr;
picture* chess_rook_img = nullptr;
picture* chess_king_img = nullptr;
picture* chess_queen_img = nullptr;
picture* chess_piece_imgs[13];

// (value, row, column) records; 0 ends a position.
const int chess_novice_table[] = {
    10, 4, 4, 0,
    12, 4, 4, 0,
    12, 4, 4, 4, 1, 1, 0,
    12, 4, 4, 4, 1, 1, 4, 1, 8, 0,
    12, 8, 4, 4, 7, 2, 4, 8, 8, 0,
    12, 8, 1, 4, 7, 2, 4, 7, 3, 0,
    10, 3, 3, 10, 6, 6, 12, 4, 6, 6, 7, 2, 0,
    11, 4, 4, 0,
    6, 6, 1, 11, 6, 2, 12, 6, 3, 0,
    11, 3, 3, 12, 4, 6, 6, 7, 2, 0,
    10, 6, 1, 12, 7, 3, 6, 8, 1, 0,
    10, 6, 6, 12, 4, 6, 6, 7, 2, 0,
};

// Rows run down the screen, so the record 12, 8, 7 is the white king on the bottom row, seventh
// column.
const int chess_experienced_table[] = {
    4, 1, 1, 3, 1, 3, 4, 1, 6, 6, 1, 7, 1, 2, 1, 1, 2, 2, 1, 2, 4, 1, 2, 6, 1, 2, 8, 2, 3, 3, 1, 3, 7,
    11, 3, 8, 5, 4, 6, 9, 4, 7, 7, 6, 3, 7, 7, 1, 7, 7, 6, 7, 7, 7, 7, 7, 8, 10, 8, 5, 10, 8, 6, 12, 8, 7, 0,
    4, 1, 1, 1, 2, 7, 3, 3, 5, 10, 3, 7, 1, 3, 8, 5, 4, 5, 6, 4, 8, 3, 5, 8, 9, 6, 2, 7, 7, 3, 9, 7, 4,
    11, 7, 7, 12, 8, 3, 0,
    4, 1, 3, 4, 1, 6, 1, 2, 1, 1, 2, 2, 5, 2, 5, 1, 2, 6, 6, 2, 7, 2, 3, 2, 3, 3, 3, 1, 3, 7, 1, 3, 8,
    1, 4, 5, 2, 5, 5, 8, 5, 8, 7, 6, 1, 8, 6, 7, 7, 6, 8, 9, 7, 1, 7, 7, 2, 11, 7, 4, 7, 7, 6, 7, 7, 7,
    10, 8, 3, 10, 8, 6, 12, 8, 7, 0,
    4, 1, 1, 4, 1, 5, 2, 1, 6, 6, 1, 7, 1, 2, 2, 1, 2, 3, 1, 2, 7, 1, 3, 1, 5, 3, 5, 7, 3, 7, 1, 4, 4,
    10, 4, 6, 11, 4, 7, 2, 5, 2, 7, 5, 4, 8, 6, 3, 7, 7, 1, 7, 7, 2, 7, 7, 3, 7, 7, 7, 12, 8, 3, 10, 8, 8, 0,
};

// These bound the clamp in chess_set_position. They have to match the number of positions in the
// tables above, because a larger count would let the skipping loop run past the data.
static const int chess_novice_positions = 12, chess_experienced_positions = 4;

// The tutorial's three lines per part.
static const char* const chess_part_text[13][3] = {
    {"", "", ""},
    {"This chess piece is a Rook.", "",
     "Practice moving around the board until you're sure you know how it moves."},
    {"This chess piece is the King - it is the most important piece in Chess.", "",
     "Practice moving around the board until you're sure you know how he moves."},
    {"The King is so valuable that it can never be moved into the line of fire.",
     "Convince yourself that this is true.", "Also notice that you can 'take' the Rook."},
    {"But try to 'take' a rook this time.", "Not so easy eh?", "This is because they 'protect' one another."},
    {"And this is how the game ends - the King can't get out of danger.", "This is called CHECKMATE",
     "Study this very carefully cos you're about to try this yourself!"},
    {"But be careful - if the King is not in danger BUT has nowhere to go ...", "",
     "This is called STALEMATE and is a draw."},
    {"Here you go then ... your first real game.", "Try and herd the Black King to the edge of the board.",
     "You can always press RESET for another try."},
    {"This chess piece is the Queen - it is the most powerful piece in Chess.", "",
     "Practice moving around the board until you're sure you know how she moves."},
    {"It is possible to win with just a Queen.", "", "This is how it looks if you do it right!"},
    {"", "Your turn!", ""},
    {"It's even possible to win with just a rook.", "But this is by no means easy.",
     "This is what you're aimimg for - the idea is to trap the King in the corner."},
    {"Good Luck!", "", "Master this one and you'll no longer be a novice!"},
};

static int chess_current_wins() { return game_wins(); }

static void chess_set_wins(int w) {
    if (game_index >= 1 && game_index <= game_count) games[game_index].wins = w;
}

// Called from chess_frame while chess_bgd_img is null, with chess_reset straight after, because
// this leaves the playing squares at -1.
void chess_load() {
    chess_bgd_img = load_picture("images/chess/bgd.png");
    chess_green_img = load_picture("images/chess/green.png", PIC_MASKED | PIC_FILTERED);
    chess_white_img = load_picture("images/chess/white.png");
    chess_rook_img = load_picture("images/chess/rook.png");
    chess_king_img = load_picture("images/chess/king.png");
    chess_queen_img = load_picture("images/chess/queen.png");
    for (int v = 1; v <= 12; v++) {
        chess_piece_imgs[v] = load_picture("images/chess/" + str(v) + ".png", PIC_MASKED | PIC_FILTERED);
        if (chess_piece_imgs[v]) mid_handle(chess_piece_imgs[v]);
    }
    // Fills the whole 10 x 10 array, border included. chess_clear_squares later zeroes just rows
    // and columns 1..8, which leaves the -1 border standing.
    for (auto& row : chess_board)
        for (int& v : row) v = -1;
    int exp = chess_experienced ? 1 : 0;
    add_button("chess", "novice", "novice", 95, 13, exp, 1);
    add_button("chess", "experienced", "experienced", 929, 13, 1 - exp, 1);
    // Two pairs share a place: new round and restart1 at 664, 714, and restart and next at 95,
    // 624. Code that activates one of a pair has to be sure the other is off.
    add_button("chess", "reset", "reset", 210, 714, 0, 0);
    add_button("chess", "new round", "new round", 664, 714, 0, 0);
    add_button("chess", "restart1", "restart", 664, 714, 0, 0);
    add_button("chess", "previous", "previous", 95, 564, 0, 1);
    add_button("chess", "restart", "restart", 95, 624, 0, 1);
    add_button("chess", "next", "next", 95, 624, 0, 1);
}

static void chess_clear_squares() {
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) chess_board[r][c] = 0;
}

static void chess_clear_choice() {
    chess_sel_row = chess_sel_col = 0;
    chess_target_row = chess_target_col = 0;
    chess_mark_targets(0, 0);
}

void chess_set_position(int n) {
    const int* table = chess_experienced ? chess_experienced_table : chess_novice_table;
    int count = chess_experienced ? chess_experienced_positions : chess_novice_positions;
    // Only positions the table holds: skipping end records past its last one
    // would read beyond it.
    n = std::clamp(n, 1, count);
    chess_clear_squares();
    const int* p = table;
    // The test reads value cells only: a record is stepped over by p += 2 plus the loop's p++, an
    // end mark by p++ alone. For n = 2 in the novice table, p goes from the 10 to the 0 and then
    // to the 12 that starts the second position.
    for (int skip = n - 1; skip > 0; p++)
        if (*p == 0) skip--;
        else p += 2;
    for (; *p != 0; p += 3)
        if (p[1] >= 1 && p[1] <= 8 && p[2] >= 1 && p[2] <= 8) chess_board[p[1]][p[2]] = p[0];
    chess_clear_choice();
    chess_wizard_to_move = 0;
    chess_mate_limit = n > 2 ? 4 : 3;
}

// Expects chess_part to be chosen already. The buttons are switched off first, so what is active
// afterwards is what this part turns on here, plus the mode button that chess_frame turns on.
void chess_set_part() {
    chess_part = std::clamp(chess_part, 1, 12);
    deactivate_buttons("chess");
    chess_wizard_to_move = chess_best_from_row = chess_round_over = 0;
    chess_result = "";
    message = "";
    chess_set_position(chess_part);
    int p = chess_part;
    chess_wizard_plays = (p == 7 || p == 10 || p == 12) ? 1 : 0;
    if (p > 1) activate_button("chess", "previous");
    // A played part offers reset instead of next; next comes back in chess_check_result once part
    // 7 or 10 is won.
    if (chess_wizard_plays) activate_button("chess", "reset");
    else activate_button("chess", "next");
    if (p == 5 || p == 9 || p == 11) message = "CHECKMATE";
    // Reaching the stalemate part stores a count of 1, which chess_reset maps to part 7, the first
    // real game.
    if (p == 6) {
        message = "STALEMATE";
        chess_set_wins(1);
    }
}

// Starts over from the stored count: with a count of 2, experienced mode places position 3 and
// novice mode opens part 10.
void chess_reset() {
    chess_clear_squares();
    chess_clear_choice();
    game_new_round("chess", chess_reward_started);
    // A damaged progress file may hold any count: only 0..3 choose a position.
    int wins = std::clamp(chess_current_wins(), 0, 3);
    if (chess_experienced) chess_set_position(wins + 1);
    else chess_part = wins == 1 ? 7 : wins == 2 ? 10 : wins == 3 ? 12 : 1;
    deactivate_buttons("chess");
    chess_wizard_to_move = chess_best_from_row = chess_round_over = chess_move_count = 0;
    chess_result = "";
    message = "";
    if (!chess_experienced) chess_set_part();
}

// Both edges of a cell count as inside, so a shared line belongs to the square the scan meets
// first: x = 286 (210 + 76) is column 1, not column 2. A hit uses up the click; a miss leaves
// left_click set.
int chess_hit_square() {
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) {
            int x = chess_x0 + chess_cell * (c - 1), y = chess_y0 + chess_cell * (r - 1);
            if (mouse_x >= x && mouse_x <= x + chess_cell && mouse_y >= y && mouse_y <= y + chess_cell) {
                chess_click_row = r;
                chess_click_col = c;
                left_click = 0;
                return 1;
            }
        }
    return 0;
}

// Works in two stages told apart by chess_sel_row: the first click chooses a white piece, the
// second names its target. Clicking the chosen piece again drops it and clicking another white
// piece switches to that one, so both cases are settled before the legality test.
void chess_click() {
    if (chess_round_over) return;
    chess_best_from_row = 0;
    if (!chess_hit_square()) return;
    int r = chess_click_row, c = chess_click_col;
    if (chess_sel_row == 0) {
        if (chess_board[r][c] > 6) {
            chess_sel_row = r;
            chess_sel_col = c;
            chess_mark_targets(r, c);
        }
        return;
    }
    if (r == chess_sel_row && c == chess_sel_col) {
        chess_clear_choice();
        return;
    }
    if (chess_board[r][c] > 6) {
        chess_sel_row = r;
        chess_sel_col = c;
        chess_mark_targets(r, c);
        return;
    }
    chess_target_row = r;
    chess_target_col = c;
    // An illegal target is forgotten but the piece stays chosen with its marks, so the player can
    // try another square at once.
    if (!chess_is_legal(chess_sel_row, chess_sel_col, r, c)) {
        chess_target_row = chess_target_col = 0;
        return;
    }
    chess_board[r][c] = chess_board[chess_sel_row][chess_sel_col];
    chess_board[chess_sel_row][chess_sel_col] = 0;
    chess_clear_choice();
    chess_wizard_to_move = chess_experienced ? 1 : chess_wizard_plays;
    if (chess_experienced) activate_button("chess", "reset");
    chess_move_count++;
    // The limit may be reached but not passed: with a limit of 3 the third move is still answered
    // and can mate, while the fourth ends the round here. chess_round_over then keeps chess_frame
    // from running the Wizard's turn.
    if (chess_experienced && chess_move_count >= chess_mate_limit + 1) {
        play_cello();
        chess_round_over = 1;
    }
}

void chess_draw_tutorial_text(const std::string lines[3]) {
    set_font(font_text);
    draw_text_box({lines[0], lines[1], lines[2]}, 95, 384, 146, 0, 0, 100);
}

void chess_tutorial_text() {
    std::string lines[3];
    int p = std::clamp(chess_part, 1, 12);
    for (int i = 0; i < 3; i++) lines[i] = chess_part_text[p][i];
    if (chess_player_won) {
        lines[0] = "";
        lines[1] = "Well Done!";
        lines[2] = "";
    }
    if (p == 1) draw_picture(chess_rook_img, 32, 29);
    if (p == 2) draw_picture(chess_king_img, 32, 29);
    if (p == 8) draw_picture(chess_queen_img, 32, 29);
    chess_draw_tutorial_text(lines);
}

void chess_draw_mate_text() {
    set_font(font_text);
    draw_text_box({"white to play and mate in " + str(chess_mate_limit) + " moves"}, 929, 384, 146, 0, 0, 100);
    if (chess_move_count > 0) {
        set_font(font_number);
        draw_text_box({str(chess_move_count)}, 929, 235, 146, 0, 0, 100);
    }
}

void chess_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(chess_bgd_img, 0, 0);
    set_blend(BLEND_ALPHA);
    for (int r = 1; r <= 8; r++)
        for (int c = 1; c <= 8; c++) {
            int x = chess_x0 + chess_cell * (c - 1), y = chess_y0 + chess_cell * (r - 1);
            if (!chess_experienced && chess_marks[r][c]) draw_picture(chess_white_img, x - 2, y - 2);
            int v = chess_board[r][c];
            if (v >= 1 && v <= 12) draw_picture(chess_piece_imgs[v], x + chess_half_cell, y + chess_half_cell);
            if (r == chess_sel_row && c == chess_sel_col) draw_picture(chess_green_img, x - 1, y - 1);
        }
    set_blend(blend);
    draw_buttons("chess");
    set_font(font_number);
    set_color(255, 255, 192);
    // Shows the count plus 1 during a round and the bare count after a win, so a win that raises
    // the count from 1 to 2 keeps the title at Round 2.
    std::string title = chess_experienced
                            ? "Experienced Round " + str(chess_current_wins() + (chess_player_won ? 0 : 1))
                            : "Novice Part " + str(chess_part);
    draw_text_shadow(title, 512, -14, 1, 0, 0, 0.3f);
    set_color(255, 255, 255);
    if (chess_best_from_row > 0)
        draw_move_arrow(chess_x0, chess_y0, chess_cell, chess_best_from_row, chess_best_from_col, chess_best_to_row,
                        chess_best_to_col);
    if (chess_experienced) chess_draw_mate_text();
    else chess_tutorial_text();
    draw_score(456, 727, 0);
}

// Acts on a button of the screen by name.
static void chess_button(const std::string& name) {
    // The count has to be zeroed before chess_reset, which reads it to choose the position.
    if (name == "restart" || name == "restart1") {
        chess_set_wins(0);
        chess_reset();
    } else if (name == "reset") {
        // Novice mode resets the part on show; chess_reset would go to the part that belongs to
        // the stored count instead.
        if (chess_experienced) chess_reset();
        else chess_set_part();
    } else if (name == "new round") {
        chess_reset();
        chess_result = "";
    } else if (name == "previous") {
        chess_part = std::max(1, chess_part - 1);
        chess_set_part();
    } else if (name == "next") {
        chess_part = std::min(12, chess_part + 1);
        chess_set_part();
    } else if (name == "novice" || name == "experienced") {
        // The mode is set first because chess_reset picks its position by it. The mode buttons are
        // set afterwards, since chess_reset switches the screen's buttons off.
        chess_experienced = name == "experienced" ? 1 : 0;
        chess_set_wins(0);
        chess_reset();
        if (chess_experienced) {
            deactivate_button("chess", "experienced");
            activate_button("chess", "novice");
        } else {
            activate_button("chess", "experienced");
            deactivate_button("chess", "novice");
        }
    }
}

// The Wizard's answer, in the pass after the player's move; then whether
// the player has a move left.
static void chess_wizard_turn() {
    chess_wizard_to_move = 0;
    message = "";
    // No answer means Black has no legal move; whether its king is attacked then separates mate
    // from stalemate.
    if (!chess_wizard_move()) {
        if (chess_in_check(CHESS_BLACK)) {
            chess_result = "CHECKMATE";
            chess_player_won = 1;
        } else {
            chess_result = "STALEMATE";
        }
        chess_round_over = 1;
    }
    // When the Wizard mates, chess_player_won stays 0, and chess_check_result reads that as a
    // loss.
    if (!chess_player_has_move()) {
        chess_result = chess_in_check(CHESS_WHITE) ? "CHECKMATE" : "STALEMATE";
        chess_round_over = 1;
    }
}

// Runs while the round is open and in the pass that closes it, so a win is credited once.
// Stalemate leaves here without sound or credit, and chess_frame still shows its text.
static void chess_check_result() {
    if (chess_result != "CHECKMATE") return;
    if (chess_experienced && chess_move_count > chess_mate_limit) return;
    if (chess_player_won) {
        play_magic();
        if (chess_experienced) {
            game_record_win();
            deactivate_buttons("chess");
            activate_button("chess", "new round");
        } else {
            // Counts 2 and 3 open parts 10 and 12 in chess_reset, and 4 is the value chess_frame
            // treats as finished.
            if (chess_part == 7) chess_set_wins(2);
            if (chess_part == 10) chess_set_wins(3);
            if (chess_part == 12) chess_set_wins(4);
            if (chess_part < 11) activate_button("chess", "next");
        }
    } else {
        deactivate_buttons("chess");
        activate_button("chess", "reset");
        play_cello();
    }
}

void chess_frame() {
    pointer_on = 1;
    if (!chess_bgd_img) {
        chess_load();
        chess_reset();
    }
    chess_draw();
    // Holds on every pass while the count is 4, not just at the moment of winning.
    if (chess_current_wins() == 4) {
        if (game_index >= 1 && game_index <= game_count) games[game_index].state = 3;
        if (chess_experienced) {
            deactivate_button("chess", "new round");
            activate_button("chess", "restart1");
        }
        game_check_mastery(chess_reward_started, nullptr);
    }
    if (left_click) {
        std::string name = clicked_button("chess");
        if (name != "") {
            left_click = 0;
            chess_button(name);
        }
    }
    if (!chess_round_over) {
        chess_player_won = 0;
        if (left_click) {
            chess_click();
            // The board was painted before the click was handled, so it is painted again to show
            // the move. The search waits for a later pass, with the pointer hidden and the
            // thinking message set meanwhile.
            chess_draw();
            if (chess_wizard_to_move) {
                pointer_on = 0;
                message = "thinking";
            }
        } else if (chess_wizard_to_move) {
            chess_wizard_turn();
        }
        chess_check_result();
    }
    if (chess_round_over && !left_click) message = chess_result;
    game_check_leave("chess");
    // Repeated on each pass because chess_set_part, chess_reset and chess_check_result may have
    // switched off the whole button group.
    if (chess_experienced) activate_button("chess", "novice");
    else activate_button("chess", "experienced");
    if (!chess_experienced && chess_part == 12 && chess_player_won) activate_button("chess", "restart");
}

// With chess_bgd_img null again, the next chess_frame loads the pictures and buttons and resets
// the round. The board and marks are cleared by chess_rules_reset_state.
void chess_reset_state() {
    chess_part = 1;
    chess_wizard_plays = 0;
    chess_sel_row = chess_sel_col = chess_target_row = chess_target_col = 0;
    chess_click_row = chess_click_col = 0;
    chess_wizard_to_move = chess_move_count = 0;
    chess_mate_limit = 3;
    chess_result.clear();
    chess_player_won = chess_round_over = chess_reward_started = 0;
    chess_bgd_img = chess_green_img = chess_white_img = nullptr;
    chess_rook_img = chess_king_img = chess_queen_img = nullptr;
    for (auto& p : chess_piece_imgs) p = nullptr;
}
