// The platform layer: flips, drawing modes, pictures, text, events, timer,
// sound, files, strings and numbers.
#include <gtest/gtest.h>

#include "harness.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "platform/platform.h"

#ifndef QUILLORA_GAME_DIR
// The macro must expand to a string literal, because font_path joins it to "/fonts/Arial.ttf" at
// compile time. With this fallback the font is looked up relative to the working folder.
#define QUILLORA_GAME_DIR "."
#endif

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- fixtures


struct rgb {
    // Red comes first here, as the brace initialisers in bmp_from_map expect, while the file
    // stores blue first. write_bmp does the swap.
    uint8_t r, g, b;
};

// A 24-bit BMP of w x h pixels, rows given top first.
void write_bmp(const std::string& path, int w, int h, const std::vector<rgb>& px) {
    // BMP rows are padded to a multiple of four bytes. A width of 5 needs 15 bytes and gets 16; a
    // width of 4 needs 12 and gets 12.
    int row = (w * 3 + 3) & ~3;
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header.
    uint32_t data = uint32_t(row * h), size = 54 + data;
    // Everything starts as zero, so the row padding and the header fields not set below, such as
    // the compression, need no writing.
    std::vector<uint8_t> f(size, 0);
    auto put32 = [&](int at, uint32_t v) {
        // Bytes go out lowest first, as BMP wants, whatever the byte order of the machine running
        // the tests.
        for (int i = 0; i < 4; i++) f[at + i] = uint8_t(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    // One colour plane, then 24 bits per pixel. Both are 16-bit fields whose high byte stays zero.
    f[26] = 1;
    f[28] = 24;
    put32(34, data);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const rgb& c = px[size_t(y) * w + x];
            // A positive height in the header means the bottom row is stored first, so row y of
            // the input goes to slot h - 1 - y. In a picture 4 wide and 2 high, the top row starts
            // at byte 54 + 12 = 66.
            size_t at = 54 + size_t(h - 1 - y) * row + size_t(x) * 3;
            f[at] = c.b;
            f[at + 1] = c.g;
            f[at + 2] = c.r;
        }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), f.size());
}

// A picture from a character map: '#' white, '.' black, 'r' red.
std::string bmp_from_map(const std::string& folder, const std::string& name, const std::vector<std::string>& rows) {
    std::vector<rgb> px;
    // The width comes from the first row alone, so the rows must be equally long: write_bmp
    // indexes px by that width. A character other than '#' or 'r' gives black.
    for (const auto& r : rows)
        for (char c : r) px.push_back(c == '#' ? rgb{255, 255, 255} : c == 'r' ? rgb{255, 0, 0} : rgb{0, 0, 0});
    // An existing file of this name is overwritten, which lets a test reuse one name for several
    // maps as long as it is done with the earlier picture.
    std::string path = folder + "/" + name;
    write_bmp(path, int(rows[0].size()), int(rows.size()), px);
    return path;
}

// Half a second of a 440 Hz tone as 16-bit mono PCM.
void write_wav(const std::string& path) {
    // n is 11025 samples of two bytes, so the data chunk holds 22050 bytes and the file 44 more
    // for its headers.
    const int rate = 22050, n = rate / 2;
    std::vector<uint8_t> f(44 + n * 2, 0);
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++) f[at + i] = uint8_t(v >> (8 * i));
    };
    auto put16 = [&](int at, uint16_t v) {
        f[at] = uint8_t(v);
        f[at + 1] = uint8_t(v >> 8);
    };
    std::memcpy(&f[0], "RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36 header bytes plus the
    // samples.
    put32(4, uint32_t(36 + n * 2));
    std::memcpy(&f[8], "WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, 22050 samples a second, 44100 bytes a
    // second, 2 bytes a sample frame, 16 bits a sample. The byte rate and frame size must agree
    // with the others for the header to be consistent.
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&f[36], "data", 4);
    put32(40, uint32_t(n * 2));
    // The tone swings between about -8000 and 8000, a quarter of full scale. Going through int16_t
    // first keeps the two's complement bits of the negative half, so -1 is written as FF FF.
    for (int i = 0; i < n; i++) put16(44 + 2 * i, uint16_t(int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), f.size());
}

std::string font_path() {
    // The first path that exists wins, with the game folder's own font ahead of the system ones.
    // Which font a test gets depends on the machine, so the text tests avoid fixed glyph sizes and
    // skip their text checks when no font is found.
    for (const char* p : {QUILLORA_GAME_DIR "/fonts/Arial.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"})
        if (fs::exists(p)) return p;
    return "";
}

// A 1024 x 768 window with the default drawing state.
void open_screen() {
    // The last argument 0 keeps a value already in the environment, so a run can choose a real
    // driver from outside. The variables must be set before platform_start, which may already read
    // them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    platform_start();
    platform_reset_drawing();
    platform_stop_all_channels();
    // A display left open by an earlier test is reused if it is 1024 wide; after a test that ended
    // in another size it is opened again. A failed ASSERT here leaves this helper but not the test
    // that called it.
    if (!display_open() || display_width() != 1024) {
        ASSERT_EQ(open_display(1024, 768, 0, 60), 1);
    }
    // From here on the state is put back by hand, because the drawing settings outlive a test.
    // Many tests draw without setting a colour and count on white, which also leaves pictures
    // untinted.
    set_color(255, 255, 255);
    set_alpha(1);
    set_blend(BLEND_MASK);
    set_scale(1, 1);
    set_rotation(0);
    reset_viewport();
    set_clear_color(0, 0, 0);
    // This clears the back buffer to the black set just above; the front buffer keeps what was
    // last presented.
    cls();
    platform_set_event_source(nullptr);
    // With manual ticks the timer adds no events of its own, so tests can count exactly what they
    // pushed into the queue. The reset after it drops input left by the previous test.
    platform_use_manual_ticks(1);
    platform_reset_input();
}

// Drops the alpha byte, so that tests can compare colours where the alpha of the buffer does not
// matter.
uint32_t rgb_of(uint32_t argb) { return argb & 0xFFFFFFu; }

// ---------------------------------------------------------------- display and drawing

TEST(platform_display, present_flips_two_buffers) {
    open_screen();
    long before = flip_count();
    // 200 is C8 in hex, hence the C8 bytes in the expected pixels. Red is presented first and
    // green second, so after two flips green must be in front and red back in the back buffer: the
    // flip exchanges the buffers and leaves the old picture there.
    set_clear_color(200, 0, 0);
    cls();
    flip();
    set_clear_color(0, 200, 0);
    cls();
    flip();
    EXPECT_EQ(flip_count() - before, 2);
    EXPECT_EQ(front_pixel(10, 10), 0xFF00C800u) << "front shows the frame just presented";
    EXPECT_EQ(back_pixel(10, 10), 0xFFC80000u) << "back buffer holds the frame before last";
    // Reading off the screen gives 0 with no alpha, which differs from an opaque black pixel,
    // 0xFF000000.
    EXPECT_EQ(front_pixel(-1, 5), 0u);
    EXPECT_EQ(front_pixel(1024, 5), 0u);
}

// Both buffers come back from their copies into the roles they had, after
// an odd or an even number of presents in between.
TEST(platform_display, kept_buffers_come_back_after_any_number_of_presents) {
    for (int presents : {1, 2, 3}) {
        SCOPED_TRACE(presents);
        open_screen();
        set_clear_color(200, 0, 0);
        cls();
        flip();
        set_clear_color(0, 200, 0);
        cls();
        // Red has been presented and green is still waiting in the back buffer, so the two copies
        // differ and a mix-up of their roles would show.
        keep_display_buffers();   // back green, front red
        set_clear_color(0, 0, 200);
        for (int i = 0; i < presents; i++) {
            cls();
            flip();
        }
        // After one present the back buffer would still hold the old red. This last clear makes
        // both buffers blue for every count, so that red and green can come only from the copies.
        cls();
        restore_display_buffers();
        // Opposite corners are read, so a copy that covered only part of the screen would fail
        // too.
        EXPECT_EQ(rgb_of(back_pixel(1023, 767)), 0x00C800u);
        EXPECT_EQ(rgb_of(front_pixel(0, 0)), 0xC80000u);
        flip();
        EXPECT_EQ(rgb_of(front_pixel(512, 384)), 0x00C800u) << "the back buffer presented";
        EXPECT_EQ(rgb_of(back_pixel(512, 384)), 0xC80000u);
        // Restoring again, with no copy kept, changes nothing.
        cls();
        // The first restore used up the copies. The back buffer was just cleared to blue and must
        // stay blue, where a second use of the copies would bring green back.
        restore_display_buffers();
        EXPECT_EQ(rgb_of(back_pixel(512, 384)), 0x0000C8u);
        set_clear_color(0, 0, 0);
    }
}

// Rectangles cover the pixels whose centres they hold, on the software
// renderer as on an accelerated one: a rectangle reaching the screen's right
// or bottom edge from a fractional start fills the last column or row.
TEST(platform_display, rectangles_cover_the_pixels_their_centres_fall_in) {
    // A pixel n counts as covered when n + 0.5 lies inside the rectangle. From 700.3 the first
    // column is 700, since 700.5 is inside; from 700.7 it is 701. A height of 20.4 from 0 ends at
    // row 19, since 20.5 is outside, and 30.2 + 1.1 = 31.3 covers row 30 alone.
    struct rect_case {
        float x, y, w, h;
        int first_x, last_x, first_y, last_y;   // covered, inclusive
    } cases[] = {
        {700.3f, 0, 1024 - 700.3f, 768, 700, 1023, 0, 767},   // a bar closing from the right
        {700.5f, 0, 1024 - 700.5f, 768, 700, 1023, 0, 767},
        {700.7f, 0, 1024 - 700.7f, 768, 701, 1023, 0, 767},
        {0, 445.6f, 1024, 768 - 445.6f, 0, 1023, 446, 767},   // from the bottom
        {0, 0, 10.6f, 20.4f, 0, 10, 0, 19},
        {12.2f, 30.2f, 0.6f, 1.1f, 12, 12, 30, 30},
    };
    for (const rect_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        open_screen();
        set_color(255, 255, 255);
        draw_rect(c.x, c.y, c.w, c.h);
        auto lit = [](int x, int y) { return rgb_of(back_pixel(x, y)) == 0xFFFFFFu; };
        // Bare pixels along the four edges are counted and checked once, so a missing column gives
        // one failure and not 768 messages. The inside of the rectangle is not looked at.
        int missing = 0;
        for (int y = c.first_y; y <= c.last_y; y++) missing += !lit(c.last_x, y) + !lit(c.first_x, y);
        for (int x = c.first_x; x <= c.last_x; x++) missing += !lit(x, c.last_y) + !lit(x, c.first_y);
        EXPECT_EQ(missing, 0) << "edge pixels left showing the background";
        // The neighbours one pixel outside must stay dark. Where the rectangle touches the
        // screen's edge, the neighbour is off the screen, for example (1024, 767), and reads as 0,
        // so the same checks hold.
        EXPECT_FALSE(lit(c.first_x - 1, c.first_y));
        EXPECT_FALSE(lit(c.last_x + 1, c.last_y));
        EXPECT_FALSE(lit(c.first_x, c.first_y - 1));
        EXPECT_FALSE(lit(c.last_x, c.last_y + 1));
    }
    // A scaled picture covers the same pixels as a rectangle of its size.
    open_screen();
    std::string dir = harness_temp_folder();
    picture* p = load_picture(bmp_from_map(dir, "w.bmp", {"###", "###"}));
    ASSERT_NE(p, nullptr);
    // The picture ends at 110.65 across and 105.2 down. Column 110 has its centre at 110.5 and is
    // covered, while 111.5 and row 105's 105.5 are outside.
    set_scale(3.55f, 2.6f);   // 10.65 x 5.2
    draw_picture(p, 100, 100);
    set_scale(1, 1);
    EXPECT_EQ(rgb_of(back_pixel(110, 104)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(111, 104)), 0u);
    EXPECT_EQ(rgb_of(back_pixel(110, 105)), 0u);
    // So does a filled oval's every row: from 100.7, 20 high, rows 101 to 120.
    cls();
    // The oval spans 100.7 to 120.7. The centre of row 100, at 100.5, is just above it and the
    // centre of row 120, at 120.5, just inside, so there are still 20 rows. Column 120 is the
    // middle, where even the first and last rows have width.
    draw_oval(100, 100.7f, 40, 20, 1);
    EXPECT_EQ(rgb_of(back_pixel(120, 100)), 0u);
    EXPECT_EQ(rgb_of(back_pixel(120, 101)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(120, 120)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(120, 121)), 0u);
}

TEST(platform_display, reopening_keeps_pictures_and_reports_the_mode) {
    open_screen();
    std::string dir = harness_temp_folder();
    picture* p = load_picture(bmp_from_map(dir, "a.bmp", {"rr", "rr"}));
    ASSERT_NE(p, nullptr);
    // The depth asked for is 0 and display_depth must report that same 0, not the depth the system
    // chose.
    ASSERT_EQ(open_display(800, 600, 0, 60), 1);
    EXPECT_EQ(display_width(), 800);
    EXPECT_EQ(display_height(), 600);
    EXPECT_EQ(display_depth(), 0);
    EXPECT_EQ(display_hz(), 60);
    // This second reopening changes the size back and raises the rate to 75, so the picture below
    // has lived through two changes of display.
    ASSERT_EQ(open_display(1024, 768, 0, 75), 1);
    EXPECT_EQ(display_hz(), 75);
    cls();
    draw_picture(p, 5, 5);
    // The full value with its alpha is compared here. (6, 6) is the last pixel of the 2 x 2
    // picture drawn at (5, 5).
    EXPECT_EQ(back_pixel(6, 6), 0xFFFF0000u) << "the picture survived two reopens";
    for (const display_mode& m : list_display_modes()) EXPECT_NE(m.depth, 24);
}

struct blend_case {
    const char* what;
    int blend;
    float alpha;
    int under_r, under_g, under_b;   // screen before
    int r, g, b;                     // drawing colour
    int want_r, want_g, want_b;
};

TEST(platform_display, blend_modes_table) {
    open_screen();
    // With alpha 0.5, red 200 over blue 200 gives 100 of each. Light adds channel by channel: 100
    // + 100, 50 + 100, 0 + 100. Shade multiplies and divides by 255: 200 * 128 / 255 is 100, 100 *
    // 255 / 255 stays 100, and 50 * 0 is 0.
    const blend_case cases[] = {
        {"mask ignores alpha", BLEND_MASK, 0.5f, 0, 0, 200, 200, 0, 0, 200, 0, 0},
        {"solid ignores alpha", BLEND_SOLID, 0.25f, 0, 0, 200, 0, 200, 0, 0, 200, 0},
        {"alpha mixes", BLEND_ALPHA, 0.5f, 0, 0, 200, 200, 0, 0, 100, 0, 100},
        {"light adds", BLEND_LIGHT, 1.0f, 100, 50, 0, 100, 100, 100, 200, 150, 100},
        {"shade multiplies", BLEND_SHADE, 1.0f, 200, 100, 50, 128, 255, 0, 100, 100, 0},
    };
    for (const blend_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode and alpha of the previous case are still set, so the ground is painted with
        // solid at full alpha first; otherwise it would be blended with what the last case left.
        set_blend(BLEND_SOLID);
        set_alpha(1);
        set_color(c.under_r, c.under_g, c.under_b);
        draw_rect(0, 0, 50, 50);
        set_blend(c.blend);
        set_alpha(c.alpha);
        set_color(c.r, c.g, c.b);
        draw_rect(10, 10, 20, 20);
        uint32_t px = back_pixel(20, 20);
        // Two steps of tolerance per channel allow for different rounding when the renderer scales
        // by alpha or divides by 255.
        EXPECT_NEAR(int((px >> 16) & 255), c.want_r, 2);
        EXPECT_NEAR(int((px >> 8) & 255), c.want_g, 2);
        EXPECT_NEAR(int(px & 255), c.want_b, 2);
        // (40, 40) lies in the ground but outside the inner square, which covers 10 to 29, so it
        // must keep the exact ground colour.
        EXPECT_EQ(rgb_of(back_pixel(40, 40)), uint32_t(c.under_r << 16 | c.under_g << 8 | c.under_b));
    }
    // The table's last case left shade set, and an unknown mode must leave that setting as it was.
    EXPECT_EQ(get_blend(), BLEND_SHADE);
    set_blend(99);
    EXPECT_EQ(get_blend(), BLEND_SHADE) << "an unknown mode is ignored";
}

// A masked picture (white ink, one hole) and text, tinted orange at alpha 0.5
// over (100, 150, 200): every mode but solid leaves holes and the space
// around the glyphs alone.
TEST(platform_display, blend_modes_keep_holes_and_tint_pictures_and_text) {
    open_screen();
    std::string dir = harness_temp_folder();
    picture* p = load_picture(bmp_from_map(dir, "m.bmp", {"#."}), PIC_MASKED);
    ASSERT_NE(p, nullptr);
    std::string path = font_path();
    // Without a font the picture half of the test still runs; f stays null and the text half is
    // passed over in the loop.
    font* f = path.empty() ? nullptr : load_font(path, 40);
    const struct {
        const char* what;
        int blend;
        // The ground is 6496C8, that is 100, 150, 200. Alpha averages it with 255, 128, 0 into
        // B18B64. Light adds half the ink: 100 + 127 = E3, 150 + 64 = D6. Shade gives 150 * 128 /
        // 255 = 4B in green, the full product, so the alpha of 0.5 plays no part there.
        uint32_t ink, hole;
    } cases[] = {
        {"mask", BLEND_MASK, 0xFF8000, 0x6496C8},   {"solid draws the hole", BLEND_SOLID, 0xFF8000, 0x000000},
        {"alpha", BLEND_ALPHA, 0xB18B64, 0x6496C8}, {"light", BLEND_LIGHT, 0xE3D6C8, 0x6496C8},
        {"shade", BLEND_SHADE, 0x644B00, 0x6496C8},
    };
    // The channels are compared one by one. A plain difference of the packed values would let a
    // small change in red outweigh a large one in blue.
    auto near = [](uint32_t a, uint32_t b) {
        for (int sh : {0, 8, 16})
            if (std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)) > 2) return false;
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_blend(BLEND_SOLID);
        set_alpha(1);
        set_color(100, 150, 200);
        draw_rect(0, 0, 300, 300);
        set_blend(c.blend);
        set_alpha(0.5f);
        set_color(255, 128, 0);
        draw_picture(p, 10, 10);
        EXPECT_PRED2(near, rgb_of(back_pixel(10, 10)), c.ink);
        EXPECT_EQ(rgb_of(back_pixel(11, 10)), c.hole);
        if (!f) continue;
        set_font(f);
        draw_text("I", 100, 100);
        // The top left corner of the text's box holds no ink for this letter, so the ground must
        // show through. This is checked for solid as well, which draws a picture's hole but not
        // the box round a glyph.
        EXPECT_EQ(rgb_of(back_pixel(100, 100)), 0x6496C8u) << "the box around the glyph";
        bool full_ink = false;
        // One pixel of full colour is enough. Where the stem sits and how soft its edges are
        // depends on the font, so the search covers the area round the letter and stops at the
        // first match.
        for (int x = 100; x < 130 && !full_ink; x++)
            for (int y = 100; y < 150 && !full_ink; y++) full_ink = near(rgb_of(back_pixel(x, y)), c.ink);
        EXPECT_TRUE(full_ink) << "the stem in the tinted mode's colour";
    }
    set_blend(BLEND_MASK);
    set_alpha(1);
    set_color(255, 255, 255);
}

TEST(platform_display, viewport_clips_drawing_and_cls) {
    open_screen();
    // The viewport covers 100 to 109 both ways, so 110 is the first column outside. The rectangle
    // below asks for the whole screen, and only the clip can keep it from (99, 105) and (110,
    // 105).
    set_viewport(100, 100, 10, 10);
    set_clear_color(0, 0, 255);
    cls();
    set_color(255, 0, 0);
    draw_rect(0, 0, 1024, 768);
    reset_viewport();
    EXPECT_EQ(rgb_of(back_pixel(105, 105)), 0xFF0000u);
    EXPECT_EQ(rgb_of(back_pixel(99, 105)), 0u);
    EXPECT_EQ(rgb_of(back_pixel(110, 105)), 0u);
    // The clip is set again to test cls alone: the red square from before must turn blue, while
    // (200, 200) keeps its black.
    set_viewport(100, 100, 10, 10);
    cls();
    reset_viewport();
    EXPECT_EQ(rgb_of(back_pixel(105, 105)), 0x0000FFu);
    EXPECT_EQ(rgb_of(back_pixel(200, 200)), 0u) << "cls fills the viewport only";
    set_color(0, 255, 0);
    draw_rect(300, 300, 10, 10);
    EXPECT_EQ(rgb_of(back_pixel(305, 305)), 0x00FF00u) << "after the reset drawing reaches past the old clip";
}

TEST(platform_display, scale_mirrors_and_rotation_turns_about_the_handle) {
    open_screen();
    std::string dir = harness_temp_folder();
    // 4 x 1: red at the left end, white elsewhere.
    picture* p = load_picture(bmp_from_map(dir, "bar.bmp", {"r###"}));
    ASSERT_NE(p, nullptr);
    draw_picture(p, 100, 100);
    EXPECT_EQ(rgb_of(back_pixel(100, 100)), 0xFF0000u);
    EXPECT_EQ(rgb_of(back_pixel(103, 100)), 0xFFFFFFu);

    cls();
    // -0.5 goes to -1 and 10.7 to 10, so the picture covers x -1 to 2. Its red end is off the
    // screen, (0, 10) shows white and (3, 10) is empty. Cutting towards zero would put red at (0,
    // 10).
    draw_picture(p, -0.5f, 10.7f);   // fractions round down
    EXPECT_EQ(rgb_of(back_pixel(0, 10)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(3, 10)), 0u);

    cls();
    set_scale(-1, 1);   // mirrored about the handle (top-left): covers x 96..99
    draw_picture(p, 100, 100);
    set_scale(1, 1);
    // The red pixel was leftmost and is now rightmost, next to the handle at 100.
    EXPECT_EQ(rgb_of(back_pixel(99, 100)), 0xFF0000u);
    EXPECT_EQ(rgb_of(back_pixel(96, 100)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(100, 100)), 0u);

    cls();
    // Each source pixel becomes 2 wide and 3 high, so red fills 200 to 201, white goes on to 207,
    // and 208 is empty. Row 202 is the last of the three rows.
    set_scale(2, 3);
    draw_picture(p, 200, 200);
    set_scale(1, 1);
    EXPECT_EQ(rgb_of(back_pixel(201, 202)), 0xFF0000u);
    EXPECT_EQ(rgb_of(back_pixel(207, 202)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(208, 202)), 0u);

    // A bar 40 long and 4 wide, turned 90 degrees clockwise about (300, 300),
    // hangs down to the left of x = 300.
    cls();
    // With y pointing down, a clockwise quarter turn sends an offset (dx, dy) to (-dy, dx). The
    // bar of 40 x 4 therefore lands on x 296 to 299 and y 300 to 339, and its unturned place,
    // where (320, 301) lies, stays empty.
    set_rotation(90);
    draw_rect(300, 300, 40, 4);
    set_rotation(0);
    EXPECT_EQ(rgb_of(back_pixel(298, 320)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(320, 301)), 0u);
    EXPECT_EQ(rgb_of(back_pixel(302, 320)), 0u);

    // An opaque picture turned on the screen leaves its corners' background alone.
    std::string dir2 = harness_temp_folder();
    std::vector<std::string> rows(20, std::string(20, 'r'));
    picture* sq = load_picture(bmp_from_map(dir2, "sq.bmp", rows));
    ASSERT_NE(sq, nullptr);
    // The ground is blue here so that corners painted black by the turned picture would be
    // noticed.
    set_clear_color(0, 0, 200);
    cls();
    // With the handle in the middle, the picture turns about (500, 500). Its corners then reach
    // about 14 pixels out along the axes, but (491, 491) lies beyond a slanted side. Unturned, the
    // square would cover 490 to 509 and include it.
    mid_handle(sq);
    set_rotation(45);
    draw_picture(sq, 500, 500);
    set_rotation(0);
    EXPECT_EQ(rgb_of(back_pixel(500, 500)), 0xFF0000u);
    EXPECT_EQ(rgb_of(back_pixel(491, 491)), 0x0000C8u) << "the bounding box's corner";
    set_clear_color(0, 0, 0);

    // Negative width draws the rectangle to the left of x.
    cls();
    // The width of -5 covers x 395 to 399, so 400 itself is not drawn.
    draw_rect(400, 400, -5, 5);
    EXPECT_EQ(rgb_of(back_pixel(397, 402)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(401, 402)), 0u);
}

TEST(platform_display, lines_ovals_and_points) {
    open_screen();
    // The last argument tells whether the end point is drawn. Leaving it out lets joined lines
    // avoid painting a shared point twice, which matters when they blend.
    draw_line(10, 10, 20, 10, 1);
    EXPECT_EQ(rgb_of(back_pixel(20, 10)), 0xFFFFFFu);
    cls();
    draw_line(10, 10, 20, 10, 0);
    EXPECT_EQ(rgb_of(back_pixel(19, 10)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(20, 10)), 0u) << "last pixel left out";
    cls();
    // The box is 40 x 20 with its centre at (120, 110). The same box is drawn filled and then as
    // an outline, and the centre pixel tells the two apart, while (120, 100) is the top of the
    // curve.
    draw_oval(100, 100, 40, 20, 1);
    EXPECT_EQ(rgb_of(back_pixel(120, 110)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(101, 101)), 0u) << "corner of the box stays empty";
    cls();
    draw_oval(100, 100, 40, 20, 0);
    EXPECT_EQ(rgb_of(back_pixel(120, 110)), 0u) << "outline only";
    EXPECT_EQ(rgb_of(back_pixel(120, 100)), 0xFFFFFFu);
    plot(500, 500);
    EXPECT_EQ(rgb_of(back_pixel(500, 500)), 0xFFFFFFu);
}

// ---------------------------------------------------------------- pictures

TEST(platform_pictures, masked_loading_and_pixel_exact_overlap) {
    open_screen();
    std::string dir = harness_temp_folder();
    // An L and its mirror image: their boxes overlap, their pixels do not.
    std::string l = bmp_from_map(dir, "l.bmp", {"#...", "#...", "#...", "####"});
    std::string j = bmp_from_map(dir, "j.bmp", {"####", "...#", "...#", "...#"});
    picture* a = load_picture(l, PIC_MASKED);
    picture* b = load_picture(j, PIC_MASKED);
    picture* plain = load_picture(l);
    // The same file is loaded masked and plain, which shows that the flag and not the file decides
    // whether black becomes a hole.
    ASSERT_TRUE(a && b && plain);
    EXPECT_EQ(picture_width(a), 4);
    EXPECT_EQ(picture_alpha_at(a, 0, 0), 255);
    EXPECT_EQ(picture_alpha_at(a, 1, 0), 0) << "black became transparent";
    EXPECT_EQ(picture_alpha_at(plain, 1, 0), 255) << "plain keeps black";
    // Column 9 is outside the picture of 4 x 4 and reads as alpha 0, so a caller need not check
    // the range first.
    EXPECT_EQ(picture_alpha_at(a, 9, 0), 0);

    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 0, 0, 0), 1) << "same place: both corners overlap";
    // Moved by (1, -1), b has its bar on row -1 and its stem in column 4, both just outside a. The
    // boxes still share x 1 to 3, y 0 to 2, where both pictures have holes.
    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 1, -1, 0), 0) << "boxes overlap, pixels do not";
    // One row lower, b's bar runs along row 1 and meets a's stem at (0, 1).
    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 0, 1, 0), 1);
    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 4, 0, 0), 0) << "side by side";
    // Handles move the placed pictures.
    mid_handle(b);   // (2, 2)
    // The handle is subtracted from the position: (3, 1) puts b's corner at (1, -1), the case
    // above that misses. (2, 3) puts it at (0, 1), the case that hits.
    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 3, 1, 0), 0);
    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 2, 3, 0), 1);
    EXPECT_EQ(pictures_overlap(b, 2, 3, 0, a, 0, 0, 0), 1) << "either order";
    EXPECT_EQ(pictures_overlap(a, 0, 0, 0, b, 2, 3, 7), 0) << "no such frame";
    EXPECT_EQ(pictures_overlap(nullptr, 0, 0, 0, b, 0, 0, 0), 0);
    // An opaque picture is solid all over, black included.
    EXPECT_EQ(pictures_overlap(plain, 0, 0, 0, a, 1, 0, 0), 1) << "a's column 0 under plain's column 1";
    // The plain picture's last row lies on row 0 and covers x 1 to 4. There a has ink at x 0
    // alone, so the two do not meet; one step to the left, in the next check, they do.
    EXPECT_EQ(pictures_overlap(plain, 1, -3, 0, a, 0, 0, 0), 0) << "only over a's empty (1..3, 0)";
    EXPECT_EQ(pictures_overlap(plain, 0, -3, 0, a, 0, 0, 0), 1);
    EXPECT_EQ(pictures_overlap(plain, 0, 0, 0, plain, 4, 3, 0), 0) << "touching corners";
    // At (3, 3) the two squares share exactly one pixel, while at (4, 3) the columns stop short of
    // each other.
    EXPECT_EQ(pictures_overlap(plain, 0, 0, 0, plain, 3, 3, 0), 1);
    EXPECT_EQ(picture_alpha_at(plain, 3, 3), 255);

    // Drawing a masked picture leaves the black parts of the screen alone.
    set_clear_color(0, 0, 200);
    cls();
    draw_picture(a, 10, 10);
    EXPECT_EQ(rgb_of(back_pixel(10, 10)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(12, 10)), 0x0000C8u);
}

TEST(platform_pictures, grid_frames_missing_files_and_null_pictures) {
    open_screen();
    std::string dir = harness_temp_folder();
    // Two rows of three 2 x 1 frames: w r / # r / r w ...
    std::string grid = bmp_from_map(dir, "grid.bmp", {"#.rr##", "..#.r."});
    // The numbers are the frame size, the first grid frame and the count. The grid is read row by
    // row from 0: "#.", "rr", "##", then "..", "#.", "r.". Starting at 1 for 4 frames crosses into
    // the second row, and the picture numbers its own frames from 0 again.
    picture* p = load_anim_picture(grid, 2, 1, 1, 4, PIC_MASKED);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(picture_frames(p), 4);
    EXPECT_EQ(picture_width(p), 2);
    EXPECT_EQ(picture_height(p), 1);
    EXPECT_EQ(picture_alpha_at(p, 0, 0, 0), 255) << "frame 0 is grid frame 1 (rr)";
    EXPECT_EQ(picture_alpha_at(p, 1, 0, 2), 0) << "frame 2 is grid frame 3 (..), second row";
    EXPECT_EQ(picture_alpha_at(p, 0, 0, 3), 255) << "frame 3 is grid frame 4 (#.)";
    draw_picture(p, 50, 50, 0);
    EXPECT_EQ(rgb_of(back_pixel(50, 50)), 0xFF0000u);

    EXPECT_EQ(load_picture(dir + "/missing.png"), nullptr);
    EXPECT_EQ(load_anim_picture(dir + "/missing.png", 2, 2, 0, 1), nullptr);
    EXPECT_EQ(load_pixmap(dir + "/missing.png"), nullptr);
    // These four calls have no result to check. Passing means that they return, so code that drew
    // a picture which failed to load goes on without it.
    draw_picture(nullptr, 0, 0);
    draw_picture_rect(nullptr, 0, 0, 0, 0, 5, 5);
    grab_picture(nullptr, 0, 0);
    set_handle(nullptr, 1, 1);
    EXPECT_EQ(picture_width(nullptr), 0);
    EXPECT_EQ(handle_x(nullptr), 0);
}

TEST(platform_pictures, grab_picture_keeps_alpha_copy_and_clips_to_screen) {
    open_screen();
    set_color(0, 255, 0);
    draw_rect(0, 0, 4, 4);
    picture* g = create_picture(8, 8, 1, PIC_MASKED);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(picture_alpha_at(g, 0, 0), 0) << "a new picture is transparent";
    // Picture pixel (x, y) takes screen pixel (x - 2, y - 2). So (3, 3) reads the green at (1, 1),
    // (0, 0) would read (-2, -2) and stays a hole, and (7, 7) reads the black at (5, 5), which the
    // masked picture turns into a hole.
    grab_picture(g, -2, -2);   // the screen's corner lands at (2, 2)
    EXPECT_EQ(picture_alpha_at(g, 0, 0), 0) << "outside the screen";
    EXPECT_EQ(picture_alpha_at(g, 3, 3), 255) << "the green square";
    EXPECT_EQ(picture_alpha_at(g, 7, 7), 0) << "black grabbed into a masked picture";
    cls();
    set_color(255, 255, 255);
    draw_picture(g, 100, 100);
    // (103, 103) is the grabbed pixel (3, 3) again, this time checked by drawing it after the
    // screen was cleared.
    EXPECT_EQ(rgb_of(back_pixel(103, 103)), 0x00FF00u);

    // A picture made from a pixel buffer follows its updates.
    pixmap* pm = create_pixmap(4, 4);
    picture* q = picture_from_pixmap(pm);
    EXPECT_EQ(picture_alpha_at(q, 1, 1), 0);
    // The value is alpha, red, green, blue from the top byte down. The change is made in the
    // buffer first and reaches the picture through the update call.
    write_pixel(pm, 1, 1, 0xFF123456u);
    update_picture_from_pixmap(q, pm);
    EXPECT_EQ(picture_alpha_at(q, 1, 1), 255);
    cls();
    draw_picture(q, 200, 200);
    EXPECT_EQ(rgb_of(back_pixel(201, 201)), 0x123456u);
    free_picture(q);
    free_picture(g);
    free_pixmap(pm);
}

TEST(platform_pictures, bounds_hold_every_pixel_that_is_not_a_hole) {
    open_screen();
    std::string dir = harness_temp_folder();
    const struct {
        const char* what;
        std::vector<std::string> map;
        int flags;
        // The expected box is the smallest that holds the ink. In the first map the ink is at (2,
        // 1) and (1, 2), which gives (1, 1) and 2 x 2, although (1, 1) is itself a hole. With no
        // ink at all the box is empty at (0, 0).
        int x, y, w, h;
    } cases[] = {
        {"holes round a shape", {".....", "..#..", ".#r..", "....."}, PIC_MASKED, 1, 1, 2, 2},
        {"one pixel in a corner", {"...", "...", "..r"}, PIC_MASKED, 2, 2, 1, 1},
        {"all holes", {"...", "..."}, PIC_MASKED, 0, 0, 0, 0},
        {"opaque: the whole frame", {"...", ".#."}, 0, 0, 0, 3, 2},
    };
    for (const auto& c : cases) {
        picture* p = load_picture(bmp_from_map(dir, "b.bmp", c.map), c.flags);
        ASSERT_NE(p, nullptr) << c.what;
        // Starting from -1 shows whether picture_bounds sets the four outputs at all, including
        // for the empty picture and for null.
        int x = -1, y = -1, w = -1, h = -1;
        picture_bounds(p, 0, x, y, w, h);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
        // The picture has one frame, number 0, so frame 1 must come back as an empty box rather
        // than leave the last result standing.
        picture_bounds(p, 1, x, y, w, h);
        EXPECT_EQ(w, 0) << c.what << ": no such frame";
        free_picture(p);
    }
    int x = -1, y = -1, w = -1, h = -1;
    picture_bounds(nullptr, 0, x, y, w, h);
    EXPECT_EQ(w + h, 0);
}

// Pictures from files let their pixels go once the awake ones pass the memory
// budget, oldest first, and come back unchanged when drawn; a picture whose
// pixels were grabbed over never goes back to its file.
TEST(platform_pictures, file_pictures_rest_past_the_budget_and_come_back_unchanged) {
    open_screen();
    std::string dir = harness_temp_folder();
    picture* grabbed = load_picture(bmp_from_map(dir, "small.bmp", {"rr", "rr"}));
    ASSERT_NE(grabbed, nullptr);
    set_color(0, 255, 0);
    draw_rect(0, 0, 2, 2);
    set_color(255, 255, 255);
    // The picture was red in its file and is now green from the screen, so the check at the end
    // can tell the grabbed pixels from a reload.
    grab_picture(grabbed, 0, 0);
    flip();
    flip();
    // A 2048 x 2048 picture takes 16 MiB: five of them pass the budget.
    std::vector<std::string> rows(2048, std::string(2048, '.'));
    // One red pixel in the corner marks the content: after a wake it proves that the file was
    // read, where an empty black picture would look the same elsewhere.
    rows[0][0] = 'r';
    std::string big = bmp_from_map(dir, "big.bmp", rows);
    std::vector<picture*> pics;
    for (int i = 0; i < 5; i++) {
        // The five pictures share one file, yet the first comes to rest while the last stays
        // awake, so the resting state belongs to the picture and not to the path.
        pics.push_back(load_picture(big));
        ASSERT_NE(pics.back(), nullptr);
        flip();
        flip();
    }
    EXPECT_EQ(picture_resting(pics[0]), 1) << "the least recently used rests";
    EXPECT_EQ(picture_resting(pics[4]), 0) << "the newest stays";
    EXPECT_EQ(picture_resting(grabbed), 0) << "grabbed pixels have no file to come back from";
    cls();
    draw_picture(pics[0], 0, 0);
    // Drawing is what wakes the picture; the state has already changed when the call returns,
    // without a flip in between.
    EXPECT_EQ(picture_resting(pics[0]), 0);
    EXPECT_EQ(rgb_of(back_pixel(0, 0)), 0xFF0000u) << "woken from its file";
    EXPECT_EQ(rgb_of(back_pixel(1, 0)), 0u);
    draw_picture(grabbed, 10, 10);
    EXPECT_EQ(rgb_of(back_pixel(11, 11)), 0x00FF00u) << "the grabbed pixels, not the file's red";
    // The five big pictures are released here so that their 80 MiB do not count against the budget
    // in later tests.
    for (picture* p : pics) free_picture(p);
    free_picture(grabbed);
}

TEST(platform_pictures, draw_picture_rect_draws_only_the_part) {
    open_screen();
    std::string dir = harness_temp_folder();
    picture* p = load_picture(bmp_from_map(dir, "p.bmp", {"r##r", "r##r"}));
    ASSERT_NE(p, nullptr);
    // The part starts at column 1 and is 2 wide, so the two white columns land on x 10 and 11. A
    // third column would put red at 12, and drawing the picture from its left edge would put red
    // at 10.
    draw_picture_rect(p, 10, 10, 1, 0, 2, 2);
    EXPECT_EQ(rgb_of(back_pixel(10, 10)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(11, 11)), 0xFFFFFFu);
    EXPECT_EQ(rgb_of(back_pixel(12, 10)), 0u);
    EXPECT_EQ(rgb_of(back_pixel(9, 10)), 0u);
}

TEST(platform_pictures, pixel_buffers_read_write_and_grab) {
    open_screen();
    pixmap* pm = create_pixmap(3, 2);
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(read_pixel(pm, 0, 0), 0u);
    // In a buffer 3 wide, pixel (2, 1) is number 1 * 3 + 2 = 5, the last one, as the raw access
    // below confirms. The two writes after it fall one step outside and must not spill into a
    // neighbouring row.
    write_pixel(pm, 2, 1, 0x80FF0000u);
    write_pixel(pm, 3, 1, 0xFFFFFFFFu);    // outside: ignored
    write_pixel(pm, -1, 0, 0xFFFFFFFFu);
    EXPECT_EQ(read_pixel(pm, 2, 1), 0x80FF0000u);
    EXPECT_EQ(read_pixel(pm, 3, 1), 0u);
    EXPECT_EQ(pixmap_pixels(pm)[5], 0x80FF0000u);
    draw_pixmap(pm, 10, 10);
    // The alpha is half, yet the red arrives at full strength: draw_pixmap copies and does not
    // blend.
    EXPECT_EQ(rgb_of(back_pixel(12, 11)), 0xFF0000u) << "copied as it is";

    set_color(1, 2, 3);
    draw_rect(500, 500, 2, 2);
    // The grab starts in the last column, so its first pixel is on the screen and its second is
    // not. The two read differently: opaque black against 0.
    pixmap* g = grab_pixmap(1023, 500, 2, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(read_pixel(g, 0, 0), 0xFF000000u) << "screen pixels are opaque";
    EXPECT_EQ(read_pixel(g, 1, 0), 0u) << "off the screen";
    pixmap* h = grab_pixmap(500, 500, 1, 1);
    EXPECT_EQ(read_pixel(h, 0, 0), 0xFF010203u);
    EXPECT_EQ(create_pixmap(0, 5), nullptr);
}

// A buffer refilled from the back buffer holds what a new grab of its size
// would, stale pixels and all replaced.
TEST(platform_pictures, a_buffer_refilled_from_the_back_buffer_matches_a_new_grab) {
    open_screen();
    set_color(4, 5, 6);
    draw_rect(700, 300, 3, 3);
    pixmap* kept = create_pixmap(4, 2);
    // The pattern occurs nowhere on the screen, so a pixel the refill failed to write would stand
    // out.
    for (int i = 0; i < 8; i++) pixmap_pixels(kept)[i] = 0x12345678u;
    // The grab starts one column left of the square. Column 0 is therefore background and column
    // 1, at x 700, has the colour 4, 5, 6.
    grab_into_pixmap(kept, 699, 301);
    pixmap* fresh = grab_pixmap(699, 301, 4, 2);
    for (int i = 0; i < 8; i++) EXPECT_EQ(pixmap_pixels(kept)[i], pixmap_pixels(fresh)[i]) << i;
    EXPECT_EQ(read_pixel(kept, 1, 0), 0xFF040506u);
    // Columns 2 and 3 fall on x 1024 and 1025. They must be set to 0 and not keep the pixels of
    // the refill before.
    grab_into_pixmap(kept, 1022, 0);   // half off the screen
    EXPECT_EQ(read_pixel(kept, 2, 0), 0u) << "off the screen";
    grab_into_pixmap(nullptr, 0, 0);   // no buffer: nothing happens
    set_color(255, 255, 255);
}

// Building layers on the CPU must give the pixels the renderer gives when
// the same pictures are drawn one by one, clipped where they leave the buffer.
TEST(platform_pictures, blending_into_a_pixel_buffer_matches_drawing_the_picture) {
    open_screen();
    // A fixed seed makes the random pixels the same on every run, so a mismatch can be repeated.
    seed_rnd(11);
    const int bw = 64, bh = 48, sw = 40, sh = 30;
    pixmap* bg = create_pixmap(bw, bh);
    pixmap* src = create_pixmap(sw, sh);
    for (int i = 0; i < bw * bh; i++) pixmap_pixels(bg)[i] = 0xFF000000u | uint32_t(rand_int(0, 0xFFFFFF));
    for (int i = 0; i < sw * sh; i++) {
        // Of every seven pixels one is fully clear and one fully opaque, the two ends where
        // blending code often takes shortcuts. The others get a random alpha.
        uint32_t a = uint32_t(i % 7 == 0 ? 0 : i % 7 == 1 ? 255 : rand_int(0, 255));
        pixmap_pixels(src)[i] = (a << 24) | uint32_t(rand_int(0, 0xFFFFFF));
    }
    picture* pic = picture_from_pixmap(src, PIC_FILTERED);
    const struct {
        int r, g, b;
        float alpha;
        // The source is 40 x 30 in a buffer of 64 x 48. At (-7, 25) it leaves on the left and at
        // the bottom, since 25 + 30 is 55; at (40, -12) it leaves on the right and at the top.
        int x, y;   // where the source goes in the buffer
    } cases[] = {{255, 0, 0, 1, 10, 8},   {0, 255, 0, 1, 3, 2},   {0, 0, 255, 1, 20, 15},
                 {10, 200, 30, 1, 0, 0},  {255, 0, 0, 0.5f, 12, 5}, {90, 90, 255, 0.25f, -7, 25},
                 {0, 255, 0, 1, 40, -12}, {255, 255, 255, 0.5f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b << " alpha " << c.alpha << " at " << c.x
                                        << "," << c.y);
        set_blend(BLEND_SOLID);
        set_color(255, 255, 255);
        set_alpha(1);
        // The ground is drawn with white, solid and full alpha, so the screen holds the buffer's
        // colours unchanged before the picture goes over it.
        draw_pixmap(bg, 100, 100);
        set_blend(BLEND_ALPHA);
        set_color(c.r, c.g, c.b);
        set_alpha(c.alpha);
        draw_picture(pic, float(100 + c.x), float(100 + c.y));
        pixmap* mixed = create_pixmap(bw, bh);
        // blend_pixmap changes its target, so it works on a copy; bg is needed untouched by the
        // next case.
        std::copy(pixmap_pixels(bg), pixmap_pixels(bg) + bw * bh, pixmap_pixels(mixed));
        // The call takes no colour or alpha. It must use the ones set for the drawing above, so
        // these must not change between the two.
        blend_pixmap(mixed, src, c.x, c.y);
        pixmap* drawn = grab_pixmap(100, 100, bw, bh);
        int differ = 0;
        // No tolerance is allowed: a single colour off by one counts. Alpha is left out of the
        // comparison. Parts drawn outside the buffer's area on the screen are never grabbed.
        for (int i = 0; i < bw * bh; i++) differ += rgb_of(pixmap_pixels(drawn)[i]) != rgb_of(pixmap_pixels(mixed)[i]);
        EXPECT_EQ(differ, 0);
        free_pixmap(mixed);
        free_pixmap(drawn);
    }
    blend_pixmap(nullptr, src, 0, 0);
    blend_pixmap(bg, nullptr, 0, 0);
    blend_pixmap(bg, src, 500, 0);   // wholly outside: nothing
    free_picture(pic);
    free_pixmap(src);
    free_pixmap(bg);
}

// ---------------------------------------------------------------- text

TEST(platform_text, rendered_strings_are_cached_and_bounded) {
    open_screen();
    std::string path = font_path();
    if (path.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    font* f = load_font(path, 24);
    ASSERT_NE(f, nullptr);
    set_font(f);
    EXPECT_GT(text_height(), 20);
    EXPECT_GT(text_width("Hello"), text_width("Hell"));
    EXPECT_EQ(text_width(""), 0);
    // Text is given as single bytes, so E9 alone must be one printable letter; as UTF-8 it would
    // be an incomplete sequence.
    EXPECT_GT(text_width("\xE9"), 0) << "Latin-1 byte";

    // The count is compared with its value at this point, because the cache may already hold
    // entries from measuring or from earlier tests.
    int before = text_cache_size();
    for (int i = 0; i < 50; i++) draw_text("Same text", 10, 10);
    EXPECT_EQ(text_cache_size(), before + 1);
    bool inked = false;
    for (int x = 10; x < 60 && !inked; x++)
        for (int y = 10; y < 38 && !inked; y++) inked = rgb_of(back_pixel(x, y)) != 0;
    EXPECT_TRUE(inked);

    // A thousand different strings must not leave more than 500 entries. The lower bound checks
    // that the cache drops some entries and does not empty itself when it is full.
    for (int i = 0; i < 1000; i++) draw_text("line " + str(i), 10, 100);
    EXPECT_LE(text_cache_size(), 500);
    EXPECT_GE(text_cache_size(), 100);
    draw_text("Same text", 10, 10);   // evicted and made again: still drawable
    // With no font set, measuring gives 0 and drawing does nothing, so a missing font costs the
    // text and not the program.
    set_font(nullptr);
    EXPECT_EQ(text_width("abc"), 0);
    draw_text("no font", 0, 0);
    EXPECT_EQ(load_font("/nonexistent.ttf", 20), nullptr);
}

TEST(platform_text, text_takes_colour_and_alpha) {
    open_screen();
    std::string path = font_path();
    if (path.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    set_font(load_font(path, 40));
    set_color(255, 0, 0);
    draw_text("I", 100, 100);
    uint32_t best = 0;
    for (int x = 100; x < 130; x++)
        for (int y = 100; y < 150; y++) best = std::max(best, (back_pixel(x, y) >> 16) & 255);
    EXPECT_GT(best, 200u);
    for (int x = 100; x < 130; x++)
        for (int y = 100; y < 150; y++) ASSERT_EQ(back_pixel(x, y) & 0xFFFF, 0u) << "red only";
}

// ---------------------------------------------------------------- input

TEST(platform_input, waiting_tick_absorbs_newer_ticks) {
    open_screen();
    event t;
    t.id = EVENT_TICK;
    platform_push_event(t);
    platform_push_event(t);
    event m;
    m.id = EVENT_MOUSE_MOVE;
    m.x = 5;
    platform_push_event(m);
    // The first tick is still waiting at the head of the queue, so this one is dropped although a
    // mouse event lies between them. Otherwise a slow frame would be followed by a burst of ticks.
    platform_push_event(t);
    EXPECT_EQ(poll_event().id, EVENT_TICK);
    EXPECT_EQ(poll_event().id, EVENT_MOUSE_MOVE);
    EXPECT_EQ(poll_event().id, EVENT_NONE) << "one tick while one waited";
    platform_push_event(t);
    EXPECT_EQ(poll_event().id, EVENT_TICK) << "taken out, the next tick queues again";
}

TEST(platform_input, real_timer_never_queues_two_ticks) {
    open_screen();
    // This test needs real time and real ticks, so it switches off both the virtual clock and the
    // manual mode that open_screen set.
    platform_use_virtual_clock(0);
    platform_use_manual_ticks(0);
    start_timer(50);
    delay(250);   // about twelve periods pass while nobody takes a tick
    int ticks = 0;
    // The loop empties the queue and counts the ticks among whatever else is in it.
    for (event e = poll_event(); e.id != EVENT_NONE; e = poll_event()) ticks += e.id == EVENT_TICK;
    EXPECT_EQ(ticks, 1);
    int t0 = millisecs();
    int got = 0;
    while (millisecs() - t0 < 200) got += wait_event().id == EVENT_TICK;
    // At 20 ms a period, 200 ms have room for about ten ticks; five are enough, so a busy machine
    // does not fail the test.
    EXPECT_GE(got, 5) << "ticks keep coming once taken";
    stop_timer();
    platform_use_manual_ticks(1);
}

TEST(platform_input, key_mapping_table) {
    platform_start();
    const struct {
        const char* sdl_name;
        // Letters and digits have the codes of their capital ASCII characters, and both Enter keys
        // share 13. A code of 0 stands for a key the program has no number for.
        int code;
    } cases[] = {
        {"Backspace", 8}, {"Return", 13}, {"Keypad Enter", 13}, {"Escape", 27}, {"Left", 37}, {"Up", 38},
        {"Right", 39},    {"Down", 40},   {"A", 65},            {"W", 87},      {"X", 88},    {"Z", 90},
        {"0", 48},        {"9", 57},      {"F1", 112},          {"F2", 113},    {"F12", 123}, {"Left Ctrl", 162},
        {"Right Ctrl", 163}, {"Space", 0}, {"Left Shift", 0},   {"Tab", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform_key_code(c.sdl_name), c.code) << c.sdl_name;
}

TEST(platform_input, auto_repeat_is_not_an_event_and_keys_keep_state) {
    open_screen();
    platform_inject_key("Escape", 1, 0);
    // The last argument marks a repeat. The key is held through two of them, and the queue must
    // still hold a single press before the release.
    platform_inject_key("Escape", 1, 1);
    platform_inject_key("Escape", 1, 1);
    event e = poll_event();
    EXPECT_EQ(e.id, EVENT_KEY_DOWN);
    EXPECT_EQ(e.data, KEY_ESCAPE);
    EXPECT_EQ(key_down(KEY_ESCAPE), 1);
    platform_inject_key("Escape", 0, 0);
    // Tab maps to code 0. It still has to arrive as a press, so that code waiting for any key
    // reacts to it.
    platform_inject_key("Tab", 1, 0);
    e = poll_event();
    EXPECT_EQ(e.id, EVENT_KEY_UP);
    EXPECT_EQ(e.data, KEY_ESCAPE);
    EXPECT_EQ(key_down(KEY_ESCAPE), 0);
    e = poll_event();
    EXPECT_EQ(e.id, EVENT_KEY_DOWN) << "a key without a code is still a press";
    EXPECT_EQ(e.data, 0);
    EXPECT_EQ(poll_event().id, EVENT_NONE);
}

TEST(platform_input, mouse_hits_flushes_and_live_state) {
    open_screen();
    event d;
    d.id = EVENT_MOUSE_DOWN;
    d.data = 1;
    d.x = 30;
    d.y = 40;
    platform_push_event(d);
    platform_push_event(d);
    // The position and button state follow the pushed event at once; nothing has been polled yet.
    EXPECT_EQ(live_mouse_x(), 30);
    EXPECT_EQ(live_mouse_y(), 40);
    EXPECT_EQ(mouse_down(1), 1);
    // Two presses were pushed without a release between them. The hit counter reports both and
    // goes back to 0, while mouse_down shows the current state.
    EXPECT_EQ(mouse_hit(1), 2);
    EXPECT_EQ(mouse_hit(1), 0) << "counted since the last call";
    event u = d;
    u.id = EVENT_MOUSE_UP;
    platform_push_event(u);
    EXPECT_EQ(mouse_down(1), 0);
    d.data = 2;
    platform_push_event(d);
    event k;
    k.id = EVENT_KEY_DOWN;
    k.data = KEY_A;
    platform_push_event(k);
    // The queue now holds three presses, a release and a key. The flush removes the presses, both
    // left and right, and clears the hit counts.
    flush_mouse();
    EXPECT_EQ(mouse_hit(2), 0);
    // Left: the two presses were flushed, the release and the key stay.
    EXPECT_EQ(poll_event().id, EVENT_MOUSE_UP);
    // One key press is still in the queue from before and this adds a second; flush_keys must
    // remove both.
    platform_push_event(k);
    flush_keys();
    EXPECT_EQ(poll_event().id, EVENT_NONE);
    move_pointer(500, 384);
    EXPECT_EQ(live_mouse_x(), 500);
    EXPECT_EQ(live_mouse_y(), 384);
    EXPECT_EQ(poll_event().id, EVENT_NONE) << "moving the pointer is not input";
    // A button or key number outside the known range answers 0.
    EXPECT_EQ(mouse_hit(7), 0);
    EXPECT_EQ(key_down(999), 0);
}

// A full screen of 800 x 600 on a monitor whose only mode is 1024 x 768 is
// scaled up: moving the pointer to a display point must put the system
// pointer on the window pixel that shows it.
TEST(platform_input, move_pointer_on_a_scaled_display) {
    open_screen();
    std::vector<display_mode> modes = list_display_modes();
    if (modes.size() != 1 || modes[0].width != 1024 || modes[0].height != 768)
        GTEST_SKIP() << "needs a monitor with the single mode 1024 x 768";
    // The factor is 1024 / 800 = 1.28, the same as 768 / 600, so (400, 300) must show up at 400 *
    // 1.28 = 512 and 300 * 1.28 = 384 in the window. The live position stays in display units.
    ASSERT_EQ(open_display(800, 600, 32, 60), 1);
    move_pointer(400, 300);
    int wx = 0, wy = 0;
    platform_window_pointer(wx, wy);
    EXPECT_EQ(live_mouse_x(), 400);
    EXPECT_EQ(live_mouse_y(), 300);
    EXPECT_NEAR(wx, 512, 1);
    EXPECT_NEAR(wy, 384, 1);
    set_clear_color(0, 0, 200);
    cls();
    EXPECT_EQ(rgb_of(back_pixel(10, 10)), 0x0000C8u) << "still drawing into the back buffer";
    // The usual size is opened again so that later tests find the display they expect.
    ASSERT_EQ(open_display(1024, 768, 0, 60), 1);
}

TEST(platform_input, event_source_feeds_the_wait_and_ends_with_terminate) {
    open_screen();
    int asked = 0;
    platform_set_event_source([&](event& e) {
        asked++;
        // The source gives two events and then answers false on the third call, which means the
        // input has ended.
        if (asked > 2) return false;
        // The event is cleared first, so no field carries over from an earlier use of the object.
        e = event{};
        e.id = EVENT_MOUSE_DOWN;
        e.data = 1;
        e.x = 7;
        e.y = 8;
        return true;
    });
    event q;
    q.id = EVENT_KEY_DOWN;
    q.data = KEY_W;
    platform_push_event(q);
    // While the queue holds something, the source is not asked at all, as the count of 0 on the
    // next line shows.
    EXPECT_EQ(wait_event().id, EVENT_KEY_DOWN) << "the queue goes first";
    EXPECT_EQ(asked, 0);
    event e = wait_event();
    EXPECT_EQ(e.id, EVENT_MOUSE_DOWN);
    EXPECT_EQ(live_mouse_x(), 7);
    EXPECT_EQ(mouse_hit(1), 1) << "source presses count as hits";
    wait_event();
    EXPECT_EQ(terminate_requested(), 0);
    // This is the third question to the source. Its false becomes a terminate event and sets the
    // flag, which was still 0 after the second event.
    EXPECT_EQ(wait_event().id, EVENT_TERMINATE);
    EXPECT_EQ(terminate_requested(), 1);
    // The source refers to the local variable asked, so it must be taken out before the test
    // returns.
    platform_set_event_source(nullptr);
    platform_reset_input();
    EXPECT_EQ(terminate_requested(), 0) << "a new run starts afresh";
}

TEST(platform_input, virtual_clock_and_exit_handler) {
    platform_use_virtual_clock(1);
    int t = millisecs();
    // Real time is read beside the virtual clock. The virtual wait is 100 seconds, and the real
    // one may show up to 2 because whole seconds are compared.
    uint32_t real0 = uint32_t(std::time(nullptr));
    delay(100000);
    EXPECT_EQ(millisecs() - t, 100000);
    EXPECT_LE(uint32_t(std::time(nullptr)) - real0, 2u) << "no real sleep";
    platform_advance_clock(5);
    EXPECT_EQ(millisecs() - t, 100005);
    platform_use_virtual_clock(0);

    // The handler throws instead of ending the process, which lets the test catch the exit code.
    // FAIL is reached only if end_program comes back.
    platform_set_exit_handler([](int code) { throw program_ended{code}; });
    try {
        end_program(3);
        FAIL() << "end_program returned";
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, 3);
    }
    platform_set_exit_handler(nullptr);
}

// ---------------------------------------------------------------- sound

TEST(platform_sound, channels_play_stop_and_stale_handles) {
    open_screen();
    if (!audio_available()) GTEST_SKIP() << "no audio device";
    std::string dir = harness_temp_folder();
    write_wav(dir + "/tone.wav");
    sound* s = load_sound(dir + "/tone.wav");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(load_sound(dir + "/none.wav"), nullptr);
    // Handles start at 1, because 0 is the answer for a play that did not happen.
    int a = play_sound(s);
    ASSERT_GE(a, 1);
    EXPECT_EQ(channel_playing(a), 1);
    stop_channel(a);
    EXPECT_EQ(channel_playing(a), 0);
    int b = play_sound(s);
    EXPECT_NE(b, a) << "a handle belongs to one play";
    stop_channel(a);   // stale: must not stop b, even on the same mixer channel
    EXPECT_EQ(channel_playing(b), 1);
    int c = cue_sound(s);
    EXPECT_EQ(channel_playing(c), 1) << "cued (paused) still counts";
    set_channel_volume(c, 0.5f);
    resume_channel(c);
    pause_channel(c);
    // Both channels are stopped before the count below; one still in use would leave fewer than 32
    // free.
    stop_channel(b);
    stop_channel(c);
    std::set<int> handles;
    for (int i = 0; i < 40; i++) handles.insert(play_sound(s));
    // The refused plays all return 0, which the set holds once. With it removed, 32 different
    // handles must remain from the 40 tries.
    handles.erase(0);
    EXPECT_EQ(handles.size(), 32u) << "32 mixing channels; the rest answer 0";
    // The channels are stopped before the sound is freed, so nothing is still playing from its
    // memory.
    for (int h : handles) stop_channel(h);
    free_sound(s);
    EXPECT_EQ(channel_playing(0), 0);
    EXPECT_EQ(play_sound(nullptr), 0);
}

TEST(platform_sound, without_a_device_every_call_is_quiet) {
    // Here the variable is overwritten, since an earlier test has most likely set it to the dummy
    // driver. The platform must be stopped and started for the new value to be read.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    platform_stop();
    platform_start();
    EXPECT_EQ(audio_available(), 0);
    std::string dir = harness_temp_folder();
    write_wav(dir + "/tone.wav");
    sound* s = load_sound(dir + "/tone.wav");
    EXPECT_NE(s, nullptr) << "an existing file still loads, so checks for missing files hold";
    EXPECT_EQ(load_sound(dir + "/none.wav"), nullptr);
    int c = play_sound(s);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(cue_sound(s), 0);
    // Channel 1 was never handed out here. These calls must simply return, so the game needs no
    // check for sound before it uses a channel.
    stop_channel(1);
    pause_channel(1);
    resume_channel(1);
    set_channel_volume(1, 1);
    EXPECT_EQ(channel_playing(1), 0);
    free_sound(s);
    // The platform is stopped so that the next test starts it with a working driver. open_screen
    // would not replace the wrong name, hence the overwrite on the next line.
    platform_stop();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// ---------------------------------------------------------------- files

std::string slurp(const std::string& path) {
    // Binary mode keeps CR LF as two bytes, so tests can compare the exact content. A missing file
    // reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(platform_files, lines_round_trip_with_cr_lf) {
    std::string dir = harness_temp_folder();
    std::string path = dir + "/t.txt";
    text_file* w = open_write(path);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(write_line(w, "first"), 1);
    EXPECT_EQ(write_line(w, ""), 1);
    EXPECT_EQ(write_line(w, "caf\xE9 3"), 1);
    EXPECT_EQ(close_file_checked(w), 1);
    EXPECT_EQ(slurp(path), "first\r\n\r\ncaf\xE9 3\r\n");

    text_file* r = open_read(path);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(file_eof(r), 0);
    EXPECT_EQ(read_line(r), "first");
    EXPECT_EQ(read_line(r), "");
    EXPECT_EQ(read_line(r), "caf\xE9 3");
    // The end is reported as soon as the last line has been read, not after a further failed read,
    // so a loop on file_eof sees no extra line.
    EXPECT_EQ(file_eof(r), 1);
    EXPECT_EQ(read_line(r), "");
    // The offset counts bytes from 0, so 2 skips "fi". It also has to work after the end was
    // reached.
    seek_file(r, 2);
    EXPECT_EQ(read_line(r), "rst");
    close_file(r);

    // LF alone ends a line, stray CRs go, the last line needs no end.
    std::ofstream(path, std::ios::binary) << "a\nb\r\r\nc\rd";
    r = open_read(path);
    EXPECT_EQ(read_line(r), "a");
    // Both CRs before the LF go, and so does the one in the middle of "c\rd", which therefore
    // joins into one line.
    EXPECT_EQ(read_line(r), "b");
    EXPECT_EQ(read_line(r), "cd");
    EXPECT_EQ(file_eof(r), 1);
    close_file(r);

    EXPECT_EQ(open_read(dir + "/missing.txt"), nullptr);
    EXPECT_EQ(open_read(dir), nullptr) << "a folder is not a file";
    EXPECT_EQ(open_write(dir + "/no/such/folder.txt"), nullptr);
    // A null file acts as one already at its end and takes no lines, so a reading loop on a file
    // that failed to open stops at once.
    EXPECT_EQ(read_line(nullptr), "");
    EXPECT_EQ(file_eof(nullptr), 1);
    EXPECT_EQ(write_line(nullptr, "x"), 0);
}

TEST(platform_files, full_disk_is_reported_on_close) {
    // On Linux, writing to this device fails with "no space left". Systems without it skip the
    // test.
    if (!fs::exists("/dev/full")) GTEST_SKIP();
    text_file* w = open_write("/dev/full");
    ASSERT_NE(w, nullptr);
    // The result is not checked, because a short line may sit in a buffer and look written. The
    // failure has to come out when the buffer is flushed at the close.
    write_line(w, "lost");
    EXPECT_EQ(close_file_checked(w), 0);
}

TEST(platform_files, folders_rename_delete_exists) {
    std::string dir = harness_temp_folder();
    for (const char* n : {"b.txt", "A.txt", "a.txt", "c"}) std::ofstream(dir + "/" + n) << "x";
    fs::create_directory(dir + "/sub");
    // Names are sorted by byte value, so the capital "A.txt" precedes "a.txt". The list includes
    // the subfolder but not the "." and ".." entries.
    std::vector<std::string> want = {"A.txt", "a.txt", "b.txt", "c", "sub"};
    EXPECT_EQ(list_folder(dir), want);
    EXPECT_TRUE(list_folder(dir + "/nothing").empty());

    EXPECT_EQ(file_exists(dir + "/c"), 1);
    EXPECT_EQ(file_exists(dir + "/sub"), 0);
    std::ofstream(dir + "/new") << "new";
    EXPECT_EQ(rename_file(dir + "/new", dir + "/c"), 1) << "replaces the target";
    EXPECT_EQ(slurp(dir + "/c"), "new");
    EXPECT_EQ(file_exists(dir + "/new"), 0);
    EXPECT_EQ(delete_file(dir + "/c"), 1);
    EXPECT_EQ(delete_file(dir + "/c"), 0);
    std::ofstream(dir + "/d") << "d";
    EXPECT_EQ(delete_file_synced(dir + "/d"), 1) << "deletes and flushes the folder";
    EXPECT_EQ(file_exists(dir + "/d"), 0);
    EXPECT_EQ(delete_file_synced(dir + "/d"), 0);
    EXPECT_EQ(rename_file(dir + "/none", dir + "/x"), 0);
}

TEST(platform_files, replace_file_synced_puts_the_new_file_in_place_or_leaves_the_old) {
    std::string dir = harness_temp_folder();
    // The temporary file lies in the same folder as the target, since a rename can replace a file
    // in one step only within one file system.
    std::string path = dir + "/save.txt", temp = path + ".tmp";
    EXPECT_EQ(replace_file_synced(path, temp, "one\r\n"), 1) << "creates";
    EXPECT_EQ(slurp(path), "one\r\n");
    // The length of 6 is given because the text contains a zero byte, at which the plain
    // constructor would stop after "a".
    std::string bytes("a\0b\r\n\xff", 6);
    EXPECT_EQ(replace_file_synced(path, temp, bytes), 1) << "replaces, byte for byte";
    EXPECT_EQ(slurp(path), bytes);
    EXPECT_EQ(replace_file_synced(path, temp, ""), 1);
    EXPECT_EQ(slurp(path), "");
    EXPECT_FALSE(fs::exists(temp));

    std::ofstream(path, std::ios::binary) << "old";
    fs::create_directory(temp);   // the temporary file cannot be made
    EXPECT_EQ(replace_file_synced(path, temp, "new"), 0);
    EXPECT_EQ(slurp(path), "old");
    fs::remove(temp);
    fs::create_directories(dir + "/folder/inside");   // a folder cannot be renamed over
    EXPECT_EQ(replace_file_synced(dir + "/folder", temp, "new"), 0);
    EXPECT_FALSE(fs::exists(temp)) << "the temporary file is removed";
    EXPECT_EQ(replace_file_synced(dir + "/none/save.txt", dir + "/none/save.tmp", "new"), 0);
    // Using one name for both the target and the temporary file is refused, and the check below
    // shows that the old content is still there.
    EXPECT_EQ(replace_file_synced(path, path, "new"), 0);
    EXPECT_EQ(replace_file_synced("", temp, "new"), 0);
    EXPECT_EQ(slurp(path), "old");

    // A bare name lives in the working folder, which is flushed as ".".
    std::string was = fs::current_path().string();
    fs::current_path(dir);
    EXPECT_EQ(replace_file_synced("bare.txt", "bare.txt.tmp", "bare"), 1);
    // The working folder belongs to the whole process, so it is set back before the next check;
    // other tests use relative paths.
    fs::current_path(was);
    EXPECT_EQ(slurp(dir + "/bare.txt"), "bare");
}

TEST(platform_files, program_folder_is_the_executables) {
    std::string was = fs::current_path().string();
    change_to_program_folder(nullptr);
    // On Linux this link points to the running binary, which gives a second, independent way to
    // find its folder.
    EXPECT_EQ(fs::current_path(), fs::canonical("/proc/self/exe").parent_path());
    std::string there = fs::current_path().string();
    // While this switch is on, the call after it must leave the working folder alone, so /tmp
    // stays current.
    platform_keep_working_folder(1);
    chdir("/tmp");
    change_to_program_folder(nullptr);
    EXPECT_EQ(fs::current_path().string(), "/tmp");
    // Both the switch and the folder last beyond the test and are put back.
    platform_keep_working_folder(0);
    chdir(was.c_str());
}

// ---------------------------------------------------------------- strings and numbers

TEST(platform_strings, one_based_helpers_table) {
    // Positions count from 1, and a range that starts before the text is cut, not shifted: mid
    // from 0 for 2 covers positions 0 and 1 and gives "a". replace_all goes left to right without
    // overlap, so "aaa" becomes "b" and a left-over "a".
    struct {
        // Floats are written with nine significant digits, which is why 2.999 shows its stored
        // value 2.99900007 and 100 has six decimals. In the Latin-1 range C9 and E9 are a pair,
        // but F7 is the division sign and must stay as it is.
        std::string got, want;
    } cases[] = {
        {mid("abcdef", 2, 3), "bcd"},
        {mid("abcdef", 4), "def"},
        {mid("abcdef", 6, 5), "f"},
        {mid("abcdef", 7, 1), ""},
        {mid("abcdef", 0, 2), "a"},
        {mid("abcdef", -3, 10), "abcdef"},
        {mid("abcdef", 3, 0), ""},
        {mid("", 1, 1), ""},
        {left("abc", 2), "ab"},
        {left("abc", 9), "abc"},
        {left("abc", -1), ""},
        {right("abc", 2), "bc"},
        {right("abc", 9), "abc"},
        {right("abc", 0), ""},
        {trim("  a b \t\r\n"), "a b"},
        {trim(" \t "), ""},
        {replace_all("a.b.c", ".", "::"), "a::b::c"},
        {replace_all("aaa", "aa", "b"), "ba"},
        {replace_all("abc", "", "x"), "abc"},
        {replace_all("abc", "b", ""), "ac"},
        {lower("AbC \xC9"), "abc \xE9"},
        {upper("abc \xE9\xF7"), "ABC \xC9\xF7"},
        {str(-42), "-42"},
        {str(INT_MIN), "-2147483648"},
        {str_float(1.5f), "1.50000000"},
        {str_float(2.999f), "2.99900007"},
        {str_float(0), "0.00000000"},
        {str_float(100), "100.000000"},
        {str_float(-0.25f), "-0.250000000"},
        {str_float(0.1f), "0.100000001"},
        {str_float(9.9999999f), "10.0000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);

    const struct {
        const char* s;
        const char* sub;
        // Both the start and the result count from 1, and 0 means not found. A start of 0 is taken
        // as 1, one past the end finds nothing, and an empty search text is found at the start
        // itself.
        int start, want;
    } finds[] = {
        {"hello", "l", 1, 3}, {"hello", "l", 4, 4}, {"hello", "l", 5, 0}, {"hello", "x", 1, 0},
        {"hello", "h", 0, 1}, {"hello", "o", 99, 0}, {"hello", "", 2, 2}, {"", "a", 1, 0},
    };
    for (const auto& f : finds) EXPECT_EQ(instr(f.s, f.sub, f.start), f.want) << f.s << " " << f.sub << " " << f.start;
}

TEST(platform_numbers, conversions_saturate) {
    const struct {
        // Leading blanks and a sign are accepted, and reading stops at the first character that is
        // no digit, so "12 34" gives 12. A value too large stops at the limit: forty one-bits in
        // "$FFFFFFFFFF" give INT_MAX and not -1.
        const char* s;
        int want;
    } ints[] = {
        {"42", 42},          {"  -17x", -17},          {"+8", 8},          {"", 0},
        {"abc", 0},          {"-", 0},                 {"12 34", 12},      {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"99999999999999999999", INT_MAX}, {"-2147483648", INT_MIN},
        {"-99999999999999", INT_MIN}, {"007", 7},
        // "%" reads base 2, "$" base 16, after the sign; the first digit that
        // does not fit the base ends the number.
        {"%1010", 10},       {"-%11", -3},             {"%102", 2},        {"$ff", 255},
        {" $1A", 26},        {"-$10", -16},            {"$g", 0},          {"%", 0},
        {"$FFFFFFFFFF", INT_MAX}, {"\t\r 5", 5},
    };
    for (const auto& c : ints) EXPECT_EQ(to_int(c.s), c.want) << c.s;

    const struct {
        // Fractions are dropped towards zero, so -2.9 gives -2. Values beyond the int range,
        // infinities included, stop at the limits, as the plain conversion is undefined there.
        // 2147483520 is the largest float below 2 to the 31st and must still convert exactly.
        float f;
        int want;
    } truncs[] = {
        {2.9f, 2},       {-2.9f, -2},         {0.0f, 0},           {-0.5f, 0},
        {3e9f, INT_MAX}, {-3e9f, INT_MIN},    {INFINITY, INT_MAX}, {-INFINITY, INT_MIN},
        {NAN, 0},        {2147483520.0f, 2147483520},
    };
    for (const auto& c : truncs) EXPECT_EQ(trunc_int(c.f), c.want) << c.f;

    EXPECT_FLOAT_EQ(to_float(" 2.5"), 2.5f);
    EXPECT_FLOAT_EQ(to_float("x"), 0.0f);
    EXPECT_FLOAT_EQ(to_float("-1e2"), -100.0f);
    EXPECT_FLOAT_EQ(to_float(".5x"), 0.5f);
    // An exponent without digits is not part of the number, so the "e" is left unread.
    EXPECT_FLOAT_EQ(to_float("3e"), 3.0f);
    // The C library's strtof accepts the first four of these, so a plain call to it would not give
    // 0 for them.
    for (const char* not_decimal : {"inf", "-infinity", "nan", "0x10", "."})
        EXPECT_FLOAT_EQ(to_float(not_decimal), 0.0f) << not_decimal;
    EXPECT_NEAR(sin_deg(30), 0.5f, 1e-6);
    EXPECT_NEAR(cos_deg(180), -1.0f, 1e-6);
    EXPECT_NEAR(atan_deg(1), 45.0f, 1e-5);
    // The first argument is y, the second x. Both negative means the third quarter, -135, which
    // the ratio alone could not tell from 45.
    EXPECT_NEAR(atan2_deg(-1, -1), -135.0f, 1e-4);
    EXPECT_NEAR(atan2_deg(1, 0), 90.0f, 1e-5);
}

TEST(platform_numbers, random_is_uniform_in_range_and_repeatable) {
    seed_rnd(12345);
    std::vector<int> first;
    for (int i = 0; i < 20; i++) first.push_back(rand_int(1, 1000000));
    seed_rnd(12345);
    for (int i = 0; i < 20; i++) EXPECT_EQ(rand_int(1, 1000000), first[i]);
    seed_rnd(12346);
    int same = 0;
    for (int i = 0; i < 20; i++) same += rand_int(1, 1000000) == first[i];
    // A match between two draws from a million values is very unlikely, so up to two chance
    // matches are tolerated and a shared sequence is not.
    EXPECT_LT(same, 3) << "another seed, another sequence";

    seed_rnd(1);
    int counts[7] = {};
    for (int i = 0; i < 60000; i++) {
        int v = rand_int(6, 1);   // either order
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        counts[v]++;
    }
    // Each face is expected 60000 / 6 = 10000 times. The usual spread is about 91, so 500 is wide
    // enough for chance and still catches a biased range.
    for (int v = 1; v <= 6; v++) EXPECT_NEAR(counts[v], 10000, 500) << v;
    EXPECT_EQ(rand_int(5, 5), 5);
    for (int i = 0; i < 100; i++) {
        // The full int range has 2 to the 32nd values, a count that does not fit in 32 bits. Any
        // result is valid, so the draw only has to complete.
        int v = rand_int(INT_MIN, INT_MAX);
        (void)v;
        int w = rand_int(INT_MAX - 1, INT_MAX);
        EXPECT_GE(w, INT_MAX - 1);
        float f = rnd_float(0, 1);
        EXPECT_GE(f, 0.0f);
        // The upper bound is left out, so scaling the result by n and cutting it gives at most n -
        // 1.
        EXPECT_LT(f, 1.0f);
    }
}

TEST(platform_numbers, message_box_without_window_system_goes_to_stderr) {
    open_screen();
    // The capture must begin before the call; the text is searched for and not compared whole, so
    // the title or line ends around it may vary.
    testing::internal::CaptureStderr();
    message_box("Quillora", "Can't find sound/click.ogg");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Can't find sound/click.ogg"), std::string::npos);
}

}  // namespace

