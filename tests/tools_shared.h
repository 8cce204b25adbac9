// What quillora-frames and quillora-bench share: running themselves as
// children, and the ways to a screen as a player has it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

// This program run again with `args`, its standard output thrown away, or
// else sent to `out_fd` (and `close_fd` closed in the child: a pipe's other
// end). Answers the child's id, 0 when it could not start.
inline pid_t spawn_self(std::vector<std::string> args, int out_fd = -1, int close_fd = -1) {
    std::string self = self_path();
    std::vector<char*> argv = {self.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out_fd < 0)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    if (close_fd >= 0) posix_spawn_file_actions_addclose(&actions, close_fd);
    pid_t pid = 0;
    int err = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return err ? 0 : pid;
}

// How many children run at once: half the machine, up to six.
inline int children_at_once() { return int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u)); }
