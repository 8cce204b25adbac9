/*
 * Shows a number sequence without its sixth term, takes the player's answer on three dials and
 * counts right answers until the puzzle is solved. Each frame draws first and handles a click
 * afterwards, and that order matters because drawing is what stores the answer the check compares
 * with. The marks of answered sequences live in seq_state, outside this file, so a reset rebuilds
 * the count from them and picks a sequence that is still open.
 */
#include "puzzles/seq.h"

#include "puzzles/puzzle_frame.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "world/scene_walk.h"

picture* seq_imgs[10] = {};
picture* seq_panel_imgs[10] = {};
picture* seq_arrow_img = nullptr;
picture* seq_clue_img = nullptr;
int seq_dials[3] = {};
int seq_current = 1;
int seq_answer = 0;
int seq_solved_count = 0;
int seq_clue_on = 0;

static const int seq_goal = 4;

picture* seq_first_img() { return seq_imgs[0]; }

void seq_clear_states() {
    for (int s = 1; s <= seq_count; s++) seq_state[s] = 0;
}

void seq_load() {
    for (int d = 0; d <= 9; d++) {
        seq_imgs[d] = load_picture(data_dir + "images/seq/" + str(d) + ".png", PIC_MASKED | PIC_FILTERED);
        seq_panel_imgs[d] = load_picture(data_dir + "images/seq/panel/" + str(d) + ".png", PIC_MASKED | PIC_FILTERED);
        mid_handle(seq_panel_imgs[d]);
    }
    seq_arrow_img = load_picture(data_dir + "images/seq/arrow_glow.png", PIC_MASKED | PIC_FILTERED);
}

// Starts on the lowest-numbered sequence not yet answered; when all nine are answered, the marks
// are wiped and it starts again from 1. The count is taken after that step, so wiped marks give 0.
void seq_reset() {
    for (int& d : seq_dials) d = 0;
    seq_current = 0;
    for (int s = 1; s <= seq_count && !seq_current; s++)
        if (seq_state[s] == 0) seq_current = s;
    if (!seq_current) {
        seq_clear_states();
        seq_current = 1;
    }
    seq_solved_count = 0;
    for (int s = 1; s <= seq_count; s++) seq_solved_count += seq_state[s] == 1;
    if (seq_solved_count > seq_goal) seq_solved_count = seq_goal;
    seq_clue_on = 0;
}

// Walks round from the current number, 9 wrapping to 1, to the next open one: from 8 with 9 and 1
// answered it stops at 2. Arriving back at the start means no other sequence is open, so all marks
// are cleared and 1 is shown.
void seq_next_sequence() {
    int s = seq_current;
    for (int step = 1; step <= seq_count; step++) {
        s = s % seq_count + 1;
        if (seq_state[s] == 0) break;
    }
    if (s == seq_current) {
        seq_clear_states();
        seq_current = 1;
    } else {
        seq_current = s;
    }
    seq_clue_on = 0;
}

void seq_draw_number(int n, int position) {
    if (n < 0 || n >= 1000) return;
    float s = seq_term_scale[position];
    float x = float(seq_term_x[position] - 50), y = float(seq_term_y[position] - 85);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(0.5f);
    set_color(255, 255, 64);
    set_scale(s, s);
    auto w = [](int d) { return float(picture_width(seq_imgs[d])); };
    if (n < 10) {
        draw_picture(seq_imgs[n], x - s * w(n) / 2, y);
    } else if (n < 100) {
        draw_picture(seq_imgs[n / 10], x - s * w(n / 10), y);
        draw_picture(seq_imgs[n % 10], x, y);
    } else {
        int a = n / 100, b = n / 10 % 10, c = n % 10;
        // The middle digit is centred on x, so half its scaled width lies between x and each outer
        // digit: for 125 the 1 ends at x - h and the 5 begins at x + h.
        float h = s * w(b) / 2;
        draw_picture(seq_imgs[a], x - s * w(a) - h, y);
        draw_picture(seq_imgs[b], x - h, y);
        draw_picture(seq_imgs[c], x + h, y);
    }
    set_scale(1, 1);
    set_blend(blend);
    set_alpha(1);
    set_color(255, 255, 255);
}

void seq_draw_sequence() {
    for (int t = 1; t <= 5; t++) seq_draw_number(seq_table[seq_current][t], t);
    seq_answer = seq_table[seq_current][seq_terms];
}

int seq_dial_value() { return 100 * seq_dials[0] + 10 * seq_dials[1] + seq_dials[2]; }

void seq_draw_dials() {
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_color(255, 255, 64);
    set_alpha(0.8f);
    for (int i = 0; i <= 2; i++) draw_picture(seq_panel_imgs[seq_dials[i]], float(seq_dial_x + seq_dial_pitch * i), seq_dial_y);
    set_color(255, 255, 255);
    set_alpha(1);
    for (int j = 1; j <= seq_solved_count; j++)
        draw_picture(seq_arrow_img, float(seq_arrow_x + seq_arrow_pitch * (j - 1) - 30), float(seq_arrow_y - 30));
    set_blend(blend);
}

void seq_draw() {
    draw_picture(scene_img, 0, 0);
    seq_draw_sequence();
    seq_draw_dials();
    if (seq_clue_on) puzzle_step_clue("seq", seq_clue_img);
}

static int seq_in_box(const int b[4]) { return mouse_in_rect(b[0], b[1], b[2], b[3]); }

void seq_click() {
    for (int i = 0; i <= 2; i++) {
        int cx = seq_dial_x + seq_dial_pitch * i;
        if (mouse_in_rect(cx - seq_dial_half_w, seq_dial_y - seq_dial_half_h, cx + seq_dial_half_w,
                          seq_dial_y + seq_dial_half_h)) {
            seq_dials[i] = (seq_dials[i] + 1) % 10;
            return;
        }
    }
    if (seq_in_box(seq_next_box)) {
        seq_next_sequence();
    } else if (seq_in_box(seq_check_box)) {
        if (seq_dial_value() != seq_answer) {
            play_beep();
            return;
        }
        // An answered sequence stays on show until "next" is clicked, and must not be counted
        // twice.
        if (seq_state[seq_current] != 0) return;
        seq_state[seq_current] = 1;
        play_magic();
        seq_solved_count++;
        // Equality lets the fourth answer alone start the finale: a fifth raises the count to 5,
        // misses this test and is cut back to 4 below.
        if (seq_solved_count == seq_goal) {
            puzzle_solve_begin("seq");
            puzzle_start_clue("seq", seq_clue_img);
            seq_clue_on = 1;
        }
        if (seq_solved_count > seq_goal) seq_solved_count = seq_goal;
    }
}

void seq_frame() {
    if (!seq_imgs[0]) {
        seq_load();
        seq_reset();
    }
    seq_draw();
    if (puzzle_click_waiting()) {
        seq_click();
        left_click = 0;
    }
    puzzle_leave("seq");
}

// Nulling seq_imgs[0] makes the next seq_frame load the pictures and call seq_reset; seq_state is
// not touched here.
void seq_reset_state() {
    for (picture*& p : seq_imgs) p = nullptr;
    for (picture*& p : seq_panel_imgs) p = nullptr;
    seq_arrow_img = seq_clue_img = nullptr;
    for (int& d : seq_dials) d = 0;
    seq_current = 1;
    seq_answer = seq_solved_count = seq_clue_on = 0;
}
