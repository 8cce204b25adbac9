// Solving the cubes through the player's input: every cube but the first is
// rolled, by clicks on its triangles, to the first cube's front and top. The
// shortest rolls come from a model cube worked on the ring table alone, so
// planning touches no cube on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "clicks.h"
#include "harness.h"
#include "puzzles/cubes.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "solve.h"

namespace {

using orientation = std::pair<int, int>;   // front, top

// The roll of a cube standing `o` towards a side, as the ring table turns it.
orientation rolled(orientation o, int side) {
    auto [n, t] = o;
    if (side == CUBES_TOP) return {t, 7 - n};
    if (side == CUBES_BOTTOM) return {7 - t, n};
    int j = 0;
    for (int k = 1; k <= 4; k++)
        if (cubes_neighbours[t][k] == n) j = k;
    if (j == 0) return o;
    j += side == CUBES_LEFT ? -1 : 1;
    if (j == 0) j = 4;
    if (j == 5) j = 1;
    return {cubes_neighbours[t][j], t};
}

// The fewest sides to roll towards so that `from` stands as `to`.
std::vector<int> rolls_between(orientation from, orientation to) {
    std::map<orientation, std::vector<int>> seen{{from, {}}};
    std::vector<orientation> queue{from};
    for (size_t i = 0; i < queue.size(); i++) {
        orientation o = queue[i];
        if (o == to) return seen[o];
        for (int side = 1; side <= 4; side++) {
            orientation next = rolled(o, side);
            if (seen.count(next)) continue;
            seen[next] = seen[o];
            seen[next].push_back(side);
            queue.push_back(next);
        }
    }
    return {};
}

// The side of cube c's cell a point at (dx, dy) from its corner falls in:
// the cell is split by its two diagonals.
int side_at(int dx, int dy) {
    if (dy > dx) return dy < cubes_cell_w - dx ? CUBES_LEFT : CUBES_BOTTOM;
    return dy < cubes_cell_w - dx ? CUBES_TOP : CUBES_RIGHT;
}

// A point of cube c's triangle towards `side`, as far from the diagonals as
// it can be while clear of the corner icon; edges shared with other cells
// are left out.
bool side_point(int c, int side, int& x, int& y) {
    int best = -1;
    for (int dy = 1; dy < cubes_cell_h; dy += 2)
        for (int dx = 1; dx < cubes_cell_w; dx += 2) {
            if (side_at(dx, dy) != side) continue;
            int px = cubes_list[c].x + dx, py = cubes_list[c].y + dy;
            if (!solve_clear_of_icon(px, py)) continue;
            int margin = std::min(std::abs(dy - dx), std::abs(dy - (cubes_cell_w - dx)));
            if (margin > best) best = margin, x = px, y = py;
        }
    return best >= 0;
}

void click_side(int c, int side) {
    int x = 0, y = 0;
    if (!side_point(c, side, x, y)) {
        ADD_FAILURE() << "cube " << c << " has no clear point towards side " << side;
        return;
    }
    harness_click(x, y);
}

}  // namespace

void solve_cubes() {
    if (!cubes_faces_loaded()) harness_pass();   // loaded (restored or dealt) on the first pass
    if (cubes_exit_scene != 0) return;           // solved before: the cells show one scene
    orientation one{cubes_list[1].n, cubes_list[1].top};
    int clicks = 0;
    for (int c = 2; c <= cubes_count; c++)
        for (int side : rolls_between({cubes_list[c].n, cubes_list[c].top}, one)) {
            click_side(c, side);
            clicks++;
        }
    // Every cube already alike: rolling them all together is the solving click.
    if (clicks == 0) click_side(1, CUBES_TOP);
    harness_settle();
    if (!cubes_is_solved() || !puzzle_is_solved("cubes") || cubes_exit_scene == 0)
        ADD_FAILURE() << "the cubes were rolled but the puzzle is not solved";
}
