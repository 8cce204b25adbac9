// Text files, word wrapping, list layouts and the page markup.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/helpers.h"
#include "shell/text.h"
#include "world/title.h"
#include "widget_frames.h"

namespace {

// Ten pixels a character makes every width easy to follow.
int mono(const std::string& s) { return 10 * int(s.size()); }

TEST(text, word_wrap) {
    struct c {
        const char* s;
        int width;
        std::vector<std::string> pieces;
    };
    // A piece takes whole words while they fit, and the one blank at the cut is dropped. At width
    // 100 "the quick" measures 90 and adding " brown" makes 150, so the cut falls before "brown".
    // In "ab  cd ef" only the second of the two blanks is the cut, so the first stays on "ab ".
    const c cases[] = {
        {"hello world", 200, {"hello world"}},
        {"hello world", 110, {"hello world"}},   // exactly fits
        {"hello world", 109, {"hello", "world"}},
        {"the quick brown fox jumps", 100, {"the quick", "brown fox", "jumps"}},
        {"a extraordinarily b", 50, {"a", "extraordinarily", "b"}},   // an overlong word stands alone
        {"extraordinarily", 50, {"extraordinarily"}},
        {"ab  cd ef", 40, {"ab ", "cd", "ef"}},    // pieces are cut untrimmed
        {"  hi there", 50, {"  hi", "there"}},     // leading blanks stay on the first piece
        {" hello", 30, {"", "hello"}},             // a first word that does not fit leaves an empty piece
        {"   ", 10, {""}},
    };
    for (const c& k : cases) EXPECT_EQ(wrap_text(k.s, k.width, mono), k.pieces) << '"' << k.s << "\" " << k.width;
}

TEST(text, layout_of_a_list_half_lines_and_capacity) {
    int total = 0;
    std::vector<line_type> ls = layout_lines({"", "aaaa bbbb cccc", "", "dd"}, 90, 20, 10, mono, total);
    ASSERT_EQ(ls.size(), 3u);
    EXPECT_EQ(ls[0].l, "aaaa bbbb");
    EXPECT_EQ(ls[0].y, 10);   // a leading "" is half a line
    EXPECT_EQ(ls[1].l, "cccc");
    EXPECT_EQ(ls[1].y, 30);
    EXPECT_EQ(ls[2].l, "dd");
    EXPECT_EQ(ls[2].y, 60);
    // Three lines of 20 and two half lines of 10: blank entries add height but yield no line of
    // their own.
    EXPECT_EQ(total, 80);

    // A list that lays out to more lines than the list holds is cut there.
    std::vector<std::string> many(30, "line");
    // The total covers only the lines kept, so a box sized from it fits what is shown.
    ls = layout_lines(many, 90, 20, max_box_lines, mono, total);
    EXPECT_EQ(ls.size(), size_t(max_box_lines));
    EXPECT_EQ(total, 20 * max_box_lines);
    // The capacity counts laid out lines, not list entries: this single entry wraps into 13
    // one-letter lines.
    ls = layout_lines({"a b c d e f g h i j k l m"}, 10, 20, max_band_lines, mono, total);
    EXPECT_EQ(ls.size(), size_t(max_band_lines));
}

class text_files : public ::testing::Test {
protected:
    void SetUp() override { harness_start(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        std::string s;
        // Each line gets its own line end, the last one too, and the counts below show that this
        // final end does not add an empty line.
        for (const std::string& l : lines) s += l + "\r\n";
        harness_write_file(name, s);
    }
};

TEST_F(text_files, reading_caches_the_last_path_and_cuts_long_files) {
    write("a.txt", {"one", "two", "three"});
    write("b.txt", {"bee"});
    EXPECT_EQ(read_text_lines("a.txt"), 3);
    EXPECT_EQ(text_lines[1], "one");
    EXPECT_EQ(text_lines[3], "three");

    // The file changes on disk while its path is still the last one read, so the old count of 3
    // shows that the disk is not consulted. Only one path is remembered: reading b.txt displaces
    // a.txt, and the next read of a.txt finds the new content.
    write("a.txt", {"changed"});
    EXPECT_EQ(read_text_lines("a.txt"), 3) << "the same path again is answered from the list";
    EXPECT_EQ(read_text_lines("b.txt"), 1);
    EXPECT_EQ(text_lines[1], "bee");
    EXPECT_EQ(text_lines[2], "") << "lines of the longer file before are cleared";
    EXPECT_EQ(read_text_lines("a.txt"), 1);
    EXPECT_EQ(text_lines[1], "changed");

    std::vector<std::string> long_file;
    for (int i = 1; i <= 60; i++) long_file.push_back("line " + std::to_string(i));
    write("long.txt", long_file);
    EXPECT_EQ(read_text_lines("long.txt"), max_text_lines);
    EXPECT_EQ(text_lines[max_text_lines], "line 39");
}

TEST_F(text_files, a_missing_page_file_is_fatal) {
    try {
        read_text_lines("text/none.txt");
        // Reached only if the read returns; under the harness a fatal error arrives as a
        // program_ended exception that carries the exit code.
        FAIL() << "no fatal error";
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, fatal_exit_code);
    }
}

// What a page op shows, for comparing: "text@x,y" or "pic WxH@x,y".
std::vector<std::string> describe(const std::vector<page_op>& ops) {
    std::vector<std::string> out;
    for (const page_op& op : ops) {
        std::string at = "@" + std::to_string(op.x) + "," + std::to_string(op.y);
        // This test must come first: an op with neither picture nor text stands for a missing
        // picture and would otherwise print as empty text.
        if (!op.img && op.text.empty())
            out.push_back("pic none" + at);   // a picture file that is not there
        else if (op.img)
            out.push_back("pic " + std::to_string(picture_width(op.img)) + "x" +
                          std::to_string(picture_height(op.img)) + at);
        else
            out.push_back(op.text + at);
    }
    return out;
}

TEST_F(text_files, page_markup) {
    // A column from x 50, 200 wide, bottom 400, second column at x 500;
    // lines 20 high. images/dice/1.png is 100 x 100.
    const std::string pic = "images/dice/1.png";
    struct c {
        const char* what;
        std::vector<std::string> lines;
        int reveal, centred, bottom;
        std::vector<std::string> ops;
    };
    // Centring splits the spare width: "ab" is 20 wide, so x is 50 + (200 - 20) / 2 = 140, and a
    // picture 100 wide lands at 100. A missing picture counts as 0 wide, hence 150. With bottom 70
    // the wrapped line still finishes at y 80 in the first column, because the column changes only
    // between file lines. There is no third column: a further break or overflow starts again at
    // 500,60, as "ef" and "ff" show.
    const c cases[] = {
        {"text and a half line", {"ab", "", "cd"}, 0, 0, 400, {"ab@50,60", "cd@50,90"}},
        {"centred", {"ab"}, 0, 1, 400, {"ab@140,60"}},
        {"wrapped", {"aaaa bbbb cccc dddd eeee"}, 0, 0, 400, {"aaaa bbbb cccc dddd@50,60", "eeee@50,80"}},
        {"column break", {"ab", "%%", "cd", "%%", "ef"}, 0, 0, 400, {"ab@50,60", "cd@500,60", "ef@500,60"}},
        {"overflow moves on between file lines",
         {"aaaa bbbb cccc dddd eeee", "ee", "ff"},
         0,
         0,
         70,
         {"aaaa bbbb cccc dddd@50,60", "eeee@50,80", "ee@500,60", "ff@500,60"}},
        {"picture", {"%" + pic, "ab"}, 0, 0, 400, {"pic 100x100@100,60", "ab@50,160"}},
        {"hidden picture takes no room", {"#" + pic, "ab"}, 0, 0, 400, {"ab@50,60"}},
        {"revealed picture", {"#" + pic, "ab"}, 1, 0, 400, {"pic 100x100@100,60", "ab@50,160"}},
        {"four percent signs name a picture", {"%%%%"}, 0, 0, 400, {"pic none@150,60"}},
        {"a leading blank makes text", {" %%"}, 0, 0, 400, {"%%@50,60"}},
        {"the player's name and picture", {"Hi @, @!", "%%%", "ab"}, 0, 0, 400,
         {"Hi Ann, Ann!@50,60", "pic 100x100@100,80", "ab@50,180"}},
    };
    // The name replaces every "@" in a line and the picture is what "%%%" shows, so both must be
    // set before the cases run.
    player_icon.name = "Ann";
    player_icon.img = load_picture(pic);
    int n = 0;
    for (const c& k : cases) {
        // Each case gets a fresh file name, since a path read twice in a row is answered from the
        // lines already in memory.
        const std::string path = "page" + std::to_string(++n) + ".txt";
        write(path, k.lines);
        reveal_pictures = k.reveal;
        EXPECT_EQ(describe(layout_text_page(path, 50, 60, 200, k.bottom, 500, nullptr, k.centred, 20, mono)), k.ops)
            << k.what;
    }

    // The page's own picture goes on top of the first column, a line above the text.
    picture* top = load_picture(pic);
    write("top.txt", {"ab"});
    // The picture fills y 60 to 160 and one line of 20 is left below it, so the text starts at
    // 180.
    EXPECT_EQ(describe(layout_text_page("top.txt", 50, 60, 200, 400, 500, top, 0, 20, mono)),
              (std::vector<std::string>{"pic 100x100@100,60", "ab@50,180"}));
    free_picture(top);
    free_picture(player_icon.img);
    // player_icon is global, so the freed pointer must not stay in it for later code to use.
    player_icon.img = nullptr;
}

TEST_F(text_files, a_page_picture_is_loaded_once_while_its_name_stays) {
    write("p.txt", {"%images/dice/2.png"});
    layout_text_page("p.txt", 0, 0, 200, 400, 500, nullptr, 0, 20, mono);
    picture* first = page_img;
    ASSERT_NE(first, nullptr);
    layout_text_page("p.txt", 0, 0, 200, 400, 500, nullptr, 0, 20, mono);
    // The same pointer after a second layout shows the picture was kept; the name it is kept under
    // has no leading percent sign.
    EXPECT_EQ(page_img, first);
    EXPECT_EQ(page_img_name, "images/dice/2.png");
}

TEST_F(text_files, text_box_frame_and_fill_follow_the_width_and_the_laid_out_height) {
    // The font has to be chosen before its height is measured, as every expected edge below
    // derives from h.
    set_font(font_main);
    const int h = text_height();
    // Two lines and a half line: H = 2h + h/2, whatever the lines' lengths.
    const int big_h = 2 * h + h / 2;
    const int cx = 500, cy = 400, width = 200;
    set_clear_color(0, 0, 200);
    cls();
    set_color(255, 255, 192);
    draw_text_box({"ab", "", "c"}, cx, cy, width, 128, 0, 0);
    int r, g, b;
    get_color(r, g, b);
    EXPECT_EQ(r * 65536 + g * 256 + b, 0xFFFFC0) << "the caller's colour is back";
    // The frame stands 11 pixels outside the text width on the left and is 22 wider in all: x runs
    // from 389 to 610. With h = 20, for example, big_h is 50 and y runs from 369 to 435.
    const int left = cx - width / 2 - 11, top = cy - big_h / 2 - 6;
    const int right = left + width + 22 - 1, bottom = top + big_h + 17 - 1;
    struct c {
        int x, y;
        uint32_t want;
    };
    const uint32_t frame = 0xFFFFC0, fill = 0x800000, outside = 0x0000C8;
    // Each edge is probed just outside, on and just inside, which pins the frame to a thickness of
    // one pixel. The probes keep to the box's rim and to x 440, away from the short lines in the
    // middle.
    const c cases[] = {
        {left - 1, cy, outside}, {left, cy, frame},     {left + 1, cy, fill},
        {right, cy, frame},      {right + 1, cy, outside}, {right - 1, cy, fill},
        {cx - 60, top - 1, outside}, {cx - 60, top, frame}, {cx - 60, top + 1, fill},
        {cx - 60, bottom, frame}, {cx - 60, bottom + 1, outside}, {cx - 60, bottom - 1, fill},
    };
    // The mask drops the top byte, so only red, green and blue are compared.
    for (const c& k : cases) EXPECT_EQ(back_pixel(k.x, k.y) & 0xFFFFFF, k.want) << k.x << "," << k.y;
}

TEST_F(text_files, frame_page_with_every_markup_element_and_a_text_box) {
    write("test_page.txt",
          {"A page of the book, with a line long enough to be wrapped onto the next line of the column.", "",
           "%images/dice/3.png", "After the picture.", "#images/dice/5.png", "Below the revealed picture.", "",
           "Player @ is reading.", "%%%", "%%", "The second column starts here.", "",
           "And goes on with more words than fit on one line of it."});
    set_clear_color(236, 226, 196);
    cls();
    player_icon.name = "Ann";
    player_icon.img = load_picture("images/icons/small/" + list_folder("images/icons/small").front(), PIC_MASKED);
    reveal_pictures = 1;
    set_font(font_text);
    // Solid blending and a dark colour are set on purpose: they differ from the white the page
    // must end in, and they let the blend check see whether the mode was put back.
    set_blend(BLEND_SOLID);
    set_color(10, 20, 30);
    draw_text_page("test_page.txt", 55, 60, 414, 652, 550, nullptr, 0, 0, 72, 0);
    int r, g, b;
    get_color(r, g, b);
    // Components go up to 255, so the sum reaches 765 only when all three are full.
    EXPECT_EQ(r + g + b, 3 * 255) << "a page ends in white";
    EXPECT_EQ(get_blend(), BLEND_SOLID) << "and with the blend mode it found";
    float sx, sy;
    get_scale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    set_blend(BLEND_MASK);
    set_color(255, 255, 192);
    set_font(font_main);
    draw_text_box({"A text box", "", "with centred lines of different lengths", "ok"}, 760, 500, 300, 128, 0, 0);
    set_color(255, 255, 255);
    // The drawing has to be flipped to the front first, because the saved image and the pixel
    // check both read from there.
    flip(0);
    save_front_png(widget_frame_path("text_page_and_box"));
    // The box's frame is in the current colour, its inside in the fill colour.
    const uint32_t inside = front_pixel(760 - 150 - 5, 500);
    // The probe at x 605 lies between the frame's left edge at 599 and the text area starting at
    // 610, so no letter can cover it.
    EXPECT_EQ(inside & 0xFFFFFF, 0x800000u);
}

}   // namespace
