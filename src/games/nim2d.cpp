/*
 * Runs a one-pile taking game, one pass at a time, between the player's clicks and the Wizard's
 * timed moves. nim2d_frame settles a pending lever drag, handles a click, checks for a win, lets
 * the Wizard act and then draws. nim2d_lever decides whose turn it is, and nim2d_remaining must
 * equal the number of visible slots, so both change together. A round starts with the lever
 * neutral, and the player picks who begins by dragging it.
 */
#include "games/nim2d.h"

#include <cstdlib>

#include "games/game_frame.h"
#include "shell/helpers.h"

rect_type nim2d_slots[22];
rect_type nim2d_levers[4];
rect_type nim2d_coins[5];
picture* nim2d_empty_img = nullptr;
int nim2d_lever = 2;
int nim2d_remaining = 0;
int nim2d_taken = 0;
int nim2d_over = 0;
int nim2d_wizard_busy = 0;
int nim2d_wizard_plan = 0;
int nim2d_last_ms = 0;
int nim2d_reward_started = 0;
int nim2d_drag = 0;
int nim2d_drag_x = 0;

// Built-in layout: 21 slot boxes, 3 lever boxes (x1, y1, x2, y2), 4 coin positions (x, y).
static const int nim2d_layout[] = {
    939, 138, 1002, 198,  822, 135, 899, 181,  662, 152, 786, 250,  822, 204, 919, 256,
    678, 261, 800, 318,   565, 231, 680, 345,  542, 140, 622, 200,  438, 108, 520, 195,
    344, 192, 440, 236,   429, 229, 521, 280,  241, 217, 350, 293,  135, 152, 255, 229,
    4, 172, 99, 220,      77, 275, 209, 333,   214, 291, 359, 394,  405, 324, 557, 396,
    30, 384, 197, 464,    337, 417, 520, 527,  546, 403, 761, 574,  253, 586, 484, 696,
    0, 536, 226, 684,
    813, 285, 856, 354,   883, 278, 932, 359,  953, 360, 1011, 424,
    812, 479,  857, 512,  846, 558,  813, 534,
};

// All three lever pictures are drawn at this one spot; the boxes in nim2d_levers serve only the
// hit test.
static const int nim2d_lever_x = 808, nim2d_lever_y = 278;

// Cuts the 21 piece pictures out of one full picture by drawing it to the screen and grabbing each
// box. The pointer d walks the table once, so the loops must read slots, levers and coins in the
// table's order.
void nim2d_load() {
    const int* d = nim2d_layout;
    picture* full = load_picture("images/nim2d/pieces.png");
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(full, 0, 0);
    for (int i = 1; i <= 21; i++) {
        rect_type& s = nim2d_slots[i];
        s.x1 = *d++; s.y1 = *d++; s.x2 = *d++; s.y2 = *d++;
        s.w = s.x2 - s.x1;
        s.h = s.y2 - s.y1;
        s.img = create_picture(s.w, s.h);
        grab_picture(s.img, s.x1, s.y1);
    }
    free_picture(full);
    for (int i = 1; i <= 3; i++) {
        rect_type& l = nim2d_levers[i];
        l.x1 = *d++; l.y1 = *d++; l.x2 = *d++; l.y2 = *d++;
        l.img = load_picture("images/nim2d/handle" + str(i) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    for (int i = 1; i <= 4; i++) {
        rect_type& c = nim2d_coins[i];
        c.x1 = *d++; c.y1 = *d++;
        c.img = load_picture("images/nim2d/gold" + str(i) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    nim2d_empty_img = load_picture("images/nim2d/empty.png");
    draw_picture(nim2d_empty_img, 0, 0);
    set_blend(blend);
    nim2d_reset();
}

void nim2d_reset() {
    // Until the first win a pile has 4 to 7 pieces, afterwards 4 to 21.
    int most = game_wins() == 0 ? 7 : 21;
    for (int i = 1; i <= 21; i++) nim2d_slots[i].visible = 0;
    int n = rand_int(4, most);
    nim2d_remaining = n;
    int filled = 0;
    // Random slots are drawn until n different ones are filled; a repeat is not counted. n never
    // exceeds 21, so there is always room.
    while (filled < n) {
        int s = rand_int(1, 21);
        if (!nim2d_slots[s].visible) {
            nim2d_slots[s].visible = 1;
            filled++;
        }
    }
    nim2d_lever = 2;
    game_new_round("nim2d", nim2d_reward_started);
    nim2d_taken = 0;
    nim2d_wizard_busy = 0;
    nim2d_over = 0;
    nim2d_drag = 0;
}

void nim2d_draw() {
    int blend = get_blend();
    set_blend(BLEND_SOLID);
    draw_picture(nim2d_empty_img, 0, 0);
    for (int i = 1; i <= 21; i++)
        if (nim2d_slots[i].visible) draw_picture(nim2d_slots[i].img, nim2d_slots[i].x1, nim2d_slots[i].y1);
    set_blend(BLEND_ALPHA);
    if (nim2d_lever >= 1 && nim2d_lever <= 3) draw_picture(nim2d_levers[nim2d_lever].img, nim2d_lever_x, nim2d_lever_y);
    int wins = game_wins();
    for (int i = 1; i <= 4 && i <= wins; i++) draw_picture(nim2d_coins[i].img, nim2d_coins[i].x1, nim2d_coins[i].y1);
    set_blend(blend);
}

static int nim2d_in_box(const rect_type& r) { return mouse_in_rect(r.x1, r.y1, r.x2, r.y2); }

std::string nim2d_hit_test() {
    // Empty slots are reported too; nim2d_click turns them down.
    for (int i = 1; i <= 21; i++)
        if (nim2d_in_box(nim2d_slots[i])) return "piece" + str(i);
    if (nim2d_lever == 3 && nim2d_in_box(nim2d_levers[3])) return "handle3";
    if (nim2d_lever == 2 && nim2d_in_box(nim2d_levers[2])) return "handle2";
    if (mouse_in_rect(824, 516, 848, 547)) return "button";
    return "";
}

void nim2d_click(const std::string& name) {
    if (nim2d_over && name != "button") return;
    if (left(name, 5) == "piece") {
        int n = to_int(mid(name, 6));
        if (nim2d_lever != 3) {
            play_beep();
            return;
        }
        if (n < 1 || n > 21 || !nim2d_slots[n].visible) return;
        play_ping();
        nim2d_slots[n].visible = 0;
        nim2d_remaining--;
        nim2d_taken++;
        // The third piece passes the turn by itself. When it was the last of the pile the lever
        // stays at 3, which is how nim2d_frame recognises the player's win.
        if (nim2d_remaining > 0 && nim2d_taken == 3) {
            nim2d_lever = 1;
            play_lever_forward();
        }
    } else if (name == "handle3") {
        if (nim2d_taken <= 0) {
            play_beep();
            return;
        }
        nim2d_lever = 1;
        play_lever_forward();
    } else if (name == "handle2") {
        // The press on the neutral lever: which way it goes is decided once
        // the mouse has moved, in a later pass (see nim2d_track_drag).
        nim2d_drag = 1;
        nim2d_drag_x = live_mouse_x();
    } else if (name == "handle2to1") {
        nim2d_lever = 1;
        play_lever_forward();
    } else if (name == "handle2to3") {
        nim2d_lever = 3;
        play_lever_back();
    } else if (name == "button") {
        play_click();
        nim2d_reset();
    }
}

void nim2d_track_drag() {
    if (!nim2d_drag) return;
    if (nim2d_lever != 2) {
        nim2d_drag = 0;
        return;
    }
    int dx = live_mouse_x() - nim2d_drag_x;
    // A shift of exactly 10 still waits; 11 to the left gives the Wizard the first move, 11 to the
    // right the player.
    if (std::abs(dx) <= 10) return;
    nim2d_drag = 0;
    nim2d_click(dx < 0 ? "handle2to1" : "handle2to3");
}

// Leaves a multiple of 4 where it can: 6 gives 2 and leaves 4. From 8 no such move exists, so any
// number from 1 to 3 will do, and it never exceeds the pile since a non-empty multiple of 4 is at
// least 4.
int nim2d_plan(int remaining) {
    int plan = remaining % 4;
    if (plan == 0) plan = rand_int(1, 3);
    return plan;
}

// Takes at most one piece per call. The first call of a turn fixes the plan, and later calls keep
// to it until nim2d_taken reaches it.
void nim2d_move() {
    int now = millisecs();
    if (!nim2d_wizard_busy) {
        nim2d_wizard_busy = 1;
        nim2d_taken = 0;
        nim2d_wizard_plan = nim2d_plan(nim2d_remaining);
        nim2d_last_ms = now - 1;
    }
    if (!game_step_due(now, nim2d_last_ms, game_rules("nim2d").wizard_ms)) return;
    int s = rand_int(1, 21);
    int misses = 0;
    while (!nim2d_slots[s].visible) {
        // A turn without any visible piece ends in an error instead of an endless loop.
        if (++misses > 1000) fatal_error("failure in nim2d_move()");
        s = rand_int(1, 21);
    }
    nim2d_slots[s].visible = 0;
    nim2d_remaining--;
    play_ping();
    nim2d_taken++;
    if (nim2d_taken >= nim2d_wizard_plan) {
        play_lever_back();
        nim2d_wizard_busy = 0;
        if (nim2d_remaining <= 0) {
            nim2d_lever = 2;
            game_player_lost();
            nim2d_over = 1;
        } else {
            nim2d_lever = 3;
            // The counter is shared by both sides, so the player's turn must start from 0.
            nim2d_taken = 0;
        }
    }
    nim2d_last_ms = now;
}

void nim2d_frame() {
    game_lazy_load("nim2d", nim2d_empty_img != nullptr, nim2d_load, nullptr);
    game_check_mastery(nim2d_reward_started, nim2d_draw);
    nim2d_track_drag();
    if (game_take_click("nim2d", nim2d_lever == 1)) nim2d_click(nim2d_hit_test());
    // The Wizard's last piece sets the lever to 2, so 3 means the player emptied the pile. Going
    // to neutral keeps the win from counting again in the next pass.
    if (nim2d_remaining == 0 && nim2d_lever == 3) {
        nim2d_lever = 2;
        play_lever_forward();
        game_player_won();
        nim2d_over = 1;
    }
    game_wizard_pointer("nim2d", nim2d_lever == 1);
    if (nim2d_lever == 1) nim2d_move();
    nim2d_draw();
    if (game_check_leave("nim2d")) nim2d_drag = 0;
}

void nim2d_reset_state() {
    for (auto& r : nim2d_slots) r = rect_type{};
    for (auto& r : nim2d_levers) r = rect_type{};
    for (auto& r : nim2d_coins) r = rect_type{};
    // Null again, so nim2d_frame sees the pictures as not loaded.
    nim2d_empty_img = nullptr;
    nim2d_lever = 2;
    nim2d_remaining = nim2d_taken = nim2d_over = 0;
    nim2d_wizard_busy = nim2d_wizard_plan = nim2d_last_ms = 0;
    nim2d_reward_started = 0;
    nim2d_drag = nim2d_drag_x = 0;
}
