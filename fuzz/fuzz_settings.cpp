// Fuzzes the readers of "options.txt" and "refresh.txt".
#include "fuzz_common.h"
#include "shell/display.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start(0);
    // The program's own writer makes the options seed; the refresh one is a single number with a
    // line end.
    save_options();
    fuzz_copy_seed("options.txt", "options");
    harness_write_file("refresh.txt", "75\r\n");
    fuzz_copy_seed("refresh.txt", "refresh");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write("options.txt", data, size);
    fuzz_write("refresh.txt", data, size);
    load_options();
    // What was read, written again, is a file its validator takes.
    if (!options_save_valid(options_save_lines())) std::abort();
    read_refresh_override();
    return 0;
}
