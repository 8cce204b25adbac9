// The round flow every game shares, played through the lever game nim2d:
// wins and losses recorded, the reward on the frame after a fourth win, the
// new-round rule, and the leave of each kind.
#include <gtest/gtest.h>

#include <initializer_list>

#include "games/game_frame.h"
#include "games/nim2d.h"
#include "harness.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "shell/tables.h"

namespace {

enum action { WIN, LOSS, NEW_ROUND };

// Each test starts with nim2d as the running game and one pass done, so the board is loaded and
// dealt before a test overwrites it by hand.
class game_frame : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        program = "game";
        game_name = "nim2d";
        // The lookup takes no argument, so game_name has to be set before it.
        game_index = game_current_index();
        pointer_on = 1;
        harness_pass();   // load and deal
    }
};

// Lays out a board by hand. The count is taken from the list, so it agrees with the visible pieces
// as long as no slot is named twice. The three flags are cleared so that nothing from the previous
// ending carries over into this one.
void position(std::initializer_list<int> slots, int lever) {
    for (int i = 1; i <= 21; i++) nim2d_slots[i].visible = 0;
    for (int s : slots) nim2d_slots[s].visible = 1;
    nim2d_remaining = int(slots.size());
    nim2d_lever = lever;
    nim2d_taken = nim2d_wizard_busy = nim2d_over = 0;
}

// Plays one ending: the player takes the last piece, the Wizard takes it, or
// the new-round button. Runs passes until the frame that decides it.
void play(action a) {
    if (a == WIN) {
        position({1}, 3);
        nim2d_click("piece1");   // the frame that sees the empty board records the win
        harness_pass();
    } else if (a == LOSS) {
        position({1}, 1);
        // The Wizard's move may take many frames, so passes run until the lever leaves 1; the
        // limit of 200 ends the loop even if it never does.
        for (int i = 0; i < 200 && nim2d_lever == 1; i++) harness_pass();
    } else {
        // Marking the round as over by hand lets the button be pressed without playing a round
        // out.
        nim2d_over = 1;
        nim2d_click("button");
        harness_pass();
    }
}

TEST_F(game_frame, round_flow) {
    // The columns after the action are checked at two moments: wins and state right after the
    // deciding frame, flag and program one frame later. In the fourth-win row, 3 wins and state 2
    // become 4 and 3 while the program is still "game"; the next frame switches to "movie" with
    // the flag at 1. With the flag already at 1, a win on top of 4 gives 1, not 5.
    const struct {
        const char* what;
        int wins, state, flag;
        action a;
        int wins_after, state_after, flag_after;
        const char* program_next;   // after one more frame
    } cases[] = {
        {"first win", 0, 1, 0, WIN, 1, 2, 0, "game"},
        {"loss records nothing", 2, 2, 0, LOSS, 2, 2, 0, "game"},
        {"fourth win: reward on the next frame", 3, 2, 0, WIN, 4, 3, 1, "movie"},
        {"reward already shown: no second one", 4, 3, 1, LOSS, 4, 3, 1, "game"},
        {"fifth win counts from 1, stays mastered", 4, 3, 1, WIN, 1, 3, 1, "game"},
        {"mastered game counts again", 1, 3, 0, WIN, 2, 3, 0, "game"},
        {"new round after the reward", 4, 3, 1, NEW_ROUND, 0, 3, 0, "game"},
        {"new round below 4 keeps the count", 3, 2, 0, NEW_ROUND, 3, 2, 0, "game"},
        {"fourth win again after a new round", 3, 3, 0, WIN, 4, 3, 1, "movie"},
    };
    for (const auto& c : cases) {
        // The rows share one fixture, and a row that ended in "movie" would otherwise leave the
        // next one outside the game.
        program = "game";
        games[game_index].wins = c.wins;
        games[game_index].state = c.state;
        nim2d_reward_started = c.flag;
        play(c.a);
        EXPECT_EQ(games[game_index].wins, c.wins_after) << c.what;
        EXPECT_EQ(games[game_index].state, c.state_after) << c.what;
        EXPECT_EQ(program, "game") << c.what << ": the frame that records a result never leaves";
        harness_pass();
        EXPECT_EQ(program, c.program_next) << c.what;
        EXPECT_EQ(nim2d_reward_started, c.flag_after) << c.what;
        if (program == "movie") {
            EXPECT_EQ(reward_return_program, "game") << c.what;
            EXPECT_EQ(movie_state, 0) << c.what;
        }
    }
}

// The flag is a local variable handed to the rule, so all six games can be tried without their own
// boards. The count drops from 4 to 0 in each of them; the flag tells the two groups apart.
TEST_F(game_frame, new_round_rule_clears_the_flag_only_in_three_games) {
    const struct {
        const char* game;
        int flag_after;
    } cases[] = {{"nim2d", 0}, {"nim3d", 0}, {"cans", 0}, {"senet", 1}, {"chess", 1}, {"links", 1}};
    for (const auto& c : cases) {
        game_name = c.game;
        // The index must follow the name, or the wins would be set and read in another game's
        // entry.
        game_index = game_current_index();
        games[game_index].wins = 4;
        int flag = 1;
        game_new_round(c.game, flag);
        EXPECT_EQ(games[game_index].wins, 0) << c.game;
        EXPECT_EQ(flag, c.flag_after) << c.game;
    }
}

TEST_F(game_frame, leaving_by_kind) {
    const struct {
        const char* game;
        int scene_after;              // -1: not changed
        const char* program_after;    // "": the arrival decides
        int pointer_after;            // the pointer starts hidden
        const char* puzzle_after;     // nullptr: the arrival decides
        int message_kept;
    } cases[] = {
        {"nim2d", 4, "scene", 1, nullptr, 1}, {"nim3d", 2, "scene", 1, nullptr, 1}, {"cans", 38, "scene", 1, nullptr, 1},
        {"bs", 80, "scene", 0, nullptr, 1},   {"fn", -1, "puzzle", 0, "sums", 1},    {"chess", 50, "scene", 1, nullptr, 0},
        {"xox", 62, "scene", 0, nullptr, 1},  {"pawns", 10, "", 0, nullptr, 1},      {"links", 96, "scene", 0, nullptr, 1},
    };
    for (const auto& c : cases) {
        program = "game";
        // Scene 33 is none of the expected arrivals, so finding it afterwards, as the fn row does,
        // shows that the leave did not touch it.
        scene = 33;
        puzzle_name = "";
        message = "thinking";
        pointer_on = 0;
        right_click = 0;
        // Without a right click the leave must report 0; with one it reports 1 and uses the click
        // up, so that it cannot act a second time.
        EXPECT_EQ(game_check_leave(c.game), 0) << c.game;
        right_click = 1;
        EXPECT_EQ(game_check_leave(c.game), 1) << c.game;
        EXPECT_EQ(right_click, 0) << c.game;
        EXPECT_EQ(scene, c.scene_after < 0 ? 33 : c.scene_after) << c.game;
        // "" where the scene walk decides what the arrival opens
        if (*c.program_after) {
            EXPECT_EQ(program, c.program_after) << c.game;
        }
        EXPECT_EQ(pointer_on, c.pointer_after) << c.game;
        if (c.puzzle_after) {
            EXPECT_EQ(puzzle_name, c.puzzle_after) << c.game;
        }
        EXPECT_EQ(message.empty(), !c.message_kept) << c.game;
    }
}

TEST_F(game_frame, clicks_during_the_wizards_turn_are_dropped) {
    position({1, 2, 3, 4, 5}, 1);
    left_click = 1;
    // The board is the same for both calls and only the second argument differs. The click is
    // cleared either way, so one made in the Wizard's turn is not saved up for the player's.
    EXPECT_EQ(game_take_click("nim2d", 1), 0);
    EXPECT_EQ(left_click, 0);
    left_click = 1;
    EXPECT_EQ(game_take_click("nim2d", 0), 1);
    EXPECT_EQ(left_click, 0);
}

}   // namespace
