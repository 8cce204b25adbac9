// Music: "guitar", the short tune that plays when a puzzle is solved, on a
// plucked-string guitar (a delay line with a soft averaging filter).
#include "gen/gen.h"

#include <algorithm>
#include <cmath>

namespace {

const int rate = 22050;

// One plucked string: a burst of noise circulating in a delay line one
// period long, softened a little on every trip round.
pcm pluck(float freq, float seconds, float volume, uint64_t seed, float brightness = 0.5f) {
    pcm p = silence(seconds, rate);
    size_t period = std::max<size_t>(2, size_t(float(rate) / freq + 0.5f));
    std::vector<float> line(period);
    gen_rng r(seed);
    float y = 0;
    float mean = 0;
    for (float& v : line) {   // a slightly dulled pluck
        y += brightness * (r.uniform(-1.0f, 1.0f) - y);
        v = y;
        mean += v;
    }
    mean /= float(period);
    for (float& v : line) v -= mean;   // no offset, so no thump when it stops
    size_t at = 0;
    const float damping = 0.996f;
    for (size_t i = 0; i < p.s.size(); i++) {
        size_t next = (at + 1) % period;
        float out = line[at];
        line[at] = damping * 0.5f * (line[at] + line[next]);
        at = next;
        float start = std::min(1.0f, float(i) / (0.002f * rate));
        float end = std::min(1.0f, float(p.s.size() - i) / (0.05f * rate));
        p.s[i] = out * volume * start * end;
    }
    return p;
}

struct note_type {
    float beat;    // when, in beats from the start
    int note;      // midi note
    float beats;   // how long it rings
    float volume;
};

pcm make_guitar() {
    const float bpm = 104.0f;
    const float beat = 60.0f / bpm;
    std::vector<note_type> notes;
    // Arpeggiated chords, one bar each: C, Am, F, G, C, F, G, C.
    const int chords[][4] = {{48, 55, 60, 64}, {45, 52, 57, 60}, {41, 48, 53, 57}, {43, 50, 55, 59},
                             {48, 55, 60, 64}, {41, 48, 53, 57}, {43, 50, 55, 62}, {48, 55, 60, 64}};
    for (int bar = 0; bar < 8; bar++) {
        const int* c = chords[bar];
        const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
        int steps = bar == 7 ? 4 : 8;
        for (int k = 0; k < steps; k++)
            notes.push_back({bar * 4.0f + k * 0.5f, c[order[k]], bar == 7 ? 6.0f : 2.0f, k == 0 ? 0.5f : 0.32f});
    }
    // A tune over the chords, ending on the home note.
    const std::pair<int, float> tune[] = {
        {76, 1}, {79, 1}, {84, 1.5f}, {83, 0.5f}, {81, 1}, {76, 1}, {77, 1}, {76, 1},
        {77, 1}, {81, 1}, {79, 1.5f}, {77, 0.5f}, {74, 2}, {79, 2},
        {76, 1}, {79, 1}, {84, 1.5f}, {86, 0.5f}, {84, 1}, {81, 1}, {77, 1}, {81, 1},
        {79, 1}, {77, 1}, {74, 1}, {71, 1}, {72, 4}};
    float at = 0;
    for (auto& [n, b] : tune) {
        notes.push_back({at, n, b + 0.8f, 0.45f});
        at += b;
    }
    float total = 33.0f * beat + 2.5f;
    pcm song = silence(total, rate);
    uint64_t seed = 1;
    for (auto& n : notes) {
        float len = std::min(n.beats * beat + 0.6f, total - n.beat * beat);
        mix_into(song, pluck(midi_freq(n.note), len, n.volume, seed++, n.note > 70 ? 0.6f : 0.4f), n.beat * beat);
    }
    song.s.resize(size_t(total * rate));
    normalise(song, 0.8f);
    return song;
}

}  // namespace

GEN_MODULE(music) { save_ogg(make_guitar(), "music/guitar.ogg", 0.25f); }
