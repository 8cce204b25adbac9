// The tunes puzzle: the unlit panel (the same picture that rises in scene
// 83), the lit panel the buttons are cut from, the five fragments of music
// and their note pictures, and the clue.
#include <cmath>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "gen/puzzles/clue_card.h"
#include "gen/world/anim_art.h"
#include "puzzles/tunes_layout.h"

namespace {

// Opaque pixels off pure black, so the masked loader keeps them.
void keep_opaque(canvas& c) {
    // Pixels with some alpha become fully opaque before not_black sees them, and those with alpha
    // 0 stay as they are. 0x80102030, for example, is passed on as 0xFF102030.
    for (uint32_t& p : c.px)
        if ((p >> 24) != 0) p = not_black(p | 0xFF000000u);
}

canvas paint_lit_panel() {
    // Starting from the unlit panel keeps the wood around each button the same in both pictures.
    canvas p = paint_tunes_panel();
    // Entry 0 is the listen button, 1 to 5 the fragments. The loop runs up to tunes_fragments
    // inclusive, so a sixth fragment would need a seventh colour here.
    static const uint32_t lit[6] = {rgb(150, 200, 255), rgb(255, 150, 140), rgb(255, 214, 110),
                                    rgb(160, 240, 150), rgb(150, 220, 255), rgb(230, 170, 250)};
    for (int i = 0; i <= tunes_fragments; i++) {
        float x = tunes_boxes[i][0], y = tunes_boxes[i][1], w = tunes_boxes[i][2] - x, h = tunes_boxes[i][3] - y;
        fill_round_rect(p, x, y, w, h, 12, rgb(250, 240, 200));
        fill_round_rect(p, x + 3, y + 3, w - 6, h - 6, 10, lit[i]);
        radial_gradient(p, x + w / 2, y + h / 2, w / 2, rgb(255, 255, 255, 140), rgb(255, 255, 255, 0));
        if (i == 0) {
            text(p, "Listen / Test", x + w / 2, y + 12, 22, rgb(60, 40, 30), "sans-bold", true);
        } else {
            float cx = x + w / 2, cy = y + h / 2;
            fill_ellipse(p, cx - 6, cy + 8, 9, 7, rgb(60, 40, 30));
            line(p, cx + 2, cy + 8, cx + 2, cy - 14, 3, rgb(60, 40, 30));
            line(p, cx + 2, cy - 14, cx + 11, cy - 8, 3, rgb(60, 40, 30));
            text(p, std::to_string(i), x + 7, y + 4, 14, rgb(60, 40, 30), "sans-bold");
        }
    }
    // Done after the last drawing call, since anything painted later would miss it.
    keep_opaque(p);
    return p;
}

// The staff step of a white-key note: C4 is 0, D4 1, ... E4 (the bottom line) 2.
int staff_step(int midi) {
    // Black keys share the step of the white key below, so a sharp sits where its natural does.
    // Midi 60 gives (5 - 5) * 7 + 0 = 0, 64 gives 2, and 59 gives -7 + 6 = -1, just under C4.
    static const int step_of[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    return (midi / 12 - 5) * 7 + step_of[midi % 12];
}

canvas paint_notes(int n) {
    const int w = 330, h = 180;
    canvas c(w, h, 0);
    fill_round_rect(c, 0, 0, w, h, 14, rgb(70, 50, 34));
    fill_round_rect(c, 5, 5, w - 10, h - 10, 11, rgb(246, 238, 214));
    add_noise(c, 5, 5, w - 10, h - 10, 8, 3000 + n, 16.0f);
    const float bottom = 122, gap = 14;   // the bottom line and the space between lines
    for (int k = 0; k < 5; k++) line(c, 20, bottom - k * gap, w - 20, bottom - k * gap, 1.5f, rgb(60, 50, 40));
    // a treble clef, simply drawn
    ring(c, 42, bottom - 1.5f * gap, 12, 3, rgb(60, 50, 40));
    line(c, 48, bottom - 5 * gap, 44, bottom + 12, 3, rgb(60, 50, 40));
    // A first pass adds up the beats so that the notes fill the 220 pixels left for them whatever
    // the tune's length: 8 beats get 27.5 pixels each. Both loops stop at the first entry without
    // positive beats, so each melody must end with one.
    float total = 0;
    for (int k = 0; tunes_melodies[n][k].beats > 0; k++) total += tunes_melodies[n][k].beats;
    float x = 80, per_beat = (w - 110) / total;
    uint32_t ink = rgb(40, 30, 24);
    for (int k = 0; tunes_melodies[n][k].beats > 0; k++) {
        const tunes_note& note = tunes_melodies[n][k];
        // One step is half a gap, 7 pixels, and E4 with step 2 sits on the bottom line. G4, step
        // 4, lands at 108, and C4 at 136, where it gets one ledger line.
        float y = bottom - (staff_step(note.midi) - 2) * gap / 2;
        float hx = x + 8;
        // ledger lines below and above the staff
        for (float ly = bottom + gap; ly <= y + 1; ly += gap) line(c, hx - 13, ly, hx + 13, ly, 1.5f, ink);
        // The top line is at 66, so the first ledger line above is at 52, the height of A5. The 1
        // pixel of slack takes up rounding.
        for (float ly = bottom - 5 * gap; ly >= y - 1; ly -= gap) line(c, hx - 13, ly, hx + 13, ly, 1.5f, ink);
        bool hollow = note.beats >= 2;
        fill_ellipse(c, hx, y, 9, 6.5f, ink);
        // A long note is the full head with a smaller ellipse in the paper's colour on top.
        if (hollow) fill_ellipse(c, hx, y, 5.5f, 3.2f, rgb(246, 238, 214));
        // Heads above the middle line at 94 get their stem downwards on the left. B4 lies exactly
        // on it and still has its stem up.
        bool down = y < bottom - 2 * gap;
        float sx = down ? hx - 8 : hx + 8;
        line(c, sx, y, sx, down ? y + 42 : y - 42, 2, ink);
        // The flag starts at the stem's free end and bends back towards the head, 42 to 30,
        // whichever way the stem points.
        if (note.beats < 1) line(c, sx, down ? y + 42 : y - 42, sx + 12, down ? y + 30 : y - 30, 3, ink);
        // Comparing floats exactly works here because 1.5 and 2.5 have exact binary values.
        if (note.beats == 1.5f || note.beats == 2.5f) fill_circle(c, hx + 15, y - 3, 2.5f, ink);
        x += note.beats * per_beat;
    }
    lift_black(c);
    return c;
}

// Each fragment in its own voice: a plucked string, a flute, a bell, an organ, a reed.
pcm play_fragment(int n) {
    // Slot 0 is empty because fragments count from 1; the tempo table below is laid out the same
    // way. A new fragment needs an entry in both.
    static const std::vector<float> voices[tunes_fragments + 1] = {
        {}, {1, 0.5f, 0.25f, 0.12f}, {1, 0.1f, 0.05f}, {1, 0, 0.6f, 0, 0.3f}, {1, 0.7f, 0.5f, 0.3f, 0.2f}, {1, 0.3f, 0.6f, 0.2f}};
    static const float bpm[tunes_fragments + 1] = {0, 132, 150, 120, 126, 140};
    std::vector<std::pair<int, float>> notes;
    for (int k = 0; tunes_melodies[n][k].beats > 0; k++) notes.push_back({tunes_melodies[n][k].midi, tunes_melodies[n][k].beats});
    pcm p = melody(notes, bpm[n], voices[n], 0.5f);
    // Applied to the finished tune, so that voices with differently weighted lists are brought to
    // the same target.
    normalise(p, 0.9f);
    return p;
}

}  // namespace

GEN_MODULE(tunes) {
    canvas off = paint_tunes_panel();
    save_png(off, "images/tunes/buttons_off.png");
    save_png(paint_lit_panel(), "images/tunes/buttons_on.png");
    // Picture and sound of a fragment share the number n and the same melody table, so a changed
    // tune alters both at the next run.
    for (int n = 1; n <= tunes_fragments; n++) {
        save_png(paint_notes(n), "images/tunes/" + std::to_string(n) + ".png");
        save_ogg(play_fragment(n), "music/tunes/" + std::to_string(n) + ".ogg");
    }
    save_png(clue_card(360, 300, "Something shines", "beside the lake rock", 3010, [](canvas& c, float x, float y, float w, float h) {
                 float cx = x + w / 2, by = y + h;
                 // The water takes the lower 45 percent of the box, then rock and glow go over it.
                 vertical_gradient(c, x, y + h * 0.55f, w, h * 0.45f, rgb(120, 170, 210), rgb(70, 120, 170));
                 boulder(c, cx - 70, by - 110, 140, 100, rgb(150, 146, 140), 3011);
                 radial_gradient(c, cx + 70, by - 30, 40, rgb(255, 250, 190, 240), rgb(255, 230, 120, 0));
             }),
             "images/tunes/clue.png");
}
