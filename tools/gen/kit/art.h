// Painting motifs shared by the generator's modules: colour helpers, masks
// and the landscape pieces the title and the scenes are built from.
#pragma once

#include "gen/kit/gen.h"

uint32_t hsv(float hue_degrees, float s, float v, int alpha = 255);

// Alpha of 128 and more becomes opaque (kept off pure black), the rest pure
// black: for pictures saved without alpha (BMP) and loaded masked.
canvas hard_mask(const canvas& c);
// Raises every channel of every opaque pixel to at least `floor`, so that
// art loaded or grabbed masked never shows holes (JPEG noise included).
void lift_black(canvas& c, int floor = 12);

// Soft clouds scattered over a box.
void clouds(canvas& c, int count, float x, float y, float w, float h, uint64_t seed, uint32_t colour = 0xF0FFFFFFu);
// A skyline from x0 to x1 around base_y (smooth noise of the given amplitude
// and frequency), filled down to bottom_y.
void ridge(canvas& c, float x0, float x1, float base_y, float amplitude, float freq, uint64_t seed, uint32_t colour,
           float bottom_y);
// Light streaks on water.
void sea_glints(canvas& c, float x, float y, float w, float h, uint64_t seed, uint32_t colour);
// A rounded hill standing on base_y.
void hill(canvas& c, float cx, float base_y, float rx, float height, uint32_t colour);
// A palm tree rooted at (x, base_y), leaning right for lean > 0.
void palm(canvas& c, float x, float base_y, float height, float lean);
// A leafy tree rooted at (x, base_y).
void tree(canvas& c, float x, float base_y, float height, uint32_t leaves, uint64_t seed);
// A pine tree rooted at (x, base_y).
void pine(canvas& c, float x, float base_y, float height, uint32_t colour);
// A cottage with its wall's top-left corner at (x, y).
void house(canvas& c, float x, float y, float w, float h, uint32_t wall, uint32_t roof);
// A grey boulder inside the box.
void boulder(canvas& c, float x, float y, float w, float h, uint32_t colour, uint64_t seed);
// Grass tufts along a band.
void grass_tufts(canvas& c, float x, float y, float w, float h, int count, uint32_t colour, uint64_t seed);
// Flowers dotted over a band.
void flowers(canvas& c, float x, float y, float w, float h, int count, uint64_t seed);
// A polygon with a soft painted texture (noise applied to the shape only).
void noisy_polygon(canvas& c, const std::vector<std::pair<float, float>>& pts, uint32_t colour, int amount,
                   uint64_t seed, float scale = 6.0f);
