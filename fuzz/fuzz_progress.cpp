// Fuzzes the progress loader, then lets the game run a few passes on what it read.
#include "fuzz_common.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "world/title.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start();
    harness_make_progress("fuzz");
    fuzz_copy_seed("fuzz.txt", "progress");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write("fuzz.txt", data, size);
    player_icon.name = "fuzz";
    try {
        load_progress();
        leave_icons_screen();
        // What was read, written again, is a file the loader takes as it stands.
        if (!progress_save_valid(progress_save_lines())) std::abort();
        harness_pass(3);
    } catch (const program_ended& e) {
        if (e.code != 0) std::abort();
    }
    return 0;
}
