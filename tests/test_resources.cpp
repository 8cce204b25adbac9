// The generated resource folder: the shared pictures and fonts, the
// world's scenes, arrows, hotspot and overlay pictures, and the pictures the
// screens hit-test by their pixels. Runs in game/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/platform.h"
#include "shell/world_data.h"

namespace {

namespace fs = std::filesystem;

struct loaded {
    pixmap* pm = nullptr;
    explicit loaded(const std::string& path) : pm(load_pixmap(path)) {}
    ~loaded() { free_pixmap(pm); }
    int w() const { return pixmap_width(pm); }
    int h() const { return pixmap_height(pm); }
    uint32_t at(int x, int y) const { return read_pixel(pm, x, y); }
};

int red(uint32_t p) { return int(p >> 16) & 255; }
int green(uint32_t p) { return int(p >> 8) & 255; }
int blue(uint32_t p) { return int(p) & 255; }
int alpha(uint32_t p) { return int(p >> 24) & 255; }
bool is_black(uint32_t p) { return (p & 0xFFFFFF) == 0; }
// What a masked load keeps: not pure black and not see-through.
bool is_solid(uint32_t p) { return !is_black(p) && alpha(p) >= 128; }

struct sized {
    const char* path;
    int w, h;
};

// Files whose sizes the program relies on (positions and boxes of the
// shared helpers, the quit dialog, the walk's arrows and hotspots).
const sized pictures[] = {
    {"images/pointer.bmp", 32, 32},      {"images/rose.png", 48, 48},        {"images/exit.png", 272, 114},
    {"images/wizard0.png", 120, 160},    {"images/white.bmp", 1, 1},         {"images/triangle.png", 20, 20},
    {"images/rainbow.bmp", 220, 20},     {"images/title/bgd.png", 1024, 768}, {"images/up.png", 62, 83},
    {"images/down.png", 62, 104},        {"images/left.png", 107, 60},       {"images/right.png", 107, 60},
    {"hotspot/mandel.png", 101, 102},    {"hotspot/mandel2.png", 100, 100},  {"hotspot/soma.png", 325, 162},
    {"hotspot/words.png", 171, 73},      {"hotspot/boxes.png", 120, 80},     {"hotspot/dom.png", 83, 44},
    {"hotspot/nim3d.png", 48, 76},       {"hotspot/nim2d.png", 42, 67},      {"hotspot/soma54.png", 80, 57},
    {"hotspot/bs.png", 165, 90},         {"hotspot/mancala.png", 119, 74},   {"overlay/ladder.png", 120, 904},
    {"overlay/51_rock.png", 400, 214},   {"overlay/61_rock.png", 560, 400},  {"overlay/88_rock.png", 600, 380},
    {"overlay/10_rock.png", 220, 341},   {"overlay/cards.png", 152, 163},    {"overlay/dooropen.png", 206, 276},
};

TEST(resources, every_picture_has_the_size_the_program_relies_on) {
    for (const sized& s : pictures) {
        loaded p(s.path);
        ASSERT_NE(p.pm, nullptr) << s.path;
        EXPECT_EQ(p.w(), s.w) << s.path;
        EXPECT_EQ(p.h(), s.h) << s.path;
    }
    for (int n = 2; n <= 96; n++) {
        std::string path = "scene/" + std::to_string(n) + ".jpg";
        loaded p(path);
        ASSERT_NE(p.pm, nullptr) << path;
        EXPECT_EQ(p.w(), 1024) << path;
        EXPECT_EQ(p.h(), 768) << path;
    }
    EXPECT_FALSE(fs::exists("scene/1.jpg"));
    for (const char* font : {"fonts/Arial.ttf", "fonts/Tahoma.ttf"}) {
        ASSERT_TRUE(fs::exists(font)) << font;
        EXPECT_GT(fs::file_size(font), 10000u) << font;
    }
}

// The big font draws the book's 72-pixel line and the 40-pixel titles.
TEST(resources, big_font_keeps_the_longest_lines_on_the_screen) {
    font* number = load_font("fonts/Tahoma.ttf", 72);
    font* big = load_font("fonts/Tahoma.ttf", 40);
    font* text = load_font("fonts/Arial.ttf", 24);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(text, nullptr);
    set_font(number);
    EXPECT_LE(text_width("GAMES or Game Location Clues"), 1000);
    EXPECT_GE(text_height(), 60);
    set_font(big);
    EXPECT_LE(text_width("GAMES or Game Location Clues"), 600);
    set_font(text);
    EXPECT_GT(text_width("Quillora"), 40);
}

// Reads the hotspot and overlay rows of the built-in world tables.
struct hotspot_row {
    int scene, x1, y1, x2, y2;
    std::string img;
};
struct overlay_row {
    int scene, x, y;
    std::string name;
};

void read_world(std::vector<hotspot_row>& hs, std::vector<overlay_row>& os) {
    restore_data("hotspots");
    for (;;) {
        int scene = read_int();
        if (scene == 0) break;
        hotspot_row h;
        h.scene = scene;
        h.img = read_str();
        h.x1 = read_int(), h.y1 = read_int(), h.x2 = read_int(), h.y2 = read_int();
        read_int(), read_str(), read_int();
        hs.push_back(h);
    }
    for (;;) {
        int scene = read_int();
        if (scene == 0) break;
        overlay_row o;
        o.scene = scene;
        o.name = read_str();
        o.x = read_int(), o.y = read_int();
        read_int();
        os.push_back(o);
    }
}

TEST(resources, world_tables_name_only_pictures_that_exist_and_fit_their_boxes) {
    std::vector<hotspot_row> hs;
    std::vector<overlay_row> os;
    read_world(hs, os);
    ASSERT_EQ(int(hs.size()), world_hotspots);
    ASSERT_EQ(int(os.size()), world_overlays);
    auto rows_naming = [&](const std::string& img) {
        int k = 0;
        for (auto& h : hs) k += h.img == img;
        return k;
    };
    for (auto& h : hs) {
        if (h.img.empty()) continue;
        loaded p("hotspot/" + h.img + ".png");
        ASSERT_NE(p.pm, nullptr) << h.img;
        // a box taken from the picture fits it by construction; a glow shared
        // by several rows cannot match each of their boxes
        if (h.x2 == 0 || rows_naming(h.img) > 1) continue;
        // drawn at (x1, y1): the picture fills its inclusive box within a pixel
        EXPECT_NEAR(p.w(), h.x2 - h.x1 + 1, 1) << h.img << " in scene " << h.scene;
        EXPECT_NEAR(p.h(), h.y2 - h.y1 + 1, 1) << h.img << " in scene " << h.scene;
    }
    for (auto& o : os) {
        loaded p("overlay/" + o.name + ".png");
        ASSERT_NE(p.pm, nullptr) << o.name;
        // what is shown must stay on the screen's width
        EXPECT_LE(o.x + p.w(), 1024) << o.name;
    }
}

// An overlay that stands for a thing in its place must hide what lies
// under it: the rocks their passages and glows, the open box its targets.
TEST(resources, overlays_cover_the_boxes_they_stand_over) {
    struct cover {
        const char* overlay;
        int ox, oy;       // where the walk draws it
        int x1, y1, x2, y2;   // screen box that must be solid under it
    };
    const cover covers[] = {
        {"overlay/51_rock.png", 486, 554, 770, 732, 873, 767},   // passage to scene 89
        {"overlay/51_rock.png", 486, 554, 750, 632, 837, 724},   // its glow
        {"overlay/61_rock.png", 206, 245, 658, 394, 759, 496},
        {"overlay/88_rock.png", 214, 344, 675, 577, 729, 606},   // passage to scene 81
        {"overlay/88_rock.png", 214, 344, 710, 610, 811, 712},
        {"overlay/10_rock.png", 476, 427, 501, 713, 623, 767},   // the pawns game
        {"overlay/10_rock.png", 476, 427, 535, 563, 636, 665},
        {"overlay/cards.png", 609, 118, 649, 225, 700, 246},     // the cards game
        {"overlay/cards.png", 609, 118, 659, 188, 713, 265},     // the three targets
        {"overlay/dooropen.png", 402, 191, 415, 237, 592, 457},  // the keypad
    };
    for (const cover& c : covers) {
        loaded p(c.overlay);
        ASSERT_NE(p.pm, nullptr) << c.overlay;
        int holes = 0;
        for (int y = c.y1; y <= c.y2; y += 3)
            for (int x = c.x1; x <= c.x2; x += 3)
                if (!is_solid(p.at(x - c.ox, y - c.oy))) holes++;
        EXPECT_EQ(holes, 0) << c.overlay << " over (" << c.x1 << ", " << c.y1 << ")";
    }
}

TEST(resources, quit_dialog_marks_fill_the_yes_and_no_boxes) {
    loaded p("images/exit.png");
    ASSERT_NE(p.pm, nullptr);
    auto share = [&](int x1, int y1, int x2, int y2, bool (*test)(uint32_t)) {
        int hit = 0, all = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++, all++) hit += test(p.at(x, y));
        return float(hit) / all;
    };
    auto reddish = [](uint32_t q) { return red(q) > 150 && green(q) < 100 && blue(q) < 100; };
    auto greenish = [](uint32_t q) { return green(q) > 120 && red(q) < 120 && blue(q) < 120; };
    // no: (417,342)-(498,421) on screen, drawn at (376, 327)
    EXPECT_GT(share(41, 15, 122, 94, reddish), 0.5f);
    EXPECT_EQ(share(41, 15, 122, 94, greenish), 0.0f);
    // yes: (527,358)-(605,407)
    EXPECT_GT(share(151, 31, 229, 80, greenish), 0.5f);
    EXPECT_EQ(share(151, 31, 229, 80, reddish), 0.0f);
    // outside both boxes neither mark shows
    EXPECT_EQ(share(0, 0, 38, 113, reddish) + share(0, 0, 38, 113, greenish), 0.0f);
    EXPECT_EQ(share(125, 0, 148, 113, reddish) + share(125, 0, 148, 113, greenish), 0.0f);
    EXPECT_EQ(share(232, 0, 271, 113, reddish) + share(232, 0, 271, 113, greenish), 0.0f);
    // the white "YES" word stays on its button: nothing of its white right of the box
    auto label_white = [](uint32_t q) { return alpha(q) >= 128 && red(q) > 235 && green(q) > 235 && blue(q) > 228; };
    EXPECT_EQ(share(230, 28, 271, 84, label_white), 0.0f);
    EXPECT_GT(share(180, 40, 229, 70, label_white), 0.02f) << "the word is there";
}

TEST(resources, masked_shared_pictures_keep_their_handles_and_shapes) {
    loaded pointer("images/pointer.bmp");
    ASSERT_NE(pointer.pm, nullptr);
    EXPECT_TRUE(is_solid(pointer.at(0, 0))) << "the tip is the hot pixel";
    EXPECT_TRUE(is_black(pointer.at(31, 0)));
    EXPECT_TRUE(is_black(pointer.at(31, 31)));
    EXPECT_TRUE(is_black(pointer.at(0, 31)));

    // the arrow head is drawn rotated by (angle - 90), so it points down
    loaded tri("images/triangle.png");
    ASSERT_NE(tri.pm, nullptr);
    auto row_width = [&](int y) {
        int n = 0;
        for (int x = 0; x < tri.w(); x++) n += is_solid(tri.at(x, y));
        return n;
    };
    EXPECT_GT(row_width(5), 2 * row_width(15) + 1);
    EXPECT_GT(row_width(15), 0);
    EXPECT_TRUE(is_solid(tri.at(10, 16))) << "the tip is centred";

    loaded white("images/white.bmp");
    EXPECT_EQ(white.at(0, 0) & 0xFFFFFF, 0xFFFFFFu);

    // centred sprites: solid middle, clear corners
    for (const char* path : {"images/rose.png", "images/wizard0.png"}) {
        loaded s(path);
        ASSERT_NE(s.pm, nullptr) << path;
        EXPECT_TRUE(is_solid(s.at(s.w() / 2, s.h() / 2))) << path;
        EXPECT_FALSE(is_solid(s.at(0, 0))) << path;
        EXPECT_FALSE(is_solid(s.at(0, s.h() - 1))) << path;
    }
}

TEST(resources, rainbow_top_row_runs_from_red_to_violet) {
    loaded p("images/rainbow.bmp");
    ASSERT_NE(p.pm, nullptr);
    // the palette samples 22 colours along the top row, all different
    int step = p.w() / 22;
    std::vector<uint32_t> seen;
    for (int i = 0; i < 22; i++) {
        uint32_t c = p.at(i * step, 0) & 0xFFFFFF;
        for (uint32_t s : seen) EXPECT_NE(c, s) << "sample " << i;
        seen.push_back(c);
    }
    uint32_t first = seen.front(), last = seen.back();
    EXPECT_GT(red(first), 200);
    EXPECT_LT(green(first), 80);
    EXPECT_GT(blue(last), 200);
    EXPECT_GT(red(last), green(last));
}

// The pictures the game hit-tests by their pixels (mouse_over_image): all
// load masked, or are grabbed masked from art drawn on black (the tunes
// buttons from the lit panel, the pawns squares from the board), so a pixel
// counts when it is not pure black and not fully see-through. "#" stands for
// each number first..last, "*" for every PNG of the folder.
struct hit_tested {
    const char* path;
    int first = 0, last = 0;
};
const hit_tested hit_tested_pictures[] = {
    {"images/coins/#.png", 1, 6},            // the coins (kind 1's outline picks every coin up)
    {"images/soma/pieces/#.png", 0, 7},      // the soma tray's pieces
    {"images/soma/cube_outline.png"},        // the soma cube's drop target
    {"images/tunes/buttons_on.png"},         // the tunes buttons are cut from it
    {"images/hidden/objects/*.png"},         // the hidden objects
    {"images/oct/#.png", 1, 32},             // the jigsaws' pieces
    {"images/hexagon2/#.png", 1, 22},
    {"images/icons/small/*.png"},            // the player's corner icon
    {"images/cards/lot.png"},                // the cards game's deck and big cards
    {"images/cards/lot1.png"},
    {"images/xox/tune/#.png", 0, 12},        // the noughts-and-crosses tuning tiles
    {"images/xox/tune/red.png"},             // and its scale
    {"images/mancala/dish.png"},             // the mancala dishes
    {"images/pawns/board.png"},              // the pawns squares are cut from it
    {"images/sier/circle.png"},              // the Sierpinski reward's circles
};

std::vector<std::string> hit_tested_files(const hit_tested& h) {
    std::string path = h.path;
    std::vector<std::string> out;
    size_t star = path.find('*'), hash = path.find('#');
    if (star != std::string::npos) {
        for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            if (e.path().extension() == ".png") out.push_back(e.path().string());
        std::sort(out.begin(), out.end());
    } else if (hash != std::string::npos) {
        for (int n = h.first; n <= h.last; n++) {
            std::string p = path.substr(0, hash) + std::to_string(n) + path.substr(hash + 1);
            if (fs::exists(p)) out.push_back(p);   // the tuning tiles skip a few codes
        }
    } else {
        out.push_back(path);
    }
    return out;
}

// A pixel the hit test counts but that lies more than two pixels from the
// shape's solid body (alpha of 128 and more): a glow or a shadow that would
// pick the shape up from beside it. A clean anti-aliased edge has none.
int stray_hit_pixels(const loaded& p, int& first_x, int& first_y) {
    const int w = p.w(), h = p.h(), reach = 2;
    std::vector<uint8_t> near(size_t(w) * h, 0), rows(size_t(w) * h, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (is_solid(p.at(x, y)))
                for (int dx = -reach; dx <= reach; dx++)
                    if (x + dx >= 0 && x + dx < w) rows[size_t(y) * w + x + dx] = 1;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (rows[size_t(y) * w + x])
                for (int dy = -reach; dy <= reach; dy++)
                    if (y + dy >= 0 && y + dy < h) near[size_t(y + dy) * w + x] = 1;
    int stray = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t q = p.at(x, y);
            if (alpha(q) == 0 || is_black(q) || near[size_t(y) * w + x]) continue;
            if (stray++ == 0) first_x = x, first_y = y;
        }
    return stray;
}

TEST(resources, hit_tested_pictures_have_no_clickable_halo) {
    int files = 0;
    for (const hit_tested& h : hit_tested_pictures) {
        std::vector<std::string> paths = hit_tested_files(h);
        EXPECT_FALSE(paths.empty()) << h.path;
        for (const std::string& path : paths) {
            loaded p(path);
            ASSERT_NE(p.pm, nullptr) << path;
            int x = -1, y = -1;
            EXPECT_EQ(stray_hit_pixels(p, x, y), 0) << path << ", the first at (" << x << ", " << y << ")";
            files++;
        }
    }
    EXPECT_GE(files, 150);
}

// Several screens load or grab scenes masked: pure black would show holes.
TEST(resources, no_scene_holds_pure_black) {
    for (int n = 2; n <= 96; n++) {
        std::string path = "scene/" + std::to_string(n) + ".jpg";
        loaded p(path);
        ASSERT_NE(p.pm, nullptr) << path;
        int black = 0;
        for (int y = 0; y < p.h(); y++)
            for (int x = 0; x < p.w(); x++) black += is_black(p.at(x, y));
        EXPECT_EQ(black, 0) << path;
    }
    loaded bgd("images/title/bgd.png");
    for (int y = 0; y < bgd.h(); y += 2)
        for (int x = 0; x < bgd.w(); x += 2) ASSERT_FALSE(is_black(bgd.at(x, y))) << x << ", " << y;
}

// The title background lies behind the books' cream text, faint numbers and
// white cell outlines: nearly all of it must be dark enough for them to read
// (a contrast ratio of 4.5 against the cream, as for body text).
TEST(resources, title_background_is_dark_enough_for_cream_text) {
    loaded bgd("images/title/bgd.png");
    ASSERT_NE(bgd.pm, nullptr);
    auto luminance = [](uint32_t q) {
        auto lin = [](int v) {
            double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(red(q)) + 0.7152 * lin(green(q)) + 0.0722 * lin(blue(q));
    };
    const double cream = luminance(0xFFFFFFC0u);
    int all = 0, legible = 0;
    for (int y = 4; y < bgd.h(); y += 16)
        for (int x = 4; x < bgd.w(); x += 16, all++)
            legible += (cream + 0.05) / (luminance(bgd.at(x, y)) + 0.05) >= 4.5;
    EXPECT_GE(legible, all * 95 / 100);
}

// The walk's click areas of scenes 73 and 96 are painted where they lie.
TEST(resources, box_targets_and_keypad_keys_are_painted_in_their_boxes) {
    auto brightness = [](uint32_t q) { return (red(q) + green(q) + blue(q)) / 3; };
    loaded s96("scene/96.jpg");
    ASSERT_NE(s96.pm, nullptr);
    struct key {
        int x, y;
    };
    std::vector<key> keys;
    for (int r = 1; r <= 3; r++)
        for (int c = 1; c <= 3; c++) keys.push_back({415 + 59 * (c - 1), 237 + 55 * (r - 1)});
    keys.push_back({474, 402});
    for (auto& k : keys) {
        // a light key face inside, dark digits on it, a dark gap at the box edge
        int light = 0, dark = 0;
        for (int y = k.y + 6; y <= k.y + 49; y++)
            for (int x = k.x + 6; x <= k.x + 53; x++) {
                int b = brightness(s96.at(x, y));
                light += b > 180;
                dark += b < 110;
            }
        EXPECT_GT(light, 1200) << "key at " << k.x << ", " << k.y;
        EXPECT_GT(dark, 40) << "digit on key at " << k.x << ", " << k.y;
        EXPECT_LT(brightness(s96.at(k.x, k.y + 27)), 110) << "gap at " << k.x << ", " << k.y;
    }

    loaded s73("scene/73.jpg");
    ASSERT_NE(s73.pm, nullptr);
    const int targets[3][4] = {{659, 188, 674, 203}, {680, 210, 695, 225}, {699, 240, 713, 265}};
    for (auto& t : targets) {
        uint32_t centre = s73.at((t[0] + t[2]) / 2 + 3, (t[1] + t[3]) / 2 + 3);
        EXPECT_GT(red(centre), 180) << "stud at " << t[0] << ", " << t[1];
        EXPECT_GT(green(centre), 140) << "stud at " << t[0] << ", " << t[1];
        EXPECT_LT(blue(centre), 150) << "stud at " << t[0] << ", " << t[1];
    }
}

std::string read_all(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(resources, generator_output_is_the_same_on_every_run) {
    fs::path gen = fs::path(QUILLORA_GAME_DIR) / ".." / "tools" / "quillora-gen";
    ASSERT_TRUE(fs::exists(gen));
    // A folder of this run's own: several build trees may run this at once.
    fs::path base = harness_temp_folder();
    fs::create_directories(base / "data");
    for (const char* run : {"a", "b"}) {
        std::string cmd = gen.string() + " --data " + (base / "data").string() + " --out " + (base / run).string() +
                          " --only shared > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(base / "a")) {
        if (!e.is_regular_file()) continue;
        fs::path other = base / "b" / fs::relative(e.path(), base / "a");
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_TRUE(read_all(e.path()) == read_all(other)) << e.path();
        files++;
    }
    EXPECT_GE(files, 10);
    // an unknown module is an error, not an empty success
    std::string bad = gen.string() + " --data " + (base / "data").string() + " --out " + (base / "c").string() +
                      " --only no_such_module > /dev/null 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
    fs::remove_all(base);
}

}   // namespace
