// Fuzzes the letters game's lookup in its word lists: whatever a list holds,
// a lookup ends and answers 0 or 1.
#include <filesystem>

#include "fuzz_common.h"
#include "games/alpha.h"
#include "shell/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start(0);
    for (int length = 3; length <= 5; length++) {
        std::string list = "words/" + std::to_string(length) + ".txt";
        // A list that is absent gives no seed, and fuzzing starts without it.
        if (std::filesystem::exists(list)) fuzz_copy_seed(list, "words_" + std::to_string(length));
    }
    std::filesystem::create_directories("fuzzed/words");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int length = 3; length <= 5; length++) fuzz_write("fuzzed/words/" + std::to_string(length) + ".txt", data, size);
    // Points the lookups at the lists just written. The word files are closed next, before the
    // first lookup, so none stays open from the run before.
    data_dir = "fuzzed/";
    alpha_close_word_files();
    try {
        std::string input(reinterpret_cast<const char*>(data), size);
        // Fixed words cover lengths 3 to 5. The input's own first letters are looked up too, since
        // they also begin each list; a short or empty input just gives shorter words, as substr
        // from 0 does not throw.
        for (const std::string& w : {std::string("ace"), std::string("zzzz"), std::string("apple"), input.substr(0, 3),
                                     input.substr(0, 4), input.substr(0, 5)}) {
            int found = alpha_is_word(w);
            if (found != 0 && found != 1) std::abort();
        }
    } catch (const program_ended&) {
        std::abort();
    }
    return 0;
}
