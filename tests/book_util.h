// Entering a reward as a player replays it: the game book's gold frame of a
// mastered game, clicked.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/game_book.h"

// Every game found and `game` mastered; the game book opened and the game's
// frame clicked, until `screen` runs.
inline void replay_from_game_book(const std::string& game, const std::string& screen) {
    int row = 0;
    for (int i = 1; i <= world_games; i++) {
        games[i].state = games[i].name == game ? 3 : 1;
        if (games[i].name == game) row = i;
    }
    ASSERT_GT(row, 0);
    program = "game_book";
    harness_pass(2);
    harness_click(game_book_cell_x(row) + 2, game_book_cell_y(row) + 3);
    harness_settle();
    ASSERT_EQ(program, screen);
}
