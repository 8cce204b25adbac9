/*
 * Holds the table of how the puzzles differ and the steps their screens share, each of which looks
 * up its row by the puzzle's name. A frame can load lazily, test for a click, run the solve
 * sequence with its clue, and leave on a right click. The saver at the end writes or deletes a
 * puzzle's own file. State such as the clicks, program and previous_scene is global and shared
 * with the shell.
 */
#include "puzzles/puzzle_frame.h"

#include <climits>

#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/sound.h"
#include "shell/helpers.h"
#include "world/scene_walk.h"
#include "world/title.h"

// ---------------------------------------------------------------- the puzzles table

// An exit_scene of -1 means that the puzzle chooses its exit by a rule of
// its own (the cubes leave to the scene their faces show).
const puzzle_rule_type puzzle_rules[puzzle_rule_count + 1] = {
    {},
    //  name        own  lines guard music first exit book  clue                       x    y
    {"lights",      32,    0,  1,    1,    1,   33,   0, "images/lights/clue.png",    40,  40},
    {"cubes",        0,   96,  0,    2,    0,   -1,   0, "images/cubes/clue.png",    332, 246},
    {"oct",         18,  161,  1,    1,    0,    0,  16, "images/oct/clue.png",      332, 246},
    {"queens",       3,    0,  0,    0,    0,    0,  25, "",                           0,   0},
    {"hexagon2",     4,  111,  0,    1,    0,    0,  36, "",                           0,   0},
    {"sums",        89,    0,  0,    1,    0,   89,   0, "",                           0,   0},
    {"colours",      0,    0,  1,    1,    0,   42,   0, "images/colours/clue.png",  405, 437},
    {"pairs",       38,    0,  1,    1,    0,    0,  39, "",                           0,   0},
    {"words",        0,   16,  0,    1,    0,   92,   0, "",                           0,   0},
    {"swap",        62,   43,  1,    1,    1,   15,   0, "",                           0,   0},
    {"soma",         0,    0,  1,    1,    1,   59,   0, "images/soma/clue.png",     538, 235},
    {"hidden",      19,  287,  1,    1,    1,   18,   0, "images/hidden/clue.jpg",     0,   0},
    {"coins",       26,    0,  1,    1,    0,   27,   0, "images/coins/clue.png",    332,  50},
    {"code",         0,   72,  0,    1,    0,    8,   0, "",                           0,   0},
    {"tunes",       83,    0,  1,    1,    0,   82,   0, "images/tunes/clue.png",    332, 300},
    {"seq",         28,    0,  0,    1,    0,   27,   0, "images/seq/clue.png",      658,   6},
};

// The search starts at 1 because 0 is the answer for an unknown name; "oct" gives 3.
int puzzle_rule_index(const std::string& name) {
    for (int i = 1; i <= puzzle_rule_count; i++)
        if (puzzle_rules[i].name == name) return i;
    return 0;
}

const puzzle_rule_type& puzzle_rule(const std::string& name) { return puzzle_rules[puzzle_rule_index(name)]; }

// ---------------------------------------------------------------- the steps of one frame

int puzzle_lazy_load(int loaded, void (*load)(), int (*restore)(), void (*reset)()) {
    if (loaded) return 0;
    if (load) load();
    // A successful restore must skip the reset, which would replace the restored board.
    if (restore && restore()) return 1;
    if (reset) reset();
    return 1;
}

// Only looks: left_click stays set for whoever handles the click.
int puzzle_click_waiting() { return left_click && !mouse_over_player_icon(); }

int puzzle_may_play_finale(const std::string& name) {
    if (!puzzle_rule(name).finale_guard) return 1;
    return !puzzle_finale_done(name);
}

// The name only picks the order of music and mark: "oct" (1) plays first, "cubes" (2) marks first,
// "queens" (0) has no music.
void puzzle_solve_begin(const std::string& name) {
    int music = puzzle_rule(name).solve_music;
    if (music == 1) play_music("guitar");
    puzzle_mark_solved();
    if (music == 2) play_music("guitar");
}

void puzzle_start_clue(const std::string& name, picture*& clue_img) {
    const puzzle_rule_type& row = puzzle_rule(name);
    if (row.clue_path.empty()) return;
    // The picture goes into the caller's own pointer, so a second start reuses it instead of
    // loading again.
    if (!clue_img) clue_img = load_picture(data_dir + row.clue_path);
    start_fadein(clue_img, row.clue_x, row.clue_y, 100);
}

void puzzle_step_clue(const std::string& name, picture* clue_img) {
    const puzzle_rule_type& row = puzzle_rule(name);
    // A nonzero step means the fade is over; from then on the picture has to be drawn here in
    // every frame.
    if (fadein_step()) draw_picture(clue_img, row.clue_x, row.clue_y);
}

int puzzle_exit_scene(const std::string& name) {
    const puzzle_rule_type& row = puzzle_rule(name);
    // Catches -1 as well as real scenes, so the caller must be ready for a negative answer.
    if (row.exit_scene != 0) return row.exit_scene;
    // A resumed game can stand in a puzzle with no scene before it (a damaged
    // progress line): leaving then takes the book's way out, not scene 0.
    if (return_program == "scene" && scene_exists(previous_scene)) return previous_scene;
    // Reached only when no usable previous scene exists: the pairs then leave to 37 once the cubes
    // are solved, otherwise to 39 from their row.
    if (name == "pairs" && puzzle_is_solved("cubes")) return 37;
    return row.book_exit_scene;
}

// A puzzle whose row holds -1 has to pass its scene, since the default 0 would send -1 on to
// go_to_scene.
int puzzle_leave(const std::string& name, int exit_scene) {
    if (!right_click) return 0;
    right_click = 0;
    int exit = exit_scene > 0 ? exit_scene : puzzle_exit_scene(name);
    // The order decides what program holds while go_to_scene runs: already "scene" for the lights,
    // still the old value for the oct.
    if (puzzle_rule(name).program_first) {
        program = "scene";
        go_to_scene(exit);
    } else {
        go_to_scene(exit);
        program = "scene";
    }
    return 1;
}

// ---------------------------------------------------------------- save files

std::string puzzle_save_path(const std::string& name) {
    // No separator is added, so user_dir must end with its own.
    return user_dir + player_icon.name + "_" + name + ".txt";
}

void puzzle_save_file(const std::string& name, int loaded, int board_solved,
                      const std::function<std::vector<std::string>()>& lines) {
    // Comes before the delete and the write, so a puzzle never opened in this run keeps its
    // earlier file untouched.
    if (!loaded) return;
    std::string path = puzzle_save_path(name);
    if (board_solved) {
        save_file_delete(path);
        return;
    }
    // The lines are built only here, so a solved or unloaded board never has to produce them.
    save_file_write(path, lines());
}
