// The solvers by name.
#include <gtest/gtest.h>

#include <string>

#include "rewards/reward.h"
#include "shell/state.h"

#include "solve.h"

namespace {

// Two constant tables pair names with solver functions, one for puzzles and one for games, and
// both lookups run through the same template, so a solver can be reached by name once it has a
// row. A separate check lets a game solver decide between rounds whether to play on.
struct named_solver {
    const char* name;
    solver_fn fn;
};

const named_solver puzzle_solvers[] = {
    {"lights", solve_lights}, {"cubes", solve_cubes},   {"oct", solve_oct},       {"queens", solve_queens},
    {"hexagon2", solve_hexagon2}, {"sums", solve_sums}, {"colours", solve_colours}, {"pairs", solve_pairs},
    {"words", solve_words},   {"swap", solve_swap},     {"soma", solve_soma},     {"hidden", solve_hidden},
    {"coins", solve_coins},   {"code", solve_code},     {"tunes", solve_tunes},   {"seq", solve_seq},
};

const named_solver game_solvers[] = {
    {"nim2d", master_nim2d}, {"nim3d", master_nim3d},       {"cans", master_cans},       {"senet", master_senet},
    {"bs", master_bs},       {"fn", master_fn},             {"chess", master_chess},     {"boxes", master_boxes},
    {"alpha", master_alpha}, {"xox", master_xox},           {"dom", master_dom},         {"draughts", master_draughts},
    {"mancala", master_mancala}, {"cards", master_cards},   {"pawns", master_pawns},     {"links", master_links},
};

// The array is taken by reference so that its length is deduced; a new row needs no count changed.
// Names must match exactly, case included.
template <size_t n>
solver_fn find(const named_solver (&rows)[n], const std::string& name) {
    for (const named_solver& r : rows)
        if (name == r.name) return r.fn;
    return nullptr;
}

}  // namespace

solver_fn puzzle_solver(const std::string& name) { return find(puzzle_solvers, name); }
solver_fn game_solver(const std::string& name) { return find(game_solvers, name); }

int game_goes_on(const std::string& game) {
    // Tested first, since a started reward has replaced "game" in `program` and would fail the
    // next test.
    if (program == reward_table[reward_row(game)].screen) return 0;
    if (program != "game" || game_name != game) {
        // ADD_FAILURE records the failure without leaving the function, so the 0 below is what
        // stops the caller's rounds.
        ADD_FAILURE() << "left " << game << " for " << program;
        return 0;
    }
    return 1;
}
