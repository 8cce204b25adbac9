// Solving the tunes puzzle through the player's input: every fragment is
// listened to once, then the test is started and each fragment it plays is
// answered with the button that played it. With the music off the screen
// shows a fragment's notes instead, and the fragments are told apart by the
// frame's pixels where the fragments' notes differ;
// with the music on, by the piece the screen plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "harness.h"
#include "puzzles/tunes.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "solve.h"

namespace {

int button_x(int b) { return tunes_panel_x + (tunes_boxes[b][0] + tunes_boxes[b][2]) / 2; }
int button_y(int b) { return tunes_panel_y + (tunes_boxes[b][1] + tunes_boxes[b][3]) / 2; }

void press(int b) {
    harness_click(button_x(b), button_y(b));
    harness_settle();
}

struct point {
    int x, y;
};

// A grid over the place where the notes are shown.
std::vector<point> note_points() {
    std::vector<point> pts;
    picture* img = tunes_note_imgs[1];
    if (!img) return pts;
    for (int y = 2; y < picture_height(img); y += 8)
        for (int x = 2; x < picture_width(img); x += 8) pts.push_back({tunes_note_x + x, tunes_note_y + y});
    return pts;
}

// What the frame on screen shows of the notes: the pixels at the telling points.
std::vector<uint32_t> notes_seen(const std::vector<point>& pts) {
    std::vector<uint32_t> seen;
    for (const point& p : pts) seen.push_back(harness_pixel(p.x, p.y) & 0xFFFFFF);
    return seen;
}

int difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        for (int shift = 0; shift <= 16; shift += 8) {
            int ca = int(a[i] >> shift & 255), cb = int(b[i] >> shift & 255);
            d += ca > cb ? ca - cb : cb - ca;
        }
    return d;
}

// The piece the screen is playing: the lit button's while listening, the
// asked one's during the test.
int fragment_playing() {
    if (tunes_buttons[0].on) {
        for (int b = 1; b <= tunes_fragments; b++)
            if (tunes_buttons[b].on) return tunes_buttons[b].ogg;
        return 0;
    }
    if (tunes_progress < 1 || tunes_progress > tunes_fragments) return 0;
    return tunes_buttons[tunes_order[tunes_progress]].ogg;
}

// Back to listening from a test under way: a lit button is always a wrong
// answer; with none lit, button 1 is either wrong or lights up.
bool back_to_listening() {
    for (int tries = 0; tries < 3 && !tunes_buttons[0].on; tries++) {
        int lit = 0;
        for (int b = 1; b <= tunes_fragments; b++)
            if (tunes_buttons[b].on) lit = b;
        press(lit ? lit : 1);
    }
    return tunes_buttons[0].on != 0;
}

// One round: listen to all five, then answer the test. 1 when solved.
bool play_round() {
    if (!back_to_listening()) return false;
    const bool by_notes = option_music == 0;
    std::vector<point> pts = by_notes ? note_points() : std::vector<point>{};
    std::vector<uint32_t> heard[tunes_fragments + 1];
    int piece[tunes_fragments + 1] = {};
    for (int b = 1; b <= tunes_fragments; b++) {
        press(b);
        heard[b] = notes_seen(pts);
        piece[b] = fragment_playing();
    }
    if (by_notes) {
        // Only the points where the fragments' notes differ are read again.
        std::vector<point> telling;
        std::vector<uint32_t> kept[tunes_fragments + 1];
        for (size_t i = 0; i < pts.size(); i++) {
            bool differ = false;
            for (int b = 2; b <= tunes_fragments; b++) differ = differ || heard[b][i] != heard[1][i];
            if (!differ) continue;
            telling.push_back(pts[i]);
            for (int b = 1; b <= tunes_fragments; b++) kept[b].push_back(heard[b][i]);
        }
        if (telling.empty()) {
            ADD_FAILURE() << "the five fragments show the same notes";
            return false;
        }
        // A few dozen of them, spread out, are plenty to tell five apart.
        const size_t step = telling.size() / 48 + 1;
        pts.clear();
        for (int b = 1; b <= tunes_fragments; b++) heard[b].clear();
        for (size_t i = 0; i < telling.size(); i += step) {
            pts.push_back(telling[i]);
            for (int b = 1; b <= tunes_fragments; b++) heard[b].push_back(kept[b][i]);
        }
    }
    press(0);
    for (int k = 1; k <= tunes_fragments; k++) {
        if (tunes_progress != k) return false;
        int answer = 0;
        if (by_notes) {
            std::vector<uint32_t> now = notes_seen(pts);
            int best = -1;
            for (int b = 1; b <= tunes_fragments; b++) {
                int d = difference(now, heard[b]);
                if (best < 0 || d < best) best = d, answer = b;
            }
        } else {
            for (int b = 1; b <= tunes_fragments; b++)
                if (piece[b] == fragment_playing()) answer = b;
        }
        if (!answer) return false;
        press(answer);
    }
    return tunes_progress == tunes_fragments + 1;
}

}  // namespace

void solve_tunes() {
    for (int i = 0; i < 10 && !tunes_buttons_off_img; i++) harness_pass();
    if (!tunes_buttons_off_img) {
        ADD_FAILURE() << "the tunes puzzle is not running";
        return;
    }
    for (int round = 0; round < 3 && tunes_progress != tunes_fragments + 1; round++) play_round();
    for (int i = 0; i < 5 && !puzzle_is_solved("tunes"); i++) harness_pass();
    if (tunes_progress != tunes_fragments + 1 || !puzzle_is_solved("tunes"))
        ADD_FAILURE() << "the tunes puzzle is not solved";
}
