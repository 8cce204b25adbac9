// Solving a jigsaw (the oct and the hexagon2) through the player's input:
// the shatter flight ended by a click, then loose pieces carried home one at
// a time, each picked up by a click on its own pixels, moved with the
// pointer and dropped by a click where its home lies.
#pragma once

#include <gtest/gtest.h>

#include "clicks.h"
#include "harness.h"
#include "puzzles/jigsaw.h"
#include "shell/flags.h"

// A point over piece p's own pixels, clear of the corner icon and of every
// loose piece drawn above it (a locked piece above lets the click through).
inline bool jigsaw_point_on(const jigsaw_type& j, int level, int& x, int& y) {
    const piece_type& piece = j.pieces[j.order[level]];
    int w = picture_width(piece.img), h = picture_height(piece.img);
    for (int dy = 0; dy < h / 2; dy += 3)
        for (int dx = 0; dx < w / 2; dx += 3)
            for (auto [u, v] : {std::pair{w / 2 + dx, h / 2 + dy}, {w / 2 - dx, h / 2 - dy}, {w / 2 + dx, h / 2 - dy},
                                {w / 2 - dx, h / 2 + dy}}) {
                if (!picture_alpha_at(piece.img, u, v)) continue;
                int px = piece.x + u, py = piece.y + v;
                if (!solve_clear_of_icon(px, py)) continue;
                bool covered = false;
                for (int k = level + 1; k <= j.count && !covered; k++) {
                    const piece_type& above = j.pieces[j.order[k]];
                    int ax = px - above.x, ay = py - above.y;
                    covered = !above.locked && ax >= 0 && ay >= 0 && ax < picture_width(above.img) &&
                              ay < picture_height(above.img) && picture_alpha_at(above.img, ax, ay);
                }
                if (!covered) return x = px, y = py, true;
            }
    return false;
}

// Drops the held piece where its home lies, the pointer held at the grab offset.
inline void jigsaw_drop_home(const jigsaw_type& j) {
    const piece_type& p = j.pieces[j.drag_piece];
    int x = p.x0 + j.grab_dx, y = p.y0 + j.grab_dy;
    harness_move(x, y);
    harness_settle();
    harness_click(x, y);
    harness_settle();
}

// Carries the highest loose piece that can be taken home. False when no
// loose piece could be picked up.
inline bool jigsaw_carry_one_home(jigsaw_type& j) {
    for (int level = j.count; level >= 1; level--) {
        if (j.pieces[j.order[level]].locked) continue;
        int x, y;
        if (!jigsaw_point_on(j, level, x, y)) continue;
        int p = j.order[level];
        harness_click(x, y);
        harness_settle();
        if (j.drag_piece != p) {
            ADD_FAILURE() << j.name << ": a click on piece " << p << " picked up " << j.drag_piece;
            return false;
        }
        jigsaw_drop_home(j);
        return true;
    }
    ADD_FAILURE() << j.name << ": no loose piece can be picked up";
    return false;
}

// The whole job from the screen as it is entered.
inline void jigsaw_solve(jigsaw_type& j, int (*board_solved)()) {
    if (!j.built) harness_pass();   // loaded, restored or scattered, on the first pass
    if (j.shattering) {
        harness_click(512, 700);   // any click ends the flight
        harness_settle();
    }
    if (j.drag_piece != 0) jigsaw_drop_home(j);
    for (int n = 0; n <= j.count && !board_solved(); n++)
        if (!jigsaw_carry_one_home(j)) return;
    if (!board_solved() || !puzzle_is_solved(j.name))
        ADD_FAILURE() << j.name << ": every piece carried home but the puzzle is not solved";
}
