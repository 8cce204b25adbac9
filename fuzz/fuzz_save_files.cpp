// Fuzzes the shared reader and checks that every puzzle's save file restore
// goes through: a damaged file must count as no file.
#include "fuzz_common.h"
#include "puzzles/puzzle_frame.h"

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
    return 0;
}
