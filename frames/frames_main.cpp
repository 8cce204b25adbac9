// quillora-frames: shows every screen headless, as a player would reach it,
// and writes one PNG of each into a folder, for looking at.
//
//   quillora-frames [--out DIR] [--only NAME] [--check]
//
// With --check it also fails when a frame is blank or nearly so (fewer than
// a handful of colours), which is what a screen that draws nothing looks like.
// A new screen joins with one row of `frame_rows`.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "harness.h"
#include "shell/dice.h"
#include "shell/display.h"
#include "shell/fades.h"
#include "shell/helpers.h"
#include "shell/movies.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/tutes.h"
#include "world/game_book.h"
#include "world/menu.h"
#include "world/pages.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// ---------------------------------------------------------------- ways in

// Runs the screen `what` for n passes.
void screen(const char* what, int n) {
    // The program is only named here; the passes that follow open it and run it, so n must be
    // large enough for a screen that fades in.
    program = what;
    harness_pass(n);
}

void scene_at(const char*, int n) {
    // n is the scene's number here, not a count of passes. The text argument is unused and is
    // there to fit the shared signature in frame_row.
    go_to_scene(n);
    program = "scene";
    // A fixed pointer position, so that whatever lights up under the mouse is the same in each
    // run.
    harness_move(300, 300);
    harness_settle();
    harness_pass(2);
}

void game(const char* what, int n) {
    // Each game is opened from scene 40, so the state behind it does not depend on the row.
    go_to_scene(40);
    game_name = what;
    program = "game";
    harness_pass(n);
}

// A puzzle over its own scene's picture, as the walk opens it.
void puzzle(const char* what, int n) {
    // Scene 40 stands in when the puzzle is not in the table or its entry has a scene below 2.
    int own = 40;
    for (int i = 1; i < max_puzzles; i++)
        if (puzzles[i].name == what && puzzles[i].scene >= 2) own = puzzles[i].scene;
    go_to_scene(own);
    puzzle_name = what;
    return_program = "scene";
    program = "puzzle";
    harness_pass(n);
}

// The game book's gold frame of a mastered game starts its reward.
void reward(const char* game_short, int n) {
    // The search starts at 1, so the name has to be in the table: without a match, row 0 would be
    // marked and clicked.
    int row = 0;
    for (int i = 1; i < max_games; i++)
        if (games[i].name == game_short) row = i;
    // Marked before the book is shown, so the book's passes and the click find a mastered game.
    // The reward itself is started by the click and not from here.
    games[row].state = 3;
    games[row].wins = 4;
    program = "game_book";
    harness_pass(2);
    harness_click(game_book_cell_x(row) + 10, game_book_cell_y(row) + 90);   // the frame, not the picture
    harness_settle();
    harness_pass(n);
}

void menu_lit(const char*, int) {
    // Set before the program is opened, so the menu's first pass already sees a found puzzle and a
    // started game.
    puzzles[1].found = 1;
    games[5].state = 1;
    return_program = "game";
    game_name = "bs";
    program = "menu";
    harness_move(700, 380);   // over the game book: its help lines
    harness_settle();
    harness_pass(1);
}

void menu_comic(const char*, int visits) {
    program = "menu";
    // The number of visits is set before the comic is picked, so the pick can depend on it.
    menu_visits = visits;
    menu_pick_comic();
    harness_pass(2);
}

// "kind:name", revealed unless it is the bs hints page (a click there opens
// its tutorial).
void book_page(const char* what, int) {
    std::string s = what;
    // Splits at the colon: "how_to_win:bs" gives the program how_to_win and the name bs. The name
    // goes into both game_name and puzzle_name, so one function serves pages of both sorts.
    std::string kind = s.substr(0, s.find(':')), name = s.substr(s.find(':') + 1);
    program = kind;
    game_name = name;
    puzzle_name = name;
    harness_pass(1);
    // Set after the page has had one pass, so that anything its opening resets is already done;
    // the second pass then draws the pictures revealed.
    if (name != "bs") reveal_pictures = 1;
    harness_pass(1);
}

void intro(const char*, int page) {
    program = "intro";
    return_program = "scene";
    // The scene number is assigned directly, without go_to_scene, as only the page is to be shown.
    scene = 33;
    intro_page = page;
    harness_pass(2);
}

// "game:page" opened from that book page; then pictures up to n.
void tute_page(const char* what, int n) {
    std::string s = what;
    game_name = s.substr(0, s.find(':'));
    program = s.substr(s.find(':') + 1);
    harness_pass(1);
    // This click on the book page opens the tutorial; from then on the passes belong to it.
    harness_click(600, 400);
    harness_settle();
    for (int k = 1; k <= n; k++) {
        // The picture and its start time are set by hand just before the pass, so the frame does
        // not depend on how long the steps before took.
        tute.curr = 1;
        tute.ms = millisecs();
        harness_pass(1);
        // No click after the last picture, so it stays on show: n = 4 makes three clicks and ends
        // on picture 4.
        if (k < n) {
            harness_click(300, 300);
            harness_settle();
        }
    }
}

void books(const char* what, int) {
    // Gives the games three different states, and the puzzles a mix of solved, found and
    // untouched, so one frame of each book shows several kinds of entry.
    games[1].state = 1;
    games[2].state = 2;
    games[2].wins = 2;
    games[4].state = 3;
    puzzles[1].solved = 1;
    for (int n : {1, 2, 4, 5, 8, 10}) puzzles[n].found = 1;
    program = what;
    harness_pass(2);
}

void dice_badge_arrows(const char*, int) {
    picture* board = load_picture("images/chess/scene.png");
    draw_picture(board, 0, 0);
    add_dice(10, 10);
    add_dice(914, 10);
    // A fixed seed, so the dice should show the same faces in each run.
    seed_rnd(5);
    roll_dice(1);
    roll_dice(2);
    // Drawn a second time to cover what the rolls left on the board; the dice are then drawn once
    // in their final state.
    draw_picture(board, 0, 0);
    draw_dice(1);
    draw_dice(2);
    game_index = 1;
    games[1].wins = 3;
    draw_score(512, 10, 1);
    draw_move_arrow(210, 84, 76, 7, 5, 5, 5);
    draw_move_arrow(210, 84, 76, 8, 3, 5, 6);
    draw_move_arrow(210, 84, 76, 8, 7, 6, 8);
    draw_move_arrow(210, 84, 76, 2, 7, 4, 5);
    draw_straight_arrow(210, 84, 76, 1, 1, 1, 4);
    flip(0);
}

// A transition screen half way through its crossfade.
void crossfade_half(const char* what, int delay) {
    // Stays null for a name not listed below, and is called without a check, so a new transition
    // needs its line here as well as its row in the table.
    void (*frame)() = nullptr;
    if (!std::strcmp(what, "chess_crossfade")) frame = chess_crossfade_frame;
    if (!std::strcmp(what, "fn_crossfade")) frame = fn_crossfade_frame;
    if (!std::strcmp(what, "alpha_crossfade")) frame = alpha_crossfade_frame;
    if (!std::strcmp(what, "green_door_crossfade")) frame = green_door_crossfade_frame;
    // A name that is no screen: the crossfade is driven by calling its frame function directly,
    // not by harness passes.
    program = "somewhere";
    frame();
    for (int i = 0; i < 50; i++) {
        // Each step goes one past the delay, so the next frame finds it over. With a delay of 20
        // the clock moves 50 x 21 = 1050 in all.
        platform_advance_clock(delay + 1);
        frame();
    }
    flip(0);
}

void movie_in_border(const char* what, int steps) {
    // Calling the movie's frames directly skips the title screen, so the background is loaded here
    // unless it is already there.
    if (!title_bgd_img) title_bgd_img = load_picture("images/title/bgd.png");
    reward_return_program = "game";
    movie_state = 0;
    program = std::strcmp(what, "chess") ? "movie" : "chess_movie";
    for (int i = 0; i < steps; i++) {
        // Looked at again on each step, because a frame may change the program and the next one
        // must then go to the other function.
        if (program == "chess_movie")
            chess_movie_frame();
        else
            movie_frame(what);
        platform_advance_clock(11);
    }
}

// One frame to write. `name` is both the PNG's file name and what --only matches. The sense of `n`
// depends on `show`: passes, a scene, a page, a picture, a delay or a number of steps.
struct frame_row {
    const char* name;
    void (*show)(const char* what, int n);
    const char* what;
    int n;
};

const frame_row frame_rows[] = {
    {"title", screen, "title", 150},
    {"icons", screen, "icons", 160},
    {"scene_33", scene_at, "", 33},
    {"scene_40", scene_at, "", 40},
    {"menu_lit", menu_lit, "", 0},
    {"menu_comic", menu_comic, "", 24},
    {"options", screen, "options", 2},
    {"credits", screen, "credits", 2},
    {"game_book", books, "game_book", 0},
    {"puzzle_book", books, "puzzle_book", 0},
    {"how_to_play_chess", book_page, "how_to_play:chess", 0},
    {"how_to_win_bs", book_page, "how_to_win:bs", 0},
    {"how_to_win_nim2d", book_page, "how_to_win:nim2d", 0},
    {"puzzle_notes_swap", book_page, "puzzle_notes:swap", 0},
    {"puzzle_notes_lights", book_page, "puzzle_notes:lights", 0},
    {"intro1", intro, "", 1},
    {"intro2", intro, "", 2},
    {"intro3", intro, "", 3},
    {"intro4", intro, "", 4},
    {"tute_bs_1", tute_page, "bs:how_to_win", 1},
    {"tute_bs_4", tute_page, "bs:how_to_win", 4},
    {"tute_bs_8", tute_page, "bs:how_to_win", 8},
    {"tute_draughts_1", tute_page, "draughts:how_to_play", 1},
    {"tute_draughts_5", tute_page, "draughts:how_to_play", 5},
    {"dice_badge_arrows", dice_badge_arrows, "", 0},
    {"crossfade_chess", crossfade_half, "chess_crossfade", 20},
    {"crossfade_fn", crossfade_half, "fn_crossfade", 100},
    {"crossfade_alpha", crossfade_half, "alpha_crossfade", 100},
    {"crossfade_green_door", crossfade_half, "green_door_crossfade", 200},
    {"movie_nim2d", movie_in_border, "nim2d", 40},
    {"movie_chess_walk", movie_in_border, "chess", 8},
    {"lights", puzzle, "lights", 3},
    {"nim2d", game, "nim2d", 3},
    {"nim3d", game, "nim3d", 3},
    {"kaleid", reward, "cans", 200},
    {"hg", reward, "fn", 60},
    {"pursuit", reward, "senet", 60},
    {"swirl", reward, "bs", 40},
    {"oval", reward, "alpha", 40},
    {"tiler", reward, "xox", 40},
    {"shower", reward, "chess", 40},
    {"batik", reward, "dom", 120},
    {"mancala_magic", reward, "mancala", 150},
    {"mandel", reward, "draughts", 300},
    {"pattern", reward, "cards", 20},
    {"oval2", reward, "pawns", 40},
    {"sier", reward, "links", 10},
    {"oct", puzzle, "oct", 3},
    {"queens", puzzle, "queens", 3},
    {"hexagon2", puzzle, "hexagon2", 3},
    {"cubes", puzzle, "cubes", 3},
    {"sums", puzzle, "sums", 3},
    {"colours", puzzle, "colours", 3},
    {"pairs", puzzle, "pairs", 3},
    {"words", puzzle, "words", 3},
    {"swap", puzzle, "swap", 3},
    {"soma", puzzle, "soma", 3},
    {"coins", puzzle, "coins", 3},
    {"code", puzzle, "code", 3},
    {"seq", puzzle, "seq", 3},
    {"cans", game, "cans", 3},
    {"senet", game, "senet", 3},
    {"fn", game, "fn", 3},
    {"chess", game, "chess", 3},
    {"boxes", game, "boxes", 30},
    {"dom", game, "dom", 3},
    {"mancala", game, "mancala", 3},
    {"cards", game, "cards", 3},
    {"pawns", game, "pawns", 3},
    {"tiler", reward, "xox", 40},
    {"shower", reward, "chess", 40},
};

// Distinct colours of the frame, counted on a coarse grid.
int colours_in_frame() {
    // Samples 64 x 48 = 3072 points. The mask keeps the top four bits of each channel, so 0x12 and
    // 0x1F both count as 0x10, and faint shading does not pass for several colours.
    std::set<uint32_t> seen;
    for (int y = 4; y < 768; y += 16)
        for (int x = 4; x < 1024; x += 16) seen.insert(harness_pixel(x, y) & 0xF0F0F0);
    return int(seen.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "frames", only;
    int check = 0;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--check")
            check = 1;
        else {
            // An unknown option ends up here, and so does --out or --only as the last argument
            // without a value.
            std::fprintf(stderr, "usage: quillora-frames [--out DIR] [--only NAME] [--check]\n");
            return 2;
        }
    }
    // Made absolute before harness_start is called, since the harness works in a temporary folder
    // of its own and a relative path would then point there.
    out = std::filesystem::absolute(out).string();
    std::filesystem::create_directories(out);
    int written = 0, blank = 0;
    for (const frame_row& row : frame_rows) {
        if (!only.empty() && only != row.name) continue;
        // Called again for each row, before its function changes the tables and the program.
        harness_start();
        harness_give_character("Zelby");
        option_sound = 0;
        try {
            row.show(row.what, row.n);
        } catch (const program_ended& e) {
            // A screen that ends the program counts as a failure even without --check. No PNG is
            // written for it, and the remaining rows still run.
            std::fprintf(stderr, "%s: the program ended (%d)\n", row.name, e.code);
            blank++;
            continue;
        }
        // Written before the colours are counted, so a frame that fails the check can still be
        // looked at.
        harness_shot(out + "/" + row.name + ".png");
        written++;
        int colours = colours_in_frame();
        if (check && colours < 8) {
            std::fprintf(stderr, "%s: only %d colours: nothing is drawn\n", row.name, colours);
            blank++;
        }
    }
    std::printf("%d frames in %s\n", written, out.c_str());
    // Any frame that failed gives exit code 1. A name for --only that matches no row writes
    // nothing and still returns 0.
    return blank ? 1 : 0;
}
