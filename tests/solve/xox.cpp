// Playing noughts and crosses to its mastery through the player's input.
// The player's machine is tuned once, through drags on the tuning screen,
// to weights with which it never loses to the Wizard's machine, whichever
// side starts and however either machine breaks its ties (a draw counts as
// the player's): three of its own is best, two of its own open good, one
// of its own a little, two of the Wizard's left open bad. Then matches are
// started and watched until the fourth win starts the reward.
#include "xox.h"

#include <gtest/gtest.h>

#include "games/game_frame.h"
#include "games/xox.h"
#include "games/xox_layout.h"
#include "games/xox_tune.h"
#include "harness.h"
#include "shell/state.h"
#include "solve.h"

namespace {

// The tuning, by line code; codes not named weigh 0.
int wanted(int code) {
    switch (code) {
    case 3: return 108;
    case 2: return 20;
    case 1: return 5;
    case 8: return -60;
    default: return 0;
    }
}

int tuned() {
    for (int code : xox_codes)
        if (xox_tunes[code].v != wanted(code)) return 0;
    return 1;
}

// A point of the tile with no tile drawn above it there.
int free_point(int code, int& gx, int& gy) {
    const xox_tune_type& t = xox_tunes[code];
    int place = 0;
    for (int p = 1; p <= 10; p++)
        if (xox_tune_order[p] == code) place = p;
    for (int dy : {16, 8, 24})
        for (int dx = 2; dx < xox_tile_w - 2; dx += 6) {
            int x = t.x + dx, y = t.y + dy, covered = 0;
            for (int p = place + 1; p <= 10 && !covered; p++) {
                const xox_tune_type& o = xox_tunes[xox_tune_order[p]];
                covered = x >= o.x && x < o.x + xox_tile_w && y >= o.y && y < o.y + xox_tile_h;
            }
            if (!covered) {
                gx = x;
                gy = y;
                return 1;
            }
        }
    return 0;
}

// From the game screen: the tuning screen, switched on, every tile put
// where its weight is wanted, and back.
void tune() {
    harness_click((xox_spot_x1 + xox_spot_x2) / 2, (xox_spot_y1 + xox_spot_y2) / 2);
    harness_settle();
    if (program != "xox_tune") {
        ADD_FAILURE() << "the tuning screen did not open";
        return;
    }
    if (!xox_tune_on) {
        harness_click((xox_switch_x1 + xox_switch_x2) / 2, (xox_switch_y1 + xox_switch_y2) / 2);
        harness_settle();
    }
    for (int code : xox_codes)
        if (xox_tunes[code].v != wanted(code) && !xox_drag_tile(code, wanted(code))) return;
    harness_click(500, 400, 2);   // back to the machines
    harness_settle();
}

}  // namespace

int xox_drag_tile(int code, int weight) {
    int gx = 0, gy = 0;
    if (!free_point(code, gx, gy)) {
        ADD_FAILURE() << "tile " << code << " is covered";
        return 0;
    }
    int target = xox_tile_x_min;   // the leftmost place that gives the weight
    while (xox_weight_at(target) != weight && target < xox_tile_x_max) target++;
    const int dx = gx - xox_tunes[code].x;
    harness_click(gx, gy);
    harness_settle();
    if (xox_tune_picked != code) {
        ADD_FAILURE() << "tile " << code << " was not picked up";
        return 0;
    }
    for (int k = 1; k <= 6; k++) harness_move(gx + (target + dx - gx) * k / 6, gy);
    harness_settle();
    harness_pass();
    harness_click(target + dx, gy);
    harness_settle();
    if (xox_tune_picked != -1 || xox_tunes[code].v != weight) {
        ADD_FAILURE() << "tile " << code << " put down at weight " << xox_tunes[code].v << ", not " << weight;
        return 0;
    }
    return 1;
}

void master_xox() {
    int tunings = 0;
    for (int step = 0; step < 200; step++) {
        if (program == "xox_tune") {   // entered on the tuning screen: back to the machines
            harness_click(500, 400, 2);
            harness_settle();
        }
        if (program != "game") return;   // the reward runs
        if (!xox_empty_img) {
            harness_pass();
            continue;
        }
        if (!tuned()) {
            if (++tunings > 2) {
                ADD_FAILURE() << "the machine could not be tuned";
                return;
            }
            tune();
            continue;
        }
        if (xox_running || xox_replay_running) {
            for (int i = 0; i < 200 && program == "game" && (xox_running || xox_replay_running); i++) harness_pass();
            continue;
        }
        // A fourth win starts the reward in the next pass: no click may go on.
        harness_pass(2);
        if (program != "game") return;
        // One place holds "start", "resume" and "new round", whichever is active.
        harness_click(350, 720);
        harness_settle();
    }
    ADD_FAILURE() << "xox not mastered";
}
