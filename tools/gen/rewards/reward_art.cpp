/*
 * Draws a title twice on a clear canvas, shadow first so the coloured letters land on top.
 */
#include "gen/rewards/reward_art.h"

#include "gen/kit/art.h"

canvas reward_title(const std::string& t, int size, int height, uint32_t colour, uint32_t shadow) {
    int w = text_width(t, size, "serif-bold") + 40;
    canvas c(w, height, 0);
    // Counts a line as 1.25 times size: height 66 and size 44 give (66 - 55) / 2 = 5.5.
    float top = (height - size * 1.25f) / 2;
    text(c, t, w / 2.0f + 3, top + 3, size, shadow, "serif-bold", true);
    text(c, t, w / 2.0f, top, size, colour, "serif-bold", true);
    lift_black(c);
    return c;
}
