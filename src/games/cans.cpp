/*
 * Plays a race to a total of exactly 27, in which the player and the Wizard take cans of value 1
 * to 5 in turn. cans_state passes control: 2 lets cans_wizard_move act after its delay, 1 lets a
 * click take a can, and 0 means the round is over. Both sides go through cans_take, which adds to
 * the shared cans_total, and each then judges that total from its own side. The openings the
 * player has beaten outlast the round and steer the Wizard's next first can.
 */
#include "games/cans.h"

#include "games/cans_layout.h"
#include "games/game_frame.h"
#include "shell/fades.h"
#include "shell/helpers.h"

can_type cans_list[21];
int cans_total = 0;
int cans_state = 0;
int cans_last_ms = 0;
int cans_opening = 0;
int cans_last_can = 0;
int cans_spilled = 0;
std::string cans_beaten_openings;
img_type cans_markers[5];
picture* cans_bgd_img = nullptr;
picture* cans_full_img = nullptr;
picture* cans_spill_img = nullptr;
picture* cans_water_imgs[28];
int cans_reward_started = 0;

// Cuts the box of a full-screen picture into a picture of its own. Only the
// box is drawn before it is grabbed: the rest of the screen is redrawn anyway.
static picture* cans_cut(picture* full, int x1, int y1, int x2, int y2) {
    // The pixels travel by way of the screen, so the caller must set BLEND_SOLID first, or what is
    // already there could mix in.
    picture* p = create_picture(x2 - x1, y2 - y1);
    draw_picture_rect(full, x1, y1, x1, y1, x2 - x1, y2 - y1);
    grab_picture(p, x1, y1);
    return p;
}

int cans_load_fade_step() {
    scene_draw_image();
    scene_draw_overlay();
    if (fadein_step()) return 1;
    flip();
    return 0;
}

void cans_load() {
    if (scene != 38) go_to_scene(38);
    cans_full_img = load_picture("images/cans/full.png");
    cans_spill_img = load_picture("images/cans/spill.png");
    start_fadein(cans_full_img, cans_full_x, cans_full_y, 5);
    cans_bgd_img = nullptr;   // the sentinel is set last, below
    picture* bgd = load_picture("images/cans/bgd.png");
    picture* empty = load_picture("images/cans/empty.png");
    picture* red = load_picture("images/cans/red.png");
    int blend = get_blend();
    // A fade step before each can keeps the fade moving during the work. The blend is put back on
    // each pass because the next step draws the scene.
    for (int k = 1; k <= cans_count; k++) {
        cans_load_fade_step();
        can_type& c = cans_list[k];
        c.x1 = cans_boxes[k][0]; c.y1 = cans_boxes[k][1];
        c.x2 = cans_boxes[k][2]; c.y2 = cans_boxes[k][3];
        c.can = cans_value_of(k);
        set_blend(BLEND_SOLID);
        c.empty = cans_cut(empty, c.x1, c.y1, c.x2, c.y2);
        c.red = cans_cut(red, c.x1, c.y1, c.x2, c.y2);
        set_blend(blend);
    }
    free_picture(empty);
    free_picture(red);
    picture* strip = load_picture("images/cans/score.png");
    set_blend(BLEND_SOLID);
    // The marker boxes are screen coordinates, so the strip must lie at its own place before the
    // cut: marker 1 begins at x = 289, 4 pixels into a strip drawn at 285.
    draw_picture(strip, cans_score_x, cans_score_y);
    for (int i = 1; i <= 4; i++) {
        img_type& m = cans_markers[i];
        const int* b = cans_marker_boxes[i];
        m.img = create_picture(b[2] - b[0], b[3] - b[1]);
        grab_picture(m.img, b[0], b[1]);
        m.x = b[0];
        m.y = b[1];
        m.visible = 0;
    }
    set_blend(blend);
    free_picture(strip);
    for (int n = 1; n <= cans_goal; n++) {
        cans_load_fade_step();
        cans_water_imgs[n] = load_picture("images/cans/" + str(n) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    cans_beaten_openings = "";
    // Each step waits out the fade's 5 ms interval, so the loop does not spin
    // while the fade finishes.
    while (!cans_load_fade_step()) delay(6);
    cans_bgd_img = bgd;
    draw_picture(cans_bgd_img, 0, 0);
}

void cans_reset() {
    cans_total = 0;
    for (int k = 1; k <= cans_count; k++) cans_list[k].visible = 0;
    cans_state = 2;
    cans_last_ms = millisecs();
    cans_spilled = 0;
    game_new_round("cans", cans_reward_started);
}

void cans_draw() {
    draw_picture(cans_bgd_img, 0, 0);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    // Water pictures exist for 1 to 27 only: a total of 0 draws none, and 30 draws picture 27 with
    // the spill added.
    if (cans_total > 0) draw_picture(cans_water_imgs[cans_total < cans_goal ? cans_total : cans_goal], cans_water_x, cans_water_y);
    if (cans_total > cans_goal) draw_picture(cans_spill_img, cans_spill_x, cans_spill_y);
    set_blend(BLEND_SOLID);
    for (int k = 1; k <= cans_count; k++) {
        const can_type& c = cans_list[k];
        if (c.visible) draw_picture(k == cans_last_can ? c.red : c.empty, c.x1, c.y1);
    }
    set_blend(BLEND_ALPHA);
    int wins = game_wins();
    for (int i = 1; i <= 4 && i <= wins; i++) draw_picture(cans_markers[i].img, cans_markers[i].x, cans_markers[i].y);
    set_blend(blend);
}

// Neighbouring boxes can overlap, and the lower number wins: a mouse at (630, 389) lies in cans 1
// and 2 and gives 1.
int cans_can_under_mouse() {
    for (int k = 1; k <= cans_count; k++) {
        const can_type& c = cans_list[k];
        if (mouse_in_rect(c.x1, c.y1, c.x2, c.y2)) return k;
    }
    return 0;
}

int cans_hit_test() {
    int k = cans_can_under_mouse();
    if (k && cans_list[k].visible) {
        play_beep();
        return 0;
    }
    return k;
}

// Can k is taken by either side: used, drawn red, its value added.
static void cans_take(int k) {
    cans_list[k].visible = 1;
    cans_last_can = k;
    cans_total += cans_list[k].can;
}

void cans_player_take(int n) {
    if (n < 1 || n > cans_count || cans_state != 1 || cans_list[n].visible) return;
    cans_take(n);
    if (cans_total == cans_goal) {
        cans_player_wins();
    } else if (cans_total > cans_goal) {
        game_player_lost();
        cans_state = 0;
    } else {
        cans_state = 2;
        cans_last_ms = millisecs();
    }
}

void cans_player_wins() {
    game_player_won();
    cans_state = 0;
    std::string digit = str(cans_opening);
    // Each digit is stored once, because cans_choose_can takes a length of 5 to mean that every
    // opening has been beaten.
    if (instr(cans_beaten_openings, digit) == 0) cans_beaten_openings += digit;
}

int cans_random_can_of_value(int v) {
    int free_cans[cans_count + 1];
    int n = 0;
    for (int k = 1; k <= cans_count; k++)
        if (!cans_list[k].visible && cans_list[k].can == v) free_cans[++n] = k;
    if (n == 0) return 0;
    return free_cans[rand_int(1, n)];
}

std::string cans_shuffle_text(const std::string& text) {
    std::string s = text;
    int n = int(s.size());
    if (n == 0) return s;
    for (int i = 1; i <= 2 * n; i++) {
        int a = rand_int(1, n) - 1, b = rand_int(1, n) - 1;
        std::swap(s[a], s[b]);
    }
    return s;
}

int cans_choose_can() {
    int can = 0;
    if (cans_total == 0) {
        int v;
        // With all five openings beaten, the loop below would never end, so any value is allowed
        // again.
        if (cans_beaten_openings.size() >= 5) {
            v = rand_int(1, 5);
        } else {
            do v = rand_int(1, 5);
            while (instr(cans_beaten_openings, str(v)) != 0);
        }
        cans_opening = v;
        can = cans_random_can_of_value(v);
    }
    if (!can) {
        // The key totals six apart: whoever stands on one can always answer
        // the other's can with the rest of six.
        static const int keys[] = {3, 9, 15, 21, 27, 33};
        for (int t : keys) {
            // Picks the can that lands on the next key: at 10 the key is 15 and a 5 is wanted. On
            // a key such as 9 no t passes both comparisons, so the choice falls to the steps
            // below, as it does when the wanted value is used up.
            if (t - 6 < cans_total && cans_total < t) {
                can = cans_random_can_of_value(t - cans_total);
                break;
            }
        }
    }
    // After an opening of 2, this tries another 2 and then a 4, the rest of six.
    if (!can && cans_opening < 4) {
        can = cans_random_can_of_value(cans_opening);
        if (!can) can = cans_random_can_of_value(6 - cans_opening);
    }
    if (!can) {
        std::string order = cans_shuffle_text("12345");
        int over = 0;
        for (char ch : order) {
            int v = ch - '0';
            int k = cans_random_can_of_value(v);
            if (!k) continue;
            if (cans_total + v <= cans_goal) {
                can = k;
                break;
            }
            // Remembered as a last resort, for when every free value would pass 27.
            over = k;
        }
        if (!can) can = over;
    }
    return can;
}

void cans_wizard_move() {
    pointer_on = 0;
    int now = millisecs();
    // Until the delay is over, this returns with the pointer still off; it comes back on once the
    // move is made.
    if (!game_step_due(now, cans_last_ms, game_rules("cans").wizard_ms)) return;
    int k = cans_choose_can();
    if (k) cans_take(k);
    if (cans_total == cans_goal) {
        game_player_lost();
        cans_state = 0;
    } else if (cans_total > cans_goal) {
        cans_player_wins();
    } else {
        cans_state = 1;
        cans_last_ms = now;
    }
    pointer_on = 1;
}

void cans_frame() {
    game_lazy_load("cans", cans_bgd_img != nullptr, cans_load, cans_reset);
    game_check_mastery(cans_reward_started, cans_draw);
    cans_draw();
    if (cans_state == 2) cans_wizard_move();
    if (left_click) {
        if (cans_can_under_mouse()) {
            // Cans take their clicks even under the corner icon.
            left_click = 0;
            // The hit test runs in any state, so a used can beeps even outside the player's turn;
            // only the taking needs state 1.
            int n = cans_hit_test();
            if (n && cans_state == 1) cans_player_take(n);
        } else if (!mouse_over_player_icon() &&
                   mouse_in_rect(cans_column_x1, cans_column_y1, cans_column_x2, cans_column_y2)) {
            left_click = 0;
            cans_reset();
        }
    }
    game_check_leave("cans");
    // The total stays above 27 until the next round, so the flag keeps the sound from starting
    // again on each frame.
    if (cans_total > cans_goal && !cans_spilled) {
        cans_spilled = 1;
        play_effect("waterflow", "wav");
    }
}

// Nulling cans_bgd_img makes cans_frame see the game as not yet loaded.
void cans_reset_state() {
    for (auto& v : cans_list) v = {};
    cans_total = cans_state = cans_last_ms = cans_opening = cans_last_can = cans_spilled = 0;
    cans_beaten_openings.clear();
    for (auto& v : cans_markers) v = {};
    cans_bgd_img = cans_full_img = cans_spill_img = nullptr;
    for (auto& v : cans_water_imgs) v = {};
    cans_reward_started = 0;
}
