// Where widget tests leave the frames they render, for looking at.
#pragma once

#include <filesystem>
#include <string>

#ifndef QUILLORA_GAME_DIR
#define QUILLORA_GAME_DIR "."
#endif

inline std::string widget_frame_path(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(QUILLORA_GAME_DIR) / ".." / "frames";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

inline int red_of(uint32_t p) { return (p >> 16) & 255; }
inline int green_of(uint32_t p) { return (p >> 8) & 255; }
inline int blue_of(uint32_t p) { return p & 255; }
