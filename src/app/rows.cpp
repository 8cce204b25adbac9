// The rows: the one place that names each screen, puzzle, game and reward
// and plugs it into the game (how a new one joins: the top of screens.cpp).
#include "app/rows.h"

#include <cstring>
#include <string_view>

#include "app/app.h"
#include "games/alpha.h"
#include "games/boxes.h"
#include "games/bs.h"
#include "games/cans.h"
#include "games/cards.h"
#include "games/cards_play.h"
#include "games/chess.h"
#include "games/chess_rules.h"
#include "games/dom.h"
#include "games/draughts.h"
#include "games/fn.h"
#include "games/game_frame.h"
#include "games/links.h"
#include "games/mancala.h"
#include "games/nim2d.h"
#include "games/nim3d.h"
#include "games/pawns.h"
#include "games/senet.h"
#include "games/xox.h"
#include "games/xox_tune.h"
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
#include "rewards/mandel.h"
#include "rewards/oval.h"
#include "rewards/oval2.h"
#include "rewards/pattern.h"
#include "rewards/pursuit.h"
#include "rewards/reward.h"
#include "rewards/shower.h"
#include "rewards/sier.h"
#include "rewards/swirl.h"
#include "rewards/tiler.h"
#include "rewards/turtle.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/movies.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/tutes.h"
#include "world/anims.h"
#include "world/game_book.h"
#include "world/menu.h"
#include "world/pages.h"
#include "world/puzzle_book.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// ---------------------------------------------------------------- the passes that add to a frame

void scene_screen() {
    // The walk's whole pass: the scene's own frame, then the ambience, then the icon. The arrow
    // keys are not read here. They stand in the "scene" row's `keys`, which fill_lists copies to
    // the key table.
    scene_frame();
    update_ambience();
    // The icon comes after the frame here and in the other passes that show it, so it follows
    // whatever the frame did, even in a pass where the frame has just moved `program` to another
    // screen.
    player_icon_update();
}

// Another name runs no game or puzzle frame, but the marking and the
// corner icon still run.
void game_screen() {
    game_mark_found();
    // The frame is looked up by name on every pass, so a new game_name takes effect on the next
    // pass with no other step. With "cans" it finds cans_frame. The list it searches is empty
    // until app_fill_hooks has run, and then every name gives null. The c_str() pointer is only
    // compared during the call, not kept.
    if (auto f = app_game_frame(game_name.c_str())) f();
    player_icon_update();
}

// The puzzles' counterpart of game_screen: all puzzles share the one dispatched name "puzzle", and
// puzzle_name picks the frame among the ROW_PUZZLE rows. A puzzle's frame is therefore never in
// the dispatch list itself, and its keys are filed under "puzzle" together with its own name.
void puzzle_screen() {
    puzzle_mark_found();
    // A name with no puzzle row gives null, which must be tested before the call.
    if (auto f = app_puzzle_frame(puzzle_name.c_str())) f();
    player_icon_update();
}

// A row's `frame` takes no arguments, so this wrapper passes the game's name on. The three movie
// rewards have no frame of their own and so get no dispatch entry. They are played through this
// screen, where game_name tells them apart.
void movie_screen() { movie_frame(game_name); }

void anim_screen() {
    // The scene's picture goes down before the anim's frame, so the anim is drawn over it. With
    // anim.scene at 0 there is no scene to lay under it and this step is left out.
    if (anim.scene != 0) scene_draw_image();
    anim_frame();
}

// A screen that shows the player's corner icon after its own frame.
template <void (*frame)()>
void with_icon() {
    // The wrapped frame is a template argument, not a stored pointer, so each use, such as
    // with_icon<menu_frame>, would be a plain function of its own. That is the form a row's
    // `frame` needs, and its address can stand in a constexpr table.
    frame();
    player_icon_update();
}

// The page is the same for all games and takes its game as an argument, so with_icon, which wraps
// only frames without arguments, cannot serve here. The same holds for the two page screens below.
void how_to_play_screen() {
    how_to_play_frame(game_name);
    player_icon_update();
}

void how_to_win_screen() {
    how_to_win_frame(game_name);
    player_icon_update();
}

// The notes follow puzzle_name, not game_name, so the name of the puzzle has to be set before
// `program` turns to this screen.
void puzzle_notes_screen() {
    puzzle_notes_frame(puzzle_name);
    player_icon_update();
}

// A reward that the main loop follows with the caption (the tiler's goes
// once its points are plotted).
template <void (*frame)()>
void with_caption() {
    // The caption is drawn after the frame so that the frame's drawing does not cover it. Rewards
    // whose row names the frame directly, such as hg and swirl, get no caption from here.
    frame();
    reward_draw_caption();
}

void sier_screen() {
    sier_frame();
    // The state is read after the frame has run, so the pass in which sier_frame reaches 3 is
    // already without a caption. The row's entry_reset puts sier_state back to 0, which brings the
    // caption back when the reward is started again.
    if (sier_state < 3) reward_draw_caption();
}

}  // namespace

// ---------------------------------------------------------------- the rows, in the dispatch order
constexpr app_row app_rows[] = {
    // ---- the shell and the world
    {.kind = ROW_SCREEN, .name = "title", .frame = title_frame, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "icons", .frame = icons_frame, .resumable = 1},
    {.kind = ROW_SCREEN,
     .name = "scene",
     .frame = scene_screen,
     .keys = {{KEY_UP, scene_forward}, {KEY_DOWN, scene_back}, {KEY_LEFT, scene_turn_left},
              {KEY_RIGHT, scene_turn_right}},
     .resumable = 1},
    {.kind = ROW_SCREEN, .name = "game", .frame = game_screen, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "puzzle", .frame = puzzle_screen, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "movie", .frame = movie_screen, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "anim", .frame = anim_screen, .resumable = 1, .passes_by = 1},
    {.kind = ROW_SCREEN, .name = "game_book", .frame = with_icon<game_book_frame>, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "puzzle_book", .frame = with_icon<puzzle_book_frame>, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "how_to_play", .frame = how_to_play_screen, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "how_to_win", .frame = how_to_win_screen, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "puzzle_notes", .frame = puzzle_notes_screen, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "menu", .frame = menu_frame, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "options", .frame = options_frame, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "intro", .frame = with_icon<intro_frame>, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "credits", .frame = credits_frame, .resumable = 1},

    // ---- rewards (the ones with a frame of their own take their place in the dispatch)
    {.kind = ROW_REWARD,
     .name = "kaleid",
     .frame = with_caption<kaleid_frame>,
     .game = "cans",
     .state_resets = {kaleid_reset_state},
     .start = [] { kaleid_last_ms = millisecs(); },
     .resumable = 1,
     .music = "reward_cans",
     .caption = "Kaleidoscope: the lens follows the mouse",
     .frames_passes = 200},
    {.kind = ROW_REWARD,
     .name = "hg",
     .frame = hg_frame,
     .game = "fn",
     .state_resets = {hg_reset_state},
     .entry_reset = [] { hg_state = 0; },
     .resumable = 1,
     .music = "reward_fn",
     .caption = "Harmonograph",
     .frames_passes = 60},
    {.kind = ROW_REWARD,
     .name = "swirl",
     .frame = swirl_frame,
     .game = "bs",
     .state_resets = {swirl_reset_state},
     .resumable = 1,
     .music = "reward_bs",
     .caption = "Swirl",
     .caption_black = 1},
    {.kind = ROW_REWARD,
     .name = "pursuit",
     .frame = pursuit_frame,
     .game = "senet",
     .state_resets = {pursuit_reset_state},
     .entry_reset = [] { pursuit_state = 0; },
     .resumable = 1,
     .music = "reward_senet",
     .caption = "Pursuit Curves",
     .frames_passes = 60,
     .bench_note = "a step presents once per line"},
    {.kind = ROW_REWARD,
     .name = "shower",
     .frame = shower_frame,
     .game = "chess",
     .state_resets = {shower_reset_state},
     .entry_reset = [] { shower_congrats_alpha = 1; },
     .resumable = 1,
     .music = "reward_chess",
     .caption = "Character Shower"},

    // ---- the shell's tutorials, movies and crossfades
    {.kind = ROW_SCREEN, .name = "tute", .frame = tute_frame, .resumable = 1},
    {.kind = ROW_SCREEN, .name = "chess_movie", .frame = chess_movie_frame, .resumable = 1, .passes_by = 1},
    {.kind = ROW_SCREEN, .name = "chess_crossfade", .frame = chess_crossfade_frame, .resumable = 1, .passes_by = 1},
    {.kind = ROW_SCREEN, .name = "fn_crossfade", .frame = fn_crossfade_frame, .resumable = 1, .passes_by = 1},
    {.kind = ROW_SCREEN, .name = "alpha_crossfade", .frame = alpha_crossfade_frame, .resumable = 1, .passes_by = 1},
    {.kind = ROW_SCREEN,
     .name = "green_door_crossfade",
     .frame = green_door_crossfade_frame,
     .resumable = 1,
     .passes_by = 1},

    {.kind = ROW_REWARD,
     .name = "mancala_magic",
     .frame = with_caption<mancala_magic_frame>,
     .game = "mancala",
     .resumable = 1,
     .music = "reward_mancala",
     .caption = "Mancala Magic",
     .frames_passes = 150},
    {.kind = ROW_REWARD,
     .name = "mandel",
     .frame = with_caption<mandel_frame>,
     .game = "draughts",
     .state_resets = {mandel_reset_state},
     .resumable = 1,
     .music = "reward_draughts",
     .caption = "Fractal Zoom",
     .frames_passes = 300},
    {.kind = ROW_REWARD,
     .name = "batik",
     .frame = with_caption<batik_frame>,
     .game = "dom",
     .state_resets = {turtle_reset_state},   // the turtle file holds mancala_magic's state too
     .resumable = 1,
     .music = "reward_dom",
     .caption = "Batik",
     .frames_passes = 120},
    {.kind = ROW_REWARD,
     .name = "tiler",
     .frame = with_caption<tiler_frame>,
     .game = "xox",
     .state_resets = {tiler_reset_state},
     .resumable = 1,
     .music = "reward_xox",
     .caption = "Mirror Tiles"},
    {.kind = ROW_TUNING,
     .name = "xox_tune",
     .frame = with_icon<xox_tune_frame>,
     .game = "xox",
     .state_resets = {xox_tune_reset_state},
     .resumable = 1},
    {.kind = ROW_REWARD,
     .name = "oval",
     .frame = with_caption<oval_frame>,
     .game = "alpha",
     .state_resets = {oval_reset_state},
     .resumable = 1,
     .music = "reward_alpha",
     .caption = "Symmetric Ovals"},
    {.kind = ROW_REWARD,
     .name = "pattern",
     .frame = with_caption<pattern_frame>,
     .game = "cards",
     .state_resets = {pattern_reset_state},
     .resumable = 1,
     .music = "reward_cards",
     .caption = "Ring Patterns",
     .frames_passes = 20,
     .bench_note = "apart from its wait"},
    {.kind = ROW_REWARD,
     .name = "oval2",
     .frame = with_caption<oval2_frame>,
     .game = "pawns",
     .state_resets = {oval2_reset_state},
     .resumable = 1,
     .music = "reward_pawns",
     .caption = "Rosettes"},
    {.kind = ROW_REWARD,
     .name = "sier",
     .frame = sier_screen,
     .game = "links",
     .state_resets = {sier_reset_state},
     .entry_reset = [] { sier_state = 0; },
     .resumable = 1,
     .music = "reward_links",
     .caption = "The Chaos Game",
     .frames_passes = 10},
    // The movie rewards, which the "movie" screen plays.
    {.kind = ROW_REWARD, .name = "movie", .game = "nim2d", .music = "reward_levers", .caption = "The Lever Movie"},
    {.kind = ROW_REWARD, .name = "movie", .game = "nim3d", .music = "reward_levers", .caption = "The Lever Movie"},
    {.kind = ROW_REWARD, .name = "movie", .game = "boxes", .music = "reward_boxes", .caption = "The Boxes Movie"},

    // ---- puzzles, in the puzzle table's order
    {.kind = ROW_PUZZLE,
     .name = "oct",
     .frame = oct_frame,
     .loaded = oct_pieces_built,
     .solved = oct_is_solved,
     .reset =
         [] {
             // The puzzle book's reset also sends the pieces flying. That is why this row asks for
             // 205 passes before its picture, and why its bench_pass clears `shattering`.
             oct_reset();
             oct_start_shatter();
         },
     .save = oct_save,
     .state_resets = {oct_reset_state},
     .walk_question = &walk_questions_type::oct_dragging,
     .walk_answer = oct_dragging,
     .frames_passes = 205,   // after the pieces' flight
     .bench_note = "after its flight",
     .bench_pass = [] { oct_jigsaw.shattering = 0; }},
    {.kind = ROW_PUZZLE,
     .name = "queens",
     .frame = queens_frame,
     .loaded = [] { return int(queens_grid_img != nullptr); },
     .load = queens_load,
     .reset = queens_reset,
     .state_resets = {queens_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "hexagon2",
     .frame = hexagon2_frame,
     .loaded = hexagon2_pieces_built,
     .solved = hexagon2_is_solved,
     .reset =
         [] {
             // The same two steps as oct's reset, in the same order: the pieces are put back first
             // and the flight starts from there.
             hexagon2_reset();
             hexagon2_start_shatter();
         },
     .save = hexagon2_save,
     .state_resets = {hexagon2_reset_state},
     .walk_question = &walk_questions_type::hexagon2_dragging,
     .walk_answer = hexagon2_dragging,
     .frames_passes = 205,
     .bench_note = "a piece held",
     .bench_pass =
         [] {
             // This runs on every benchmark pass, so the flight that the reset started is held off
             // and does not count in the timing.
             hexagon2_jigsaw.shattering = 0;
             // Puts piece 3 in the hand when none is held (0), so that each measured pass includes
             // the work of a dragged piece. A piece already held is left as it is.
             if (hexagon2_jigsaw.drag_piece == 0) hexagon2_jigsaw.drag_piece = 3;
         }},
    {.kind = ROW_PUZZLE,
     .name = "cubes",
     .frame = cubes_frame,
     .loaded = cubes_faces_loaded,
     .solved = cubes_is_solved,
     .reset = cubes_reset,
     .save = cubes_save,
     .state_resets = {cubes_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "sums",
     .frame = sums_frame,
     .loaded = [] { return int(sums_bgd_img != nullptr); },
     .load = sums_load,
     .solved = puzzle_book_sums_all_targets,
     .reset = sums_reset,
     .state_resets = {sums_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "lights",
     .frame = lights_frame,
     .loaded = [] { return int(lights_sky_img != nullptr); },
     .load = lights_load,
     .reset =
         [] {
             lights_reset();
             // Set after lights_reset, so that 4 is what stands at the end whatever the reset
             // itself leaves in lights_stage. Swapping the two lines could lose it.
             lights_stage = 4;
         },
     .state_resets = {lights_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "colours",
     .frame = colours_frame,
     .loaded = [] { return int(colours_bgd_img != nullptr); },
     .load = colours_load,
     .reset = colours_reset,
     .state_resets = {colours_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "pairs",
     .frame = pairs_frame,
     .loaded = [] { return int(pairs_first_img() != nullptr); },
     .load = pairs_load,
     .reset = pairs_reset,
     .state_resets = {pairs_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "words",
     .frame = words_frame,
     .loaded = [] { return int(words_bgd_img != nullptr); },
     .solved = words_is_solved,
     .reset = words_reset,
     .save = words_save,
     .state_resets = {words_reset_state},
     .keys = {{KEY_TYPING, nullptr}}},
    {.kind = ROW_PUZZLE,
     .name = "swap",
     .frame = swap_frame,
     .loaded = [] { return int(swap_tiles_img != nullptr); },
     .solved = swap_is_solved,
     .reset = swap_new_picture,
     .save = swap_save,
     .state_resets = {swap_reset_state},
     .keys = {{KEY_UP, swap_shift_up}, {KEY_DOWN, swap_shift_down}, {KEY_LEFT, swap_shift_left},
              {KEY_RIGHT, swap_shift_right}},
     .notes_picture =
         [] {
             // The notes page can ask for the picture before the puzzle has been opened. Only then
             // is it set up here. Once the tiles are there, which is also the row's `loaded` test,
             // the block is skipped, so reading the notes does not swap the picture of a puzzle in
             // progress for a new one.
             if (!swap_tiles_img) {
                 swap_layout();
                 swap_new_picture();
                 reveal_pictures = 1;   // the page that loaded it is showing its pictures
             }
             return swap_picture_img;
         }},
    {.kind = ROW_PUZZLE,
     .name = "soma",
     .frame = soma_frame,
     .loaded = [] { return int(soma_bgd_img != nullptr); },
     .load = soma_load,
     .reset = soma_reset,
     .state_resets = {soma_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "hidden",
     .frame = hidden_frame,
     .loaded = [] { return int(hidden_scene_img != nullptr); },
     .load = hidden_load,
     .reset = hidden_reset,
     .save = hidden_save,
     .state_resets = {hidden_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "coins",
     .frame = coins_frame,
     .loaded = [] { return int(coins_board_img != nullptr); },
     .load = coins_load,
     .reset = coins_reset,
     .state_resets = {coins_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "code",
     .frame = code_frame,
     .loaded = [] { return int(code_sign_img != nullptr); },
     .load = code_load,
     .reset = code_reset,
     .save = code_save,
     .state_resets = {code_reset_state},
     .walk_question = &walk_questions_type::code_is_nearly_solved,
     .walk_answer = code_is_nearly_solved},
    {.kind = ROW_PUZZLE,
     .name = "tunes",
     .frame = tunes_frame,
     .loaded = [] { return int(tunes_buttons_off_img != nullptr); },
     .load = tunes_load,
     .reset = tunes_reset,
     .state_resets = {tunes_reset_state}},
    {.kind = ROW_PUZZLE,
     .name = "seq",
     .frame = seq_frame,
     .loaded = [] { return int(seq_first_img() != nullptr); },
     .load = seq_load,
     .reset =
         [] {
             // The book's rule has room for one reset function, so the two calls are joined here.
             // The states are cleared first, and seq_reset then runs on cleared states.
             seq_clear_states();
             seq_reset();
         },
     .state_resets = {seq_reset_state}},

    // ---- games, in the game table's order, which is also the reward table's
    {.kind = ROW_GAME, .name = "nim2d", .frame = nim2d_frame, .state_resets = {nim2d_reset_state}},
    {.kind = ROW_GAME, .name = "nim3d", .frame = nim3d_frame, .state_resets = {nim3d_reset_state}},
    {.kind = ROW_GAME, .name = "cans", .frame = cans_frame, .state_resets = {cans_reset_state}},
    {.kind = ROW_GAME, .name = "senet", .frame = senet_frame, .save = senet_save, .state_resets = {senet_reset_state}},
    {.kind = ROW_GAME, .name = "bs", .frame = bs_frame, .state_resets = {bs_reset_state}},
    {.kind = ROW_GAME, .name = "fn", .frame = fn_frame, .state_resets = {fn_reset_state}},
    {.kind = ROW_GAME, .name = "chess", .frame = chess_frame, .state_resets = {chess_reset_state, chess_rules_reset_state}},
    {.kind = ROW_GAME, .name = "boxes", .frame = boxes_frame, .state_resets = {boxes_reset_state},
     .frames_passes = 30},
    {.kind = ROW_GAME, .name = "xox", .frame = xox_frame, .save = xox_save, .state_resets = {xox_reset_state}},
    {.kind = ROW_GAME, .name = "alpha", .frame = alpha_frame, .state_resets = {alpha_reset_state}},
    {.kind = ROW_GAME, .name = "dom", .frame = dom_frame, .state_resets = {dom_reset_state}},
    {.kind = ROW_GAME, .name = "draughts", .frame = draughts_frame, .state_resets = {draughts_reset_state}},
    {.kind = ROW_GAME, .name = "mancala", .frame = mancala_frame, .state_resets = {mancala_reset_state},
     .start = [] { mancala_last_ms = millisecs(); }},
    {.kind = ROW_GAME, .name = "cards", .frame = cards_frame, .state_resets = {cards_reset_state, cards_play_reset_state}},
    {.kind = ROW_GAME, .name = "pawns", .frame = pawns_frame, .state_resets = {pawns_reset_state}},
    {.kind = ROW_GAME, .name = "links", .frame = links_frame, .state_resets = {links_reset_state}},
};
// Taken from the table's size, so a new row needs no number changed. Other files see app_rows
// without its size and must loop with this count. Both are const, and const names are private to
// their file by default: it is the `extern` lines in app/rows.h, included above, that let other
// files link to them.
const int app_row_count = int(sizeof app_rows / sizeof app_rows[0]);

// ---------------------------------------------------------------- the counts agree

namespace {

// Counts at compile time for the static_asserts below. It counts rows, not different names: the
// three rewards named "movie" count as three, which with the 13 that have their own frame makes
// 16, one for each of the 16 games.
constexpr int rows_of(int kind) {
    int n = 0;
    for (const app_row& r : app_rows)
        if (r.kind == kind) n++;
    return n;
}

// Every game has its one reward, and that reward names a game of the rows.
constexpr bool every_reward_has_its_game() {
    for (const app_row& r : app_rows) {
        if (r.kind != ROW_REWARD) continue;
        int games_named = 0;
        // string_view is used because strcmp cannot run at compile time. A reward row with no
        // `game` would make this read through a null pointer, which a constant expression may not
        // do, so the build would stop there too.
        for (const app_row& g : app_rows)
            if (g.kind == ROW_GAME && std::string_view(g.name) == r.game) games_named++;
        // A misspelt game gives 0 and a game listed twice gives 2, and both fail the assert.
        if (games_named != 1) return false;
    }
    // This looks from the rewards to the games only. If two rewards named "cans" and none named
    // "fn", the counts would still agree and this would be true. The other direction is checked at
    // start-up, where fill_rewards ends the program at a game with no reward row.
    return true;
}

}  // namespace

// app_fill_hooks_from clears the book's rules from 1 to world_puzzles before the rows fill them,
// so a puzzle added to the rows must be added to the world tables as well, and the other way
// round.
static_assert(rows_of(ROW_PUZZLE) == world_puzzles, "a puzzle row for every puzzle of the world tables");
static_assert(rows_of(ROW_GAME) == world_games, "a game row for every game of the world tables");
static_assert(rows_of(ROW_GAME) == game_count, "a game row for every row of the game rules");
// fill_rewards writes one entry of the reward table per game row, starting at index 1, so the
// games, the rewards and the table must all have the same count.
static_assert(rows_of(ROW_REWARD) == reward_count, "a reward row for every row of the reward table");
static_assert(every_reward_has_its_game(), "each reward row names one game row");
// The wiring's lists have app_max_rows + 1 places, the last for the empty row that ends them, so a
// table of exactly app_max_rows rows still fits. app_rows_of also relies on this, as it adds rows
// without checking for space.
static_assert(app_row_count <= app_max_rows, "the game's lists hold every row");

// ---------------------------------------------------------------- finding rows

const app_row* app_row_named(int kind, const char* name) {
    // strcmp may not be given a null pointer, so a null name is answered here as a name that is
    // not found.
    if (!name) return nullptr;
    // The first match wins. ROW_REWARD with "movie" always gives nim2d's row, so the rewards of
    // nim3d and boxes have to be found through app_reward_of. The kind matters too, as "movie" is
    // also the name of a ROW_SCREEN row.
    for (const app_row& r : app_rows)
        if (r.kind == kind && std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// The list is returned by value but holds pointers into app_rows, which lasts as long as the
// program, so the rows may be kept after the list is gone. Places from `count` on are never set,
// so read only from begin() to end(). A kind with no rows gives an empty list.
app_row_list app_rows_of(int kind) {
    app_row_list list;
    for (const app_row& r : app_rows)
        if (r.kind == kind) list.rows[list.count++] = &r;
    return list;
}

// Finds a row by the game it belongs to, not by its own name. Use it only for kinds whose rows all
// set `game`, which are ROW_REWARD and ROW_TUNING. The kind is tested first, so the null `game` of
// other rows never reaches strcmp. The caller must pass a game that is not null.
static const app_row* row_of_game(int kind, const char* game) {
    for (const app_row& r : app_rows)
        if (r.kind == kind && std::strcmp(r.game, game) == 0) return &r;
    return nullptr;
}

// For "boxes" this gives a row named "movie" whose `frame` is null, so test `frame` before calling
// it.
const app_row* app_reward_of(const char* game) { return game ? row_of_game(ROW_REWARD, game) : nullptr; }
// Null is the usual answer here, since xox is the only game with a tuning row.
const app_row* app_tuning_of(const char* game) { return game ? row_of_game(ROW_TUNING, game) : nullptr; }
