// Playing dots and boxes to its mastery through the player's input: each
// line is chosen on a copy of the board (take a box, else a line that gives
// nothing away, else the line that hands over the fewest boxes), drawn by a
// click on it; rounds lost are begun anew by the new-round button.
#include "solve/boxes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/boxes.h"
#include "games/boxes_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace {

struct line_choice {
    int kind = 0, r = 0, c = 0;   // kind 1 horizontal, 2 vertical
};

// A copy of the board's lines and owners to try lines on.
struct board {
    int h[7][6], v[6][7], o[6][6];

    static board current() {
        board b;
        std::memcpy(b.h, boxes_h_lines, sizeof b.h);
        std::memcpy(b.v, boxes_v_lines, sizeof b.v);
        std::memcpy(b.o, boxes_owners, sizeof b.o);
        return b;
    }
    int& line(const line_choice& l) { return l.kind == 1 ? h[l.r][l.c] : v[l.r][l.c]; }
    int sides(int r, int c) const { return (h[r][c] != 0) + (h[r + 1][c] != 0) + (v[r][c] != 0) + (v[r][c + 1] != 0); }
    std::vector<line_choice> open_lines() const {
        std::vector<line_choice> out;
        for (int r = 1; r <= 6; r++)
            for (int c = 1; c <= 5; c++)
                if (!h[r][c]) out.push_back({1, r, c});
        for (int r = 1; r <= 5; r++)
            for (int c = 1; c <= 6; c++)
                if (!v[r][c]) out.push_back({2, r, c});
        return out;
    }
    // The boxes beside a line.
    static std::vector<std::pair<int, int>> beside(const line_choice& l) {
        std::vector<std::pair<int, int>> b;
        if (l.kind == 1) {
            if (l.r > 1) b.push_back({l.r - 1, l.c});
            if (l.r < 6) b.push_back({l.r, l.c});
        } else {
            if (l.c > 1) b.push_back({l.r, l.c - 1});
            if (l.c < 6) b.push_back({l.r, l.c});
        }
        return b;
    }
    // A line that completes an unowned box, kind 0 when none does.
    line_choice taking_line() const {
        for (const auto& l : open_lines())
            for (auto [r, c] : beside(l))
                if (o[r][c] == 0 && sides(r, c) == 3) return l;
        return {};
    }
    // Draws line l and claims what it completes; answers the boxes claimed.
    int draw(const line_choice& l, int owner) {
        line(l) = 1;
        int n = 0;
        for (auto [r, c] : beside(l))
            if (o[r][c] == 0 && sides(r, c) == 4) {
                o[r][c] = owner;
                n++;
            }
        return n;
    }
    // Every box the mover can take, line after line.
    int take_all(int owner) {
        int n = 0;
        for (line_choice l = taking_line(); l.kind; l = taking_line()) n += draw(l, owner);
        return n;
    }
};

// How many boxes the other side takes greedily after line l.
int handed_over(const board& now, const line_choice& l) {
    board b = now;
    b.draw(l, 1);
    return b.take_all(2);
}

line_choice player_line(bool careful) {
    board now = board::current();
    line_choice take = now.taking_line();
    if (take.kind) return take;
    line_choice best;
    int best_given = careful ? 1000 : -1;
    for (const auto& l : now.open_lines()) {
        int given = 0;
        for (auto [r, c] : board::beside(l)) given += now.sides(r, c) == 2;
        if (given) given = handed_over(now, l);
        if (careful ? given < best_given : given > best_given) {
            best_given = given;
            best = l;
        }
    }
    return best;
}

void click_line(const line_choice& l) {
    int x = boxes_x0 + boxes_cell * (l.c - 1), y = boxes_y0 + boxes_cell * (l.r - 1);
    if (l.kind == 1) harness_click(x + boxes_cell / 2, y + 2);
    else harness_click(x + 3, y + boxes_cell / 2);
    harness_settle();
}

}  // namespace

namespace solve_boxes {

int play_round(bool careful) {
    for (int turn = 0; turn < 80 && !boxes_over && program == "game"; turn++) {
        for (int i = 0; i < 5 && boxes_state == 2; i++) harness_pass();
        if (boxes_over) break;
        if (boxes_state != 1) {
            ADD_FAILURE() << "not the player's turn: " << boxes_state;
            break;
        }
        line_choice l = player_line(careful);
        if (!l.kind) {
            ADD_FAILURE() << "no line to draw";
            break;
        }
        click_line(l);
    }
    harness_pass();   // the result is counted in the pass after the last box
    return boxes_player_score;
}

}  // namespace solve_boxes

void master_boxes() {
    const std::string reward = reward_table[reward_row("boxes")].screen;
    for (int rounds = 0; rounds < 30; rounds++) {
        if (!game_goes_on("boxes")) return;
        if (!boxes_over) solve_boxes::play_round();
        harness_pass();   // a fourth win starts the reward in the pass after
        if (program == reward) return;
        harness_click(920, 470);   // new round
        harness_settle();
    }
    ADD_FAILURE() << "boxes not mastered, " << game_wins() << " wins";
}
