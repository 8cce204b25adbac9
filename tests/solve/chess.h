// The mating lines of the experienced chess puzzles, for the game's own
// tests as well.
#pragma once

#include <array>
#include <vector>

namespace solve_chess {

using move = std::array<int, 4>;   // from row, column, to row, column

// A puzzle's mate within its limit: the player's moves and the Wizard's
// answers to all but the last (its search has no chance in it).
struct puzzle_line {
    int position;
    std::vector<move> white, black;
};
extern const puzzle_line puzzle_lines[4];

}  // namespace solve_chess
