// The parchment card a solved puzzle fades in: a painted frame, a small
// picture drawn by the caller and one or two lines of text underneath.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "gen/kit/gen.h"

// A card of w x h; `picture` paints into the box (x, y, w, h) above the text.
inline canvas clue_card(int w, int h, const std::string& line1, const std::string& line2, uint64_t seed,
                        const std::function<void(canvas&, float, float, float, float)>& picture) {
    canvas c(w, h, rgb(60, 44, 30));
    fill_round_rect(c, 5, 5, float(w - 10), float(h - 10), 12, rgb(236, 220, 184));
    add_noise(c, 5, 5, float(w - 10), float(h - 10), 10, seed, 16.0f);
    rect_outline(c, 12, 12, float(w - 24), float(h - 24), 2, rgb(150, 116, 70));
    int size = h > 200 ? 22 : 17;
    int lines = line2.empty() ? 1 : 2;
    float text_top = float(h - 18 - lines * (size + 4));
    picture(c, 20, 20, float(w - 40), text_top - 26);
    text(c, line1, w / 2.0f, text_top, size, rgb(80, 52, 30), "serif-bold", true);
    if (!line2.empty()) text(c, line2, w / 2.0f, text_top + size + 4, size, rgb(80, 52, 30), "serif-bold", true);
    return c;
}

// An arrow along a path from (x1, y1) to (x2, y2), for the clue pictures.
inline void clue_arrow(canvas& c, float x1, float y1, float x2, float y2, uint32_t colour) {
    line(c, x1, y1, x2, y2, 7, colour);
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    float ux = dx / len, uy = dy / len;
    fill_polygon(c, {{x2 + ux * 14, y2 + uy * 14}, {x2 - uy * 14, y2 + ux * 14}, {x2 + uy * 14, y2 - ux * 14}},
                 colour);
}
