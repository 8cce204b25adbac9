// Fuzzes the shared reader and checks that every puzzle's save file restore
// goes through: a damaged file must count as no file.
#include "fuzz_common.h"
#include "puzzles/cubes.h"
#include "puzzles/hexagon2.h"
#include "puzzles/oct.h"
#include "puzzles/puzzle_frame.h"
#include "world/title.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start(0);
    puzzle_write_lines("seed.txt", {"3", "1", "2", "-7", "2147483647"});
    fuzz_copy_seed("seed.txt", "save");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write("save.txt", data, size);
    for (int count : {1, 5, 48}) {
        std::vector<int> values;
        if (puzzle_read_ints("save.txt", count, values)) {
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
    cubes_build();
    for (const char* name : {"cubes", "oct", "hexagon2"}) fuzz_write(std::string("fuzz_") + name + ".txt", data, size);
    if (cubes_restore())
        for (int c = 1; c <= 48; c++)
            if (!cubes_top_fits(cubes_list[c].n, cubes_list[c].top)) std::abort();
    for (jigsaw_type* j : {&oct_jigsaw, &hexagon2_jigsaw}) {
        if (!jigsaw_restore(*j)) continue;
        for (int i = 1; i <= j->count; i++)
            if (j->order[i] < 1 || j->order[i] > j->count || j->pieces[i].group > j->group_count) std::abort();
    }
    return 0;
}
