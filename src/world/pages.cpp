#include "world/pages.h"

#include "shell/helpers.h"
#include "shell/tutes.h"
#include "world/books_deps.h"
#include "world/menu.h"
#include "world/scene_walk.h"
#include "world/title.h"

picture* book_bgd_img = nullptr;
picture* book_page_img = nullptr;
std::string book_page_img_path;
int intro_page = 1;
int intro_button_made = 0;

void draw_book_page(const std::string& path, picture* pic) {
    if (!book_bgd_img) book_bgd_img = load_picture("images/book/bgd.jpg", 0);
    draw_picture(book_bgd_img, 0, 0);
    set_font(font_text);
    if (!path.empty()) draw_text_page(path, 55, 60, 414, 652, 550, pic, 0, 0, 72, 0);
}

namespace {

// A page exists only for the games and puzzles of the tables. The names come
// from the progress file too, so anything else (a damaged file) shows the
// empty book instead of reaching for a file by that name.
int known_name(const std::string& name, int games_page) {
    if (name.empty()) return 0;
    for (int i = 1; i <= 16; i++) {
        if (games_page ? games[i].name == name : puzzles[i].name == name) return 1;
    }
    return 0;
}

// One pass of a book screen. `kind` is "how_to_play", "how_to_win" or
// "puzzle_notes"; `tute_game` is the game whose page opens its tutorial.
void book_screen(const std::string& kind, const std::string& name, const std::string& tute_game) {
    int games_page = kind != "puzzle_notes";
    std::string text_path, picture_path;
    if (known_name(name, games_page)) {
        text_path = "text/" + kind + "/" + name + ".txt";
        picture_path = "images/book/" + kind + "/" + name + ".png";
    }
    if (picture_path != book_page_img_path) {
        free_picture(book_page_img);
        book_page_img = picture_path.empty() ? nullptr : load_picture(picture_path, 0);
        book_page_img_path = picture_path;
        reveal_pictures = 0;
    }
    draw_book_page(text_path, book_page_img);

    if (left_click && !mouse_over_player_icon()) {
        left_click = 0;
        if (games_page && name == tute_game && !text_path.empty()) {
            pointer_on = 0;
            tute_ready = 0;
            program = "tute";
            // The tutorial copies the back buffer on its first pass: present
            // now so that the copy is this page without the pointer on it.
            flip(1);
        } else {
            reveal_pictures = 1;
        }
    }
    if (right_click) {
        right_click = 0;
        if (!games_page)
            program = "puzzle";
        else
            program = return_program == "xox_tune" ? "xox_tune" : "game";
    }
}

}  // namespace

void how_to_play_frame(const std::string& name) { book_screen("how_to_play", name, "draughts"); }
void how_to_win_frame(const std::string& name) { book_screen("how_to_win", name, "bs"); }
void puzzle_notes_frame(const std::string& name) { book_screen("puzzle_notes", name, ""); }

static void leave_intro() {
    // The story itself is never a way back: opened from the story (through
    // the menu), it returns to the walk like the menu's own way back does.
    if (return_program == "intro" || return_program.empty()) return_program = "scene";
    if (return_program == "scene" && scene == 0) go_to_scene(33);
    right_click = 0;
    program = return_program;
}

void intro_frame() {
    if (!intro_button_made) {
        add_button("intro", "continue", "", 757, 633, 1, 1);
        intro_button_made = 1;
    }
    if (intro_page < 1 || intro_page > 4) intro_page = 1;
    draw_picture(title_bgd_img, 0, 0);
    menu_draw_background();
    set_font(font_big);
    draw_text_page("text/intro" + str(intro_page) + ".txt", 55, 50, 414, 652, 550, nullptr, 255, 255, 192, 1);
    draw_buttons("intro");
    if (left_click) {
        left_click = 0;
        if (!clicked_button("intro").empty()) {
            intro_page++;
            if (intro_page == 5) {
                leave_intro();
                return;
            }
        }
    }
    if (right_click) leave_intro();
}

void pages_reset_state() {
    book_bgd_img = book_page_img = nullptr;
    book_page_img_path.clear();
    intro_page = 1;
    intro_button_made = 0;
}
