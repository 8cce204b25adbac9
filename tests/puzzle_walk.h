// Entering a puzzle as a player does: from a neighbouring scene of the walk,
// by the arrow key of the exit that leads into the puzzle's scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "shell/flags.h"   // puzzle_row_of
#include "shell/tables.h"
#include "world/scene_walk.h"

// A scene with an exit into `target` and the key of that exit; 0 when none.
inline int walk_neighbour_of(int target, int& key) {
    for (int n = 2; n <= 96; n++) {
        if (n == target || !scene_exists(n)) continue;
        const scene_type& s = scenes[n];
        if (s.f == target) return key = KEY_UP, n;
        if (s.b == target) return key = KEY_DOWN, n;
        if (s.l == target) return key = KEY_LEFT, n;
        if (s.r == target) return key = KEY_RIGHT, n;
    }
    return 0;
}

// Stands in the neighbouring scene, presses the key and lets the turn play
// out until the puzzle's screen runs. Answers the scene walked from.
inline int walk_into_puzzle(int target, const std::string& puzzle) {
    int key = 0;
    int from = walk_neighbour_of(target, key);
    EXPECT_NE(from, 0) << "no way into scene " << target;
    program = "scene";
    go_to_scene(from);
    program = "scene";
    harness_pass(2);
    harness_move(1000, 20);
    harness_key(key);
    harness_drain();
    for (int i = 0; i < 200 && program != "puzzle"; i++) harness_pass();
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, puzzle);
    EXPECT_EQ(return_program, "scene");
    return from;
}
