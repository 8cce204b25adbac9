// The platform layer: the only part of the game that talks to SDL.
//
// Everything here is a free function over hidden global state, in the style
// of the rest of the program. Coordinates are pixels on the 1024 x 768
// back buffer, colours are bytes, alpha is a float from 0 to 1, angles are
// degrees. Pictures, pixel buffers, fonts and sounds are plain pointers that
// live for the run; a null pointer stands for "missing" everywhere and every
// call accepts it quietly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---------------------------------------------------------------- life cycle

// Starts SDL (video, audio when a device exists, timer). Safe to call twice.
void platform_start();
// Frees everything and stops SDL; used by tests between runs.
void platform_stop();

// Ends the process with the given status. Tests replace the handler so that
// the end becomes an exception they can catch (see platform_set_exit_handler).
[[noreturn]] void end_program(int code);
void platform_set_exit_handler(std::function<void(int)> handler);

// Thrown by the test exit handler.
struct program_ended {
    int code;
};

// ---------------------------------------------------------------- display

struct display_mode {
    int width = 0, height = 0, depth = 0, hz = 0;
};

// Full-screen modes in the driver's own order (32-bit modes reported as 32).
std::vector<display_mode> list_display_modes();
// The desktop's refresh rate, 0 when unknown.
int desktop_refresh_rate();
// Opens (or reopens) the display. depth 0 means a window. Loaded pictures
// survive a reopen. Answers 1 on success.
int open_display(int width, int height, int depth, int hz);
int display_open();
int display_width();
int display_height();
int display_depth();   // 0 for a window
int display_hz();      // the rate asked for when the display was opened
void set_window_title(const std::string& title);

// Presents the back buffer. Afterwards the back buffer holds the frame that
// was presented before this one (two buffers alternate), as on a real flip.
void flip(int vsync = 1);

// Keeps a copy of both buffers, the frame last presented and the back
// buffer, so that something drawn over the whole screen for a while (the
// quit dialog) can give the screen back as it was. Restoring puts each copy
// back into the buffer it came from, whatever number of presents came in
// between, and lets the copies go; without a kept copy it does nothing.
void keep_display_buffers();
void restore_display_buffers();

// ---------------------------------------------------------------- drawing state

// Mask draws transparent pixels as holes and ignores the alpha setting;
// solid copies every pixel (text stays a cut-out); alpha mixes by the alpha
// setting; light adds (scaled by alpha); shade multiplies.
enum blend_mode { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };

void set_color(int r, int g, int b);
void get_color(int& r, int& g, int& b);
void set_alpha(float a);
float get_alpha();
void set_blend(int mode);
int get_blend();
void set_scale(float sx, float sy);
void get_scale(float& sx, float& sy);
void set_rotation(float degrees);       // clockwise, about the handle
float get_rotation();
void set_viewport(int x, int y, int w, int h);   // clip rectangle
void reset_viewport();
void set_clear_color(int r, int g, int b);
void cls();                              // fills the viewport with the clear colour

// ---------------------------------------------------------------- pictures

struct picture;

enum picture_flags { PIC_MASKED = 1, PIC_FILTERED = 2 };

// PNG, JPEG or BMP. Masked turns pure black (0,0,0) transparent. Null when
// the file is missing or unreadable.
picture* load_picture(const std::string& path, int flags = 0);
// A grid of equal frames, left to right, top to bottom, starting at frame
// `first`, `count` frames.
picture* load_anim_picture(const std::string& path, int frame_w, int frame_h, int first, int count,
                           int flags = 0);
// A transparent picture of the given size and frame count.
picture* create_picture(int w, int h, int frames = 1, int flags = 0);
// Copies the back buffer at (x, y), picture-sized, into a frame of the
// picture (clipped to the screen). When the picture is masked, pure black
// becomes transparent.
void grab_picture(picture* p, int x, int y, int frame = 0);
void free_picture(picture* p);
// Lets go of the pixels of a picture loaded whole from a file; the picture
// stays valid and comes back from its file the first time it is used again.
void rest_picture(picture* p);
int picture_resting(const picture* p);

int picture_width(const picture* p);
int picture_height(const picture* p);
int picture_frames(const picture* p);
void set_handle(picture* p, float x, float y);
void mid_handle(picture* p);
float handle_x(const picture* p);
float handle_y(const picture* p);

// Draws a frame with its handle at (x, y), using colour (tint), alpha, blend,
// scale and rotation.
void draw_picture(const picture* p, float x, float y, int frame = 0);
// Draws part of a frame: the source rectangle (sx, sy, sw, sh) at (x, y).
void draw_picture_rect(const picture* p, float x, float y, int sx, int sy, int sw, int sh, int frame = 0);

// Pixel-exact overlap of two placed pictures (by their handles; scale and
// rotation are not taken into account).
int pictures_overlap(const picture* a, float ax, float ay, int aframe, const picture* b, float bx, float by,
                     int bframe);
// Alpha of one pixel of a frame (0 outside). Overlap counts pixels whose
// alpha is above 0.
int picture_alpha_at(const picture* p, int x, int y, int frame = 0);
// The smallest rectangle of a frame holding every pixel whose alpha is above
// 0 (the whole frame when it is opaque; w and h 0 when it is all holes or
// missing). Drawing only that part unscaled and unturned, in any mode but
// solid, gives the same pixels as drawing the whole frame.
void picture_bounds(const picture* p, int frame, int& x, int& y, int& w, int& h);

// ---------------------------------------------------------------- primitives

void draw_rect(float x, float y, float w, float h, int filled = 1);   // rotated by the rotation
void draw_oval(float x, float y, float w, float h, int filled = 1);
void draw_line(float x1, float y1, float x2, float y2, int last_pixel = 1);
// The lines from point k - 1 to point k for k = 1 .. n - 1 in one call (the
// curve rewards draw thousands a pass): `xy` holds n points as x, y pairs.
void draw_line_strip(const int* xy, int n);
void plot(float x, float y);

// ---------------------------------------------------------------- pixel buffers

struct pixmap;

pixmap* load_pixmap(const std::string& path);
pixmap* create_pixmap(int w, int h);                    // all pixels 0
pixmap* grab_pixmap(int x, int y, int w, int h);        // from the back buffer
// Refills a buffer from the back buffer, its top-left at (x, y): what
// grab_pixmap of the buffer's size gives, into the same buffer (a screen that
// grabs every pass keeps one).
void grab_into_pixmap(pixmap* pm, int x, int y);
void free_pixmap(pixmap* pm);
int pixmap_width(const pixmap* pm);
int pixmap_height(const pixmap* pm);
// 0xAARRGGBB; reads outside give 0, writes outside do nothing.
uint32_t read_pixel(const pixmap* pm, int x, int y);
void write_pixel(pixmap* pm, int x, int y, uint32_t argb);
// Row-major pixels, width x height, for fast loops.
uint32_t* pixmap_pixels(pixmap* pm);
// Copies the pixels as they are: no blending, tint, scale or rotation.
void draw_pixmap(pixmap* pm, int x, int y);
picture* picture_from_pixmap(pixmap* pm, int flags = 0);
// Mixes `src` into `dst` with its top-left at (x, y), by the colour (tint)
// and alpha settings, to the same pixels as drawing it as a picture in alpha
// blend, unscaled and unturned, with a tint other than white or an alpha
// below 1 (white at full alpha takes another path and may differ by one):
// many half-transparent layers are built on the CPU in one buffer and drawn once.
// Only the rows of `dst` from `top` up to (not including) `bottom` change, so
// a large buffer can be built band by band while each band stays in the cache.
void blend_pixmap(pixmap* dst, const pixmap* src, int x, int y, int top = 0, int bottom = 1 << 30);
// Refreshes frame 0 of a picture (of the same size) from a pixel buffer.
void update_picture_from_pixmap(picture* p, pixmap* pm);

// ---------------------------------------------------------------- fonts and text

struct font;

font* load_font(const std::string& path, int pixel_size);   // smoothed
void set_font(font* f);
font* get_font();
int text_width(const std::string& text);      // in the current font
int text_height();                            // the current font's height
// Draws text (one byte a character, Latin-1) with its top-left at (x, y),
// using colour, alpha, blend, scale and rotation. Rendered strings are cached.
void draw_text(const std::string& text, float x, float y);

// ---------------------------------------------------------------- input

enum event_id {
    EVENT_NONE = 0,
    EVENT_TERMINATE,
    EVENT_KEY_DOWN,
    EVENT_KEY_UP,
    EVENT_MOUSE_DOWN,
    EVENT_MOUSE_UP,
    EVENT_MOUSE_MOVE,
    EVENT_TICK,
    EVENT_OTHER
};

struct event {
    int id = EVENT_NONE;
    // Key code (Windows virtual key; 0 for a key the program has no code
    // for) or mouse button (1 left, 2 right, 3 middle, 4 and up the others).
    int data = 0;
    int x = 0, y = 0;
};

// Virtual key codes used by the program.
enum key_code {
    KEY_BACKSPACE = 8,
    KEY_RETURN = 13,
    KEY_ESCAPE = 27,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_A = 65,
    KEY_W = 87,
    KEY_X = 88,
    KEY_Z = 90,
    KEY_F2 = 113,
    KEY_LCTRL = 162,
    KEY_RCTRL = 163
};

// Waits for exactly one event and returns it. Auto-repeated key downs are not
// events. A pending timer tick absorbs a newer one.
event wait_event();
// Returns the next event if one is queued (id EVENT_NONE otherwise). It does
// not ask the event source set by platform_set_event_source.
event poll_event();
// 1 once a terminate request (window closed, quit) has arrived.
int terminate_requested();
// Mouse presses of a button since the last call (or flush), counted as the
// queue is pumped; presses are also kept as events.
int mouse_hit(int button);
// Forgets pending mouse presses: the counts and the queued press events.
void flush_mouse();
// Forgets pending key presses.
void flush_keys();
int mouse_down(int button);    // live button state
int key_down(int code);        // live key state
int live_mouse_x();
int live_mouse_y();
void move_pointer(int x, int y);   // makes no mouse-move event
void hide_pointer();
void show_pointer();

// ---------------------------------------------------------------- timer and clock

// Starts the periodic timer posting EVENT_TICK hz times a second.
void start_timer(int hz);
void stop_timer();
// Milliseconds since start (wraps like a 32-bit signed counter).
int millisecs();
void delay(int ms);
// Wall-clock milliseconds since 1970: unlike millisecs() it differs between
// runs, so it is what seeds the random generator.
int64_t wall_millisecs();

// ---------------------------------------------------------------- random

void seed_rnd(uint32_t seed);
// Uniform integer from a to b, both included (either order).
int rand_int(int a, int b);
// Uniform float in [a, b).
float rnd_float(float a, float b);

// ---------------------------------------------------------------- sound

struct sound;

sound* load_sound(const std::string& path, int loop = 0);   // WAV or Ogg Vorbis
void free_sound(sound* s);
// Plays on a new channel; answers the channel (0 when nothing plays).
int play_sound(sound* s);
// As play_sound, but the channel starts paused.
int cue_sound(sound* s);
void stop_channel(int channel);
void pause_channel(int channel);
void resume_channel(int channel);
void set_channel_volume(int channel, float volume);   // 0..1
// 1 while the channel's sound has not ended or been stopped (a paused
// channel counts); 0 for a stale handle and with no audio device.
int channel_playing(int channel);
int audio_available();

// ---------------------------------------------------------------- files

struct text_file;

text_file* open_read(const std::string& path);    // null when it cannot be opened
text_file* open_write(const std::string& path);   // creates or empties; null on failure
void close_file(text_file* f);
// Reads up to a line feed; carriage returns are dropped.
std::string read_line(text_file* f);
// Writes the text and CR LF. Answers 0 when the write failed.
int write_line(text_file* f, const std::string& text);
int file_eof(text_file* f);
void seek_file(text_file* f, long pos);
// Answers 0 when closing showed a write failure (disk full).
int close_file_checked(text_file* f);
int file_exists(const std::string& path);
int delete_file(const std::string& path);
int rename_file(const std::string& from, const std::string& to);   // replaces `to`
// Puts `bytes` in `path` so that a power cut leaves either the old file or
// the new one whole: writes them to `temp`, flushes that file to the disk
// (fsync), renames it over `path`, then flushes the folder that holds them.
// Answers 0 on any failure; the temporary file is then removed and, unless
// only the flush of the folder failed, `path` is as it was.
int replace_file_synced(const std::string& path, const std::string& temp, const std::string& bytes);
// Deletes `path` and flushes its folder, so that after a power cut the file
// stays gone. Answers 0 when nothing was deleted or the flush failed.
int delete_file_synced(const std::string& path);
// Names in the folder (no "." or ".."), sorted.
std::vector<std::string> list_folder(const std::string& path);
// Makes the folder of the running program the working folder.
void change_to_program_folder(const char* argv0);

// ---------------------------------------------------------------- strings (1-based)

std::string mid(const std::string& s, int pos, int len = -1);
int instr(const std::string& s, const std::string& sub, int start = 1);   // 0 when not found
std::string left(const std::string& s, int n);
std::string right(const std::string& s, int n);
std::string trim(const std::string& s);
std::string replace_all(const std::string& s, const std::string& from, const std::string& to);
std::string lower(const std::string& s);
std::string upper(const std::string& s);
std::string str(int n);
std::string str_float(float f);   // nine significant digits, trailing zeros kept (1.5 -> "1.50000000")
// Text to integer: leading blanks skipped, an optional sign, then "%" for
// base 2 or "$" for base 16 (else base 10), digits up to the first one that
// does not fit; no digits give 0. Saturates instead of overflowing.
int to_int(const std::string& s);
// Text to float: a decimal number after leading blanks; anything else gives 0.
float to_float(const std::string& s);

// ---------------------------------------------------------------- numbers

float sin_deg(float d);
float cos_deg(float d);
float atan_deg(float v);
float atan2_deg(float y, float x);
int trunc_int(float f);   // toward zero, saturating

// ---------------------------------------------------------------- message box

// A modal message; written to stderr when there is no window system.
void message_box(const std::string& title, const std::string& text);

// ---------------------------------------------------------------- test seams

// A virtual clock: millisecs() answers the virtual time and delay() advances
// it instead of sleeping.
void platform_use_virtual_clock(int on);
void platform_advance_clock(int ms);
// Fixes what wall_millisecs() answers, for runs that must repeat; a negative
// value gives back the real wall clock.
void platform_set_wall_clock(int64_t ms);
// Queues an event as if the platform had received it (mouse events also move
// the live mouse position and button state; key events the key state).
void platform_push_event(const event& e);
// Forgets all pending input and the terminate request, for a new run in the
// same process.
void platform_reset_input();
// Puts the drawing state (colour, alpha, blend mode, scale, rotation, clip,
// clear colour, current font, the cache of rendered strings) back as it is at
// program start.
void platform_reset_drawing();
// Stops every sound still playing, looping music included.
void platform_stop_all_channels();
// When the queue is empty, wait_event asks this source for the next event
// instead of blocking (the drive tool and tests use it). Answering false
// means "nothing more": wait_event then returns a terminate request.
void platform_set_event_source(std::function<bool(event&)> source);
// When set, the timer does not run on its own; ticks come only as pushed events.
void platform_use_manual_ticks(int on);
// The frame last presented, as 0xAARRGGBB, and a PNG of it.
uint32_t front_pixel(int x, int y);
uint32_t back_pixel(int x, int y);
int save_front_png(const std::string& path);
// Number of presents since start.
long flip_count();
// Number of rendered strings held in the text cache.
int text_cache_size();
// The program's key code for a key named as SDL names it ("Escape", "A",
// "Left Ctrl"), 0 when the program does not use that key.
int platform_key_code(const std::string& sdl_key_name);
// Puts a key press or release into the system's own event queue, as the
// keyboard would (repeat marks an auto-repeated press).
void platform_inject_key(const std::string& sdl_key_name, int down, int repeat);
// The same for a mouse button as the system numbers it (1 left, 2 middle,
// 3 right, 4 and 5 the side buttons), at window pixel (x, y).
void platform_inject_button(int system_button, int down, int x, int y);
// Where the system pointer is, in window pixels (not scaled to the display).
void platform_window_pointer(int& x, int& y);
// When on, change_to_program_folder leaves the working folder alone (the
// drive tool runs the game in a folder of its choice).
void platform_keep_working_folder(int on);
