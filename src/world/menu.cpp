/*
 * Draws the menu, the options screen and the credits, and acts on clicks there. The first two
 * share menu_draw_background, which also makes sure that the button pictures exist. The buttons
 * are cut once from a picture of the whole lit column; in each pass menu_frame works out which are
 * enabled, draws those over the unlit column and passes a click to the matching action. Screens
 * change by setting program, while return_program holds where the menu leads back to.
 * menu_pick_comic counts a visit and on some visits loads a comic that replaces the usual
 * background.
 */
#include "world/menu.h"

#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/books_deps.h"
#include "world/game_book.h"
#include "world/pages.h"
#include "world/puzzle_book.h"
#include "world/title.h"

picture* menu_buttons_off_img = nullptr;
img_type menu_imgs[10];
picture* menu_wizard_img = nullptr;
picture* menu_glow_img = nullptr;
// menu_visits is kept with the progress file (shell/progress.cpp).
picture* menu_comic_img = nullptr;
std::string menu_comic_name;
picture* options_img = nullptr;
picture* options_on_img = nullptr;
picture* options_off_img = nullptr;
std::string credits_lines[22];

const data_item menu_comics_data[] = {
    "lone_ranger", "santa", "query", "coffee", "dog", "bears", "stress", "", data_item{},
};

static int menu_built = 0;
// Size of the unlit column, 0 until menu_build_buttons has run; menu_bx, menu_by and
// menu_button_at give usable positions only after that.
static int menu_w = 0, menu_h = 0;

int menu_bx() { return (512 - menu_w) / 2 + 512; }
int menu_by() { return (768 - menu_h) / 2; }

int menu_button_at(int x, int y) {
    int bx = menu_bx(), by = menu_by();
    for (int i = 1; i <= 9; i++) {
        // Buttons are 79 apart and 58 rows high counting both ends, so the 21 rows between two
        // buttons belong to none.
        int top = by + 79 * (i - 1);
        if (x >= bx && x <= bx + menu_w && y >= top && y <= top + 57) return i;
    }
    return 0;
}

// Uses the screen as scratch space: the lit column is drawn at its final place, cut into nine
// strips and painted over with the background. It must therefore run before the rest of the pass
// is drawn.
void menu_build_buttons() {
    if (menu_built) return;
    menu_built = 1;
    draw_picture(title_bgd_img, 0, 0);
    menu_buttons_off_img = load_picture("images/menu/buttons_off.png", PIC_MASKED | PIC_FILTERED);
    menu_wizard_img = load_picture("images/menu/wizard.png", PIC_MASKED | PIC_FILTERED);
    menu_glow_img = load_picture("images/menu/glow.png", PIC_MASKED | PIC_FILTERED);
    // Has to come before the calls of menu_bx and menu_by, which compute from these.
    menu_w = picture_width(menu_buttons_off_img);
    menu_h = picture_height(menu_buttons_off_img);
    int bx = menu_bx(), by = menu_by();
    picture* lit = load_picture("images/menu/buttons.png", 0);
    draw_picture(lit, float(bx), float(by));
    for (int i = 1; i <= 9; i++) {
        img_type& b = menu_imgs[i];
        b.img = create_picture(menu_w > 0 ? menu_w : 1, 57, 1, PIC_MASKED | PIC_FILTERED);
        b.x = bx;
        b.y = by + 79 * (i - 1);
        b.visible = 0;
        grab_picture(b.img, b.x, b.y);
    }
    free_picture(lit);
    draw_picture(title_bgd_img, 0, 0);
}

void menu_draw_background() {
    draw_picture(title_bgd_img, 0, 0);
    menu_build_buttons();
    // A loaded comic shows only on the menu itself; the options screen keeps the wizard.
    if (program == "menu" && menu_comic_img) {
        draw_picture(menu_comic_img, 25, 20);
        return;
    }
    draw_picture(menu_wizard_img, 18, 47);
    if (player_icon.img) {
        mid_handle(player_icon.img);
        draw_picture(player_icon.img, 391, 268);
        // The handle stays with the picture, so it is set back to the corner for whatever draws
        // player_icon.img next.
        set_handle(player_icon.img, 0, 0);
    }
    int blend = get_blend();
    float alpha = get_alpha();
    set_blend(BLEND_ALPHA);
    set_alpha(0.5f);
    draw_picture(menu_glow_img, 326, 216);
    set_alpha(alpha);
    set_blend(blend);
}

void menu_enable_buttons() {
    // The six characters "how_to" match both how_to_play and how_to_win, so either help screen
    // counts as coming from a game.
    int from_game = return_program == "game" || return_program == "xox_tune" || left(return_program, 6) == "how_to";
    menu_imgs[1].visible = 1;
    menu_imgs[2].visible = 1;
    menu_imgs[3].visible = puzzle_book_highest_found() != 0;
    menu_imgs[4].visible = return_program == "puzzle" || return_program == "puzzle_notes";
    menu_imgs[5].visible = game_book_highest_shown() != 0;
    menu_imgs[6].visible = from_game;
    menu_imgs[7].visible = from_game;
    menu_imgs[8].visible = 1;
    menu_imgs[9].visible = 1;
}

void menu_pick_comic() {
    if (menu_visits < 2000000000) menu_visits++;
    free_picture(menu_comic_img);
    menu_comic_img = nullptr;
    menu_comic_name.clear();
    if (menu_visits <= 0 || menu_visits % 25 != 0) return;
    // Visit 25 gives k = 1, lone_ranger; visit 175 gives k = 7, stress. Visit 200 reads the
    // closing "" and returns, so the loop never runs past the table.
    int k = menu_visits / 25;
    // The comics are shown once each, in order; past the end of the list none.
    restore_data(menu_comics_data);
    std::string name;
    for (int i = 1; i <= k; i++) {
        name = read_str();
        if (name.empty()) return;
    }
    menu_comic_name = name;
    menu_comic_img = load_picture("images/menu/comic/" + menu_comic_name + ".png", 0);
}

static void menu_button_action(int i) {
    switch (i) {
    case 1:
        // Opened from the story itself, the story must not lead back to
        // itself: its way out would then stay on it past its last page.
        if (return_program == "intro" || return_program.empty()) return_program = "scene";
        program = "intro";
        intro_page = 1;
        break;
    case 2:
        program = "options";
        break;
    case 3:
        if (puzzle_book_highest_found() != 0) program = "puzzle_book";
        break;
    case 4:
        if (!puzzle_name.empty()) program = "puzzle_notes";
        break;
    case 5:
        if (game_book_highest_shown() != 0) program = "game_book";
        break;
    case 6:
        if (!game_name.empty()) program = "how_to_play";
        break;
    case 7:
        if (!game_name.empty()) program = "how_to_win";
        break;
    case 8:
        program = "credits";
        break;
    case 9:
        confirm_quit();
        break;
    }
}

void menu_frame() {
    message = "";
    menu_build_buttons();
    menu_draw_background();
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    draw_picture(menu_buttons_off_img, float(menu_bx()), float(menu_by()));
    set_blend(blend);

    if (right_click) {
        right_click = 0;
        program = (return_program.empty() || return_program == "intro") ? "scene" : return_program;
    }

    menu_enable_buttons();
    for (int i = 1; i <= 9; i++)
        if (menu_imgs[i].visible) draw_picture(menu_imgs[i].img, float(menu_imgs[i].x), float(menu_imgs[i].y));

    if (left_click && menu_comic_name == "stress" && mouse_in_rect(144, 410, 334, 555)) {
        free_picture(menu_comic_img);
        menu_comic_img = load_picture("images/menu/comic/stress_pic.png", 0);
        // Used up here, so the click does not also reach the buttons or cause a beep.
        left_click = 0;
    }
    if (left_click) {
        int i = menu_button_at(mouse_x, mouse_y);
        if (i > 0 && menu_imgs[i].visible)
            menu_button_action(i);
        else
            play_beep();
    }

    // These areas are fixed numbers, not taken from menu_bx and menu_by, so they have to be moved
    // by hand if the button column changes its size.
    if (!menu_comic_img) {
        if (mouse_in_rect(612, 194, 923, 254) && menu_imgs[3].visible) puzzle_book_help_page();
        if (mouse_in_rect(612, 354, 923, 411) && menu_imgs[5].visible) game_book_help_page();
    }
}

void options_frame() {
    menu_draw_background();
    if (!options_img) {
        options_img = load_picture("images/options/options.png", PIC_MASKED | PIC_FILTERED);
        options_on_img = load_picture("images/options/on.png", 0);
        options_off_img = load_picture("images/options/off.png", 0);
    }
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    draw_picture(options_img, 557, 87);
    set_blend(blend);

    // Entry 0 is a filler so that r counts the rows from 1; they start at y 159, 376 and 593.
    int* rows[4] = {nullptr, &option_slide, &option_sound, &option_music};
    for (int r = 1; r <= 3; r++) {
        int y = 159 + 217 * (r - 1);
        if (*rows[r] == 1)
            draw_picture(options_on_img, 602, float(y));
        else
            draw_picture(options_off_img, 761, float(y));
    }
    if (left_click) {
        int done = 0;
        for (int r = 1; r <= 3 && !done; r++) {
            int y = 159 + 217 * (r - 1);
            for (int c = 1; c <= 2 && !done; c++) {
                int x = 602 + 159 * (c - 1);
                if (!mouse_in_rect(x, y, x + 129, y + 74)) continue;
                *rows[r] = c == 1 ? 1 : 0;
                if (r == 2) update_ambience();
                done = 1;
            }
        }
    }
    if (right_click) {
        right_click = 0;
        program = "menu";
        // Clicks change the options in memory at once; saving waits until the screen is left.
        save_options();
    }
}

void credits_frame() {
    if (credits_lines[1].empty()) {
        if (text_file* f = open_read("text/credits.txt")) {
            for (int i = 1; i <= 21 && !file_eof(f); i++) credits_lines[i] = read_line(f);
            close_file(f);
        }
    }
    draw_picture(title_bgd_img, 0, 0);
    set_color(255, 255, 192);
    set_font(font_main);
    draw_text_box(std::vector<std::string>(credits_lines, credits_lines + 22), 512, 384, 720, 128, 0, 0);
    // The box keeps the colour it found; the pictures drawn after the credits
    // must not come out tinted cream.
    set_color(255, 255, 255);
    if (right_click) {
        right_click = 0;
        program = "menu";
    }
}

void menu_reset_state() {
    menu_buttons_off_img = nullptr;
    for (auto& m : menu_imgs) m = img_type{};
    menu_wizard_img = menu_glow_img = menu_comic_img = nullptr;
    menu_comic_name.clear();
    options_img = options_on_img = options_off_img = nullptr;
    for (auto& l : credits_lines) l.clear();
    // Must go back to 0 together with the pointers, or menu_build_buttons would return early and
    // leave the pictures null.
    menu_built = 0;
    menu_w = menu_h = 0;
}
