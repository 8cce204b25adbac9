/*
 * Runs a card-matching game as a small state machine stepped once a frame. A click turns a card
 * up, a matching pair moves the game from state 1 to state 2, and when its showing ends both
 * places in the deck become 0. Once the deck is empty, the click count decides between the finale
 * and state 3, which asks for a restart. Drawing, clicking and removal share pairs_first and
 * pairs_second, which hold places on the table, while pairs_deck maps a place to its card value.
 */
#include "puzzles/pairs.h"

#include "puzzles/puzzle_frame.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/scene_walk.h"
#include "world/title.h"

picture* pairs_back_img = nullptr;
picture* pairs_imgs[pairs_cards + 1];
uint8_t pairs_deck[pairs_cards + 1];
uint8_t pairs_first = 0, pairs_second = 0;
uint8_t pairs_state = 1;
int pairs_match_time = 0;
int pairs_clicks = 0;

const int pairs_face_scenes[9] = {0, 80, 51, 70, 75, 8, 33, 38, 46};

static int pairs_row(int p) { return (p - 1) / 4 + 1; }
static int pairs_col(int p) { return (p - 1) % 4 + 1; }
// Place 6 is in row 2, column 2, so its corner is x = 3 + 255 = 258 and y = 3 + 191 = 194.
int pairs_card_x(int p) { return pairs_x0 + pairs_dx * (pairs_col(p) - 1); }
int pairs_card_y(int p) { return pairs_y0 + pairs_dy * (pairs_row(p) - 1); }

picture* pairs_first_img() { return pairs_imgs[1]; }

void pairs_load() {
    pairs_back_img = load_picture(data_dir + "images/pairs/card.png");
    for (int v = 1; v <= pairs_cards; v++)
        pairs_imgs[v] = create_picture(pairs_card_w, pairs_card_h, 1, PIC_MASKED | PIC_FILTERED);
    add_button("pairs", "restart", "", 512, 553, 1, 1);
}

// Makes the faces by drawing each scene picture at quarter scale in the top left corner and
// grabbing that area, so it overwrites what was drawn there and needs the pictures that pairs_load
// creates.
void pairs_reset() {
    for (int k = 1; k <= 8; k++) {
        picture* s = load_picture(data_dir + "scene/" + str(pairs_face_scenes[k]) + ".jpg");
        set_scale(0.25f, 0.25f);
        draw_picture(s, 0, 0);
        // The scale is a global drawing setting and must go back to 1, or later pictures would be
        // drawn small too.
        set_scale(1, 1);
        grab_picture(pairs_imgs[2 * k - 1], 0, 0);
        free_picture(s);
    }
    // Each value 1..16 is put in once before the shuffle, which gives every face exactly two
    // cards.
    for (int p = 1; p <= pairs_cards; p++) pairs_deck[p] = uint8_t(p);
    shuffle_bytes(pairs_deck, pairs_cards);
    pairs_state = 1;
    pairs_clicks = 0;
    set_clear_color(255, 255, 192);
    cls();
}

// Values 2k - 1 and 2k share the picture of 2k - 1.
static picture* pairs_face(int v) { return pairs_imgs[v % 2 ? v : v - 1]; }

void pairs_draw(int show_older) {
    // The caller's blend mode is kept here and put back before the buttons are drawn.
    int blend = get_blend();
    set_clear_color(174, 117, 6);
    cls();
    set_blend(BLEND_SOLID);
    for (int p = 1; p <= pairs_cards; p++) {
        int v = pairs_deck[p];
        if (v == 0) continue;
        int x = pairs_card_x(p), y = pairs_card_y(p);
        // The older card counts as older only when a second one is up; a single open card is drawn
        // in full below. With show_older the face lies at 0.6 alpha over the card back, which
        // marks it as the next to turn down.
        if (p == pairs_first && pairs_second != 0) {
            if (show_older) {
                draw_picture(pairs_back_img, x, y);
                set_blend(BLEND_ALPHA);
                set_alpha(0.6f);
                draw_picture(pairs_face(v), x, y);
            } else {
                draw_picture(pairs_face(v), x, y);
            }
            set_blend(BLEND_SOLID);
            set_alpha(1);
        } else if (p == pairs_second || p == pairs_first) {
            draw_picture(pairs_face(v), x, y);
        } else {
            draw_picture(pairs_back_img, x, y);
            set_blend(BLEND_ALPHA);
            draw_picture(player_icon.img100, x + 127, y + 95);
            set_blend(BLEND_SOLID);
        }
    }
    set_blend(blend);
    draw_buttons("pairs");
}

int pairs_is_pair(int p, int q) {
    int a = pairs_deck[p], b = pairs_deck[q];
    int low = a < b ? a : b, high = a < b ? b : a;
    // Values 5 and 6 match, as the lower is odd and they differ by 1; 6 and 7 also differ by 1 but
    // the lower is even. A removed card has value 0, which is even, so it never matches.
    return low % 2 == 1 && high - low == 1;
}

int pairs_all_gone() {
    for (int p = 1; p <= pairs_cards; p++)
        if (pairs_deck[p] != 0) return 0;
    return 1;
}

static void pairs_show_match(int older, int p) {
    play_chimes();
    pairs_first = uint8_t(older);
    pairs_second = uint8_t(p);
    pairs_state = 2;
    pairs_match_time = millisecs();
}

void pairs_click_card() {
    // Clicks are matched to quarters of the display rather than to the drawn cards, so the narrow
    // gaps between cards belong to a place as well.
    int w = display_width() / 4, h = display_height() / 4;
    for (int p = 1; p <= pairs_cards; p++) {
        if (pairs_deck[p] == 0) continue;
        int c = pairs_col(p), r = pairs_row(p);
        if (!mouse_in_rect(w * (c - 1), h * (r - 1), w * c, h * r)) continue;
        if (p == pairs_first || p == pairs_second) {
            play_beep();
        } else if (pairs_first == 0) {
            pairs_first = uint8_t(p);
        } else if (pairs_second == 0) {
            if (pairs_is_pair(pairs_first, p))
                pairs_show_match(pairs_first, p);
            else
                pairs_second = uint8_t(p);
        } else {
            // Two cards up: the older turns down and the new card is
            // compared with the newer one only.
            if (pairs_is_pair(pairs_second, p)) {
                pairs_show_match(pairs_second, p);
            } else {
                // With places 3 and 7 up and 10 clicked, 3 turns down and 7 and 10 stay up.
                pairs_first = pairs_second;
                pairs_second = uint8_t(p);
            }
        }
        left_click = 0;
        return;
    }
    play_beep();
}

static void pairs_take_match_away() {
    pairs_deck[pairs_first] = 0;
    pairs_deck[pairs_second] = 0;
    pairs_first = 0;
    pairs_second = 0;
    pairs_state = 1;
    if (!pairs_all_gone()) return;
    // The limit is tested only when the last pair goes: 29 clicks still solve the puzzle, 30 do
    // not.
    if (pairs_clicks > pairs_max_clicks) {
        pairs_state = 3;
    } else if (puzzle_may_play_finale("pairs")) {
        puzzle_solve_begin("pairs");
        curtain_reveal("scene/38.jpg");
        program = "scene";
        puzzle_mark_finale();
    }
}

void pairs_frame() {
    // Picture 1 doubles as the loaded flag.
    if (!pairs_imgs[1]) {
        show_message_now("please wait");
        pairs_load();
        pairs_reset();
    }
    if (pairs_state == 1) {
        pairs_draw(1);
    } else if (pairs_state == 2) {
        pairs_draw(0);
        int since = millisecs() - pairs_match_time;
        // The click that ends the showing early is not taken here: it goes on
        // as a card click below.
        if (since < 0 || since > pairs_show_ms || left_click) pairs_take_match_away();
    } else if (pairs_state == 3) {
        pairs_draw(1);
        message = "Sorry, " + str(pairs_clicks) + " is too many clicks.";
    }
    if (puzzle_click_waiting()) {
        message = "";
        if (clicked_button("pairs") != "") {
            left_click = 0;
            pairs_reset();
        } else {
            pairs_click_card();
            // The count rises for clicks that only beep too, but not for the restart button.
            pairs_clicks++;
        }
    }
    // Must come before puzzle_leave, which zeroes right_click.
    if (right_click) message = "";
    puzzle_leave("pairs");
}

void pairs_reset_state() {
    // Null pictures make the next pairs_frame load and deal again.
    pairs_back_img = nullptr;
    for (auto& v : pairs_imgs) v = {};
    for (auto& v : pairs_deck) v = {};
    pairs_first = pairs_second = 0;
    pairs_state = 1;
    pairs_match_time = pairs_clicks = 0;
}
