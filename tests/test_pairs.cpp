#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "puzzle_walk.h"
#include "puzzles/pairs.h"
#include "solve/solve.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "shell/tables.h"
#include "world/puzzle_book.h"
#include "world/scene_walk.h"

namespace {

// The puzzle's screen run directly, with a deck laid out by the test: place
// p holds the value deck[p - 1].
struct pairs_board : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("Zelby");
        program = "puzzle";
        puzzle_name = "pairs";
        return_program = "scene";
        pairs_frame();   // loads and deals
        ASSERT_NE(pairs_first_img(), nullptr);
    }
    void deal(const std::vector<int>& deck) {
        for (int p = 1; p <= 16; p++) pairs_deck[p] = uint8_t(deck[p - 1]);
        pairs_first = pairs_second = 0;
        pairs_state = 1;
        pairs_clicks = 0;
    }
    // A left click at a place's card as the frame takes it.
    void click_place(int p) { click_at(pairs_card_x(p) + 100, pairs_card_y(p) + 60); }
    void click_at(int x, int y) {
        mouse_x = x;
        mouse_y = y;
        left_click = 1;
        pairs_frame();
    }
    // Lets a shown match go by its time.
    void wait_out_the_match() {
        platform_advance_clock(2001);
        pairs_frame();
    }
};

// Pairs side by side: places 2k - 1 and 2k hold a matching pair.
const std::vector<int> in_order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

}  // namespace

TEST_F(pairs_board, click_sequences_turn_cards_show_matches_and_count) {
    struct step {
        int place;
        int first, second, state;    // after the click
    };
    struct sequence_case {
        const char* what;
        std::vector<step> steps;
        int clicks;
    };
    const sequence_case cases[] = {
        {"a match is shown", {{1, 1, 0, 1}, {2, 1, 2, 2}}, 2},
        {"no match: both stay up", {{1, 1, 0, 1}, {3, 1, 3, 1}}, 2},
        // With 1 and 3 up, 2 matches the older card only: no match, 1 turns down.
        {"a third card is compared with the newer one", {{1, 1, 0, 1}, {3, 1, 3, 1}, {2, 3, 2, 1}}, 3},
        {"a third card matching the newer", {{1, 1, 0, 1}, {3, 1, 3, 1}, {4, 3, 4, 2}}, 3},
        {"an up card beeps and counts", {{1, 1, 0, 1}, {1, 1, 0, 1}}, 2},
    };
    for (const sequence_case& sc : cases) {
        SCOPED_TRACE(sc.what);
        deal(in_order);
        for (const step& s : sc.steps) {
            click_place(s.place);
            EXPECT_EQ(pairs_first, s.first);
            EXPECT_EQ(pairs_second, s.second);
            EXPECT_EQ(pairs_state, s.state);
        }
        EXPECT_EQ(pairs_clicks, sc.clicks);
    }
}

TEST_F(pairs_board, a_click_where_a_card_has_gone_counts_and_stays_for_the_icon) {
    deal(in_order);
    pairs_deck[16] = 0;
    click_place(16);
    EXPECT_EQ(pairs_clicks, 1);
    EXPECT_EQ(pairs_first, 0);
    EXPECT_EQ(left_click, 1);
}

TEST_F(pairs_board, a_click_during_the_showing_takes_the_pair_away_and_counts_as_a_card_click) {
    deal(in_order);
    click_place(1);
    click_place(2);
    ASSERT_EQ(pairs_state, 2);
    platform_advance_clock(500);
    pairs_frame();
    ASSERT_EQ(pairs_state, 2);   // still shown
    click_place(5);
    EXPECT_EQ(pairs_deck[1], 0);
    EXPECT_EQ(pairs_deck[2], 0);
    EXPECT_EQ(pairs_state, 1);
    EXPECT_EQ(pairs_first, 5);
    EXPECT_EQ(pairs_clicks, 3);
    // The same on a place just emptied: it beeps, counts, turns nothing.
    click_place(6);
    ASSERT_EQ(pairs_state, 2);
    click_place(5);
    EXPECT_EQ(pairs_first, 0);
    EXPECT_EQ(pairs_clicks, 5);
}

TEST_F(pairs_board, restart_deals_again_uncounted_and_an_up_place_stays_up) {
    deal(in_order);
    click_place(7);
    click_place(8);
    pairs_frame();
    ASSERT_EQ(pairs_clicks, 2);
    wait_out_the_match();
    click_place(11);
    ASSERT_EQ(pairs_first, 11);
    // "restart" sits centred on x = 512 at y = 553, over the cards of row 3.
    int b = 0;
    while (b < button_count && !(buttons[b].program == "pairs" && buttons[b].name == "restart")) b++;
    ASSERT_LT(b, button_count);
    click_at((buttons[b].x1 + buttons[b].x2) / 2, (buttons[b].y1 + buttons[b].y2) / 2);
    EXPECT_EQ(pairs_clicks, 0);
    EXPECT_EQ(left_click, 0);
    EXPECT_EQ(pairs_first, 11);   // the card dealt there now shows face up
    std::vector<int> seen(17, 0);
    for (int p = 1; p <= 16; p++) seen[pairs_deck[p]]++;
    for (int v = 1; v <= 16; v++) EXPECT_EQ(seen[v], 1) << "value " << v;
}

TEST_F(pairs_board, twenty_nine_clicks_still_solve_the_thirtieth_fails) {
    struct limit_case {
        int wasted;   // clicks on an up card before the game
        int solved;
    };
    for (limit_case lc : {limit_case{0, 1}, limit_case{13, 1}, limit_case{14, 0}}) {
        SCOPED_TRACE(testing::Message() << lc.wasted << " wasted clicks");
        puzzles[puzzle_current_index()].solved = 0;
        puzzle_clear_finale("pairs");
        program = "puzzle";
        deal(in_order);
        click_place(1);
        for (int i = 0; i < lc.wasted; i++) click_place(1);
        click_place(2);
        for (int k = 2; k <= 8; k++) {
            wait_out_the_match();
            click_place(2 * k - 1);
            click_place(2 * k);
        }
        ASSERT_EQ(pairs_clicks, 16 + lc.wasted);
        wait_out_the_match();
        EXPECT_EQ(pairs_all_gone(), 1);
        EXPECT_EQ(puzzle_is_solved("pairs"), lc.solved);
        EXPECT_EQ(program, lc.solved ? "scene" : "puzzle");
        if (!lc.solved) {
            EXPECT_EQ(pairs_state, 3);
            pairs_frame();
            EXPECT_EQ(message, "Sorry, 30 is too many clicks.");
        }
    }
}

TEST_F(pairs_board, faces_are_the_top_left_of_each_scene_at_a_quarter) {
    // Values 2k - 1 and 2k show the same picture; the picture of value 1 is
    // scene 80 scaled down, so its corner matches the scene's own corner.
    deal(in_order);
    click_place(1);
    pairs_frame();
    pixmap* scene80 = load_pixmap("scene/80.jpg");
    ASSERT_NE(scene80, nullptr);
    flip(0);
    uint32_t drawn = front_pixel(pairs_card_x(1) + 20, pairs_card_y(1) + 20);
    uint32_t source = read_pixel(scene80, 80 + 2, 80 + 2);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((drawn >> shift) & 255), int((source >> shift) & 255), 40);
    free_pixmap(scene80);
}

// ---------------------------------------------------------------- the screen entered from the walk

namespace {

struct pairs_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("Mivvel");
        program = "scene";
        harness_pass();
    }
    static int place_of(int value) {
        for (int p = 1; p <= 16; p++)
            if (pairs_deck[p] == value) return p;
        return 0;
    }
    // Clicks low on the card, clear of the corner icon.
    static void click_card(int p) {
        harness_click(pairs_card_x(p) + 190, pairs_card_y(p) + 150);
        harness_settle();
    }
};

}  // namespace

TEST_F(pairs_screen, scene_38_opens_it_a_perfect_game_reveals_the_scene) {
    walk_into_puzzle(38, "pairs");
    harness_pass();
    ASSERT_NE(pairs_first_img(), nullptr);
    harness_shot("pairs_backs.png");
    // Each back carries the player's picture in its middle.
    uint32_t back = harness_pixel(pairs_card_x(1) + 20, pairs_card_y(1) + 20);
    uint32_t middle = harness_pixel(pairs_card_x(1) + 127, pairs_card_y(1) + 95);
    EXPECT_NE(middle & 0xffffff, harness_pixel(pairs_card_x(1) + 127 - 55, pairs_card_y(1) + 95) & 0xffffff);
    EXPECT_NE(middle & 0xffffff, back & 0xffffff);
    // The backs carry the player's picture; a turned card shows its scene.
    click_card(place_of(1));
    harness_pass();
    harness_shot("pairs_one_up.png");
    solve_pairs();   // on from the one card up, a perfect game
    EXPECT_EQ(pairs_clicks, 16);
    EXPECT_EQ(puzzle_is_solved("pairs"), 1);
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 38);
    harness_pass();
    pixmap* want = load_pixmap("scene/38.jpg");
    uint32_t got = harness_pixel(512, 300) & 0xffffff, expect = read_pixel(want, 512, 300) & 0xffffff;
    free_pixmap(want);
    EXPECT_EQ(got, expect) << "the walk shows scene 38 again";
    // Solved, scene 38 no longer opens it.
    program = "scene";
    go_to_scene(38);
    EXPECT_EQ(program, "scene");
}

TEST_F(pairs_screen, a_deal_that_can_no_longer_keep_the_count_is_dealt_again_and_solved) {
    walk_into_puzzle(38, "pairs");
    harness_pass();
    for (int i = 0; i < 15; i++) click_card(1);   // an up card beeps and counts
    ASSERT_EQ(pairs_clicks, 15);
    solve_pairs();
    EXPECT_LE(pairs_clicks, 17);   // counted from the new deal
    EXPECT_EQ(puzzle_is_solved("pairs"), 1);
    EXPECT_EQ(program, "scene");
}

TEST_F(pairs_screen, from_the_book_it_deals_again_and_leaves_to_39_or_to_37_once_the_cubes_are_solved) {
    for (int cubes_solved : {0, 1}) {
        SCOPED_TRACE(cubes_solved);
        puzzles[puzzle_row_of("cubes")].solved = cubes_solved;
        puzzles[puzzle_row_of("pairs")].found = 1;
        program = "puzzle_book";
        harness_pass();
        harness_click(puzzle_book_cell_x(8) + 100, puzzle_book_cell_y(8) + 100);
        harness_settle();
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "pairs");
        EXPECT_EQ(pairs_clicks, 0);
        click_card(1);
        EXPECT_EQ(pairs_clicks, 1);
        harness_click(500, 100, 2);
        harness_settle();
        EXPECT_EQ(program, "scene");
        EXPECT_EQ(scene, cubes_solved ? 37 : 39);
    }
}
