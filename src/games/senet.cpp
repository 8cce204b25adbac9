/*
 * Runs a round of senet between the player (side 1) and the Wizard (side 2) as a state machine:
 * senet_frame draws the screen, then takes one step chosen by senet_state. A usual turn goes 0 to
 * 5 and back to 0: wait for the die, roll, choose a piece, pass, Wizard rolls, Wizard moves.
 * States 7 and 8 handle a roll without a legal move, and 6 is a finished round. Both sides share
 * senet_board and the rules in senet_move_allowed, senet_best_piece and senet_move. Board and
 * piece counts go to a text file, so that an unfinished round can be taken up again.
 */
#include "games/senet.h"

#include <vector>

#include "games/game_frame.h"
#include "games/senet_layout.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/save_file.h"
#include "shell/text.h"

// 0 empty, 1 the player's piece, 2 the Wizard's. Entries 0 and 30 stay 0, so a neighbour test on
// squares 1 to 29 needs no bounds check.
int senet_board[31];
int senet_x[31], senet_y[31];
int senet_player_left = 4;
int senet_wizard_left = 4;
int senet_player_roll = 1;
int senet_wizard_roll = 1;
int senet_player_die = 0;
int senet_wizard_die = 0;
int senet_state = 0;
// The Wizard's last move as a line; senet_line_x1 of 0 means there is none to draw.
int senet_line_x1 = 0, senet_line_y1 = 0, senet_line_x2 = 0, senet_line_y2 = 0, senet_line_swap = 0;
// Doubles as the loaded flag: senet_frame loads while it is null, and senet_save writes nothing
// until it is set.
picture* senet_bgd_img = nullptr;
picture* senet_trapdoor_img = nullptr;
picture* senet_cyan_img = nullptr;
picture* senet_purple_img = nullptr;
picture* senet_green_img = nullptr;
picture* senet_red_img = nullptr;
picture* senet_icon_img = nullptr;
int senet_reward_started = 0;

// Indexed by senet_state; an empty text draws no message.
static const char* const senet_messages[9] = {
    "Click on your die to roll it",
    "",
    "Click on the blue piece that you wish to move",
    "",
    "Please wait while the Wizard has his turn",
    "",
    "Game Over",
    "No possible move - click on the Wizard's die to skip your turn",
    "The Wizard has no possible move - he skips his turn - click on your die",
};

// ---------------------------------------------------------------- load and reset

static picture* senet_sprite(const std::string& name) {
    // Centred, because senet_x and senet_y hold the middle of each square, from which
    // senet_in_reach also measures.
    picture* p = load_picture("images/senet/" + name + ".png", PIC_MASKED | PIC_FILTERED);
    mid_handle(p);
    return p;
}

void senet_load() {
    senet_bgd_img = load_picture("images/senet/bgd.png");
    senet_trapdoor_img = load_picture("images/senet/trapdoor.png", PIC_MASKED | PIC_FILTERED);
    senet_cyan_img = senet_sprite("cyan");
    senet_purple_img = senet_sprite("purple");
    senet_green_img = senet_sprite("green");
    senet_red_img = senet_sprite("red");
    senet_icon_img = load_picture("images/icons/small/" + player_icon.name + ".png", PIC_MASKED | PIC_FILTERED);
    for (int i = 0; i <= 30; i++) {
        senet_x[i] = senet_points[i][0];
        senet_y[i] = senet_points[i][1];
    }
    draw_picture(senet_bgd_img, 0, 0);
    senet_player_die = add_dice(senet_player_die_x, senet_die_y);
    senet_wizard_die = add_dice(senet_wizard_die_x, senet_die_y);
    add_button("senet", "new round", "", senet_button_x, senet_button_y, 1, 1);
}

void senet_reset() {
    for (int i = 0; i <= 30; i++) senet_board[i] = 0;
    // The sides alternate on squares 1 to 8, the player on the odd ones, so no piece starts with a
    // neighbour of its own to protect it.
    for (int i = 1; i <= 7; i += 2) senet_board[i] = 1;
    for (int i = 2; i <= 8; i += 2) senet_board[i] = 2;
    senet_state = 0;
    senet_line_x1 = 0;
    senet_player_left = senet_wizard_left = 4;
    game_new_round("senet", senet_reward_started);
}

static void senet_restore_or_reset() {
    if (!senet_restore()) senet_reset();
}

// ---------------------------------------------------------------- rules

static int senet_other(int side) { return 3 - side; }

// An opponent's piece on t is protected by a piece of its own beside it, or
// by standing on a safe square.
static int senet_protected(int t) {
    // Expects an occupied square below 30: on an empty one the owner would be 0, and empty
    // neighbours would count as protection.
    int owner = senet_board[t];
    if (t == senet_safe1 || t == senet_safe2) return 1;
    return senet_board[t - 1] == owner || senet_board[t + 1] == owner;
}

int senet_move_allowed(int side, int i, int r) {
    if (i < 1 || i > senet_squares || senet_board[i] != side) return 0;
    int t = i + r;
    // Tested before the board is read at t, which may lie past the end of the array. No exact roll
    // is needed to leave: from 28, both a 2 and a 4 take the piece off.
    if (t >= 30) return 1;
    if (senet_board[t] == side) return 0;
    if (senet_board[t] == senet_other(side)) return !senet_protected(t);
    return 1;
}

// Checks nothing itself, so the move must already be legal. It answers the square the roll led to,
// even when the piece then drops through the trapdoor, and 30 for any exit, so the result can
// index senet_x and senet_y.
int senet_move(int side, int i, int r, int& swapped) {
    swapped = 0;
    int t = i + r;
    senet_board[i] = 0;
    if (t >= 30) {
        if (side == 1) senet_player_left--;
        else senet_wizard_left--;
        return 30;
    }
    if (senet_board[t] == senet_other(side)) {
        // The pieces change places: with a roll of 2 from 5 onto an opponent on 7, the opponent
        // ends on 5 and the mover on 7.
        senet_board[i] = senet_other(side);
        swapped = 1;
        // A piece can rest on the trapdoor while the landing square is taken. If the mover leaves
        // from there by a swap, the opponent put in its place falls at once when the landing
        // square is free.
        if (i == senet_trapdoor && senet_board[senet_landing] == 0) {
            senet_board[i] = 0;
            senet_board[senet_landing] = senet_other(side);
        }
    }
    senet_board[t] = side;
    if (t == senet_trapdoor && senet_board[senet_landing] == 0) {
        senet_board[t] = 0;
        senet_board[senet_landing] = side;
    }
    return t;
}

// Also serves as the test for having any move: illegal moves score -1 and cannot beat the starting
// -1, so 0 means no piece can move. The scores must therefore agree with senet_move_allowed. On
// equal scores the piece on the lowest square is kept.
int senet_best_piece(int side) {
    int roll = side == 1 ? senet_player_roll : senet_wizard_roll;
    int best = 0, best_score = -1;
    for (int i = 1; i <= senet_squares; i++) {
        if (senet_board[i] != side) continue;
        int t = i + roll, score;
        // Landing exactly on 30 is the best move, going past it one of the weakest: with a roll of
        // 3, a piece on 27 scores 5 and one on 28 scores 1.
        if (t == 30) score = 5;
        else if (t > 30) score = 1;
        else if (senet_board[t] == side) score = -1;
        else if (senet_board[t] == senet_other(side)) score = senet_protected(t) ? -1 : 3;
        else {
            if (t == senet_trapdoor) score = 0;
            else score = senet_board[t - 1] == 0 || senet_board[t + 1] == 0 ? 2 : 1;
            // Comes last so that a safe square replaces the score just given for the trapdoor or
            // the neighbours.
            if (t == senet_safe1 || t == senet_safe2) score = 4;
        }
        if (score > best_score) {
            best_score = score;
            best = i;
        }
    }
    return best;
}

static int senet_in_reach(int i) {
    return mouse_in_rect(senet_x[i] - senet_reach, senet_y[i] - senet_reach, senet_x[i] + senet_reach,
                         senet_y[i] + senet_reach);
}

// Consumes the click only when a piece moves; a miss leaves it set for the new round button tested
// later in the pass.
int senet_click() {
    if (!pointer_on) return 0;
    for (int i = 1; i <= senet_squares; i++) {
        if (senet_board[i] != 1 || !senet_in_reach(i)) continue;
        if (!senet_move_allowed(1, i, senet_player_roll)) continue;
        int swapped;
        senet_move(1, i, senet_player_roll, swapped);
        left_click = 0;
        return 1;
    }
    return 0;
}

void senet_wizard_move() {
    senet_line_swap = 0;
    int i = senet_best_piece(2);
    if (!i) return;
    int swapped;
    int t = senet_move(2, i, senet_wizard_roll, swapped);
    senet_line_swap = swapped;
    // The line ends at the square the roll reached, so after a fall it points to the trapdoor and
    // not to the landing square.
    senet_line_x1 = senet_x[i];
    senet_line_y1 = senet_y[i];
    senet_line_x2 = senet_x[t];
    senet_line_y2 = senet_y[t];
}

// Call it after setting the next state, because a finished round replaces that state with 6; in
// the other order the round would go on.
void senet_check_end() {
    if (senet_player_left == 0) {
        // Over before the win is recorded: recording saves, and the saver
        // must see a finished game (and delete its file), or the next run
        // would restore the finished board and count a second win.
        senet_state = 6;
        game_player_won();
    } else if (senet_wizard_left == 0) {
        senet_state = 6;
        game_player_lost();
    }
}

// ---------------------------------------------------------------- drawing

static void senet_draw_marker(int i) {
    int t = i + senet_player_roll;
    // Every roll that reaches 30 or more is legal and is marked at point 30; a piece on 27 with a
    // 5 would otherwise look up entry 32.
    if (t >= 30) {
        draw_picture(senet_green_img, senet_x[30], senet_y[30]);
        return;
    }
    draw_picture(senet_move_allowed(1, i, senet_player_roll) ? senet_green_img : senet_red_img, senet_x[t], senet_y[t]);
}

void senet_draw_message() {
    if (senet_state < 0 || senet_state > 8 || senet_messages[senet_state][0] == 0) return;
    set_font(font_main);
    int r, g, b;
    get_color(r, g, b);
    set_color(255, 255, 128);
    draw_text_box({senet_messages[senet_state]}, senet_message_x, senet_message_y, senet_message_w, 0, 0, 100);
    set_color(255, 255, 255);
}

void senet_draw() {
    draw_picture(senet_bgd_img, 0, 0);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    draw_picture(senet_icon_img, senet_icon_x, senet_icon_y);
    draw_picture(wizard_img, senet_wizard_x, senet_wizard_y);
    // Shown only while a piece arriving there would fall; with the landing square taken, the
    // trapdoor acts as an ordinary square.
    if (senet_board[senet_landing] == 0 && senet_board[senet_trapdoor] == 0)
        draw_picture(senet_trapdoor_img, senet_trapdoor_x, senet_trapdoor_y);
    for (int i = 1; i <= senet_squares; i++) {
        if (senet_board[i] == 1) draw_picture(senet_cyan_img, senet_x[i], senet_y[i]);
        else if (senet_board[i] == 2) draw_picture(senet_purple_img, senet_x[i], senet_y[i]);
    }
    if (senet_state == 2 && pointer_on)
        for (int i = 1; i <= senet_squares; i++)
            if (senet_board[i] == 1 && senet_in_reach(i)) senet_draw_marker(i);
    set_blend(blend);
    if (senet_line_x1 > 0) {
        set_color(255, 205, 77);
        draw_thick_line(senet_line_x1, senet_line_y1, senet_line_x2, senet_line_y2, 6, 1);
        if (senet_line_swap) draw_thick_line(senet_line_x2, senet_line_y2, senet_line_x1, senet_line_y1, 6, 1);
        set_color(255, 255, 255);
    }
    draw_dice(senet_player_die);
    draw_dice(senet_wizard_die);
    senet_draw_message();
    draw_score(senet_badge_x, senet_badge_y, 0);
    draw_buttons("senet");
}

// ---------------------------------------------------------------- the frame

static int senet_die_clicked(int x) {
    // A hit is consumed, so nothing later in the pass reacts to the same click.
    if (!left_click || !mouse_in_rect(x, senet_die_y, x + senet_die_size, senet_die_y + senet_die_size)) return 0;
    left_click = 0;
    return 1;
}

void senet_frame() {
    game_lazy_load("senet", senet_bgd_img != nullptr, senet_load, senet_restore_or_reset);
    game_check_mastery(senet_reward_started, senet_draw);
    senet_draw();
    switch (senet_state) {
    case 0:
        if (senet_die_clicked(senet_player_die_x)) senet_state = 1;
        break;
    case 1:
        // Removes the Wizard's line, then draws on both sides of the flip so that it is gone from
        // the screen before the die rolls.
        senet_line_x1 = 0;
        senet_draw();
        flip();
        senet_draw();
        senet_player_roll = roll_dice(senet_player_die);
        senet_state = 2;
        break;
    case 2:
        if (senet_best_piece(1) == 0) {
            senet_state = 7;
        } else if (left_click && senet_click()) {
            senet_state = 3;
            senet_check_end();
        }
        break;
    case 3:
        // Spends one pass here, so the board after the player's move is drawn before the Wizard's
        // turn begins.
        senet_state = 4;
        break;
    case 4:
        // The pointer stays hidden until state 5 or 8 turns it on again in the next pass, so both
        // exits from this state must do so.
        pointer_on = 0;
        flip();
        senet_draw();
        senet_wizard_roll = roll_dice(senet_wizard_die);
        senet_state = senet_best_piece(2) ? 5 : 8;
        break;
    case 5:
        senet_wizard_move();
        pointer_on = 1;
        senet_state = 0;
        senet_check_end();
        break;
    case 7:
        if (senet_die_clicked(senet_wizard_die_x)) senet_state = 4;
        break;
    case 8:
        pointer_on = 1;
        if (senet_die_clicked(senet_player_die_x)) senet_state = 1;
        break;
    default:
        break;
    }
    // Follows the switch so that a reset has the last word on senet_state, whatever step the pass
    // has just taken.
    if (left_click && clicked_button("senet") == "new round") {
        left_click = 0;
        senet_reset();
    }
    game_check_leave("senet");
}

// ---------------------------------------------------------------- save file

std::string senet_save_path() { return user_dir + player_icon.name + "_senet.txt"; }

// Squares 0 to 30, then the two counts: 33 lines, in the order senet_save_valid and senet_restore
// index them. State and rolls are not kept.
std::vector<std::string> senet_save_lines() {
    std::vector<std::string> lines;
    for (int i = 0; i <= 30; i++) lines.push_back(str(senet_board[i]));
    lines.push_back(str(senet_player_left));
    lines.push_back(str(senet_wizard_left));
    return lines;
}

void senet_save() {
    // Before loading, the board is empty while the counts are 4; writing that would replace a kept
    // round with lines senet_save_valid refuses.
    if (!senet_bgd_img) return;
    std::string path = senet_save_path();
    // A finished game keeps no file.
    if (senet_state == 6 || senet_player_left == 0 || senet_wizard_left == 0) {
        save_file_delete(path);
        return;
    }
    save_file_write(path, senet_save_lines());
}

int senet_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> v;
    if (lines.size() != 33 || !save_file_numbers(lines, v)) return 0;
    if (v[0] != 0 || v[30] != 0) return 0;
    int on_board[3] = {0, 0, 0};
    for (int i = 1; i <= senet_squares; i++) {
        // The range check must precede the next line, which uses the value as an index into
        // on_board.
        if (v[i] < 0 || v[i] > 2) return 0;
        on_board[v[i]]++;
    }
    // The count must match the board: three squares holding 1 need a 3 here. A mismatch would let
    // the round end too early or never.
    if (v[31] < 0 || v[31] > 4 || v[31] != on_board[1]) return 0;
    if (v[32] < 0 || v[32] > 4 || v[32] != on_board[2]) return 0;
    return 1;
}

int senet_restore() {
    std::vector<int> v;
    if (!save_file_read_numbers(senet_save_path(), 33, senet_save_valid, v)) return 0;
    for (int i = 0; i <= 30; i++) senet_board[i] = v[i];
    senet_player_left = v[31];
    senet_wizard_left = v[32];
    // A round saved in the middle of a turn resumes with the player about to roll, since the file
    // does not say whose turn it was.
    senet_state = 0;
    senet_line_x1 = 0;
    return 1;
}

void senet_reset_state() {
    for (int& b : senet_board) b = 0;
    for (int& v : senet_x) v = 0;
    for (int& v : senet_y) v = 0;
    senet_player_left = senet_wizard_left = 4;
    senet_player_roll = senet_wizard_roll = 1;
    senet_player_die = senet_wizard_die = 0;
    senet_state = 0;
    senet_line_x1 = senet_line_y1 = senet_line_x2 = senet_line_y2 = senet_line_swap = 0;
    // With the background null again, the next senet_frame reloads everything, including new dice
    // for the handles cleared above.
    senet_bgd_img = senet_trapdoor_img = senet_cyan_img = senet_purple_img = nullptr;
    senet_green_img = senet_red_img = senet_icon_img = nullptr;
    senet_reward_started = 0;
}
