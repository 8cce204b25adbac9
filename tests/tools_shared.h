// What quillora-frames and quillora-bench share: their own path (to run
// themselves as children) and the ways to a screen as a player has it.
#pragma once

#include <filesystem>
#include <string>

#include "shell/flags.h"
#include "shell/tables.h"

// A game as a player has it when it can be played: its clue's puzzle solved
// (the walk opens that puzzle again in a scene it owns while it is not), the
// game found.
inline void have_game(int row) {
    if (int k = puzzle_row_of(games[row].puzzle)) puzzles[k].found = puzzles[k].solved = 1;
    if (games[row].state == 0) games[row].state = 1;
}

// This program's own file; "" when it cannot be read.
inline std::string self_path() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}
