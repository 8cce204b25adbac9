// Effects, fixed effects, music and the ambience, over a recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "shell/display.h"
#include "shell/sound.h"

namespace {

// A pretend mixer: sounds are numbered, channels unique, and every call is
// kept so that tests can see what played, what stopped and at what volume.
struct fake_mixer {
    std::vector<std::string> missing;            // paths that fail to load
    std::vector<std::string> loaded;             // paths loaded, in order
    std::map<int, std::string> sound_path;       // sound id -> path
    std::map<int, std::string> channel_path;     // channel -> path
    std::map<int, int> channel_state;            // 0 stopped, 1 playing, 2 paused
    std::map<int, float> channel_volume;
    std::vector<std::string> fatal_texts;
    std::deque<int> randoms;                     // answers of random(a, b); when empty, a
    // Both counters start at 1 because 0 stands for nothing: sound id 0 would become a null
    // pointer, and channel 0 is what start() returns when it has no sound.
    int next_id = 1, next_channel = 1;
    int freed = 0;
};
// The backend holds plain functions without a context argument, so they reach the running test's
// mixer through this pointer. It is set in SetUp and null again after TearDown, and calling a fake
// outside that span would dereference null.
fake_mixer* mixer = nullptr;

// The id itself travels in the pointer value. No sound object exists behind it, so the pointer may
// only be compared or turned back with as_id.
sound* as_sound(int id) { return reinterpret_cast<sound*>(static_cast<intptr_t>(id)); }
int as_id(sound* s) { return int(reinterpret_cast<intptr_t>(s)); }

sound* fake_load(const std::string& path, int loop) {
    // Checked before anything is recorded, so a failed load uses up no id and leaves no entry in
    // loaded.
    for (auto& m : mixer->missing)
        if (m == path) return nullptr;
    mixer->loaded.push_back(path);
    int id = mixer->next_id++;
    // The loop mark goes only into sound_path, and from there into channel_path. The loaded list
    // keeps the bare path, which is why the waves tests compare two different spellings.
    mixer->sound_path[id] = path + (loop ? " (loop)" : "");
    return as_sound(id);
}
// Freeing only counts. The path entry stays, so the tests can still name a sound after it was let
// go.
void fake_free(sound* s) {
    if (s) mixer->freed++;
}
// Shared by play and cue, which differ only in the state they begin with. Channel numbers are
// never reused, so a stopped channel keeps its own entry and overlapping plays of one sound stay
// distinct.
int start(sound* s, int state) {
    if (!s) return 0;
    int ch = mixer->next_channel++;
    mixer->channel_path[ch] = mixer->sound_path[as_id(s)];
    mixer->channel_state[ch] = state;
    mixer->channel_volume[ch] = 1.0f;
    return ch;
}
int fake_play(sound* s) { return start(s, 1); }
// A cued sound holds a channel but begins paused, so playing() does not list it until it is
// resumed.
int fake_cue(sound* s) { return start(s, 2); }
void fake_stop(int ch) { mixer->channel_state[ch] = 0; }
void fake_pause(int ch) {
    // Only a playing channel can be paused and only a paused one resumed, so neither call can
    // bring a stopped channel back to life.
    if (mixer->channel_state[ch] == 1) mixer->channel_state[ch] = 2;
}
void fake_resume(int ch) {
    if (mixer->channel_state[ch] == 2) mixer->channel_state[ch] = 1;
}
void fake_volume(int ch, float v) { mixer->channel_volume[ch] = v; }
int fake_playing(int ch) { return mixer->channel_state[ch] == 1; }
// Queued answers are returned as they are, without a check against a and b, so a test must queue
// values in the order the code draws them.
int fake_random(int a, int b) {
    if (mixer->randoms.empty()) return a;
    int v = mixer->randoms.front();
    mixer->randoms.pop_front();
    return v;
}
float fake_random_float(float a, float b) { return 0.25f; }
void fake_fatal(const std::string& text) { mixer->fatal_texts.push_back(text); }

class sound_test : public ::testing::Test {
protected:
    fake_mixer m;
    int clock = 100000;

    void SetUp() override {
        mixer = &m;
        // The members are filled by position. Play and cue share a signature, as do stop, pause
        // and resume, so a swapped pair would still compile.
        sound_backend = sound_backend_type{fake_load,  fake_free,   fake_play,   fake_cue,
                                           fake_stop,  fake_pause,  fake_resume, fake_volume,
                                           fake_playing, fake_random, fake_random_float, fake_fatal};
        sound_reset();
        // Clears whatever the reset above recorded, so each test starts with empty lists and fresh
        // numbers. The assignment replaces the contents, not the object, so the mixer pointer
        // stays valid.
        m = fake_mixer{};
        option_sound = option_music = 1;
        data_dir = "";
        scene = 0;
        platform_use_virtual_clock(1);
    }
    void TearDown() override {
        // The order matters: the reset must run while the fakes are installed, and the pointer may
        // only become null once the real backend has replaced them.
        sound_reset();
        sound_backend = platform_sound_backend();
        mixer = nullptr;
        option_sound = option_music = 1;
    }

    // Paths come in channel order, which is the order the sounds were started in. A path appears
    // once for each channel playing it, and paused channels are left out.
    std::vector<std::string> playing() {
        std::vector<std::string> v;
        for (auto& [ch, state] : m.channel_state)
            if (state == 1) v.push_back(m.channel_path[ch]);
        return v;
    }
    // One ambience step after `ms` milliseconds.
    void step(int ms) {
        // The clock moves first, so the given time already counts as elapsed in this same update.
        platform_advance_clock(ms);
        update_ambience();
    }
};

using fixed_effect = void (*)();

}  // namespace

TEST_F(sound_test, a_new_effect_cuts_off_the_last_but_not_a_fixed_effect) {
    play_effect("pop", "wav");
    play_click();
    play_effect("dooropen", "ogg");
    EXPECT_EQ(playing(), (std::vector<std::string>{"sound/click.ogg", "sound/dooropen.ogg"}));
    stop_effect();
    EXPECT_EQ(playing(), std::vector<std::string>{"sound/click.ogg"});
    // Two effects were loaded and both are silent now, yet one free is expected: stopping an
    // effect and letting go of its sound do not coincide for both.
    EXPECT_EQ(m.freed, 1) << "the cut-off effect's sound is let go";
}

TEST_F(sound_test, a_missing_effect_is_skipped) {
    m.missing = {"sound/nothing.wav"};
    play_effect("pop", "wav");
    play_effect("nothing", "wav");
    // Empty also means that pop was cut off: a failed load still ends the effect before it.
    EXPECT_TRUE(playing().empty());
    EXPECT_TRUE(m.fatal_texts.empty());
}

TEST_F(sound_test, fixed_effects_load_once_and_overlap) {
    struct {
        fixed_effect play;
        const char* path;
    } cases[] = {{play_lever_back, "sound/lever_bk.wav"}, {play_lever_forward, "sound/lever_fd.wav"},
                 {play_click, "sound/click.ogg"},         {play_ping, "sound/ping.ogg"},
                 {play_beep, "sound/beep.wav"},           {play_magic, "sound/magic.ogg"},
                 {play_cello, "sound/cello.ogg"},         {play_chimes, "sound/chimes.ogg"}};
    for (auto& c : cases) {
        // Each effect is called twice. The second call must add a channel but no load, which gives
        // 8 loads and 16 playing channels.
        c.play();
        c.play();
    }
    EXPECT_EQ(m.loaded.size(), 8u);
    EXPECT_EQ(playing().size(), 16u);
    for (int i = 0; i < 8; i++) EXPECT_EQ(m.loaded[i], cases[i].path);
}

TEST_F(sound_test, a_missing_fixed_effect_is_fatal_with_its_path) {
    struct {
        fixed_effect play;
        const char* path;
    } cases[] = {{play_lever_back, "sound/lever_bk.wav"}, {play_lever_forward, "sound/lever_fd.wav"},
                 {play_click, "sound/click.ogg"},         {play_ping, "sound/ping.ogg"},
                 {play_beep, "sound/beep.wav"},           {play_magic, "sound/magic.ogg"},
                 {play_cello, "sound/cello.ogg"},         {play_chimes, "sound/chimes.ogg"}};
    for (auto& c : cases) m.missing.push_back(c.path);
    for (auto& c : cases) c.play();
    // The fake fatal handler returns, so one run can collect all eight messages. The count is
    // asserted because the loop below indexes the list.
    ASSERT_EQ(m.fatal_texts.size(), 8u);
    for (int i = 0; i < 8; i++) EXPECT_EQ(m.fatal_texts[i], std::string("Can't find ") + cases[i].path);
}

TEST_F(sound_test, the_sound_option_silences_effects_and_loads_nothing) {
    option_sound = 0;
    // Makes any attempt to load the click visible, since a missing fixed effect would leave a
    // fatal text.
    m.missing = {"sound/click.ogg"};
    play_click();
    play_magic();
    play_effect("pop", "wav");
    // By the sea, with 35 seconds passing in two steps, both the waves and a seagull call would
    // otherwise have been loaded.
    scene = 30;
    step(5000);
    step(30000);
    EXPECT_TRUE(m.loaded.empty());
    EXPECT_TRUE(m.fatal_texts.empty()) << "a missing file is not even looked for";
    EXPECT_TRUE(playing().empty());
}

TEST_F(sound_test, music_rules) {
    play_music("guitar");
    EXPECT_EQ(playing(), std::vector<std::string>{"music/guitar.ogg"});
    play_music("furelise");
    EXPECT_EQ(playing(), std::vector<std::string>{"music/furelise.ogg"});

    // With music off the piece that plays goes on; stopping works whatever the option.
    option_music = 0;
    play_music("guitar");
    EXPECT_EQ(playing(), std::vector<std::string>{"music/furelise.ogg"});
    stop_music();
    EXPECT_TRUE(playing().empty());

    // Music does not depend on the sound option, nor effects on the music option.
    option_music = 1;
    option_sound = 0;
    play_music("guitar");
    EXPECT_EQ(playing(), std::vector<std::string>{"music/guitar.ogg"});
}

TEST_F(sound_test, waves_fade_in_by_the_sea_and_out_elsewhere) {
    scene = 30;
    step(11);
    // Asserted because the channel is used as a map key below, and looking up 0 would quietly
    // create an entry.
    ASSERT_NE(waves_channel, 0);
    EXPECT_EQ(m.channel_path[waves_channel], "sound/sea/waves.ogg (loop)");
    EXPECT_FLOAT_EQ(waves_volume, 0.001f);

    // One step per call and only after more than 10 ms.
    struct {
        int scene, ms;
        float volume;
    } steps[] = {{30, 11, 0.002f}, {30, 10, 0.002f}, {30, 1, 0.003f},  {31, 50, 0.004f},
                 {29, 11, 0.003f}, {29, 11, 0.002f}, {55, 11, 0.003f}, {40, 11, 0.002f},
                 {40, 11, 0.001f}, {40, 11, 0.0f},   {40, 11, 0.0f}};
    // The rows build on each other. After 10 ms the volume stays at 0.002, but that time is not
    // lost: 1 ms more makes 11 and gives 0.003. A wait of 50 ms still gives a single step, and at
    // 0 the volume stays put.
    for (auto& s : steps) {
        scene = s.scene;
        step(s.ms);
        EXPECT_NEAR(waves_volume, s.volume, 1e-6) << "scene " << s.scene;
        EXPECT_NEAR(m.channel_volume[waves_channel], s.volume, 1e-6);
    }
    EXPECT_EQ(std::count(m.loaded.begin(), m.loaded.end(), "sound/sea/waves.ogg"), 1);

    // The waves keep sounding while they fade, and pause with the sound option.
    EXPECT_EQ(m.channel_state[waves_channel], 1);
    option_sound = 0;
    step(11);
    EXPECT_EQ(m.channel_state[waves_channel], 2);
    option_sound = 1;
    scene = 33;
    step(11);
    EXPECT_EQ(m.channel_state[waves_channel], 1);
}

TEST_F(sound_test, a_full_fade_takes_a_thousand_steps) {
    scene = 58;
    // The limit of 2000 in the loop ends the test with a failure instead of a hang if the volume
    // never reaches 1.
    int steps = 0;
    while (waves_volume < 1.0f && steps < 2000) step(11), steps++;
    EXPECT_GE(steps, 1000);
    // Adding 0.001f repeatedly gathers rounding error, so the sum may still be just under 1 after
    // 1000 steps and need one more.
    EXPECT_LE(steps, 1001);
    EXPECT_LE(m.channel_volume[waves_channel], 1.0f);
}

TEST_F(sound_test, calls_by_scene_and_draw) {
    struct {
        int scene;
        std::vector<int> randoms;   // r, then the choice(s)
        const char* call;           // "" = silence
    } cases[] = {
        {30, {1, 1}, "sound/sea/seagull1.wav"},  {31, {1, 2}, "sound/sea/seagull2.ogg"},
        {33, {1, 4}, "sound/sea/seagull4.wav"},  {55, {1, 5}, "sound/sea/seagull5.ogg"},
        {40, {1, 1}, "sound/birds/1.wav"},       {52, {1, 9}, "sound/birds/9.wav"},
        {44, {1, 10, 1}, "sound/birds/dingo.ogg"}, {44, {1, 10, 2}, ""},
        {2, {1}, ""},
    };
    for (auto& c : cases) {
        // Gives every row a fresh mixer and sound state within one test. It must come before the
        // scene and the draws are set, because it clears both.
        SetUp();
        scene = c.scene;
        // A call is due once more than 20000 + r ms have passed.
        m.randoms.assign(c.randoms.begin(), c.randoms.end());
        // With r = 1 a call needs more than 20001 ms, so 20002 is the first value that is due.
        ambience_last_ms = millisecs() - 20002;
        update_ambience();
        std::vector<std::string> calls;
        // In sea scenes the same update also loads the waves, which are not a call.
        for (auto& l : m.loaded)
            if (l != "sound/sea/waves.ogg") calls.push_back(l);
        if (*c.call) {
            ASSERT_EQ(calls.size(), 1u) << c.scene;
            EXPECT_EQ(calls[0], c.call);
        } else {
            EXPECT_TRUE(calls.empty()) << c.scene;
        }
        // This holds for silent rows too, such as scene 2 or a dingo draw that ends in 2, so
        // silence does not leave a call pending.
        EXPECT_EQ(ambience_last_ms, millisecs()) << "the clock restarts in every scene";
    }
}

TEST_F(sound_test, calls_come_twenty_to_thirty_seconds_apart) {
    scene = 45;
    ambience_last_ms = millisecs();
    struct {
        int ms, r;
        int calls;
    } steps[] = {{20000, 1, 0}, {1, 1, 0}, {1, 1, 1}, {29999, 10000, 1}, {1, 10000, 1}, {1, 10000, 2}};
    // The calls column is a running total. With r = 1 nothing comes at 20000 or 20001 ms, and the
    // first call comes at 20002. With r = 10000 the next wait passes 29999 and 30000 and ends at
    // 30001.
    for (auto& s : steps) {
        // Replaced before every step, so draws left over from a step without a call cannot shift
        // the next one. The 3 picks the bird.
        m.randoms = {s.r, 3};
        step(s.ms);
        int calls = 0;
        for (auto& l : m.loaded) calls += l.rfind("sound/birds/", 0) == 0;
        EXPECT_EQ(calls, s.calls) << "after " << s.ms;
    }
}

TEST(sound_lists, scene_lists) {
    for (int n : {30, 31, 33, 58, 55}) EXPECT_TRUE(scene_in_list(n, sea_scenes)) << n;
    // 32 lies between two sea scenes and 43 between two bird scenes, so the lists are not ranges.
    for (int n : {3, 32, 5, 85, 0}) EXPECT_FALSE(scene_in_list(n, sea_scenes)) << n;
    for (int n : {40, 41, 42, 44, 45, 46, 47, 48, 49, 51, 52}) EXPECT_TRUE(scene_in_list(n, bird_scenes)) << n;
    for (int n : {4, 43, 50, 1, 5}) EXPECT_FALSE(scene_in_list(n, bird_scenes)) << n;
}

TEST(sound_files, every_sound_the_program_names_is_in_the_resource_folder) {
    // The tests run in the game's folder, beside the generated resources.
    std::vector<std::string> files = {"sound/lever_bk.wav", "sound/lever_fd.wav", "sound/click.ogg",
                                      "sound/ping.ogg",     "sound/beep.wav",     "sound/magic.ogg",
                                      "sound/cello.ogg",    "sound/chimes.ogg",   "sound/sea/waves.ogg",
                                      "sound/birds/dingo.ogg", "sound/number_box.wav", "sound/dooropen.ogg",
                                      "sound/dooropen.wav", "sound/pop.wav", "sound/ladder.wav", "sound/rock1.wav",
                                      "music/guitar.ogg", "music/pizz.ogg", "music/icons.ogg", "music/start1.ogg",
                                      "music/furelise.ogg"};
    for (int k = 1; k <= 5; k++)
        files.push_back("sound/sea/seagull" + std::to_string(k) + (k == 2 || k == 5 ? ".ogg" : ".wav"));
    for (int k = 1; k <= 9; k++) files.push_back("sound/birds/" + std::to_string(k) + ".wav");
    for (auto& f : files) {
        std::FILE* in = std::fopen(f.c_str(), "rb");
        ASSERT_NE(in, nullptr) << f;
        // Four bytes with no terminator, so the string compared below is built with an explicit
        // length.
        char magic[4] = {0};
        size_t got = std::fread(magic, 1, 4, in);
        std::fseek(in, 0, SEEK_END);
        long size = std::ftell(in);
        std::fclose(in);
        EXPECT_EQ(got, 4u) << f;
        // The opening bytes must fit the extension, which catches a file saved in one format under
        // the name of the other.
        std::string want = f.substr(f.size() - 3) == "ogg" ? "OggS" : "RIFF";
        EXPECT_EQ(std::string(magic, 4), want) << f;
        EXPECT_GT(size, 1000) << f;
    }
}

namespace {

// Peak and RMS (0..1) of a 16-bit PCM WAV file; false when it is not one.
bool wav_levels(const std::string& path, float& peak, float& rms) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    std::vector<unsigned char> b;
    unsigned char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) b.insert(b.end(), buf, buf + got);
    std::fclose(in);
    // Reads a little-endian number without a bounds check, so the caller must know that four bytes
    // remain. The top byte is widened to unsigned first, because shifting it as an int could run
    // into the sign bit.
    auto u32 = [&](size_t at) { return uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24); };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return false;
    int bits = 0;
    // Walks the chunks after the 12-byte RIFF header. A chunk is looked at only if its 8-byte
    // header fits, which also covers the size read at offset 4.
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        size_t size = u32(at + 4);
        // The sample width sits 14 bytes into the chunk's content, hence offset 22. The format
        // chunk has to come before the data, or bits is still 0 and the data is passed over.
        if (id == "fmt " && at + 24 <= b.size()) bits = b[at + 22] | b[at + 23] << 8;
        if (id == "data" && bits == 16) {
            // A declared size beyond the end of the file is cut to the bytes present, and an odd
            // last byte is dropped by the division. The outputs are written only after this, so a
            // false result leaves them untouched.
            size_t n = std::min(size, b.size() - at - 8) / 2;
            if (n == 0) return false;
            double sum = 0;
            peak = 0;
            for (size_t i = 0; i < n; i++) {
                // Dividing by 32768 maps the lowest sample to exactly -1 and the highest, 32767,
                // to just under 1. Samples of all channels are measured together.
                float v = float(int16_t(b[at + 8 + 2 * i] | b[at + 9 + 2 * i] << 8)) / 32768.0f;
                peak = std::max(peak, std::fabs(v));
                sum += double(v) * v;
            }
            rms = float(std::sqrt(sum / double(n)));
            return true;
        }
        // Chunks are padded to an even length: one with 5 bytes of content takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

// The generated effects must be heard and must not blare over the others:
// each reaches a clear peak without clipping, and none is far louder on
// average than the rest.
TEST(sound_files, wav_effects_are_audible_without_blaring) {
    std::vector<std::string> files = {"sound/lever_bk.wav", "sound/lever_fd.wav", "sound/beep.wav",
                                      "sound/number_box.wav", "sound/dooropen.wav", "sound/pop.wav",
                                      "sound/ladder.wav",   "sound/rock1.wav"};
    // Seagulls 2 and 5 are Ogg files, which wav_levels cannot measure.
    for (int k : {1, 3, 4}) files.push_back("sound/sea/seagull" + std::to_string(k) + ".wav");
    for (int k = 1; k <= 9; k++) files.push_back("sound/birds/" + std::to_string(k) + ".wav");
    for (auto& f : files) {
        float peak = 0, rms = 0;
        ASSERT_TRUE(wav_levels(f, peak, rms)) << f;
        EXPECT_GE(peak, 0.3f) << f;
        EXPECT_LT(peak, 0.99f) << f << " clips";
        EXPECT_LE(rms, 0.3f) << f << " is much louder than the other effects";
    }
}

}  // namespace
