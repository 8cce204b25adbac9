/*
 * Runs a picture tutorial one page at a time, called once per frame. While tute_ready is 0, a
 * frame first looks the game up in the table, copies the screen as background and loads the first
 * page. Each frame then redraws the background, one of two pictures and the caption, and handles
 * clicks: left goes on or leaves after the last page, right leaves at once. Leaving only switches
 * `program` and shows the pointer; the pictures stay loaded until the next set-up drops them.
 */
#include "shell/tutes.h"

#include <vector>

#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "shell/text.h"

tute_type tute;
int tute_ready = 0;

// A row is read as name, pages, x, y, so "draughts" has 5 pages drawn at (618, 97). The page count
// may not exceed 8, the last caption slot.
const data_item tutorials_data[] = {
    "bs", 8, 597, 70,
    "draughts", 5, 618, 97,
    "", data_item{},
};

namespace {

std::string page_path(int k) { return "tute/" + tute.name + "/" + str(k) + ".png"; }

// On the first page both pointers hold the same picture, which must be freed only once.
void drop_pictures() {
    if (tute.prev_img != tute.curr_img) free_picture(tute.prev_img);
    free_picture(tute.curr_img);
    tute.prev_img = tute.curr_img = nullptr;
}

void leave_tute() {
    pointer_on = 1;
    program = tute.name == "bs" ? "how_to_win" : "how_to_play";
}

// Answers 0 when the game has no tutorial.
int set_up() {
    // Rows up to the one of this game; the end row means it has none.
    restore_data(tutorials_data);
    std::string name;
    int pages = 0, x = 0, y = 0;
    do {
        name = read_str();
        pages = read_int();
        x = read_int();
        y = read_int();
    } while (!name.empty() && name != game_name);
    // Checked before anything in tute changes, so a game without a tutorial leaves the earlier
    // state alone.
    if (name.empty() || pages < 1 || pages > 8) return 0;
    tute.name = name;
    tute.n = pages;
    tute.x = x;
    tute.y = y;
    if (!tute.bgd) tute.bgd = create_picture(display_width(), display_height(), 1, PIC_MASKED | PIC_FILTERED);
    // Has to happen before this frame draws anything, or the tutorial would become part of its own
    // background.
    grab_picture(tute.bgd, 0, 0);
    drop_pictures();
    tute.curr_img = load_picture(page_path(1), PIC_MASKED | PIC_FILTERED);
    // Page 1 has no predecessor, so it alternates with itself and appears still.
    tute.prev_img = tute.curr_img;
    // Captions missing from a short or absent file then stay empty instead of showing those of
    // another game.
    for (int k = 1; k <= 8; k++) tute.text[k].clear();
    if (text_file* f = open_read("tute/" + tute.name + "/tute.txt")) {
        for (int k = 1; k <= tute.n && !file_eof(f); k++) tute.text[k] = read_line(f);
        close_file(f);
    }
    tute.current = 1;
    tute_ready = 1;
    tute.ms = millisecs();
    tute.curr = 1;
    return 1;
}

}  // namespace

void tute_frame() {
    if (!tute_ready && !set_up()) {
        // set_up did not store the name, and leave_tute chooses the next program by it.
        tute.name = game_name;
        leave_tute();
        return;
    }
    int now = millisecs();
    // The second test restarts the interval if the millisecond counter has jumped back, for
    // example by wrapping round.
    if (now - tute.ms > 1000 || now < tute.ms) {
        tute.curr = 1 - tute.curr;
        tute.ms = now;
    }
    draw_picture(tute.bgd, 0, 0);
    draw_picture(tute.curr ? tute.curr_img : tute.prev_img, float(tute.x), float(tute.y));

    int w = picture_width(tute.curr_img);
    set_font(font_text);
    set_color(0, 0, 0);
    wrap_lines({tute.text[tute.current]}, tute.x, tute.y + w + 30, w);
    set_color(255, 255, 255);

    if (left_click) {
        left_click = 0;
        if (tute.current >= tute.n) {
            leave_tute();
        } else {
            tute.current++;
            // Going from page 1 to 2 frees nothing, because page 1 becomes the previous picture;
            // going from 2 to 3 frees page 1.
            if (tute.prev_img != tute.curr_img) free_picture(tute.prev_img);
            tute.prev_img = tute.curr_img;
            tute.curr_img = load_picture(page_path(tute.current), PIC_MASKED | PIC_FILTERED);
        }
    }
    if (right_click) {
        right_click = 0;
        leave_tute();
    }
}

void tutes_reset_state() {
    tute = tute_type{};
    tute_ready = 0;
}
