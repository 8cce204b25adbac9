// The ring pattern, the reward of the cards game: a breathing ring of red
// outline shapes around the screen centre whose gaps, found along two rays,
// are flood-filled in every rotation of the ring with two rainbow colours,
// so that each pass shows a freshly coloured rosette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/state.h"

struct pattern_shape_type {
    const char* name;   // "images/pattern/" + name + ".png"
    int a, b;           // the two possible numbers of copies in the ring
};
// Rows 1..8; row 0 is empty.
extern const pattern_shape_type pattern_shape_table[9];

extern std::string pattern_shape;   // "" chooses a new shape in the next pass
extern int pattern_count;           // copies in the ring
extern int pattern_radius;          // 28..194
extern int pattern_speed;           // +3 or -3 per pass
extern uint32_t pattern_colour1, pattern_colour2;   // 0xAARRGGBB fill colours
extern uint32_t pattern_palette[22];                // elements 1..21: rainbow pixels
extern picture* pattern_wizard_img;
extern picture* pattern_title_img;
extern int pattern_first;           // 1 until the first ring has shrunk away

// The fill's pending seeds, x then y. It grows as a fill needs, so a fill
// with many concave pockets never writes past its end.
extern std::vector<int> flood_stack;
extern int flood_count;

void pattern_frame();
void pattern_reset_state();   // the state of a new run (tests)

void pattern_draw_ring(const std::string& name, int count, int radius);
void pattern_load_rainbow(int count);
// Fills, in all n rotations from angle a0 (degrees), every gap that the ray
// at a0 finds black in every rotation. `buf` is w x h pixels 0xAARRGGBB.
void pattern_fill_symmetric(uint32_t* buf, int w, int h, int n, float a0, uint32_t colour);
// The radii the ray at a0 finds, before the rotations are checked (tests).
std::vector<int> pattern_ray_radii(const uint32_t* buf, int w, int h, float a0);

// Scanline fill of the 4-connected area of the colour of (x, y). A span that
// reaches column 0 or column w - 1 ends the whole fill; what was painted
// until then stays.
void flood_fill(uint32_t* buf, int x, int y, uint32_t colour, int w, int h);
void flood_fill_push(int v);
int flood_fill_pop();   // -1 on an empty stack
void flood_fill_span(uint32_t* buf, int w, int y, int x1, int x2, uint32_t colour);
