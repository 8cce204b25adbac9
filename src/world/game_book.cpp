/*
 * Shows the sixteen games as a grid of cells and turns clicks on them into a game start or a
 * replayed reward. A pass begins in game_book_frame, which draws the page and then passes a click
 * to game_book_click. What a cell shows and does follows from the game's state: 0 is not found,
 * above 0 is found, 3 is mastered. Control leaves through the globals program, return_program and
 * game_name, or through the start_reward hook, which may be null.
 */
#include "world/game_book.h"

#include "shell/helpers.h"
#include "world/books_deps.h"
#include "world/title.h"

picture* game_book_frame_img = nullptr;
game_book_hooks_type game_book_hooks;

// Cells count from 1, row by row: i = 7 gives column 6 % 4 = 2 and row 6 / 4 = 1, so x = 514 and y
// = 194.
int game_book_cell_x(int i) { return 2 + 256 * ((i - 1) % 4); }
int game_book_cell_y(int i) { return 2 + 192 * ((i - 1) / 4); }

int game_book_cell_at(int x, int y) {
    for (int i = 1; i <= 16; i++) {
        int cx = game_book_cell_x(i), cy = game_book_cell_y(i);
        // Both ends belong to the box, so cell 1 covers x 2 to 255 and cell 2 starts at 258; x 256
        // and 257 hit nothing.
        if (x >= cx && x <= cx + 253 && y >= cy && y <= cy + 189) return i;
    }
    return 0;
}

int game_book_highest_shown() {
    int highest = 0;
    for (int i = 1; i <= 16; i++)
        if (games[i].state > 0 || puzzle_is_solved(games[i].puzzle)) highest = i;
    return highest;
}

void game_book_draw() {
    if (!game_book_frame_img) game_book_frame_img = load_picture("images/game_book/frame.png", PIC_MASKED | PIC_FILTERED);
    draw_picture(title_bgd_img, 0, 0);
    for (int i = 1; i <= 16; i++) {
        int x = game_book_cell_x(i), y = game_book_cell_y(i);
        const games_type& g = games[i];
        set_font(font_number);
        draw_text_shadow(str(i), float(x + 126), float(y + 94), 1, 1, 1, 0.3f);
        if (g.state == 0) {
            int drew = 0;
            // These three games show their clue as soon as their puzzle is found; the others wait
            // until it is solved.
            if ((g.name == "fn" || g.name == "xox" || g.name == "alpha") && puzzle_is_found(g.puzzle)) {
                draw_picture(g.clue, float(x), float(y));
                drew = 1;
            }
            if (puzzle_is_solved(g.puzzle)) {
                draw_picture(g.clue, float(x), float(y));
                drew = 1;
            }
            if (drew) draw_label_box("clue", x + 43, y + 95, "plain");
        }
        if (g.state > 0) draw_picture(g.img, float(x + 23), float(y + 21));
        if (g.state == 3) draw_picture(game_book_frame_img, float(x), float(y));
        draw_box_outline(x, y, 253, 189);
    }
    // The caption at y 545 lies in the third row, whose boxes run from y 386 to 575, so it is
    // dropped once game 9 or a later one counts as shown.
    if (game_book_highest_shown() < 9) {
        // The label boxes leave font_main selected; the caption is drawn in the
        // numbers' font.
        set_font(font_number);
        set_color(255, 255, 192);
        draw_text_shadow("GAMES or Game Location Clues", 512, 545, 1, 1, 0, 1.0f);
        set_color(255, 255, 255);
    }
}

void game_book_click() {
    int i = game_book_cell_at(mouse_x, mouse_y);
    if (i == 0) return;
    int x = game_book_cell_x(i), y = game_book_cell_y(i);
    const games_type& g = games[i];
    int in_picture = mouse_x >= x + 23 && mouse_x <= x + 231 && mouse_y >= y + 21 && mouse_y <= y + 166;
    if (!in_picture) {
        // Only a mastered game's border replays its reward. Naming any other
        // game here would let the menu's way back open a game not yet found.
        if (g.state == 3) {
            reward_return_program = "game_book";
            game_name = g.name;
            if (game_book_hooks.start_reward) game_book_hooks.start_reward();
        }
        return;
    }
    if (g.state > 0) {
        show_message_now("please wait");
        return_program = "game_book";
        program = "game";
        game_name = g.name;
    }
}

void game_book_frame() {
    game_book_draw();
    if (left_click && !mouse_over_player_icon()) {
        game_book_click();
        left_click = 0;
    }
    // Checked last, so a right click in the same pass wins over a program set by the left click.
    if (right_click) {
        right_click = 0;
        program = "menu";
    }
}

std::vector<std::string> game_book_help_lines() {
    std::vector<std::string> lines(11);
    lines[0] = "The Game Book";
    lines[2] = "Solving a puzzle unlocks one of the games either directly or by opening a path.";
    lines[4] = "This will appear as a 'Clue' until the game is found.";
    if (games_any_found()) {
        lines[6] = "Clicking on the game takes you directly to the game.";
        lines[8] = "Game mastery requires 4 wins leading to a 'reward' and a gold frame.";
    }
    if (games_any_mastered()) lines[10] = "Clicking the gold frame replays the reward.";
    return lines;
}

void game_book_help_page() {
    if (game_book_highest_shown() == 0) return;
    set_font(font_text);
    wrap_lines(game_book_help_lines(), 55, 352, 502);
}

void game_book_reset_state() {
    game_book_frame_img = nullptr;
}
