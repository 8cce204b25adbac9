// Playing chess to its mastery through the player's input, by the
// experienced puzzles: the novice tutorial is left by its "experienced"
// button (which counts from no win again), a puzzle begun is started again
// by "reset", and each puzzle is mated along its line, the Wizard's answers
// being fixed by its search.
#include "solve/chess.h"

#include <gtest/gtest.h>

#include "games/chess.h"
#include "games/game_frame.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/buttons.h"
#include "shell/progress.h"
#include "shell/state.h"
#include "clicks.h"
#include "solve.h"

namespace solve_chess {

const puzzle_line puzzle_lines[4] = {
    {1, {{3, 8, 1, 6}, {4, 7, 3, 8}, {8, 5, 1, 5}}, {{1, 7, 1, 6}, {1, 6, 1, 7}}},
    {2, {{7, 7, 5, 7}, {3, 7, 3, 8}, {6, 2, 2, 6}}, {{3, 5, 5, 7}, {2, 7, 3, 8}}},
    {3, {{5, 8, 4, 6}, {6, 7, 4, 6}, {7, 4, 3, 8}, {7, 7, 5, 7}}, {{3, 7, 4, 6}, {2, 7, 3, 6}, {3, 6, 4, 6}}},
    {4, {{4, 6, 1, 6}, {8, 8, 1, 8}, {4, 7, 4, 8}, {4, 8, 2, 8}}, {{1, 5, 1, 6}, {1, 7, 1, 8}, {1, 8, 1, 7}}},
};

}  // namespace solve_chess

namespace {

using solve_chess::move;

// Clicks the active button of that name; false when there is none.
bool click_button(const std::string& name) { return solve_click_button("chess", name); }

void click_square(int r, int c) {
    harness_click(chess_x0 + chess_cell * (c - 1) + chess_half_cell, chess_y0 + chess_cell * (r - 1) + chess_half_cell);
    harness_settle();
}

// The player's move by two clicks; the Wizard answers in the passes after.
void play(const move& m) {
    if (chess_sel_row) click_square(chess_sel_row, chess_sel_col);   // a choice left over: undone
    click_square(m[0], m[1]);
    click_square(m[2], m[3]);
    harness_pass(2);
}

// Plays the puzzle on the board along its line; false when the board or
// the Wizard's answers are not the line's.
bool play_line(const solve_chess::puzzle_line& line) {
    for (size_t i = 0; i < line.white.size(); i++) {
        const move& m = line.white[i];
        if (chess_round_over || chess_board[m[0]][m[1]] <= 6 || chess_board[m[2]][m[3]] > 6) return false;
        play(m);
        if (i < line.black.size()) {
            const move& b = line.black[i];
            if (chess_best_from_row != b[0] || chess_best_from_col != b[1] || chess_best_to_row != b[2] ||
                chess_best_to_col != b[3])
                return false;
        }
    }
    return chess_player_won == 1;
}

}  // namespace

void master_chess() {
    const std::string reward = reward_table[reward_row("chess")].screen;
    for (int rounds = 0; rounds < 12; rounds++) {
        if (!game_goes_on("chess")) return;
        if (!chess_experienced) {
            if (!click_button("experienced")) break;
            continue;
        }
        int wins = game_wins();
        if (wins == 4) {   // mastered before: the count starts again
            if (!click_button("restart1")) break;
            continue;
        }
        if (chess_round_over && chess_player_won) {
            if (!click_button("new round")) break;
            continue;
        }
        if (chess_round_over || chess_move_count > 0) {   // a puzzle lost or begun: from its start
            if (!click_button("reset")) break;
            continue;
        }
        if (wins < 0 || wins > 3) break;
        if (!play_line(solve_chess::puzzle_lines[wins])) ADD_FAILURE() << "puzzle " << wins + 1 << " not mated along its line";
        harness_pass();   // a fourth win starts the reward in the pass after
    }
    if (program == reward) return;
    ADD_FAILURE() << "chess not mastered, " << game_wins() << " wins";
}
