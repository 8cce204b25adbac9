// Where the solvers may click: the player's corner icon takes a left click
// over it (a screen's click gate leaves such a click to the icon), so a
// click meant for the board must land clear of it.
#pragma once

#include <string>

#include "harness.h"
#include "platform/platform.h"
#include "shell/buttons.h"
#include "shell/state.h"

// 1 when (x, y) is clear of the corner icon by a small margin.
inline bool solve_clear_of_icon(int x, int y) {
    if (!player_icon.img) return true;
    int w = picture_width(player_icon.img), h = picture_height(player_icon.img);
    return x < player_icon.x1 - 2 || x > player_icon.x1 + w + 2 || y < player_icon.y1 - 2 || y > player_icon.y1 + h + 2;
}

// A point inside the box (x1, y1)-(x2, y2), its middle when that is clear of
// the icon, else the first clear point on a grid over it; false when none is.
inline bool solve_point_in(int x1, int y1, int x2, int y2, int& x, int& y) {
    x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    if (solve_clear_of_icon(x, y)) return true;
    for (int v = y1 + 2; v <= y2 - 2; v += 4)
        for (int u = x1 + 2; u <= x2 - 2; u += 4)
            if (solve_clear_of_icon(u, v)) return x = u, y = v, true;
    return false;
}

// Clicks the middle of the active button `name` of `screen` and lets the
// click be taken; false when that screen has no such active button.
inline bool solve_click_button(const std::string& screen, const std::string& name) {
    for (int i = 0; i < button_count; i++)
        if (buttons[i].program == screen && buttons[i].name == name && buttons[i].active) {
            harness_click((buttons[i].x1 + buttons[i].x2) / 2, (buttons[i].y1 + buttons[i].y2) / 2);
            harness_settle();
            return true;
        }
    return false;
}
