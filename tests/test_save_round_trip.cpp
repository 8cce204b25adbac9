// Every saver of the game, one row each and a few boards per row with values
// at the ends of their ranges: what the writer writes is CR LF lines that
// its file's validator takes, and after a new start of the program the
// reader takes the file and gives back the same lines.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "games/senet.h"
#include "games/xox.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "harness.h"
#include "puzzles/code.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/hidden.h"
#include "puzzles/oct.h"
#include "puzzles/puzzle_frame.h"
#include "puzzles/swap.h"
#include "puzzles/words.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/save_file.h"
#include "shell/tables.h"

namespace {

using lines_type = std::vector<std::string>;

// The test calls these in a fixed order: open_screen, set_board, lines, valid, save and path, then
// restore and lines again after the restart. The path is a function because the table is built
// before any test has started the program, so the name is worked out only when it is needed.
struct round_trip_case {
    const char* file;
    const char* board;                    // what the row's values are
    std::function<std::string()> path;
    std::function<void()> open_screen;    // loads the screen in this run, so that its saver writes
    std::function<void()> set_board;      // values at the ends of their ranges
    void (*save)();
    std::function<int()> restore;         // in a new run of the program: 1 when the file was taken
    lines_type (*lines)();
    int (*valid)(const lines_type&);
};

// The screen and puzzle names are set before the passes run, since the passes act on whatever
// screen is current.
void open_puzzle(const char* name) {
    program = "puzzle";
    puzzle_name = name;
    harness_pass(2);
}

void open_game(const char* name) {
    program = "game";
    game_name = name;
    harness_pass(2);
}

std::string puzzle_path(const char* name) { return puzzle_save_path(name); }

// The smallest or the largest top that fits a face.
int fitting_top(int face, int largest) {
    int found = 0;
    // For the largest, each fitting top overwrites the one before; for the smallest, the first one
    // found stays. If tops 2 to 5 fitted, the results would be 5 and 2. A face that no top fits
    // gives 0.
    for (int top = 1; top <= 6; top++)
        if (cubes_top_fits(face, top) && (largest || !found)) found = top;
    return found;
}

void jigsaw_edges(jigsaw_type& j) {
    int sw = display_width(), sh = display_height();
    // The group counter goes to its upper end first, and piece 1 below then carries that same
    // number as its group.
    j.group_count = j.count;   // every piece has had an id of its own
    for (int i = 1; i <= j.count; i++) {
        piece_type& p = j.pieces[i];
        // The other pieces share the groups 0, 1 and 2: piece 2 gets 2, piece 3 gets 0, piece 4
        // gets 1.
        p.group = i == 1 ? j.count : i % 3;
        // Piece 1 lies one screen to the left of the left edge and piece 2 one screen past the
        // right edge; the rest stay where the opened puzzle put them. The next line does the same
        // for the height.
        p.x = i == 1 ? -sw : i == 2 ? 2 * sw : p.x;
        p.y = i == 1 ? -sh : i == 2 ? 2 * sh : p.y;
        p.locked = i == 1;
        // The drawing order is reversed and still names each piece once: with 32 pieces, place 1
        // holds 32 and place 32 holds 1.
        j.order[i] = j.count + 1 - i;
    }
}

void swap_edges(int picture, int reversed) {
    swap_picture_number = picture;
    // Both forms stay permutations. With 42 tiles, reversed gives 42, 41 down to 1; otherwise the
    // tiles are in order and the next line exchanges the two ends, giving 42, 2 to 41, 1.
    for (int i = 1; i <= swap_count; i++) swap_order[i] = uint8_t(reversed ? swap_count + 1 - i : i);
    if (!reversed) std::swap(swap_order[1], swap_order[swap_count]);
}

// `found` targets found, from the first target on; the wanted one the next.
void hidden_edges(int found, int far_off) {
    // Found targets are the invisible ones, so the flags, the count and the wanted number must
    // tell the same story. With 48 targets and 47 found, only the last target is still visible,
    // and it is the wanted one.
    for (int i = 1; i <= hidden_count; i++)
        hidden_objects[i].visible = i < hidden_first_target || i >= hidden_first_target + found;
    hidden_found = found;
    hidden_wanted = hidden_first_target + found;
    // The ends of int are also the longest numbers a line can hold, so a sign or digit lost on the
    // way would show.
    if (far_off) {
        hidden_objects[1].x = INT_MIN;
        hidden_objects[1].y = INT_MAX;
    }
}

void senet_edges(std::vector<std::pair<int, int>> pieces) {
    for (int& b : senet_board) b = 0;
    // The piece counts are rebuilt from the list, so they agree with the board as long as no
    // square is named twice; a repeated square would be counted twice but hold one piece.
    senet_player_left = senet_wizard_left = 0;
    for (auto [square, side] : pieces) {
        senet_board[square] = side;
        (side == 1 ? senet_player_left : senet_wizard_left)++;
    }
    senet_state = 0;
}

void xox_edges() {
    // Needs the tune table to be loaded already. Tiles take the low and the high limits by turns.
    for (int k = 0; k < 10; k++) {
        xox_tune_type& t = xox_tunes[xox_codes[k]];
        int low = k % 2 == 0;
        t.v = low ? xox_weight_min : xox_weight_max;
        t.x = low ? xox_tile_x_min : xox_tile_x_max;
        t.y = low ? xox_tile_y_min : xox_tile_y_max;
        // z and the order table are each other's inverse and have to change together: the tile of
        // k = 0 gets z 10 and stands at place 10, the tile of k = 9 gets z 1 and stands at place
        // 1.
        t.z = 10 - k;
        xox_tune_order[t.z] = xox_codes[k];
    }
}

void progress_edges(int high) {
    // The mark calls act on the puzzle named at that moment, so the name is set before each group:
    // lights ends up found and solved, seq only found. The name that goes into the file is set
    // further down.
    puzzle_name = "lights";   // the file is written once the candles are solved
    puzzle_mark_found();
    puzzle_mark_solved();
    puzzle_name = "seq";
    puzzle_mark_found();
    for (int i = 1; i <= world_games; i++) {
        // The low row is not all zeros: states run 1, 2, 3, 0 and wins 1, 2, 3, 4, 0 over the
        // games, while the high row gives every game 3 and 4.
        games[i].state = high ? 3 : i % 4;
        games[i].wins = high ? 4 : i % 5;
    }
    program = "game";
    game_name = high ? "links" : "nim2d";   // the last and the first game
    puzzle_name = high ? "seq" : "lights";
    scene = high ? 96 : 2;
    previous_scene = high ? 2 : 96;
    reward_return_program = high ? "game" : "";
    menu_visits = high ? INT_MAX : 0;
    sums_found = high ? "11111111" : "00000000";
    chess_experienced = high;
    cards_mode = high;
    // The experienced and novice values sit at opposite ends, so two lines exchanged between
    // writer and reader would not go unnoticed.
    cards_experienced_deal = high ? 20 : 1;
    cards_novice_deal = high ? 1 : 20;
    cards_wins_experienced = high ? 4 : 0;
    cards_wins_novice = high ? 0 : 4;
    cards_novice_part = high ? 4 : 1;
    // The low row puts the minimum in the even columns and the high row in the odd ones, so over
    // both rows each column is saved at both limits. The seq states below alternate in the same
    // way.
    for (int c = 0; c <= 12; c++) xox_weights_table[1][c] = c % 2 == high ? xox_weight_min : xox_weight_max;
    for (int s = 1; s <= 9; s++) seq_state[s] = (s + high) % 2;
}

int reload_progress() {
    load_progress();
    program = start_program;   // the screen the file resumes in
    // No result is taken from load_progress itself; an intro that is not due is the sign that the
    // file was accepted.
    return show_intro == 0;
}

void set_options(int slide, int sound, int music) {
    option_slide = slide;
    option_sound = sound;
    option_music = music;
}

int reload_options() {
    // 7 is none of the saved values, so an option the loader failed to set would differ in the
    // comparison of lines that follows. The fixed result 1 proves nothing by itself.
    set_options(7, 7, 7);
    load_options();
    return 1;
}

int restore_xox() {
    xox_restore();
    return 1;
}

// The progress rows have an empty open_screen, as their values are set without loading a screen.
const round_trip_case cases[] = {
    {"progress", "low ends", progress_path, [] {}, [] { progress_edges(0); }, save_progress, reload_progress,
     progress_save_lines, progress_save_valid},
    {"progress", "high ends", progress_path, [] {}, [] { progress_edges(1); }, save_progress, reload_progress,
     progress_save_lines, progress_save_valid},
    {"options", "0 1 0", [] { return options_path; }, [] {}, [] { set_options(0, 1, 0); }, save_options,
     reload_options, options_save_lines, options_save_valid},
    {"options", "1 0 1", [] { return options_path; }, [] {}, [] { set_options(1, 0, 1); }, save_options,
     reload_options, options_save_lines, options_save_valid},
    {"cubes", "faces 1 to 6, the first and the last top of each ring", [] { return puzzle_path("cubes"); },
     [] { open_puzzle("cubes"); },
     [] {
         for (int c = 1; c <= cubes_max; c++) {
             // The face must be set before the top, which is looked up for it. Cube 1 gets face 1
             // with its largest top, cube 2 face 2 with its smallest, and cube 7 starts again at
             // face 1.
             cubes_list[c].n = 1 + (c - 1) % 6;
             cubes_list[c].top = fitting_top(cubes_list[c].n, c % 2);
         }
     },
     cubes_save, cubes_restore, cubes_save_lines, cubes_save_valid},
    {"oct", "the counter at 32, pieces a screen off each edge", [] { return puzzle_path("oct"); },
     [] { open_puzzle("oct"); }, [] { jigsaw_edges(oct_jigsaw); }, oct_save, oct_restore, oct_save_lines,
     oct_save_valid},
    {"hexagon2", "the counter at 22, pieces a screen off each edge", [] { return puzzle_path("hexagon2"); },
     [] { open_puzzle("hexagon2"); }, [] { jigsaw_edges(hexagon2_jigsaw); }, hexagon2_save, hexagon2_restore,
     hexagon2_save_lines, hexagon2_save_valid},
    {"words", "fifteen solved, the last not", [] { return puzzle_path("words"); }, [] { open_puzzle("words"); },
     [] {
         for (int i = 1; i <= words_count; i++) words_solved[i] = i < words_count;
     },
     words_save, words_restore, words_save_lines, words_save_valid},
    {"words", "none solved", [] { return puzzle_path("words"); }, [] { open_puzzle("words"); },
     [] {
         for (int i = 1; i <= words_count; i++) words_solved[i] = 0;
     },
     words_save, words_restore, words_save_lines, words_save_valid},
    {"swap", "the table's first picture, the order reversed", [] { return puzzle_path("swap"); },
     [] { open_puzzle("swap"); }, [] { swap_edges(swap_picture_table[1], 1); }, swap_save, swap_restore,
     swap_save_lines, swap_save_valid},
    {"swap", "the table's last picture, tiles 1 and 42 swapped", [] { return puzzle_path("swap"); },
     [] { open_puzzle("swap"); }, [] { swap_edges(swap_picture_table[swap_picture_table_count], 0); }, swap_save,
     swap_restore, swap_save_lines, swap_save_valid},
    {"hidden", "47 found, the last target wanted, an object at the ends of int", [] { return puzzle_path("hidden"); },
     [] { open_puzzle("hidden"); }, [] { hidden_edges(hidden_targets - 1, 1); }, hidden_save, hidden_restore,
     hidden_save_lines, hidden_save_valid},
    {"hidden", "none found, the first target wanted", [] { return puzzle_path("hidden"); },
     [] { open_puzzle("hidden"); }, [] { hidden_edges(0, 0); }, hidden_save, hidden_restore, hidden_save_lines,
     hidden_save_valid},
    {"code", "tiles 36 down to 2, turns 0 to 3, one cell empty", [] { return puzzle_path("code"); },
     [] { open_puzzle("code"); },
     [] {
         for (int i = 1; i <= code_tiles; i++) {
             // With 36 cells, cell 1 holds tile 36 and cell 35 holds tile 2. The last cell holds
             // 0, the mark for empty, so tile 1 is not on the board.
             code_board[i] = i == code_tiles ? 0 : code_tiles + 1 - i;
             code_rotations[i] = i % 4;
         }
     },
     code_save, code_restore, code_save_lines, code_save_valid},
    {"code", "every cell empty, every tile turned three times", [] { return puzzle_path("code"); },
     [] { open_puzzle("code"); },
     [] {
         for (int i = 1; i <= code_tiles; i++) {
             // Tile numbers may not need to be unique here: 0 stands in every cell, and the
             // validator has to accept that repeat.
             code_board[i] = 0;
             code_rotations[i] = 3;
         }
     },
     code_save, code_restore, code_save_lines, code_save_valid},
    {"senet", "the player's last piece on the last square, the Wizard's four", senet_save_path,
     [] { open_game("senet"); }, [] { senet_edges({{29, 1}, {1, 2}, {2, 2}, {3, 2}, {28, 2}}); }, senet_save,
     senet_restore, senet_save_lines, senet_save_valid},
    {"senet", "one piece each, on the first and the last square", senet_save_path, [] { open_game("senet"); },
     [] { senet_edges({{1, 1}, {29, 2}}); }, senet_save, senet_restore, senet_save_lines, senet_save_valid},
    {"xox", "tiles at both ends of the scale, z reversed", xox_save_path,
     [] {
         // The tunes are loaded here because xox_edges, which runs next, writes through the codes
         // and rows of that table.
         open_game("xox");
         xox_tune_load();
     },
     xox_edges, xox_save, restore_xox, xox_save_lines, xox_save_valid},
};

}  // namespace

TEST(save_round_trip, every_saver_writes_what_its_reader_takes_back) {
    for (const round_trip_case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.board);
        harness_start();
        harness_give_character("tester");
        c.open_screen();
        c.set_board();
        // Taken before the save, so the file is compared with the state that was meant to go into
        // it.
        lines_type written = c.lines();
        EXPECT_EQ(c.valid(written), 1) << "the writer's lines are a valid file";
        c.save();
        std::string bytes;
        // The line ends are added by hand instead of through save_file_bytes, so the file is
        // checked against the format itself and not against the code that writes it.
        for (const std::string& line : written) bytes += line + "\r\n";
        // A mismatch here ends the whole test, so the later rows are not run; the other checks
        // report and go on.
        ASSERT_EQ(harness_read_file(c.path()), bytes);

        // A new start of the program in the same folder.
        harness_start_in(harness_dir());
        harness_give_character("tester");
        EXPECT_EQ(c.restore(), 1);
        // The comparison is made on the lines, so it covers exactly what the writer puts in the
        // file; state that is not written is not checked.
        EXPECT_EQ(c.lines(), written);
    }
}
