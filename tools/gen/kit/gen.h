// The resource generator: writes the game's resource folder.
//
// Each screen of the game has its own module file, tools/gen/<area>/<screen>.cpp
// (areas: world, puzzles, games, rewards, shared; this kit in tools/gen/kit/), that registers
// itself with GEN_MODULE(name) { ... } and writes its files with the helpers
// below. Modules run in parallel threads and must be deterministic: use
// gen_rng seeded with a constant, never the clock or std::rand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- colours

// 0xAARRGGBB
constexpr uint32_t rgb(int r, int g, int b, int a = 255) {
    return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
uint32_t mix(uint32_t a, uint32_t b, float t);          // linear blend of two colours, t in 0..1
uint32_t shade(uint32_t c, float factor);               // multiplies r, g, b (alpha kept)
// Keeps a colour off pure black (0,0,0): art that the game loads masked must
// never contain it where it should be opaque.
uint32_t not_black(uint32_t c);

// ---------------------------------------------------------------- deterministic random

struct gen_rng {
    uint64_t state;
    explicit gen_rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next();
    int range(int a, int b);          // a..b inclusive
    float uniform(float a, float b);  // [a, b)
};

// ---------------------------------------------------------------- canvas

// A framed panel painted on a picture: its outer box and how wide its
// border is; what is written on the panel belongs inside the border.
struct art_panel {
    float x, y, w, h, border;
};

struct canvas {
    int w = 0, h = 0;
    std::vector<uint32_t> px;   // row-major 0xAARRGGBB
    // The panels painted so far (see art checks below) and what the checks
    // found wrong; saving a picture with a fault fails, naming the file.
    std::vector<art_panel> panels;
    std::vector<std::string> faults;
    canvas() = default;
    canvas(int w, int h, uint32_t fill = 0);
    uint32_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    uint32_t get(int x, int y) const;   // 0 outside
    void blend_pixel(int x, int y, uint32_t c, float coverage = 1.0f);   // alpha-over
};

// All shapes are anti-aliased and alpha-blended over what is there.
void fill(canvas& c, uint32_t colour);
void fill_rect(canvas& c, float x, float y, float w, float h, uint32_t colour);
void fill_round_rect(canvas& c, float x, float y, float w, float h, float radius, uint32_t colour);
void fill_circle(canvas& c, float cx, float cy, float r, uint32_t colour);
void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, uint32_t colour);
void ring(canvas& c, float cx, float cy, float r, float width, uint32_t colour);
void line(canvas& c, float x1, float y1, float x2, float y2, float width, uint32_t colour);
void fill_polygon(canvas& c, const std::vector<std::pair<float, float>>& pts, uint32_t colour);
void rect_outline(canvas& c, float x, float y, float w, float h, float width, uint32_t colour);
void vertical_gradient(canvas& c, float x, float y, float w, float h, uint32_t top, uint32_t bottom);
void radial_gradient(canvas& c, float cx, float cy, float r, uint32_t inner, uint32_t outer);
// Soft value noise added to r, g, b (amount 0..255), for painted textures.
void add_noise(canvas& c, float x, float y, float w, float h, int amount, uint64_t seed, float scale = 8.0f);

// Art checks. Every picture is checked as it is drawn: the ink of a text
// must lie whole inside its picture; a frame (a rect_outline, or a box
// declared with mark_panel) inside its picture (for a full-screen picture,
// inside the screen); a text that touches a frame inside the frame's
// border; and a text standing on a fill_round_rect (the last one painted
// that holds the text's middle and is taller than its line) inside that
// box. A fault is kept on the canvas and carried by blit, crop, scaled and
// rotated; saving the picture then throws, naming the file and the text or
// panel, and the module fails.
//
// Declares a panel the caller paints itself: the box (x, y, w, h) whose
// border, `border` wide, no text may cross. Painted ornaments (studs, waves)
// count as border: give the width up to their inner edge.
void mark_panel(canvas& c, float x, float y, float w, float h, float border);

// Text with a TrueType face; `face` is "sans", "sans-bold", "serif",
// "serif-bold", "narrow" or "condensed". Returns the width drawn.
int text(canvas& c, const std::string& s, float x, float y, int size, uint32_t colour,
         const std::string& face = "sans", bool centre_x = false);
int text_width(const std::string& s, int size, const std::string& face = "sans");

// Alpha-over copy of src at (x, y); scaled/rotated copies for sprites.
void blit(canvas& dst, const canvas& src, int x, int y);
canvas scaled(const canvas& src, int w, int h);                 // bilinear
canvas rotated(const canvas& src, float degrees);               // same size, about the centre
canvas crop(const canvas& src, int x, int y, int w, int h);

// ---------------------------------------------------------------- files (paths relative to the output folder)

void save_png(const canvas& c, const std::string& path);
void save_jpg(const canvas& c, const std::string& path, int quality = 90);
void save_bmp(const canvas& c, const std::string& path);   // 24-bit, alpha dropped
void write_text_file(const std::string& path, const std::string& content);   // lines joined with CR LF
void copy_data_file(const std::string& data_relpath, const std::string& out_relpath);   // from data/
void copy_data_folder(const std::string& data_relpath, const std::string& out_relpath);
void copy_system_file(const std::string& abs_path, const std::string& out_relpath);
std::string out_path(const std::string& relpath);   // absolute path in the output folder
std::string data_path(const std::string& relpath);  // absolute path in the repository's data/

// ---------------------------------------------------------------- sound

struct pcm {
    int rate = 22050;
    std::vector<float> s;   // mono samples, -1..1
    float seconds() const { return float(s.size()) / rate; }
};
pcm silence(float seconds, int rate = 22050);
// A tone with an attack/decay envelope and a few harmonics (amplitudes).
pcm tone(float freq, float seconds, float volume = 0.5f, const std::vector<float>& harmonics = {1.0f},
         float attack = 0.01f, float release = 0.1f, int rate = 22050);
pcm noise_burst(float seconds, float volume, uint64_t seed, float lowpass = 0.5f, int rate = 22050);
void mix_into(pcm& dst, const pcm& src, float at_seconds, float gain = 1.0f);
pcm concat(const std::vector<pcm>& parts);
void normalise(pcm& p, float peak = 0.9f);
// A melody: (midi note, beats) pairs; note 0 is a rest.
pcm melody(const std::vector<std::pair<int, float>>& notes, float bpm, const std::vector<float>& harmonics,
           float volume = 0.4f, int rate = 22050);
float midi_freq(int note);
void save_wav(const pcm& p, const std::string& path);
void save_ogg(const pcm& p, const std::string& path, float quality = 0.3f);

// ---------------------------------------------------------------- modules

struct gen_module {
    const char* name;
    void (*run)();
};
int register_gen_module(const char* name, void (*run)());
std::vector<gen_module>& gen_modules();   // every registered module, in link order

// Runs body(0) .. body(count - 1) on up to gen_threads threads (the calling
// thread included) and rethrows the first exception. For modules with many
// independent, heavy files (the scenes); each body must only touch its own data.
extern int gen_threads;
void gen_parallel_for(int count, const std::function<void(int)>& body);

// The folders given on the command line (absolute).
extern std::string gen_data_dir;
extern std::string gen_out_dir;

#define GEN_MODULE(id)                                                  \
    static void gen_module_##id();                                      \
    static int gen_module_reg_##id = register_gen_module(#id, gen_module_##id); \
    static void gen_module_##id()
