// Sound effects and ambience: the fixed effects (click, ping, beep, magic,
// cello, chimes, the two lever sounds), the effects of the scene walk (the
// number box, the doors, the pop of the box, the ladder, the rolling rock),
// the sea waves loop, the seagulls, the birds and the dingo. Everything is
// synthesised at 22050 Hz, mono.
#include "gen/kit/gen.h"

#include <algorithm>
#include <cmath>

namespace {

const float two_pi = 6.28318530717958f;
const int rate = 22050;

float clampf(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

// A tone whose pitch follows freq(t) (t from 0 to 1 over the sound) and
// whose loudness follows env(t); harmonics as amplitudes of 1f, 2f, ...
template <class Freq, class Env>
pcm sweep(float seconds, Freq freq, Env env, const std::vector<float>& harmonics, float volume = 0.5f) {
    pcm p = silence(seconds);
    size_t n = p.s.size();
    float total = 0;
    for (float h : harmonics) total += std::fabs(h);
    std::vector<float> phase(harmonics.size(), 0.0f);
    for (size_t i = 0; i < n; i++) {
        float t = float(i) / float(n);
        float f = freq(t);
        float v = 0;
        for (size_t k = 0; k < harmonics.size(); k++) {
            float fk = f * float(k + 1);
            if (fk * 2 >= rate) break;
            phase[k] += two_pi * fk / rate;
            if (phase[k] > two_pi) phase[k] -= two_pi;
            v += harmonics[k] * std::sin(phase[k]);
        }
        p.s[i] = v / total * volume * env(t);
    }
    return p;
}

// Attack then exponential decay, as a function of t in 0..1.
auto strike(float attack, float decay) {
    return [=](float t) {
        float a = attack > 0 ? clampf(t / attack, 0, 1) : 1.0f;
        float tail = std::min(1.0f, (1.0f - t) * 20.0f);   // no click at the very end
        return a * std::exp(-decay * t) * tail;
    };
}

// A struck bar or bell: inharmonic partials, each dying at its own rate.
pcm bell(float freq, float seconds, float volume) {
    pcm p = silence(seconds);
    const float ratio[] = {1.0f, 2.76f, 5.40f, 8.93f};
    const float amp[] = {1.0f, 0.55f, 0.28f, 0.12f};
    const float decay[] = {3.0f, 4.5f, 7.0f, 10.0f};
    for (size_t i = 0; i < p.s.size(); i++) {
        float t = float(i) / rate;
        float v = 0;
        for (int k = 0; k < 4; k++) {
            float f = freq * ratio[k];
            if (f * 2 >= rate) break;
            v += amp[k] * std::exp(-decay[k] * t / seconds * 2.0f) * std::sin(two_pi * f * t);
        }
        float a = std::min(1.0f, t / 0.002f);
        float end = std::min(1.0f, (seconds - t) / 0.05f);
        p.s[i] = v * volume * a * end / 1.95f;
    }
    return p;
}

// One-pole low-pass over a buffer.
void lowpass(std::vector<float>& s, float k) {
    float y = 0;
    for (float& v : s) v = y += k * (v - y);
}

// --------------------------------------------------------------- fixed effects

// A crisp tick: a burst of bright noise over a short high knock.
pcm make_click() {
    pcm p = silence(0.06f);
    mix_into(p, noise_burst(0.018f, 0.9f, 11, 0.8f), 0.0f);
    mix_into(p, sweep(0.05f, [](float t) { return 1900.0f - 700.0f * t; }, strike(0.02f, 9.0f), {1.0f, 0.3f}, 0.7f),
             0.0f);
    normalise(p, 0.8f);
    return p;
}

// A clear glassy ping that rings out.
pcm make_ping() {
    pcm p = sweep(0.7f, [](float) { return 1760.0f; }, strike(0.005f, 6.0f), {1.0f, 0.0f, 0.12f, 0.0f, 0.05f}, 0.7f);
    mix_into(p, sweep(0.7f, [](float) { return 3520.0f * 1.003f; }, strike(0.003f, 11.0f), {1.0f}, 0.15f), 0.0f);
    normalise(p, 0.75f);
    return p;
}

// A short electronic beep: a hollow tone with odd harmonics and flat top.
// Held at full level for its whole length, it needs a lower peak than the
// struck effects to sound as loud as they do.
pcm make_beep() {
    auto env = [](float t) { return clampf(t / 0.04f, 0, 1) * clampf((1.0f - t) / 0.08f, 0, 1); };
    pcm p = sweep(0.25f, [](float) { return 880.0f; }, env, {1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f}, 0.6f);
    normalise(p, 0.32f);
    return p;
}

// A magic shimmer: a fast rising run of bell-like notes with sparkles.
pcm make_magic() {
    pcm p = silence(1.8f);
    const int notes[] = {72, 76, 79, 84, 88, 91, 96, 100};
    for (int i = 0; i < 8; i++) mix_into(p, bell(midi_freq(notes[i]), 1.0f, 0.35f), 0.07f * i);
    gen_rng r(7);
    for (int i = 0; i < 14; i++) {
        float f = midi_freq(96 + r.range(0, 12));
        float at = 0.3f + r.uniform(0.0f, 1.0f);
        mix_into(p, sweep(0.25f, [f](float t) { return f * (1.0f + 0.02f * t); }, strike(0.01f, 9.0f), {1.0f}, 0.12f),
                 at);
    }
    // a soft swelling pad underneath
    auto swell = [](float t) { return std::sin(3.14159f * t) * 0.6f; };
    mix_into(p, sweep(1.6f, [](float t) { return midi_freq(72) * (1.0f + 0.004f * std::sin(30.0f * t)); }, swell,
                      {1.0f, 0.5f, 0.25f}, 0.12f),
             0.0f);
    normalise(p, 0.8f);
    return p;
}

// A low bowed cello note that sinks a little: the sound of a lost game.
pcm make_cello() {
    const float seconds = 1.9f;
    auto freq = [](float t) {
        float f = midi_freq(43);                                   // G2
        float vibrato = 1.0f + 0.006f * std::sin(two_pi * 5.2f * t * 1.9f) * clampf(t * 3.0f, 0, 1);
        float sink = 1.0f - 0.055f * clampf((t - 0.55f) / 0.45f, 0, 1);
        return f * vibrato * sink;
    };
    auto env = [](float t) {
        float a = clampf(t / 0.12f, 0, 1);
        float r = clampf((1.0f - t) / 0.35f, 0, 1);
        return a * r * (0.85f + 0.15f * std::sin(two_pi * 1.3f * t));
    };
    std::vector<float> h;
    for (int k = 1; k <= 14; k++) h.push_back((k % 2 ? 1.0f : 0.7f) / float(k));
    pcm p = sweep(seconds, freq, env, h, 0.7f);
    // rosin: a little breathy noise following the bow
    pcm bow = noise_burst(seconds, 0.025f, 23, 0.06f);
    for (size_t i = 0; i < bow.s.size() && i < p.s.size(); i++) bow.s[i] *= env(float(i) / float(p.s.size()));
    mix_into(p, bow, 0.0f);
    lowpass(p.s, 0.5f);
    normalise(p, 0.8f);
    return p;
}

// Wind chimes: five tubes struck one after another.
pcm make_chimes() {
    pcm p = silence(2.6f);
    const int notes[] = {79, 84, 81, 88, 86, 91};
    const float at[] = {0.0f, 0.16f, 0.30f, 0.47f, 0.6f, 0.78f};
    for (int i = 0; i < 6; i++) mix_into(p, bell(midi_freq(notes[i]), 1.8f, 0.4f), at[i]);
    normalise(p, 0.8f);
    return p;
}

// A lever: a ratchet of clicks and a wooden knock at the end of its travel.
// Going forward the clicks rise, going back they fall.
pcm make_lever(int forward) {
    pcm p = silence(0.42f);
    for (int i = 0; i < 5; i++) {
        float f = forward ? 900.0f + 160.0f * i : 1540.0f - 160.0f * i;
        pcm tick = sweep(0.03f, [f](float) { return f; }, strike(0.01f, 12.0f), {1.0f, 0.4f, 0.2f}, 0.4f);
        mix_into(tick, noise_burst(0.012f, 0.4f, 100 + i + forward * 10, 0.6f), 0.0f);
        mix_into(p, tick, 0.05f * i);
    }
    float knock = forward ? 150.0f : 120.0f;
    mix_into(p, sweep(0.16f, [knock](float t) { return knock * (1.0f - 0.3f * t); }, strike(0.01f, 10.0f),
                      {1.0f, 0.5f, 0.3f}, 0.8f),
             0.26f);
    normalise(p, 0.8f);
    return p;
}

// --------------------------------------------------------------- scene walk

// A combination box turning: a few detent clicks and a heavy clunk.
pcm make_number_box() {
    pcm p = silence(0.7f);
    for (int i = 0; i < 4; i++) {
        pcm tick = sweep(0.04f, [](float) { return 2100.0f; }, strike(0.005f, 14.0f), {1.0f, 0.5f, 0.3f}, 0.35f);
        mix_into(tick, noise_burst(0.015f, 0.5f, 40 + i, 0.7f), 0.0f);
        mix_into(p, tick, 0.07f * i);
    }
    mix_into(p, sweep(0.35f, [](float t) { return 95.0f - 25.0f * t; }, strike(0.005f, 8.0f), {1.0f, 0.6f, 0.4f, 0.2f}, 0.9f),
             0.32f);
    mix_into(p, noise_burst(0.08f, 0.6f, 49, 0.3f), 0.32f);
    normalise(p, 0.8f);
    return p;
}

// A door: the latch, a creaking swing, and (when `with_thud`) the thud at the
// end. The creak is the body of the sound, so it must not sink far below the
// latch and the thud.
pcm make_door(int with_thud) {
    const float seconds = 1.3f;
    pcm p = silence(seconds);
    mix_into(p, sweep(0.05f, [](float) { return 1500.0f; }, strike(0.003f, 12.0f), {1.0f, 0.6f, 0.3f}, 0.5f), 0.0f);
    mix_into(p, noise_burst(0.02f, 0.5f, 61, 0.8f), 0.0f);
    // The creak: a rough, wandering tone made of many tiny grains.
    gen_rng r(62);
    float at = 0.12f;
    while (at < 0.95f) {
        float f = 380.0f + 220.0f * std::sin(at * 7.0f) + r.uniform(-20.0f, 20.0f);
        mix_into(p, sweep(0.012f, [f](float) { return f; }, strike(0.1f, 6.0f), {1.0f, 0.7f, 0.5f, 0.35f, 0.2f}, 0.8f),
                 at);
        at += 1.0f / (90.0f + 40.0f * std::sin(at * 11.0f));
    }
    if (with_thud) {
        mix_into(p, sweep(0.3f, [](float t) { return 80.0f - 20.0f * t; }, strike(0.004f, 9.0f), {1.0f, 0.5f, 0.25f}, 0.9f),
                 0.98f);
        mix_into(p, noise_burst(0.06f, 0.5f, 63, 0.25f), 0.98f);
    }
    lowpass(p.s, 0.6f);
    normalise(p, 0.8f);
    return p;
}

// A cork coming out: a quick falling "pop" with a puff of air.
pcm make_pop() {
    pcm p = sweep(0.12f, [](float t) { return 900.0f * std::exp(-3.0f * t) + 300.0f; }, strike(0.002f, 10.0f),
                  {1.0f, 0.3f}, 0.8f);
    mix_into(p, noise_burst(0.03f, 0.4f, 71, 0.5f), 0.0f);
    normalise(p, 0.8f);
    return p;
}

// A wooden ladder sliding up: knocks of its rungs and a dry scrape.
pcm make_ladder() {
    pcm p = noise_burst(1.6f, 0.06f, 81, 0.05f);
    for (size_t i = 0; i < p.s.size(); i++) {   // the scrape swells and fades instead of only fading
        float t = float(i) / float(p.s.size());
        p.s[i] *= std::sin(3.14159f * std::sqrt(t)) / std::max(0.05f, (1.0f - t) * (1.0f - t));
    }
    for (int k = 0; k < 8; k++) {
        float f = 240.0f + 12.0f * k;
        mix_into(p, sweep(0.09f, [f](float) { return f; }, strike(0.004f, 11.0f), {1.0f, 0.4f, 0.2f}, 0.8f), 0.08f + 0.18f * k);
    }
    normalise(p, 0.75f);
    return p;
}

// A boulder rolling away: a deep rumble that bumps along and dies down.
pcm make_rock() {
    const float seconds = 2.2f;
    const size_t n = size_t(seconds * rate);
    gen_rng r(91);
    std::vector<float> s(n);
    for (float& v : s) v = r.uniform(-1.0f, 1.0f);
    lowpass(s, 0.03f);
    lowpass(s, 0.03f);
    float mean = 0;
    for (float v : s) mean += v;
    mean /= float(n);
    for (float& v : s) v -= mean;
    pcm p = silence(seconds);
    for (size_t i = 0; i < n; i++) {
        float t = float(i) / float(n);
        float bumps = 0.6f + 0.4f * std::sin(two_pi * (3.0f + 2.0f * t) * t * 2.2f);
        float env = clampf(t / 0.08f, 0, 1) * (1.0f - t) * bumps;
        p.s[i] = s[i] * 30.0f * env;
    }
    for (int k = 0; k < 5; k++)   // the knocks of its corners
        mix_into(p, sweep(0.2f, [](float t) { return 70.0f - 15.0f * t; }, strike(0.005f, 9.0f), {1.0f, 0.5f}, 0.5f - 0.08f * k),
                 0.15f + 0.33f * k);
    normalise(p, 0.85f);
    return p;
}

// --------------------------------------------------------------- ambience

// Sea waves, 8 s that loop without a seam: the noise is built from one
// period, filtered in steady state (a warm-up period first), and swells
// twice per loop.
pcm make_waves() {
    const size_t n = size_t(8 * rate);
    gen_rng r(2024);
    std::vector<float> white(n);
    for (float& v : white) v = r.uniform(-1.0f, 1.0f);
    // A one-pole low-pass run round the loop twice, so that the second
    // round (kept) starts where the first one ended.
    auto periodic_lowpass = [&](const std::vector<float>& in, float k) {
        std::vector<float> out(n);
        float y = 0;
        for (int pass = 0; pass < 2; pass++)
            for (size_t i = 0; i < n; i++) {
                y += k * (in[i] - y);
                if (pass == 1) out[i] = y;
            }
        return out;
    };
    std::vector<float> rumble = periodic_lowpass(periodic_lowpass(white, 0.02f), 0.02f);
    std::vector<float> wash = periodic_lowpass(periodic_lowpass(white, 0.15f), 0.15f);
    pcm p = silence(8.0f);
    p.s.resize(n);
    for (size_t i = 0; i < n; i++) {
        float t = float(i) / float(n);                      // 0..1 over the loop
        float swell = 0.5f - 0.5f * std::cos(two_pi * 2.0f * t);
        float lag = 0.5f - 0.5f * std::cos(two_pi * 2.0f * t - 0.9f);   // the wash follows the swell
        float breaking = std::pow(lag, 3.0f);
        p.s[i] = rumble[i] * 14.0f * (0.2f + 0.8f * swell) + wash[i] * 2.5f * (0.06f + 0.94f * breaking);
    }
    normalise(p, 0.7f);
    return p;
}

// A seagull: a few "kee-ow" cries, a bright nasal tone that rises and falls.
pcm make_seagull(int k) {
    gen_rng r(300 + k);
    int cries = 1 + (k % 3) + (k == 5 ? 1 : 0);
    float base = 1050.0f + 90.0f * k;
    pcm p = silence(0.2f);
    float at = 0.05f;
    for (int i = 0; i < cries; i++) {
        float len = 0.30f + r.uniform(0.0f, 0.18f);
        float lift = 1.25f + r.uniform(0.0f, 0.2f);
        auto freq = [=](float t) {
            float shape = t < 0.3f ? 1.0f + (lift - 1.0f) * (t / 0.3f) : lift - (lift - 0.8f) * ((t - 0.3f) / 0.7f);
            return base * shape * (1.0f + 0.02f * std::sin(two_pi * 38.0f * t));
        };
        auto env = [](float t) { return clampf(t / 0.08f, 0, 1) * clampf((1.0f - t) / 0.35f, 0, 1); };
        pcm cry = sweep(len, freq, env, {0.6f, 1.0f, 0.7f, 0.4f, 0.2f}, 0.6f);
        mix_into(p, cry, at);
        at += len + 0.06f + r.uniform(0.0f, 0.1f);
    }
    mix_into(p, silence(0.1f), at);
    normalise(p, 0.7f);
    return p;
}

// Birds 1 to 9: each its own song of chirps, trills or whistles.
pcm make_bird(int k) {
    gen_rng r(500 + k);
    pcm p = silence(0.1f);
    float at = 0.05f;
    int style = k % 3;
    int count = 3 + r.range(0, 4);
    float base = 2400.0f + 260.0f * k;
    for (int i = 0; i < count; i++) {
        float len, f0, f1;
        if (style == 0) {            // quick up-chirps
            len = 0.07f + r.uniform(0.0f, 0.04f);
            f0 = base * 0.8f;
            f1 = base * 1.35f;
        } else if (style == 1) {     // falling whistles
            len = 0.18f + r.uniform(0.0f, 0.1f);
            f0 = base * 1.2f;
            f1 = base * 0.7f;
        } else {                     // a warble
            len = 0.12f;
            f0 = base;
            f1 = base * (i % 2 ? 1.25f : 0.85f);
        }
        float wob = 20.0f + 10.0f * float(k);
        auto freq = [=](float t) { return (f0 + (f1 - f0) * t) * (1.0f + 0.03f * std::sin(two_pi * wob * t * len)); };
        auto env = [](float t) { return std::sin(3.14159f * t); };
        mix_into(p, sweep(len, freq, env, {1.0f, 0.15f}, 0.5f), at);
        at += len + 0.03f + r.uniform(0.0f, 0.12f);
        if (style == 2 && i == count / 2) at += 0.2f;
    }
    mix_into(p, silence(0.1f), at);
    normalise(p, 0.6f);
    return p;
}

// A far-off dingo howl: a long voice that slides up, holds and falls away.
pcm make_dingo() {
    const float seconds = 2.8f;
    auto freq = [](float t) {
        float f = t < 0.25f ? 380.0f + 260.0f * (t / 0.25f) : t < 0.7f ? 640.0f - 40.0f * ((t - 0.25f) / 0.45f)
                                                                        : 600.0f - 230.0f * ((t - 0.7f) / 0.3f);
        return f * (1.0f + 0.012f * std::sin(two_pi * 5.5f * t * 2.8f));
    };
    auto env = [](float t) { return clampf(t / 0.15f, 0, 1) * clampf((1.0f - t) / 0.3f, 0, 1); };
    pcm p = sweep(seconds, freq, env, {1.0f, 0.45f, 0.3f, 0.12f, 0.06f}, 0.6f);
    pcm breath = noise_burst(seconds, 0.05f, 77, 0.2f);
    mix_into(p, breath, 0.0f);
    lowpass(p.s, 0.35f);   // distance
    normalise(p, 0.6f);
    return p;
}

}  // namespace

GEN_MODULE(sounds) {
    save_wav(make_lever(0), "sound/lever_bk.wav");
    save_wav(make_lever(1), "sound/lever_fd.wav");
    save_ogg(make_click(), "sound/click.ogg", 0.4f);
    save_ogg(make_ping(), "sound/ping.ogg", 0.4f);
    save_wav(make_beep(), "sound/beep.wav");
    save_ogg(make_magic(), "sound/magic.ogg", 0.4f);
    save_ogg(make_cello(), "sound/cello.ogg", 0.4f);
    save_ogg(make_chimes(), "sound/chimes.ogg", 0.4f);

    save_wav(make_number_box(), "sound/number_box.wav");
    save_ogg(make_door(0), "sound/dooropen.ogg", 0.4f);
    save_wav(make_door(1), "sound/dooropen.wav");
    save_wav(make_pop(), "sound/pop.wav");
    save_wav(make_ladder(), "sound/ladder.wav");
    save_wav(make_rock(), "sound/rock1.wav");

    save_ogg(make_waves(), "sound/sea/waves.ogg", 0.3f);
    for (int k = 1; k <= 5; k++) {
        std::string name = "sound/sea/seagull" + std::to_string(k);
        if (k == 2 || k == 5) save_ogg(make_seagull(k), name + ".ogg", 0.4f);
        else save_wav(make_seagull(k), name + ".wav");
    }
    for (int k = 1; k <= 9; k++) save_wav(make_bird(k), "sound/birds/" + std::to_string(k) + ".wav");
    save_ogg(make_dingo(), "sound/birds/dingo.ogg", 0.3f);
}
