// Shared by the tests of the games: entering a game from its scene as a
// player does, and hearing which sounds a game plays.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "shell/display.h"
#include "shell/flags.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/scene_walk.h"

namespace game_test {

inline void solve_puzzle(const std::string& name) {
    for (int i = 1; i < max_puzzles; i++)
        if (puzzles[i].name == name) puzzles[i].solved = 1;
}

// Walks into scene n and clicks (x, y) there, as the player does.
inline void enter_from_scene(int n, int x, int y) {
    program = "scene";
    go_to_scene(n);
    pointer_on = 1;
    harness_pass();
    harness_click(x, y);
    harness_settle();
}

// Puts the player straight into a game's screen and runs its first frame.
inline void enter_game(const std::string& name) {
    program = "game";
    game_name = name;
    game_index = game_current_index();
    pointer_on = 1;
    harness_pass();
}

// Notes the name of every sound played (the file name without folder and
// extension) while it is alive.
struct sound_ears {
    static inline std::map<sound*, std::string> names;
    static inline std::vector<std::string> heard;
    static inline sound_backend_type real;
    sound_ears() {
        real = sound_backend;
        sound_reset();
        names.clear();
        heard.clear();
        sound_backend.load = [](const std::string& path, int loop) {
            sound* s = real.load(path, loop);
            std::string name = path.substr(path.rfind('/') + 1);
            names[s] = name.substr(0, name.find('.'));
            return s;
        };
        sound_backend.play = [](sound* s) {
            heard.push_back(names[s]);
            return real.play(s);
        };
        option_sound = 1;
    }
    ~sound_ears() {
        sound_reset();
        sound_backend = real;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (auto& h : heard) n += h == name;
        return n;
    }
};

}   // namespace game_test
