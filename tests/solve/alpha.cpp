// Playing the letters game to its mastery through the player's input. The
// player knows the word lists the game looks words up in and plans on a copy
// of the grid: each square for the letter in hand is worth what it scores
// now less what the Wizard, placing greedily, may be expected to score with
// the letter it draws next. The letter is exchanged (once a turn) when a
// fresh draw is expected to be worth more than the letter in hand.
#include "games/alpha.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "games/game_frame.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

// The letters the game draws from, with their frequencies.
const char bag[] = "EEEEEEEEEEEEAAAAAAAAAIIIIIIIIIOOOOOOOONNNNNNRRRRRRTTTTTTLLLLSSSSUUUUDDDDGGGBBCCMMPPFFHHVVWWYYKJXQZ";
// The word lists as one bit per word, a word coded in base 27 (a = 1):
// words of different lengths never share a code.
struct dictionary {
    std::vector<uint8_t> bits;
    int words = 0;
    void load(const std::string& dir) {
        bits.assign(27 * 27 * 27 * 27 * 27 / 8 + 1, 0);
        for (int len = 3; len <= 5; len++) {
            std::ifstream in(dir + "words/" + std::to_string(len) + ".txt", std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                int code = 0, ok = 1, n = 0;
                for (char ch : line) {
                    if (ch == '\r')
                        break;
                    if (ch < 'a' || ch > 'z') {
                        ok = 0;
                        break;
                    }
                    code = code * 27 + (ch - 'a' + 1);
                    n++;
                }
                if (ok && n == len) {
                    bits[size_t(code) >> 3] |= uint8_t(1 << (code & 7));
                    words++;
                }
            }
        }
    }
    bool has(int code) const { return bits[size_t(code) >> 3] >> (code & 7) & 1; }
};
// A row or column run of 3, 4 or 5 squares (0..24, row by row).
struct run {
    int len, sq[5];
};
// The 60 runs, and those through each square.
struct runs_table {
    std::vector<run> all;
    std::vector<int> through[25];
    runs_table() {
        for (int dir = 0; dir < 2; dir++)
            for (int a = 0; a < 5; a++)
                for (int len = 3; len <= 5; len++)
                    for (int s = 0; s + len <= 5; s++) {
                        run r{len, {}};
                        for (int k = 0; k < len; k++)
                            r.sq[k] = dir == 0 ? a * 5 + s + k : (s + k) * 5 + a;
                        for (int k = 0; k < len; k++)
                            through[r.sq[k]].push_back(int(all.size()));
                        all.push_back(r);
                    }
    }
};
const runs_table& runs() {
    static runs_table t;
    return t;
}
int points(int len) { return len == 5 ? 10 : len == 4 ? 5 : 1; }
// The chance of each letter 1..26 drawn, the draw never repeating `not_letter`
void letter_odds(int not_letter, double p[27]) {
    int count[27] = {};
    for (const char* b = bag; *b; b++)
        count[*b - 'A' + 1]++;
    int total = 0;
    for (int l = 1; l <= 26; l++)
        if (l != not_letter)
            total += count[l];
    for (int l = 0; l <= 26; l++)
        p[l] = (l >= 1 && l != not_letter) ? double(count[l]) / total : 0;
}
struct planner {
    const dictionary* dict;
    // What a letter on the empty square q of grid g scores: every run it
    // completes that is a word.
    int gain(const uint8_t g[25], int q, int letter) const {
        int sum = 0;
        for (int ri : runs().through[q]) {
            const run& r = runs().all[size_t(ri)];
            int code = 0, ok = 1;
            for (int k = 0; k < r.len; k++) {
                int v = r.sq[k] == q ? letter : g[r.sq[k]];
                if (!v) {
                    ok = 0;
                    break;
                }
                code = code * 27 + v;
            }
            if (ok && dict->has(code))
                sum += points(r.len);
        }
        return sum;
    }
    // The most a letter 1..26 scores anywhere on grid g.
    void best_replies(const uint8_t g[25], int best[27]) const {
        for (int l = 0; l <= 26; l++)
            best[l] = 0;
        for (int q = 0; q < 25; q++) {
            if (g[q])
                continue;
            int sum[27] = {};
            int any = 0;
            for (int ri : runs().through[q]) {
                const run& r = runs().all[size_t(ri)];
                int ok = 1;
                for (int k = 0; k < r.len && ok; k++)
                    ok = r.sq[k] == q || g[r.sq[k]];
                if (!ok)
                    continue;
                any = 1;
                for (int l = 1; l <= 26; l++) {
                    int code = 0;
                    for (int k = 0; k < r.len; k++)
                        code = code * 27 + (r.sq[k] == q ? l : g[r.sq[k]]);
                    if (dict->has(code))
                        sum[l] += points(r.len);
                }
            }
            if (any)
                for (int l = 1; l <= 26; l++)
                    if (sum[l] > best[l])
                        best[l] = sum[l];
        }
    }
    int empties(const uint8_t g[25]) const {
        int n = 0;
        for (int q = 0; q < 25; q++)
            n += !g[q];
        return n;
    }
    // The worth of placing the letter on g: its best square and that
    // square's score less the Wizard's expected best answer.
    double value(const uint8_t g[25], int letter, int* pick = nullptr) const {
        double best = -1e9;
        int last = empties(g) == 1;
        for (int q = 0; q < 25; q++) {
            if (g[q])
                continue;
            double v = gain(g, q, letter);
            if (!last) {
                uint8_t h[25];
                std::memcpy(h, g, 25);
                h[q] = uint8_t(letter);
                int replies[27];
                best_replies(h, replies);
                double p[27];
                letter_odds(letter, p);
                double e = 0;
                for (int l = 1; l <= 26; l++)
                    e += p[l] * replies[l];
                v -= e;
            }
            if (v > best) {
                best = v;
                if (pick)
                    *pick = q;
            }
        }
        return best;
    }
    // 1 when a fresh draw is expected to be worth more than the letter.
    int exchange(const uint8_t g[25], int letter) const {
        double keep = value(g, letter);
        double p[27];
        letter_odds(letter, p);
        double e = 0;
        for (int l = 1; l <= 26; l++)
            if (p[l] > 0)
                e += p[l] * value(g, l);
        return e > keep + 0.05;
    }
};

const dictionary& words_of_the_game() {
    static dictionary d;
    static std::string loaded_from = "-";
    if (loaded_from != data_dir) {
        d.load(data_dir);
        loaded_from = data_dir;
    }
    return d;
}

void click_square(int q) {
    int r = q / 5 + 1, c = q % 5 + 1;
    harness_click(alpha_x0 + alpha_cell * (c - 1) + alpha_cell / 2, alpha_y0 + alpha_cell * (r - 1) + alpha_cell / 2);
    harness_settle();
}

// Plays the round on until the grid is full; answers 0 on a failure.
int play_round() {
    planner p{&words_of_the_game()};
    for (int turn = 0; turn < 30 && program == "game" && !alpha_board_full(); turn++) {
        for (int i = 0; i < 400 && alpha_turn == 1 && !alpha_board_full(); i++)
            harness_pass();
        if (alpha_board_full() || alpha_turn != 0)
            break;
        uint8_t g[25];
        for (int q = 0; q < 25; q++)
            g[q] = alpha_grid[q / 5 + 1][q % 5 + 1];
        if (!alpha_letter_changed && p.exchange(g, alpha_letter)) {
            harness_click(alpha_letter_x + alpha_cell / 2, alpha_letter_y + alpha_cell / 2);
            harness_settle();
        }
        int q = -1;
        p.value(g, alpha_letter, &q);
        if (q < 0)
            return 0;
        click_square(q);
        if (!alpha_grid[q / 5 + 1][q % 5 + 1]) {
            ADD_FAILURE() << "the letter was not placed on square " << q + 1;
            return 0;
        }
    }
    return 1;
}

}   // namespace

void master_alpha() {
    for (int round = 0; round < 20; round++) {
        harness_pass(2);   // a fourth win starts the reward in the next pass
        if (program != "game")
            return;   // the reward runs
        if (alpha_board_full()) {
            harness_click(512, 680);   // "new round"
            harness_settle();
        }
        if (!play_round())
            return;
    }
    harness_pass(2);
    if (program != "game")
        return;
    ADD_FAILURE() << "alpha not mastered in 20 rounds";
}
