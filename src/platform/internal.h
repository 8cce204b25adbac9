// State shared by the platform's own source files. Nothing outside
// src/platform/ includes this.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

struct picture {
    int w = 0, h = 0;                       // one frame
    int flags = 0;
    float hx = 0, hy = 0;                   // handle
    std::vector<SDL_Texture*> tex;          // one texture per frame
    // CPU copy of each frame's alpha; empty for an opaque frame (every pixel 255).
    std::vector<std::vector<uint8_t>> alpha;
    std::vector<char> opaque;
    std::string source;   // the file of a picture loaded whole, for waking it after a rest
    int resting = 0;      // 1 while its pixels are let go (rest_picture)
    long used = 0;        // the flip count when it was last drawn or read
};

struct pixmap {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    SDL_Texture* tex = nullptr;             // upload buffer for draw_pixmap
};

struct text_entry;

struct font {
    TTF_Font* ttf = nullptr;
    int size = 0;
    std::unordered_map<std::string, text_entry*> cache;
};

namespace plat {

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern int sdl_started;
extern int video_ok;

// Pumps SDL's queue into the platform's own queue (defined with the input).
void pump();
// Drops the text cache (fonts and renderer going away).
void clear_text_cache();
// Releases the textures of every picture and pixmap (renderer going away).
void release_textures();
void sound_start();
void sound_stop();
void input_reset_state();
// Converts a Latin-1 string to UTF-8 into a reused buffer.
const char* latin1_to_utf8(const std::string& s);
// Called after a window event that may have disturbed the render target.
void rebind_back_buffer();
// 1 while millisecs() answers virtual time.
int virtual_clock_on();

}  // namespace plat
