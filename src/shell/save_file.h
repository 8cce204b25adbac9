// Every file the game writes for the player: the options, the progress file
// and the nine save files of the puzzles and games. They share one format,
// lines of text each ended by CR LF, the last one too, and one way to the
// disk: the lines go to a temporary file beside the old one, which is
// flushed to the disk, renamed over the old file, and the folder flushed,
// so that after a power cut the file is either the old one or the new one.
//
// Each file has one validator of its lines, named <file>_save_valid, beside
// the file's writer and reader; its reader, the damaged-file tests and the
// fuzz targets call it. Lines are held as a vector of strings, the file's
// first line at index 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The bytes of a file: each line followed by CR LF.
std::string save_file_bytes(const std::vector<std::string>& lines);

// Writes the lines to path + ".tmp", flushes it to the disk, renames it over
// `path` and flushes the folder. Any failure ends the program through
// fatal_error with "Unable to save to " + path, and leaves the old file.
void save_file_write(const std::string& path, const std::vector<std::string>& lines);

// Deletes the file of a board that keeps none (a solved puzzle, a finished
// game) and flushes the folder, so that a power cut cannot bring the old
// board back. A missing file is no error.
void save_file_delete(const std::string& path);

// How a reader takes the length of its file.
enum save_file_rule {
    // Exactly `count` lines, or one empty line more at the end; any other
    // length answers 0 (the nine save files: a file of another length is
    // damaged and counts as none).
    SAVE_EXACT_LINES,
    // The first `count` lines, "" for each line past the end of the file;
    // what follows them is not read (the progress file and the options).
    SAVE_FIRST_LINES,
};

// Reads lines up to each line feed; carriage returns are dropped. Answers 0
// when the file cannot be opened or breaks its rule; `lines` is then
// untouched.
int save_file_read(const std::string& path, int count, std::vector<std::string>& lines, save_file_rule rule);

// The lines as numbers, values[k] from lines[k]: 1 when every line is a
// whole decimal number that fits an int (parse_whole_number); otherwise 0
// and `values` untouched.
int save_file_numbers(const std::vector<std::string>& lines, std::vector<int>& values);

// The reader of a save file of numbers: exactly `count` lines
// (SAVE_EXACT_LINES) that `valid`, the file's validator, takes, as numbers.
// Answers 0, `values` untouched, for a missing or damaged file, which counts
// as none.
int save_file_read_numbers(const std::string& path, int count,
                           const std::function<int(const std::vector<std::string>&)>& valid, std::vector<int>& values);

// Checks on values[first..last] read from a file.
int save_values_in_range(const std::vector<int>& values, int first, int last, int lo, int hi);
// values[first..first + n - 1] hold each of 1..n exactly once.
int save_values_permutation(const std::vector<int>& values, int first, int n);
