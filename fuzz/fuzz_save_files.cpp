// Fuzzes the shared reader and the restore of each save file: a damaged
// file must count as no file, and whatever a restore accepts must be a
// board the puzzle or game can use, which its own validator takes when it
// is written out again.
#include "fuzz_common.h"
#include "puzzles/code.h"
#include "puzzles/hidden.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/oct.h"
#include "puzzles/puzzle_frame.h"
#include "shell/save_file.h"
#include "puzzles/swap.h"
#include "games/senet.h"
#include "puzzles/words.h"
#include "games/xox.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "world/title.h"

// Seeds are built by hand as lists of lines, written with the game's own save_file_write and then
// copied out, so a change to one of these save layouts has to be repeated here. Later,
// LLVMFuzzerTestOneInput writes its raw bytes over the save files, runs the restores, and aborts
// when an accepted board breaks a rule; a refused file is a normal outcome.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start(0);
    player_icon.name = "fuzz";
    // Five lines, to match the count of 5 that the shared reader is tried with; the values include
    // a negative and the largest 32-bit int.
    save_file_write("seed.txt", {"3", "1", "2", "-7", "2147483647"});
    fuzz_copy_seed("seed.txt", "save");
    std::vector<std::string> swap_seed = {"62"};
    // The numbers 1..swap_count in reverse, so each occurs exactly once.
    for (int i = 1; i <= swap_count; i++) swap_seed.push_back(std::to_string(swap_count + 1 - i));
    save_file_write("swap_seed.txt", swap_seed);
    fuzz_copy_seed("swap_seed.txt", "swap");
    // Index 0 stays "0" and the board starts at 1; with the two lines added below, the file has 33
    // lines.
    std::vector<std::string> senet_seed(31, "0");
    senet_seed[1] = senet_seed[3] = "1";
    senet_seed[2] = "2";
    senet_seed.push_back("2");
    senet_seed.push_back("1");
    save_file_write("senet_seed.txt", senet_seed);
    fuzz_copy_seed("senet_seed.txt", "senet");
    std::vector<std::string> code_seed;
    // Two lines a tile: i = 3 gives "3" and "0", i = 4 gives "0" and "4".
    for (int i = 1; i <= code_tiles; i++) {
        code_seed.push_back(std::to_string(i % 4));
        code_seed.push_back(std::to_string(i % 3 ? i : 0));
    }
    save_file_write("code_seed.txt", code_seed);
    fuzz_copy_seed("code_seed.txt", "code");
    std::vector<std::string> hidden_seed = {"0", "24", "71"};
    std::vector<std::string> names = hidden_object_names();
    for (int i = 1; i <= hidden_count; i++) {
        // The names count from 0 and the objects from 1; "anchor" fills in if there are fewer
        // names than objects.
        hidden_seed.push_back(i <= int(names.size()) ? names[i - 1] : "anchor");
        hidden_seed.push_back(std::to_string(i * 13 % 900));
        hidden_seed.push_back(std::to_string(i * 7 % 640));
        hidden_seed.push_back("1");
    }
    save_file_write("hidden_seed.txt", hidden_seed);
    fuzz_copy_seed("hidden_seed.txt", "hidden");
    std::vector<std::string> words_seed;
    for (int i = 1; i <= words_count; i++) words_seed.push_back(i % 3 ? "0" : "1");
    save_file_write("words_seed.txt", words_seed);
    fuzz_copy_seed("words_seed.txt", "words");
    std::vector<std::string> xox_seed;
    // Four numbers a group: k = 1 gives -33, 498, 274, 10 and k = 10 gives 30, 507, 598, 1. The
    // last number runs from 10 down to 1 without a repeat.
    for (int k = 1; k <= 10; k++)
        for (int n : {k * 7 - 40, 497 + k, 238 + 36 * k, 11 - k}) xox_seed.push_back(std::to_string(n));
    save_file_write("xox_seed.txt", xox_seed);
    fuzz_copy_seed("xox_seed.txt", "xox");
    return 0;
}

// A board a restore accepted, written again, is a file its validator takes.
static void check_written(const std::vector<std::string>& lines, int (*valid)(const std::vector<std::string>&)) {
    // The abort is what makes the fuzzer report the input and keep it.
    if (!valid(lines)) std::abort();
}

static void check_swap() {
    if (swap_restore()) check_written(swap_save_lines(), swap_save_valid);
}

static void check_senet() {
    if (senet_restore()) check_written(senet_save_lines(), senet_save_valid);
}

// The tuning restore always leaves a tuning (the file's or the default
// column), and the drawing order is the one the tiles' places give.
static void check_xox() {
    // The result is not tested, since the checks below must hold whether or not the file was
    // taken.
    xox_restore();
    check_written(xox_save_lines(), xox_save_valid);
    // Going from a code to its z and back must give the same code; two codes sharing a z would
    // fail, as one slot holds only one of them.
    for (int code : xox_codes)
        if (xox_tune_order[xox_tunes[code].z] != code) std::abort();
}

static void check_code() {
    if (!code_restore()) return;
    check_written(code_save_lines(), code_save_valid);
    // The answer is dropped: the call is there to run the rule on a board that came from a file.
    code_is_nearly_solved();
}

static void check_hidden() {
    if (!hidden_restore()) return;
    check_written(hidden_save_lines(), hidden_save_valid);
    for (int i = 1; i <= hidden_count; i++)
        if (!hidden_objects[i].img) std::abort();
}

static void check_words() {
    if (!words_restore()) return;
    check_written(words_save_lines(), words_save_valid);
    // The range is tested first, so words_answers is never indexed with a bad words_current.
    if (words_current < 1 || words_current > words_count || words_answer != words_answers[words_current]) std::abort();
}

// The game is started once, so its globals carry over from one input to the next. The same bytes
// go to every format, and each file is written just before its restore reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write("save.txt", data, size);
    for (int count : {1, 5, 48}) {
        std::vector<std::string> lines;
        if (save_file_read("save.txt", count, lines, SAVE_EXACT_LINES) && int(lines.size()) != count) std::abort();
        if (save_file_read("save.txt", count, lines, SAVE_FIRST_LINES) && int(lines.size()) != count) std::abort();
        std::vector<int> values;
        // Works on what the second read left in lines, whether or not that read took the file.
        if (save_file_numbers(lines, values)) {
            if (values.size() != lines.size()) std::abort();
            // Both results are dropped; a file may fail these tests, but they must cope with its
            // numbers.
            save_values_in_range(values, 0, count - 1, 0, 100);
            save_values_permutation(values, 0, count);
        }
    }
    // The puzzles' own restores read "fuzz_<name>.txt"; what they let through
    // must be a board their rules can index.
    player_icon.name = "fuzz";
    cubes_build();
    for (const char* name : {"cubes", "oct", "hexagon2"}) fuzz_write(std::string("fuzz_") + name + ".txt", data, size);
    if (cubes_restore()) check_written(cubes_save_lines(), cubes_save_valid);
    if (oct_restore()) check_written(oct_save_lines(), oct_save_valid);
    if (hexagon2_restore()) check_written(hexagon2_save_lines(), hexagon2_save_valid);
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
