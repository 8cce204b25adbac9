// The lever games: the Wizards' choices, the deals, the player's turn, the
// Wizard's pace, the lever drag and the Wizard's failure path.
#include <gtest/gtest.h>

#include <initializer_list>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "games/game_frame.h"
#include "games/nim2d.h"
#include "games/nim3d.h"
#include "harness.h"
#include "games_test_util.h"
#include "solve/solve.h"
#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "world/title.h"

namespace {

// Tests both lever games at three depths: the planning functions alone, the click handlers by
// target name, and whole harness passes with mouse clicks and a running clock. The board, lever
// and win count are globals shared by the games and the tests, so a test first calls enter and
// then lays out a known board with nim2d_position or nim3d_position. The lever tells whose turn it
// is: 1 the Wizard's, 3 the player's, 2 neither, as after a deal or a finished round. Wins are
// detected and the Wizard moves during passes, so those outcomes need harness_pass or
// harness_settle after the setup.
class nim : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        seed_rnd(7);
    }
    // Enters a lever game's screen and runs its first frame (load and deal).
    void enter(const std::string& name) {
        program = "game";
        game_name = name;
        // The index is looked up after game_name is set, since the lookup takes no argument.
        // Entering again does not redeal a round in progress, which the right-click test relies
        // on.
        game_index = game_current_index();
        pointer_on = 1;
        harness_pass();
    }
};

// Lays out a board directly, without the turn rules or sounds. The remaining count must equal the
// number of visible slots, as the game keeps both, and the flags of a half-finished turn, drag or
// round are cleared so that nothing carries over from an earlier position.
void nim2d_position(std::initializer_list<int> slots, int lever) {
    for (int i = 1; i <= 21; i++) nim2d_slots[i].visible = 0;
    for (int s : slots) nim2d_slots[s].visible = 1;
    nim2d_remaining = int(slots.size());
    nim2d_lever = lever;
    nim2d_taken = nim2d_wizard_busy = nim2d_over = nim2d_drag = 0;
}

void nim3d_position(int a, int b, int c, int lever) {
    int want[4] = {0, a, b, c};
    for (int i = 1; i <= 21; i++) {
        int heap = nim3d_slots[i].heap;
        // Each heap owns seven consecutive slots: 1 to 7, 8 to 14 and 15 to 21. With heaps of 2, 3
        // and 5, slots 1 to 2, 8 to 10 and 15 to 19 are shown; slot 11 is 3 places after the first
        // slot of heap 2, and 3 < 3 fails.
        int first = (heap - 1) * 7 + 1;
        nim3d_slots[i].visible = i - first < want[heap] ? 1 : 0;
    }
    for (int h = 1; h <= 3; h++) nim3d_heaps[h] = want[h];
    nim3d_lever = lever;
    nim3d_player_heap = nim3d_wizard_busy = nim3d_wizard_taken = nim3d_drag = 0;
}

int centre_x(const rect_type& r) { return (r.x1 + r.x2) / 2; }
int centre_y(const rect_type& r) { return (r.y1 + r.y2) / 2; }

TEST(nim_wizard, nim2d_takes_the_remainder_or_a_random_count) {
    const struct {
        int remaining, plan;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 1}, {6, 2}, {7, 3}, {10, 2}, {21, 1}};
    // The plan leaves a multiple of 4 behind: from 10 it takes 10 % 4 = 2 and leaves 8, from 21 it
    // takes 1 and leaves 20.
    for (const auto& c : cases) EXPECT_EQ(nim2d_plan(c.remaining), c.plan) << c.remaining;
    // On a multiple of 4 the Wizard cannot win by force and takes 1 to 3 at random.
    for (int remaining : {4, 8, 20}) {
        std::set<int> seen;
        // With 200 draws, missing one of three values by chance is practically impossible, so the
        // set comparison also proves that nothing outside 1 to 3 comes up.
        for (int i = 0; i < 200; i++) seen.insert(nim2d_plan(remaining));
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << remaining;
    }
}

TEST(nim_wizard, nim3d_first_winning_move_or_random_from_first_largest_heap) {
    // Winning positions: the first heap, then the smallest count, that makes the nim-sum zero.
    const struct {
        int a, b, c, heap, count;
    } wins[] = {{1, 2, 4, 3, 1}, {3, 5, 7, 1, 1}, {2, 0, 0, 1, 2}, {0, 0, 5, 3, 5},
                {4, 1, 2, 1, 1}, {6, 3, 1, 1, 4}, {1, 4, 6, 3, 1}, {5, 4, 0, 1, 1}};
    // For 1, 4, 6 the nim-sum is 3. Heaps 1 and 2 would have to grow to cancel it (1 to 2, 4 to
    // 7), so the move is 1 from heap 3, which goes from 6 to 5.
    for (const auto& w : wins) {
        int heaps[4] = {0, w.a, w.b, w.c};
        int heap = -1, count = -1;
        nim3d_plan(heaps, heap, count);
        EXPECT_EQ(heap, w.heap) << w.a << " " << w.b << " " << w.c;
        EXPECT_EQ(count, w.count) << w.a << " " << w.b << " " << w.c;
        // Playing the planned move and testing the sum checks the plan independently of the
        // expected heap and count in the table.
        heaps[heap] -= count;
        EXPECT_TRUE(nim3d_sum_is_zero(heaps[1], heaps[2], heaps[3]));
    }
    // Losing positions: the first of the largest heaps, a random 1 to its size.
    const struct {
        // In these rows the nim-sum is already zero, for example 5 ^ 6 ^ 3 = 0. Ties for the
        // largest go to the lower heap number: 0, 7, 7 picks heap 2.
        int a, b, c, heap;
    } losses[] = {{1, 2, 3, 3}, {5, 6, 3, 2}, {7, 6, 1, 1}, {2, 2, 0, 1}, {0, 7, 7, 2}};
    for (const auto& l : losses) {
        int heaps[4] = {0, l.a, l.b, l.c};
        std::set<int> counts;
        for (int i = 0; i < 300; i++) {
            int heap = -1, count = -1;
            nim3d_plan(heaps, heap, count);
            EXPECT_EQ(heap, l.heap) << l.a << " " << l.b << " " << l.c;
            counts.insert(count);
        }
        EXPECT_EQ(*counts.begin(), 1);
        EXPECT_EQ(*counts.rbegin(), heaps[l.heap]);
        // The set is sorted and holds no duplicates, so a smallest value of 1, a largest equal to
        // the heap and a size equal to the heap together mean that every count in between was
        // drawn.
        EXPECT_EQ(int(counts.size()), heaps[l.heap]);
    }
}

TEST_F(nim, deals_follow_the_rules) {
    enter("nim2d");
    games[game_index].wins = 0;
    std::set<int> sizes;
    // Many deals are needed because the checks below expect both ends of the range, 4 and 7, to
    // have come up at least once.
    for (int i = 0; i < 300; i++) {
        nim2d_reset();
        int on = 0;
        for (int s = 1; s <= 21; s++) on += nim2d_slots[s].visible;
        EXPECT_EQ(on, nim2d_remaining);
        sizes.insert(nim2d_remaining);
    }
    EXPECT_EQ(*sizes.begin(), 4);
    EXPECT_EQ(*sizes.rbegin(), 7);   // before the first win
    games[game_index].wins = 4;      // after a reward: the full range, and the count starts again
    nim2d_reward_started = 1;
    nim2d_reset();
    EXPECT_EQ(games[game_index].wins, 0);
    EXPECT_EQ(nim2d_reward_started, 0);
    sizes.clear();
    // Any win count above zero that is short of the reward opens the wide range; 2 also keeps the
    // reset from clearing the count, as it does at 4.
    games[game_index].wins = 2;
    for (int i = 0; i < 600; i++) {
        nim2d_reset();
        sizes.insert(nim2d_remaining);
    }
    EXPECT_EQ(*sizes.rbegin(), 21);
    EXPECT_EQ(nim2d_lever, 2);

    enter("nim3d");
    for (int i = 0; i < 300; i++) {
        nim3d_reset();
        const int* h = nim3d_heaps;
        EXPECT_TRUE(h[1] > 0 && h[2] > 0 && h[3] > 0);
        // Heaps must differ from one another as well as hold something, so a deal such as 3, 3, 5
        // is not allowed.
        EXPECT_TRUE(h[1] != h[2] && h[2] != h[3] && h[3] != h[1]);
        int count[4] = {0, 0, 0, 0};
        for (int s = 1; s <= 21; s++)
            if (nim3d_slots[s].visible) count[nim3d_slots[s].heap]++;
        EXPECT_EQ(count[1], h[1]);
        EXPECT_EQ(count[2], h[2]);
        EXPECT_EQ(count[3], h[3]);
    }
}

TEST_F(nim, nim2d_player_turn) {
    enter("nim2d");
    // A piece outside the player's turn is refused.
    nim2d_position({1, 2, 3, 4}, 2);
    nim2d_click("piece1");
    EXPECT_EQ(nim2d_slots[1].visible, 1);
    // Ending the turn before taking anything is refused.
    nim2d_position({1, 2, 3, 4}, 3);
    nim2d_click("handle3");
    EXPECT_EQ(nim2d_lever, 3);
    // An empty slot does nothing.
    nim2d_click("piece9");
    EXPECT_EQ(nim2d_remaining, 4);
    // The third piece passes the turn while pieces remain.
    nim2d_click("piece1");
    nim2d_click("piece2");
    // Two pieces do not end the turn by themselves; the player may still take a third or pull the
    // lever.
    EXPECT_EQ(nim2d_lever, 3);
    nim2d_click("piece3");
    EXPECT_EQ(nim2d_lever, 1);
    // One of the four pieces is left, so the turn goes to the Wizard instead of ending the round.
    EXPECT_EQ(nim2d_remaining, 1);
    // The lever ends a turn of one piece.
    nim2d_position({1, 2, 3, 4}, 3);
    nim2d_click("piece4");
    nim2d_click("handle3");
    EXPECT_EQ(nim2d_lever, 1);
}

TEST_F(nim, nim2d_last_piece_as_the_third_wins_without_passing_the_turn) {
    enter("nim2d");
    int wins = games[game_index].wins;
    nim2d_position({1, 2, 3}, 3);
    nim2d_click("piece1");
    nim2d_click("piece2");
    // The last piece is taken with a real click followed by passes, because the win is recorded by
    // the game's frame and not by nim2d_click alone.
    harness_click(centre_x(nim2d_slots[3]), centre_y(nim2d_slots[3]));
    harness_settle();
    EXPECT_EQ(nim2d_remaining, 0);
    // An emptied board puts the lever at 2. Position 1 would hand the Wizard a turn with nothing
    // to take.
    EXPECT_EQ(nim2d_lever, 2);
    EXPECT_EQ(nim2d_over, 1);
    EXPECT_EQ(games[game_index].wins, wins + 1);
    // Once the round is over only the new-round button acts.
    nim2d_click("handle2to3");
    EXPECT_EQ(nim2d_lever, 2);
    nim2d_click("button");
    EXPECT_EQ(nim2d_over, 0);
    EXPECT_GE(nim2d_remaining, 4);
}

TEST_F(nim, nim3d_player_turn) {
    enter("nim3d");
    nim3d_position(2, 3, 5, 3);
    nim3d_click("piece1");                      // heap 1
    EXPECT_EQ(nim3d_heaps[1], 1);
    // Slot 8 is the first of heap 2. Once a piece has left heap 1, the turn is bound to that heap
    // until it ends.
    nim3d_click("piece8");                      // a second heap is refused
    EXPECT_EQ(nim3d_heaps[2], 3);
    EXPECT_EQ(nim3d_lever, 3);
    nim3d_click("piece2");                      // the heap is empty: the Wizard's turn
    EXPECT_EQ(nim3d_heaps[1], 0);
    EXPECT_EQ(nim3d_lever, 1);

    nim3d_position(2, 3, 5, 3);
    nim3d_click("handle3");                     // nothing taken yet
    EXPECT_EQ(nim3d_lever, 3);
    nim3d_click("piece15");
    nim3d_click("handle3");
    EXPECT_EQ(nim3d_lever, 1);
    // Slot 15 is the first of heap 3, so one piece brings that heap from 5 to 4; the lever could
    // end the turn because something had been taken.
    EXPECT_EQ(nim3d_heaps[3], 4);
}

TEST_F(nim, nim3d_last_heap_emptied_is_a_win) {
    enter("nim3d");
    int wins = games[game_index].wins;
    nim3d_position(0, 0, 2, 3);
    nim3d_click("piece15");
    // Slots 15 and 16 are the whole of heap 3 here. The second goes by a screen click so that the
    // following passes can notice the empty board and count the win.
    harness_click(centre_x(nim3d_slots[16]), centre_y(nim3d_slots[16]));
    harness_settle();
    EXPECT_TRUE(nim3d_all_heaps_empty());
    EXPECT_EQ(nim3d_lever, 2);
    EXPECT_EQ(games[game_index].wins, wins + 1);
}

TEST_F(nim, wizard_takes_one_piece_per_second_with_the_pointer_hidden) {
    enter("nim2d");
    nim2d_position({1, 2, 3, 4, 5, 6}, 1);   // 6 pieces: the Wizard takes 2
    int t0 = millisecs();
    int first_gone = -1;
    for (int i = 0; i < 200 && nim2d_lever == 1; i++) {
        harness_pass();
        // The lever is read again after the pass, since the pass that takes the final piece also
        // hands over the turn. The pointer is expected back one pass later.
        if (nim2d_lever == 1) {
            EXPECT_EQ(pointer_on, 0);
        }
        if (first_gone < 0 && nim2d_remaining < 6) first_gone = millisecs() - t0;
    }
    EXPECT_GT(first_gone, 1000);
    // The piece goes on the first pass after a full second, so the time falls a little beyond 1000
    // ms; the upper bound leaves room for the length of a pass.
    EXPECT_LT(first_gone, 1100);
    EXPECT_EQ(nim2d_remaining, 4);
    EXPECT_EQ(nim2d_lever, 3);
    EXPECT_EQ(nim2d_taken, 0);
    harness_pass();
    EXPECT_EQ(pointer_on, 1);

    // The Wizard that takes the last piece wins: nothing recorded.
    int wins = games[game_index].wins;
    nim2d_position({1, 2}, 1);
    // Both pieces go in one turn, a second apart, so the passes must cover more than two seconds
    // before the board is empty.
    harness_pass(150);
    EXPECT_EQ(nim2d_remaining, 0);
    EXPECT_EQ(nim2d_lever, 2);
    EXPECT_EQ(nim2d_over, 1);
    EXPECT_EQ(games[game_index].wins, wins);

    enter("nim3d");
    nim3d_position(1, 2, 4, 1);   // the Wizard's move: 1 from heap 3
    harness_pass(100);
    EXPECT_EQ(nim3d_heaps[1], 1);
    EXPECT_EQ(nim3d_heaps[2], 2);
    EXPECT_EQ(nim3d_heaps[3], 3);
    EXPECT_EQ(nim3d_lever, 3);
}

TEST_F(nim, a_right_click_during_the_wizards_turn_leaves_and_the_turn_resumes) {
    enter("nim2d");
    nim2d_position({1, 2, 3, 4, 5, 6, 7}, 1);
    harness_pass(60);                              // one piece taken, a second to come
    ASSERT_EQ(nim2d_remaining, 6);
    harness_click(500, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 4);
    // The Wizard's turn hides the pointer, so leaving in the middle of it has to bring the pointer
    // back for the scene.
    EXPECT_EQ(pointer_on, 1);
    EXPECT_EQ(nim2d_wizard_busy, 1);
    enter("nim2d");
    harness_pass(100);
    // Seven pieces call for a move of 3. One went before leaving and two go after coming back,
    // which leaves 4 and the lever with the player.
    EXPECT_EQ(nim2d_remaining, 4);
    EXPECT_EQ(nim2d_lever, 3);
}

TEST_F(nim, lever_drag_is_decided_in_later_passes) {
    const struct {
        const char* game;
        // The horizontal distance in pixels from the press. A pull must exceed 10 to count: 11
        // moves the lever, while exactly 10 either way leaves it at 2.
        int move_by;
        int lever_after;
    } cases[] = {
        {"nim2d", -11, 1}, {"nim2d", 11, 3}, {"nim2d", 10, 2}, {"nim2d", -10, 2},
        {"nim3d", -30, 1}, {"nim3d", 25, 3}, {"nim3d", 0, 2},
    };
    for (const auto& c : cases) {
        std::string g = c.game;
        enter(g);
        const rect_type& lever = g == "nim2d" ? nim2d_levers[2] : nim3d_levers[2];
        // A reference to the live global, so each later check reads the lever as the passes have
        // left it.
        int& pos = g == "nim2d" ? nim2d_lever : nim3d_lever;
        if (g == "nim2d") nim2d_reset(); else nim3d_reset();
        int x = centre_x(lever), y = centre_y(lever);
        // The press returns at once: the passes go on while the mouse stands still.
        harness_click(x, y);
        harness_settle();
        harness_pass(5);
        EXPECT_EQ(pos, 2) << g;
        EXPECT_EQ(g == "nim2d" ? nim2d_drag : nim3d_drag, 1) << g;
        // The 40 pixels downwards are there to show that vertical movement does not count: with a
        // horizontal offset of 0 the lever stays put.
        harness_move(x + c.move_by, y + 40);
        harness_settle();
        EXPECT_EQ(pos, c.lever_after) << g << " by " << c.move_by;
    }
}

TEST_F(nim, lever_drag_ends_on_leaving) {
    enter("nim2d");
    nim2d_reset();
    int x = centre_x(nim2d_levers[2]), y = centre_y(nim2d_levers[2]);
    harness_click(x, y);
    harness_settle();
    ASSERT_EQ(nim2d_drag, 1);
    harness_click(x, y, 2);   // leave without moving
    harness_settle();
    EXPECT_EQ(nim2d_drag, 0);
    enter("nim2d");
    // A drag that survived the exit could take this movie of the mouse for a pull and shift the
    // lever, although no button was pressed since coming back.
    harness_move(100, 700);
    harness_settle();
    EXPECT_EQ(nim2d_lever, 2);
}

TEST_F(nim, screen_shows_the_pieces_the_lever_and_the_coins) {
    const struct {
        const char* game;
        // The empty slot must be one that the position below leaves out. In nim3d, heap 2 holds 4
        // pieces in slots 8 to 11, so 12 is its first empty one.
        int piece, empty_slot;
        int lever_x, lever_y;   // the ball of lever 3
        const char* shot;
    } cases[] = {{"nim2d", 1, 13, 984, 390, "nim2d.png"}, {"nim3d", 1, 12, 1002, 423, "nim3d.png"}};
    for (const auto& c : cases) {
        std::string g = c.game;
        enter(g);
        games[game_index].wins = 2;
        rect_type* slots = g == "nim2d" ? nim2d_slots : nim3d_slots;
        rect_type* coins = g == "nim2d" ? nim2d_coins : nim3d_coins;
        if (g == "nim2d") nim2d_position({1, 2, 3, 4, 5, 6, 7, 8}, 3); else nim3d_position(3, 4, 6, 3);
        harness_move(600, 700);
        harness_settle();
        harness_shot(c.shot);
        pixmap* full = load_pixmap("images/" + g + "/pieces.png");
        pixmap* empty = load_pixmap("images/" + g + "/empty.png");
        ASSERT_NE(full, nullptr);
        ASSERT_NE(empty, nullptr);
        // Drops the top byte, so the comparisons look at colour alone.
        auto rgb = [](uint32_t p) { return p & 0xFFFFFF; };
        int px = centre_x(slots[c.piece]), py = centre_y(slots[c.piece]);
        EXPECT_EQ(rgb(harness_pixel(px, py)), rgb(read_pixel(full, px, py))) << g;
        // Guards the check above: if the full and the empty picture had the same colour here, a
        // match would not show that the piece was drawn.
        EXPECT_NE(rgb(read_pixel(full, px, py)), rgb(read_pixel(empty, px, py))) << g;
        int ex = centre_x(slots[c.empty_slot]), ey = centre_y(slots[c.empty_slot]);
        EXPECT_EQ(rgb(harness_pixel(ex, ey)), rgb(read_pixel(empty, ex, ey))) << g;
        EXPECT_NE(rgb(harness_pixel(c.lever_x, c.lever_y)), rgb(read_pixel(empty, c.lever_x, c.lever_y))) << g;
        // The pointer at (600, 700) is drawn masked after the game's first
        // frame: the board shows through beside the arrow.
        EXPECT_EQ(rgb(harness_pixel(628, 728)), rgb(read_pixel(empty, 628, 728))) << g;
        // Two wins: coins 1 and 2 shown, 3 not.
        for (int i = 1; i <= 3; i++) {
            int cx = coins[i].x1 + 9, cy = coins[i].y1 + 9;
            if (i <= 2) EXPECT_NE(rgb(harness_pixel(cx, cy)), rgb(read_pixel(empty, cx, cy))) << g << i;
            else EXPECT_EQ(rgb(harness_pixel(cx, cy)), rgb(read_pixel(empty, cx, cy))) << g << i;
        }
        free_pixmap(full);
        free_pixmap(empty);
    }
}

TEST_F(nim, nim2d_played_to_four_wins_plays_its_movie_and_returns) {
    // From its scene: with the hexagon2 puzzle solved, scene 4 shows the game's hotspot.
    for (int i = 1; i < max_puzzles; i++)
        if (puzzles[i].name == "hexagon2") puzzles[i].solved = 1;
    program = "scene";
    go_to_scene(4);
    pointer_on = 1;
    harness_pass();
    harness_click(1000, 290);
    harness_settle();
    ASSERT_EQ(program, "game");
    ASSERT_EQ(game_name, "nim2d");
    ASSERT_NE(nim2d_empty_img, nullptr);
    master_nim2d();
    EXPECT_EQ(program, "movie");
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(games[game_index].state, 3);
    long presents = flip_count();
    harness_pass(30);
    // The count was taken before the 30 passes, so it must have grown by more than one flip per
    // pass.
    EXPECT_GT(flip_count(), presents + 30);   // the movie presents its frames
    harness_shot("nim2d_movie.png");
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    // Back in the game: wins still 4 and no second reward until a new round.
    harness_pass(3);
    // Four wins are what started the movie, so the game must remember that the reward was given,
    // or these passes would start it again.
    EXPECT_EQ(program, "game");
    EXPECT_EQ(games[game_index].wins, 4);
    harness_click(836, 531);
    harness_settle();
    // Starting a new round is what clears both the four wins and the reward mark, making a second
    // reward possible.
    EXPECT_EQ(games[game_index].wins, 0);
    EXPECT_EQ(nim2d_reward_started, 0);
}

TEST_F(nim, nim3d_played_from_scene_2_to_four_wins_plays_its_movie_and_returns) {
    // Comes in through the scene instead of enter, so the way from the scene into the game is
    // covered too.
    enter_game_from_scene("nim3d", 2);
    ASSERT_NE(nim3d_empty_img, nullptr);
    master_nim3d();
    EXPECT_EQ(program, "movie");
    EXPECT_EQ(games[game_index].wins, 4);
    EXPECT_EQ(games[game_index].state, 3);
    harness_pass(5);
    harness_click(500, 400, 2);
    harness_settle();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "nim3d");
    harness_pass(3);
    EXPECT_EQ(program, "game");
}

TEST_F(nim, a_click_on_the_corner_icon_opens_the_menu_and_leaves_the_game_alone) {
    enter("nim2d");
    // One piece on the player's turn makes a leak obvious: had the click reached the board, it
    // would have taken the piece and emptied it.
    nim2d_position({19}, 3);
    // The icon placed over a piece: the click goes to the icon.
    player_icon.img = load_picture("images/icons/small/Drune.png", PIC_MASKED | PIC_FILTERED);
    ASSERT_NE(player_icon.img, nullptr);
    int cx = centre_x(nim2d_slots[19]), cy = centre_y(nim2d_slots[19]);
    player_icon.x1 = cx - picture_width(player_icon.img) / 2;
    player_icon.y1 = cy - picture_height(player_icon.img) / 2;
    // The far corner is derived from the picture's size, so the icon's rectangle covers what is
    // drawn and has its centre on the piece.
    player_icon.x2 = player_icon.x1 + picture_width(player_icon.img);
    player_icon.y2 = player_icon.y1 + picture_height(player_icon.img);
    harness_click(cx, cy);
    harness_settle();
    EXPECT_EQ(program, "menu");
    EXPECT_EQ(nim2d_slots[19].visible, 1);
    EXPECT_EQ(nim2d_remaining, 1);
}

TEST_F(nim, wizard_without_a_piece_to_take_stops_the_program) {
    const struct {
        const char* game;
        const char* text;
    } cases[] = {{"nim2d", "failure in nim2d_move()"}, {"nim3d", "failure in nim3d_move()"}};
    for (const auto& c : cases) {
        enter(c.game);
        std::string g = c.game;
        if (g == "nim2d") {
            nim2d_position({}, 1);
            nim2d_remaining = 1;   // the count says a piece is left, the board has none
        } else {
            nim3d_position(0, 0, 0, 1);
            // The same mismatch for nim3d: heap 2 counts one piece while none of its slots is
            // visible, so the planned move finds nothing to take.
            nim3d_heaps[2] = 1;
        }
        int code = -1;
        testing::internal::CaptureStderr();
        try {
            for (int i = 0; i < 100; i++) {
                // The Wizard waits a second before a piece, and 100 steps of 20 ms give two,
                // enough to reach the failing move. The loop ends early through the exception.
                platform_advance_clock(20);
                if (g == "nim2d") nim2d_move(); else nim3d_move();
            }
        } catch (const program_ended& e) {
            code = e.code;
        }
        // The capture is closed outside the try block, so it ends whether or not the exception
        // came.
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, fatal_exit_code) << g;
        EXPECT_NE(said.find(c.text), std::string::npos) << said;
    }
}

// The sounds of the lever games, heard through a backend that notes the name
// of every sound played.
std::map<sound*, std::string> sound_names;
std::vector<std::string> heard;
sound_backend_type real_sounds;

// Loads through the real backend and files the sound under its bare name: the part after the last
// slash, up to the first dot. A path ending in "/ping.wav" gives "ping".
sound* noting_load(const std::string& path, int loop) {
    sound* s = real_sounds.load(path, loop);
    std::string name = path.substr(path.rfind('/') + 1);
    sound_names[s] = name.substr(0, name.find('.'));
    return s;
}
// Notes the name before passing the call on, so heard keeps the order in which sounds were
// started.
int noting_play(sound* s) {
    heard.push_back(sound_names[s]);
    return real_sounds.play(s);
}

TEST_F(nim, refused_actions_beep_and_the_lever_sounds_its_way) {
    real_sounds = sound_backend;
    sound_reset();
    // Names are recorded on loading, so both hooks must be in place before a game is entered and
    // its sounds are played.
    sound_backend.load = noting_load;
    sound_backend.play = noting_play;
    option_sound = 1;
    using list = std::vector<std::string>;
    const struct {
        const char* what;
        const char* game;
        std::function<void()> act;
        // The expected names in playing order. Moving the lever towards 1 gives "lever_fd" and
        // towards 3 "lever_bk", so a player's win reads "ping", "lever_fd", "magic" and a Wizard's
        // win ends with "lever_bk", "cello".
        list sounds;
    } cases[] = {
        {"a piece outside the player's turn", "nim2d", [] { nim2d_position({1, 2, 3, 4}, 2); nim2d_click("piece1"); },
         {"beep"}},
        {"ending a turn before taking", "nim2d", [] { nim2d_position({1, 2, 3, 4}, 3); nim2d_click("handle3"); },
         {"beep"}},
        {"the third piece passes the turn", "nim2d",
         [] { nim2d_position({1, 2, 3, 4}, 3); nim2d_taken = 2; nim2d_click("piece1"); }, {"ping", "lever_fd"}},
        {"the lever ends the turn", "nim2d",
         [] { nim2d_position({1, 2, 3, 4}, 3); nim2d_taken = 1; nim2d_click("handle3"); }, {"lever_fd"}},
        {"the Wizard starts", "nim2d", [] { nim2d_position({1, 2, 3, 4}, 2); nim2d_click("handle2to1"); },
         {"lever_fd"}},
        {"the player starts", "nim2d", [] { nim2d_position({1, 2, 3, 4}, 2); nim2d_click("handle2to3"); },
         {"lever_bk"}},
        {"new round", "nim2d", [] { nim2d_click("button"); }, {"click"}},
        {"the player takes the last piece", "nim2d",
         [] { nim2d_position({1}, 3); nim2d_click("piece1"); harness_pass(); }, {"ping", "lever_fd", "magic"}},
        {"the Wizard ends its turn", "nim2d", [] { nim2d_position({1, 2, 3, 4, 5}, 1); harness_pass(100); },
         {"ping", "lever_bk"}},
        {"the Wizard takes the last piece", "nim2d", [] { nim2d_position({1}, 1); harness_pass(100); },
         {"ping", "lever_bk", "cello"}},
        {"a second heap", "nim3d", [] { nim3d_position(2, 3, 5, 3); nim3d_click("piece1"); nim3d_click("piece8"); },
         {"ping", "beep"}},
        {"a heap emptied while others remain", "nim3d", [] { nim3d_position(1, 3, 5, 3); nim3d_click("piece1"); },
         {"ping", "lever_fd"}},
        {"ending a turn before taking", "nim3d", [] { nim3d_position(1, 3, 5, 3); nim3d_click("handle3"); },
         {"beep"}},
        {"the player empties the board", "nim3d",
         [] { nim3d_position(0, 0, 1, 3); nim3d_click("piece15"); harness_pass(); }, {"ping", "lever_fd", "magic"}},
        {"the Wizard empties the board", "nim3d", [] { nim3d_position(0, 2, 0, 1); harness_pass(150); },
         {"ping", "ping", "lever_bk", "cello"}},
    };
    for (const auto& c : cases) {
        enter(c.game);
        // Cleared after entering, so sounds played by the first frame are not counted against the
        // action.
        heard.clear();
        c.act();
        EXPECT_EQ(heard, c.sounds) << c.game << ": " << c.what;
    }
    sound_reset();
    // The backend is a global, so it has to be put back or later tests would keep going through
    // the noting hooks. A failed EXPECT does not return early, so this line is still reached.
    sound_backend = real_sounds;
}

}   // namespace
