// The letters game: its word lists, made from the system's English word
// list, and its pictures (the letter tiles, the grid's base, the table).
//
// A word list holds the lower-case words of exactly 3, 4 or 5 letters, one a
// line of exactly length + 2 bytes (the letters, CR, LF), sorted by byte, so
// that the game can bisect it by seeking. Names (capitalised), words with
// apostrophes, abbreviations and Roman numerals are left out.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/kit/art.h"
#include "gen/kit/gen.h"
#include "games/alpha_layout.h"

namespace {

const char* const system_word_list = "/usr/share/dict/american-english";

std::set<std::string> read_lines(const std::string& path) {
    std::set<std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') out.insert(line);
    }
    return out;
}

// One decimal digit of a numeral from position i: "one ten" (9), "one five"
// (4), or an optional five and up to three ones. Returns the position after it.
size_t roman_digit(const std::string& w, size_t i, char one, char five, char ten) {
    if (i + 1 < w.size() && w[i] == one && (w[i + 1] == ten || w[i + 1] == five)) return i + 2;
    if (i < w.size() && w[i] == five) i++;
    for (int n = 0; n < 3 && i < w.size() && w[i] == one; n++) i++;
    return i;
}

// Whether the word is a numeral in the standard form, up to 4999 (mmmmcmxcix).
bool roman_numeral(const std::string& w) {
    size_t i = 0;
    while (i < 4 && i < w.size() && w[i] == 'm') i++;
    i = roman_digit(w, i, 'c', 'd', 'm');
    i = roman_digit(w, i, 'x', 'l', 'c');
    i = roman_digit(w, i, 'i', 'v', 'x');
    return i == w.size();
}

void write_word_lists() {
    std::ifstream probe(system_word_list);
    if (!probe) throw std::runtime_error(std::string("the word list ") + system_word_list +
                                         " is missing (scripts/install-deps.sh installs it)");
    const std::set<std::string> words = read_lines(system_word_list);
    // The game is for all ages and its Wizard may spell any listed word on the
    // board: crude words, slurs and sexual terms are left out.
    const std::set<std::string> offensive = read_lines(data_path("words/offensive.txt"));
    const std::set<std::string> left_out = read_lines(data_path("words/not_words.txt"));
    const std::set<std::string> kept_numerals = {"mix"};   // a word that also reads as a numeral
    std::filesystem::create_directories(out_path("words"));
    for (size_t length = 3; length <= 5; length++) {
        std::vector<std::string> list;
        for (const std::string& w : words) {
            if (w.size() != length) continue;
            if (offensive.count(w)) continue;
            if (!std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; })) continue;
            if (left_out.count(w) || (roman_numeral(w) && !kept_numerals.count(w))) continue;
            list.push_back(w);
        }
        std::sort(list.begin(), list.end());   // byte order
        std::string bytes;
        for (const std::string& w : list) bytes += w + "\r\n";
        std::ofstream out(out_path("words/" + std::to_string(length) + ".txt"), std::ios::binary);
        out << bytes;
    }
}

canvas paint_tiles() {
    canvas c(13 * alpha_cell, 2 * alpha_cell, rgb(30, 90, 60));
    for (int k = 0; k < 26; k++) {
        float x = float(k % 13 * alpha_cell), y = float(k / 13 * alpha_cell);
        fill_rect(c, x, y, alpha_cell, alpha_cell, rgb(34, 96, 64));
        fill_round_rect(c, x + 5, y + 7, 86, 86, 12, rgb(16, 50, 34, 160));
        fill_round_rect(c, x + 3, y + 3, 86, 86, 12, rgb(214, 190, 140));
        fill_round_rect(c, x + 6, y + 6, 80, 78, 10, rgb(250, 236, 200));
        text(c, std::string(1, char('A' + k)), x + 46, y + 12, 60, rgb(70, 40, 20), "serif-bold", true);
    }
    lift_black(c);
    return c;
}

canvas paint_base() {
    const int size = 5 * alpha_cell + 2 * (alpha_x0 - alpha_base_x);
    canvas c(size, size, rgb(90, 60, 30));
    fill_round_rect(c, 0, 0, float(size), float(size), 14, rgb(110, 72, 36));
    add_noise(c, 0, 0, float(size), float(size), 14, 31250, 4);
    const float o = float(alpha_x0 - alpha_base_x);
    fill_rect(c, o, o, 5.0f * alpha_cell, 5.0f * alpha_cell, rgb(34, 96, 64));
    add_noise(c, o, o, 5.0f * alpha_cell, 5.0f * alpha_cell, 10, 31251, 3);
    lift_black(c);
    return c;
}

canvas paint_table() {
    canvas c(1024, 768);
    vertical_gradient(c, 0, 0, 1024, 768, rgb(30, 104, 66), rgb(18, 70, 44));
    add_noise(c, 0, 0, 1024, 768, 14, 31252, 3);
    rect_outline(c, 10, 10, 1004, 748, 6, rgb(190, 150, 70));
    // the two word columns' panels
    fill_round_rect(c, 90, 130, 170, 600, 12, rgb(14, 56, 36, 150));
    fill_round_rect(c, 840, 130, 170, 600, 12, rgb(14, 56, 36, 150));
    lift_black(c);
    return c;
}

}  // namespace

GEN_MODULE(alpha) {
    write_word_lists();
    canvas tiles = paint_tiles(), base = paint_base(), table = paint_table();
    save_png(tiles, "images/alpha/az.png");
    save_png(base, "images/alpha/base.png");
    save_png(table, "images/alpha/bgd.png");
    // The empty table where the crossfade from the words puzzle ends: the
    // grid with "ALPHA" laid across its middle row.
    canvas opening = table;
    blit(opening, base, alpha_base_x, alpha_base_y);
    const char* word = "ALPHA";
    for (int k = 0; k < 5; k++) {
        int letter = word[k] - 'A';
        canvas tile = crop(tiles, letter % 13 * alpha_cell, letter / 13 * alpha_cell, alpha_cell, alpha_cell);
        blit(opening, tile, alpha_x0 + alpha_cell * k, alpha_y0 + alpha_cell * 2);
    }
    lift_black(opening);
    save_png(opening, "images/words/alpha.png");
}
