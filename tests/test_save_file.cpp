// The one way every player's file is written and read (shell/save_file.h):
// the bytes, a failed write, the two rules for a file's length, the numbers
// of a line and the checks on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "shell/helpers.h"
#include "shell/save_file.h"

namespace fs = std::filesystem;

namespace {

// The file name is relative, as are the other names the tests hand to std::filesystem, so the
// harness and the direct file calls have to work in the same current folder.
struct save_file : testing::Test {
    void SetUp() override { harness_start(0); }
    const std::string path = "tester_cubes.txt";
};

}  // namespace

// The list is checked twice, once as bytes in memory and once as read back from disk, so a mistake
// in building the text can be told from one in writing it.
TEST_F(save_file, every_line_ends_with_crlf_the_last_one_too) {
    const struct {
        std::vector<std::string> lines;
        const char* bytes;
    } cases[] = {
        {{"5", "-1", "17"}, "5\r\n-1\r\n17\r\n"},
        {{"", "x", ""}, "\r\nx\r\n\r\n"},   // empty lines stay lines
        {{"one"}, "one\r\n"},
        {{}, ""},
    };
    // The expected texts get shorter from case to case (11, 7, 5 and 0 bytes) while the path stays
    // the same. Each later write therefore replaces a longer file, and bytes left over from the
    // one before would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(save_file_bytes(c.lines), c.bytes);
        save_file_write(path, c.lines);
        EXPECT_EQ(harness_read_file(path), c.bytes);
        // A finished write leaves no temporary file beside the saved one.
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
}

TEST_F(save_file, a_failed_write_is_fatal_names_the_file_and_keeps_the_old_one) {
    harness_write_file(path, "old\r\n");
    fs::create_directory(path + ".tmp");   // the temporary file cannot be made
    // The two targets fail for different reasons: the first has a folder sitting on its temporary
    // name, the second lies in a folder that does not exist.
    for (const std::string& where : {path, std::string("no_such_folder/tester.txt")}) {
        SCOPED_TRACE(where);
        ::testing::internal::CaptureStderr();
        // Under the harness a fatal error arrives as a program_ended exception, so the line after
        // the save is reached only if the save returned.
        try {
            save_file_write(where, {"new"});
            ADD_FAILURE() << "the save did not end the program";
        } catch (const program_ended& e) {
            EXPECT_EQ(e.code, fatal_exit_code);
        }
        // Fetching the text also ends the capture. It stands after the catch so that both ways out
        // of the try pass it, because googletest allows only one stderr capture at a time.
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Unable to save to " + where), std::string::npos) << said;
    }
    EXPECT_EQ(harness_read_file(path), "old\r\n");
}

TEST_F(save_file, exact_lines_or_none) {
    const struct {
        const char* name;
        const char* content;   // nullptr: no file
        int ok;
    } cases[] = {
        {"as written", "5\r\n-1\r\n17\r\n", 1},
        {"no line end at the end", "5\r\n-1\r\n17", 1},
        {"line feeds only", "5\n-1\n17\n", 1},
        {"one empty line after the last", "5\r\n-1\r\n17\r\n\r\n", 1},
        {"two empty lines after the last", "5\r\n-1\r\n17\r\n\r\n\r\n", 0},
        {"missing", nullptr, 0},
        {"empty", "", 0},
        {"one line short", "5\r\n-1\r\n", 0},
        {"one line long", "5\r\n-1\r\n17\r\n4\r\n", 0},
        {"carriage returns only: one line", "5\r-1\r17\r", 0},
    };
    // One empty line after the third is forgiven and a second is not. A bare carriage return ends
    // no line, so the last case counts as one line instead of three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the case with no content would find the file of the case before it.
        fs::remove(path);
        if (c.content) harness_write_file(path, c.content);
        // The marker shows that a refused file leaves the caller's list alone instead of emptying
        // or half filling it.
        std::vector<std::string> lines = {"untouched"};
        EXPECT_EQ(save_file_read(path, 3, lines, SAVE_EXACT_LINES), c.ok);
        if (c.ok) {
            // The extra parentheses keep the preprocessor from splitting the braced list at its
            // commas; the one-element list below needs none.
            EXPECT_EQ(lines, (std::vector<std::string>{"5", "-1", "17"}));
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"untouched"});
        }
    }
    // A folder under the wanted name is refused like a missing file, with no fatal error.
    fs::create_directory("a_folder.txt");
    std::vector<std::string> lines;
    EXPECT_EQ(save_file_read("a_folder.txt", 3, lines, SAVE_EXACT_LINES), 0);
}

TEST_F(save_file, first_lines_and_empty_ones_past_the_end) {
    const struct {
        const char* name;
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"as written", "1\r\n0\r\n1\r\n", {"1", "0", "1"}},
        {"one line", "0\r\n", {"0", "", ""}},
        {"empty", "", {"", "", ""}},
        {"longer: the rest is not read", "1\r\n2\r\n3\r\n4\r\n5\r\n", {"1", "2", "3"}},
        {"an empty line inside", "1\r\n\r\n3", {"1", "", "3"}},
    };
    // In this mode an existing file is taken whatever its length, even an empty one, and the
    // result is filled up to three lines: "0" alone gives "0", "", "".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness_write_file(path, c.content);
        std::vector<std::string> lines;
        EXPECT_EQ(save_file_read(path, 3, lines, SAVE_FIRST_LINES), 1);
        EXPECT_EQ(lines, c.lines);
    }
    fs::remove(path);
    std::vector<std::string> lines = {"untouched"};
    EXPECT_EQ(save_file_read(path, 3, lines, SAVE_FIRST_LINES), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"untouched"});
}

TEST_F(save_file, written_lines_read_back) {
    std::vector<std::string> lines;
    // The values run -2, -1, 0, 1, 2, 3, -3 and round again, so both signs and zero pass through
    // the file.
    for (int i = 1; i <= 96; i++) lines.push_back(std::to_string(i % 7 - 3));
    save_file_write(path, lines);
    std::vector<std::string> read;
    ASSERT_EQ(save_file_read(path, 96, read, SAVE_EXACT_LINES), 1);
    EXPECT_EQ(read, lines);
}

TEST(save_file_values, lines_are_whole_decimal_numbers) {
    const struct {
        const char* text;
        // The smallest int is spelled as a subtraction because 2147483648 does not fit an int
        // before the minus sign is applied.
        int ok, value;
    } cases[] = {
        {"0", 1, 0},           {"42", 1, 42},       {"-7", 1, -7},     {" 12 ", 1, 12},
        {"+3", 1, 3},          {"2147483647", 1, 2147483647},          {"-2147483648", 1, -2147483647 - 1},
        {"", 0, 0},            {"-", 0, 0},         {"12abc", 0, 0},   {"x", 0, 0},
        {"1 2", 0, 0},         {"2147483648", 0, 0}, {"99999999999999999999", 0, 0},
        {"$10", 0, 0},         {"%11", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int v = -99;
        EXPECT_EQ(parse_whole_number(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
        std::vector<int> values = {99};
        // The good "1" comes first, so a bad second line is met after one number has already
        // parsed, and the list must still come back as it was.
        EXPECT_EQ(save_file_numbers({"1", c.text}, values), c.ok);
        if (c.ok) {
            EXPECT_EQ(values, (std::vector<int>{1, c.value}));
        } else {
            EXPECT_EQ(values, std::vector<int>{99}) << "untouched";
        }
    }
}

TEST(save_file_values, range_and_permutation_checks) {
    // The checks take a start index and a count: start 1, count 3 covers 3, 1, 2, a permutation of
    // 1 to 3. Start 4, count 3 would need index 6 of a list that ends at 5.
    std::vector<int> v = {0, 3, 1, 2, 6, 0};
    EXPECT_EQ(save_values_permutation(v, 1, 3), 1);
    EXPECT_EQ(save_values_permutation(v, 2, 3), 0);               // 1, 2, 6
    EXPECT_EQ(save_values_permutation({0, 1, 1, 3}, 1, 3), 0);   // a repeat
    EXPECT_EQ(save_values_permutation(v, 4, 3), 0);               // runs past the end
    EXPECT_EQ(save_values_permutation(v, -1, 3), 0);
    EXPECT_EQ(save_values_in_range(v, 1, 4, 1, 6), 1);
    EXPECT_EQ(save_values_in_range(v, 1, 5, 1, 6), 0);            // the last 0
    EXPECT_EQ(save_values_in_range(v, 1, 9, 0, 9), 0);            // runs past the end
}
