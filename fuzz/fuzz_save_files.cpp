// Fuzzes the shared reader and each puzzle's restore of its own save file:
// a damaged file must count as no file, and whatever a restore accepts must
// be a board the puzzle can use.
#include "fuzz_common.h"
#include "puzzles/code.h"
#include "puzzles/hidden.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/oct.h"
#include "puzzles/puzzle_frame.h"
#include "puzzles/swap.h"
#include "games/senet.h"
#include "puzzles/words.h"
#include "games/xox.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "world/title.h"

// Writes seed files of the shapes the restores below expect, so fuzzing starts from well-formed
// input. Each is written inside the program folder first, and fuzz_copy_seed then copies it out
// only when a seed folder is set.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start(0);
    player_icon.name = "fuzz";
    puzzle_write_lines("seed.txt", {"3", "1", "2", "-7", "2147483647"});
    fuzz_copy_seed("seed.txt", "save");
    std::vector<std::string> swap_seed = {"62"};
    // Fills the order backwards, from swap_count down to 1, so each number appears exactly once,
    // as check_swap demands.
    for (int i = 1; i <= swap_count; i++) swap_seed.push_back(std::to_string(swap_count + 1 - i));
    puzzle_write_lines("swap_seed.txt", swap_seed);
    fuzz_copy_seed("swap_seed.txt", "swap");
    // Entries 0 to 30 stand for the squares, and 0 and 30 stay empty. Squares 1 and 3 hold a 1 and
    // square 2 holds a 2, so the two counts added after them, 2 and 1, agree with the board as
    // check_senet requires.
    std::vector<std::string> senet_seed(31, "0");
    senet_seed[1] = senet_seed[3] = "1";
    senet_seed[2] = "2";
    senet_seed.push_back("2");
    senet_seed.push_back("1");
    puzzle_write_lines("senet_seed.txt", senet_seed);
    fuzz_copy_seed("senet_seed.txt", "senet");
    std::vector<std::string> code_seed;
    // Each tile gives a rotation from 0 to 3, then a board value. Every third value is 0, so i = 3
    // gives "3", "0" and i = 4 gives "0", "4", and no tile number other than 0 repeats.
    for (int i = 1; i <= code_tiles; i++) {
        code_seed.push_back(std::to_string(i % 4));
        code_seed.push_back(std::to_string(i % 3 ? i : 0));
    }
    puzzle_write_lines("code_seed.txt", code_seed);
    fuzz_copy_seed("code_seed.txt", "code");
    std::vector<std::string> hidden_seed = {"0", "24", "71"};
    std::vector<std::string> names = hidden_object_names();
    for (int i = 1; i <= hidden_count; i++) {
        // Falls back to one fixed name once the list of names runs out, so the seed still has four
        // lines for each of the hidden_count objects.
        hidden_seed.push_back(i <= int(names.size()) ? names[i - 1] : "anchor");
        hidden_seed.push_back(std::to_string(i * 13 % 900));
        hidden_seed.push_back(std::to_string(i * 7 % 640));
        hidden_seed.push_back("1");
    }
    puzzle_write_lines("hidden_seed.txt", hidden_seed);
    fuzz_copy_seed("hidden_seed.txt", "hidden");
    std::vector<std::string> words_seed;
    for (int i = 1; i <= words_count; i++) words_seed.push_back(i % 3 ? "0" : "1");
    puzzle_write_lines("words_seed.txt", words_seed);
    fuzz_copy_seed("words_seed.txt", "words");
    std::vector<std::string> xox_seed;
    // Ten records of four numbers: k = 1 gives -33, 498, 274, 10 and k = 10 gives 30, 507, 598, 1.
    // The last number runs from 10 down to 1 without a repeat.
    for (int k = 1; k <= 10; k++)
        for (int n : {k * 7 - 40, 497 + k, 238 + 36 * k, 11 - k}) xox_seed.push_back(std::to_string(n));
    puzzle_write_lines("xox_seed.txt", xox_seed);
    fuzz_copy_seed("xox_seed.txt", "xox");
    return 0;
}

// A refused file passes at once. After an accepted one, the order must hold each number from 1 to
// swap_count once, and the picture must be one in the table.
static void check_swap() {
    if (!swap_restore()) return;
    // Copies slot 0 as well, so that the positions in the vector match the 1-based ones the
    // permutation test reads.
    std::vector<int> v(swap_order, swap_order + swap_count + 1);
    if (!puzzle_values_permutation(v, 1, swap_count)) std::abort();
    int known = 0;
    for (int k = 1; k <= swap_picture_table_count; k++) known |= swap_picture_table[k] == swap_picture_number;
    if (!known) std::abort();
}

// Whatever the senet restore accepts is a position the game can play on.
static void check_senet() {
    if (!senet_restore()) return;
    int on_board[3] = {0, 0, 0};
    if (senet_board[0] != 0 || senet_board[30] != 0) std::abort();
    for (int i = 1; i <= 29; i++) {
        // This range test must come before the next line, which uses the square's value as an
        // index into the three counters.
        if (senet_board[i] < 0 || senet_board[i] > 2) std::abort();
        on_board[senet_board[i]]++;
    }
    // The stored piece counts must match what stands on the board; a file with two 1s on it but a
    // player count of 3 must be refused.
    if (senet_player_left != on_board[1] || senet_wizard_left != on_board[2]) std::abort();
    if (senet_player_left > 4 || senet_wizard_left > 4) std::abort();
}

// Whatever the tuning restore leaves is a tuning the screens can show.
static void check_xox() {
    // The result is not looked at: the tuning must be sound whether or not the file was taken.
    xox_restore();
    int seen[13] = {};
    for (int p = 1; p <= 10; p++) {
        int code = xox_tune_order[p];
        // The range is tested first, so that seen is indexed only with 0 to 12. The increment
        // yields the old count, so the second sight of a code aborts.
        if (code < 0 || code > 12 || seen[code]++) std::abort();
    }
    for (int code : xox_codes) {
        const xox_tune_type& t = xox_tunes[code];
        // Every code in xox_codes must also have turned up in the order above, and its weight must
        // lie within the limits, ends included.
        if (!seen[code] || t.v < xox_weight_min || t.v > xox_weight_max) std::abort();
        if (t.x < xox_tile_x_min || t.x > xox_tile_x_max || t.y < xox_tile_y_min || t.y > xox_tile_y_max) std::abort();
    }
}

static void check_code() {
    if (!code_restore()) return;
    std::vector<int> seen(code_tiles + 1, 0);
    for (int i = 1; i <= code_tiles; i++) {
        if (code_rotations[i] < 0 || code_rotations[i] > 3 || code_board[i] < 0 || code_board[i] > code_tiles)
            std::abort();
        // A board value of 0 may repeat; any other tile may appear only once.
        if (code_board[i] && seen[code_board[i]]++) std::abort();
    }
    // The answer is dropped. The call only makes the rule run over the restored board, where a bad
    // index would show.
    code_is_nearly_solved();
}

static void check_hidden() {
    if (!hidden_restore()) return;
    // The found count must stay below hidden_targets, so a board with all targets found is not
    // accepted. The wanted object must be a target that is still visible.
    if (hidden_found < 0 || hidden_found >= hidden_targets || hidden_wanted < hidden_first_target ||
        hidden_wanted > hidden_count || !hidden_objects[hidden_wanted].visible)
        std::abort();
    for (int i = 1; i <= hidden_count; i++)
        if (!hidden_objects[i].img) std::abort();
}

static void check_words() {
    if (!words_restore()) return;
    for (int i = 1; i <= words_count; i++)
        if (words_solved[i] != 0 && words_solved[i] != 1) std::abort();
    // The answer is kept apart from the current number, so the two must agree after a restore.
    if (words_current < 1 || words_current > words_count || words_answer != words_answers[words_current]) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write("save.txt", data, size);
    for (int count : {1, 5, 48}) {
        std::vector<int> values;
        if (puzzle_read_ints("save.txt", count, values)) {
            // Values are counted from 1, so a read of 5 needs at least 6 slots; the two calls
            // below rely on that.
            if (int(values.size()) < count + 1) std::abort();
            puzzle_values_in_range(values, 1, count, 0, 100);
            puzzle_values_permutation(values, 1, count);
        }
        std::vector<std::string> lines;
        puzzle_read_lines("save.txt", count, lines);
    }
    // The puzzles' own restores read "fuzz_<name>.txt"; what they let through
    // must be a board their rules can index.
    player_icon.name = "fuzz";
    // Comes before cubes_restore, so the restore and the check after it work on cubes that have
    // been built.
    cubes_build();
    for (const char* name : {"cubes", "oct", "hexagon2"}) fuzz_write(std::string("fuzz_") + name + ".txt", data, size);
    if (cubes_restore())
        for (int c = 1; c <= 48; c++)
            if (!cubes_top_fits(cubes_list[c].n, cubes_list[c].top)) std::abort();
    for (jigsaw_type* j : {&oct_jigsaw, &hexagon2_jigsaw}) {
        if (!jigsaw_restore(*j)) continue;
        // Both jigsaws share one rule: every order entry lies in 1 to count, and no piece's group
        // number is above group_count.
        for (int i = 1; i <= j->count; i++)
            if (j->order[i] < 1 || j->order[i] > j->count || j->pieces[i].group > j->group_count) std::abort();
    }
    // Each save is written just before its check, so that the restore reads this run's bytes.
    fuzz_write(puzzle_save_path("swap"), data, size);
    check_swap();
    fuzz_write(senet_save_path(), data, size);
    check_senet();
    fuzz_write(puzzle_save_path("code"), data, size);
    check_code();
    fuzz_write(puzzle_save_path("hidden"), data, size);
    check_hidden();
    fuzz_write(puzzle_save_path("words"), data, size);
    check_words();
    fuzz_write(xox_save_path(), data, size);
    check_xox();
    return 0;
}
