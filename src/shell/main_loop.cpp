// Start-up, the main loop, its event and key handling, and the screen dispatch.
#include <cstdlib>

#include "games/fn.h"
#include "games/nim2d.h"
#include "games/nim3d.h"
#include "puzzles/lights.h"
#include "puzzles/sums.h"
#include "rewards/kaleid.h"
#include "rewards/reward.h"
#include "shell/anims.h"
#include "shell/display.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/movies.h"
#include "shell/not_built.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/tutes.h"
#include "world/game_book.h"
#include "world/menu.h"
#include "world/pages.h"
#include "world/puzzle_book.h"
#include "world/scene_walk.h"
#include "world/title.h"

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

static bool in_swap() { return program == "puzzle" && puzzle_name == "swap"; }

static void handle_key(int code) {
    switch (code) {
    case KEY_LCTRL:
    case KEY_RCTRL:
        ctrl_down = 1;
        break;
    case KEY_UP:
        if (program == "scene") scene_forward();
        break;
    case KEY_DOWN:
        if (program == "scene") scene_back();
        break;
    case KEY_LEFT:
        if (program == "scene") scene_turn_left();
        break;
    case KEY_RIGHT:
        if (program == "scene") scene_turn_right();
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
        break;
    }
    (void)in_swap;   // the swap puzzle's arrow shifts join here when that puzzle is built
}

void handle_event(const event& e) {
    switch (e.id) {
    case EVENT_TERMINATE:
        end_program(0);
    case EVENT_KEY_DOWN:
        message = "";
        if (program == "puzzle" && puzzle_name == "words") key_to_letter(e.data);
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

static void run_game_frame() {
    if (game_name == "nim2d")
        nim2d_frame();
    else if (game_name == "nim3d")
        nim3d_frame();
    else if (game_name == "fn")
        fn_frame();
    else if (game_current_index() != 0)
        not_built_game_frame();
    // the other games join this list in the fixed order as they are built:
    // cans, senet, bs, fn, chess, boxes, xox, alpha, dom, draughts, mancala,
    // cards, pawns, links
}

static void run_puzzle_frame() {
    // fixed order: oct, queens, hexagon2, cubes, sums, lights, colours, pairs,
    // words, swap, soma, hidden, coins, code, tunes, seq
    if (puzzle_name == "sums")
        sums_frame();
    else if (puzzle_name == "lights")
        lights_frame();
    else if (puzzle_current_index() != 0)
        not_built_puzzle_frame();
}

static void dispatch() {
    const std::string& p = program;
    if (p == "title") {
        title_frame();
    } else if (p == "icons") {
        icons_frame();
    } else if (p == "scene") {
        scene_frame();
        update_ambience();
        player_icon_update();
    } else if (p == "game") {
        game_mark_found();
        run_game_frame();
        player_icon_update();
    } else if (p == "puzzle") {
        puzzle_mark_found();
        run_puzzle_frame();
        player_icon_update();
    } else if (p == "movie") {
        movie_frame(game_name);
    } else if (p == "anim") {
        if (anim.scene != 0) scene_draw_image();
        anim_frame();
    } else if (p == "game_book") {
        game_book_frame();
        player_icon_update();
    } else if (p == "puzzle_book") {
        puzzle_book_frame();
        player_icon_update();
    } else if (p == "how_to_play") {
        how_to_play_frame(game_name);
        player_icon_update();
    } else if (p == "how_to_win") {
        how_to_win_frame(game_name);
        player_icon_update();
    } else if (p == "puzzle_notes") {
        puzzle_notes_frame(puzzle_name);
        player_icon_update();
    } else if (p == "menu") {
        menu_frame();
    } else if (p == "options") {
        options_frame();
    } else if (p == "intro") {
        intro_frame();
        player_icon_update();
    } else if (p == "credits") {
        credits_frame();
    } else if (p == "kaleid") {
        kaleid_frame();
        reward_draw_caption();
    } else if (p == "tute") {
        tute_frame();
    } else if (p == "chess_movie") {
        chess_movie_frame();
    } else if (p == "chess_crossfade") {
        chess_crossfade_frame();
    } else if (p == "fn_crossfade") {
        fn_crossfade_frame();
    } else if (p == "alpha_crossfade") {
        alpha_crossfade_frame();
    } else if (p == "green_door_crossfade") {
        green_door_crossfade_frame();
    }
    // "hg", "swirl", "pursuit", "shower", "mancala_magic", "mandel", "batik",
    // "tiler", "xox_tune", "oval", "pattern", "oval2" and "sier" keep their
    // places in this order as their screens are built; until then they run
    // nothing.
}

int main_pass() {
    dispatch();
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
    seed_rnd(uint32_t(millisecs()));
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
    kaleid_last_ms = millisecs();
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
