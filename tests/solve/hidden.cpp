// Solving the hidden-objects puzzle through the player's input: the object
// the message box names is clicked, one after another, until all 48 are
// found. A click only finds the object asked for, so objects drawn over it
// do not matter.
#include "hidden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "harness.h"
#include "puzzles/hidden.h"
#include "shell/flags.h"
#include "solve.h"
#include "world/title.h"

bool hidden_point_on(int i, int& x, int& y) {
    const hidden_type& o = hidden_objects[i];
    if (!o.img) return false;
    int w = picture_width(o.img), h = picture_height(o.img);
    for (int r = 0; r < w || r < h; r++)
        for (int dy = -r; dy <= r; dy++)
            for (int dx = -r; dx <= r; dx++) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;   // the ring of radius r only
                int px = w / 2 + dx, py = h / 2 + dy;
                if (px < 0 || py < 0 || px >= w || py >= h || picture_alpha_at(o.img, px, py) <= 200) continue;
                x = o.x + px;
                y = o.y + py;
                bool on_icon = x >= player_icon.x1 - 2 && x <= player_icon.x2 + 2 && y >= player_icon.y1 - 2 &&
                               y <= player_icon.y2 + 2;
                if (!on_icon && x >= 0 && x < 1024 && y >= 0 && y < 768) return true;
            }
    return false;
}

void hidden_find_wanted(int n) {
    for (int k = 0; k < n && hidden_found < hidden_targets; k++) {
        const int wanted = hidden_wanted, found = hidden_found;
        int x, y;
        if (!hidden_point_on(wanted, x, y)) {
            ADD_FAILURE() << "object " << hidden_objects[wanted].name << " shows nowhere to click";
            return;
        }
        harness_move(x, y);
        harness_click(x, y);
        harness_settle();
        if (hidden_found != found + 1) {
            ADD_FAILURE() << "the click on " << hidden_objects[wanted].name << " found nothing";
            return;
        }
    }
}

void solve_hidden() {
    for (int i = 0; i < 10 && !hidden_scene_img; i++) harness_pass();
    if (!hidden_scene_img) {
        ADD_FAILURE() << "the hidden-objects puzzle is not running";
        return;
    }
    hidden_find_wanted(hidden_targets - hidden_found);
    for (int i = 0; i < 5 && !puzzle_is_solved("hidden"); i++) harness_pass();
    if (hidden_found != hidden_targets || !puzzle_is_solved("hidden"))
        ADD_FAILURE() << "the hidden-objects puzzle is not solved";
}
