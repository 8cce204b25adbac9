// Book pages and story pages: revealing pictures, the tutorial pages, the
// ways back, the story's paging, and every authored page inside its area.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/buttons.h"
#include "shell/display.h"
#include "shell/state.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/tutes.h"
#include "world/pages.h"
#include "world/title.h"

namespace {

class pages : public ::testing::Test {
protected:
    void SetUp() override {
        harness_start();
        if (!title_bgd_img) title_bgd_img = load_picture("images/title/bgd.png");
        harness_give_character("Zelby");
        option_sound = 0;   // the effects are not what these tests look at
    }
    void left(void (*frame)(const std::string&), const std::string& name) {
        mouse_x = 500;
        mouse_y = 300;
        left_click = 1;
        frame(name);
    }
};

TEST_F(pages, first_click_reveals_until_another_page_opens) {
    how_to_play_frame("nim2d");
    EXPECT_EQ(reveal_pictures, 0);
    left(how_to_play_frame, "nim2d");
    EXPECT_EQ(reveal_pictures, 1);
    EXPECT_EQ(left_click, 0);
    EXPECT_EQ(program, "title");   // a click on a page does not leave it
    how_to_play_frame("nim2d");    // the same page, later: still revealed
    EXPECT_EQ(reveal_pictures, 1);
    how_to_win_frame("nim2d");     // another page
    EXPECT_EQ(reveal_pictures, 0);
}

TEST_F(pages, tutorial_pages_and_ways_back) {
    struct {
        void (*frame)(const std::string&);
        const char* name;
        const char* return_before;
        int left;   // 1 left click, 0 right click
        const char* program_after;
        int pointer_after, reveal_after;
    } cases[] = {
        {how_to_play_frame, "draughts", "game", 1, "tute", 0, 0},
        {how_to_win_frame, "bs", "game", 1, "tute", 0, 0},
        {how_to_play_frame, "bs", "game", 1, "-", 1, 1},
        {how_to_win_frame, "draughts", "game", 1, "-", 1, 1},
        {puzzle_notes_frame, "draughts", "puzzle", 1, "-", 1, 1},   // not a puzzle: an empty page
        {puzzle_notes_frame, "lights", "puzzle", 0, "puzzle", 1, 0},
        {how_to_play_frame, "xox", "xox_tune", 0, "xox_tune", 1, 0},
        {how_to_win_frame, "xox", "xox_tune", 0, "xox_tune", 1, 0},
        {how_to_play_frame, "cans", "game", 0, "game", 1, 0},
        {how_to_win_frame, "cans", "game_book", 0, "game", 1, 0},
    };
    for (const auto& c : cases) {
        program.assign(1, '-');   // not `= "-"`: GCC 12 warns of a false overlap there in optimised builds
        return_program = c.return_before;
        pointer_on = 1;
        tute_ready = 1;
        reveal_pictures = 0;
        book_page_img_path = "";
        if (c.left) {
            left(c.frame, c.name);
        } else {
            right_click = 1;
            c.frame(c.name);
            EXPECT_EQ(right_click, 0) << c.name;
        }
        EXPECT_EQ(program, c.program_after) << c.name << " from " << c.return_before;
        EXPECT_EQ(pointer_on, c.pointer_after) << c.name;
        EXPECT_EQ(reveal_pictures, c.reveal_after) << c.name;
        if (std::string(c.program_after) == "tute") { EXPECT_EQ(tute_ready, 0); }
    }
}

// Game and puzzle names also come from the progress file: a name that is not
// in the tables must not reach for a file by that name (nor end the program).
TEST_F(pages, unknown_names_show_an_empty_page) {
    for (const char* name : {"../../../etc/passwd", "nosuchgame", ""}) {
        EXPECT_NO_THROW(how_to_play_frame(name)) << name;
        EXPECT_NO_THROW(puzzle_notes_frame(name)) << name;
        EXPECT_EQ(text_lines_path.find("passwd"), std::string::npos);
    }
    EXPECT_EQ(book_page_img_path, "");
}

TEST_F(pages, story_pages_follow_each_other_and_leave) {
    scene = 33;
    return_program = "scene";
    program = "intro";
    intro_page = 1;
    harness_pass(2);
    int b = 0;
    while (b < button_count && buttons[b].program != "intro") b++;
    ASSERT_LT(b, button_count);
    int x = (buttons[b].x1 + buttons[b].x2) / 2, y = (buttons[b].y1 + buttons[b].y2) / 2;
    harness_click(100, 100);   // beside the button: consumed, nothing else
    harness_settle();
    EXPECT_EQ(intro_page, 1);
    for (int page = 2; page <= 4; page++) {
        harness_click(x, y);
        harness_settle();
        EXPECT_EQ(intro_page, page);
        EXPECT_EQ(program, "intro");
    }
    harness_click(x, y);
    harness_settle();
    EXPECT_EQ(program, "scene");
}

// Every authored page stays inside its page: the book pages inside the two
// pages of the open book, the story pages clear of the "continue" button.
TEST_F(pages, authored_pages_fit_their_areas) {
    const char* kinds[3] = {"how_to_play", "how_to_win", "puzzle_notes"};
    for (int reveal = 0; reveal <= 1; reveal++)
    for (const char* kind : kinds) {
        for (int i = 1; i <= (std::string(kind) == "puzzle_notes" ? world_puzzles : world_games); i++) {
            std::string name = std::string(kind) == "puzzle_notes" ? puzzles[i].name : games[i].name;
            std::string path = std::string("text/") + kind + "/" + name + ".txt";
            picture* pic = load_picture(std::string("images/book/") + kind + "/" + name + ".png");
            ASSERT_NE(pic, nullptr) << path;
            set_font(font_text);
            int h = text_height();
            reveal_pictures = reveal;
            puzzle_name = "";   // the swap notes' whole picture is the swap puzzle's own
            EXPECT_LE(read_text_lines(path), max_text_lines) << path;
            auto ops = layout_text_page(path, 55, 60, 414, 652, 550, pic, 0, h, nullptr);
            EXPECT_GT(ops.size(), 3u) << path;
            for (const auto& op : ops) {
                if (op.img) {
                    EXPECT_LE(op.y + picture_height(op.img), 705) << path << ": a picture";
                    continue;
                }
                if (op.text.empty()) continue;
                int right_edge = op.x < 550 ? 469 : 964;
                EXPECT_LE(op.x + text_width(op.text), right_edge) << path << ": " << op.text;
                EXPECT_LE(op.y + h, 705) << path << ": " << op.text;
            }
            free_picture(pic);
        }
    }
    for (int page = 1; page <= 4; page++) {
        std::string path = "text/intro" + str(page) + ".txt";
        set_font(font_big);
        int h = text_height();
        auto ops = layout_text_page(path, 55, 50, 414, 652, 550, nullptr, 1, h, nullptr);
        for (const auto& op : ops) {
            if (op.text.empty()) continue;
            EXPECT_GE(op.x, 55 - 20) << path << ": " << op.text;
            EXPECT_LE(op.x + text_width(op.text), op.x < 550 ? 469 + 20 : 964 + 20) << path << ": " << op.text;
            // column 2 stays above the button, column 1 on the Wizard's panel
            EXPECT_LE(op.y + h, op.x < 500 ? 660 : 630) << path << ": " << op.text;
        }
    }
}

// The authored text reaches the program folder with CR LF line ends.
TEST_F(pages, text_files_end_their_lines_with_cr_lf) {
    for (const char* path : {"text/credits.txt", "text/intro1.txt", "text/how_to_play/bs.txt", "tute/bs/tute.txt"}) {
        std::string s = harness_read_file(path);
        ASSERT_FALSE(s.empty()) << path;
        for (size_t i = 0; i < s.size(); i++)
            if (s[i] == '\n') { ASSERT_TRUE(i > 0 && s[i - 1] == '\r') << path << " at " << i; }
        EXPECT_EQ(s.substr(s.size() - 2), "\r\n") << path;
    }
}

}  // namespace
