// Life cycle, display, drawing state, primitives, pictures, pixel buffers
// and text, over one SDL window and one SDL renderer kept for the run.
//
// The game draws into one of two target textures (the back buffer); a
// present copies it to the window and swaps the two, so that after a present
// the back buffer holds the frame before last, as a real page flip does.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unordered_set>

#include "platform/internal.h"

namespace plat {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
int sdl_started = 0;
int video_ok = 0;
}  // namespace plat

using plat::renderer;
using plat::window;

namespace {

// ---------------------------------------------------------------- display state

SDL_Texture* buffers[2] = {nullptr, nullptr};
int back_index = 0;
int buffer_w = 0, buffer_h = 0;
int disp_open = 0, disp_w = 0, disp_h = 0, disp_depth = 0, disp_hz = 0;
int vsync_now = -1;
int headless = 0;
long flips = 0;
std::string title = "";

// ---------------------------------------------------------------- drawing state

int col_r = 255, col_g = 255, col_b = 255;
float cur_alpha = 1.0f;
int cur_blend = BLEND_MASK;
float scale_x = 1.0f, scale_y = 1.0f;
float rotation = 0.0f;
int clip_on = 0;
SDL_Rect clip_rect = {0, 0, 0, 0};
int clear_r = 0, clear_g = 0, clear_b = 0;
font* cur_font = nullptr;

// Registries of everything handed out; never destroyed, so that records the
// game still holds at exit stay reachable.
std::unordered_set<picture*>& all_pictures = *new std::unordered_set<picture*>;
std::unordered_set<pixmap*>& all_pixmaps = *new std::unordered_set<pixmap*>;
std::unordered_set<font*>& all_fonts = *new std::unordered_set<font*>;

// Reused scratch buffers, so that drawing does not allocate once warm.
std::vector<uint32_t> scratch;
std::vector<SDL_FRect> rects_scratch;
std::vector<SDL_Point> points_scratch;

// The pixel edge nearest a coordinate, as a GPU fills a shape: the pixels
// whose centres lie inside [a, b) are those from pixel_edge(a) up to
// pixel_edge(b).
int pixel_edge(float v) {
    // Far off the screen one edge is as good as another; this keeps the
    // conversion defined for any float.
    if (!(v > -1e6f)) return -1000000;
    if (v > 1e6f) return 1000000;
    return int(std::ceil(v - 0.5f));
}

SDL_Texture* back_tex() { return buffers[back_index]; }
SDL_Texture* front_tex() { return buffers[back_index ^ 1]; }

void apply_clip() {
    if (!renderer) return;
    if (clip_on)
        SDL_RenderSetClipRect(renderer, &clip_rect);
    else
        SDL_RenderSetClipRect(renderer, nullptr);
}

void bind(SDL_Texture* t) {
    if (!renderer) return;
    SDL_SetRenderTarget(renderer, t);
    if (t == back_tex()) apply_clip();
}

// The texture blend and alpha byte for the current mode. `opaque` tells that
// the source has no transparent pixel, so blending would change nothing.
void mode_for(bool opaque, bool text, SDL_BlendMode& bm, Uint8& a) {
    Uint8 al = Uint8(std::clamp(cur_alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    switch (cur_blend) {
    case BLEND_SOLID:
        // Text has no opaque background to copy; it stays a cut-out.
        bm = text ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        a = 255;
        break;
    case BLEND_ALPHA:
        bm = (opaque && al == 255) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        a = al;
        break;
    case BLEND_LIGHT:
        bm = SDL_BLENDMODE_ADD;
        a = al;
        break;
    case BLEND_SHADE:
        // Multiplying ignores alpha, so a source with holes uses the
        // alpha-aware multiply: a hole (0,0,0,0) leaves the screen alone.
        bm = opaque ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_MUL;
        a = 255;
        break;
    default:   // mask: a cut-out, the alpha setting does not apply
        bm = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        a = 255;
        break;
    }
}

void set_draw_color(bool for_geometry = false) {
    SDL_BlendMode bm;
    Uint8 a;
    mode_for(false, false, bm, a);
    if (cur_blend == BLEND_MASK || cur_blend == BLEND_SOLID) bm = SDL_BLENDMODE_NONE;
    if (cur_blend == BLEND_SHADE) bm = SDL_BLENDMODE_MOD;
    // A full-alpha blend of a plain colour gives the colour itself: filled as
    // such, a rectangle is a fill instead of a blend of every pixel.
    if (cur_blend == BLEND_ALPHA && a == 255 && !for_geometry) bm = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer, bm);
    SDL_SetRenderDrawColor(renderer, Uint8(col_r), Uint8(col_g), Uint8(col_b), a);
}

// Copies a texture region with the drawing state: the point (hx, hy) of the
// source (in source pixels) lands on (x, y); scale and rotation turn about it.
void draw_texture(SDL_Texture* t, const SDL_Rect* src, int w, int h, float hx, float hy, float x, float y,
                  bool opaque, bool text) {
    if (!renderer || !t || w <= 0 || h <= 0) return;
    float sx = scale_x, sy = scale_y;
    if (sx == 0 || sy == 0) return;
    // A turned picture has empty corners, so only an unturned one may skip blending.
    SDL_BlendMode bm;
    Uint8 a;
    mode_for(opaque && rotation == 0, text, bm, a);
    SDL_SetTextureBlendMode(t, bm);
    SDL_SetTextureAlphaMod(t, a);
    SDL_SetTextureColorMod(t, Uint8(col_r), Uint8(col_g), Uint8(col_b));
    float ax = std::fabs(sx), ay = std::fabs(sy);
    // Offset of the handle inside the destination rectangle (mirrored when negative).
    float cx = (sx > 0 ? hx : (w - hx)) * ax;
    float cy = (sy > 0 ? hy : (h - hy)) * ay;
    SDL_FRect dst = {x - cx, y - cy, w * ax, h * ay};
    if (rotation == 0 && sx > 0 && sy > 0) {
        // Whole pixels, the same on every renderer: the corner rounded down,
        // a scaled size rounded as an accelerated renderer covers it (the
        // software one would truncate it).
        dst.x = std::floor(dst.x);
        dst.y = std::floor(dst.y);
        dst.w = float(pixel_edge(dst.w));
        dst.h = float(pixel_edge(dst.h));
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_RenderCopyF(renderer, t, src, &dst);
        return;
    }
    int flip = 0;
    if (sx < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (sy < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_FPoint centre = {cx, cy};
    SDL_RenderCopyExF(renderer, t, src, &dst, rotation, &centre, SDL_RendererFlip(flip));
}

// Reads an area of a target texture as 0xAARRGGBB into out (w * h), alpha
// forced to 255; parts outside the texture read as 0.
void read_area(SDL_Texture* t, int x, int y, int w, int h, uint32_t* out) {
    std::fill(out, out + size_t(w) * h, 0u);
    if (!renderer || !t || w <= 0 || h <= 0) return;
    SDL_Rect want = {x, y, w, h};
    SDL_Rect screen = {0, 0, buffer_w, buffer_h};
    SDL_Rect got;
    if (!SDL_IntersectRect(&want, &screen, &got)) return;
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    if (was != t) SDL_SetRenderTarget(renderer, t);
    scratch.resize(size_t(got.w) * got.h);
    if (SDL_RenderReadPixels(renderer, &got, SDL_PIXELFORMAT_ARGB8888, scratch.data(), got.w * 4) == 0) {
        for (int row = 0; row < got.h; row++) {
            uint32_t* d = out + size_t(got.y - y + row) * w + (got.x - x);
            const uint32_t* s = scratch.data() + size_t(row) * got.w;
            for (int i = 0; i < got.w; i++) d[i] = s[i] | 0xFF000000u;
        }
    }
    if (was != t) bind(was);
}

void make_buffers(int w, int h) {
    if (buffers[0] && buffer_w == w && buffer_h == h) return;
    for (auto& b : buffers) {
        if (b) SDL_DestroyTexture(b);
        b = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (b) {
            SDL_SetTextureBlendMode(b, SDL_BLENDMODE_NONE);
            SDL_SetRenderTarget(renderer, b);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
    }
    buffer_w = w;
    buffer_h = h;
    back_index = 0;
}

// The copies of keep_display_buffers: [0] the back buffer, [1] the frame last presented.
SDL_Texture* kept[2] = {nullptr, nullptr};

void free_kept() {
    for (auto& k : kept)
        if (k) {
            SDL_DestroyTexture(k);
            k = nullptr;
        }
}

// Copies one whole texture onto a target texture pixel for pixel (a texture
// target starts unclipped and unscaled).
void copy_whole(SDL_Texture* from, SDL_Texture* to) {
    SDL_SetRenderTarget(renderer, to);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_RenderCopy(renderer, from, nullptr, nullptr);
}

// ---------------------------------------------------------------- picture helpers

std::vector<uint32_t> frame_px;
std::vector<uint32_t> row_px;

// Sets one frame of a picture from its rows as ARGB (row(y) gives row y, or
// nullptr for a clear row), applying the mask, keeping the CPU alpha copy and
// the opaque flag.
template <class Rows>
void set_frame_rows(picture* p, int f, Rows row) {
    p->resting = 0;
    size_t n = size_t(p->w) * p->h;
    frame_px.resize(n);
    uint32_t all_alpha = 0xFF000000u;
    for (int y = 0; y < p->h; y++) {
        const uint32_t* s = row(y);
        uint32_t* d = frame_px.data() + size_t(y) * p->w;
        for (int x = 0; x < p->w; x++) {
            uint32_t c = s ? s[x] : 0u;
            if ((p->flags & PIC_MASKED) && (c & 0x00FFFFFFu) == 0) c = 0;
            d[x] = c;
            all_alpha &= c;
        }
    }
    bool opaque = all_alpha == 0xFF000000u;
    p->opaque[f] = opaque;
    // The alpha copy is made only when some pixel is not opaque (all 255: no copy needed).
    auto& al = p->alpha[f];
    if (opaque)
        std::vector<uint8_t>().swap(al);
    else {
        al.resize(n);
        for (size_t i = 0; i < n; i++) al[i] = uint8_t(frame_px[i] >> 24);
    }
    if (!renderer) return;
    if (!p->tex[f]) {
        p->tex[f] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p->w, p->h);
        if (!p->tex[f]) return;
        SDL_SetTextureScaleMode(p->tex[f], (p->flags & PIC_FILTERED) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(p->tex[f], nullptr, frame_px.data(), p->w * 4);
}

// Sets one frame from w x h ARGB pixels (row pitch in pixels; none: clear).
void set_frame(picture* p, int f, const uint32_t* px, int pitch) {
    set_frame_rows(p, f, [&](int y) { return px ? px + size_t(y) * pitch : nullptr; });
}

// Reads w pixels of a decoded file's row y, from column x0, as ARGB. Files are
// decoded as they come (PNG as ABGR, JPEG as 3-byte RGB) and widened row by
// row here, since converting the whole surface first costs a copy of it.
const uint32_t* file_row(const SDL_Surface* s, int x0, int y, int w) {
    const uint8_t* r = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return reinterpret_cast<const uint32_t*>(r) + x0;
    row_px.resize(size_t(w));
    if (s->format->format == SDL_PIXELFORMAT_RGB24) {
        const uint8_t* b = r + size_t(x0) * 3;
        for (int x = 0; x < w; x++, b += 3) row_px[x] = 0xFF000000u | uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2];
    } else {   // ABGR
        const uint32_t* c = reinterpret_cast<const uint32_t*>(r) + x0;
        for (int x = 0; x < w; x++) row_px[x] = (c[x] & 0xFF00FF00u) | ((c[x] >> 16) & 0xFFu) | ((c[x] & 0xFFu) << 16);
    }
    return row_px.data();
}

// Sets one frame from the w x h area of a decoded file at (x0, y0).
void set_frame_from_file(picture* p, int f, const SDL_Surface* s, int x0, int y0) {
    set_frame_rows(p, f, [&](int y) { return file_row(s, x0, y0 + y, p->w); });
}

picture* new_picture(int w, int h, int frames, int flags) {
    if (w <= 0 || h <= 0 || frames <= 0) return nullptr;
    picture* p = new picture;
    p->w = w;
    p->h = h;
    p->flags = flags;
    p->tex.assign(frames, nullptr);
    p->alpha.assign(frames, {});
    p->opaque.assign(frames, 0);
    all_pictures.insert(p);
    return p;
}

// Decodes a picture file into a surface that file_row reads: ARGB, ABGR or
// 3-byte RGB as decoded, any other format converted to ARGB.
SDL_Surface* load_file(const std::string& path) {
    if (path.empty()) return nullptr;
    platform_start();
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    Uint32 fmt = s->format->format;
    if (fmt == SDL_PIXELFORMAT_ARGB8888 || fmt == SDL_PIXELFORMAT_ABGR8888 || fmt == SDL_PIXELFORMAT_RGB24) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// Pictures loaded whole from a file can rest and come back from the file when
// next used. Only the most recently used of them stay awake, up to this many
// bytes, so that the pictures of screens left behind do not pile up in memory.
const size_t awake_file_budget = size_t(64) << 20;

size_t awake_bytes(const picture* p) {
    size_t n = 0;
    if (!p->tex.empty() && p->tex[0]) n += size_t(p->w) * p->h * 4;
    if (!p->alpha.empty()) n += p->alpha[0].capacity();
    return n;
}

void rest_one(picture* p);

void keep_file_pictures_in_budget() {
    std::vector<picture*> awake;
    size_t total = 0;
    for (picture* p : all_pictures)
        if (!p->source.empty() && !p->resting) {
            awake.push_back(p);
            total += awake_bytes(p);
        }
    if (total <= awake_file_budget) return;
    std::sort(awake.begin(), awake.end(), [](const picture* a, const picture* b) { return a->used < b->used; });
    for (picture* p : awake) {
        if (total <= awake_file_budget) break;
        // What was used in this pass or the last stays, even over the budget.
        if (p->used >= flips - 1) break;
        total -= awake_bytes(p);
        rest_one(p);
    }
}

}  // namespace

void platform_reset_drawing() {
    col_r = col_g = col_b = 255;
    cur_alpha = 1.0f;
    cur_blend = BLEND_MASK;
    scale_x = scale_y = 1.0f;
    rotation = 0.0f;
    clip_on = 0;
    clip_rect = {0, 0, 0, 0};
    clear_r = clear_g = clear_b = 0;
    cur_font = nullptr;
    plat::clear_text_cache();
}

// ---------------------------------------------------------------- life cycle

void platform_start() {
    if (plat::sdl_started) return;
#ifdef __GLIBC__
    // Picture-sized blocks get their own pages, so that the memory of a
    // picture let go returns to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0) {
        plat::video_ok = 1;
    } else {
        // No display: carry on invisibly rather than crash.
        std::fprintf(stderr, "video: %s; running without a display\n", SDL_GetError());
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        plat::video_ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
        if (!plat::video_ok) SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
    plat::sdl_started = 1;
    plat::input_reset_state();
    plat::sound_start();
}

void plat::release_textures() {
    for (picture* p : all_pictures)
        for (auto& t : p->tex)
            if (t) {
                SDL_DestroyTexture(t);
                t = nullptr;
            }
    for (pixmap* pm : all_pixmaps)
        if (pm->tex) {
            SDL_DestroyTexture(pm->tex);
            pm->tex = nullptr;
        }
}

void platform_stop() {
    if (!plat::sdl_started) return;
    stop_timer();
    plat::sound_stop();
    plat::clear_text_cache();
    // Records stay allocated (the game may still hold them); their SDL parts go.
    for (font* f : all_fonts)
        if (f->ttf) {
            TTF_CloseFont(f->ttf);
            f->ttf = nullptr;
        }
    plat::release_textures();
    free_kept();
    for (auto& b : buffers)
        if (b) {
            SDL_DestroyTexture(b);
            b = nullptr;
        }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    buffer_w = buffer_h = 0;
    disp_open = disp_w = disp_h = disp_depth = disp_hz = 0;
    vsync_now = -1;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    plat::sdl_started = 0;
    plat::video_ok = 0;
}

// ---------------------------------------------------------------- display

std::vector<display_mode> list_display_modes() {
    platform_start();
    std::vector<display_mode> out;
    if (!plat::video_ok) return out;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; i++) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        display_mode d;
        d.width = m.w;
        d.height = m.h;
        d.depth = SDL_BITSPERPIXEL(m.format);
        if (d.depth == 24) d.depth = 32;
        d.hz = m.refresh_rate;
        out.push_back(d);
    }
    return out;
}

int desktop_refresh_rate() {
    platform_start();
    if (!plat::video_ok) return 0;
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) return 0;
    return m.refresh_rate > 0 ? m.refresh_rate : 0;
}

int open_display(int width, int height, int depth, int hz) {
    platform_start();
    if (!plat::video_ok || width <= 0 || height <= 0) return 0;
    if (!window) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
        if (!window) {
            std::fprintf(stderr, "window: %s\n", SDL_GetError());
            return 0;
        }
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!renderer) {
            std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
            SDL_DestroyWindow(window);
            window = nullptr;
            return 0;
        }
        vsync_now = -1;
        const char* driver = SDL_GetCurrentVideoDriver();
        headless = !driver || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "offscreen");
    }
    SDL_SetRenderTarget(renderer, nullptr);
    int ok = 1;
    if (depth > 0) {
        SDL_DisplayMode want = {0, width, height, hz, nullptr};
        want.format = depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
        SDL_DisplayMode got;
        if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(window, &got);
        SDL_SetWindowSize(window, width, height);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) ok = 0;
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (!ok) return 0;
    SDL_RenderSetLogicalSize(renderer, width, height);
    make_buffers(width, height);
    disp_open = 1;
    disp_w = width;
    disp_h = height;
    disp_depth = depth > 0 ? depth : 0;
    disp_hz = hz;
    bind(back_tex());
    return 1;
}

int display_open() { return disp_open; }
int display_width() { return disp_w; }
int display_height() { return disp_h; }
int display_depth() { return disp_depth; }
int display_hz() { return disp_hz; }

void set_window_title(const std::string& t) {
    title = t;
    if (window) SDL_SetWindowTitle(window, t.c_str());
}

void flip(int vsync) {
    flips++;
    if (!renderer || !back_tex()) return;
    // Headless runs and the virtual clock have no display to wait for.
    int want = vsync && !headless && !plat::virtual_clock_on() ? 1 : 0;
    if (want != vsync_now) {
        SDL_RenderSetVSync(renderer, want);
        vsync_now = want;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // The bars around a scaled frame are cleared; a window of the buffer's
    // own size is covered whole by the copy, so clearing it would be wasted.
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ow != buffer_w || oh != buffer_h) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_RenderCopy(renderer, back_tex(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
    back_index ^= 1;
    bind(back_tex());
}

void keep_display_buffers() {
    free_kept();
    if (!renderer || !back_tex() || !front_tex()) return;
    SDL_Texture* from[2] = {back_tex(), front_tex()};
    for (int i = 0; i < 2; i++) {
        kept[i] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, buffer_w, buffer_h);
        if (!kept[i]) {
            free_kept();
            break;
        }
        copy_whole(from[i], kept[i]);
    }
    bind(back_tex());
}

void restore_display_buffers() {
    if (renderer && kept[0] && kept[1] && back_tex() && front_tex()) {
        copy_whole(kept[0], back_tex());
        copy_whole(kept[1], front_tex());
        bind(back_tex());
    }
    free_kept();
}

void plat::rebind_back_buffer() {
    if (renderer && back_tex() && SDL_GetRenderTarget(renderer) != back_tex()) bind(back_tex());
    apply_clip();
}

long flip_count() { return flips; }

// ---------------------------------------------------------------- drawing state

void set_color(int r, int g, int b) {
    col_r = std::clamp(r, 0, 255);
    col_g = std::clamp(g, 0, 255);
    col_b = std::clamp(b, 0, 255);
}
void get_color(int& r, int& g, int& b) {
    r = col_r;
    g = col_g;
    b = col_b;
}
void set_alpha(float a) { cur_alpha = std::isnan(a) ? 0.0f : a; }
float get_alpha() { return cur_alpha; }
void set_blend(int mode) {
    if (mode >= BLEND_MASK && mode <= BLEND_SHADE) cur_blend = mode;
}
int get_blend() { return cur_blend; }
void set_scale(float sx, float sy) {
    scale_x = sx;
    scale_y = sy;
}
void get_scale(float& sx, float& sy) {
    sx = scale_x;
    sy = scale_y;
}
void set_rotation(float degrees) { rotation = std::isfinite(degrees) ? degrees : 0.0f; }
float get_rotation() { return rotation; }

void set_viewport(int x, int y, int w, int h) {
    clip_on = 1;
    clip_rect = {x, y, std::max(w, 0), std::max(h, 0)};
    apply_clip();
}
void reset_viewport() {
    clip_on = 0;
    apply_clip();
}
void set_clear_color(int r, int g, int b) {
    clear_r = std::clamp(r, 0, 255);
    clear_g = std::clamp(g, 0, 255);
    clear_b = std::clamp(b, 0, 255);
}

void cls() {
    if (!renderer) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Uint8(clear_r), Uint8(clear_g), Uint8(clear_b), 255);
    SDL_Rect all = {0, 0, buffer_w, buffer_h};
    SDL_RenderFillRect(renderer, clip_on ? &clip_rect : &all);
}

// ---------------------------------------------------------------- pictures

picture* load_picture(const std::string& path, int flags) {
    SDL_Surface* s = load_file(path);
    if (!s) return nullptr;
    picture* p = new_picture(s->w, s->h, 1, flags);
    if (p) {
        p->source = path;
        p->used = flips;
        SDL_LockSurface(s);
        set_frame_from_file(p, 0, s, 0, 0);
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    if (p) keep_file_pictures_in_budget();
    return p;
}

picture* load_anim_picture(const std::string& path, int frame_w, int frame_h, int first, int count, int flags) {
    if (frame_w <= 0 || frame_h <= 0) return nullptr;
    SDL_Surface* s = load_file(path);
    if (!s) return nullptr;
    int cols = s->w / frame_w, rows = s->h / frame_h;
    first = std::max(first, 0);
    if (count <= 0) count = cols * rows - first;
    picture* p = count > 0 ? new_picture(frame_w, frame_h, count, flags) : nullptr;
    if (p) {
        SDL_LockSurface(s);
        for (int f = 0; f < count; f++) {
            int k = first + f;
            if (cols > 0 && k / cols < rows)
                set_frame_from_file(p, f, s, (k % cols) * frame_w, (k / cols) * frame_h);
            else
                set_frame(p, f, nullptr, 0);
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return p;
}

picture* create_picture(int w, int h, int frames, int flags) {
    platform_start();
    picture* p = new_picture(w, h, frames, flags);
    if (p)
        for (int f = 0; f < frames; f++) set_frame(p, f, nullptr, 0);
    return p;
}

void grab_picture(picture* p, int x, int y, int frame) {
    if (!p || frame < 0 || frame >= int(p->tex.size())) return;
    std::vector<uint32_t> px(size_t(p->w) * p->h);
    read_area(back_tex(), x, y, p->w, p->h, px.data());
    p->source.clear();   // its pixels no longer match the file: it must not rest
    set_frame(p, frame, px.data(), p->w);
}

void rest_picture(picture* p) {
    if (!p || !all_pictures.count(p) || p->source.empty() || p->resting) return;
    rest_one(p);
}

namespace {
void rest_one(picture* p) {
    for (auto& t : p->tex)
        if (t) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    for (auto& al : p->alpha) std::vector<uint8_t>().swap(al);
    p->resting = 1;
}
}  // namespace

int picture_resting(const picture* p) { return p ? p->resting : 0; }

// A resting picture comes back from its file the first time it is used.
// Every use stamps the picture, so the budget below rests the least recently used.
static void wake(const picture* cp) {
    if (!cp) return;
    picture* p = const_cast<picture*>(cp);
    p->used = flips;
    if (!p->resting) return;
    SDL_Surface* s = load_file(p->source);
    if (!s) return;
    if (s->w == p->w && s->h == p->h) {
        SDL_LockSurface(s);
        set_frame_from_file(p, 0, s, 0, 0);
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    keep_file_pictures_in_budget();
}

void free_picture(picture* p) {
    if (!p || !all_pictures.count(p)) return;
    for (SDL_Texture* t : p->tex)
        if (t) SDL_DestroyTexture(t);
    all_pictures.erase(p);
    delete p;
}

int picture_width(const picture* p) { return p ? p->w : 0; }
int picture_height(const picture* p) { return p ? p->h : 0; }
int picture_frames(const picture* p) { return p ? int(p->tex.size()) : 0; }
void set_handle(picture* p, float x, float y) {
    if (!p) return;
    p->hx = x;
    p->hy = y;
}
void mid_handle(picture* p) {
    if (!p) return;
    p->hx = float(p->w / 2);
    p->hy = float(p->h / 2);
}
float handle_x(const picture* p) { return p ? p->hx : 0; }
float handle_y(const picture* p) { return p ? p->hy : 0; }

void draw_picture(const picture* p, float x, float y, int frame) {
    if (!p || frame < 0 || frame >= int(p->tex.size())) return;
    wake(p);
    draw_texture(p->tex[frame], nullptr, p->w, p->h, p->hx, p->hy, x, y, p->opaque[frame], false);
}

void draw_picture_rect(const picture* p, float x, float y, int sx, int sy, int sw, int sh, int frame) {
    if (!p || frame < 0 || frame >= int(p->tex.size())) return;
    wake(p);
    SDL_Rect want = {sx, sy, sw, sh}, whole = {0, 0, p->w, p->h}, src;
    if (!SDL_IntersectRect(&want, &whole, &src)) return;
    // The part keeps its place relative to the requested corner.
    float hx = p->hx - (src.x - sx), hy = p->hy - (src.y - sy);
    draw_texture(p->tex[frame], &src, src.w, src.h, hx, hy, x, y, p->opaque[frame], false);
}

void picture_bounds(const picture* p, int frame, int& x, int& y, int& w, int& h) {
    x = y = w = h = 0;
    if (!p || frame < 0 || frame >= int(p->alpha.size())) return;
    wake(p);
    if (p->opaque[frame]) {
        w = p->w;
        h = p->h;
        return;
    }
    const auto& al = p->alpha[frame];
    if (al.size() < size_t(p->w) * p->h) return;
    int x1 = p->w, y1 = p->h, x2 = 0, y2 = 0;
    for (int row = 0; row < p->h; row++) {
        const uint8_t* a = al.data() + size_t(row) * p->w;
        int first = 0, last = p->w;
        while (first < p->w && !a[first]) first++;
        if (first == p->w) continue;
        while (!a[last - 1]) last--;
        x1 = std::min(x1, first);
        x2 = std::max(x2, last);
        y1 = std::min(y1, row);
        y2 = row + 1;
    }
    if (x1 >= x2) return;
    x = x1;
    y = y1;
    w = x2 - x1;
    h = y2 - y1;
}

int picture_alpha_at(const picture* p, int x, int y, int frame) {
    if (!p || frame < 0 || frame >= int(p->alpha.size())) return 0;
    wake(p);
    if (x < 0 || y < 0 || x >= p->w || y >= p->h) return 0;
    if (p->opaque[frame]) return 255;
    const auto& al = p->alpha[frame];
    size_t i = size_t(y) * p->w + x;
    return i < al.size() ? al[i] : 0;
}

int pictures_overlap(const picture* a, float ax, float ay, int aframe, const picture* b, float bx, float by,
                     int bframe) {
    if (!a || !b) return 0;
    if (aframe < 0 || aframe >= int(a->alpha.size()) || bframe < 0 || bframe >= int(b->alpha.size())) return 0;
    wake(a);
    wake(b);
    int ax0 = int(std::floor(ax - a->hx)), ay0 = int(std::floor(ay - a->hy));
    int bx0 = int(std::floor(bx - b->hx)), by0 = int(std::floor(by - b->hy));
    int x1 = std::max(ax0, bx0), y1 = std::max(ay0, by0);
    int x2 = std::min(ax0 + a->w, bx0 + b->w), y2 = std::min(ay0 + a->h, by0 + b->h);
    if (x1 >= x2 || y1 >= y2) return 0;
    bool ao = a->opaque[aframe], bo = b->opaque[bframe];
    if (ao && bo) return 1;
    const auto& aa = a->alpha[aframe];
    const auto& ba = b->alpha[bframe];
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++)
            if ((ao || aa[size_t(y - ay0) * a->w + (x - ax0)]) && (bo || ba[size_t(y - by0) * b->w + (x - bx0)]))
                return 1;
    return 0;
}

// ---------------------------------------------------------------- primitives

void draw_rect(float x, float y, float w, float h, int filled) {
    if (!renderer) return;
    w *= scale_x;
    h *= scale_y;
    if (rotation == 0) {
        // Whole pixels, each edge placed on its own: the software renderer
        // truncates a float rectangle's corner and size apart, which can
        // leave the last column or row of a rectangle reaching the screen's
        // edge uncovered where an accelerated one fills it.
        int x1 = pixel_edge(std::min(x, x + w)), x2 = pixel_edge(std::max(x, x + w));
        int y1 = pixel_edge(std::min(y, y + h)), y2 = pixel_edge(std::max(y, y + h));
        if (x2 <= x1 || y2 <= y1) return;
        SDL_Rect r = {x1, y1, x2 - x1, y2 - y1};
        set_draw_color();
        if (filled)
            SDL_RenderFillRect(renderer, &r);
        else
            SDL_RenderDrawRect(renderer, &r);
        return;
    }
    float rad = rotation * float(M_PI / 180.0);
    float c = std::cos(rad), s = std::sin(rad);
    const float cx[4] = {0, w, w, 0}, cy[4] = {0, 0, h, h};
    SDL_FPoint pts[5];
    for (int i = 0; i < 4; i++) pts[i] = {x + cx[i] * c - cy[i] * s, y + cx[i] * s + cy[i] * c};
    pts[4] = pts[0];
    set_draw_color(filled);
    if (!filled) {
        SDL_RenderDrawLinesF(renderer, pts, 5);
        return;
    }
    SDL_BlendMode bm;
    SDL_GetRenderDrawBlendMode(renderer, &bm);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; i++) {
        v[i].position = pts[i];
        v[i].color = {r, g, b, a};
        v[i].tex_coord = {0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, idx, 6);
}

void draw_oval(float x, float y, float w, float h, int filled) {
    if (!renderer || w <= 0 || h <= 0) return;
    set_draw_color();
    float rx = w / 2, ry = h / 2, cx = x + rx;
    if (filled) {
        rects_scratch.clear();
        int rows = int(std::ceil(h));
        for (int j = 0; j < rows; j++) {
            float yc = (j + 0.5f) - ry;
            float t = 1 - (yc * yc) / (ry * ry);
            if (t <= 0) continue;
            float hw = rx * std::sqrt(t);
            float x1 = std::round(cx - hw), x2 = std::round(cx + hw);
            // The row on whole pixels too: the software renderer would truncate it.
            if (x2 > x1) rects_scratch.push_back({x1, float(pixel_edge(y + j)), x2 - x1, 1});
        }
        if (!rects_scratch.empty()) SDL_RenderFillRectsF(renderer, rects_scratch.data(), int(rects_scratch.size()));
        return;
    }
    // Through pixel centres: the outline touches the box's edges.
    float px = x + (w - 1) / 2, py = y + (h - 1) / 2, prx = (w - 1) / 2, pry = (h - 1) / 2;
    int n = std::max(16, int(2 * (w + h)));
    points_scratch.resize(n + 1);
    for (int i = 0; i <= n; i++) {
        double a = 2 * M_PI * i / n;
        points_scratch[i] = {int(std::lround(px + prx * std::cos(a))), int(std::lround(py + pry * std::sin(a)))};
    }
    SDL_RenderDrawLines(renderer, points_scratch.data(), n + 1);
}

void draw_line(float x1f, float y1f, float x2f, float y2f, int last_pixel) {
    if (!renderer) return;
    int x1 = int(std::floor(x1f)), y1 = int(std::floor(y1f)), x2 = int(std::floor(x2f)), y2 = int(std::floor(y2f));
    points_scratch.clear();
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int stx = x1 < x2 ? 1 : -1, sty = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        bool last = (x1 == x2 && y1 == y2);
        if (!last || last_pixel) points_scratch.push_back({x1, y1});
        if (last || points_scratch.size() > 100000) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += stx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sty;
        }
    }
    set_draw_color();
    if (!points_scratch.empty()) SDL_RenderDrawPoints(renderer, points_scratch.data(), int(points_scratch.size()));
}

void draw_line_strip(const int* xy, int n) {
    if (!renderer || n < 2) return;
    points_scratch.resize(size_t(n));
    for (int k = 0; k < n; k++) points_scratch[size_t(k)] = {xy[2 * k], xy[2 * k + 1]};
    set_draw_color();
    SDL_RenderDrawLines(renderer, points_scratch.data(), n);
}

void plot(float x, float y) {
    if (!renderer) return;
    set_draw_color();
    SDL_RenderDrawPoint(renderer, int(std::floor(x)), int(std::floor(y)));
}

// ---------------------------------------------------------------- pixel buffers

namespace {
pixmap* new_pixmap(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    pixmap* pm = new pixmap;
    pm->w = w;
    pm->h = h;
    pm->px.assign(size_t(w) * h, 0u);
    all_pixmaps.insert(pm);
    return pm;
}
}  // namespace

pixmap* load_pixmap(const std::string& path) {
    SDL_Surface* s = load_file(path);
    if (!s) return nullptr;
    pixmap* pm = new_pixmap(s->w, s->h);
    if (pm) {
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; y++)
            std::memcpy(pm->px.data() + size_t(y) * s->w, file_row(s, 0, y, s->w), size_t(s->w) * 4);
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return pm;
}

pixmap* create_pixmap(int w, int h) { return new_pixmap(w, h); }

pixmap* grab_pixmap(int x, int y, int w, int h) {
    pixmap* pm = new_pixmap(w, h);
    if (pm) read_area(back_tex(), x, y, w, h, pm->px.data());
    return pm;
}

void grab_into_pixmap(pixmap* pm, int x, int y) {
    if (!pm) return;
    read_area(back_tex(), x, y, pm->w, pm->h, pm->px.data());
}

void free_pixmap(pixmap* pm) {
    if (!pm || !all_pixmaps.count(pm)) return;
    if (pm->tex) SDL_DestroyTexture(pm->tex);
    all_pixmaps.erase(pm);
    delete pm;
}

int pixmap_width(const pixmap* pm) { return pm ? pm->w : 0; }
int pixmap_height(const pixmap* pm) { return pm ? pm->h : 0; }

uint32_t read_pixel(const pixmap* pm, int x, int y) {
    if (!pm || x < 0 || y < 0 || x >= pm->w || y >= pm->h) return 0;
    return pm->px[size_t(y) * pm->w + x];
}

void write_pixel(pixmap* pm, int x, int y, uint32_t argb) {
    if (!pm || x < 0 || y < 0 || x >= pm->w || y >= pm->h) return;
    pm->px[size_t(y) * pm->w + x] = argb;
}

uint32_t* pixmap_pixels(pixmap* pm) { return pm ? pm->px.data() : nullptr; }

// Copies the buffer's pixels onto the back buffer as they are (no blending,
// tint or scale): a pixel buffer is a piece of screen.
void draw_pixmap(pixmap* pm, int x, int y) {
    if (!pm || !renderer) return;
    if (!pm->tex) {
        pm->tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pm->w, pm->h);
        if (!pm->tex) return;
        SDL_SetTextureBlendMode(pm->tex, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(pm->tex, nullptr, pm->px.data(), pm->w * 4);
    SDL_Rect dst = {x, y, pm->w, pm->h};
    SDL_RenderCopy(renderer, pm->tex, nullptr, &dst);
}

picture* picture_from_pixmap(pixmap* pm, int flags) {
    if (!pm) return nullptr;
    platform_start();
    picture* p = new_picture(pm->w, pm->h, 1, flags);
    if (p) set_frame(p, 0, pm->px.data(), pm->w);
    return p;
}

// The renderer's tinted alpha blend, per channel: the tint, then the alpha,
// then the source premultiplied by it, then source plus what the rest of the
// alpha leaves of the destination, each product divided by 255 rounding down.
// Every step is exact with tint or alpha 255 and a fully transparent pixel
// changes nothing, so no case needs a branch of its own.
namespace {

// Four pixels as sixteen 16-bit channels (B, G, R, A each): every product of
// two bytes fits, so four pixels go through each step at once. The vectors
// never cross a call that is not inlined, so their calling convention does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef uint16_t channels16 __attribute__((vector_size(32)));
typedef uint8_t bytes16 __attribute__((vector_size(16)));

inline uint32_t div255(uint32_t x) { return x / 255; }

inline uint32_t blend_one(uint32_t sp, uint32_t dp, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    uint32_t a = div255((sp >> 24) * ma);
    uint32_t r = div255(div255(((sp >> 16) & 255) * mr) * a);
    uint32_t g = div255(div255(((sp >> 8) & 255) * mg) * a);
    uint32_t b = div255(div255((sp & 255) * mb) * a);
    uint32_t ia = 255 - a;
    return ((a + div255(ia * (dp >> 24))) << 24) | ((r + div255(ia * ((dp >> 16) & 255))) << 16) |
           ((g + div255(ia * ((dp >> 8) & 255))) << 8) | (b + div255(ia * (dp & 255)));
}

// One row of blend_pixmap. `whole`: every tint channel is 0 or 255 and the
// alpha is full, so the tint is a mask and the alpha the source's own (the
// same results without two products a channel). Always inlined, so that it
// is compiled for each processor its caller is built for.
template <bool whole>
[[gnu::always_inline]] inline void blend_row(const uint32_t* s, uint32_t* d, int n, uint16_t mr, uint16_t mg,
                                             uint16_t mb, uint16_t ma) {
    // x / 255 rounded down, exact for every product of two bytes.
    auto div255v = [](channels16 x) __attribute__((always_inline)) { return (x + 1 + (x >> 8)) >> 8; };
    const channels16 tint = {mb, mg, mr, 0, mb, mg, mr, 0, mb, mg, mr, 0, mb, mg, mr, 0};
    const channels16 alpha_lanes = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        if (((s[i] | s[i + 1] | s[i + 2] | s[i + 3]) >> 24) == 0) continue;   // all four transparent
        bytes16 sb, db;
        std::memcpy(&sb, s + i, 16);
        std::memcpy(&db, d + i, 16);
        channels16 sc = __builtin_convertvector(sb, channels16), dc = __builtin_convertvector(db, channels16);
        channels16 a = __builtin_shufflevector(sc, sc, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
        channels16 tinted;
        if constexpr (whole) {
            tinted = sc & tint;
        } else {
            a = div255v(a * ma);
            tinted = div255v(sc * tint);
        }
        // 255 in the alpha lane: premultiplying leaves the alpha itself there.
        channels16 out = div255v((tinted | alpha_lanes) * a) + div255v((255 - a) * dc);
        bytes16 ob = __builtin_convertvector(out, bytes16);
        std::memcpy(d + i, &ob, 16);
    }
    for (; i < n; i++) d[i] = blend_one(s[i], d[i], mr, mg, mb, ma);
}

// Built twice where the compiler can choose at load time: with 256-bit
// vectors the four pixels take one instruction a step instead of two.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define QUILLORA_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QUILLORA_WIDE_CLONES
#endif

QUILLORA_WIDE_CLONES
void blend_rows(const pixmap* src, pixmap* dst, int x, int y, int x1, int y1, int x2, int y2, bool whole,
                uint16_t mr, uint16_t mg, uint16_t mb, uint16_t ma) {
    for (int row = y1; row < y2; row++) {
        const uint32_t* s = src->px.data() + size_t(row - y) * src->w + (x1 - x);
        uint32_t* d = dst->px.data() + size_t(row) * dst->w + x1;
        if (whole)
            blend_row<true>(s, d, x2 - x1, mr, mg, mb, ma);
        else
            blend_row<false>(s, d, x2 - x1, mr, mg, mb, ma);
    }
}

}  // namespace

void blend_pixmap(pixmap* dst, const pixmap* src, int x, int y, int top, int bottom) {
    if (!dst || !src) return;
    int x1 = std::max(x, 0), y1 = std::max({y, top, 0});
    int x2 = std::min(x + src->w, dst->w), y2 = std::min({y + src->h, bottom, dst->h});
    if (x1 >= x2 || y1 >= y2) return;
    const uint16_t mr = uint16_t(col_r), mg = uint16_t(col_g), mb = uint16_t(col_b);
    const uint16_t ma = uint16_t(std::clamp(cur_alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    auto byte_mask = [](uint16_t m) { return m == 0 || m == 255; };
    const bool whole = ma == 255 && byte_mask(mr) && byte_mask(mg) && byte_mask(mb);
    blend_rows(src, dst, x, y, x1, y1, x2, y2, whole, mr, mg, mb, ma);
}

void update_picture_from_pixmap(picture* p, pixmap* pm) {
    if (!p || !pm || p->tex.empty()) return;
    p->source.clear();   // its pixels no longer match the file: it must not rest
    if (pm->w == p->w && pm->h == p->h) {
        set_frame(p, 0, pm->px.data(), pm->w);
        return;
    }
    // Different sizes: the common top-left part is copied, the rest cleared.
    std::vector<uint32_t> px(size_t(p->w) * p->h, 0u);
    for (int y = 0; y < std::min(p->h, pm->h); y++)
        for (int x = 0; x < std::min(p->w, pm->w); x++) px[size_t(y) * p->w + x] = pm->px[size_t(y) * pm->w + x];
    set_frame(p, 0, px.data(), p->w);
}

// ---------------------------------------------------------------- fonts and text

struct text_entry {
    font* f = nullptr;
    std::string text;
    SDL_Texture* tex = nullptr;
    SDL_Texture* shade_tex = nullptr;   // premultiplied copy, made when first drawn in shade
    int w = 0, h = 0;
};

namespace {
const size_t text_cache_limit = 400;
std::list<text_entry>& text_lru = *new std::list<text_entry>;   // most recently used first
std::unordered_map<text_entry*, std::list<text_entry>::iterator>& text_pos =
    *new std::unordered_map<text_entry*, std::list<text_entry>::iterator>;
std::string utf8_buf;

void drop_entry(std::list<text_entry>::iterator it) {
    if (it->tex) SDL_DestroyTexture(it->tex);
    if (it->shade_tex) SDL_DestroyTexture(it->shade_tex);
    it->f->cache.erase(it->text);
    text_pos.erase(&*it);
    text_lru.erase(it);
}

text_entry* rendered(font* f, const std::string& s) {
    auto found = f->cache.find(s);
    if (found != f->cache.end()) {
        auto it = text_pos[found->second];
        if (it != text_lru.begin()) text_lru.splice(text_lru.begin(), text_lru, it);
        return found->second;
    }
    if (!f->ttf || !renderer) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f->ttf, plat::latin1_to_utf8(s), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surf);
    int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    while (text_lru.size() >= text_cache_limit) drop_entry(std::prev(text_lru.end()));
    text_lru.push_front(text_entry{f, s, t, nullptr, w, h});
    text_entry* e = &text_lru.front();
    text_pos[e] = text_lru.begin();
    f->cache[s] = e;
    return e;
}
}  // namespace

const char* plat::latin1_to_utf8(const std::string& s) {
    utf8_buf.clear();
    for (unsigned char c : s) {
        if (c < 0x80) {
            utf8_buf.push_back(char(c));
        } else {
            utf8_buf.push_back(char(0xC0 | (c >> 6)));
            utf8_buf.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return utf8_buf.c_str();
}

void plat::clear_text_cache() {
    while (!text_lru.empty()) drop_entry(text_lru.begin());
}

int text_cache_size() { return int(text_lru.size()); }

font* load_font(const std::string& path, int pixel_size) {
    platform_start();
    if (pixel_size <= 0) return nullptr;
    TTF_Font* t = TTF_OpenFont(path.c_str(), pixel_size);
    if (!t) return nullptr;
    font* f = new font;
    f->ttf = t;
    f->size = pixel_size;
    all_fonts.insert(f);
    return f;
}

void set_font(font* f) { cur_font = f; }
font* get_font() { return cur_font; }

int text_width(const std::string& text) {
    if (!cur_font || !cur_font->ttf || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(cur_font->ttf, plat::latin1_to_utf8(text), &w, &h) != 0) return 0;
    return w;
}

int text_height() {
    if (!cur_font || !cur_font->ttf) return 0;
    return TTF_FontHeight(cur_font->ttf);
}

// Rendered text is white with the glyphs' coverage as alpha. Multiplying
// needs it premultiplied (coverage as grey), or the box around the glyphs
// would be tinted or brightened too.
static SDL_Texture* shade_texture(text_entry* e) {
    if (e->shade_tex || !e->f->ttf) return e->shade_tex;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(e->f->ttf, plat::latin1_to_utf8(e->text), SDL_Color{255, 255, 255, 255});
    SDL_Surface* s = surf ? SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surf) SDL_FreeSurface(surf);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; x++) {
            uint32_t a = row[x] >> 24;
            row[x] = a << 24 | a << 16 | a << 8 | a;
        }
    }
    SDL_UnlockSurface(s);
    e->shade_tex = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (e->shade_tex) SDL_SetTextureScaleMode(e->shade_tex, SDL_ScaleModeLinear);
    return e->shade_tex;
}

void draw_text(const std::string& text, float x, float y) {
    if (!cur_font || text.empty() || !renderer) return;
    text_entry* e = rendered(cur_font, text);
    if (!e) return;
    SDL_Texture* t = cur_blend == BLEND_SHADE ? shade_texture(e) : e->tex;
    if (t) draw_texture(t, nullptr, e->w, e->h, 0, 0, x, y, false, true);
}

// ---------------------------------------------------------------- pixel read-back for tests and the drive tool

uint32_t front_pixel(int x, int y) {
    uint32_t px = 0;
    read_area(front_tex(), x, y, 1, 1, &px);
    return px;
}

uint32_t back_pixel(int x, int y) {
    uint32_t px = 0;
    read_area(back_tex(), x, y, 1, 1, &px);
    return px;
}

int save_front_png(const std::string& path) {
    if (!renderer || !front_tex()) return 0;
    std::vector<uint32_t> px(size_t(buffer_w) * buffer_h);
    read_area(front_tex(), 0, 0, buffer_w, buffer_h, px.data());
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), buffer_w, buffer_h, 32, buffer_w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return 0;
    int ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
