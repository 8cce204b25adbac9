// Shared set-up for the tests of the world tables, flags and progress file:
// fresh tables without pictures, a private folder for the player's files,
// and the shared state at its start values.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/title.h"

namespace world_test {

inline std::string fresh_folder(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path p = fs::temp_directory_path() / ("quillora_world_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string() + "/";
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline int file_there(const std::string& path) { return std::filesystem::exists(path) ? 1 : 0; }

// The scenes the loader asked for, in order.
inline std::vector<int>& scenes_visited() {
    static std::vector<int> v;
    return v;
}

// Stands in for the scene walk's go_to_scene: records the scene and moves
// there as far as the progress file is concerned.
inline void record_go_to_scene(int n) {
    scenes_visited().push_back(n);
    previous_scene = scene;
    scene = n;
}

class fixture : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        folder = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        data_dir = folder + "no_resources/";
        user_dir = folder;
        app_fill_hooks();
        build_world_tables();
        player_icon.name = "Tester";
        program = "title";
        return_program = "scene";
        reward_return_program = "";
        scene = previous_scene = 0;
        game_name = puzzle_name = "";
        game_index = 0;
        progress_reset_state();
        scenes_visited().clear();
        progress_go_to_scene = record_go_to_scene;
    }

    void TearDown() override {
        data_dir = "";
        user_dir = "";
        player_icon.name = "";
        std::filesystem::remove_all(folder);
    }

    std::string progress_file() const { return folder + "Tester.txt"; }

    void solve(const std::string& name) {
        for (int i = 1; i <= world_puzzles; i++)
            if (puzzles[i].name == name) puzzles[i].solved = 1;
    }
};

}  // namespace world_test
