#include "shell/progress.h"

#include "shell/movies.h"

#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/tables.h"

static int game_has_movie(const std::string& name);

std::string start_program;
int show_intro = 0;

int menu_visits = 0;
std::string sums_found = "00000000";
int chess_experienced = 0;
int cards_mode = 0;
int cards_experienced_deal = 1;
int cards_novice_deal = 1;
int cards_wins_experienced = 0;
int cards_wins_novice = 0;
int cards_novice_part = 1;
int xox_weights_table[3][13];
int seq_state[10];

void (*progress_go_to_scene)(int n) = nullptr;
void (*progress_reapply_world)() = nullptr;

progress_saver_row progress_savers[progress_saver_count] = {
    {"xox", nullptr},   {"cubes", nullptr},  {"oct", nullptr},  {"hexagon2", nullptr}, {"words", nullptr},
    {"swap", nullptr},  {"hidden", nullptr}, {"code", nullptr}, {"senet", nullptr},
};

progress_saver_row* progress_saver(const std::string& owner) {
    for (progress_saver_row& r : progress_savers)
        if (owner == r.owner) return &r;
    return nullptr;
}

namespace {

int game_known(const std::string& name) {
    for (int i = 1; i <= world_games; i++)
        if (name != "" && games[i].name == name) return 1;
    return 0;
}

int puzzle_known(const std::string& name) {
    for (int i = 1; i <= world_puzzles; i++)
        if (name != "" && puzzles[i].name == name) return 1;
    return 0;
}

std::string flags_to_string(int puzzle_type::*flag) {
    std::string s;
    for (int i = 1; i <= world_puzzles; i++) {
        if (puzzles[i].name == "") break;
        s += puzzles[i].*flag ? "1" : "0";
    }
    return s;
}

void flags_from_string(int puzzle_type::*flag, const std::string& s) {
    for (int i = 1; i <= world_puzzles; i++) {
        if (puzzles[i].name == "") break;
        puzzles[i].*flag = (i <= int(s.size()) && s[i - 1] == '1') ? 1 : 0;
    }
}

// A line of the file, "" once the file has ended.
std::string next_line(text_file* f) {
    if (file_eof(f)) return "";
    return read_line(f);
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The screen to resume in: line 35 after its replacements, kept only when
// the main loop can enter it from a load.
std::string resume_screen(std::string s) {
    if (s == "tute") s = "how_to_win";
    if (s == "anim") s = "scene";
    if (!progress_screen_known(s)) return "";
    // The title and the character choice lead back to this very load.
    if (s == "title" || s == "icons") return "scene";
    return s;
}

}  // namespace

const char* const* progress_resumable_screens = nullptr;

int progress_screen_known(const std::string& name) {
    for (const char* const* n = progress_resumable_screens; n && *n; n++)
        if (name == *n) return 1;
    return 0;
}

std::string progress_path() { return user_dir + player_icon.name + ".txt"; }

std::string puzzles_found_to_string() { return flags_to_string(&puzzle_type::found); }
std::string puzzles_solved_to_string() { return flags_to_string(&puzzle_type::solved); }
void puzzles_found_from_string(const std::string& s) { flags_from_string(&puzzle_type::found, s); }
void puzzles_solved_from_string(const std::string& s) { flags_from_string(&puzzle_type::solved, s); }

void progress_write_lines(std::string lines[progress_lines + 1]) {
    int n = 0;
    lines[++n] = puzzles_found_to_string();
    lines[++n] = puzzles_solved_to_string();
    for (int i = 1; i <= world_games; i++) {
        lines[++n] = str(games[i].state);
        lines[++n] = str(games[i].wins);
    }
    lines[++n] = program;
    lines[++n] = str(scene);
    lines[++n] = game_name;
    lines[++n] = puzzle_name;
    lines[++n] = reward_return_program;
    lines[++n] = str(previous_scene);
    lines[++n] = str(menu_visits);
    lines[++n] = sums_found;
    lines[++n] = str(chess_experienced);
    lines[++n] = str(cards_mode);
    lines[++n] = str(cards_experienced_deal);
    lines[++n] = str(cards_novice_deal);
    lines[++n] = str(cards_wins_experienced);
    lines[++n] = str(cards_wins_novice);
    lines[++n] = str(cards_novice_part);
    for (int c = 0; c <= 12; c++) lines[++n] = str(xox_weights_table[1][c]);
    for (int s = 1; s <= 9; s++) lines[++n] = str(seq_state[s]);
}

void save_progress() {
    if (puzzle_is_solved("lights") || puzzle_is_solved("cubes")) {
        std::string path = progress_path();
        std::string temp = path + ".tmp";
        std::string lines[progress_lines + 1];
        progress_write_lines(lines);
        text_file* f = open_write(temp);
        int ok = f != nullptr;
        for (int i = 1; ok && i <= progress_lines; i++) ok = write_line(f, lines[i]);
        if (f && !close_file_checked(f)) ok = 0;
        if (ok) ok = rename_file(temp, path);
        if (!ok) {
            delete_file(temp);
            fatal_error("Unable to save to " + path);
        }
    }
    for (const progress_saver_row& r : progress_savers)
        if (r.save) r.save();
}

void load_progress() {
    text_file* f = open_read(progress_path());
    if (!f) {
        if (progress_go_to_scene) progress_go_to_scene(33);
        show_intro = 1;
    } else {
        // The whole file first: what follows may leave by a fatal error.
        std::string line[progress_lines + 1];
        for (int i = 1; i <= progress_lines; i++) line[i] = next_line(f);
        close_file(f);
        auto number = [&](int i) { return to_int(line[i]); };

        puzzles_found_from_string(line[1]);
        puzzles_solved_from_string(line[2]);
        if (progress_reapply_world) progress_reapply_world();
        for (int i = 1; i <= world_games; i++) {
            if (games[i].name == "") continue;
            games[i].state = clamp(number(2 * i + 1), 0, 3);
            games[i].wins = clamp(number(2 * i + 2), 0, 4);
        }
        std::string screen = resume_screen(line[35]);
        int n = number(36);
        if (n < 2 || n > 96) n = 33;
        if (progress_go_to_scene) progress_go_to_scene(n);
        // The walk may have opened the scene's own puzzle just now.
        std::string opened = program == "puzzle" ? puzzle_name : "";
        game_name = game_known(line[37]) ? line[37] : "";
        puzzle_name = puzzle_known(line[38]) ? line[38] : "";
        // A puzzle or game screen always names a real one: the scene's own
        // puzzle, or else the walk. Without it the screen runs nothing and the
        // character choice stays up for ever.
        if (program == "puzzle" && puzzle_name == "") {
            if (opened != "") puzzle_name = opened;
            else program = "scene";
        }
        if (program == "game" && game_name == "") program = "scene";
        reward_return_program = progress_screen_known(line[39]) ? line[39] : "";
        // A screen that shows a game or a puzzle needs one to show.
        if ((screen == "game" || screen == "how_to_play" || screen == "how_to_win" || screen == "movie") &&
            game_name == "")
            screen = "scene";
        if ((screen == "puzzle" || screen == "puzzle_notes") && puzzle_name == "") screen = "scene";
        // The movie screen plays only the games that have a movie; any other
        // would leave a blank screen that takes no right click.
        if (screen == "movie" && !game_has_movie(game_name)) screen = "scene";
        start_program = screen;
        int before = number(40);
        // A line 40 that names no scene would send the puzzles that leave
        // to the scene before into scene 0, which has no picture and ends the
        // program: the walk goes back to the scene loaded instead.
        previous_scene = (before >= 2 && before <= 96) ? before : n;
        menu_visits = number(41);
        // Anything but eight "0"/"1" characters counts as no targets made.
        sums_found = progress_valid_sums_found(line[42]) ? line[42] : "00000000";
        chess_experienced = number(43) == 1 ? 1 : 0;   // a mode flag: anything but 1 is novice
        // The cards values choose deals and parts from tables: only what the
        // tables hold.
        cards_mode = clamp(number(44), 0, 1);
        cards_experienced_deal = clamp(number(45), 1, 20);
        cards_novice_deal = clamp(number(46), 1, 20);
        cards_wins_experienced = clamp(number(47), 0, 4);
        cards_wins_novice = clamp(number(48), 0, 4);
        cards_novice_part = clamp(number(49), 1, 4);
        // The tuned weights are taken only when every one is a whole number
        // the tuning scale can give.
        int weights_ok = 1;
        for (int c = 0; c <= 12; c++) {
            int w = 0;
            if (!parse_whole_number(line[50 + c], w) || w < xox_weight_min || w > xox_weight_max) weights_ok = 0;
            xox_weights_table[1][c] = w;
        }
        if (!weights_ok)
            for (int c = 0; c <= 12; c++) xox_weights_table[1][c] = 0;
        // A sequence is either answered (1) or not; anything else counts as not.
        for (int s = 1; s <= 9; s++) seq_state[s] = number(62 + s) == 1 ? 1 : 0;
    }
    if (games_count_mastered() > 14) scenes[27].l = 26;
}

static int game_has_movie(const std::string& name) {
    for (int i = 0; movie_table[i].name[0] != '*'; i++)
        if (name == movie_table[i].name) return 1;
    return 0;
}

void progress_reset_state() {
    start_program.clear();
    show_intro = 0;
    menu_visits = 0;
    sums_found = "00000000";
    chess_experienced = cards_mode = 0;
    cards_experienced_deal = cards_novice_deal = 1;
    cards_wins_experienced = cards_wins_novice = 0;
    cards_novice_part = 1;
    for (auto& row : xox_weights_table)
        for (int& w : row) w = 0;
    for (int& s : seq_state) s = 0;
}

int progress_valid_sums_found(const std::string& text) {
    if (text.size() != 8) return 0;
    for (char c : text)
        if (c != '0' && c != '1') return 0;
    return 1;
}
