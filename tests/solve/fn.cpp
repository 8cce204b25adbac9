// Playing the king-escape game to its mastery through the player's input.
// Each move is chosen on a copy of the board, for whichever side it is
// best played by: the side badge hands the player the other side at any
// turn of the player's. Played straight with a look as deep as the
// Wizard's, a round can go on with neither side getting anywhere (only the
// king's capture or escape ends it).
#include "solve/fn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/fn.h"
#include "games/fn_layout.h"
#include "games/game_frame.h"
#include "harness.h"
#include "shell/buttons.h"
#include "rewards/reward.h"
#include "shell/state.h"
#include "solve.h"

namespace {

const int dir_row[4] = {0, 0, -1, 1}, dir_col[4] = {-1, 1, 0, 0};

using fn_move = solve_fn::move;

// The game's rules on a copy of its board: 0 empty, 1 sword, 2 helmet,
// 3 king, 255 off the board.
struct position {
    uint8_t b[11][11];
    int kr = 0, kc = 0;

    static position current() {
        position p;
        std::memcpy(p.b, fn_board, sizeof p.b);
        for (int r = 1; r <= 9; r++)
            for (int c = 1; c <= 9; c++)
                if (p.b[r][c] == 3) p.kr = r, p.kc = c;
        return p;
    }
    static bool belongs(int piece, int side) { return side == 1 ? piece == 1 : piece == 2 || piece == 3; }

    template <typename F>
    void each_move(int side, F f) const {
        for (int r = 1; r <= 9; r++)
            for (int c = 1; c <= 9; c++) {
                if (!belongs(b[r][c], side)) continue;
                for (int d = 0; d < 4; d++)
                    for (int r2 = r + dir_row[d], c2 = c + dir_col[d]; b[r2][c2] == 0; r2 += dir_row[d], c2 += dir_col[d])
                        f(fn_move{r, c, r2, c2});
            }
    }
    // The move played with its captures: a piece flanked on one line by the
    // mover's pieces (the king helping the helmets) goes, at most two.
    void play(const fn_move& m) {
        int piece = b[m.r1][m.c1], side = piece == 1 ? 1 : 2, opponent = 3 - side;
        int caps[2][2] = {}, n = 0;
        for (int d = 0; d < 4; d++) {
            int nr = m.r2 + dir_row[d], nc = m.c2 + dir_col[d];
            if (b[nr][nc] != opponent) continue;
            int far = b[nr + dir_row[d]][nc + dir_col[d]];
            if (far == side || (side == 2 && far == 3)) {
                int k = n < 2 ? n++ : 1;
                caps[k][0] = nr;
                caps[k][1] = nc;
            }
        }
        b[m.r1][m.c1] = 0;
        b[m.r2][m.c2] = uint8_t(piece);
        for (int k = 0; k < n; k++) b[caps[k][0]][caps[k][1]] = 0;
        if (piece == 3) kr = m.r2, kc = m.c2;
    }
    bool closed_in() const { return b[kr - 1][kc] == 1 && b[kr + 1][kc] == 1 && b[kr][kc - 1] == 1 && b[kr][kc + 1] == 1; }
    static bool on_edge(int r, int c) { return r == 1 || r == 9 || c == 1 || c == 9; }
    // The edge squares the king reaches in one move.
    int escapes() const {
        int n = 0;
        for (int d = 0; d < 4; d++)
            for (int r = kr + dir_row[d], c = kc + dir_col[d]; b[r][c] == 0; r += dir_row[d], c += dir_col[d])
                if (on_edge(r, c)) {
                    n++;
                    break;
                }
        return n;
    }
    // The king's moves after which it has two ways out (a fork), and the
    // squares it reaches.
    void king_room(int& forks, int& room) const {
        forks = room = 0;
        for (int d = 0; d < 4; d++)
            for (int r = kr + dir_row[d], c = kc + dir_col[d]; b[r][c] == 0; r += dir_row[d], c += dir_col[d]) {
                room++;
                position p = *this;
                p.play({kr, kc, r, c});
                if (p.escapes() >= 2) forks++;
            }
    }
};

// The helmets' best move on `now` and its value: 1000000000 the king out,
// 10000000 or more a way out left whatever the swords answer.
fn_move helmets_search(const position& now, long& best_value) {
    fn_move best;
    best_value = -1000000000L;
    now.each_move(2, [&](fn_move m) {
        position p = now;
        p.play(m);
        long value;
        if (position::on_edge(p.kr, p.kc)) {
            value = 1000000000L;   // the king is out
        } else {
            value = 1000000000L - 1;
            bool replied = false;
            p.each_move(1, [&](fn_move reply) {
                replied = true;
                position q = p;
                q.play(reply);
                long v;
                if (q.closed_in()) {
                    v = -100000000L;
                } else if (q.escapes()) {
                    v = 10000000L;   // the king gets out next
                } else {
                    int forks, room;
                    q.king_room(forks, room);
                    int helmets = 0;
                    for (int r = 1; r <= 9; r++)
                        for (int c = 1; c <= 9; c++) helmets += q.b[r][c] == 2;
                    v = 1000L * (forks > 3 ? 3 : forks) + 20L * helmets + room;
                }
                if (v < value) value = v;
            });
            if (!replied) value = 0;
        }
        if (value > best_value) {
            best_value = value;
            best = m;
        }
    });
    return best;
}

}  // namespace

solve_fn::move solve_fn::helmets_move() {
    long value;
    return helmets_search(position::current(), value);
}

namespace {

// The player's move and the side it is played for. The king goes out when
// it can; the swords close it in when they can; the helmets play a move
// that leaves the king a way out whatever the answer. Else the player takes
// over the swords (the badge hands a player either side at any turn) with a
// move that opens no way out: the Wizard then plays the helmets, and the
// lines it opens for the king are the player's to take as the helmets.
fn_move choose(int& side, int turn) {
    position now = position::current();
    // A helmets' move after which the king is out, else one after which it
    // has a way out whatever the answer.
    fn_move m, out;
    now.each_move(2, [&](fn_move h) {
        if (out.r1) return;
        position p = now;
        p.play(h);
        if (position::on_edge(p.kr, p.kc)) {
            out = h;
            return;
        }
        if (m.r1) return;
        bool forced = true;
        p.each_move(1, [&](fn_move reply) {
            if (!forced) return;
            position q = p;
            q.play(reply);
            forced = !q.closed_in() && q.escapes();
        });
        if (forced) m = h;
    });
    if (out.r1) m = out;
    side = 2;
    if (m.r1) return m;
    // Of the swords' moves that open no way out, the one after which the
    // helmets have the move that opens the most (ties taken in turn, so that
    // the same two moves do not go back and forth for ever).
    fn_move closing;
    std::vector<fn_move> quiet;
    int most = -1;
    now.each_move(1, [&](fn_move s) {
        position p = now;
        p.play(s);
        if (!closing.r1 && p.closed_in()) closing = s;
        if (closing.r1 || p.escapes()) return;
        int opens = 0;
        p.each_move(2, [&](fn_move h) {
            position q = p;
            q.play(h);
            if (!position::on_edge(q.kr, q.kc) && q.escapes() > opens) opens = q.escapes();
        });
        if (opens > most) {
            most = opens;
            quiet.clear();
        }
        if (opens == most) quiet.push_back(s);
    });
    fn_move calm = quiet.empty() ? fn_move{} : quiet[turn % quiet.size()];
    side = 1;
    if (closing.r1) return closing;
    if (calm.r1) return calm;
    side = 2;
    fn_move h = solve_fn::helmets_move();
    if (h.r1) return h;
    // The helmets cannot move at all: any move of the swords.
    side = 1;
    fn_move any;
    now.each_move(1, [&](fn_move s) {
        if (!any.r1) any = s;
    });
    return any;
}

void click_square(int r, int c) {
    harness_click(fn_x0 + fn_cell * (c - 1) + fn_cell / 2, fn_y0 + fn_cell * (r - 1) + fn_cell / 2);
    harness_settle();
}

// Plays the round on to its end.
void play_round() {
    for (int moves = 0; moves < 300 && fn_state != 8 && program == "game"; moves++) {
        for (int i = 0; i < 10 && fn_state != 1 && fn_state != 2 && fn_state != 5 && fn_state != 8; i++) harness_pass();
        if (fn_state == 8 || program != "game") return;
        if (fn_state == 2) {   // a piece left chosen: put it down again
            click_square(fn_sel_row, fn_sel_col);
            continue;
        }
        int side;
        fn_move m = choose(side, moves);
        if (!m.r1) {
            ADD_FAILURE() << "no move for either side";
            return;
        }
        if (fn_player_side != side) {
            if (fn_state == 5) {   // a click off the board ends the Wizard's show
                harness_click(960, 720);
                harness_settle();
            }
            harness_click((fn_badge_box[0] + fn_badge_box[2]) / 2, (fn_badge_box[1] + fn_badge_box[3]) / 2);
            harness_settle();
            if (fn_player_side != side) {
                ADD_FAILURE() << "the badge did not change sides";
                return;
            }
        }
        click_square(m.r1, m.c1);   // during the Wizard's show the click also ends it
        click_square(m.r2, m.c2);
        if (fn_state == 3) {
            harness_click(960, 720);   // a click cuts the pause
            harness_settle();
        }
        harness_pass();
    }
    if (fn_state != 8 && program == "game") ADD_FAILURE() << "the round did not end, state " << fn_state;
}

}  // namespace

void master_fn() {
    const std::string reward = reward_table[reward_row("fn")].screen;
    for (int rounds = 0; rounds < 16; rounds++) {
        if (!game_goes_on("fn")) return;
        if (fn_state != 8) play_round();
        harness_pass();   // a fourth win starts the reward in the pass after
        if (program == reward) return;
        int i = 0;
        while (i < button_count && !(buttons[i].program == "fn" && buttons[i].name == "new round")) i++;
        if (i == button_count) {
            ADD_FAILURE() << "no new-round button";
            return;
        }
        harness_click((buttons[i].x1 + buttons[i].x2) / 2, (buttons[i].y1 + buttons[i].y2) / 2);
        harness_settle();
    }
    ADD_FAILURE() << "fn not mastered, " << game_wins() << " wins";
}
