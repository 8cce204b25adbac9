/*
 * Plays three-heap Nim, where a turn takes pieces from a single heap and whoever takes the last
 * piece of all wins. Each pass of nim3d_frame settles the lever drag, handles a click, checks for
 * a win, runs the Wizard's timed move and draws. nim3d_lever says whose turn it is, and
 * nim3d_heaps must match the visible slots of each heap, so both change together. Three empty
 * heaps mark the end of a round.
 */
#include "games/nim3d.h"

#include <cstdlib>

#include "games/game_frame.h"
#include "shell/helpers.h"

rect_type nim3d_slots[22];
rect_type nim3d_levers[4];
rect_type nim3d_coins[5];
picture* nim3d_empty_img = nullptr;
// 1 the Wizard's turn, 2 neutral, 3 the player's turn.
int nim3d_lever = 2;
// Pieces left in heaps 1 to 3; index 0 is unused.
int nim3d_heaps[4];
// The heap the player has taken from in this turn, 0 for none yet.
int nim3d_player_heap = 0;
// Set while a Wizard's turn is under way, so that its plan is made only once.
int nim3d_wizard_busy = 0;
int nim3d_wizard_plan = 0;
int nim3d_wizard_heap = 0;
int nim3d_wizard_taken = 0;
int nim3d_last_ms = 0;
int nim3d_reward_started = 0;
int nim3d_drag = 0;
int nim3d_drag_x = 0;

// Built-in layout: 21 slot boxes, 3 lever boxes, 4 coin boxes (x1, y1, x2, y2).
static const int nim3d_layout[] = {
    71, 0, 281, 151,     314, 80, 445, 210,   435, 6, 532, 92,     890, 112, 1023, 282,
    761, 275, 857, 354,  148, 160, 273, 310,  159, 344, 321, 511,  33, 141, 116, 227,
    651, 104, 804, 277,  875, 20, 951, 107,   604, 344, 775, 536,  212, 543, 385, 767,
    9, 503, 157, 675,    487, 227, 592, 331,  465, 112, 543, 196,  574, 18, 649, 94,
    301, 214, 380, 282,  0, 252, 132, 422,    526, 565, 699, 711,  374, 372, 557, 586,
    713, 0, 843, 92,
    820, 365, 882, 511,  881, 335, 934, 511,  928, 405, 1020, 542,
    840, 548, 872, 582,  871, 607, 904, 642,  840, 638, 869, 670,  812, 579, 839, 612,
};

// Seven slots in a row make a heap: 1 to 7 are heap 1, slot 8 gives 7 / 7 + 1 = 2, slot 21 gives
// 20 / 7 + 1 = 3.
static int nim3d_heap_of(int slot) { return (slot - 1) / 7 + 1; }

void nim3d_load() {
    const int* d = nim3d_layout;
    picture* full = load_picture("images/nim3d/pieces.png");
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(full, 0, 0);
    for (int i = 1; i <= 21; i++) {
        rect_type& s = nim3d_slots[i];
        s.x1 = *d++; s.y1 = *d++; s.x2 = *d++; s.y2 = *d++;
        s.w = s.x2 - s.x1;
        s.h = s.y2 - s.y1;
        s.heap = nim3d_heap_of(i);
        s.img = create_picture(s.w, s.h);
        grab_picture(s.img, s.x1, s.y1);
    }
    free_picture(full);
    for (int i = 1; i <= 3; i++) {
        rect_type& l = nim3d_levers[i];
        l.x1 = *d++; l.y1 = *d++; l.x2 = *d++; l.y2 = *d++;
        l.img = load_picture("images/nim3d/handle" + str(i) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    for (int i = 1; i <= 4; i++) {
        rect_type& c = nim3d_coins[i];
        c.x1 = *d++; c.y1 = *d++; c.x2 = *d++; c.y2 = *d++;
        c.img = load_picture("images/nim3d/gold" + str(i) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    nim3d_empty_img = load_picture("images/nim3d/empty.png");
    draw_picture(nim3d_empty_img, 0, 0);
    set_blend(blend);
    nim3d_reset();
}

void nim3d_reset() {
    int* h = nim3d_heaps;
    // Each slot is filled by the toss of a coin, and the whole deal is repeated until no heap is
    // empty and no two are equal. A zero sum such as 1, 2, 3 is allowed, so it can pay to let the
    // Wizard begin.
    do {
        h[1] = h[2] = h[3] = 0;
        for (int i = 1; i <= 21; i++) {
            rect_type& s = nim3d_slots[i];
            s.heap = nim3d_heap_of(i);
            s.visible = 0;
            if (rand_int(1, 2) == 1) {
                s.visible = 1;
                h[s.heap]++;
            }
        }
    } while (h[1] == 0 || h[2] == 0 || h[3] == 0 || h[1] == h[2] || h[2] == h[3] || h[3] == h[1]);
    nim3d_lever = 2;
    nim3d_player_heap = 0;
    game_new_round("nim3d", nim3d_reward_started);
    nim3d_wizard_taken = 0;
    nim3d_wizard_busy = 0;
    nim3d_drag = 0;
}

void nim3d_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(nim3d_empty_img, 0, 0);
    for (int i = 1; i <= 21; i++)
        if (nim3d_slots[i].visible) draw_picture(nim3d_slots[i].img, nim3d_slots[i].x1, nim3d_slots[i].y1);
    set_blend(BLEND_ALPHA);
    if (nim3d_lever >= 1 && nim3d_lever <= 3) {
        const rect_type& l = nim3d_levers[nim3d_lever];
        draw_picture(l.img, l.x1, l.y1);
    }
    int wins = game_wins();
    for (int i = 1; i <= 4 && i <= wins; i++) draw_picture(nim3d_coins[i].img, nim3d_coins[i].x1, nim3d_coins[i].y1);
    set_blend(blend);
}

static int nim3d_in_box(const rect_type& r) { return mouse_in_rect(r.x1, r.y1, r.x2, r.y2); }

std::string nim3d_hit_test() {
    for (int i = 1; i <= 21; i++)
        if (nim3d_in_box(nim3d_slots[i])) return "piece" + str(i);
    if (nim3d_lever == 3 && nim3d_in_box(nim3d_levers[3])) return "handle3";
    if (nim3d_lever == 2 && nim3d_in_box(nim3d_levers[2])) return "handle2";
    if (mouse_in_rect(829, 583, 877, 639)) return "button";
    return "";
}

int nim3d_all_heaps_empty() { return nim3d_heaps[1] == 0 && nim3d_heaps[2] == 0 && nim3d_heaps[3] == 0; }

// Heaps hold at most seven pieces, so three bits are enough: 3, 5 and 6 are 011, 101 and 110,
// which cancel to 0.
int nim3d_sum_is_zero(int a, int b, int c) {
    // Every one of the three lowest bits is set in an even number of heaps.
    return ((a ^ b ^ c) & 7) == 0;
}

int nim3d_nim_sum_is_zero() { return nim3d_sum_is_zero(nim3d_heaps[1], nim3d_heaps[2], nim3d_heaps[3]); }

// Finds a move that leaves a zero sum by trying each cut of each heap on a copy. For 1, 4, 6 no
// cut of the first two works; 6 cut to 5 gives 1 ^ 4 ^ 5 = 0, so heap is 3 and count is 1. From a
// zero sum no such move exists, and count is 0 only when all heaps are empty.
void nim3d_plan(const int heaps[4], int& heap, int& count) {
    int h[4] = {0, heaps[1], heaps[2], heaps[3]};
    if (nim3d_sum_is_zero(h[1], h[2], h[3])) {
        // A losing position: take a random number from the first of the largest heaps.
        int largest = 1;
        for (int i = 2; i <= 3; i++)
            if (h[i] > h[largest]) largest = i;
        heap = largest;
        count = h[largest] > 0 ? rand_int(1, h[largest]) : 0;
        return;
    }
    for (int i = 1; i <= 3; i++) {
        int keep = h[i];
        for (int k = 1; k <= keep; k++) {
            h[i] = keep - k;
            if (nim3d_sum_is_zero(h[1], h[2], h[3])) {
                heap = i;
                count = k;
                return;
            }
        }
        // Put the heap back to its full size before the next one is tried.
        h[i] = keep;
    }
    heap = 0;
    count = 0;
}

void nim3d_click(const std::string& name) {
    if (nim3d_all_heaps_empty() && name != "button") return;
    if (left(name, 5) == "piece") {
        int n = to_int(mid(name, 6));
        if (nim3d_lever != 3) {
            play_beep();
            return;
        }
        if (n < 1 || n > 21 || !nim3d_slots[n].visible) return;
        int heap = nim3d_slots[n].heap;
        if (nim3d_player_heap != 0 && nim3d_player_heap != heap) {
            play_beep();
            return;
        }
        nim3d_slots[n].visible = 0;
        nim3d_player_heap = heap;
        nim3d_heaps[heap]--;
        play_ping();
        // An emptied heap ends the turn, as no other may be touched. After the very last piece the
        // lever stays at 3, which nim3d_frame takes as the player's win.
        if (nim3d_heaps[heap] == 0 && !nim3d_all_heaps_empty()) {
            nim3d_lever = 1;
            play_lever_forward();
        }
    } else if (name == "handle3") {
        // Still 0 when nothing has been taken, and such a turn cannot be passed.
        if (nim3d_player_heap <= 0) {
            play_beep();
            return;
        }
        nim3d_lever = 1;
        play_lever_forward();
    } else if (name == "handle2") {
        nim3d_drag = 1;
        nim3d_drag_x = live_mouse_x();
    } else if (name == "handle2to1") {
        nim3d_lever = 1;
        play_lever_forward();
    } else if (name == "handle2to3") {
        nim3d_lever = 3;
        play_lever_back();
    } else if (name == "button") {
        play_click();
        nim3d_reset();
    }
}

void nim3d_track_drag() {
    if (!nim3d_drag) return;
    if (nim3d_lever != 2) {
        nim3d_drag = 0;
        return;
    }
    int dx = live_mouse_x() - nim3d_drag_x;
    // Exactly 10 pixels still waits; a longer pull to the left lets the Wizard begin, to the right
    // the player.
    if (std::abs(dx) <= 10) return;
    nim3d_drag = 0;
    nim3d_click(dx < 0 ? "handle2to1" : "handle2to3");
}

// Takes at most one piece per call, so the Wizard's move can spread over several passes. Heap and
// count are planned at the start of the turn and not recomputed as pieces go.
void nim3d_move() {
    int now = millisecs();
    if (!nim3d_wizard_busy) {
        nim3d_wizard_busy = 1;
        nim3d_wizard_taken = 0;
        nim3d_plan(nim3d_heaps, nim3d_wizard_heap, nim3d_wizard_plan);
        nim3d_last_ms = now - 1;
    }
    if (!game_step_due(now, nim3d_last_ms, game_rules("nim3d").wizard_ms)) return;
    int s = rand_int(1, 21);
    int misses = 0;
    // Any visible piece of the planned heap will do; too many misses stop the program instead of
    // looping on.
    while (!(nim3d_slots[s].visible && nim3d_slots[s].heap == nim3d_wizard_heap)) {
        if (++misses > 1000) fatal_error("failure in nim3d_move()");
        s = rand_int(1, 21);
    }
    nim3d_slots[s].visible = 0;
    nim3d_heaps[nim3d_wizard_heap]--;
    play_ping();
    nim3d_wizard_taken++;
    if (nim3d_wizard_taken >= nim3d_wizard_plan) {
        play_lever_back();
        nim3d_wizard_busy = 0;
        // Frees the player to choose any heap in the coming turn.
        nim3d_player_heap = 0;
        if (nim3d_all_heaps_empty()) {
            nim3d_lever = 2;
            game_player_lost();
        } else {
            nim3d_lever = 3;
        }
    }
    nim3d_last_ms = now;
}

void nim3d_frame() {
    game_lazy_load("nim3d", nim3d_empty_img != nullptr, nim3d_load, nullptr);
    game_check_mastery(nim3d_reward_started, nim3d_draw);
    nim3d_track_drag();
    if (game_take_click("nim3d", nim3d_lever == 1)) nim3d_click(nim3d_hit_test());
    // Checked after the click and before the Wizard's move. Lever at 3 means the player took the
    // last piece; setting it to 2 keeps the win from counting twice.
    if (nim3d_all_heaps_empty() && nim3d_lever == 3) {
        nim3d_lever = 2;
        play_lever_forward();
        game_player_won();
    }
    game_wizard_pointer("nim3d", nim3d_lever == 1);
    if (nim3d_lever == 1) nim3d_move();
    nim3d_draw();
    if (game_check_leave("nim3d")) nim3d_drag = 0;
}

void nim3d_reset_state() {
    for (auto& r : nim3d_slots) r = rect_type{};
    for (auto& r : nim3d_levers) r = rect_type{};
    for (auto& r : nim3d_coins) r = rect_type{};
    // Null again, so nim3d_frame sees the pictures as not loaded.
    nim3d_empty_img = nullptr;
    nim3d_lever = 2;
    for (int& h : nim3d_heaps) h = 0;
    nim3d_player_heap = nim3d_wizard_busy = nim3d_wizard_plan = 0;
    nim3d_wizard_heap = nim3d_wizard_taken = nim3d_last_ms = 0;
    nim3d_reward_started = 0;
    nim3d_drag = nim3d_drag_x = 0;
}
