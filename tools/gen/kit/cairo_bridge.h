// Curves, strokes and paths for the generator's art, through cairo.
//
// with_cairo hands a cairo context over a canvas: the canvas is copied into a
// premultiplied ARGB32 surface, drawn on, and copied back (straight alpha), so
// cairo's anti-aliased paths mix with the kit's own shapes on one canvas.
#pragma once

#include <cairo.h>

#include <functional>

#include "gen/kit/gen.h"

void with_cairo(canvas& c, const std::function<void(cairo_t*)>& draw);

// The source colour of a kit colour (0xAARRGGBB).
void cairo_colour(cairo_t* cr, uint32_t colour);
// A filled, then outlined, path: the path is built by `path`, filled with
// `fill_colour` (skipped when its alpha is 0) and stroked `width` wide with
// `stroke_colour` (skipped when width <= 0).
void cairo_fill_stroke(cairo_t* cr, const std::function<void(cairo_t*)>& path, uint32_t fill_colour,
                       uint32_t stroke_colour, double width);
