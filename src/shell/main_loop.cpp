// Start-up, the main loop, its event and key handling, and the screen dispatch.
// What the screens do is not known here: the top layer fills the screen
// table, the screens' own keys and the start-up step of the subsystems.
#include <cstdlib>

#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "shell/tables.h"

std::string program = "title";
std::string return_program = "scene";
std::string reward_return_program;
int scene = 0, previous_scene = 0;
std::string game_name, puzzle_name;
int game_index = 0;
std::string message;
int left_click = 0, right_click = 0;
int ctrl_down = 0;
std::string key_name;
int mouse_x = 0, mouse_y = 0;
int pointer_on = 0;
int windowed = 0;
int desktop_hz = 0;
std::string window_title = "Quillora";
std::string version = "1.16";
#ifndef QUILLORA_MAKER_ADDRESS
#define QUILLORA_MAKER_ADDRESS "quillora.example.org"
#endif
std::string maker_address = QUILLORA_MAKER_ADDRESS;
std::string user_dir;
std::string data_dir;

icon_type player_icon;
picture* title_bgd_img = nullptr;

const screen_row* screen_table = nullptr;
const screen_key_row* screen_key_table = nullptr;
void (*startup_subsystems)() = nullptr;

picture* pointer_img = nullptr;
picture* pointer_rose_img = nullptr;
picture* exit_img = nullptr;
picture* pointer_cur_img = nullptr;
picture* wizard_img = nullptr;
picture* probe_img = nullptr;
picture* triangle_img = nullptr;
font* font_text = nullptr;
font* font_main = nullptr;
font* font_big = nullptr;
font* font_number = nullptr;

void reset_shared_state() {
    program = "title";
    return_program = "scene";
    reward_return_program.clear();
    scene = previous_scene = 0;
    game_name.clear();
    puzzle_name.clear();
    game_index = 0;
    message.clear();
    left_click = right_click = ctrl_down = 0;
    key_name.clear();
    mouse_x = mouse_y = 0;
    pointer_on = 0;
    windowed = 0;
}

void key_to_letter(int code) {
    if (code == KEY_BACKSPACE)
        key_name = "BACKSPACE";
    else if (code == KEY_RETURN)
        key_name = "RETURN";
    else if (code >= KEY_A && code <= KEY_Z)
        key_name = std::string(1, char(code));
    else
        key_name = "";
}

void ignore_click() {}

void show_graphics_info() {
    message = "width:" + str(display_width()) + " height:" + str(display_height()) + " depth:" +
              str(display_depth()) + " freq:" + str(display_hz()) + " " + str(get_blend());
}

static bool key_row_applies(const screen_key_row& r) {
    return program == r.screen && (r.puzzle == nullptr || puzzle_name == r.puzzle);
}

int screen_takes_typing() {
    for (const screen_key_row* r = screen_key_table; r && r->screen; r++)
        if (r->code == KEY_TYPING && key_row_applies(*r)) return 1;
    return 0;
}

// The keys of the screen that runs (the walk's arrows, a puzzle's own keys).
static void screen_key(int code) {
    for (const screen_key_row* r = screen_key_table; r && r->screen; r++)
        if (r->code == code && r->action && key_row_applies(*r)) {
            r->action();
            return;
        }
}

static void handle_key(int code) {
    switch (code) {
    case KEY_LCTRL:
    case KEY_RCTRL:
        ctrl_down = 1;
        break;
    case KEY_W:
        windowed = windowed ? 0 : 1;
        set_graphics_mode(1024, 768);
        break;
    case KEY_X:
        message = window_title + " " + version + " from " + maker_address;
        break;
    case KEY_ESCAPE:
        confirm_quit();
        break;
    case KEY_F2:
        show_graphics_info();
        break;
    default:
        screen_key(code);
        break;
    }
}

void handle_event(const event& e) {
    switch (e.id) {
    case EVENT_TERMINATE:
        end_program(0);
    case EVENT_KEY_DOWN:
        message = "";
        if (screen_takes_typing()) key_to_letter(e.data);
        if (key_name.empty()) handle_key(e.data);
        break;
    case EVENT_KEY_UP:
        if (e.data == KEY_LCTRL || e.data == KEY_RCTRL) ctrl_down = 0;
        break;
    case EVENT_MOUSE_DOWN:
        message = "";
        if (e.data == 1) {
            if (ctrl_down) {
                right_click = 1;
                pointer_on = 1;
            } else if (pointer_on == 0 && program == "game") {
                ignore_click();
            } else {
                left_click = 1;
            }
        } else if (e.data == 2) {
            right_click = 1;
            pointer_on = 1;
        }
        break;
    default:
        break;
    }
}

static void dispatch() {
    for (const screen_row* r = screen_table; r && r->name; r++)
        if (program == r->name) {
            if (r->frame) r->frame();
            return;
        }
}

int main_pass() {
    dispatch();
    // A typed key lives for one pass: the words puzzle has taken it by now,
    // and left over on any other screen it would shut out the key table.
    key_name.clear();
    if (!message.empty()) draw_message_box("", 0);
    mouse_x = live_mouse_x();
    mouse_y = live_mouse_y();
    if (pointer_on) {
        // The pointer is a cut-out whatever blend the screen left behind.
        int blend = get_blend();
        float alpha = get_alpha();
        set_blend(BLEND_ALPHA);
        set_alpha(1);
        draw_picture(pointer_cur_img, float(mouse_x), float(mouse_y));
        set_alpha(alpha);
        set_blend(blend);
    }
    flip(1);
    left_click = 0;
    right_click = 0;
    event e = wait_event();
    handle_event(e);
    return terminate_requested() ? 0 : 1;
}

void startup(const char* argv0) {
    // 1. the platform and the desktop's refresh rate
    if (argv0) change_to_program_folder(argv0);
    init_desktop_refresh();
    // 2. title and version
    set_window_title(window_title);
    // 3. settings
    init_user_dir();
    read_refresh_override();
    load_options();
    // 4. the display
    if (!set_graphics_mode(1024, 768)) open_display(1024, 768, 0, 60);
    // 5. the system pointer
    hide_pointer();
    move_pointer(500, 384);
    // 6. pointers and the exit dialog
    pointer_img = load_picture(data_dir + "images/pointer.bmp", PIC_MASKED | PIC_FILTERED);
    pointer_rose_img = load_picture(data_dir + "images/rose.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(pointer_rose_img);
    exit_img = load_picture(data_dir + "images/exit.png");
    pointer_cur_img = pointer_img;
    // 7. the random generator
    // The wall clock, not millisecs(): that counts from the program's start,
    // so it would give nearly the same seed every run.
    seed_rnd(uint32_t(wall_millisecs()));
    // 8. fonts and the remaining shared pictures
    font_text = load_font(data_dir + "fonts/Arial.ttf", 20);
    font_main = load_font(data_dir + "fonts/Arial.ttf", 24);
    font_big = load_font(data_dir + "fonts/Tahoma.ttf", 40);
    font_number = load_font(data_dir + "fonts/Tahoma.ttf", 72);
    wizard_img = load_picture(data_dir + "images/wizard0.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(wizard_img);
    probe_img = load_picture(data_dir + "images/white.bmp");
    triangle_img = load_picture(data_dir + "images/triangle.png", PIC_MASKED | PIC_FILTERED);
    mid_handle(triangle_img);
    set_font(font_main);
    // 9. the world tables and the arrays of every subsystem
    build_world_tables();
    if (startup_subsystems) startup_subsystems();
    // 10. the 50 Hz timer
    start_timer(50);
}

int game_main(int argc, char** argv) {
    startup(argc > 0 ? argv[0] : nullptr);
    program = "title";
    while (main_pass()) {
    }
    end_program(0);
}
