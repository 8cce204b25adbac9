// Solving the coins puzzle through the player's input, on whatever board the
// run dealt. Coins are carried one at a time, and a click takes the topmost
// coin under the pointer, so a coin lying under others can only be taken
// where none of them covers it. Each move is chosen so that every coin still
// to be moved keeps a point to take it by: a coin goes to its own cell when
// that leaves every other coin a point, or else to a lane between the two
// rows of cells, where a parked coin's centre stays clear of the coins in the
// cells on either side and of the other parked coins.
#include "coins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "harness.h"
#include "puzzles/coins.h"
#include "shell/flags.h"
#include "solve.h"

int coins_cell_x(int cell) { return coins_x0 + (cell - 1) % coins_cols * coins_pitch; }
int coins_cell_y(int cell) { return coins_y0 + (cell - 1) / coins_cols * coins_pitch; }

namespace {

struct spot {
    int x = 0, y = 0;
    bool operator==(const spot&) const = default;
};

// Coin positions and the drawing order, as the planner moves them.
struct board {
    spot at[coins_count + 1];
    int order[coins_count + 1];   // drawing order 1..16, the last on top
};

board board_on_screen() {
    board b;
    for (int i = 1; i <= coins_count; i++) {
        b.at[i] = {coins_list[i].x, coins_list[i].y};
        b.order[i] = coins_order[i];
    }
    return b;
}

// The lane: 59 pixels from the centres of either row, more than a coin's
// radius, with its places 56 apart, so that a parked coin's centre is never
// under a coin that was carried after it.
constexpr int lane_y = coins_y0 + 59;
constexpr int lane_places = 16;
constexpr int lane_x0 = coins_x0 - 5, lane_pitch = 56;
spot lane_place(int k) { return {lane_x0 + lane_pitch * (k - 1), lane_y}; }

spot home_of(int i) { return {coins_cell_x(i), coins_cell_y(i)}; }

// The game tests every coin against the outline of kind 1, with a one-pixel
// probe: the alpha of that picture under the point.
int outline_alpha(const spot& coin, int x, int y) {
    picture* img = coins_imgs[1];
    if (!img) return 0;
    int px = x - coin.x + int(handle_x(img)), py = y - coin.y + int(handle_y(img));
    if (px < 0 || py < 0 || px >= picture_width(img) || py >= picture_height(img)) return 0;
    return picture_alpha_at(img, px, py);
}

// A point well inside coin i that no coin above it covers at all.
bool grab_point_on(const board& b, int i, int& gx, int& gy) {
    int k = 1;
    while (k <= coins_count && b.order[k] != i) k++;
    for (int r = 0; r <= 44; r += 4)
        for (int a = 0; a < 360; a += r ? 20 : 360) {
            int x = b.at[i].x + int(std::lround(r * std::cos(a * M_PI / 180)));
            int y = b.at[i].y + int(std::lround(r * std::sin(a * M_PI / 180)));
            if (outline_alpha(b.at[i], x, y) <= 200) continue;
            bool covered = false;
            for (int j = k + 1; j <= coins_count && !covered; j++)
                covered = outline_alpha(b.at[b.order[j]], x, y) > 0;
            if (!covered) {
                gx = x;
                gy = y;
                return true;
            }
        }
    return false;
}

bool can_grab(const board& b, int i) {
    int x, y;
    return grab_point_on(b, i, x, y);
}

// The board after coin i is carried to `to`: it lies on top.
board after_move(const board& b, int i, const spot& to) {
    board n = b;
    n.at[i] = to;
    int k = 1;
    while (n.order[k] != i) k++;
    for (; k < coins_count; k++) n.order[k] = n.order[k + 1];
    n.order[coins_count] = i;
    return n;
}

bool at_home(const board& b, int i) { return b.at[i] == home_of(i); }

bool in_lane(const board& b, int i) {
    for (int k = 1; k <= lane_places; k++)
        if (b.at[i] == lane_place(k)) return true;
    return false;
}

// How many coins still to be moved can be taken.
int coins_free(const board& b) {
    int n = 0;
    for (int i = 1; i <= coins_count; i++) n += !at_home(b, i) && can_grab(b, i);
    return n;
}

int coins_pending(const board& b) {
    int n = 0;
    for (int i = 1; i <= coins_count; i++) n += !at_home(b, i);
    return n;
}

struct move {
    int coin = 0;
    spot to;
};

// The next move: home where that keeps every other coin free, else into a
// free place of the lane that does; failing both, the move that leaves most
// coins free.
move plan_move(const board& b) {
    const int pending = coins_pending(b);
    move best;
    int best_free = -1;
    auto consider = [&](int i, const spot& to) {
        board n = after_move(b, i, to);
        int free = coins_free(n);
        int want = pending - (at_home(n, i) ? 1 : 0);
        if (free > best_free) {
            best_free = free;
            best = {i, to};
        }
        return free == want;
    };
    for (int k = coins_count; k >= 1; k--) {
        int i = b.order[k];
        if (!at_home(b, i) && can_grab(b, i) && consider(i, home_of(i))) return {i, home_of(i)};
    }
    for (int k = coins_count; k >= 1; k--) {
        int i = b.order[k];
        if (at_home(b, i) || in_lane(b, i) || !can_grab(b, i)) continue;
        for (int s = 1; s <= lane_places; s++) {
            bool taken = false;
            for (int j = 1; j <= coins_count; j++) taken = taken || b.at[j] == lane_place(s);
            if (!taken && consider(i, lane_place(s))) return {i, lane_place(s)};
        }
    }
    return best;
}

}  // namespace

bool coins_grab_point(int i, int& x, int& y) { return grab_point_on(board_on_screen(), i, x, y); }

bool coins_carry(int i, int x, int y) {
    int px = 0, py = 0;
    if (!coins_grab_point(i, px, py)) {
        ADD_FAILURE() << "no point to take coin " << i << " by";
        return false;
    }
    int dx = px - coins_list[i].x, dy = py - coins_list[i].y;
    harness_click(px, py);
    harness_settle();
    if (coins_held != i) {
        ADD_FAILURE() << "the click at " << px << "," << py << " did not take coin " << i;
        return false;
    }
    harness_move(x + dx, y + dy);
    harness_click(x + dx, y + dy);
    harness_settle();
    if (coins_held != 0 || coins_list[i].x != x || coins_list[i].y != y) {
        ADD_FAILURE() << "coin " << i << " did not come to rest at " << x << "," << y;
        return false;
    }
    return true;
}

void solve_coins() {
    for (int i = 0; i < 10 && !coins_board_img; i++) harness_pass();
    if (!coins_board_img) {
        ADD_FAILURE() << "the coins puzzle is not running";
        return;
    }
    if (coins_held) {   // a coin carried on entry is put down where it is
        harness_click(live_mouse_x(), live_mouse_y());
        harness_settle();
    }
    // Every coin home takes 16 moves, and each coin parks at most once.
    for (int moves = 0; moves < 2 * coins_count + 4 && !coins_solved; moves++) {
        board b = board_on_screen();
        move m;
        if (coins_pending(b) == 0) {
            // Home already without the drop that tests the board: lay the top one down again.
            m = {b.order[coins_count], home_of(b.order[coins_count])};
        } else {
            m = plan_move(b);
        }
        if (!m.coin) {
            ADD_FAILURE() << "no coin can be taken";
            return;
        }
        if (!coins_carry(m.coin, m.to.x, m.to.y)) return;
    }
    for (int i = 0; i < 5 && !puzzle_is_solved("coins"); i++) harness_pass();
    if (!coins_solved || !puzzle_is_solved("coins")) ADD_FAILURE() << "the coins puzzle is not solved";
}
