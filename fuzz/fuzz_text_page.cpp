// Fuzzes the text-page reader with its markup and word wrapping.
#include "fuzz_common.h"
#include "shell/text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness_start();
    for (const char* seed : {"text/intro1.txt", "text/credits.txt", "text/how_to_play/nim2d.txt"}) {
        std::string name = seed;
        for (char& c : name)
            if (c == '/') c = '_';
        if (file_exists(seed)) fuzz_copy_seed(seed, name);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int n = 0;
    // A new name each time: the reader keeps the last file it read.
    std::string path = "page" + std::to_string(n++ % 2) + ".txt";
    fuzz_write(path, data, size);
    try {
        draw_text_page(path, 100, 100, 400, 700, 550, nullptr, 20, 20, 60, 0);
        std::vector<std::string> lines;
        for (int i = 1; i <= text_lines_count; i++) lines.push_back(text_lines[i]);
        draw_text_box(lines, 512, 384, 600, 200, 200, 255);
        wrap_lines(lines, 100, 100, 500);
    } catch (const program_ended&) {
        std::abort();
    }
    return 0;
}
