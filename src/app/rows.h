// The one table that plugs every screen into the game: one row per screen of
// the shell and the world, per puzzle, per game, per game's tuning screen and
// per reward. Every other list of screens (the main loop's dispatch, the
// puzzle and game frames, the hook rows of the lower layers, the state
// resets, the screens a progress file may resume in, the reward table, and
// on the test and tool side the soak's jumps, the frames and the benchmark)
// is filled from these rows at start-up or read from them.
#pragma once

#include "shell/state.h"
#include "world/walk_extern.h"

enum app_row_kind {
    ROW_SCREEN = 1,   // a screen of the shell or the world, dispatched by its name
    ROW_PUZZLE = 2,   // a puzzle, run by the "puzzle" screen while puzzle_name is its name
    ROW_GAME = 3,     // a game, run by the "game" screen while game_name is its name
    ROW_TUNING = 4,   // a game's own tuning screen, dispatched by its name
    ROW_REWARD = 5    // a game's reward, dispatched by its name (the movie rewards by "movie")
};

// How many rows the game's lists hold, and how many keys one row has.
constexpr int app_max_rows = 96;
constexpr int app_max_keys = 4;

// A key the screen handles itself (KEY_TYPING: it takes typed letters).
struct app_key {
    int code = 0;
    void (*action)() = nullptr;
};

struct app_row {
    int kind = 0;                     // app_row_kind
    const char* name = nullptr;       // its `program` name, or the puzzle's or game's name
    void (*frame)() = nullptr;        // one pass; a reward row without one is played by its `name` screen
    const char* game = nullptr;       // a tuning screen's or reward's game
    // The puzzle book's rule of a puzzle: its "loaded" sentinel, its load,
    // its solved test and its reset (null where the book has none).
    int (*loaded)() = nullptr;
    void (*load)() = nullptr;
    int (*solved)() = nullptr;
    void (*reset)() = nullptr;
    void (*save)() = nullptr;                  // the saver of its own save file
    void (*state_resets[2])() = {};            // its files' state back to program start
    void (*start)() = nullptr;                 // what the shell's start-up sets of it
    void (*entry_reset)() = nullptr;           // a reward: what starting it resets
    app_key keys[app_max_keys] = {};           // its own keys
    // A question of the walk and the corner icon it answers.
    int (*walk_questions_type::*walk_question)() = nullptr;
    int (*walk_answer)() = nullptr;
    picture* (*notes_picture)() = nullptr;     // the picture its notes page's "#" lines show
    int resumable = 0;                         // a progress file may resume in it
    int passes_by = 0;                         // it ends by itself as time goes by
    const char* music = nullptr;               // a reward: "music/" + music + ".ogg"
    const char* caption = nullptr;             // a reward: its title, which opens its line of text/music.txt
    int caption_black = 0;                     // a reward: its caption is drawn black
    // The tools: passes the frames run it before its picture (0: as many as
    // its kind takes), and what the benchmark adds to its row's name and
    // holds every pass.
    int frames_passes = 0;
    const char* bench_note = nullptr;
    void (*bench_pass)() = nullptr;
};

// Every row, in the dispatch order of the screens (the rewards with a frame of
// their own among them); the puzzle rows in the puzzle table's order, the game
// rows in the game table's, which is also the reward table's: its row i is the
// reward of the i-th game row, whatever the order of the reward rows.
extern const app_row app_rows[];
extern const int app_row_count;

// The row of that kind and name, null for none.
const app_row* app_row_named(int kind, const char* name);
// The rows of one kind in their order: for (const app_row* r : app_rows_of(ROW_GAME)).
struct app_row_list {
    const app_row* rows[app_max_rows];
    int count = 0;
    const app_row* const* begin() const { return rows; }
    const app_row* const* end() const { return rows + count; }
};
app_row_list app_rows_of(int kind);
// The reward row of a game, null for none.
const app_row* app_reward_of(const char* game);
// The tuning screen of a game, null for none.
const app_row* app_tuning_of(const char* game);
