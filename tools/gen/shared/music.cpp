// Music: "guitar", the short tune that plays when a puzzle is solved, on a
// plucked-string guitar (a delay line with a soft averaging filter); the
// title's pizzicato "pizz", the character choice's "icons", the short
// fanfare "start1" and the green door's piano waltz "furelise".
#include "gen/kit/gen.h"

#include <algorithm>
#include <cmath>

namespace {

const int rate = 22050;

// One plucked string: a burst of noise circulating in a delay line one
// period long, softened a little on every trip round.
pcm pluck(float freq, float seconds, float volume, uint64_t seed, float brightness = 0.5f,
          float damping = 0.996f) {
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

// A struck string with a felt hammer: harmonics that die away, the high
// ones first.
pcm piano(float freq, float seconds, float volume) {
    pcm p = silence(seconds, rate);
    const float amp[] = {1.0f, 0.5f, 0.3f, 0.18f, 0.1f, 0.06f};
    for (size_t i = 0; i < p.s.size(); i++) {
        float t = float(i) / rate;
        float v = 0;
        for (int k = 0; k < 6; k++) {
            float f = freq * float(k + 1) * (1.0f + 0.0004f * k * k);
            if (f * 2 >= rate) break;
            v += amp[k] * std::exp(-t * (1.2f + 0.9f * k)) * std::sin(6.2831853f * f * t);
        }
        float a = std::min(1.0f, t / 0.004f);
        float end = std::min(1.0f, (seconds - t) / 0.08f);
        p.s[i] = v * volume * a * end / 2.1f;
    }
    return p;
}

// Notes as (beat, midi note, beats held); one voice.
struct voice_note {
    float beat;
    int note;
    float beats;
};

template <class Instrument>
void play_voice(pcm& song, const std::vector<voice_note>& notes, float beat, Instrument instrument) {
    for (auto& n : notes) {
        float at = n.beat * beat;
        float len = std::min(n.beats * beat + 0.5f, song.seconds() - at);
        if (len > 0.05f) mix_into(song, instrument(n.note, len), at);
    }
}

// Notes laid end to end from a list of (note, beats); 0 is a rest.
std::vector<voice_note> line_of(const std::vector<std::pair<int, float>>& notes, float start = 0) {
    std::vector<voice_note> v;
    float at = start;
    for (auto& [n, b] : notes) {
        if (n > 0) v.push_back({at, n, b});
        at += b;
    }
    return v;
}

// The title: a light pizzicato tune over plucked bass, about 11 seconds.
pcm make_pizz() {
    const float beat = 60.0f / 132.0f;
    pcm song = silence(24 * beat + 1.5f, rate);
    uint64_t seed = 100;
    auto pizz = [&](int note, float len) {
        return pluck(midi_freq(note), std::min(len, 0.9f), 0.5f, seed++, note < 50 ? 0.15f : 0.35f, 0.985f);
    };
    play_voice(song,
               line_of({{67, 0.5f}, {71, 0.5f}, {74, 1}, {72, 0.5f}, {71, 0.5f}, {69, 1}, {67, 0.5f}, {69, 0.5f},
                        {71, 0.5f}, {72, 0.5f}, {74, 2},   {76, 0.5f}, {74, 0.5f}, {72, 1}, {71, 0.5f}, {69, 0.5f},
                        {67, 1},    {66, 0.5f}, {67, 0.5f}, {69, 1},   {62, 2},   {67, 0.5f}, {71, 0.5f},
                        {74, 0.5f}, {71, 0.5f}, {72, 1},   {69, 1},   {67, 4}}),
               beat, pizz);
    std::vector<voice_note> bass;
    const int roots[] = {43, 38, 43, 38, 40, 36, 38, 43, 38, 43, 43, 43};
    for (int i = 0; i < 12; i++) bass.push_back({i * 2.0f, roots[i], 1});
    play_voice(song, bass, beat, pizz);
    normalise(song, 0.8f);
    return song;
}

// The character choice: a calm music-box waltz, about 15 seconds.
pcm make_icons() {
    const float beat = 60.0f / 120.0f;
    pcm song = silence(30 * beat + 2.0f, rate);
    auto box = [](int note, float len) { return piano(midi_freq(note), std::min(len, 2.5f), 0.35f); };
    std::vector<voice_note> accomp;
    const int chords[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                             {60, 64, 67}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {60, 64, 67}, {60, 64, 67}};
    for (int bar = 0; bar < 10; bar++) {
        accomp.push_back({bar * 3.0f, chords[bar][0] - 12, 3});
        if (bar < 9) {
            accomp.push_back({bar * 3.0f + 1, chords[bar][1], 1});
            accomp.push_back({bar * 3.0f + 2, chords[bar][2], 1});
        }
    }
    play_voice(song, accomp, beat, box);
    play_voice(song,
               line_of({{79, 2}, {76, 1}, {76, 2}, {72, 1}, {77, 2}, {76, 1}, {74, 3}, {79, 2}, {84, 1},
                        {81, 2}, {77, 1}, {79, 1.5f}, {77, 0.5f}, {74, 1}, {72, 3}, {0, 3}}),
               beat, [](int note, float len) { return piano(midi_freq(note), std::min(len + 0.8f, 3.0f), 0.5f); });
    normalise(song, 0.8f);
    return song;
}

// The start of the adventure: a short bright fanfare.
pcm make_start1() {
    const float beat = 60.0f / 112.0f;
    pcm song = silence(7 * beat + 1.2f, rate);
    auto brass = [](int note, float len) {
        return tone(midi_freq(note), len, 0.4f, {1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f}, 0.04f, 0.25f, rate);
    };
    play_voice(song, line_of({{60, 0.5f}, {64, 0.5f}, {67, 0.5f}, {72, 1.5f}, {67, 0.5f}, {72, 3}}), beat, brass);
    play_voice(song, line_of({{0, 2}, {55, 1}, {60, 4}}), beat, brass);
    play_voice(song, line_of({{0, 3}, {64, 4}}), beat, brass);
    normalise(song, 0.8f);
    return song;
}

// Behind the green door: a gentle piano waltz in A minor, about 21 seconds.
pcm make_furelise() {
    const float beat = 60.0f / 132.0f;
    pcm song = silence(42 * beat + 2.5f, rate);
    auto keys = [](int note, float len) { return piano(midi_freq(note), std::min(len + 0.6f, 3.0f), 0.5f); };
    play_voice(song,
               line_of({{76, 1}, {77, 1}, {79, 1}, {81, 2}, {79, 1}, {77, 1}, {76, 1}, {74, 1}, {76, 3},
                        {72, 1}, {74, 1}, {76, 1}, {77, 2}, {76, 1}, {74, 1}, {72, 1}, {71, 1}, {69, 3},
                        {76, 1}, {77, 1}, {79, 1}, {81, 2}, {84, 1}, {83, 1}, {81, 1}, {79, 1}, {77, 3},
                        {76, 1}, {74, 1}, {71, 1}, {69, 3}}),
               beat, keys);
    std::vector<voice_note> left;
    const int roots[] = {45, 48, 43, 45, 41, 40, 45, 45, 41, 43, 40, 45, 40, 45};
    for (int bar = 0; bar < 14; bar++) {
        int r = roots[bar];
        left.push_back({bar * 3.0f, r, 3});
        left.push_back({bar * 3.0f + 1, r + 7, 1});
        left.push_back({bar * 3.0f + 2, r + 12, 1});
    }
    play_voice(song, left, beat, [](int note, float len) { return piano(midi_freq(note), std::min(len, 2.0f), 0.3f); });
    normalise(song, 0.8f);
    return song;
}

}  // namespace

GEN_MODULE(music) {
    save_ogg(make_guitar(), "music/guitar.ogg", 0.25f);
    save_ogg(make_pizz(), "music/pizz.ogg", 0.25f);
    save_ogg(make_icons(), "music/icons.ogg", 0.25f);
    save_ogg(make_start1(), "music/start1.ogg", 0.25f);
    save_ogg(make_furelise(), "music/furelise.ogg", 0.25f);
}
