// The rewards' music: one short synthesised piece per reward, which each
// reward's own module composes (the movies module the movie rewards').
#include "gen/rewards/reward_art.h"

#include <vector>

namespace {

// A phrase of two bars walking the scale; chord tones on the strong beats.
std::vector<std::pair<int, float>> phrase(gen_rng& r, const int* scale, int root, int end_on_root) {
    std::vector<std::pair<int, float>> notes;
    int degree = r.range(0, 4);
    float beats = 0;
    while (beats < 8) {
        float len = r.range(0, 3) == 0 ? 0.5f : (r.range(0, 4) == 0 ? 2.0f : 1.0f);
        if (beats + len > 8) len = 8 - beats;
        int on_strong = int(beats) % 2 == 0 && beats == int(beats);
        if (on_strong && degree % 2 == 1) degree += r.range(0, 1) ? 1 : -1;
        degree += r.range(-2, 2);
        if (degree < 0) degree = 1;
        if (degree > 9) degree = 8;
        int note = root + 12 * (degree / 7) + scale[degree % 7];
        notes.push_back({note, len});
        beats += len;
    }
    if (end_on_root) notes.back().first = root + 12;
    return notes;
}

}   // namespace

void reward_music(const reward_piece& p) {
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = p.minor ? minor : major;
    gen_rng r(p.seed);
    // A A' B A, then the opening again to close: ten phrases of two bars.
    auto a = phrase(r, scale, p.root, 0), a2 = phrase(r, scale, p.root, 1), b = phrase(r, scale, p.root + 5, 0),
         b2 = phrase(r, scale, p.root + 7, 0);
    std::vector<std::pair<int, float>> tune;
    for (auto* part : {&a, &a2, &b, &b2, &a, &a2, &b, &a2}) tune.insert(tune.end(), part->begin(), part->end());
    pcm lead = melody(tune, p.bpm, p.voice, 0.35f);
    // A bass note on every bar: the roots of I, IV, V and I.
    const int bass_steps[4] = {0, 5, 7, 0};
    std::vector<std::pair<int, float>> bass;
    for (int bar = 0; bar < 16; bar++) bass.push_back({p.root - 12 + bass_steps[(bar / 2) % 4], 4});
    pcm low = melody(bass, p.bpm, {1.0f, 0.4f, 0.15f}, 0.22f);
    mix_into(lead, low, 0);
    mix_into(lead, silence(1.5f), lead.seconds());   // ring out
    normalise(lead, 0.8f);
    save_ogg(lead, std::string("music/") + p.name + ".ogg", 0.25f);
}

