// Shared drawing, mouse and number helpers.
#include "shell/helpers.h"

#include <climits>

#include <cmath>
#include <cstdio>

#include "shell/sound.h"

// Loaded by the first `load_rainbow` and kept for later calls.
pixmap* rainbow_pixmap = nullptr;
// Colours sit at 1 to 22; element 0 is not filled by `load_rainbow`.
uint8_t palette_r[23], palette_g[23], palette_b[23];

// ---------------------------------------------------------------- mouse tests

int mouse_in_rect(int x1, int y1, int x2, int y2) {
    // All four edges count as inside, so x1 = 10 and x2 = 20 cover 11 columns.
    return (mouse_x >= x1 && mouse_x <= x2 && mouse_y >= y1 && mouse_y <= y2) ? 1 : 0;
}

int mouse_over_image(picture* img, float x, float y, int frame) {
    if (!img || !probe_img) return 0;
    // The probe picture is placed at the live mouse position, not at the `mouse_x` and `mouse_y`
    // that `main_pass` copies once per pass.
    return pictures_overlap(img, x, y, frame, probe_img, float(live_mouse_x()), float(live_mouse_y()), 0);
}

// ---------------------------------------------------------------- text and boxes

void draw_text_at(const std::string& text, float x, float y, int centre_x, int centre_y) {
    // Halving whole numbers keeps the shift in whole pixels: a text 101 wide moves left by 50.
    int w = centre_x ? text_width(text) : 0;
    int h = centre_y ? text_height() : 0;
    draw_text(text, x - float(w / 2), y - float(h / 2));
}

// The blend mode and the colour are put back for the caller, but alpha always ends at 1, whatever
// it was before.
void draw_text_shadow(const std::string& text, float x, float y, int centre_x, int centre_y, int shadow,
                      float alpha) {
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    int w = centre_x ? text_width(text) : 0;
    int h = centre_y ? text_height() : 0;
    float left = x - float(w / 2), top = y - float(h / 2);
    if (shadow) {
        int r, g, b;
        get_color(r, g, b);
        set_color(8, 8, 8);
        set_alpha(0.5f);
        draw_text(text, left + 2, top + 2);
        // The text itself is drawn in the caller's colour, so it must return before the second
        // drawing.
        set_color(r, g, b);
    }
    set_alpha(alpha);
    draw_text(text, left, top);
    set_alpha(1);
    set_blend(blend);
}

// An empty text shows the shared `message`, which is how `main_pass` calls it. A `y` of 0 or less
// centres the box vertically; otherwise `y` is its top edge. Only the blend mode is restored: the
// font stays `font_main`, the colour white and alpha 1.
void draw_message_box(const std::string& text_in, int y) {
    const std::string& text = text_in.empty() ? message : text_in;
    set_font(font_main);
    int w = text_width(text), h = text_height();
    int dw = display_width(), dh = display_height();
    // The 12 is the margin around the text. On a display 1024 wide, a text of 200 gives left = 512
    // - 100 - 12 = 400 and a box 224 wide, ending at 624.
    int left = dw / 2 - w / 2 - 12;
    int top = y > 0 ? y : dh / 2 - h / 2 - 12;
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(0.5f);
    set_color(64, 64, 255);
    draw_rect(float(left), float(top), float(w + 24), float(h + 24));
    set_color(0, 255, 255);
    draw_rect(float(left + 2), float(top + 2), float(w + 20), float(h + 20));
    set_alpha(1);
    set_color(0, 0, 0);
    draw_text_at(text, float(dw / 2 + 1), float(top + h / 2 + 13), 1, 1);
    set_color(255, 255, 192);
    draw_text_at(text, float(dw / 2), float(top + h / 2 + 12), 1, 1);
    set_color(255, 255, 255);
    set_blend(blend);
}

// Here `x` and `y` are the centre of the box, not a corner. The three named colours fill it
// opaquely; any other name gives the half-transparent cyan of the message box.
void draw_label_box(const std::string& text, int x, int y, const std::string& colour) {
    set_font(font_main);
    int w = text_width(text), h = text_height();
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(0.5f);
    set_color(64, 64, 255);
    draw_rect(float(x - w / 2 - 12), float(y - h / 2 - 12), float(w + 24), float(h + 24));
    if (colour == "gold") {
        set_alpha(1);
        set_color(248, 180, 34);
    } else if (colour == "red") {
        set_alpha(1);
        set_color(255, 0, 0);
    } else if (colour == "green") {
        set_alpha(1);
        set_color(0, 255, 0);
    } else {
        set_alpha(0.5f);
        set_color(0, 255, 255);
    }
    draw_rect(float(x - w / 2 - 10), float(y - h / 2 - 10), float(w + 20), float(h + 20));
    set_alpha(1);
    set_color(0, 0, 0);
    draw_text_at(text, float(x + 1), float(y + 1), 1, 1);
    set_color(255, 255, 192);
    draw_text_at(text, float(x), float(y), 1, 1);
    set_color(255, 255, 255);
    set_blend(blend);
}

void show_message_now(const std::string& text) {
    draw_message_box(text, 0);
    flip(1);
    // Drawn again after the flip so that the buffer used next holds the box too.
    draw_message_box(text, 0);
}

// ---------------------------------------------------------------- frames and lines

void draw_frame_inside(int x, int y, int w, int h, int t) {
    // The strips lie within the w by h area and overlap in the corners, so with an alpha below 1
    // the corners come out stronger.
    draw_rect(float(x), float(y), float(w), float(t));
    draw_rect(float(x), float(y), float(t), float(h));
    draw_rect(float(x), float(y + h - t), float(w), float(t));
    draw_rect(float(x + w - t), float(y), float(t), float(h));
}

void draw_frame_outside(int x, int y, int w, int h, int t) {
    // The w by h area itself stays free. The top and left strips take in the corners they share
    // with the others, so the bottom one starts at `x` and the right one at `y`. With w = 100 and
    // t = 5 the top strip is 110 long and the bottom one 105.
    draw_rect(float(x - t), float(y - t), float(w + 2 * t), float(t));
    draw_rect(float(x - t), float(y - t), float(t), float(h + 2 * t));
    draw_rect(float(x), float(y + h), float(w + t), float(t));
    draw_rect(float(x + w), float(y), float(t), float(h + t));
}

void draw_box_outline(int x, int y, int w, int h) {
    draw_line(float(x), float(y), float(x + w), float(y));
    draw_line(float(x + w), float(y), float(x + w), float(y + h));
    draw_line(float(x + w), float(y + h), float(x), float(y + h));
    draw_line(float(x), float(y + h), float(x), float(y));
}

void draw_thick_line(int x1, int y1, int x2, int y2, int thickness, int head) {
    float angle = atan2_deg(float(y2 - y1), float(x2 - x1));
    float dx = float(x2 - x1), dy = float(y2 - y1);
    float d = std::sqrt(dx * dx + dy * dy);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    // The bar is drawn pointing down, which is 90 degrees here, so that much is taken off. A line
    // from (0, 0) to (0, 10) has angle 90, rotation 0 and length 10.
    set_rotation(angle - 90);
    draw_rect(float(x1), float(y1), float(thickness) / 2, d);
    // Two halves, one with a negative width, put the thickness evenly on both sides of the line.
    draw_rect(float(x1), float(y1), -float(thickness) / 2, d);
    // Must come before the rotation is reset, so that the head turns with the line. `startup` sets
    // the middle of the triangle as its handle, which centres it on the end point.
    if (head) draw_picture(triangle_img, float(x2), float(y2));
    set_blend(blend);
    set_rotation(0);
}

// ---------------------------------------------------------------- program flow

void fatal_error(const std::string& text) {
    open_display(800, 600, 0, 60);
    // `startup` hides the system pointer, so it is brought back for the box.
    show_pointer();
    message_box(window_title, text);
    // A failure must not look like success to whoever started the program.
    end_program(fatal_exit_code);
}

// Uncovers a picture from the bottom upwards and returns only when it is complete or the left
// button is pressed. The picture is loaded twice, once whole and once as 768 frames of one line
// each.
void curtain_reveal(const std::string& path) {
    int last = millisecs();
    picture* whole = load_picture(data_dir + path, PIC_MASKED | PIC_FILTERED);
    picture* rows = load_anim_picture(data_dir + path, 1024, 1, 0, 768, PIC_MASKED | PIC_FILTERED);
    flush_mouse();
    bool clicked = false;
    for (int i = 767; i >= 0 && !clicked; i--) {
        draw_picture(whole, 0, 0);
        for (int j = 0; j <= i; j++) draw_picture(rows, 0, float(j), i);
        flip(1);
        for (;;) {
            if (mouse_hit(1)) {
                clicked = true;
                break;
            }
            int now = millisecs();
            int gap = now - last;
            // A step lasts at least 17 ms, so all 768 take about 13 seconds or more. A negative
            // gap also ends the wait, so a clock that jumps back cannot hold up the curtain.
            if (gap < 0 || gap > 16) {
                last = now;
                break;
            }
            delay(1);
        }
    }
    // After a click this completes the picture at once. There is no flip here, so it becomes
    // visible with the caller's next one.
    draw_picture(whole, 0, 0);
    flush_mouse();
    if (clicked) stop_music();
    free_picture(rows);
    free_picture(whole);
}

// ---------------------------------------------------------------- numbers and grids

int digits_to_int(const std::string& s) {
    // Characters other than digits are skipped, not refused: "a1b2" gives 12, "-5" gives 5 and a
    // text without digits gives 0.
    int v = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

// The lowest bit also works for negative numbers, where `n % 2` could be -1.
int is_even(int n) { return (n & 1) == 0 ? 1 : 0; }
int is_odd(int n) { return is_even(n) ? 0 : 1; }
int sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }
// Grid indexes start at 1, so i = 1 lies on the origin and `grid_x(3, 100, 50)` is 200.
int grid_x(int i, int origin, int step) { return origin + step * (i - 1); }
int grid_y(int i, int origin, int step) { return origin + step * (i - 1); }
// Cells are numbered row by row from 1, and `row_of` and `col_of` reverse this. With 8 columns,
// row 2 and column 3 give cell 11, and 11 gives back (11 - 1) / 8 + 1 = 2 and (11 - 1) % 8 + 1 =
// 3.
int cell_offset(int i, int j, int step) { return j + step * (i - 1); }
int row_of(int n, int w) { return (n - 1) / w + 1; }
int col_of(int n, int w) { return (n - 1) % w + 1; }

std::string format_2dp(float f) {
    std::string t = str_float(f);
    int p = instr(t, ".");
    if (p == 0) return t;
    // Cuts and does not round. The added zeros fill short fractions: "2.5" becomes "2.500" and
    // then "2.50". A text without a point was returned unchanged above.
    return left(t + "00", p + 2);
}

float slope_angle(float x1, float y1, float x2, float y2) {
    // A vertical line is answered first, as the slope would divide by zero. Two equal points give
    // 90.
    if (x1 == x2) return y2 >= y1 ? 90.0f : -90.0f;
    float t = atan_deg((y2 - y1) / (x2 - x1));
    if (x2 > x1) return t;
    // The arc tangent cannot tell left from right, so lines going left are turned by half a
    // circle. From (0, 0) to (-1, -1) it gives 45, corrected to -135; to (-1, 1) it gives -45,
    // corrected to 135.
    if (y2 < y1) return t - 180;
    return t + 180;
}

void shuffle_bytes(uint8_t* a, int n) {
    // Random swaps, n * n of them, so 9 elements get 81. Drawing the same position twice changes
    // nothing, and no value is ever lost or doubled.
    for (int k = 0; k < n * n; k++) {
        int p = rand_int(1, n), q = rand_int(1, n);
        uint8_t t = a[p];
        a[p] = a[q];
        a[q] = t;
    }
}

void load_rainbow(int n) {
    if (n < 1) return;
    // 22 is the last index of the palette arrays.
    if (n > 22) n = 22;
    if (!rainbow_pixmap) rainbow_pixmap = load_pixmap(data_dir + "images/rainbow.bmp");
    // Divided before the conversion, so the step is a whole number of pixels: a width of 100 with
    // n = 22 gives 4, and columns 0 to 84 are read.
    float step = float(pixmap_width(rainbow_pixmap) / n);
    float x = 0;
    for (int i = 1; i <= n; i++) {
        // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x102030 gives 16, 32
        // and 48.
        uint32_t c = read_pixel(rainbow_pixmap, trunc_int(x), 0);
        palette_r[i] = uint8_t((c >> 16) & 255);
        palette_g[i] = uint8_t((c >> 8) & 255);
        palette_b[i] = uint8_t(c & 255);
        x += step;
    }
}

void helpers_reset_state() {
    // With the pointer cleared, the next `load_rainbow` reads the picture again.
    rainbow_pixmap = nullptr;
    for (int i = 0; i < 23; i++) palette_r[i] = palette_g[i] = palette_b[i] = 0;
}

// On failure `value` is left as it was. " -42 " is accepted; "4 2", a lone sign and an empty text
// are refused.
int parse_whole_number(const std::string& text, int& value) {
    size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) i++;
    while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) n--;
    int negative = 0;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= n) return 0;
    long long v = 0;
    for (; i < n; i++) {
        if (text[i] < '0' || text[i] > '9') return 0;
        v = v * 10 + (text[i] - '0');
        // One more than INT_MAX may pass here, because the digits of INT_MIN need it; the check
        // after the sign refuses it for positive numbers. Stopping this early also keeps `v` from
        // overflowing on long texts.
        if (v > (long long)INT_MAX + 1) return 0;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return 0;
    value = int(v);
    return 1;
}
