// Symmetric ovals, the reward of the letters game: five to ten rainbow ovals
// drift and bounce inside a square round the screen centre, each drawn at the
// eight images of its place under the symmetries of the square, so the
// screen shows a moving mandala. A click makes a new pattern; the pattern
// carries on between visits.
#pragma once

#include <cstdint>

#include "shell/state.h"

struct shape_type {
    int x = 0, y = 0;   // centre, relative to the pattern centre
    int w = 0, h = 0;
    uint8_t red = 0, green = 0, blue = 0;
    int dx = 0, dy = 0;   // +1 or -1
};

extern shape_type oval_shapes[11];   // 1..10
extern uint8_t oval_n;               // shapes in use, 5..10
extern int oval_bound;               // 261: the limit of x and y
extern picture* oval_bgd_img;
extern int oval_last_ms;
extern int oval_made;                // the records exist and the pattern is made

constexpr int oval_interval = 10;

void oval_frame();
void oval_reset();   // a new pattern
void oval_step();
// The box (left, top) of shape s's oval at symmetric point k (1..8).
void oval_box(const shape_type& s, int k, int& left, int& top);
void oval_reset_state();
