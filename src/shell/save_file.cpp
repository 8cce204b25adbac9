#include "shell/save_file.h"

#include "shell/helpers.h"

std::string save_file_bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void save_file_write(const std::string& path, const std::vector<std::string>& lines) {
    if (!replace_file_synced(path, path + ".tmp", save_file_bytes(lines))) fatal_error("Unable to save to " + path);
}

void save_file_delete(const std::string& path) {
    if (file_exists(path)) delete_file_synced(path);
}

int save_file_read(const std::string& path, int count, std::vector<std::string>& lines, save_file_rule rule) {
    if (count < 0) return 0;
    text_file* f = open_read(path);
    if (!f) return 0;
    std::vector<std::string> read;
    // A file longer than it should be is damaged; stop reading soon after.
    int limit = rule == SAVE_EXACT_LINES ? count + 1 : count;
    while (!file_eof(f) && int(read.size()) < limit) read.push_back(read_line(f));
    int longer = !file_eof(f);
    close_file(f);
    if (rule == SAVE_FIRST_LINES) {
        read.resize(size_t(count));
    } else {
        // The last line's CR LF may leave one empty line behind it.
        if (int(read.size()) == count + 1 && read.back().empty()) read.pop_back();
        if (longer || int(read.size()) != count) return 0;
    }
    lines = read;
    return 1;
}

int save_file_numbers(const std::vector<std::string>& lines, std::vector<int>& values) {
    std::vector<int> read(lines.size(), 0);
    for (size_t k = 0; k < lines.size(); k++)
        if (!parse_whole_number(lines[k], read[k])) return 0;
    values = read;
    return 1;
}

int save_file_read_numbers(const std::string& path, int count,
                           const std::function<int(const std::vector<std::string>&)>& valid, std::vector<int>& values) {
    std::vector<std::string> lines;
    return save_file_read(path, count, lines, SAVE_EXACT_LINES) && valid(lines) && save_file_numbers(lines, values);
}

int save_values_in_range(const std::vector<int>& values, int first, int last, int lo, int hi) {
    if (first < 0 || last >= int(values.size())) return 0;
    for (int i = first; i <= last; i++)
        if (values[i] < lo || values[i] > hi) return 0;
    return 1;
}

int save_values_permutation(const std::vector<int>& values, int first, int n) {
    if (first < 0 || n < 0 || first + n > int(values.size())) return 0;
    std::vector<char> seen(size_t(n) + 1, 0);
    for (int i = first; i < first + n; i++) {
        int v = values[i];
        if (v < 1 || v > n || seen[v]) return 0;
        seen[v] = 1;
    }
    return 1;
}
