// The built-in tables, their read cursor and the world builders.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, holding only what the test writes.
std::string fresh_folder(const std::string& name) {
    // The process id keeps test runs at the same time apart, and removing the folder first clears
    // what a stopped run with the same id may have left.
    fs::path p = fs::temp_directory_path() / ("quillora_tables_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    // The slash is needed because file names are appended straight to data_dir.
    return p.string() + "/";
}

// Writes a w x h 24-bit BMP of one colour (not black, so masking keeps it).
void write_bmp(const std::string& path, int w, int h) {
    fs::create_directories(fs::path(path).parent_path());
    // BMP rows are padded to a multiple of 4 bytes: 101 pixels take 303 bytes, so a row is 304.
    int row = (w * 3 + 3) & ~3;
    // The pixels follow a 14-byte file header and a 40-byte info header. A 101 x 103 picture takes
    // 54 + 304 * 103 = 31366 bytes.
    int size = 54 + row * h;
    std::vector<unsigned char> b(size, 0);
    // BMP numbers are little-endian, so they are written byte by byte, whatever the order of the
    // machine.
    auto put32 = [&](int at, int v) {
        for (int i = 0; i < 4; i++) b[at + i] = (unsigned char)(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    put32(34, row * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char* px = &b[54 + y * row + x * 3];
            // The bytes of a pixel go in the order blue, green, red.
            px[0] = 40, px[1] = 160, px[2] = 220;
        }
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

const data_item sample_table[] = {
    data_label("sample"),
    42, -7, 3.9, -3.9, "  -15x", "%101", "$1F", "abc", "",
    data_label("second"),
    1.5, 7, "2.25", "text",
    data_item(),
};
// The comma expression registers the table while the globals are initialised, before any test
// runs, so restore_data can find its labels. The 0 only gives the constant a value.
const int sample_registered = (register_data_block(sample_table), 0);

}  // namespace

TEST(data_cursor, reads_each_item_kind_with_its_conversion) {
    restore_data("sample");
    // Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. Text may have leading
    // spaces and a tail that is ignored; % starts a binary number and $ a hexadecimal one, and
    // text without a number gives 0.
    const int as_int[] = {42, -7, 3, -3, -15, 5, 31, 0, 0};
    for (int want : as_int) EXPECT_EQ(read_int(), want);
    // The label between the tables is stepped over.
    EXPECT_FLOAT_EQ(read_float(), 1.5f);
    EXPECT_EQ(read_str(), "7");
    EXPECT_FLOAT_EQ(read_float(), 2.25f);
    EXPECT_EQ(read_str(), "text");

    restore_data("second");
    // A fractional number read as text gets eight decimals, while the whole number 7 above gives
    // just "7".
    EXPECT_EQ(read_str(), "1.50000000");
    EXPECT_EQ(read_int(), 7);
    EXPECT_EQ(read_int(), 2);
}

TEST(data_cursor, never_runs_past_the_end_of_the_data) {
    restore_data("second");
    for (int i = 0; i < 4; i++) read_str();
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(read_int(), 0);
        EXPECT_EQ(read_str(), "");
    }
    // An unknown label leaves nothing to read; the cursor must not stay at its old place.
    restore_data("no such label");
    EXPECT_EQ(read_int(), 0);
    EXPECT_EQ(read_str(), "");
    // The cast picks the overload that takes a table pointer instead of a label.
    restore_data(static_cast<const data_item*>(nullptr));
    EXPECT_EQ(read_int(), 0);
}

TEST(data_cursor, text_to_integer_rules) {
    // Reading stops at the first character that is not a digit of the base, so "%11x" is 3 and
    // "%2" is 0. A sign may stand before the prefix, as in "-$10". Values too large for an int
    // stop at its limits; the lowest is written as a subtraction because 2147483648 does not fit
    // an int.
    struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},          {"12", 12},       {"  +8", 8},         {"-0012", -12},     {"9z9", 9},
        {"%11x", 3},      {"$ff", 255},     {"-$10", -16},       {"%2", 0},          {"x1", 0},
        {"99999999999", 2147483647},        {"-99999999999", -2147483647 - 1},
    };
    for (auto& c : cases) EXPECT_EQ(data_text_to_int(c.text), c.value) << c.text;
}

class world_tables : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder starts empty, so the tables are built without picture files.
        data_dir = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        build_world_tables();
    }
    void TearDown() override {
        // The path is copied because data_dir is cleared before the folder is removed. The tables
        // are global, so they are built again without the folder for the tests that follow.
        std::string folder = data_dir;
        data_dir = "";
        build_world_tables();
        fs::remove_all(folder);
    }
};

TEST_F(world_tables, games_and_puzzles_in_table_order) {
    const char* game_rows[][2] = {
        {"nim2d", "hexagon2"}, {"nim3d", "queens"}, {"cans", "pairs"},       {"senet", "colours"},
        {"bs", "lights"},      {"fn", "sums"},      {"chess", "coins"},      {"boxes", "cubes"},
        {"alpha", "words"},    {"xox", "swap"},     {"dom", "soma"},         {"draughts", "hidden"},
        {"mancala", "oct"},    {"cards", "code"},   {"pawns", "tunes"},      {"links", "seq"},
    };
    // Rows count from 1; row 0 stays blank, as checked at the end.
    for (int i = 1; i <= 16; i++) {
        EXPECT_EQ(games[i].name, game_rows[i - 1][0]) << i;
        EXPECT_EQ(games[i].puzzle, game_rows[i - 1][1]) << i;
        EXPECT_EQ(games[i].state, 0);
        EXPECT_EQ(games[i].wins, 0);
    }
    struct {
        const char* name;
        int scene;
    } puzzle_rows[] = {{"lights", 32}, {"cubes", 0},  {"oct", 18},   {"queens", 3},  {"hexagon2", 4}, {"sums", 89},
                       {"colours", 0}, {"pairs", 38}, {"words", 0},  {"swap", 62},   {"soma", 0},     {"hidden", 19},
                       {"coins", 26},  {"code", 0},   {"tunes", 83}, {"seq", 28}};
    for (int i = 1; i <= 16; i++) {
        EXPECT_EQ(puzzles[i].name, puzzle_rows[i - 1].name) << i;
        EXPECT_EQ(puzzles[i].scene, puzzle_rows[i - 1].scene) << i;
        EXPECT_EQ(puzzles[i].found + puzzles[i].solved + puzzles[i].finale, 0);
    }
    EXPECT_EQ(games[0].name, "");
    EXPECT_EQ(puzzles[0].name, "");
}

TEST_F(world_tables, scene_exits_match_the_printed_table) {
    // Counts and sums of the exits per direction, from the printed table.
    int count[4] = {0}, sum[4] = {0};
    // Counts and sums alone would miss an exit moved to another scene. Here each exit is weighted
    // by its scene number and by 1, 3, 5 or 7 for its direction: scene 9 with exits 11, 7, 8 and
    // 10 adds 9 * (11 + 21 + 40 + 70) = 1278.
    long long weighted = 0;
    std::set<int> no_exit;
    for (int n = 0; n < max_scenes; n++) {
        const scene_type& s = scenes[n];
        int e[4] = {s.f, s.b, s.l, s.r};
        for (int k = 0; k < 4; k++) {
            if (e[k]) count[k]++, sum[k] += e[k];
            if (e[k]) {
                EXPECT_GE(e[k], 2) << "scene " << n;
                EXPECT_LE(e[k], 96) << "scene " << n;
            }
        }
        weighted += (long long)n * (s.f + 3 * s.b + 5 * s.l + 7 * s.r);
        if (n >= 2 && n <= 96 && !s.f && !s.b && !s.l && !s.r) no_exit.insert(n);
        if (n < 2 || n > 96) {
            EXPECT_EQ(s.f + s.b + s.l + s.r + s.hotspot1 + s.hotspot2 + s.overlay, 0) << "scene " << n;
        }
    }
    EXPECT_EQ(count[0], 46);
    EXPECT_EQ(sum[0], 2276);
    EXPECT_EQ(count[1], 49);
    EXPECT_EQ(sum[1], 2353);
    EXPECT_EQ(count[2], 32);
    EXPECT_EQ(sum[2], 1314);
    EXPECT_EQ(count[3], 34);
    EXPECT_EQ(sum[3], 1288);
    EXPECT_EQ(weighted, 1353458);
    EXPECT_EQ(no_exit, (std::set<int>{14, 50, 53, 59, 76, 81, 89, 90, 92, 93}));

    // A few rows in full, including the one-way exits that puzzles open later.
    struct {
        int n, f, b, l, r;
    } rows[] = {{2, 0, 3, 0, 0},    {9, 11, 7, 8, 10}, {3, 0, 0, 25, 0},   {5, 7, 4, 0, 0},
                {78, 0, 54, 0, 0},  {85, 0, 84, 0, 0}, {27, 0, 20, 0, 28}, {61, 67, 57, 0, 0},
                {94, 0, 0, 62, 0},  {62, 0, 0, 0, 15}, {96, 0, 95, 0, 0}};
    for (auto& r : rows) {
        EXPECT_EQ(scenes[r.n].f, r.f) << r.n;
        EXPECT_EQ(scenes[r.n].b, r.b) << r.n;
        EXPECT_EQ(scenes[r.n].l, r.l) << r.n;
        EXPECT_EQ(scenes[r.n].r, r.r) << r.n;
    }
}

TEST_F(world_tables, arrows_sit_twenty_pixels_below_the_table) {
    struct {
        const char* n;
        int x1, y1, x2, y2;
    } rows[] = {{"up", 850, 525, 911, 607},
                {"down", 873, 651, 934, 754},
                {"left", 777, 596, 883, 655},
                {"right", 912, 599, 1018, 658}};
    for (int i = 1; i <= 4; i++) {
        EXPECT_EQ(arrows[i].n, rows[i - 1].n);
        EXPECT_EQ(arrows[i].x1, rows[i - 1].x1);
        EXPECT_EQ(arrows[i].y1, rows[i - 1].y1);
        EXPECT_EQ(arrows[i].x2, rows[i - 1].x2);
        EXPECT_EQ(arrows[i].y2, rows[i - 1].y2);
    }
}

TEST_F(world_tables, hotspots_and_overlays_match_the_printed_tables) {
    int rows = 0, visible = 0, pictures = 0, moves = 0, move_sum = 0, opens = 0;
    long long weighted = 0, name_len = 0, game_len = 0;
    std::vector<int> hidden;
    for (int i = 1; i < max_hotspots; i++) {
        const hotspot_type& h = hotspots[i];
        // Scene 0 marks a row that is not in use.
        if (h.scene == 0) continue;
        rows++;
        visible += h.visible;
        if (!h.visible) hidden.push_back(i);
        if (h.img_file != "") pictures++;
        if (h.new_scene) moves++, move_sum += h.new_scene;
        if (h.game != "") opens++;
        // Without picture files the boxes given by a picture stay a point.
        weighted += (long long)i * (h.scene + h.x1 + 2 * h.y1 + 3 * h.x2 + 5 * h.y2 + 7 * h.new_scene + 11 * h.visible);
        name_len += (long long)i * h.img_file.size();
        game_len += (long long)i * h.game.size();
    }
    EXPECT_EQ(rows, 35);
    EXPECT_EQ(visible, 26);
    // These are row numbers; the nine hidden rows and the 26 visible ones make up the 35.
    EXPECT_EQ(hidden, (std::vector<int>{2, 3, 4, 13, 20, 21, 31, 33, 35}));
    EXPECT_EQ(pictures, 15);
    EXPECT_EQ(moves, 13);
    EXPECT_EQ(move_sum, 973);
    EXPECT_EQ(opens, 19);
    EXPECT_EQ(weighted, 3762124);
    EXPECT_EQ(name_len, 1212);
    EXPECT_EQ(game_len, 1616);

    // The first row met for a scene is its hotspot1, the second its hotspot2.
    struct {
        int scene, h1, h2;
    } slots[] = {{51, 1, 2}, {10, 3, 4}, {88, 20, 21}, {62, 27, 28}, {59, 6, 0}, {96, 35, 0}, {33, 0, 0}};
    for (auto& s : slots) {
        EXPECT_EQ(scenes[s.scene].hotspot1, s.h1) << s.scene;
        EXPECT_EQ(scenes[s.scene].hotspot2, s.h2) << s.scene;
    }

    struct {
        int scene, x, y, visible;
    } ov[] = {{2, 366, 179, 0},  {3, 366, -136, 0}, {51, 486, 554, 1}, {61, 206, 245, 1},
              {88, 214, 344, 1}, {73, 609, 118, 0}, {10, 476, 427, 1}, {96, 402, 191, 0}};
    for (int i = 1; i <= 8; i++) {
        EXPECT_EQ(overlays[i].scene, ov[i - 1].scene) << i;
        EXPECT_EQ(overlays[i].x, ov[i - 1].x) << i;
        EXPECT_EQ(overlays[i].y, ov[i - 1].y) << i;
        EXPECT_EQ(overlays[i].visible, ov[i - 1].visible) << i;
        // The link runs both ways: the overlay names its scene, and the scene holds the overlay's
        // row number.
        EXPECT_EQ(scenes[ov[i - 1].scene].overlay, i);
    }
    EXPECT_EQ(overlays[9].scene, 0);
}

TEST_F(world_tables, overlays_are_read_on_from_where_the_hotspots_end) {
    restore_data("hotspots");
    // The 35 rows have nine items each, 315 in all, and read_str steps over an item of any kind.
    // One item too many or too few in the hotspots would shift the overlay rows.
    for (int i = 0; i < 35 * 9; i++) read_str();
    EXPECT_EQ(read_int(), 0);   // the hotspots' end item
    EXPECT_EQ(read_int(), 2);   // the first overlay row
    EXPECT_EQ(read_str(), "ladder");
}

TEST(world_pictures, a_box_given_by_a_point_takes_the_picture_size) {
    platform_start();
    // This test has no fixture, so it opens the display and sets up its folder itself, before the
    // pictures are loaded.
    open_display(1024, 768, 0, 60);
    data_dir = fresh_folder("pictures");
    // The files hold BMP data under .png names, so loading them depends on the content and not on
    // the ending.
    write_bmp(data_dir + "hotspot/mandel.png", 101, 103);
    write_bmp(data_dir + "hotspot/mandel2.png", 60, 40);
    write_bmp(data_dir + "hotspot/boxes.png", 90, 70);
    write_bmp(data_dir + "overlay/ladder.png", 20, 904);
    build_world_tables();

    // A row given as a point gets its far corner from the picture: row 3 ends at 535 + 101 = 636
    // and 563 + 103 = 666. Row 1 keeps its printed box of 87 x 92, although its picture is larger.
    struct {
        int row, x1, y1, x2, y2;
    } cases[] = {
        {3, 535, 563, 535 + 101, 563 + 103},   // "mandel" at a point
        {31, 460, 418, 460 + 101, 418 + 103},  // "mandel" at a point
        {13, 559, 577, 559 + 60, 577 + 40},    // "mandel2"
        {10, 442, 534, 442 + 90, 534 + 70},    // "boxes"
        {1, 750, 632, 837, 724},               // "mandel" with a box of its own keeps it
        {14, 528, 632, 610, 675},              // "dom" has no picture file here: box as printed
    };
    for (auto& c : cases) {
        EXPECT_EQ(hotspots[c.row].x1, c.x1) << c.row;
        EXPECT_EQ(hotspots[c.row].y1, c.y1) << c.row;
        EXPECT_EQ(hotspots[c.row].x2, c.x2) << c.row;
        EXPECT_EQ(hotspots[c.row].y2, c.y2) << c.row;
    }
    EXPECT_NE(hotspots[3].img, nullptr);
    EXPECT_EQ(hotspots[14].img, nullptr);
    EXPECT_EQ(hotspots[2].img, nullptr);   // invisible click area
    EXPECT_NE(overlays[1].img, nullptr);
    EXPECT_NE(overlays[2].img, nullptr);   // both ladder rows load the one picture file
    EXPECT_EQ(picture_height(overlays[2].img), 904);

    std::string folder = data_dir;
    data_dir = "";
    // Rebuilt without the folder, so later tests do not start from boxes sized by these pictures.
    build_world_tables();
    fs::remove_all(folder);
}
