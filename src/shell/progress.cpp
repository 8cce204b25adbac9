#include "shell/progress.h"

#include "shell/movies.h"

#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/save_file.h"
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

std::vector<std::string> progress_save_lines() {
    std::vector<std::string> lines;
    lines.push_back(puzzles_found_to_string());
    lines.push_back(puzzles_solved_to_string());
    for (int i = 1; i <= world_games; i++) {
        lines.push_back(str(games[i].state));
        lines.push_back(str(games[i].wins));
    }
    lines.push_back(program);
    lines.push_back(str(scene));
    lines.push_back(game_name);
    lines.push_back(puzzle_name);
    lines.push_back(reward_return_program);
    lines.push_back(str(previous_scene));
    lines.push_back(str(menu_visits));
    lines.push_back(sums_found);
    lines.push_back(str(chess_experienced));
    lines.push_back(str(cards_mode));
    lines.push_back(str(cards_experienced_deal));
    lines.push_back(str(cards_novice_deal));
    lines.push_back(str(cards_wins_experienced));
    lines.push_back(str(cards_wins_novice));
    lines.push_back(str(cards_novice_part));
    for (int c = 0; c <= 12; c++) lines.push_back(str(xox_weights_table[1][c]));
    for (int s = 1; s <= 9; s++) lines.push_back(str(seq_state[s]));
    return lines;
}

// The found and solved lines: a "0" or "1" for each puzzle of the table.
static int progress_flag_count() { return int(puzzles_found_to_string().size()); }

// The values of a line that holds a number from a range: 1 and the range
// for a game's state or wins, a scene, a mode flag, a cards value, a tuned
// weight or a sequence; 0 for the other lines.
static int progress_line_range(int i, int& lo, int& hi) {
    // Lines 43 to 49: the chess mode, then the cards mode, deals, wins and
    // part (the cards values choose deals and parts from tables).
    static const int flags_and_cards[7][2] = {{0, 1}, {0, 1}, {1, 20}, {1, 20}, {0, 4}, {0, 4}, {1, 4}};
    if (i >= 3 && i <= 34) {   // a game's state, then its wins
        lo = 0;
        hi = i % 2 ? 3 : 4;
    } else if (i == 36 || i == 40) {
        lo = 2;
        hi = 96;
    } else if (i >= 43 && i <= 49) {
        lo = flags_and_cards[i - 43][0];
        hi = flags_and_cards[i - 43][1];
    } else if (i >= 50 && i <= 62) {
        lo = xox_weight_min;
        hi = xox_weight_max;
    } else if (i >= 63 && i <= 71) {
        lo = 0;
        hi = 1;
    } else {
        return 0;
    }
    return 1;
}

int progress_line_valid(int i, const std::string& text) {
    int v = 0;
    int whole = parse_whole_number(text, v);
    int lo = 0, hi = 0;
    if (progress_line_range(i, lo, hi)) return whole && v >= lo && v <= hi;
    if (i == 1 || i == 2) {
        if (int(text.size()) != progress_flag_count()) return 0;
        for (char c : text)
            if (c != '0' && c != '1') return 0;
        return 1;
    }
    switch (i) {
    case 35: return text == "" || progress_screen_known(text);
    case 37: return text == "" || game_known(text);
    case 38: return text == "" || puzzle_known(text);
    case 39: return text == "" || progress_screen_known(text);
    case 41: return whole;
    case 42: return progress_valid_sums_found(text);
    default: return 0;
    }
}

int progress_save_valid(const std::vector<std::string>& lines) {
    if (int(lines.size()) != progress_lines) return 0;
    for (int i = 1; i <= progress_lines; i++)
        if (!progress_line_valid(i, lines[size_t(i - 1)])) return 0;
    return 1;
}

// Puts right, by the line's own rule, each line of a read file that its
// validator does not take, so that the loader takes every line as it stands.
// Numbers are read by text-to-integer conversion first.
static void progress_mend_lines(std::vector<std::string>& lines) {
    auto line = [&](int i) -> std::string& { return lines[size_t(i - 1)]; };
    auto number = [&](int i) { return to_int(line(i)); };
    // A number out of its line's range becomes the nearest end.
    auto clamped = [&](int i) {
        int lo = 0, hi = 0;
        progress_line_range(i, lo, hi);
        line(i) = str(clamp(number(i), lo, hi));
    };
    for (int i : {1, 2}) {
        if (progress_line_valid(i, line(i))) continue;
        // A "1" is a flag set; anything else, or nothing, a flag clear.
        std::string flags(size_t(progress_flag_count()), '0');
        for (size_t k = 0; k < flags.size() && k < line(i).size(); k++)
            if (line(i)[k] == '1') flags[k] = '1';
        line(i) = flags;
    }
    for (int i = 3; i <= 34; i++)
        if (!progress_line_valid(i, line(i))) clamped(i);
    // A screen, a game or a puzzle the program does not know counts as none.
    for (int i : {35, 37, 38, 39})
        if (!progress_line_valid(i, line(i))) line(i) = "";
    if (!progress_line_valid(36, line(36))) {
        int n = number(36);
        line(36) = str(n >= 2 && n <= 96 ? n : 33);
    }
    // A line 40 that names no scene would send the puzzles that leave to the
    // scene before into scene 0, which has no picture and ends the program:
    // the walk goes back to the scene loaded instead.
    if (!progress_line_valid(40, line(40))) {
        int before = number(40);
        line(40) = before >= 2 && before <= 96 ? str(before) : line(36);
    }
    if (!progress_line_valid(41, line(41))) line(41) = str(number(41));
    // The literals below are moved in as strings: GCC 12 warns falsely of an
    // overlapping copy when a literal is assigned here in optimised builds.
    // Anything but eight "0"/"1" characters counts as no targets made.
    if (!progress_line_valid(42, line(42))) line(42) = std::string("00000000");
    // Mode flags and answered sequences: anything but 1 is 0 (novice, not answered).
    for (int i : {43, 63, 64, 65, 66, 67, 68, 69, 70, 71})
        if (!progress_line_valid(i, line(i))) line(i) = std::string(number(i) == 1 ? "1" : "0");
    // The cards values: only what the tables hold.
    for (int i = 44; i <= 49; i++)
        if (!progress_line_valid(i, line(i))) clamped(i);
    // The tuned weights are taken only when every one is a whole number the
    // tuning scale can give.
    int weights_ok = 1;
    for (int i = 50; i <= 62; i++) weights_ok &= progress_line_valid(i, line(i));
    if (!weights_ok)
        for (int i = 50; i <= 62; i++) line(i) = std::string("0");
}

void save_progress() {
    if (puzzle_is_solved("lights") || puzzle_is_solved("cubes")) save_file_write(progress_path(), progress_save_lines());
    for (const progress_saver_row& r : progress_savers)
        if (r.save) r.save();
}

void load_progress() {
    std::vector<std::string> lines;
    if (!save_file_read(progress_path(), progress_lines, lines, SAVE_FIRST_LINES)) {
        if (progress_go_to_scene) progress_go_to_scene(33);
        show_intro = 1;
    } else {
        // The whole file first: what follows may leave by a fatal error.
        progress_mend_lines(lines);
        std::string line[progress_lines + 1];
        for (int i = 1; i <= progress_lines; i++) line[i] = lines[size_t(i - 1)];
        auto number = [&](int i) { return to_int(line[i]); };

        puzzles_found_from_string(line[1]);
        puzzles_solved_from_string(line[2]);
        if (progress_reapply_world) progress_reapply_world();
        for (int i = 1; i <= world_games; i++) {
            if (games[i].name == "") continue;
            games[i].state = number(2 * i + 1);
            games[i].wins = number(2 * i + 2);
        }
        std::string screen = resume_screen(line[35]);
        int n = number(36);
        if (progress_go_to_scene) progress_go_to_scene(n);
        // The walk may have opened the scene's own puzzle just now.
        std::string opened = program == "puzzle" ? puzzle_name : "";
        game_name = line[37];
        puzzle_name = line[38];
        // A puzzle or game screen always names a real one: the scene's own
        // puzzle, or else the walk. Without it the screen runs nothing and the
        // character choice stays up for ever.
        if (program == "puzzle" && puzzle_name == "") {
            if (opened != "") puzzle_name = opened;
            else program = "scene";
        }
        if (program == "game" && game_name == "") program = "scene";
        reward_return_program = line[39];
        // A screen that shows a game or a puzzle needs one to show.
        if ((screen == "game" || screen == "how_to_play" || screen == "how_to_win" || screen == "movie") &&
            game_name == "")
            screen = "scene";
        if ((screen == "puzzle" || screen == "puzzle_notes") && puzzle_name == "") screen = "scene";
        // The movie screen plays only the games that have a movie; any other
        // would leave a blank screen that takes no right click.
        if (screen == "movie" && !game_has_movie(game_name)) screen = "scene";
        start_program = screen;
        previous_scene = number(40);
        menu_visits = number(41);
        sums_found = line[42];
        chess_experienced = number(43);
        cards_mode = number(44);
        cards_experienced_deal = number(45);
        cards_novice_deal = number(46);
        cards_wins_experienced = number(47);
        cards_wins_novice = number(48);
        cards_novice_part = number(49);
        for (int c = 0; c <= 12; c++) xox_weights_table[1][c] = number(50 + c);
        for (int s = 1; s <= 9; s++) seq_state[s] = number(62 + s);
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
