// The screen tables and the hook tables of the whole game.
//
// How a screen's rows read:
//  1. Its own header and .cpp under src/puzzles/, src/games/ or src/rewards/
//     (shaped like games/nim2d.h); its header is included below.
//  2. Its row in puzzle_table, game_table or screen_rows names its frame
//     function (a reward that the main loop follows with the caption has a
//     small wrapper, as kaleid_screen does). Every table keeps its order.
//  3. Its hook rows in app_fill_hooks below: its puzzle book rule, its saver,
//     its reward entry reset, the walk's questions it answers, its keys in
//     key_rows. Each owner has its own lines.
#include "app/app.h"
#include "games/alpha.h"
#include "games/boxes.h"
#include "games/dom.h"
#include "games/mancala.h"
#include "games/xox.h"
#include "games/xox_tune.h"
#include "games/cans.h"
#include "games/cards.h"
#include "games/cards_play.h"
#include "games/chess.h"
#include "games/chess_rules.h"
#include "games/fn.h"
#include "games/nim2d.h"
#include "games/nim3d.h"
#include "games/links.h"
#include "games/bs.h"
#include "games/draughts.h"
#include "games/pawns.h"
#include "games/senet.h"
#include "puzzles/code.h"
#include "puzzles/coins.h"
#include "puzzles/colours.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/hidden.h"
#include "puzzles/lights.h"
#include "puzzles/oct.h"
#include "puzzles/pairs.h"
#include "puzzles/queens.h"
#include "puzzles/seq.h"
#include "puzzles/soma.h"
#include "puzzles/sums.h"
#include "puzzles/swap.h"
#include "puzzles/tunes.h"
#include "puzzles/words.h"
#include "rewards/hg.h"
#include "rewards/kaleid.h"
#include "rewards/oval.h"
#include "rewards/pursuit.h"
#include "rewards/mandel.h"
#include "rewards/oval2.h"
#include "rewards/pattern.h"
#include "rewards/shower.h"
#include "rewards/sier.h"
#include "rewards/swirl.h"
#include "rewards/tiler.h"
#include "rewards/turtle.h"
#include "rewards/reward.h"
#include "shell/display.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/fades.h"
#include "shell/helpers.h"
#include "shell/flags.h"
#include "shell/movies.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/state.h"
#include "shell/tutes.h"
#include "world/anims.h"
#include "world/game_book.h"
#include "world/menu.h"
#include "world/pages.h"
#include "world/puzzle_book.h"
#include "world/scene_walk.h"
#include "world/title.h"
#include "world/walk_extern.h"

namespace {

// One row of a table that ends with a null name, so a search needs no count.
struct named_frame {
    const char* name;
    void (*frame)();
};

// ---------------------------------------------------------------- puzzles, in the fixed order
const named_frame puzzle_table[] = {
    {"oct", oct_frame},
    {"queens", queens_frame},
    {"hexagon2", hexagon2_frame},
    {"cubes", cubes_frame},
    {"sums", sums_frame},
    {"lights", lights_frame},
    {"colours", colours_frame},
    {"pairs", pairs_frame},
    {"words", words_frame},
    {"swap", swap_frame},
    {"soma", soma_frame},
    {"hidden", hidden_frame},
    {"coins", coins_frame},
    {"code", code_frame},
    {"tunes", tunes_frame},
    {"seq", seq_frame},
    {nullptr, nullptr},
};

// ---------------------------------------------------------------- games, in the fixed order
const named_frame game_table[] = {
    {"nim2d", nim2d_frame},
    {"nim3d", nim3d_frame},
    {"cans", cans_frame},
    {"senet", senet_frame},
    {"bs", bs_frame},
    {"fn", fn_frame},
    {"chess", chess_frame},
    {"boxes", boxes_frame},
    {"xox", xox_frame},
    {"alpha", alpha_frame},
    {"dom", dom_frame},
    {"draughts", draughts_frame},
    {"mancala", mancala_frame},
    {"cards", cards_frame},
    {"pawns", pawns_frame},
    {"links", links_frame},
    {nullptr, nullptr},
};

// Walks the rows until the name matches or the null name ends the table. A null result means that
// no frame has that name, and callers must test for it before calling.
void (*find_frame(const named_frame* table, const std::string& name))() {
    for (const named_frame* r = table; r->name; r++)
        if (name == r->name) return r->frame;
    return nullptr;
}

// ---------------------------------------------------------------- the screens' passes

void scene_screen() {
    // The walk runs first, then the sounds around it, then the corner icon, which comes last in
    // the other wrappers that update it too.
    scene_frame();
    update_ambience();
    player_icon_update();
}

// Another name runs no game or puzzle frame, but the marking and the
// corner icon still run.
void game_screen() {
    game_mark_found();
    if (auto f = find_frame(game_table, game_name)) f();
    player_icon_update();
}

// The marking comes before the frame and does not depend on it. A puzzle_name that is not in the
// table skips the frame alone.
void puzzle_screen() {
    puzzle_mark_found();
    if (auto f = find_frame(puzzle_table, puzzle_name)) f();
    player_icon_update();
}

// Movies have no name variable of their own here: game_name says which one to run.
void movie_screen() { movie_frame(game_name); }

void anim_screen() {
    // With a scene set, its picture is drawn first, so the animation's frame goes over it. Scene 0
    // leaves all the drawing to anim_frame.
    if (anim.scene != 0) scene_draw_image();
    anim_frame();
}

void game_book_screen() {
    game_book_frame();
    player_icon_update();
}

void puzzle_book_screen() {
    puzzle_book_frame();
    player_icon_update();
}

// The page is chosen by game_name, so that must be set before program switches to this screen. The
// how-to-win screen works the same way.
void how_to_play_screen() {
    how_to_play_frame(game_name);
    player_icon_update();
}

void how_to_win_screen() {
    how_to_win_frame(game_name);
    player_icon_update();
}

// Takes puzzle_name, not game_name as the two help screens above do.
void puzzle_notes_screen() {
    puzzle_notes_frame(puzzle_name);
    player_icon_update();
}

void intro_screen() {
    intro_frame();
    player_icon_update();
}

void xox_tune_screen() {
    xox_tune_frame();
    player_icon_update();
}

// The caption is drawn after the frame, so the frame's own drawing does not cover it. The reward
// wrappers below keep the same order.
void kaleid_screen() {
    kaleid_frame();
    reward_draw_caption();
}

void batik_screen() {
    batik_frame();
    reward_draw_caption();
}

void mancala_magic_screen() {
    mancala_magic_frame();
    reward_draw_caption();
}

void mandel_screen() {
    mandel_frame();
    reward_draw_caption();
}

void pattern_screen() {
    pattern_frame();
    reward_draw_caption();
}

void oval2_screen() {
    oval2_frame();
    reward_draw_caption();
}

// The caption goes once the points are plotted.
void tiler_screen() {
    tiler_frame();
    reward_draw_caption();
}

void oval_screen() {
    oval_frame();
    reward_draw_caption();
}

void sier_screen() {
    sier_frame();
    // Read after the frame has run, so the caption is already gone on the pass in which the state
    // reaches 3. Starting the reward sets the state back to 0, which brings the caption back.
    if (sier_state < 3) reward_draw_caption();
}

// ---------------------------------------------------------------- the screens, in the fixed order
const screen_row screen_rows[] = {
    {"title", title_frame},
    {"icons", icons_frame},
    {"scene", scene_screen},
    {"game", game_screen},
    {"puzzle", puzzle_screen},
    {"movie", movie_screen},
    {"anim", anim_screen},
    {"game_book", game_book_screen},
    {"puzzle_book", puzzle_book_screen},
    {"how_to_play", how_to_play_screen},
    {"how_to_win", how_to_win_screen},
    {"puzzle_notes", puzzle_notes_screen},
    {"menu", menu_frame},
    {"options", options_frame},
    {"intro", intro_screen},
    {"credits", credits_frame},
    {"kaleid", kaleid_screen},
    {"hg", hg_frame},
    {"swirl", swirl_frame},
    {"pursuit", pursuit_frame},
    {"shower", shower_frame},
    {"tute", tute_frame},
    {"chess_movie", chess_movie_frame},
    {"chess_crossfade", chess_crossfade_frame},
    {"fn_crossfade", fn_crossfade_frame},
    {"alpha_crossfade", alpha_crossfade_frame},
    {"green_door_crossfade", green_door_crossfade_frame},
    {"mancala_magic", mancala_magic_screen},
    {"mandel", mandel_screen},
    {"batik", batik_screen},
    {"tiler", tiler_screen},
    {"xox_tune", xox_tune_screen},
    {"oval", oval_screen},
    {"pattern", pattern_screen},
    {"oval2", oval2_screen},
    {"sier", sier_screen},
    {nullptr, nullptr},
};

// ---------------------------------------------------------------- the screens' own keys
const screen_key_row key_rows[] = {
    {"scene", nullptr, KEY_UP, scene_forward},
    {"scene", nullptr, KEY_DOWN, scene_back},
    {"scene", nullptr, KEY_LEFT, scene_turn_left},
    {"scene", nullptr, KEY_RIGHT, scene_turn_right},
    {"puzzle", "swap", KEY_UP, swap_shift_up},
    {"puzzle", "swap", KEY_DOWN, swap_shift_down},
    {"puzzle", "swap", KEY_LEFT, swap_shift_left},
    {"puzzle", "swap", KEY_RIGHT, swap_shift_right},
    {"puzzle", "words", KEY_TYPING, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// ---------------------------------------------------------------- hook rows

void rule(const char* name, int (*loaded)(), void (*load)(), int (*solved)(), void (*reset)()) {
    // The row is looked up by name and used at once, so the name must be one the puzzle book
    // knows. All four fields are overwritten each time, which is why passing nulls empties a row.
    puzzle_book_rule_type* r = puzzle_book_rule(name);
    r->loaded = loaded;
    r->load = load;
    r->solved = solved;
    r->reset = reset;
}

// Stores the function without calling it. The owner must already have a row among the progress
// savers.
void saver(const char* owner, void (*save)()) { progress_saver(owner)->save = save; }

// The key is the name of the game whose reward is started, which reward_row turns into an index;
// the reset may belong to a screen of another name.
void entry_reset(const char* game, void (*reset)()) { reward_entry_reset[reward_row(game)] = reset; }

// Only stored by app_fill_hooks; start-up runs it through startup_subsystems. Both time marks are
// set to the present, so time measured from them counts from start-up and not from zero.
void subsystems() {
    // The arrays and start values of the puzzles, games and rewards.
    kaleid_last_ms = millisecs();
    mancala_last_ms = millisecs();
}

}  // namespace

// ---------------------------------------------------------------- state, back to program start
// A file with state of its own adds its row.
static void (*const state_resets[])() = {
    // shell and world
    reset_shared_state, helpers_reset_state, sound_reset_state, fades_reset_state, anims_reset_state,
    movies_reset_state, text_reset_state, buttons_reset_state, dice_reset_state, tutes_reset_state,
    progress_reset_state, title_reset_state, scene_walk_reset_state, pages_reset_state, menu_reset_state,
    game_book_reset_state, puzzle_book_reset_state, reward_reset_state, display_reset_state,
    // puzzles
    lights_reset_state, cubes_reset_state, oct_reset_state, queens_reset_state, hexagon2_reset_state,
    colours_reset_state, pairs_reset_state, sums_reset_state,
    swap_reset_state, coins_reset_state, code_reset_state,
    words_reset_state, soma_reset_state, hidden_reset_state, tunes_reset_state, seq_reset_state,
    // games
    nim2d_reset_state, nim3d_reset_state, cans_reset_state, boxes_reset_state, dom_reset_state,
    mancala_reset_state, bs_reset_state, draughts_reset_state, links_reset_state, fn_reset_state,
    senet_reset_state, chess_reset_state, chess_rules_reset_state,
    alpha_reset_state, xox_reset_state, xox_tune_reset_state, cards_reset_state, cards_play_reset_state,
    pawns_reset_state,
    // rewards
    kaleid_reset_state, hg_reset_state, pursuit_reset_state, swirl_reset_state, oval_reset_state, tiler_reset_state,
    shower_reset_state,
    mandel_reset_state, oval2_reset_state, pattern_reset_state, sier_reset_state, turtle_reset_state,
};

// Runs the rows from top to bottom, the shared state first and the rewards last. It does not fill
// the hook tables, which is left to app_fill_hooks.
void app_reset_state() {
    for (auto reset : state_resets) reset();
}

// A function that takes a name and returns a pointer to a frame. The name becomes a std::string on
// the way, so it must not be null, while an unknown name is fine and gives null.
void (*app_puzzle_frame(const char* name))() { return find_frame(puzzle_table, name); }
void (*app_game_frame(const char* name))() { return find_frame(game_table, name); }

// Works in three steps: it points the shell at the tables and functions above, empties every row,
// then lets each owner fill its own. Because of the emptying, a second call ends with the same
// hooks as the first. An owner's line placed above the emptying would be lost.
void app_fill_hooks() {
    // the main loop
    screen_table = screen_rows;
    screen_key_table = key_rows;
    // Hands over the function itself; nothing in it runs until start-up calls it.
    startup_subsystems = subsystems;

    // the shell's calls into the world and the rewards
    progress_go_to_scene = go_to_scene;
    progress_reapply_world = world_reapply_solved;
    // The same function that progress uses, so a fade and a loaded game enter a scene by one path.
    fades_go_to_scene = go_to_scene;
    movie_draw_caption = reward_draw_caption;
    // Clears all the hooks of the game book first, so that any not set below stay empty.
    game_book_hooks = {};
    game_book_hooks.start_reward = start_reward;

    // Every row starts empty (not built); then each owner fills its own.
    for (int n = 1; n <= 16; n++) rule(puzzle_book_rules[n].name, nullptr, nullptr, nullptr, nullptr);
    // The reference matters: without it the loop would clear copies and leave the old savers in
    // the table. The same holds for the reward resets on the next line.
    for (progress_saver_row& r : progress_savers) r.save = nullptr;
    for (auto& r : reward_entry_reset) r = nullptr;
    // Empties the walk's questions, so the oct, hexagon2 and code answers must be set after this.
    walk_questions = {};
    page_swap_picture = nullptr;

    // ---- puzzles (puzzle book rule, saver, the walk's questions)
    rule("lights", [] { return int(lights_sky_img != nullptr); }, lights_load, nullptr, [] {
        lights_reset();
        // Set after lights_reset, so a reset from the book ends at stage 4 whatever stage
        // lights_reset leaves.
        lights_stage = 4;
    });
    // The order of the functions is loaded, load, solved, reset. Here the second is null, so the
    // row offers a loaded test but no loader; oct, hexagon2, words and swap do the same.
    rule("cubes", cubes_faces_loaded, nullptr, cubes_is_solved, cubes_reset);
    saver("cubes", cubes_save);
    rule("oct", oct_pieces_built, nullptr, oct_is_solved, [] {
        // The board is reset before the shatter starts, so the shatter begins from the reset
        // pieces.
        oct_reset();
        oct_start_shatter();
    });
    saver("oct", oct_save);
    // Tells the walk whether an oct piece is being dragged, without the walk having to include the
    // puzzle.
    walk_questions.oct_dragging = oct_dragging;
    // A lambda that captures nothing turns into a plain function pointer, which is what the row
    // holds. It reads the image each time it is called, so it answers 0 before the load and 1
    // after it, although it is stored before anything is loaded.
    rule("queens", [] { return int(queens_grid_img != nullptr); }, queens_load, nullptr, queens_reset);
    rule("hexagon2", hexagon2_pieces_built, nullptr, hexagon2_is_solved, [] {
        // Same order as for oct: reset first, then shatter.
        hexagon2_reset();
        hexagon2_start_shatter();
    });
    saver("hexagon2", hexagon2_save);
    walk_questions.hexagon2_dragging = hexagon2_dragging;
    rule("sums", [] { return int(sums_bgd_img != nullptr); }, sums_load, puzzle_book_sums_all_targets, sums_reset);
    rule("colours", [] { return int(colours_bgd_img != nullptr); }, colours_load, nullptr, colours_reset);
    // The first image stands for the whole set: once it is there, the pairs count as loaded. The
    // seq row below tests its first image in the same way.
    rule("pairs", [] { return int(pairs_first_img() != nullptr); }, pairs_load, nullptr, pairs_reset);
    rule("words", [] { return int(words_bgd_img != nullptr); }, nullptr, words_is_solved, words_reset);
    saver("words", words_save);
    // Resetting this puzzle means choosing a new picture, so swap_new_picture takes the place of a
    // plain reset.
    rule("swap", [] { return int(swap_tiles_img != nullptr); }, nullptr, swap_is_solved, swap_new_picture);
    saver("swap", swap_save);
    page_swap_picture = [] {
        // Runs only while the tiles are missing. Later calls skip the block and return the picture
        // already chosen, so a page that asks on every pass does not keep changing it.
        if (!swap_tiles_img) {
            swap_layout();
            swap_new_picture();
            reveal_pictures = 1;   // the page that loaded it is showing its pictures
        }
        // Read after the block above, so the first call already returns the new picture.
        return swap_picture_img;
    };
    rule("soma", [] { return int(soma_bgd_img != nullptr); }, soma_load, nullptr, soma_reset);
    rule("hidden", [] { return int(hidden_scene_img != nullptr); }, hidden_load, nullptr, hidden_reset);
    saver("hidden", hidden_save);
    rule("coins", [] { return int(coins_board_img != nullptr); }, coins_load, nullptr, coins_reset);
    // There is no solved test in this row; the walk asks code_is_nearly_solved instead, through
    // the question set two lines down.
    rule("code", [] { return int(code_sign_img != nullptr); }, code_load, nullptr, code_reset);
    saver("code", code_save);
    walk_questions.code_is_nearly_solved = code_is_nearly_solved;
    rule("tunes", [] { return int(tunes_buttons_off_img != nullptr); }, tunes_load, nullptr, tunes_reset);
    rule("seq", [] { return int(seq_first_img() != nullptr); }, seq_load, nullptr, [] {
        // The states are cleared before seq_reset runs, so the reset starts from cleared ones.
        seq_clear_states();
        seq_reset();
    });

    // ---- games (saver)
    saver("senet", senet_save);
    // Only senet and xox among the games store a saver here. A saver row that no line fills keeps
    // the null set above.
    saver("xox", xox_save);

    // ---- rewards (what starting each resets)
    entry_reset("senet", [] { pursuit_state = 0; });
    // The row is named after the game, fn, but the state set back is that of the hg screen.
    entry_reset("fn", [] { hg_state = 0; });
    // Puts the congratulation's alpha back to 1, so a second visit does not start with the value
    // the last one left.
    entry_reset("chess", [] { shower_congrats_alpha = 1; });
    // State 0 is below 3, so sier_screen draws the caption again when the reward is started anew.
    entry_reset("links", [] { sier_state = 0; });
}
