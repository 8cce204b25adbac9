// The start-up wiring: every list of screens the game keeps is filled here
// from the rows of app/rows.cpp, the one place that names a screen.
//
// How a new screen joins (a reward here; nothing else names it):
//  1. Its own files: src/rewards/<name>.h and .cpp (shaped like
//     games/nim2d.h) with <name>_frame and <name>_reset_state; its authored
//     text in data/ (a reward: its caption line in data/text/music.txt, at
//     its game's place in the game rows).
//  2. Its row in app_rows (src/app/rows.cpp, its header included there):
//     name, frame, state resets and what it has of a book rule, saver,
//     start, keys, walk question; a reward its game, music and caption.
//  3. Its generator module, tools/gen/<area>/<name>.cpp (a reward's also
//     composes its music with reward_music).
//  4. Its test, tests/test_<name>.cpp. The dispatch, the hooks, the reward
//     table, the frames, the benchmark, the soak and the playthrough take
//     it from the row.
// A new puzzle or game also takes its rows in the world's own data: the
// world tables (shell/world_data_tables.cpp, counted by world_puzzles and
// world_games, which the static_asserts under the rows check), its
// puzzle_book_rules or game_rules_table row, and progress_savers for a save
// file; its solver goes in tests/solve/.
#include "app/app.h"
#include "app/rows.h"

#include <cstdlib>
#include <cstring>

#include "rewards/reward.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/display.h"
#include "shell/fades.h"
#include "shell/helpers.h"
#include "shell/movies.h"
#include "shell/progress.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/text.h"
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

// The lists that the rows fill, each ended by its empty row.
struct named_frame {
    const char* name;
    void (*frame)();
};
named_frame puzzle_frames[app_max_rows + 1];
named_frame game_frames[app_max_rows + 1];
screen_row dispatch_rows[app_max_rows + 1];
screen_key_row key_rows[app_max_rows * app_max_keys + 1];
const char* resumable_screens[app_max_rows + 1];

void (*find_frame(const named_frame* table, const char* name))() {
    if (!name) return nullptr;
    for (const named_frame* r = table; r->name; r++)
        if (std::strcmp(name, r->name) == 0) return r->frame;
    return nullptr;
}

// A row that names what the lower layers do not know stops the start-up
// here, rather than writing through a missing row.
[[noreturn]] void wiring_fault(const app_row& row, const char* what) {
    fatal_error(std::string("The row \"") + row.name + "\" names " + what);
    std::abort();   // not reached: fatal_error ends the program
}

void fill_lists(const app_row* rows, int count) {
    int puzzles_n = 0, games_n = 0, screens_n = 0, keys_n = 0, resumable_n = 0;
    for (int i = 0; i < count; i++) {
        const app_row& r = rows[i];
        if (r.kind == ROW_PUZZLE) puzzle_frames[puzzles_n++] = {r.name, r.frame};
        else if (r.kind == ROW_GAME) game_frames[games_n++] = {r.name, r.frame};
        else if (r.frame) dispatch_rows[screens_n++] = {r.name, r.frame};
        if (r.resumable) resumable_screens[resumable_n++] = r.name;
        for (const app_key& k : r.keys) {
            if (!k.code) continue;
            const char* screen = r.kind == ROW_PUZZLE ? "puzzle" : r.kind == ROW_GAME ? "game" : r.name;
            key_rows[keys_n++] = {screen, r.kind == ROW_PUZZLE ? r.name : nullptr, k.code, k.action};
        }
    }
    puzzle_frames[puzzles_n] = {nullptr, nullptr};
    game_frames[games_n] = {nullptr, nullptr};
    dispatch_rows[screens_n] = {nullptr, nullptr};
    key_rows[keys_n] = {nullptr, nullptr, 0, nullptr};
    resumable_screens[resumable_n] = nullptr;
}

// The reward table in the games' order, with what starting each resets.
void fill_rewards(const app_row* rows, int count) {
    int n = 0;
    for (int i = 0; i < count; i++) {
        if (rows[i].kind != ROW_GAME) continue;
        const app_row* reward = nullptr;
        for (int j = 0; j < count; j++)
            if (rows[j].kind == ROW_REWARD && std::strcmp(rows[j].game, rows[i].name) == 0) reward = &rows[j];
        if (!reward) wiring_fault(rows[i], "a game with no reward row");
        if (++n > reward_count) wiring_fault(rows[i], "a game beyond the reward table");
        reward_table[n] = {rows[i].name, reward->name, reward->music, reward->caption_black};
        reward_entry_reset[n] = reward->entry_reset;
    }
}

void fill_hooks(const app_row* rows, int count) {
    for (int i = 0; i < count; i++) {
        const app_row& r = rows[i];
        if (r.kind == ROW_PUZZLE) {
            puzzle_book_rule_type* rule = puzzle_book_rule(r.name);
            if (!rule) wiring_fault(r, "no puzzle book rule");
            rule->loaded = r.loaded;
            rule->load = r.load;
            rule->solved = r.solved;
            rule->reset = r.reset;
        }
        if (r.save) {
            progress_saver_row* saver = progress_saver(r.name);
            if (!saver) wiring_fault(r, "no saver of the progress file");
            saver->save = r.save;
        }
        if (r.walk_question) walk_questions.*r.walk_question = r.walk_answer;
        if (r.notes_picture) page_swap_picture = r.notes_picture;
    }
}

void subsystems() {
    // The start values the puzzles, games and rewards take from the clock.
    for (int i = 0; i < app_row_count; i++)
        if (app_rows[i].start) app_rows[i].start();
}

// The shell's and the world's files with state of their own; the rows add
// those of the puzzles, games and rewards.
void (*const shell_state_resets[])() = {
    reset_shared_state, helpers_reset_state, sound_reset_state, fades_reset_state, anims_reset_state,
    movies_reset_state, text_reset_state, buttons_reset_state, dice_reset_state, tutes_reset_state,
    progress_reset_state, title_reset_state, scene_walk_reset_state, pages_reset_state, menu_reset_state,
    game_book_reset_state, puzzle_book_reset_state, reward_reset_state, display_reset_state,
};

}  // namespace

void app_reset_state() {
    for (auto reset : shell_state_resets) reset();
    for (int i = 0; i < app_row_count; i++)
        for (auto reset : app_rows[i].state_resets)
            if (reset) reset();
}

void (*app_puzzle_frame(const char* name))() { return find_frame(puzzle_frames, name); }
void (*app_game_frame(const char* name))() { return find_frame(game_frames, name); }

void app_fill_hooks() { app_fill_hooks_from(app_rows, app_row_count); }

void app_fill_hooks_from(const app_row* rows, int count) {
    if (count > app_max_rows) wiring_fault(rows[app_max_rows], "a row beyond the wiring's lists");
    // the main loop
    fill_lists(rows, count);
    screen_table = dispatch_rows;
    screen_key_table = key_rows;
    progress_resumable_screens = resumable_screens;
    startup_subsystems = subsystems;

    // the shell's calls into the world and the rewards
    progress_go_to_scene = go_to_scene;
    progress_reapply_world = world_reapply_solved;
    fades_go_to_scene = go_to_scene;
    movie_draw_caption = reward_draw_caption;
    game_book_hooks = {};
    game_book_hooks.start_reward = start_reward;

    // Every hook starts empty (not built); then each row fills its own.
    for (int n = 1; n <= world_puzzles; n++) {
        puzzle_book_rule_type& r = puzzle_book_rules[n];
        r.loaded = nullptr;
        r.load = nullptr;
        r.solved = nullptr;
        r.reset = nullptr;
    }
    for (progress_saver_row& r : progress_savers) r.save = nullptr;
    for (auto& r : reward_entry_reset) r = nullptr;
    walk_questions = {};
    page_swap_picture = nullptr;
    fill_rewards(rows, count);
    fill_hooks(rows, count);
}
