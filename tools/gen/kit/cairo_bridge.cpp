/*
 * Lets cairo draw on a kit canvas. The pixels are converted to premultiplied alpha in a temporary
 * surface, the caller's callback draws there, and the whole surface is then converted back over
 * the canvas. The two helpers below work on the context the callback receives, so what they draw
 * reaches the canvas after the callback has returned.
 */
#include "gen/kit/cairo_bridge.h"

#include <cstring>
#include <stdexcept>

void with_cairo(canvas& c, const std::function<void(cairo_t*)>& draw) {
    if (c.w <= 0 || c.h <= 0) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.w, c.h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface");
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < c.w; x++) {
            uint32_t p = c.px[size_t(y) * c.w + x];
            uint32_t a = p >> 24;
            // Integer division truncates: red 200 at alpha 128 is stored as 100 and comes back as
            // 199, so translucent pixels can darken slightly on each pass, while opaque ones
            // survive exactly.
            uint32_t r = ((p >> 16) & 255) * a / 255, g = ((p >> 8) & 255) * a / 255, b = (p & 255) * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before it draws.
    cairo_surface_mark_dirty(s);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    for (int y = 0; y < c.h; y++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < c.w; x++) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Zero alpha holds no colour to recover and would divide by zero below.
            if (a == 0) {
                c.px[size_t(y) * c.w + x] = 0;
                continue;
            }
            uint32_t r = ((p >> 16) & 255) * 255 / a, g = ((p >> 8) & 255) * 255 / a, b = (p & 255) * 255 / a;
            if (r > 255) r = 255;
            if (g > 255) g = 255;
            if (b > 255) b = 255;
            c.px[size_t(y) * c.w + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_destroy(s);
}

void cairo_colour(cairo_t* cr, uint32_t colour) {
    cairo_set_source_rgba(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0,
                          (colour >> 24) / 255.0);
}

void cairo_fill_stroke(cairo_t* cr, const std::function<void(cairo_t*)>& path, uint32_t fill_colour,
                       uint32_t stroke_colour, double width) {
    cairo_new_path(cr);
    path(cr);
    if (fill_colour >> 24) {
        cairo_colour(cr, fill_colour);
        // The preserving fill keeps the path for the stroke that follows.
        if (width > 0)
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (width > 0) {
        cairo_colour(cr, stroke_colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}
