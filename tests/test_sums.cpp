/*
 * Tests the sums puzzle through direct rule calls, harness clicks on its screen, and a drive
 * script that resumes a saved game. The rule tests write the shared slot, target, message and
 * mouse globals, call a rule and read the same globals back. A row has seven slots, digits at even
 * places and operators at odd ones, and a slot holds a state from 0 to 7 where odd states show a
 * symbol and even ones are empty. The screen tests need a started harness and a character first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drive_util.h"
#include "harness.h"
#include "puzzles/sums.h"
#include "solve/solve.h"
#include "solve/sums.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "world/scene_walk.h"

namespace {

// The slot states for an expression such as "1-3+4/2".
void set_expression(const std::string& e) {
    // A symbol's index i in this string gives state 2i + 1 and a digit d gives 2d - 1, so
    // "1-3+4/2" becomes 1, 3, 5, 1, 7, 7, 3. The text must have seven characters, with digits 1 to
    // 4 at the even places.
    const std::string ops = "+-x/";
    for (int k = 0; k < 7; k++) {
        char ch = e[k];
        sums_slots[k] = k % 2 == 0 ? 2 * (ch - '0') - 1 : 2 * int(ops.find(ch)) + 1;
    }
}

void all_dark() {
    // The lights and the flag text hold the same targets separately, so both have to be reset.
    for (img_type& t : sums_targets) t.visible = 0;
    sums_found = "00000000";
    sums_clear();
}

int slot_centre_x(int k) { return sums_slots_x0 + (sums_slot_rects[k][0] + sums_slot_rects[k][2]) / 2; }
int slot_centre_y(int k) { return sums_slots_y0 + (sums_slot_rects[k][1] + sums_slot_rects[k][3]) / 2; }

}  // namespace

TEST(sums_rules, try_lights_whole_results_and_shows_the_others) {
    struct try_case {
        const char* expression;
        int target;            // -1: none lit
        const char* message;
    };
    // Multiplication and division go before addition and subtraction, and target t stands for the
    // result t: "1-3+4/2" is 1 - 3 + 2 = 0 and lights target 0. The other results become text with
    // at most two decimals: 4 / 3 x 2 - 1 is 1.666..., shown as "1.66", where rounding would give
    // "1.67".
    const try_case cases[] = {
        {"1-3+4/2", 0, ""}, {"1x2+3-4", 1, ""}, {"1+3-4/2", 2, ""}, {"1+2x3-4", 3, ""},
        {"3-1+4/2", 4, ""}, {"1x3-2+4", 5, ""}, {"1+2x4-3", 6, ""}, {"1+3x4/2", 7, ""},
        {"4x3+2-1", -1, "13"},
        {"1-4x3+2", -1, "-9"},
        {"2/3+1-4", -1, "-2.33"},    // cut, not rounded
        {"4/3x2-1", -1, "1.66"},     // left to right: (4 / 3) x 2, cut
        {"1/4+3-2", -1, "1.25"},
        {"2-4/1x3", -1, "-10"},
        {"4/1x3+2", -1, "14"},
    };
    for (const try_case& tc : cases) {
        SCOPED_TRACE(tc.expression);
        all_dark();
        // With an old text in place, an empty message proves that the try cleared it.
        sums_message = "stale";
        set_expression(tc.expression);
        ASSERT_EQ(sums_all_slots_set(), 1);
        sums_try();
        EXPECT_EQ(sums_message, tc.message);
        for (int t = 0; t < 8; t++) EXPECT_EQ(sums_targets[t].visible, t == tc.target ? 1 : 0) << "target " << t;
        std::string found = "00000000";
        if (tc.target >= 0) found[tc.target] = '1';
        EXPECT_EQ(sums_found, found);
    }
}

TEST(sums_rules, making_every_target_solves_and_a_lit_target_stays_lit) {
    all_dark();
    for (const char* e : sums_answers) {
        EXPECT_EQ(sums_is_solved(), 0);
        set_expression(e);
        sums_try();
    }
    EXPECT_EQ(sums_is_solved(), 1);
    EXPECT_EQ(sums_found, "11111111");
    // 1 x 2 + 3 - 4 = 1 makes target 1 a second time; its flag must stay set, not toggle.
    set_expression("1x2+3-4");
    sums_try();
    EXPECT_EQ(sums_found, "11111111");
    EXPECT_EQ(sums_message, "");
}

TEST(sums_rules, a_slot_steps_through_its_symbols_skipping_those_shown_elsewhere) {
    struct cycle_case {
        const char* name;
        int slots[7];   // before
        int k;
        int after;
    };
    // States run from 0 to 7 and back to 0. A step onto a symbol shown in another slot of the same
    // kind goes one further, to the empty state after it: 6 would step to 7, but with 7 in slot 6
    // it gives 0. Digits and operators share the same state numbers, so slots are compared only
    // with their own kind.
    const cycle_case cases[] = {
        {"empty to the first symbol", {0, 0, 0, 0, 0, 0, 0}, 0, 1},
        {"a symbol to the next empty state", {1, 0, 0, 0, 0, 0, 0}, 0, 2},
        {"the last state wraps", {7, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"a digit in use elsewhere shows empty", {0, 0, 1, 0, 0, 0, 0}, 0, 2},
        {"so does the last one, wrapping", {6, 0, 0, 0, 0, 0, 7}, 0, 0},
        {"after the skip the next digit", {2, 0, 1, 0, 0, 0, 0}, 0, 3},
        {"operators skip operators", {0, 3, 0, 0, 0, 2, 0}, 5, 4},
        {"a digit does not skip an operator's state", {0, 3, 2, 0, 0, 0, 0}, 2, 3},
        {"an operator does not skip a digit's state", {1, 0, 0, 0, 0, 0, 0}, 1, 1},
    };
    for (const cycle_case& cc : cases) {
        SCOPED_TRACE(cc.name);
        for (int k = 0; k < 7; k++) sums_slots[k] = cc.slots[k];
        sums_cycle_slot(cc.k);
        EXPECT_EQ(sums_slots[cc.k], cc.after);
    }
}

TEST(sums_rules, clicks_reach_slots_clear_and_try_by_their_boxes) {
    struct click_case {
        const char* name;
        int x, y;
        bool all_set;
        const char* effect;   // "slot N", "clear", "try", "none"
    };
    // Slots are matched in ascending order and before the clear area, so on a shared edge or an
    // overlap the lower slot takes the click.
    const click_case cases[] = {
        {"slot 0's corner", 185, 524, false, "slot 0"},
        {"slots 0 and 1 share a line: the lower wins", 287, 560, false, "slot 0"},
        {"slots 2 and 3 overlap: the lower wins", 485, 560, false, "slot 2"},
        {"slot 6's far corner", 871, 561, false, "slot 6"},
        {"slot 1 over the clear area", 360, 606, false, "slot 1"},
        {"the clear area below the slots", 400, 650, false, "clear"},
        {"the try button while a slot is empty", 700, 620, false, "none"},
        {"the try button with every slot set", 700, 620, true, "try"},
        {"the slate", 480, 200, true, "none"},
    };
    for (const click_case& cc : cases) {
        SCOPED_TRACE(cc.name);
        all_dark();
        if (cc.all_set) set_expression("1+2x4-3");
        int before[7];
        for (int k = 0; k < 7; k++) before[k] = sums_slots[k];
        sums_message = "unchanged";
        mouse_x = cc.x;
        mouse_y = cc.y;
        left_click = 1;
        sums_click();
        std::string effect = "none";
        // The try is looked for first, because a try that lights a target also empties the message
        // and would otherwise be taken for a clear.
        if (sums_targets[6].visible)
            effect = "try";
        else if (sums_message.empty())
            effect = "clear";
        else
            for (int k = 6; k >= 0; k--)
                if (sums_slots[k] != before[k]) effect = "slot " + std::to_string(k);
        EXPECT_EQ(effect, cc.effect);
        EXPECT_EQ(left_click, std::string(cc.effect) == "none" ? 1 : 0);
    }
}

TEST(sums_rules, the_targets_line_must_be_eight_flags) {
    const struct {
        const char* text;
        int valid;
    } cases[] = {
        {"00000000", 1}, {"10110001", 1}, {"11111111", 1}, {"", 0}, {"1111111", 0}, {"111111111", 0},
        {"1111111x", 0}, {"2222222", 0}, {"-1", 0}, {"1111 111", 0}, {"../../..", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(progress_valid_sums_found(c.text), c.valid);
        sums_found = c.text;
        // All lights start on, so a rejected text passes only if sums_light_from_found turns them
        // off.
        for (img_type& t : sums_targets) t.visible = 1;
        sums_light_from_found();
        int lit = 0;
        for (const img_type& t : sums_targets) lit += t.visible;
        int expect = 0;
        if (c.valid)
            for (const char* p = c.text; *p; p++) expect += *p == '1';
        EXPECT_EQ(lit, expect);
    }
}

// ---------------------------------------------------------------- the screen

namespace {

struct sums_screen : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("Osko");
        program = "scene";
        harness_pass();
    }
    // Entering scene 89 is enough to open the puzzle. The two passes let its screen run before the
    // background picture is required.
    void open_puzzle() {
        go_to_scene(89);
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "sums");
        harness_pass(2);
        ASSERT_NE(sums_bgd_img, nullptr);
    }
};

}  // namespace

TEST_F(sums_screen, walked_into_and_solved_through_clicks_it_crossfades_into_the_game) {
    // Standing in scene 51 with the rock rolled aside, the way down to
    // scene 89 is clicked, and there the number box.
    go_to_scene(51);
    program = "scene";
    // The world tables start this hotspot invisible, so it is shown here for the click below to
    // work.
    hotspot_show(51, 2);
    harness_pass(2);
    harness_click(820, 750);
    harness_settle();
    ASSERT_EQ(scene, 89);
    harness_click(500, 500);
    harness_settle();
    ASSERT_EQ(program, "puzzle");
    ASSERT_EQ(puzzle_name, "sums");
    sums_enter_expression("4x3+2-1");
    EXPECT_EQ(sums_message, "13");
    harness_shot("sums_message.png");
    // Any click on the board clears the result text, also one that hits nothing.
    harness_click(480, 200);
    harness_settle();
    EXPECT_EQ(sums_message, "");

    for (int t = 0; t < 3; t++) sums_enter_expression(sums_answers[t]);
    EXPECT_EQ(sums_found, "11100000");
    EXPECT_EQ(program, "puzzle");
    solve_sums();   // on from three targets lit
    EXPECT_EQ(puzzle_is_solved("sums"), 1);
    EXPECT_EQ(program, "fn_crossfade");
    // The limit of 1000 passes makes an endless crossfade fail the next check instead of hanging
    // the run.
    for (int i = 0; i < 1000 && program == "fn_crossfade"; i++) harness_pass();
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "fn");

    // Back in the solved puzzle, any click leads into the game again.
    puzzle_name = "sums";
    program = "puzzle";
    harness_pass(2);
    harness_click(480, 200);
    harness_settle();
    EXPECT_EQ(program, "fn_crossfade");
}

// A new run in the same process (as the tests make one) starts with the
// targets the new progress names, none here, not those of the run before.
TEST_F(sums_screen, a_new_run_starts_with_no_target_left_lit_by_the_run_before) {
    open_puzzle();
    // The globals outlive a run, so one target is lit here to give the new run something to clear.
    sums_enter_expression(sums_answers[3]);
    ASSERT_EQ(sums_targets[3].visible, 1);
    harness_start();
    harness_give_character("Osko");
    program = "scene";
    harness_pass();
    open_puzzle();
    for (int t = 0; t < 8; t++) EXPECT_EQ(sums_targets[t].visible, 0) << "target " << t;
    EXPECT_EQ(sums_found, "00000000");
}

TEST_F(sums_screen, right_click_sounds_and_leaves_to_its_scene_without_reopening) {
    open_puzzle();
    // The last argument selects the right button. Entering scene 89 normally opens the puzzle, so
    // the program must still be in the scene after settling.
    harness_click(512, 300, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 89);
    EXPECT_EQ(puzzle_is_solved("sums"), 0);
}

// ---------------------------------------------------------------- a run with the drive tool

namespace {

// The first character of the choice, as the title and the choice are clicked through.
const std::string drive_to_resume =
    drive_pick_first_character(5) +
    "tick 3\n";

}  // namespace

TEST(sums_drive, a_player_resumed_in_the_puzzle_solves_it_by_clicks_and_plays_on_into_the_game) {
    harness_start();
    harness_make_progress("Zelby");
    program = "puzzle";
    puzzle_name = "sums";
    save_progress();

    // The clicks for each expression from an empty row, as the slots step.
    std::string script = drive_to_resume;
    // The script is written by playing along: sums_clear and sums_cycle_slot change the slots here
    // as the clicks will in the driven run, so the skips are counted. For "1-3+4/2", slot 0 takes
    // one click, slot 1 three, and slot 2 four (states 2, 3, 4, 5), as digit 1 is in use.
    for (const char* e : sums_answers) {
        script += "click 400 650\ntick 1\n";   // clear
        sums_clear();
        for (int k = 0; k < 7; k++) {
            int want = sums_answer_state(e, k);
            for (int i = 0; i < 8 && sums_slots[k] != want; i++) {
                sums_cycle_slot(k);
                script += "click " + std::to_string(slot_centre_x(k)) + " " + std::to_string(slot_centre_y(k)) +
                          "\ntick 1\n";
            }
        }
        script += "click 700 610\ntick 1\n";   // try
    }
    script += "tick 700\nshot fn.png\nkey escape escape\n";   // the crossfade, then the game
    ASSERT_EQ(drive(script), 0) << harness_read_file("drive.log");

    std::vector<std::string> lines;
    std::string text = harness_read_file("Zelby.txt"), line;
    for (char ch : text) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    ASSERT_GE(lines.size(), 42u);
    EXPECT_EQ(lines[41], "11111111") << "every target made";
    // The flags follow the puzzle table, where "sums" is row 6, so its index from zero is 5.
    EXPECT_EQ(lines[1][5], '1') << "sums solved";
    EXPECT_EQ(lines[34], "game") << "saved inside the game";
    EXPECT_EQ(lines[36], "fn");
    pixmap* pm = load_pixmap("fn.png");
    ASSERT_NE(pm, nullptr);
    // The value is copied out before the pixmap is freed; the shift by 8 below picks its green
    // byte.
    uint32_t p = read_pixel(pm, 30, 700);   // the game's dark green, not the sums board
    free_pixmap(pm);
    EXPECT_EQ((p >> 8) & 255, 50u);
}
