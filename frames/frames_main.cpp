// quillora-frames: shows every screen headless, as a player would reach it,
// and writes one PNG of each into a folder, for looking at.
//
//   quillora-frames [--out DIR] [--only NAME] [--check] [--list]
//
// Every row starts the game afresh with what a player always has by then: a
// character (its corner icon where the choice puts it) and the title's
// background, which every book, page and menu draws; the clock starts at the
// same time for every row. A row then reaches its screen as a player does
// (the game book opens the games and the rewards, the puzzle book or the
// walk the puzzles, the menu its pages) and lets it finish loading.
//
// With --check it fails when
//  - a frame is blank or nearly so (fewer than a handful of colours);
//  - a frame is not of its row's screen (a load that went on to another
//    screen: a game opened while its scene's puzzle is unsolved);
//  - a frame is not what the same row draws alone in a fresh program
//    (--only NAME, run as a child process; those frames go to DIR/alone/).
//    In the full run every row starts over a magenta screen, so a screen
//    that leaves part of the frame to what was there before, or that
//    depends on state an earlier row left, differs from its run alone. The
//    clock and the random seed are the same for every row, so the two runs
//    are compared pixel for pixel, animations too;
//  - a screen of the dispatch, a game, a puzzle or a reward has no row, or
//    two rows share a name.
//
// The puzzles, games, tuning screens and rewards come from the game's own
// rows (src/app/rows.h), each with the way in of its kind; a new one joins
// there. The shell's and the world's screens, several shots of some, are the
// rows of `shell_frame_rows` here.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/rows.h"
#include "games/xox_layout.h"
#include "harness.h"
#include "tools_shared.h"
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
#include "world/puzzle_book.h"
#include "world/scene_walk.h"
#include "rewards/reward.h"
#include "world/title.h"

namespace {

// ---------------------------------------------------------------- helpers of the ways in

// The game book open, then a click at (dx, dy) in game `row`'s cell.
void click_in_game_book(int row, int dx, int dy) {
    program = "game_book";
    harness_pass(2);
    harness_click(game_book_cell_x(row) + dx, game_book_cell_y(row) + dy);
    harness_settle();
}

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

// The walk's rock in scene 51 rolling away, n steps after its click.
void rock_anim(const char*, int n) {
    go_to_scene(51);
    program = "scene";
    harness_pass(2);
    harness_click(793, 678);   // the rock's hotspot
    harness_settle();
    harness_move(600, 300);
    harness_pass(n);
}

// A found game opened from the game book, n passes after it has loaded.
void game(const char* what, int n) {
    int row = game_row_of(what);
    have_game(row);
    world_reapply_solved();
    click_in_game_book(row, 127, 94);   // the game's picture
    harness_move(620, 420);
    harness_pass(n);
}

// A game's tuning screen, opened from its spot on the game (the noughts and
// crosses' is the one there is).
void tuning(const char* what, int n) {
    game(what, 2);
    harness_click((xox_spot_x1 + xox_spot_x2) / 2, (xox_spot_y1 + xox_spot_y2) / 2);
    harness_settle();
    harness_move(620, 420);
    harness_pass(n);
}

// A puzzle as the walk opens it in its own scene; one without a scene of its
// own (or tunes, which its scene's ladder opens) from the puzzle book. Then
// passes until it has loaded (as its book rule tests it; lights has an
// intro first), and n more.
void puzzle(const char* what, int n) {
    int k = puzzle_row_of(what);
    puzzles[k].found = 1;
    if (puzzles[k].scene >= 2 && puzzles[k].name != "tunes") {
        program = "scene";
        go_to_scene(puzzles[k].scene);
        harness_pass(1);
    } else {
        program = "puzzle_book";
        harness_pass(2);
        harness_click(puzzle_book_cell_x(k) + 127, puzzle_book_cell_y(k) + 94);
        harness_settle();
    }
    harness_move(620, 420);
    const puzzle_book_rule_type* rule = puzzle_book_rule(what);
    for (int i = 0; i < 1000 && rule && rule->loaded && !rule->loaded(); i++) harness_pass(1);
    harness_pass(n);
}

// The game book's gold frame of a mastered game starts its reward.
void reward(const char* game_short, int n) {
    int row = game_row_of(game_short);
    have_game(row);
    world_reapply_solved();
    games[row].state = 3;
    games[row].wins = 4;
    click_in_game_book(row, 10, 90);   // the frame, not the picture
    harness_pass(n);
}

// The chess movie, its hotspot in scene 50 clicked, n frames in.
void chess_movie(const char*, int n) {
    go_to_scene(50);
    program = "scene";
    harness_pass(2);
    harness_click(510, 507);
    harness_settle();
    harness_pass(n);
}

// A transition screen half way through its crossfade: one step a pass.
void crossfade_half(const char* what, int delay) {
    program = what;
    harness_pass(1);   // its pictures load
    for (int i = 0; i < 50; i++) {
        platform_advance_clock(delay);
        harness_pass(1);
    }
}

// The menu, then its button `n` (1..9) clicked.
void from_menu(const char*, int n) {
    return_program = "scene";
    program = "menu";
    harness_pass(2);
    harness_click(menu_bx() + 40, menu_by() + 79 * (n - 1) + 28);
    harness_settle();
    harness_move(300, 700);
    harness_pass(2);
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

// Not a screen: the dice, the win badge and the chess move arrows together.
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

// One row a screen: the PNG's name; the screen it shows (a `program` name,
// "game:NAME" or "puzzle:NAME"; "" for a picture that is no screen); the way
// in and its two arguments.
struct frame_row {
    std::string name;
    std::string shows;
    void (*show)(const char* what, int n);
    std::string what;
    int n;
};

const frame_row shell_frame_rows[] = {
    // the screens of the shell and the world
    {"title", "title", screen, "title", 150},
    {"icons", "icons", screen, "icons", 160},
    {"scene_33", "scene", scene_at, "", 33},
    {"scene_40", "scene", scene_at, "", 40},
    {"anim_rock_51", "anim", rock_anim, "", 60},
    {"menu_lit", "menu", menu_lit, "", 0},
    {"menu_comic", "menu", menu_comic, "", 24},
    {"options", "options", from_menu, "", 2},
    {"credits", "credits", from_menu, "", 8},
    {"game_book", "game_book", books, "game_book", 0},
    {"puzzle_book", "puzzle_book", books, "puzzle_book", 0},
    {"how_to_play_chess", "how_to_play", book_page, "how_to_play:chess", 0},
    {"how_to_win_bs", "how_to_win", book_page, "how_to_win:bs", 0},
    {"how_to_win_nim2d", "how_to_win", book_page, "how_to_win:nim2d", 0},
    {"puzzle_notes_swap", "puzzle_notes", book_page, "puzzle_notes:swap", 0},
    {"puzzle_notes_lights", "puzzle_notes", book_page, "puzzle_notes:lights", 0},
    {"intro1", "intro", intro, "", 1},
    {"intro2", "intro", intro, "", 2},
    {"intro3", "intro", intro, "", 3},
    {"intro4", "intro", intro, "", 4},
    {"tute_bs_1", "tute", tute_page, "bs:how_to_win", 1},
    {"tute_bs_4", "tute", tute_page, "bs:how_to_win", 4},
    {"tute_bs_8", "tute", tute_page, "bs:how_to_win", 8},
    {"tute_draughts_1", "tute", tute_page, "draughts:how_to_play", 1},
    {"tute_draughts_5", "tute", tute_page, "draughts:how_to_play", 5},
    {"dice_badge_arrows", "", dice_badge_arrows, "", 0},
    {"crossfade_chess", "chess_crossfade", crossfade_half, "chess_crossfade", 20},
    {"crossfade_fn", "fn_crossfade", crossfade_half, "fn_crossfade", 100},
    {"crossfade_alpha", "alpha_crossfade", crossfade_half, "alpha_crossfade", 100},
    {"crossfade_green_door", "green_door_crossfade", crossfade_half, "green_door_crossfade", 200},
    {"movie_chess_walk", "chess_movie", chess_movie, "", 8},
};

// The passes a row of the game's rows runs before its picture.
int passes(const app_row* r, int kind_takes) { return r->frames_passes ? r->frames_passes : kind_takes; }

// The shell's rows, then the game's: its puzzles, games and tuning screens,
// then the rewards in the reward table's order, each from its gold frame (a
// reward played by a shared screen is named by that screen and its game).
std::vector<frame_row> all_frame_rows() {
    std::vector<frame_row> rows(std::begin(shell_frame_rows), std::end(shell_frame_rows));
    for (const app_row* r : app_rows_of(ROW_PUZZLE))
        rows.push_back({r->name, std::string("puzzle:") + r->name, puzzle, r->name, passes(r, 3)});
    for (const app_row* r : app_rows_of(ROW_GAME))
        rows.push_back({r->name, std::string("game:") + r->name, game, r->name, passes(r, 3)});
    for (const app_row* r : app_rows_of(ROW_TUNING)) rows.push_back({r->name, r->name, tuning, r->game, passes(r, 3)});
    for (const app_row* g : app_rows_of(ROW_GAME)) {
        const app_row* r = app_reward_of(g->name);
        if (!r) continue;   // rows_missing reports it
        std::string name = r->frame ? r->name : std::string(r->name) + "_" + g->name;
        rows.push_back({name, r->name, reward, g->name, passes(r, 40)});
    }
    return rows;
}

const std::vector<frame_row> frame_rows = all_frame_rows();

// ---------------------------------------------------------------- running a row

// The clock every row starts at: a program a little after its start.
constexpr int row_start_ms = 5000;

// What a player always has by the time any screen past the title shows (the
// options as a new player has them: sound and music on).
void as_a_player() {
    harness_give_character("Zelby");
    // The corner icon where the character choice puts it.
    int w = picture_width(player_icon.img), h = picture_height(player_icon.img);
    player_icon.x1 = 10;
    player_icon.x2 = 10 + w;
    player_icon.y1 = display_height() - h - 10;
    player_icon.y2 = player_icon.y1 + h;
    pointer_on = 1;   // as the character choice leaves it
    // The title's first pass loads the background of the books, pages and menu.
    title_bgd_img = load_picture(data_dir + "images/title/bgd.png", 0);
}

// Both buffers magenta: what a screen does not draw stays magenta.
void paint_over_everything() {
    set_clear_color(255, 0, 255);
    for (int i = 0; i < 2; i++) {
        cls();
        flip(0);
    }
    set_clear_color(0, 0, 0);
}

// The screen that runs now, named as the rows name it.
std::string screen_now() {
    if (program == "game") return "game:" + game_name;
    if (program == "puzzle") return "puzzle:" + puzzle_name;
    return program;
}

enum row_result { ROW_ENDED, ROW_SHOWN, ROW_ELSEWHERE };

// Runs a row from a fresh start. ROW_ELSEWHERE: the frame is of another
// screen than the row's (a load that went to another screen, say).
row_result run_row(const frame_row& row, int poisoned) {
    platform_use_virtual_clock(1);
    platform_advance_clock(row_start_ms - millisecs());
    harness_start_afresh();
    if (poisoned) paint_over_everything();
    as_a_player();
    try {
        row.show(row.what.c_str(), row.n);
    } catch (const program_ended& e) {
        std::fprintf(stderr, "%s: the program ended (%d)\n", row.name.c_str(), e.code);
        return ROW_ENDED;
    }
    if (!row.shows.empty() && screen_now() != row.shows) {
        std::fprintf(stderr, "%s: the frame shows %s, not %s\n", row.name.c_str(), screen_now().c_str(),
                     row.shows.c_str());
        return ROW_ELSEWHERE;
    }
    return ROW_SHOWN;
}

// Screens of the dispatch, games, puzzles and rewards that no row shows, and
// names used twice. Needs the world tables (after a start).
int rows_missing() {
    std::set<std::string> shown, names;
    int bad = 0;
    for (const frame_row& row : frame_rows) {
        shown.insert(row.shows);
        if (!names.insert(row.name).second) {
            std::fprintf(stderr, "%s: two rows have this name\n", row.name.c_str());
            bad++;
        }
    }
    std::vector<std::string> want;
    for (const screen_row* r = screen_table; r && r->name; r++)
        if (std::strcmp(r->name, "game") && std::strcmp(r->name, "puzzle")) want.push_back(r->name);
    for (int i = 1; i < max_games; i++)
        if (!games[i].name.empty()) want.push_back("game:" + games[i].name);
    for (int i = 1; i < max_puzzles; i++)
        if (!puzzles[i].name.empty()) want.push_back("puzzle:" + puzzles[i].name);
    for (const std::string& w : want)
        if (!shown.count(w)) {
            std::fprintf(stderr, "%s: no row shows this screen\n", w.c_str());
            bad++;
        }
    for (int i = 1; i <= reward_count; i++) {
        int has = 0;
        for (const frame_row& row : frame_rows) has |= row.show == reward && reward_table[i].game == row.what;
        if (!has) {
            std::fprintf(stderr, "reward of %s: no row starts it\n", reward_table[i].game.c_str());
            bad++;
        }
    }
    return bad;
}

// Distinct colours of the frame, counted on a coarse grid.
int colours_in_frame() {
    // Samples 64 x 48 = 3072 points. The mask keeps the top four bits of each channel, so 0x12 and
    // 0x1F both count as 0x10, and faint shading does not pass for several colours.
    std::set<uint32_t> seen;
    for (int y = 4; y < 768; y += 16)
        for (int x = 4; x < 1024; x += 16) seen.insert(harness_pixel(x, y) & 0xF0F0F0);
    return int(seen.size());
}

// ---------------------------------------------------------------- each row alone (--check)

struct alone_run {
    const frame_row* row;
    pid_t pid = 0;
    int status = -1;
};

// Pixels that differ between two PNGs of the same size (-1 when either is
// missing or the sizes differ), and the box around them.
long differing_pixels(const std::string& a, const std::string& b, int box[4]) {
    pixmap* pa = load_pixmap(a);
    pixmap* pb = load_pixmap(b);
    long n = -1;
    if (pa && pb && pixmap_width(pa) == pixmap_width(pb) && pixmap_height(pa) == pixmap_height(pb)) {
        n = 0;
        int w = pixmap_width(pa), h = pixmap_height(pa);
        const uint32_t* x = pixmap_pixels(pa);
        const uint32_t* y = pixmap_pixels(pb);
        box[0] = w, box[1] = h, box[2] = -1, box[3] = -1;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++)
                if ((x[size_t(j) * w + i] ^ y[size_t(j) * w + i]) & 0xFFFFFF) {
                    n++;
                    box[0] = std::min(box[0], i), box[1] = std::min(box[1], j);
                    box[2] = std::max(box[2], i), box[3] = std::max(box[3], j);
                }
    }
    free_pixmap(pa);
    free_pixmap(pb);
    return n;
}

// Starts the runs alone, a few at a time, while the full run goes on.
struct alone_pool {
    std::string dir;
    std::vector<alone_run> runs;
    size_t next = 0;
    int running = 0, most = 4;

    void reap(int block) {
        for (alone_run& r : runs)
            if (r.pid > 0) {
                int st = 0;
                if (waitpid(r.pid, &st, block ? 0 : WNOHANG) == r.pid) {
                    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
                    r.pid = 0;
                    running--;
                }
            }
    }
    void top_up() {
        reap(0);
        while (running < most && next < runs.size()) {
            alone_run& r = runs[next++];
            r.pid = spawn_self({"--only", r.row->name, "--out", dir});
            if (r.pid > 0) running++;
        }
    }
    void finish() {
        while (running > 0 || next < runs.size()) {
            top_up();
            if (running > 0) {
                int st = 0;
                pid_t pid = wait(&st);
                for (alone_run& r : runs)
                    if (r.pid == pid && pid > 0) {
                        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
                        r.pid = 0;
                        running--;
                    }
            }
        }
    }
};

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
        else if (a == "--list") {
            for (const frame_row& row : frame_rows) std::printf("%s\n", row.name.c_str());
            return 0;
        } else {
            std::fprintf(stderr, "usage: quillora-frames [--out DIR] [--only NAME] [--check] [--list]\n");
            return 2;
        }
    }
    out = std::filesystem::absolute(out).string();
    std::filesystem::create_directories(out);

    alone_pool pool;
    if (check) {
        pool.dir = out + "/alone";
        std::filesystem::create_directories(pool.dir);
        pool.most = children_at_once();
        for (const frame_row& row : frame_rows)
            if (only.empty() || only == row.name) pool.runs.push_back({&row});
        pool.top_up();
    }

    int written = 0, failed = 0, matched = 0;
    for (const frame_row& row : frame_rows) {
        if (!only.empty() && only != row.name) continue;
        if (check) pool.top_up();
        row_result got = run_row(row, check);
        if (got == ROW_ENDED) {
            failed++;
            continue;
        }
        if (check && got == ROW_ELSEWHERE) failed++;
        harness_shot(out + "/" + row.name + ".png");
        written++;
        int colours = colours_in_frame();
        if (check && colours < 8) {
            std::fprintf(stderr, "%s: only %d colours: nothing is drawn\n", row.name.c_str(), colours);
            failed++;
        }
    }
    if (check && only.empty()) failed += rows_missing();
    if (check) {
        pool.finish();
        for (const alone_run& r : pool.runs) {
            std::string name = r.row->name;
            if (r.status != 0) {
                std::fprintf(stderr, "%s: the row alone failed (status %d)\n", name.c_str(), r.status);
                failed++;
                continue;
            }
            int box[4] = {0, 0, 0, 0};
            long n = differing_pixels(out + "/" + name + ".png", pool.dir + "/" + name + ".png", box);
            if (n < 0) continue;   // no frame in the full run: reported above
            if (n > 0) {
                std::fprintf(stderr,
                             "%s: %ld pixels differ from the row alone (x %d..%d, y %d..%d): it draws over what "
                             "was there before it, or depends on an earlier row (see %s/%s.png)\n",
                             name.c_str(), n, box[0], box[2], box[1], box[3], pool.dir.c_str(), name.c_str());
                failed++;
            } else {
                matched++;
            }
        }
        std::printf("%d of %zu frames the same as their rows alone\n", matched, pool.runs.size());
    }
    std::printf("%d frames in %s\n", written, out.c_str());
    return failed ? 1 : 0;
}
