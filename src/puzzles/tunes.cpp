/*
 * Runs a listening mode and a test mode, told apart by whether button 0 is lit. tunes_frame loads
 * and resets on first use, draws, then sends a waiting click through tunes_click to tunes_press,
 * which holds the rules of both modes. tunes_order names buttons and each button's ogg names its
 * fragment, so a question leads from tunes_progress to a button and from there to a sound or a
 * note picture. When tunes_progress reaches 6, tunes_frame starts the finale.
 */
#include "puzzles/tunes.h"

#include "puzzles/puzzle_frame.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/scene_walk.h"

tunes_type tunes_buttons[tunes_fragments + 1];
picture* tunes_buttons_off_img = nullptr;
picture* tunes_note_imgs[tunes_fragments + 1] = {};
picture* tunes_clue_img = nullptr;
uint8_t tunes_order[tunes_fragments + 1];
int tunes_progress = 0;

static const int tunes_hotspot_scene = 10;

static void tunes_play(int button) { play_music("tunes/" + str(tunes_buttons[button].ogg)); }

void tunes_load() {
    const int mf = PIC_MASKED | PIC_FILTERED;
    tunes_buttons_off_img = load_picture(data_dir + "images/tunes/buttons_off.png", mf);
    picture* lit = load_picture(data_dir + "images/tunes/buttons_on.png", mf);
    // The lit buttons are cut from the lit panel drawn on a cleared buffer,
    // so that nothing of the frame before shows through them.
    set_clear_color(0, 0, 0);
    cls();
    draw_picture(lit, 0, 0);
    for (int n = 1; n <= tunes_fragments; n++)
        tunes_note_imgs[n] = load_picture(data_dir + "images/tunes/" + str(n) + ".png", mf);
    uint8_t deal[tunes_fragments + 1];
    // Both arrays start as 1 to 5 before any shuffle, so every button gets its own fragment and is
    // asked once. tunes_reset only reorders tunes_order, so it needs this fill to have run first.
    for (int n = 0; n <= tunes_fragments; n++) tunes_order[n] = deal[n] = uint8_t(n);
    shuffle_bytes(deal, tunes_fragments);
    for (int b = 0; b <= tunes_fragments; b++) {
        tunes_type& t = tunes_buttons[b];
        free_picture(t.img);
        t = tunes_type{};
        const int* box = tunes_boxes[b];
        // The lit panel was drawn at (0, 0), so panel coordinates serve as screen coordinates
        // here: button 1 is cut as 67 x 44 pixels from (62, 14).
        t.img = create_picture(box[2] - box[0], box[3] - box[1], 1, mf);
        grab_picture(t.img, box[0], box[1]);
        t.x = box[0];
        t.y = box[1];
        if (b > 0) t.ogg = deal[b];
    }
    free_picture(lit);
}

// Draws a new question order but leaves the fragments on their buttons. tunes_restart keeps the
// order too, so the test after a wrong answer asks the same sequence again.
void tunes_reset() {
    for (int b = 1; b <= tunes_fragments; b++) tunes_buttons[b].on = 0;
    tunes_buttons[0].on = 1;
    shuffle_bytes(tunes_order, tunes_fragments);
    tunes_progress = 0;
}

void tunes_restart() {
    stop_music();
    for (int b = 1; b <= tunes_fragments; b++) tunes_buttons[b].on = 0;
    tunes_buttons[0].on = 1;
    tunes_progress = 0;
}

void tunes_draw() {
    draw_picture(scene_img, 0, 0);
    draw_picture(tunes_buttons_off_img, tunes_panel_x, tunes_panel_y);
    for (int b = 0; b <= tunes_fragments; b++) {
        const tunes_type& t = tunes_buttons[b];
        if (!t.on) continue;
        draw_picture(t.img, float(tunes_panel_x + t.x), float(tunes_panel_y + t.y));
        if (b > 0 && option_music == 0 && tunes_buttons[0].on)
            draw_picture(tunes_note_imgs[t.ogg], tunes_note_x, tunes_note_y);
    }
    // During the test the notes follow the question, not a lit button: with tunes_progress 2,
    // tunes_order[2] = 4 and fragment 1 on button 4, note picture 1 shows.
    if (option_music == 0 && !tunes_buttons[0].on && tunes_progress >= 1 && tunes_progress <= tunes_fragments)
        draw_picture(tunes_note_imgs[tunes_buttons[tunes_order[tunes_progress]].ogg], tunes_note_x, tunes_note_y);
    if (tunes_progress == tunes_fragments + 1 && puzzle_is_solved("tunes")) puzzle_step_clue("tunes", tunes_clue_img);
}

// Needs tunes_progress at 5 or less, since a press in the test reads tunes_order[tunes_progress].
// With the order 3, 1, 5, 2, 4 the test opens with button 3's fragment; pressing 3 lights it and
// plays button 1's, while any other fragment button, even one already lit, ends the test.
void tunes_press(int b) {
    if (b == 0) {
        if (!tunes_buttons[0].on) return;
        for (tunes_type& t : tunes_buttons) t.on = 0;
        stop_music();
        tunes_progress = 1;
        tunes_play(tunes_order[1]);
    } else if (tunes_buttons[0].on) {
        if (tunes_buttons[b].on) {
            tunes_buttons[b].on = 0;
            stop_music();
        } else {
            for (int k = 1; k <= tunes_fragments; k++) tunes_buttons[k].on = 0;
            tunes_buttons[b].on = 1;
            tunes_play(b);
        }
    } else if (b == tunes_order[tunes_progress]) {
        tunes_buttons[b].on = 1;
        stop_music();
        tunes_progress++;
        if (tunes_progress <= tunes_fragments) tunes_play(tunes_order[tunes_progress]);
    } else {
        tunes_restart();
    }
}

void tunes_click() {
    for (int b = 0; b <= tunes_fragments; b++) {
        const tunes_type& t = tunes_buttons[b];
        if (mouse_over_image(t.img, float(tunes_panel_x + t.x), float(tunes_panel_y + t.y), 0)) {
            tunes_press(b);
            return;
        }
    }
}

void tunes_frame() {
    if (!tunes_buttons_off_img) {
        tunes_load();
        tunes_reset();
    }
    tunes_draw();
    if (puzzle_click_waiting()) {
        left_click = 0;
        if (tunes_progress <= tunes_fragments) tunes_click();
        // Read again after the press, so the fifth right answer can start the finale in the same
        // frame.
        if (tunes_progress == tunes_fragments + 1 && puzzle_may_play_finale("tunes")) {
            puzzle_solve_begin("tunes");
            puzzle_start_clue("tunes", tunes_clue_img);
            puzzle_mark_finale();
            hotspot_show(tunes_hotspot_scene, 1);
        }
    }
    if (right_click) stop_music();
    puzzle_leave("tunes");
}

void tunes_reset_state() {
    for (tunes_type& b : tunes_buttons) b = tunes_type{};
    tunes_buttons_off_img = tunes_clue_img = nullptr;
    for (picture*& p : tunes_note_imgs) p = nullptr;
    for (uint8_t& v : tunes_order) v = 0;
    tunes_progress = 0;
}
