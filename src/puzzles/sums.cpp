/*
 * Runs the sums board from loading its pictures to the hand-over once all targets are lit. Each
 * frame draws first and handles a waiting click afterwards, so what a click changes shows on the
 * following frame. A click cycles one slot, clears the row or starts a try; a try turns the slots
 * into two working lists, which the evaluation shrinks in place until one value is left. The
 * visible flags of the targets say what is lit, and sums_found is rewritten from them after each
 * hit.
 */
#include "puzzles/sums.h"

#include "puzzles/puzzle_frame.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "world/scene_walk.h"
#include "world/title.h"

img_type sums_targets[sums_target_count];
img_type sums_slot_looks[sums_slot_count][sums_target_count];
int sums_slots[sums_slot_count] = {0, 0, 0, 0, 0, 0, 0};
rect_type sums_try_button;
std::string sums_message;
// Both working lists count from 1, leaving entry 0 unused: operator p stands between values p and
// p + 1.
float sums_values[5] = {0, 0, 0, 0, 0};
std::string sums_operators[4];
int sums_ops_left = 0;
picture* sums_bgd_img = nullptr;

static const char* const sums_operator_names[4] = {"+", "-", "x", "/"};

static int sums_is_digit_slot(int k) { return k % 2 == 0; }

// Cuts each rectangle of a picture drawn at (0, 0) on the back buffer into
// a masked, filtered look.
static void sums_cut(const std::string& path, img_type* looks, const int (*rects)[4], int count) {
    picture* whole = load_picture(data_dir + path);
    set_clear_color(0, 0, 0);
    cls();
    draw_picture(whole, 0, 0);
    for (int i = 0; i < count; i++) {
        const int* r = rects[i];
        looks[i].img = create_picture(r[2] - r[0], r[3] - r[1], 1, PIC_MASKED | PIC_FILTERED);
        grab_picture(looks[i].img, r[0], r[1]);
        looks[i].x = r[0];
        looks[i].y = r[1];
    }
    free_picture(whole);
}

// valid is tested before the character, so a malformed string is never indexed.
void sums_light_from_found() {
    int valid = progress_valid_sums_found(sums_found);
    for (int t = 0; t < sums_target_count; t++) sums_targets[t].visible = valid && sums_found[t] == '1';
}

void sums_load() {
    sums_bgd_img = load_picture(data_dir + "images/sums/bgd.png");
    // The cuts paint over the back buffer, so loading has to come before sums_draw in the frame.
    // The caller's blend mode is put back afterwards.
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    sums_cut("images/sums/white.png", sums_targets, sums_target_rects, sums_target_count);
    for (int s = 0; s < sums_target_count; s++) {
        img_type looks[sums_slot_count];
        sums_cut("images/sums/c" + str(s) + ".png", looks, sums_slot_rects, sums_slot_count);
        // One picture shows all seven slots in the same state, so its cuts are spread over the
        // slots: cut 3 of c5.png becomes sums_slot_looks[3][5].
        for (int k = 0; k < sums_slot_count; k++) sums_slot_looks[k][s] = looks[k];
    }
    set_blend(blend);
    sums_try_button.img = load_picture(data_dir + "images/sums/try.png");
    sums_try_button.x1 = sums_try_box[0];
    sums_try_button.y1 = sums_try_box[1];
    sums_try_button.x2 = sums_try_box[2];
    sums_try_button.y2 = sums_try_box[3];
    sums_light_from_found();
}

void sums_clear() {
    for (int& s : sums_slots) s = 0;
    sums_message = "";
}

void sums_reset() {
    for (img_type& t : sums_targets) t.visible = 0;
    sums_found = "00000000";
    sums_clear();
}

int sums_is_solved() {
    for (const img_type& t : sums_targets)
        if (!t.visible) return 0;
    return 1;
}

void sums_store_found() {
    std::string f;
    for (const img_type& t : sums_targets) f += t.visible ? "1" : "0";
    sums_found = f;
}

int sums_all_slots_set() {
    for (int s : sums_slots)
        if (s % 2 == 0) return 0;
    return 1;
}

// Neighbouring boxes overlap and the lower slot wins: slot 2 reaches x 305 and slot 3 starts at
// 302, so a click at board x 303 within both heights goes to slot 2.
int sums_slot_at_mouse() {
    for (int k = 0; k < sums_slot_count; k++) {
        const int* r = sums_slot_rects[k];
        if (mouse_in_rect(r[0] + sums_slots_x0, r[1] + sums_slots_y0, r[2] + sums_slots_x0, r[3] + sums_slots_y0))
            return k;
    }
    return -1;
}

// Moves a slot one state on, from 7 back to 0. A digit or operator already used by another slot of
// the same kind is passed over to the empty state after it: with slot 2 on 1, slot 0 goes from 0
// to 2, and its next click gives 3. This keeps every digit and operator unique in the row.
void sums_cycle_slot(int k) {
    if (k < 0 || k >= sums_slot_count) return;
    int s = sums_slots[k] == 7 ? 0 : sums_slots[k] + 1;
    if (s % 2 == 1) {
        for (int j = sums_is_digit_slot(k) ? 0 : 1; j < sums_slot_count; j += 2)
            if (j != k && sums_slots[j] == s) {
                s = s == 7 ? 0 : s + 1;
                break;
            }
    }
    sums_slots[k] = s;
}

// Closes the lists up over value p + 1 and operator p.
static void sums_close_up(int p) {
    // With values 1, 2, 3, 4 and p = 1 the list becomes 1, 3, 4; the old last entries stay behind,
    // and only sums_ops_left tells how much of the lists still counts.
    for (int i = p + 1; i < 4; i++) sums_values[i] = sums_values[i + 1];
    for (int i = p; i < 3; i++) sums_operators[i] = sums_operators[i + 1];
    sums_ops_left--;
}

// Leaves the lists and the count alone when operator p is + or -; sums_evaluate takes the
// unchanged count as its sign to move on.
void sums_apply_muldiv(int p) {
    if (p < 1 || p > sums_ops_left) return;
    if (sums_operators[p] == "x")
        sums_values[p] = sums_values[p] * sums_values[p + 1];
    else if (sums_operators[p] == "/")
        sums_values[p] = sums_values[p] / sums_values[p + 1];
    else
        return;
    sums_close_up(p);
}

void sums_apply_addsub(int p) {
    if (p < 1 || p > sums_ops_left) return;
    if (sums_operators[p] == "+")
        sums_values[p] = sums_values[p] + sums_values[p + 1];
    else if (sums_operators[p] == "-")
        sums_values[p] = sums_values[p] - sums_values[p + 1];
    // Closes up whatever the operator was, so each call from sums_evaluate lowers the count and
    // its loop ends.
    sums_close_up(p);
}

// Takes x and / from left to right, then + and - from the front. After a reduction p stays,
// because the next operator has moved into its place. For 4 - 3 x 2 / 1: p = 1 is passed, at p = 2
// the list becomes 4 - 6 / 1 and then 4 - 6, and the last loop gives -2.
float sums_evaluate() {
    sums_ops_left = 3;
    int p = 1;
    for (int i = 0; i < 3; i++) {
        int before = sums_ops_left;
        sums_apply_muldiv(p);
        if (sums_ops_left == before) p++;
    }
    while (sums_ops_left > 0) sums_apply_addsub(1);
    return sums_values[1];
}

// Needs an odd state in every slot, which sums_click checks first. States 1, 3, 5, 7 become digits
// 1 to 4 or operator names 0 to 3. A divisor is always an untouched digit, so it is never zero.
void sums_try() {
    int nv = 0, no = 0;
    for (int k = 0; k < sums_slot_count; k++) {
        int s = sums_slots[k];
        if (sums_is_digit_slot(k))
            sums_values[++nv] = float((s + 1) / 2);
        else
            sums_operators[++no] = sums_operator_names[(s - 1) / 2];
    }
    float r = sums_evaluate();
    int n = trunc_int(r);
    // A fraction differs from its whole part and is only shown: 1.5 against 1. Whole results
    // outside 0..7 are shown too, such as 13 for 4 x 3 + 2 - 1.
    if (r != float(n)) {
        sums_message = format_2dp(r);
    } else if (n >= 0 && n <= 7) {
        // The sound plays only for a target that was still dark.
        if (!sums_targets[n].visible) play_magic();
        sums_targets[n].visible = 1;
        sums_store_found();
        sums_message = "";
    } else {
        sums_message = str(n);
    }
}

void sums_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(sums_bgd_img, 0, 0);
    set_blend(BLEND_MASK);
    for (const img_type& t : sums_targets)
        if (t.visible) draw_picture(t.img, float(t.x + sums_targets_x0), float(t.y + sums_targets_y0));
    for (int k = 0; k < sums_slot_count; k++) {
        const img_type& look = sums_slot_looks[k][sums_slots[k] & 7];
        draw_picture(look.img, float(look.x + sums_slots_x0), float(look.y + sums_slots_y0));
    }
    set_blend(BLEND_SOLID);
    // The same condition guards the button in sums_click, so it can be pressed only when it is
    // drawn.
    if (sums_all_slots_set()) draw_picture(sums_try_button.img, float(sums_try_box[0]), float(sums_try_box[1]));
    if (!sums_message.empty()) {
        set_blend(BLEND_ALPHA);
        set_alpha(0.5f);
        set_rotation(-4.4f);
        set_font(font_number);
        draw_text_at(sums_message, float(sums_message_x), float(sums_message_y), 1, 1);
        set_font(font_main);
        set_rotation(0);
        set_alpha(1);
    }
    set_blend(blend);
}

void sums_click() {
    int k = sums_slot_at_mouse();
    if (k != -1) {
        // Each branch uses up the click, so the tests below cannot act on it as well.
        left_click = 0;
        sums_cycle_slot(k);
    }
    if (left_click && mouse_in_rect(sums_clear_box[0], sums_clear_box[1], sums_clear_box[2], sums_clear_box[3])) {
        sums_clear();
        left_click = 0;
    }
    if (left_click && sums_all_slots_set() &&
        mouse_in_rect(sums_try_box[0], sums_try_box[1], sums_try_box[2], sums_try_box[3])) {
        sums_try();
        left_click = 0;
    }
}

void sums_frame() {
    if (!sums_bgd_img) sums_load();   // no reset: the lit targets come from the progress file
    sums_draw();
    if (puzzle_click_waiting()) {
        // A shown result lasts until the next click, wherever that lands; sums_click may then set
        // a new one.
        sums_message = "";
        sums_click();
        // No finale guard: every click on the solved board leads into the game again.
        if (sums_is_solved()) {
            puzzle_solve_begin("sums");
            fn_crossfade_frame();
        }
    }
    if (right_click) {
        play_effect("number_box", "wav");
        puzzle_leave("sums");
    }
}

// The null background makes the next sums_frame load everything again. sums_found is not touched
// here.
void sums_reset_state() {
    for (img_type& t : sums_targets) t = img_type{};
    for (auto& row : sums_slot_looks)
        for (img_type& look : row) look = img_type{};
    for (int& s : sums_slots) s = 0;
    sums_try_button = rect_type{};
    sums_message.clear();
    for (float& v : sums_values) v = 0;
    for (std::string& o : sums_operators) o.clear();
    sums_ops_left = 0;
    sums_bgd_img = nullptr;
}
