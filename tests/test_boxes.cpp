// Dots and boxes: claiming and greedy taking, the Wizard's line, the opening
// lines, and rounds played through real clicks to a win and to a loss.
#include <gtest/gtest.h>

#include <cstring>

#include "games/boxes.h"
#include "games/boxes_layout.h"
#include "games_test_util.h"
#include "harness.h"
#include "solve/boxes.h"
#include "solve/solve.h"
#include "shell/display.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/title.h"

namespace {

void clear_board() {
    std::memset(boxes_h_lines, 0, sizeof boxes_h_lines);
    std::memset(boxes_v_lines, 0, sizeof boxes_v_lines);
    std::memset(boxes_owners, 0, sizeof boxes_owners);
}

// Draws the four sides of box (r, c) but the one named: 't', 'b', 'l' or 'r'.
void three_sides(int r, int c, char open) {
    if (open != 't') boxes_h_lines[r][c] = 1;
    if (open != 'b') boxes_h_lines[r + 1][c] = 1;
    if (open != 'l') boxes_v_lines[r][c] = 1;
    if (open != 'r') boxes_v_lines[r][c + 1] = 1;
}

int owned(int who) {
    int n = 0;
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) n += boxes_owners[r][c] == who;
    return n;
}

TEST(boxes_rules, claiming_and_greedy_taking) {
    clear_board();
    // A line shared by two three-sided boxes completes both.
    three_sides(2, 2, 'r');
    three_sides(2, 3, 'l');
    EXPECT_EQ(boxes_claim_boxes(0), 0);
    boxes_v_lines[2][3] = 1;
    EXPECT_EQ(boxes_claim_boxes(0), 2);   // counting gives nothing away
    EXPECT_EQ(owned(1), 0);
    EXPECT_EQ(boxes_claim_boxes(1), 2);
    EXPECT_EQ(owned(1), 2);
    EXPECT_EQ(boxes_claim_boxes(1), 0);   // owned boxes are not claimed again

    // A chain of four along row 5, open at its right end, with its left end
    // just drawn: taken whole, one box after the other.
    clear_board();
    for (int c = 1; c <= 4; c++) boxes_h_lines[5][c] = boxes_h_lines[6][c] = 1;
    boxes_v_lines[5][1] = 1;   // box (5, 1) three-sided; (5, 2)..(5, 4) follow one by one
    EXPECT_EQ(boxes_take_all(2, 0), 4);
    EXPECT_EQ(owned(2), 4);
    EXPECT_EQ(boxes_v_lines[5][5], 1);
    EXPECT_EQ(boxes_take_all(2, 0), 0);

    // A single three-sided box at each edge of the grid, open on that edge:
    // the last line of each kind is taken too.
    const struct {
        int r, c;
        char open;
    } edges[] = {{5, 3, 'b'}, {5, 1, 'l'}, {5, 5, 'r'}, {1, 3, 't'}, {3, 1, 'l'}, {3, 5, 'r'}};
    for (const auto& e : edges) {
        clear_board();
        three_sides(e.r, e.c, e.open);
        EXPECT_EQ(boxes_take_all(2, 0), 1) << e.r << "," << e.c << " open at " << e.open;
        EXPECT_EQ(boxes_owners[e.r][e.c], 2) << e.r << "," << e.c << " open at " << e.open;
    }
}

TEST(boxes_rules, wizard_gives_the_fewest_boxes) {
    harness_start();
    seed_rnd(3);
    // Every line open: any line is safe, and the first is always a choice.
    clear_board();
    int kind, r, c;
    boxes_wizard_choice(kind, r, c);
    EXPECT_NE(kind, 0);

    // Everything owned but two free places: box (1, 1) lacking its top and
    // left sides, and the chain (3, 1)..(3, 3) open at both ends and inside. A line into the box hands over one box, one into the chain three.
    clear_board();
    for (int rr = 1; rr <= 6; rr++)
        for (int cc = 1; cc <= 5; cc++) boxes_h_lines[rr][cc] = 1;
    for (int rr = 1; rr <= 5; rr++)
        for (int cc = 1; cc <= 6; cc++) boxes_v_lines[rr][cc] = 1;
    for (int rr = 1; rr <= 5; rr++)
        for (int cc = 1; cc <= 5; cc++) boxes_owners[rr][cc] = 2;
    boxes_owners[1][1] = 0;
    boxes_h_lines[1][1] = boxes_v_lines[1][1] = 0;
    for (int cc = 1; cc <= 3; cc++) boxes_owners[3][cc] = 0;
    boxes_v_lines[3][1] = boxes_v_lines[3][2] = boxes_v_lines[3][3] = boxes_v_lines[3][4] = 0;
    for (int i = 0; i < 20; i++) {
        boxes_wizard_choice(kind, r, c);
        EXPECT_TRUE((kind == 2 && r == 1 && c == 1) || (kind == 1 && r == 1 && c == 1)) << kind << r << c;
    }
    // The position is left as it was.
    EXPECT_EQ(boxes_h_lines[1][1], 0);
    EXPECT_EQ(boxes_v_lines[3][2], 0);
    EXPECT_EQ(owned(1), 0);
}

TEST(boxes_rules, opening_lines_complete_no_box) {
    harness_start();
    harness_give_character("Drune");
    program = "game";
    game_name = "boxes";
    game_index = game_current_index();
    if (!boxes_bgd_img) boxes_load();
    int drawn_total = 0;
    for (int round = 0; round < 6; round++) {
        seed_rnd(100 + round);
        boxes_reset();
        EXPECT_EQ(boxes_claim_boxes(0), 0);
        EXPECT_EQ(boxes_state, 1);
        for (auto& row : boxes_h_lines)
            for (int l : row) drawn_total += l;
        for (auto& row : boxes_v_lines)
            for (int l : row) drawn_total += l;
    }
    // About a third of the 50 tries a round draw a line.
    EXPECT_GT(drawn_total, 6 * 8);
    EXPECT_LT(drawn_total, 6 * 30);
}

// ---------------------------------------------------------------- played through clicks

using solve_boxes::play_round;

void click_line(int kind, int r, int c) {
    int x = boxes_x0 + boxes_cell * (c - 1), y = boxes_y0 + boxes_cell * (r - 1);
    if (kind == 1) harness_click(x + 60, y + 2);
    else harness_click(x + 3, y + 60);
    harness_settle();
}

TEST(boxes_screen, rounds_won_and_lost_through_clicks_and_the_fourth_win_starts_the_movie) {
    harness_start();
    harness_give_character("Drune");
    enter_game_from_scene("boxes", 87);
    games[game_index].wins = 0;

    // A careless player loses: the Wizard takes every chain handed over.
    seed_rnd(11);
    harness_click(920, 470);   // new round
    harness_settle();
    int wins = games[game_index].wins;
    EXPECT_LT(play_round(false), 13);
    EXPECT_EQ(games[game_index].wins, wins);
    harness_shot("boxes_lost.png");

    // A careful player wins rounds against the Wizard's greedy reply, to mastery.
    master_boxes();
    EXPECT_EQ(games[game_index].wins, 4);
    harness_shot("boxes_won.png");
    EXPECT_EQ(program, "movie");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(boxes_reward_started, 1);
}

TEST(boxes_screen, wizard_takes_a_handed_chain_a_second_a_box_and_the_right_click_leaves) {
    harness_start();
    harness_give_character("Drune");
    enter_game_from_scene("boxes", 87);
    clear_board();
    boxes_state = 1;
    boxes_over = 0;
    for (int c = 1; c <= 3; c++) boxes_h_lines[5][c] = boxes_h_lines[6][c] = 1;
    // Closing the left end hands the Wizard the chain of three, one line a box.
    int t0 = millisecs();
    click_line(2, 5, 1);
    harness_pass();
    EXPECT_EQ(owned(2), 3);
    EXPECT_GE(millisecs() - t0, 3000);
    EXPECT_EQ(boxes_state, 1);
    EXPECT_EQ(pointer_on, 1);
    // Its own line is highlighted until the player draws.
    int highlighted = 0;
    for (auto& row : boxes_h_lines)
        for (int l : row) highlighted += l == 2;
    for (auto& row : boxes_v_lines)
        for (int l : row) highlighted += l == 2;
    EXPECT_EQ(highlighted, 1);
    harness_shot("boxes_chain.png");
    harness_click(500, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 87);
}

}  // namespace
