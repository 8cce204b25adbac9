// Input events, the periodic timer, the millisecond clock, the pointer and
// the program's end.
//
// SDL's queue is drained into our own queue of platform events whenever the
// program asks about input ("pumping"); live state (mouse position, buttons,
// keys, press counts, the terminate flag) changes as events are pumped.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/internal.h"

namespace {

// Events already applied to the live state but not yet handed to the program. Events from `source`
// bypass it.
std::deque<event> queue;
int ticks_queued = 0;           // tick events in `queue` (0 or 1)
int terminated = 0;
// Both arrays are indexed by the program's button numbers 1 to 3, so slot 0 stays unused.
int hits[4] = {0, 0, 0, 0};
int buttons[4] = {0, 0, 0, 0};
unsigned char keys[256] = {};
int mouse_x_live = 0, mouse_y_live = 0;

// Set by the timer thread when it posts a tick, cleared when the program
// takes the tick out of the queue: at most one tick ever waits.
std::atomic<bool> tick_pending{false};
// Zero means that no type is registered.
Uint32 tick_event_type = 0;
SDL_TimerID timer_id = 0;
// stop_timer leaves the rate set, so that platform_use_manual_ticks(0) can start the timer again
// at the same rate.
int timer_hz = 0;
int manual_ticks = 0;

int virtual_clock = 0;
uint32_t virtual_ms = 0;
Uint64 clock_start = 0;
bool clock_started = false;

std::function<bool(event&)> source;
std::function<void(int)> exit_handler;

// Turns a system key into the program's code, or 0 when it has none. The ranges rely on SDL's
// codes running in sequence: F5 gives 112 + 4 = 116.
int map_key(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KEY_A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return 48 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_LCTRL: return KEY_LCTRL;
    case SDLK_RCTRL: return KEY_RCTRL;
    default: return 0;
    }
}

// Left, right and middle as the program numbers them; the side buttons and
// any further ones keep the system's numbers (4 and up).
int map_button(int b) {
    // SDL numbers middle 2 and right 3, so passing the numbers through would swap the two.
    switch (b) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return b >= 4 ? b : 0;
    }
}

// Live state follows an event as it arrives.
void apply(const event& e) {
    switch (e.id) {
    case EVENT_TERMINATE:
        terminated = 1;
        break;
    case EVENT_KEY_DOWN:
        // Code 0 stands for any unmapped key and must not mark a key as held. The upper bound
        // keeps pushed or sourced events inside the table.
        if (e.data > 0 && e.data < 256) keys[e.data] = 1;
        break;
    case EVENT_KEY_UP:
        if (e.data > 0 && e.data < 256) keys[e.data] = 0;
        break;
    case EVENT_MOUSE_DOWN:
    case EVENT_MOUSE_UP:
    case EVENT_MOUSE_MOVE:
        mouse_x_live = e.x;
        mouse_y_live = e.y;
        // Side buttons arrive as events but have no slot in these arrays.
        if (e.data >= 1 && e.data <= 3) {
            if (e.id == EVENT_MOUSE_DOWN) {
                buttons[e.data] = 1;
                // Counting on arrival means a press and release between two reads is still
                // noticed.
                hits[e.data]++;
            } else if (e.id == EVENT_MOUSE_UP) {
                buttons[e.data] = 0;
            }
        }
        break;
    default:
        break;
    }
}

// A dropped tick changes nothing. Anything else is applied here, not when it is taken, so live
// state can run ahead of the queue: mouse_down may say 0 while the press still waits to be read.
void enqueue(const event& e) {
    if (e.id == EVENT_TICK) {
        if (ticks_queued > 0) return;   // a waiting tick absorbs the newer one
        ticks_queued++;
    }
    apply(e);
    queue.push_back(e);
}

// The queue must not be empty; both callers check first.
event take() {
    event e = queue.front();
    queue.pop_front();
    if (e.id == EVENT_TICK) {
        ticks_queued--;
        // Lets the timer thread post again. Until this point timer_callback skips its ticks.
        tick_pending = false;
    }
    return e;
}

void convert(const SDL_Event& se) {
    event e;
    switch (se.type) {
    case SDL_QUIT:
        e.id = EVENT_TERMINATE;
        break;
    case SDL_WINDOWEVENT:
        if (se.window.event == SDL_WINDOWEVENT_CLOSE) {
            e.id = EVENT_TERMINATE;
            break;
        }
        // A resize may have reset the render target's clipping.
        plat::rebind_back_buffer();
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (se.type == SDL_KEYDOWN && se.key.repeat) return;   // held keys do not repeat
        // A key the program has no code for is still a key press (code 0):
        // every press clears the message.
        e.id = se.type == SDL_KEYDOWN ? EVENT_KEY_DOWN : EVENT_KEY_UP;
        e.data = map_key(se.key.keysym.sym);
        // SDL's key events carry no position, so the last known one is used.
        e.x = mouse_x_live;
        e.y = mouse_y_live;
        break;
    }
    case SDL_MOUSEMOTION:
        e.id = EVENT_MOUSE_MOVE;
        e.x = se.motion.x;
        e.y = se.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int b = map_button(se.button.button);
        // A button that maps to 0 still reaches the program, but as EVENT_OTHER, so it is neither
        // counted nor held.
        e.id = b ? (se.type == SDL_MOUSEBUTTONDOWN ? EVENT_MOUSE_DOWN : EVENT_MOUSE_UP) : EVENT_OTHER;
        e.data = b;
        e.x = se.button.x;
        e.y = se.button.y;
        break;
    }
    default:
        // The type is handed out at run time and cannot be a case label. Anything unrecognised is
        // dropped without being queued.
        if (tick_event_type && se.type == tick_event_type) {
            e.id = EVENT_TICK;
            break;
        }
        return;
    }
    enqueue(e);
}

// Runs on SDL's timer thread, so it leaves `queue` and the live state alone and goes through the
// atomic flag and SDL's own queue. Returning the interval keeps the timer repeating.
Uint32 timer_callback(Uint32 interval, void*) {
    bool expected = false;
    if (tick_pending.compare_exchange_strong(expected, true)) {
        SDL_Event se;
        SDL_zero(se);
        se.type = tick_event_type;
        // If the push fails, no tick is under way to clear the flag later, and the timer would
        // fall silent.
        if (SDL_PushEvent(&se) != 1) tick_pending = false;
    }
    return interval;
}

void start_sdl_timer() {
    // A running timer is left as it is, so a new rate needs stop_timer first.
    if (timer_id || timer_hz <= 0 || manual_ticks || !plat::sdl_started) return;
    if (!tick_event_type) tick_event_type = SDL_RegisterEvents(1);
    // SDL returns this value when it has no event types left. Going back to 0 lets a later start
    // try again.
    if (tick_event_type == Uint32(-1)) {
        tick_event_type = 0;
        return;
    }
    // Whole milliseconds, rounded down: 60 Hz gives 16 ms. A rate above 1000 gives 0, which is
    // raised to 1 below.
    Uint32 interval = Uint32(1000 / timer_hz);
    timer_id = SDL_AddTimer(interval > 0 ? interval : 1, timer_callback, nullptr);
}

}  // namespace

void plat::input_reset_state() {
    queue.clear();
    ticks_queued = 0;
    terminated = 0;
    for (int i = 0; i < 4; i++) hits[i] = buttons[i] = 0;
    for (auto& k : keys) k = 0;
    tick_pending = false;
    tick_event_type = 0;
    // Either this or millisecs sets the origin, whichever runs first; later calls keep it.
    if (!clock_started) {
        clock_start = SDL_GetTicks64();
        clock_started = true;
    }
    if (plat::video_ok) SDL_StopTextInput();
}

void plat::pump() {
    if (!plat::sdl_started) return;
    SDL_Event se;
    while (SDL_PollEvent(&se)) convert(se);
}

// ---------------------------------------------------------------- events

event wait_event() {
    // Queued events go first, then the source is asked, and only without a source does the loop
    // sleep.
    platform_start();
    while (true) {
        plat::pump();
        if (!queue.empty()) return take();
        if (source) {
            event e;
            // A source that has run out ends the program. This event skips apply, so the flag is
            // set by hand.
            if (!source(e)) {
                e = event{};
                e.id = EVENT_TERMINATE;
                terminated = 1;
                return e;
            }
            if (e.id == EVENT_NONE) continue;
            // Sourced events never pass through enqueue, so the live state is updated here.
            apply(e);
            if (e.id == EVENT_TICK) tick_pending = false;
            return e;
        }
        // Given no event to fill, SDL leaves the arrival in its own queue, where the next pump
        // finds it.
        SDL_WaitEventTimeout(nullptr, 100);
    }
}

// Never waits and never asks the source; with nothing queued it returns a default event.
event poll_event() {
    platform_start();
    plat::pump();
    if (!queue.empty()) return take();
    return event{};
}

// Stays set after the terminate event has been taken, until the input state is reset.
int terminate_requested() {
    plat::pump();
    return terminated;
}

// Reading clears the count. The queued press events stay, so one press can be seen both ways.
int mouse_hit(int button) {
    if (button < 1 || button > 3) return 0;
    plat::pump();
    int n = hits[button];
    hits[button] = 0;
    return n;
}

void flush_mouse() {
    // Pumping first brings in presses still held by SDL, so they are discarded too. Releases,
    // moves and the held state remain.
    plat::pump();
    for (int& h : hits) h = 0;
    std::erase_if(queue, [](const event& e) { return e.id == EVENT_MOUSE_DOWN; });
}

void flush_keys() {
    plat::pump();
    // Only presses go; releases stay queued and `keys` still shows what is held.
    std::erase_if(queue, [](const event& e) { return e.id == EVENT_KEY_DOWN; });
}

int mouse_down(int button) {
    if (button < 1 || button > 3) return 0;
    plat::pump();
    return buttons[button];
}

int key_down(int code) {
    if (code <= 0 || code >= 256) return 0;
    plat::pump();
    return keys[code];
}

int live_mouse_x() {
    plat::pump();
    return mouse_x_live;
}

int live_mouse_y() {
    plat::pump();
    return mouse_y_live;
}

// Moving the pointer is not input: the motion the system reports for the
// warp is dropped, so that it makes no pass of its own.
void move_pointer(int x, int y) {
    if (plat::window && plat::renderer) {
        // Takes in real motion that came earlier, which the flush below would otherwise throw
        // away.
        plat::pump();
        int wx = x, wy = y;
        // The conversion only knows the window's scaling while the window
        // itself is the render target, not while the back buffer is.
        SDL_Texture* was = SDL_GetRenderTarget(plat::renderer);
        if (was) SDL_SetRenderTarget(plat::renderer, nullptr);
        SDL_RenderLogicalToWindow(plat::renderer, float(x), float(y), &wx, &wy);
        if (was) {
            SDL_SetRenderTarget(plat::renderer, was);
            plat::rebind_back_buffer();
        }
        SDL_WarpMouseInWindow(plat::window, wx, wy);
        // Brings the warp's motion into SDL's queue, so that the flush can find it there.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_MOUSEMOTION);
    }
    // With the motion dropped, nothing else would record the new position.
    mouse_x_live = x;
    mouse_y_live = y;
}

void hide_pointer() {
    if (plat::video_ok) SDL_ShowCursor(SDL_DISABLE);
}

void show_pointer() {
    if (plat::video_ok) SDL_ShowCursor(SDL_ENABLE);
}

// ---------------------------------------------------------------- timer and clock

void start_timer(int hz) {
    platform_start();
    // start_sdl_timer returns early while a timer exists, so without this a new rate would be
    // ignored.
    stop_timer();
    timer_hz = hz;
    start_sdl_timer();
}

// A tick already posted is not withdrawn and can still be delivered.
void stop_timer() {
    if (timer_id) SDL_RemoveTimer(timer_id);
    timer_id = 0;
}

static int64_t wall_clock_fixed = -1;   // set by platform_set_wall_clock

int64_t wall_millisecs() {
    if (wall_clock_fixed >= 0) return wall_clock_fixed;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Any negative value goes back to the system clock.
void platform_set_wall_clock(int64_t ms) { wall_clock_fixed = ms < 0 ? -1 : ms; }

int millisecs() {
    if (virtual_clock) return int(virtual_ms);
    if (!clock_started) {
        clock_start = SDL_GetTicks64();
        clock_started = true;
    }
    // Wraps at 32 bits: the result turns negative after 2^31 ms, about 24.8 days.
    return int(uint32_t(SDL_GetTicks64() - clock_start));
}

void delay(int ms) {
    if (ms <= 0) return;
    // Virtual time moves on at once, without sleeping.
    if (virtual_clock) {
        virtual_ms += uint32_t(ms);
        return;
    }
    SDL_Delay(Uint32(ms));
}

// ---------------------------------------------------------------- test seams

void platform_use_virtual_clock(int on) {
    // Starts from the current reading, so switching on makes no jump: on at 5000, then delay(200),
    // reads 5200. Switching on twice keeps the virtual time.
    if (on && !virtual_clock) virtual_ms = uint32_t(millisecs());
    virtual_clock = on ? 1 : 0;
}

int plat::virtual_clock_on() { return virtual_clock; }

void platform_advance_clock(int ms) { virtual_ms += uint32_t(ms); }

// Passes through enqueue, so live state changes at once and a second waiting tick is absorbed.
void platform_push_event(const event& e) { enqueue(e); }

void platform_reset_input() {
    // Without this, the next pump would bring old events back after the reset.
    if (plat::sdl_started) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    queue.clear();
    ticks_queued = 0;
    tick_pending = false;
    terminated = 0;
    for (int i = 0; i < 4; i++) hits[i] = buttons[i] = 0;
    for (auto& k : keys) k = 0;
}

// An empty function removes the source, and wait_event sleeps for system events again.
void platform_set_event_source(std::function<bool(event&)> s) { source = std::move(s); }

void platform_use_manual_ticks(int on) {
    manual_ticks = on ? 1 : 0;
    if (manual_ticks)
        stop_timer();
    else
        start_sdl_timer();
}

// Asks SDL for the position in the window, not the live one kept here.
void platform_window_pointer(int& x, int& y) {
    x = y = 0;
    if (plat::video_ok) SDL_GetMouseState(&x, &y);
}

// An unknown name and a key without a code both give 0.
int platform_key_code(const std::string& sdl_key_name) {
    SDL_Keycode k = SDL_GetKeyFromName(sdl_key_name.c_str());
    return k == SDLK_UNKNOWN ? 0 : map_key(k);
}

// Goes into SDL's queue, so the key passes the repeat filter and map_key when next pumped, like a
// real one.
void platform_inject_key(const std::string& sdl_key_name, int down, int repeat) {
    platform_start();
    SDL_Event se;
    SDL_zero(se);
    se.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    se.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    se.key.repeat = Uint8(repeat ? 1 : 0);
    se.key.keysym.sym = SDL_GetKeyFromName(sdl_key_name.c_str());
    se.key.keysym.scancode = SDL_GetScancodeFromKey(se.key.keysym.sym);
    SDL_PushEvent(&se);
}

// Takes SDL's button number: 3 arrives in the program as 2, the right button.
void platform_inject_button(int system_button, int down, int x, int y) {
    platform_start();
    SDL_Event se;
    SDL_zero(se);
    se.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    se.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    se.button.button = Uint8(system_button);
    se.button.clicks = 1;
    se.button.x = x;
    se.button.y = y;
    SDL_PushEvent(&se);
}

// ---------------------------------------------------------------- the end

void platform_set_exit_handler(std::function<void(int)> handler) { exit_handler = std::move(handler); }

void end_program(int code) {
    // Runs while the platform is still up. If the handler throws, nothing below it happens.
    if (exit_handler) exit_handler(code);
    platform_stop();
    std::fflush(stdout);
    std::exit(code);
}
