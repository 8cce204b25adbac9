/*
 * Looks up puzzles and games by name in the world tables and changes or counts the progress kept
 * in their rows. The current-row functions search with puzzle_name or game_name, so those must be
 * set before a mark is made. A result of 0 means no row, and the callers test for it before they
 * index a table. Marks that must outlive the run call save_progress after changing the row, so the
 * new value is in what gets written.
 */
#include "shell/flags.h"

#include "shell/progress.h"
#include "shell/tables.h"

const int cubes_scenes[6] = {9, 17, 35, 43, 49, 75};

int puzzle_row_of(const std::string& name) {
    // An empty name must not match a table row that has no name.
    if (name == "") return 0;
    for (int i = 1; i <= world_puzzles; i++)
        if (puzzles[i].name == name) return i;
    return 0;
}

int game_row_of(const std::string& name) {
    if (name == "") return 0;
    for (int i = 1; i <= world_games; i++)
        if (games[i].name == name) return i;
    return 0;
}

int puzzle_current_index() { return puzzle_row_of(puzzle_name); }

void puzzle_mark_found() {
    int i = puzzle_current_index();
    if (i == 0) return;
    int was = puzzles[i].found;
    puzzles[i].found = 1;
    // Only the change from 0 to 1 saves, so repeated calls don't rewrite the files.
    if (was == 0) save_progress();
}

void puzzle_mark_solved() {
    int i = puzzle_current_index();
    // Set before saving because save_progress writes the main file only once "lights" or "cubes"
    // is solved; solving either one therefore gets saved by this same call.
    if (i != 0) puzzles[i].solved = 1;
    save_progress();
}

// Doesn't save: progress_save_lines holds found and solved, not finale.
void puzzle_mark_finale() {
    int i = puzzle_current_index();
    if (i != 0) puzzles[i].finale = 1;
}

int puzzle_is_solved(const std::string& name) {
    int i = puzzle_row_of(name);
    return i ? puzzles[i].solved : 0;
}

int puzzle_finale_done(const std::string& name) {
    int i = puzzle_row_of(name);
    return i ? puzzles[i].finale : 0;
}

int puzzle_is_found(const std::string& name) {
    int i = puzzle_row_of(name);
    return i ? puzzles[i].found : 0;
}

void puzzle_clear_finale(const std::string& name) {
    int i = puzzle_row_of(name);
    if (i) puzzles[i].finale = 0;
}

int puzzle_book_highest_found() {
    int highest = 0;
    for (int i = 1; i <= world_puzzles; i++)
        if (puzzles[i].found == 1) highest = i;
    return highest;
}

int puzzles_count_found() {
    int n = 0;
    for (int i = 1; i <= world_puzzles; i++)
        if (puzzles[i].found == 1) n++;
    return n;
}

int cubes_is_cube_scene() {
    for (int s : cubes_scenes)
        if (scene == s) return 1;
    return 0;
}

std::string puzzle_at_current_scene() {
    if (cubes_is_cube_scene()) return "cubes";
    // A scene of 0 in the table means "no own scene", never scene 0.
    if (scene == 0) return "";
    for (int i = 1; i <= world_puzzles; i++)
        if (puzzles[i].name != "" && puzzles[i].scene == scene) return puzzles[i].name;
    return "";
}

int game_current_index() { return game_row_of(game_name); }

void game_mark_found() {
    // Becomes 0 when game_name matches no row.
    game_index = game_current_index();
    if (game_index > 0 && games[game_index].state == 0) {
        games[game_index].state = 1;
        save_progress();
    }
}

void game_record_win() {
    int i = game_current_index();
    if (i > 0) {
        games_type& g = games[i];
        g.wins = g.wins + 1;
        // From state 1 and 0 wins, wins 1 to 3 give state 2 and the fourth gives 3. The fifth
        // wraps wins to 1, but state stays 3, and wins stays within the 0 to 4 that
        // progress_line_valid accepts.
        if (g.state < 3) g.state = 2;
        if (g.wins > 3) g.state = 3;
        if (g.wins > 4) g.wins = 1;
    }
    save_progress();
}

int games_any_found() {
    for (int i = 1; i <= world_games; i++)
        if (games[i].state > 0) return 1;
    return 0;
}

int games_any_mastered() {
    for (int i = 1; i <= world_games; i++)
        if (games[i].state == 3) return 1;
    return 0;
}

int games_count_mastered() {
    int n = 0;
    for (int i = 1; i <= world_games; i++)
        if (games[i].state == 3) n++;
    return n;
}
