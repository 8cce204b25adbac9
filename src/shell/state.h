// Shared state of the whole program, the start-up and the main loop.
#pragma once

#include <string>

#include "platform/platform.h"

// ---------------------------------------------------------------- plain records used everywhere

struct rect_type {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    picture* img = nullptr;
    int w = 0, h = 0;
    int visible = 0;
    int heap = 0;
};

struct piece_type {
    picture* img = nullptr;
    picture* glow = nullptr;
    int x0 = 0, y0 = 0;
    int x = 0, y = 0;
    int locked = 0;
    int group = 0;
    int flashed = 0;
    float xa = 0, ya = 0;
    float dx = 0, dy = 0;
};

struct img_type {
    picture* img = nullptr;
    int x = 0, y = 0;
    int visible = 0;
};

// The player's character, picked on the character choice.
struct icon_type {
    picture* img = nullptr;      // small corner picture, drawn at (x1, y1)
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string name;            // prefixes every per-player file
    picture* img100 = nullptr;   // 100-pixel picture, centred handle
};

// ---------------------------------------------------------------- shared state

extern icon_type player_icon;

extern std::string program;
extern std::string return_program;
extern std::string reward_return_program;
extern int scene, previous_scene;
extern std::string game_name, puzzle_name;
extern int game_index;
extern std::string message;
extern int left_click, right_click;
extern int ctrl_down;
extern std::string key_name;
extern int mouse_x, mouse_y;
extern int pointer_on;
extern int windowed;
extern int desktop_hz;
extern std::string window_title;
extern std::string version;
extern std::string maker_address;
extern std::string user_dir;
extern std::string data_dir;

// Shared pictures and fonts loaded at start-up.
extern picture* pointer_img;
extern picture* pointer_rose_img;
extern picture* exit_img;
extern picture* pointer_cur_img;
extern picture* wizard_img;
extern picture* probe_img;
extern picture* triangle_img;
// The title background, loaded by the title screen and drawn behind the books,
// the character choice and the movies.
extern picture* title_bgd_img;
extern font* font_text;
extern font* font_main;
extern font* font_big;
extern font* font_number;

// ---------------------------------------------------------------- start-up and main loop

// The tables through which the main loop reaches the screens. The top layer
// (src/app/) fills them before start-up; a null table runs nothing.
struct screen_row {
    const char* name;   // a `program` name
    void (*frame)();    // one pass of that screen
};
// The screens in their fixed order, ended by a row whose name is null. The
// main loop runs the frame of the row named `program`; no row, nothing runs.
extern const screen_row* screen_table;
// A key that one screen handles itself: while `program` is `screen` (and,
// when `puzzle` is not null, `puzzle_name` is `puzzle`), key `code` runs
// `action`. A row whose code is KEY_TYPING makes that screen take typed
// letters into `key_name` (key_to_letter). Ended by a row whose screen is null.
constexpr int KEY_TYPING = -1;
struct screen_key_row {
    const char* screen;
    const char* puzzle;
    int code;
    void (*action)();
};
extern const screen_key_row* screen_key_table;
// 1 when the screen that runs takes typed letters.
int screen_takes_typing();
// Start-up step 9's second half: the start values that puzzles, games and
// rewards take from the clock (filled by the top layer).
extern void (*startup_subsystems)();

// The whole program: start-up, then the main loop until the program ends.
int game_main(int argc, char** argv);
// Start-up steps 1 to 10 (everything before the main loop).
void startup(const char* argv0);
// One pass of the main loop. Answers 0 when the program is to end (a
// terminate request), 1 otherwise.
int main_pass();
// Handles one platform event as the main loop does (step 7).
void handle_event(const event& e);
// Resets the shared state to its start values (tests call it between runs).
void reset_shared_state();

void key_to_letter(int code);
void ignore_click();
void show_graphics_info();
// The quit dialog. Returns only when the player declines.
void confirm_quit();
