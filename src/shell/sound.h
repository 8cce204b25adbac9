// Sound effects, music and the ambience of the scene walk. The sound option
// gates effects and ambience, the music option gates music.
#pragma once

#include <string>

#include "shell/state.h"

// Named effects on the one effect channel: a new effect cuts off the last.
void play_effect(const std::string& name, const std::string& extension);
void stop_effect();

// The fixed effects: loaded on first use and kept, each on a channel of its
// own; a missing file ends the program with "Can't find " + its path.
void play_lever_back();
void play_lever_forward();
void play_click();
void play_ping();
void play_beep();
void play_magic();
void play_cello();
void play_chimes();

// Music on the music channel; a piece plays once.
void play_music(const std::string& name);
void stop_music();

// One step of the ambience: sea waves fading with the scene, and now and
// then a seagull, bird or dingo call. Run after every pass of the scene walk.
void update_ambience();

extern sound* effect_sound;
extern int effect_channel;
extern sound* lever_back_sound;
extern sound* lever_forward_sound;
extern sound* click_sound;
extern sound* ping_sound;
extern sound* beep_sound;
extern sound* magic_sound;
extern sound* cello_sound;
extern sound* chimes_sound;
extern sound* music_sound;
extern int music_channel;
extern const std::string sea_scenes;
extern const std::string bird_scenes;
extern sound* waves_sound;
extern int waves_channel;
extern float waves_target;
extern float waves_volume;
extern int waves_last_ms;
extern int ambience_last_ms;

// 1 when the scene number is in the list (" 30 31 ... ").
int scene_in_list(int n, const std::string& list);

// The calls this module makes into the platform, replaceable by tests.
struct sound_backend_type {
    sound* (*load)(const std::string& path, int loop);
    void (*free)(sound* s);
    int (*play)(sound* s);
    int (*cue)(sound* s);
    void (*stop)(int channel);
    void (*pause)(int channel);
    void (*resume)(int channel);
    void (*volume)(int channel, float volume);
    int (*playing)(int channel);
    int (*random)(int a, int b);
    float (*random_float)(float a, float b);
    void (*fatal)(const std::string& text);
};
extern sound_backend_type sound_backend;
// The backend over the platform.
sound_backend_type platform_sound_backend();

// Stops and forgets every sound and puts the state back to its start (tests).
void sound_reset();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void sound_reset_state();
