// Shared set-up of the fuzz targets: the game started headless once, in a
// temporary program folder, and a way to write the input as a file there.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "harness.h"

inline void fuzz_write(const std::string& path, const uint8_t* data, size_t size) {
    harness_write_file(path, std::string(reinterpret_cast<const char*>(data), size));
}

// When QUILLORA_FUZZ_SEEDS names a folder, a target writes its seed files
// there (made by the program's own writers) before fuzzing starts.
inline const char* fuzz_seed_folder() { return std::getenv("QUILLORA_FUZZ_SEEDS"); }

inline void fuzz_copy_seed(const std::string& from, const std::string& name) {
    const char* dir = fuzz_seed_folder();
    if (!dir) return;
    harness_write_file(std::string(dir) + "/" + name, harness_read_file(from));
}
