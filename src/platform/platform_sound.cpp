// Sound over SDL_mixer: 32 mixing channels, handles that never outlive their
// sound. A handle names a mixer channel and the play that started on it, so
// a stale handle cannot touch a newer sound on the same mixer channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "platform/internal.h"

struct sound {
    Mix_Chunk* chunk = nullptr;
    int loop = 0;
};

namespace {

const int mixer_channels = 32;
int audio_ok = 0;
unsigned generation[mixer_channels] = {};
std::unordered_set<sound*>& all_sounds = *new std::unordered_set<sound*>;   // never destroyed

// The mixer channel a handle stands for, or -1 when it is stale or invalid.
int channel_of(int handle) {
    if (!audio_ok || handle < 1) return -1;
    int c = (handle - 1) % mixer_channels;
    unsigned g = unsigned(handle - 1) / mixer_channels;
    return generation[c] == g ? c : -1;
}

int handle_for(int c) {
    generation[c] = (generation[c] + 1) % (0x7FFFFFFFu / mixer_channels);
    return int(generation[c]) * mixer_channels + c + 1;
}

int start(sound* s, int paused) {
    if (!s || !s->chunk || !audio_ok) return 0;
    // The mixer may run between the start and the pause: a cued sound starts
    // silent, so that nothing of it is heard, and a played one starts at full
    // volume, not at the volume the channel's last sound was left at.
    int c = Mix_GroupAvailable(-1);
    if (c < 0 || c >= mixer_channels) return 0;
    Mix_Volume(c, paused ? 0 : MIX_MAX_VOLUME);
    if (Mix_PlayChannel(c, s->chunk, s->loop ? -1 : 0) != c) return 0;
    if (paused) {
        Mix_Pause(c);
        Mix_Volume(c, MIX_MAX_VOLUME);
    }
    return handle_for(c);
}

}  // namespace

void plat::sound_start() {
    audio_ok = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(mixer_channels);
    audio_ok = 1;
}

void plat::sound_stop() {
    if (!audio_ok) return;
    Mix_HaltChannel(-1);
    for (sound* s : all_sounds)
        if (s->chunk) {
            Mix_FreeChunk(s->chunk);
            s->chunk = nullptr;
        }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ok = 0;
}

int audio_available() { return audio_ok; }

void platform_stop_all_channels() {
    if (audio_ok) Mix_HaltChannel(-1);
}

sound* load_sound(const std::string& path, int loop) {
    platform_start();
    if (!audio_ok) {
        // Without a device the sound is never heard, but a file that exists
        // still loads, so that the program's checks for missing files hold.
        if (!file_exists(path)) return nullptr;
        sound* s = new sound;
        s->loop = loop;
        all_sounds.insert(s);
        return s;
    }
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) return nullptr;
    sound* s = new sound;
    s->chunk = c;
    s->loop = loop;
    all_sounds.insert(s);
    return s;
}

void free_sound(sound* s) {
    if (!s || !all_sounds.count(s)) return;
    if (s->chunk) Mix_FreeChunk(s->chunk);   // halts the channels playing it
    all_sounds.erase(s);
    delete s;
}

int play_sound(sound* s) { return start(s, 0); }
int cue_sound(sound* s) { return start(s, 1); }

void stop_channel(int channel) {
    int c = channel_of(channel);
    if (c >= 0) Mix_HaltChannel(c);
}

void pause_channel(int channel) {
    int c = channel_of(channel);
    if (c >= 0) Mix_Pause(c);
}

void resume_channel(int channel) {
    int c = channel_of(channel);
    if (c >= 0) Mix_Resume(c);
}

void set_channel_volume(int channel, float volume) {
    int c = channel_of(channel);
    if (c < 0) return;
    if (!(volume >= 0)) volume = 0;
    if (volume > 1) volume = 1;
    Mix_Volume(c, int(std::lround(volume * MIX_MAX_VOLUME)));
}

// A paused channel still counts as playing until its sound ends or stops.
int channel_playing(int channel) {
    int c = channel_of(channel);
    return c >= 0 && Mix_Playing(c) ? 1 : 0;
}
