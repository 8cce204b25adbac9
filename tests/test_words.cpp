#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drive_util.h"
#include "harness.h"
#include "solve/solve.h"
#include "solve/words.h"
#include "games/alpha_layout.h"
#include "puzzles/puzzle_frame.h"
#include "puzzles/words.h"
#include "shell/buttons.h"
#include "shell/flags.h"
#include "shell/progress.h"
#include "world/scene_walk.h"
#include "world/title.h"

namespace {

void start_on(int word) {
    for (int i = 1; i <= words_count; i++) words_solved[i] = 0;
    words_current = word == 1 ? words_count : word - 1;
    words_next_word();
    ASSERT_EQ(words_current, word);
}

void key(const char* name) {
    key_name = name;
    words_key();
}

}  // namespace

TEST(words_rules, next_word_steps_to_the_next_unsolved_word) {
    const struct {
        const char* name;
        int current;
        std::vector<int> solved;
        int next;
    } cases[] = {
        {"the next one", 3, {}, 4},
        {"16 wraps to 1", 16, {}, 1},
        {"solved words are passed", 3, {4, 5, 6}, 7},
        {"passing the wrap", 15, {16, 1, 2}, 3},
        {"only the current one unsolved", 7, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 7},
        {"all solved: one word on", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= words_count; i++) words_solved[i] = 0;
        for (int s : c.solved) words_solved[s] = 1;
        words_current = c.current;
        words_typed = "ABC";
        words_wrong = 1;
        words_next_word();
        EXPECT_EQ(words_current, c.next);
        EXPECT_EQ(words_answer, words_answers[c.next]);
        EXPECT_EQ(words_typed, "");
        EXPECT_EQ(words_wrong, 0);
    }
}

TEST(words_rules, keys_type_rub_out_and_try) {
    start_on(2);   // BASKETBALL
    key("RETURN");   // nothing typed: a wrong try
    EXPECT_EQ(words_wrong, 1);
    for (const char* k : {"B", "A", "S", "K", "E", "T", "B", "A", "L", "X"}) key(k);
    EXPECT_EQ(words_wrong, 0) << "a letter clears the mark";
    EXPECT_EQ(words_typed, "BASKETBALX");
    key("RETURN");
    EXPECT_EQ(words_wrong, 1);
    EXPECT_EQ(words_solved[2], 0);
    key("BACKSPACE");
    EXPECT_EQ(words_wrong, 0);
    key("L");
    key("F2");   // not a key of this puzzle
    EXPECT_EQ(key_name, "");
    EXPECT_EQ(words_typed, "BASKETBALL");
    key("RETURN");
    EXPECT_EQ(words_solved[2], 1);
    EXPECT_EQ(words_current, 2) << "a right answer leaves the word in view";
    key("RETURN");   // the answer still typed: on to the next word
    EXPECT_EQ(words_current, 3);
    EXPECT_EQ(words_typed, "");
    key("BACKSPACE");   // nothing to rub out
    EXPECT_EQ(words_typed, "");

    // Return on a solved word with other text typed beeps and marks it.
    start_on(5);
    words_solved[5] = 1;
    key("B");
    key("RETURN");
    EXPECT_EQ(words_current, 5);
    EXPECT_EQ(words_wrong, 1);
}

TEST(words_rules, the_ring_letters_answer_within_thirty_pixels) {
    const struct {
        int x, y;
        const char* letter;
    } cases[] = {
        {512, 50, "A"}, {482, 20, "A"}, {542, 80, "A"}, {543, 50, ""}, {401, 60, "Z"}, {53, 424, "T"},
        {971, 344, "G"}, {971, 374, "G"},   // G and H share their edge: the first in A..Z wins
        {512, 384, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        mouse_x = c.x;
        mouse_y = c.y;
        EXPECT_EQ(words_letter_at_mouse(), c.letter);
    }
}

// ---------------------------------------------------------------- the screen

namespace {

struct words_screen : testing::Test {
    void SetUp() override {
        harness_start();
        words_bgd_img = nullptr;   // not loaded yet in this run
        harness_give_character("Osko");
        harness_make_progress("Osko");
        program = "scene";
        pointer_on = 1;
        harness_pass();
    }
    // The way the world opens it: the hotspot of scene 92.
    void open_puzzle() {
        go_to_scene(92);
        harness_pass();
        harness_click(550, 530);
        harness_settle();
        ASSERT_EQ(program, "puzzle");
        ASSERT_EQ(puzzle_name, "words");
        ASSERT_NE(words_bgd_img, nullptr);
    }
};

}  // namespace

TEST_F(words_screen, solved_by_typing_and_by_the_ring_then_into_the_letters_game) {
    open_puzzle();
    harness_shot("words_start.png");
    EXPECT_EQ(words_typed, "");
    // A wrong try on the ring, rubbed out and cleared.
    words_click_letter('Q');
    words_click_letter('Z');
    words_click_button("try");
    harness_settle();
    EXPECT_EQ(words_typed, "QZ");
    EXPECT_EQ(words_wrong, 1);
    harness_shot("words_wrong.png");
    words_click_button("rubout");
    harness_settle();
    EXPECT_EQ(words_typed, "Q");
    words_click_button("clear");
    harness_settle();
    EXPECT_EQ(words_typed, "");

    solve_words();
    EXPECT_EQ(words_count_solved(), words_count);
    // The pause, the music, then the crossfade into the game.
    for (int i = 0; i < 2000 && program != "game"; i++) harness_pass();
    EXPECT_EQ(puzzle_is_solved("words"), 1);
    EXPECT_EQ(program, "game");
    EXPECT_EQ(game_name, "alpha");
    EXPECT_FALSE(file_exists(puzzle_save_path("words"))) << "a solved puzzle keeps no file";
}

TEST_F(words_screen, progress_is_kept_in_sixteen_lines_and_restored) {
    open_puzzle();
    const int first = words_current;
    for (char ch : words_answer) harness_key(ch);
    harness_key(KEY_RETURN);
    harness_settle();
    ASSERT_EQ(words_solved[first], 1);
    save_progress();
    std::string file = harness_read_file(puzzle_save_path("words"));
    std::string want;
    for (int i = 1; i <= words_count; i++) want += i == first ? "1\r\n" : "0\r\n";
    EXPECT_EQ(file, want);

    for (int& s : words_solved) s = 0;
    ASSERT_EQ(words_restore(), 1);
    EXPECT_EQ(words_solved[first], 1);
    EXPECT_EQ(words_count_solved(), 1);
    EXPECT_NE(words_current, first) << "the restore moves on to an unsolved word";

    harness_write_file(puzzle_save_path("words"), "1\r\n2\r\n");
    EXPECT_EQ(words_restore(), 0);
}

TEST_F(words_screen, right_click_leaves_to_scene_92_with_the_pointer_on) {
    open_puzzle();
    pointer_on = 0;
    harness_click(512, 384, 2);
    harness_settle();
    EXPECT_EQ(program, "scene");
    EXPECT_EQ(scene, 92);
    EXPECT_EQ(pointer_on, 1);
}

// ---------------------------------------------------------------- a run with the drive tool

namespace {

std::vector<std::string> file_lines(const std::string& name) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : harness_read_file(name)) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    return lines;
}

}  // namespace

TEST(words_drive, a_player_resumed_in_the_puzzle_spells_every_word_then_plays_a_round_of_letters) {
    harness_start();
    harness_make_progress("Zelby");
    program = "puzzle";
    puzzle_name = "words";
    save_progress();

    std::string script =
        "seed 5\ntick 3\nclick 512 384\ntick 2\nclick 512 384\ntick 2\nclick 290 170\ntick 2\nclick 290 170\ntick 3\n";
    // Whatever word shows first: every answer in turn, each tried, then
    // Return again (on to the next word after a right one) and rubbed out
    // (after a wrong one). Twice round solves them all.
    for (int round = 0; round < 2; round++)
        for (int n = 1; n <= words_count; n++) {
            std::string answer = words_answers[n];
            script += "key";
            for (char ch : answer) script += std::string(" ") + ch;
            script += " return return";
            for (size_t i = 0; i < answer.size(); i++) script += " backspace";
            script += "\n";
        }
    script += "tick 900\n";   // the pause, the music and the crossfade into the letters game
    script += "shot alpha_start.png\n";
    // The player takes every square in order; one the Wizard took only beeps.
    for (int s = 1; s <= 25; s++) {
        int r = (s - 1) / 5 + 1, c = (s - 1) % 5 + 1;
        script += "click " + std::to_string(alpha_x0 + alpha_cell * (c - 1) + 47) + " " +
                  std::to_string(alpha_y0 + alpha_cell * (r - 1) + 47) + "\ntick 110\n";
    }
    script += "tick 5\nshot alpha_end.png\nkey escape escape\n";
    ASSERT_EQ(drive(script), 0) << harness_read_file("drive.log");

    std::vector<std::string> lines = file_lines("Zelby.txt");
    ASSERT_GE(lines.size(), 38u);
    EXPECT_EQ(lines[1][8], '1') << "the words puzzle solved";
    EXPECT_EQ(lines[34], "game");
    EXPECT_EQ(lines[36], "alpha");
    EXPECT_GE(std::stoi(lines[18]), 1) << "the letters game found";
    EXPECT_FALSE(file_exists("Zelby_words.txt")) << "a solved puzzle keeps no file";
    // The grid is full: no empty square shows its pale frame, every square a tile.
    pixmap* pm = load_pixmap("alpha_end.png");
    ASSERT_NE(pm, nullptr);
    int tiles = 0;
    for (int s = 1; s <= 25; s++) {
        int r = (s - 1) / 5 + 1, c = (s - 1) % 5 + 1;
        uint32_t p = read_pixel(pm, alpha_x0 + alpha_cell * (c - 1) + 12, alpha_y0 + alpha_cell * (r - 1) + 12);
        tiles += ((p >> 16) & 255) > 200;   // the cream of a tile, not the green of an empty square
    }
    free_pixmap(pm);
    EXPECT_EQ(tiles, 25);
}
