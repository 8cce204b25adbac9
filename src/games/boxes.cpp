/*
 * Runs rounds of dots and boxes. On its first call boxes_frame loads the pictures and sets random
 * opening lines; in a frame the Wizard moves if boxes_state is 2, then a click is handled, then
 * the board is drawn. Drawing also recounts the scores and ends the round, so the result is tested
 * after it. Boxes are won through boxes_claim_boxes, called once a line has been set. The Wizard
 * searches by playing open lines on the real board, with a greedy answer, between boxes_save_state
 * and boxes_restore_state.
 */
#include "games/boxes.h"

#include <cstring>

#include "games/boxes_layout.h"
#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"

int boxes_h_lines[7][6];
int boxes_v_lines[6][7];
int boxes_owners[6][6];
int boxes_state = 0;
int boxes_player_score = 0, boxes_wizard_score = 0;
int boxes_over = 0;
int boxes_result_done = 0;
int boxes_reward_started = 0;
int boxes_x0 = 0, boxes_y0 = boxes_board_y;
picture* boxes_bgd_img = nullptr;
picture* boxes_tile_img = nullptr;
picture* boxes_wizard_img = nullptr;

// The copy of the 60 lines and 25 owners the Wizard tries its lines on.
static uint8_t boxes_snapshot[86];

static int dot_x(int c) { return boxes_x0 + boxes_cell * (c - 1); }
static int dot_y(int r) { return boxes_y0 + boxes_cell * (r - 1); }

void boxes_load() {
    boxes_bgd_img = load_picture("images/boxes/bgd.png", PIC_MASKED | PIC_FILTERED);
    boxes_tile_img = load_picture("images/boxes/tile.png");
    boxes_wizard_img = load_picture("images/boxes/wizard.png");
    boxes_x0 = 512 - picture_width(boxes_bgd_img) / 2;
    boxes_y0 = boxes_board_y;
    add_button("boxes", "new round", "", 920, 452, 1, 1);
}

// One starting line: kept unless it completes a box; shown when it stays drawn.
static void boxes_opening_line(int& line) {
    // No box was complete before, so a count above 0 means that this line closed one. A line
    // picked twice, as the edge shared by two boxes, stays and is just shown again.
    line = 1;
    if (boxes_claim_boxes(0) > 0) line = 0;
    if (line) {
        boxes_draw();
        flip(1);
        delay(150);
    }
}

void boxes_reset() {
    boxes_state = 0;
    std::memset(boxes_h_lines, 0, sizeof boxes_h_lines);
    std::memset(boxes_v_lines, 0, sizeof boxes_v_lines);
    std::memset(boxes_owners, 0, sizeof boxes_owners);
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            // A box has a chance of 1 in 3 for a line on its top or bottom edge, then 1 in 3 for
            // one on its left or right.
            if (rand_int(1, 3) == 1) boxes_opening_line(boxes_h_lines[r + rand_int(0, 1)][c]);
            if (rand_int(1, 3) == 1) boxes_opening_line(boxes_v_lines[r][c + rand_int(0, 1)]);
        }
    boxes_state = 1;
    boxes_result_done = 0;
    game_new_round("boxes", boxes_reward_started);
}

int boxes_box_complete(int r, int c) {
    return boxes_h_lines[r][c] && boxes_h_lines[r + 1][c] && boxes_v_lines[r][c] && boxes_v_lines[r][c + 1];
}

int boxes_claim_boxes(int owner) {
    int n = 0;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++)
            if (boxes_owners[r][c] == 0 && boxes_box_complete(r, c)) {
                n++;
                // With owner 0 the boxes stay free and the next call counts them again. One line
                // can close two boxes at once.
                if (owner) boxes_owners[r][c] = owner;
            }
    return n;
}

// Tries one open line for the greedy taker: it stays when it claims boxes.
static int boxes_try_take(int& line, int owner, int show) {
    if (line) return 0;
    line = 1;
    int n = boxes_claim_boxes(owner);
    if (n == 0) {
        line = 0;
        return 0;
    }
    if (show) {
        delay(1000);
        boxes_draw();
        flip(1);
    }
    return n;
}

int boxes_take_all(int owner, int show) {
    int total = 0, taken;
    do {
        // A take can give a neighbour its third side after the scan has passed it, so passes
        // repeat until one takes nothing. Each take uses up an open line, which ends the loop.
        taken = 0;
        for (int r = 1; r <= 6; r++)
            for (int c = 1; c <= 5; c++) taken += boxes_try_take(boxes_h_lines[r][c], owner, show);
        // vertical lines by columns, then rows
        for (int c = 1; c <= 6; c++)
            for (int r = 1; r <= 5; r++) taken += boxes_try_take(boxes_v_lines[r][c], owner, show);
        total += taken;
    } while (taken > 0);
    return total;
}

void boxes_save_state() {
    // Fills 30 + 30 + 25 = 85 bytes. boxes_restore_state reads them in the same order, so the two
    // must change together; a second save overwrites the first.
    uint8_t* p = boxes_snapshot;
    for (int r = 1; r <= 6; r++)
        for (int c = 1; c <= 5; c++) *p++ = uint8_t(boxes_h_lines[r][c]);
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 6; c++) *p++ = uint8_t(boxes_v_lines[r][c]);
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) *p++ = uint8_t(boxes_owners[r][c]);
}

void boxes_restore_state() {
    const uint8_t* p = boxes_snapshot;
    for (int r = 1; r <= 6; r++)
        for (int c = 1; c <= 5; c++) boxes_h_lines[r][c] = *p++;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 6; c++) boxes_v_lines[r][c] = *p++;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) boxes_owners[r][c] = *p++;
}

// The boxes the player owns after drawing `line` and taking greedily.
static int boxes_player_reply(int& line) {
    // Saved before `line` is set: it refers to the board itself, so the restore below opens it
    // again.
    boxes_save_state();
    line = 1;
    boxes_take_all(1, 0);
    boxes_claim_boxes(1);
    int p = 0;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) p += boxes_owners[r][c] == 1;
    boxes_restore_state();
    return p;
}

void boxes_wizard_choice(int& kind, int& r, int& c) {
    // Above the 25 boxes there are, so the first open line is accepted.
    int best = 30;
    kind = r = c = 0;
    auto consider = [&](int& line, int k, int rr, int cc) {
        if (line) return;
        int p = boxes_player_reply(line);
        // An equal line replaces the earlier one with a chance of 1 in 3. The count includes boxes
        // the player owned before, which is the same for all candidates and does not change their
        // order.
        if (p < best || (p == best && rand_int(1, 3) == 1)) {
            best = p;
            kind = k;
            r = rr;
            c = cc;
        }
    };
    for (int rr = 1; rr <= 6; rr++)
        for (int cc = 1; cc <= 5; cc++) consider(boxes_h_lines[rr][cc], 1, rr, cc);
    for (int rr = 1; rr <= 5; rr++)
        for (int cc = 1; cc <= 6; cc++) consider(boxes_v_lines[rr][cc], 2, rr, cc);
}

void boxes_wizard_move() {
    // Taking comes first: afterwards no open line closes a box, so the line chosen below needs no
    // claim. If the takes filled the board, kind is 0 and no line is drawn.
    boxes_take_all(2, 1);
    int kind, r, c;
    boxes_wizard_choice(kind, r, c);
    if (kind == 1) boxes_h_lines[r][c] = 2;
    if (kind == 2) boxes_v_lines[r][c] = 2;
}

void boxes_clear_highlight() {
    for (auto& row : boxes_h_lines)
        for (int& l : row)
            if (l == 2) l = 1;
    for (auto& row : boxes_v_lines)
        for (int& l : row)
            if (l == 2) l = 1;
}

void boxes_count_scores() {
    boxes_player_score = boxes_wizard_score = 0;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            boxes_player_score += boxes_owners[r][c] == 1;
            boxes_wizard_score += boxes_owners[r][c] == 2;
        }
    boxes_over = boxes_player_score + boxes_wizard_score == 25;
    // State 0 makes boxes_frame ignore clicks on the board until a new round.
    if (boxes_over) boxes_state = 0;
}

void boxes_draw() {
    int blend = get_blend();
    set_clear_color(80, 0, 0);
    cls();
    draw_picture(boxes_bgd_img, float(boxes_x0), float(boxes_y0));
    set_blend(BLEND_ALPHA);
    auto line_colour = [](int v) {
        if (v == 2) set_color(255, 64, 255);
        else set_color(250, 200, 100);
    };
    for (int r = 1; r <= 6; r++)
        for (int c = 1; c <= 5; c++)
            if (boxes_h_lines[r][c]) {
                line_colour(boxes_h_lines[r][c]);
                draw_rect(float(dot_x(c)), float(dot_y(r)), boxes_cell + boxes_line_w, boxes_line_w);
            }
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 6; c++)
            if (boxes_v_lines[r][c]) {
                line_colour(boxes_v_lines[r][c]);
                draw_rect(float(dot_x(c)), float(dot_y(r)), boxes_line_w, boxes_cell + boxes_line_w);
            }
    set_color(255, 255, 255);
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            float x = float(dot_x(c) + boxes_tile_inset), y = float(dot_y(r) + boxes_tile_inset);
            if (boxes_owners[r][c] == 1) {
                draw_picture(boxes_tile_img, x, y);
                draw_picture(player_icon.img100, x + 60, y + 60);
            } else if (boxes_owners[r][c] == 2) {
                draw_picture(boxes_wizard_img, x, y);
            }
        }
    // Has to come before the two sides are drawn, as it sets their scores and may end the turn.
    boxes_count_scores();
    game_draw_side(player_icon.img100, 920, boxes_state == 1, boxes_player_score);
    game_draw_side(wizard_img, 104, boxes_state == 2, boxes_wizard_score);
    set_blend(blend);
    draw_score(512, 700, 1);
    draw_buttons("boxes");
}

int boxes_click() {
    for (int r = 1; r <= 6; r++)
        for (int c = 1; c <= 5; c++) {
            int x = dot_x(c), y = dot_y(r);
            // The strip reaches from 6 above the dots' y to 11 below. Near a dot it overlaps the
            // vertical strips; the horizontal line wins there, and if it is already drawn the
            // click is refused without trying the vertical.
            if (mouse_in_rect(x, y - 6, x + boxes_cell, y + 11)) {
                if (boxes_h_lines[r][c]) return 0;
                boxes_h_lines[r][c] = 1;
                return 1;
            }
        }
    for (int c = 1; c <= 6; c++)
        for (int r = 1; r <= 5; r++) {
            int x = dot_x(c), y = dot_y(r);
            if (mouse_in_rect(x - 5, y, x + 11, y + boxes_cell)) {
                if (boxes_v_lines[r][c]) return 0;
                boxes_v_lines[r][c] = 1;
                return 1;
            }
        }
    return 0;
}

void boxes_frame() {
    game_lazy_load("boxes", boxes_bgd_img != nullptr, boxes_load, boxes_reset);
    game_check_mastery(boxes_reward_started, boxes_draw);
    // State 2 was set in an earlier frame, whose boxes_draw has already drawn the player's line.
    if (boxes_state == 2) {
        boxes_wizard_move();
        boxes_state = 1;
        pointer_on = 1;
    }
    if (left_click) {
        if (clicked_button("boxes") != "") {
            left_click = 0;
            boxes_reset();
        } else if (boxes_state == 1 && boxes_click()) {
            left_click = 0;
            boxes_clear_highlight();
            // A claimed box leaves the state at 1, so the player draws again; otherwise the Wizard
            // moves in the next frame.
            if (boxes_claim_boxes(1) == 0) {
                pointer_on = 0;
                boxes_state = 2;
            }
        }
    }
    boxes_draw();
    game_check_leave("boxes");
    // boxes_draw has just recounted boxes_over, so a new round does not see the old value.
    // boxes_result_done keeps later frames from reporting the result again.
    if (boxes_over && !boxes_result_done) {
        boxes_result_done = 1;
        if (boxes_player_score > 12) game_player_won();
        else game_player_lost();
        pointer_on = 1;
    }
}

void boxes_reset_state() {
    for (auto& row : boxes_h_lines)
        for (auto& v : row) v = {};
    for (auto& row : boxes_v_lines)
        for (auto& v : row) v = {};
    for (auto& row : boxes_owners)
        for (auto& v : row) v = {};
    boxes_state = 0;
    boxes_player_score = boxes_wizard_score = 0;
    boxes_over = boxes_result_done = boxes_reward_started = 0;
    boxes_x0 = 0;
    boxes_y0 = boxes_board_y;
    // boxes_frame takes a null background picture to mean that the game is not loaded yet.
    boxes_bgd_img = boxes_tile_img = boxes_wizard_img = nullptr;
    for (auto& v : boxes_snapshot) v = {};
}
