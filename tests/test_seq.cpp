/*
 * Checks the number-sequence puzzle at two levels. The rule tests set the nine answered flags and
 * call the puzzle's functions directly, without its event loop, so the flags, the current
 * sequence, the dials and the count of solved ones are plain shared state that each test prepares
 * itself. One test sends damaged flag lines through the progress file. The last walks in from the
 * world, solves the puzzle on screen and leaves again.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "puzzle_walk.h"
#include "solve/solve.h"
#include "puzzles/seq.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

// Needs nine characters: s[0] goes to seq_state[1], since sequences count from 1. Anything but '1'
// becomes 0.
void states(const char* s) {
    for (int i = 1; i <= 9; i++) seq_state[i] = s[i - 1] == '1';
}

// A flag outside 0 and 1 yields another character, so comparing the text also catches stray
// values.
std::string states_text() {
    std::string s;
    for (int i = 1; i <= 9; i++) s += char('0' + seq_state[i]);
    return s;
}

void click(int x, int y) {
    mouse_x = x;
    mouse_y = y;
    seq_click();
}

// Holds for 0 to 999: 36 becomes 0, 3, 6, with the hundreds on dial 0.
void dial_in(int n) {
    seq_dials[0] = n / 100;
    seq_dials[1] = n / 10 % 10;
    seq_dials[2] = n % 10;
}

void check() { click(400, 600); }

struct seq_rules : testing::Test {
    void SetUp() override {
        harness_start();
        harness_give_character("tester");
        puzzle_name = "seq";
    }
};

}  // namespace

TEST_F(seq_rules, reset_shows_the_first_unsolved_sequence_and_counts_at_most_four) {
    struct reset_case {
        const char* before;
        int current, count;
        const char* after;
    };
    const reset_case cases[] = {
        {"000000000", 1, 0, "000000000"},
        {"110100000", 3, 3, "110100000"},
        {"111110000", 6, 4, "111110000"},
        {"111111111", 1, 0, "000000000"},   // all answered: a new round
    };
    for (const reset_case& rc : cases) {
        SCOPED_TRACE(rc.before);
        states(rc.before);
        // A leftover 70 on the dials, so that the zero checked below can only come from the reset.
        seq_dials[1] = 7;
        seq_reset();
        EXPECT_EQ(seq_current, rc.current);
        EXPECT_EQ(seq_solved_count, rc.count);
        EXPECT_EQ(states_text(), rc.after);
        EXPECT_EQ(seq_dial_value(), 0);
    }
}

TEST_F(seq_rules, next_steps_round_to_an_unsolved_sequence_or_starts_all_over) {
    struct next_case {
        const char* states;
        int from, to;
        const char* after;
    };
    // The search starts after the current sequence and wraps from 9 to 1: from 8 with 9, 1 and 2
    // answered it stops at 3.
    const next_case cases[] = {
        {"000000000", 1, 2, "000000000"},
        {"000000000", 9, 1, "000000000"},
        {"011100000", 1, 5, "011100000"},
        {"110000001", 8, 3, "110000001"},
        {"111111101", 8, 1, "000000000"},   // the only unsolved one: everything cleared
    };
    for (const next_case& nc : cases) {
        SCOPED_TRACE(testing::Message() << nc.states << " from " << nc.from);
        states(nc.states);
        seq_current = nc.from;
        // Deliberately at odds with the flags (the first row has none answered), so a recount
        // would show.
        seq_solved_count = 3;
        seq_clue_on = 1;
        seq_next_sequence();
        EXPECT_EQ(seq_current, nc.to);
        EXPECT_EQ(states_text(), nc.after);
        EXPECT_EQ(seq_clue_on, 0);
        EXPECT_EQ(seq_solved_count, 3) << "the arrows stay";
    }
}

TEST_F(seq_rules, dials_wrap_and_the_fourth_right_answer_solves) {
    seq_load();
    states("000000000");
    seq_reset();
    // Ten steps take a digit from 0 through 9 back to 0; the opposite corner of dial 0 then adds a
    // hundred.
    for (int k = 1; k <= 10; k++) click(202 + 121 * 2 + 54, 487 - 45);   // dial 2's corner
    EXPECT_EQ(seq_dials[2], 0);
    click(202 - 54, 487 + 45);
    EXPECT_EQ(seq_dial_value(), 100);

    // Answers below 100 have leading zeros: 036 for 36.
    for (int s : {1, 2, 3}) {
        seq_current = s;
        // Drawing comes before seq_answer is read, so that the answer belongs to the sequence just
        // chosen.
        seq_draw_sequence();
        dial_in(seq_answer);
        check();
    }
    EXPECT_EQ(states_text(), "111000000");
    EXPECT_EQ(seq_solved_count, 3);
    EXPECT_EQ(puzzle_is_solved("seq"), 0);
    // A wrong answer and a repeated right one change nothing.
    seq_current = 4;
    seq_draw_sequence();
    dial_in(9);
    check();
    seq_current = 1;
    seq_draw_sequence();
    dial_in(36);
    check();
    EXPECT_EQ(seq_solved_count, 3);
    seq_current = 4;
    seq_draw_sequence();
    dial_in(8);
    check();
    EXPECT_EQ(seq_solved_count, 4);
    EXPECT_EQ(seq_clue_on, 1);
    EXPECT_EQ(puzzle_is_solved("seq"), 1);
    // A fifth right answer marks its sequence but adds no arrow.
    seq_current = 9;
    seq_draw_sequence();
    dial_in(486);
    check();
    EXPECT_EQ(seq_state[9], 1);
    EXPECT_EQ(seq_solved_count, 4);
}

TEST_F(seq_rules, progress_lines_of_the_sequences_read_as_0_or_1) {
    std::string progress = harness_make_progress("tester");
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : progress)
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else if (ch != '\r') {
            cur += ch;
        }
    ASSERT_EQ(lines.size(), 71u);
    // These replace the last nine of the 71 lines, indexes 62 to 70. Only "1" and "01" give 1, so
    // the line is read as a number, and 2, -1, 99999, text and an empty line all give 0.
    const char* values[9] = {"1", "2", "-1", "x", "1", "", "0", "99999", "01"};
    std::string text;
    for (int i = 0; i < 71; i++) text += (i >= 62 ? std::string(values[i - 62]) : lines[i]) + "\r\n";
    harness_start();
    harness_write_file("tester.txt", text);
    player_icon.name = "tester";
    load_progress();
    EXPECT_EQ(states_text(), "100010001");
}

// ---------------------------------------------------------------- the screen

TEST(seq_screen, scene_28_opens_it_and_four_answers_on_the_dials_solve_it) {
    harness_start();
    harness_give_character("tester");
    // Dropping the first picture lets the check after the walk prove that entering the screen
    // loads it.
    seq_imgs[0] = nullptr;
    seq_clear_states();
    seq_state[3] = 1;   // answered in an earlier visit: counts toward the four
    walk_into_puzzle(28, "seq");
    harness_pass(2);
    ASSERT_NE(seq_imgs[0], nullptr);
    EXPECT_EQ(seq_solved_count, 1);
    harness_shot("seq_first.png");
    solve_seq();
    EXPECT_EQ(states_text(), "111100000") << "three more answered, the third passed over";
    EXPECT_EQ(seq_solved_count, 4);
    EXPECT_EQ(puzzle_is_solved("seq"), 1);
    EXPECT_EQ(seq_clue_on, 1);
    harness_pass(1100);
    harness_shot("seq_solved.png");
    uint32_t clue = harness_pixel(658 + 40, 6 + 40);
    EXPECT_GT((clue >> 16) & 255, 180u) << "the parchment of the clue";
    harness_click(800, 700, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 27);
    // It opens every time, solved or not, and shows what is answered.
    go_to_scene(28);
    EXPECT_EQ(program, "puzzle");
    EXPECT_EQ(puzzle_name, "seq");
}
