// Shared by the tests of the board games: entering a game from its scene as
// a player does, through the hotspot that opens it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/scene_walk.h"

// Walks into `scene` and clicks the visible hotspot that opens `game`; the
// game's first frame has run when it answers.
inline void enter_game_from_scene(const std::string& game, int scene_no) {
    program = "scene";
    go_to_scene(scene_no);
    if (program == "puzzle") {   // the scene's own puzzle opened: solve it and walk in again
        puzzle_mark_solved();
        program = "scene";
        go_to_scene(scene_no);
    }
    pointer_on = 1;
    harness_pass();
    for (int i = 1; i < max_hotspots; i++) {
        const hotspot_type& h = hotspots[i];
        if (h.scene != scene_no || h.game != game || !h.visible) continue;
        harness_click((h.x1 + h.x2) / 2, (h.y1 + h.y2) / 2);
        harness_settle();
        break;
    }
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, game);
}
