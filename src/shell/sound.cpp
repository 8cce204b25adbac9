#include "shell/sound.h"

#include <vector>

#include "shell/display.h"
#include "shell/helpers.h"

sound* effect_sound = nullptr;
int effect_channel = 0;
sound* lever_back_sound = nullptr;
sound* lever_forward_sound = nullptr;
sound* click_sound = nullptr;
sound* ping_sound = nullptr;
sound* beep_sound = nullptr;
sound* magic_sound = nullptr;
sound* cello_sound = nullptr;
sound* chimes_sound = nullptr;
sound* music_sound = nullptr;
int music_channel = 0;
// Each number needs a space on both sides, the first and last too, or scene_in_list will not find
// it.
const std::string sea_scenes = " 30 31 33 58 55 ";
const std::string bird_scenes = " 40 41 42 44 45 46 47 48 49 51 52 ";
sound* waves_sound = nullptr;
int waves_channel = 0;
float waves_target = 0.0f;
float waves_volume = 0.0f;
int waves_last_ms = 0;
int ambience_last_ms = 0;

namespace {

void fatal_stop(const std::string& text) { fatal_error(text); }

// The ambience calls still sounding; each is freed once it has ended.
struct call_type {
    sound* snd = nullptr;
    // 0 when the cue gave no channel; free_ended_calls then frees the sound on its next run.
    int channel = 0;
};
std::vector<call_type> calls;

// Erasing moves the next entry into slot i, so i advances only when the entry stays. Otherwise the
// entry after a freed one would be skipped.
void free_ended_calls() {
    for (size_t i = 0; i < calls.size();) {
        if (calls[i].channel == 0 || !sound_backend.playing(calls[i].channel)) {
            sound_backend.free(calls[i].snd);
            calls.erase(calls.begin() + long(i));
        } else {
            i++;
        }
    }
}

// A missing file is passed over in silence here, unlike in play_fixed. The volume is set between
// cue and resume, so that the call starts at its random loudness.
void play_call(const std::string& path) {
    sound* s = sound_backend.load(data_dir + path, 0);
    if (!s) return;
    int ch = sound_backend.cue(s);
    if (ch) {
        sound_backend.volume(ch, sound_backend.random_float(0.0f, 1.0f));
        sound_backend.resume(ch);
    }
    // Stored even without a channel, so that the loaded sound still has an owner that frees it.
    calls.push_back(call_type{s, ch});
}

// The pointer comes by reference, so the loaded sound lands in the caller's global and later plays
// skip the load. With sound off nothing is loaded, and a missing file goes unnoticed until sound
// is on.
void play_fixed(sound*& s, const std::string& path) {
    if (option_sound == 0) return;
    if (!s) s = sound_backend.load(data_dir + path, 0);
    if (!s) {
        sound_backend.fatal("Can't find " + path);
        // A replaced backend's fatal may return; a null sound must not reach play.
        return;
    }
    sound_backend.play(s);
}

// Milliseconds from `then` to `now` on the wrapping 32-bit clock, without
// overflowing: a clock that went back gives a negative answer.
long long since(int now, int then) { return (long long)now - (long long)then; }

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

}  // namespace

sound_backend_type platform_sound_backend() {
    sound_backend_type b;
    b.load = load_sound;
    b.free = free_sound;
    b.play = play_sound;
    b.cue = cue_sound;
    b.stop = stop_channel;
    b.pause = pause_channel;
    b.resume = resume_channel;
    b.volume = set_channel_volume;
    b.playing = channel_playing;
    b.random = rand_int;
    b.random_float = rnd_float;
    b.fatal = fatal_stop;
    return b;
}

sound_backend_type sound_backend = platform_sound_backend();

int scene_in_list(int n, const std::string& list) {
    std::string word = " ";
    word += std::to_string(n);
    word += ' ';
    return list.find(word) != std::string::npos;
}

// The old effect is stopped before its sound is freed, and both globals are cleared before the
// load. A missing file therefore leaves no sound and channel 0, and the call ends quietly.
void play_effect(const std::string& name, const std::string& extension) {
    if (option_sound == 0) return;
    stop_effect();
    if (effect_sound) sound_backend.free(effect_sound);
    effect_sound = nullptr;
    effect_channel = 0;
    effect_sound = sound_backend.load(data_dir + "sound/" + name + "." + extension, 0);
    if (!effect_sound) return;
    effect_channel = sound_backend.play(effect_sound);
}

void stop_effect() {
    if (option_sound != 0 && effect_channel != 0 && sound_backend.playing(effect_channel))
        sound_backend.stop(effect_channel);
}

void play_lever_back() { play_fixed(lever_back_sound, "sound/lever_bk.wav"); }
void play_lever_forward() { play_fixed(lever_forward_sound, "sound/lever_fd.wav"); }
void play_click() { play_fixed(click_sound, "sound/click.ogg"); }
void play_ping() { play_fixed(ping_sound, "sound/ping.ogg"); }
void play_beep() { play_fixed(beep_sound, "sound/beep.wav"); }
void play_magic() { play_fixed(magic_sound, "sound/magic.ogg"); }
void play_cello() { play_fixed(cello_sound, "sound/cello.ogg"); }
void play_chimes() { play_fixed(chimes_sound, "sound/chimes.ogg"); }

// With music off this returns at once and leaves a piece that is already playing alone; stop_music
// ignores the option, so it can still end that piece.
void play_music(const std::string& name) {
    if (option_music == 0) return;
    stop_music();
    if (music_sound) sound_backend.free(music_sound);
    music_sound = nullptr;
    music_channel = 0;
    music_sound = sound_backend.load(data_dir + "music/" + name + ".ogg", 0);
    if (!music_sound) return;
    music_channel = sound_backend.play(music_sound);
}

void stop_music() {
    if (music_channel != 0 && sound_backend.playing(music_channel)) sound_backend.stop(music_channel);
}

void update_ambience() {
    // Runs before the option check, so that ended calls are freed even while sound is off.
    free_ended_calls();
    if (option_sound == 0) {
        // Paused rather than stopped: the channel is kept, and the resume below picks it up in the
        // next sea scene. The timers stand still meanwhile, so a call may be due as soon as sound
        // returns.
        if (waves_channel != 0) sound_backend.pause(waves_channel);
        return;
    }

    // The waves rise in a sea scene and fade out elsewhere.
    if (scene_in_list(scene, sea_scenes)) {
        if (!waves_sound) waves_sound = sound_backend.load(data_dir + "sound/sea/waves.ogg", 1);
        // The waves are cued once and start silent. Leaving the sea only lowers their volume, so
        // coming back finds the same channel.
        if (waves_channel == 0) {
            waves_channel = sound_backend.cue(waves_sound);
            if (waves_channel != 0) sound_backend.volume(waves_channel, 0.0f);
            waves_volume = 0.0f;
        }
        if (waves_channel != 0) sound_backend.resume(waves_channel);
        waves_target = 1.0f;
    } else {
        waves_target = 0.0f;
    }

    int now = millisecs();
    long long d = since(now, waves_last_ms);
    // One step of 0.001 at most every 11 ms, so a full fade takes about 1000 steps, or 11 seconds
    // or more. A negative d means the clock went back; stepping then resets waves_last_ms instead
    // of waiting for the clock to catch up.
    if (d < 0 || d > 10) {
        if (waves_target > 0.0f && waves_volume < waves_target) {
            waves_volume += 0.001f;
            // Adding 0.001 in floats can end slightly above 1, hence the clamp on what the channel
            // gets.
            if (waves_channel != 0) sound_backend.volume(waves_channel, clamp01(waves_volume));
        }
        if (waves_target <= 0.0f && waves_volume > waves_target) {
            waves_volume -= 0.001f;
            if (waves_channel != 0) sound_backend.volume(waves_channel, clamp01(waves_volume));
        }
        waves_last_ms = now;
    }

    // Now and then a call, 20 to 30 seconds apart.
    d = since(now, ambience_last_ms);
    // Drawn anew on every pass, so the wait tends towards the short end: once 20500 ms have gone
    // by, any pass that draws r below 500 makes the call.
    int r = sound_backend.random(1, 10000);
    if (d < 0 || d > 20000 + r) {
        if (scene_in_list(scene, sea_scenes)) {
            int k = sound_backend.random(1, 5);
            play_call("sound/sea/seagull" + std::to_string(k) + ((k == 2 || k == 5) ? ".ogg" : ".wav"));
        }
        if (scene_in_list(scene, bird_scenes)) {
            // 1 to 9 name a bird file; 10 leads to a second draw, which gives the dingo one time
            // in five and otherwise silence.
            int k = sound_backend.random(1, 10);
            if (k < 10) play_call("sound/birds/" + std::to_string(k) + ".wav");
            else if (sound_backend.random(1, 5) == 1) play_call("sound/birds/dingo.ogg");
        }
        // Restarts the wait in every scene, also when no call was made.
        ambience_last_ms = now;
    }
}

// Channels are stopped before their sounds are freed. The backend in use stays in place.
void sound_reset() {
    for (call_type& c : calls) {
        if (c.channel) sound_backend.stop(c.channel);
        sound_backend.free(c.snd);
    }
    calls.clear();
    for (int* ch : {&effect_channel, &music_channel, &waves_channel})
        if (*ch) sound_backend.stop(*ch), *ch = 0;
    for (sound** s : {&effect_sound, &lever_back_sound, &lever_forward_sound, &click_sound, &ping_sound,
                      &beep_sound, &magic_sound, &cello_sound, &chimes_sound, &music_sound, &waves_sound}) {
        if (*s) sound_backend.free(*s);
        *s = nullptr;
    }
    waves_target = 0.0f;
    waves_volume = 0.0f;
    waves_last_ms = 0;
    ambience_last_ms = 0;
}

// Unlike sound_reset, this calls nothing in the backend: it only forgets pointers and channels,
// then puts the platform backend back.
void sound_reset_state() {
    calls.clear();
    effect_sound = nullptr;
    effect_channel = 0;
    lever_back_sound = lever_forward_sound = click_sound = ping_sound = beep_sound = nullptr;
    magic_sound = cello_sound = chimes_sound = music_sound = nullptr;
    music_channel = 0;
    waves_sound = nullptr;
    waves_channel = 0;
    waves_target = waves_volume = 0.0f;
    waves_last_ms = ambience_last_ms = 0;
    sound_backend = platform_sound_backend();
}
