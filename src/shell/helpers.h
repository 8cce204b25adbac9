// Small shared helpers: mouse tests, text and boxes, frames and lines, the
// fatal exit, the curtain reveal, number and grid arithmetic, the rainbow.
#pragma once

#include <cstdint>
#include <string>

#include "shell/state.h"

// Mouse tests
int mouse_in_rect(int x1, int y1, int x2, int y2);
int mouse_over_image(picture* img, float x, float y, int frame);

// Text and boxes
void draw_text_at(const std::string& text, float x, float y, int centre_x, int centre_y);
void draw_text_shadow(const std::string& text, float x, float y, int centre_x, int centre_y, int shadow,
                      float alpha);
void draw_message_box(const std::string& text, int y);
void draw_label_box(const std::string& text, int x, int y, const std::string& colour);
void show_message_now(const std::string& text);

// Frames and lines
void draw_frame_inside(int x, int y, int w, int h, int t);
void draw_frame_outside(int x, int y, int w, int h, int t);
void draw_box_outline(int x, int y, int w, int h);
void draw_thick_line(int x1, int y1, int x2, int y2, int thickness, int head);

// Program flow
[[noreturn]] void fatal_error(const std::string& text);
void curtain_reveal(const std::string& path);

// Numbers and grids
int digits_to_int(const std::string& s);
int is_even(int n);
int is_odd(int n);
int sign(int n);
int grid_x(int i, int origin, int step);
int grid_y(int i, int origin, int step);
int cell_offset(int i, int j, int step);
int row_of(int n, int w);
int col_of(int n, int w);
std::string format_2dp(float f);
float slope_angle(float x1, float y1, float x2, float y2);
// `a` has n + 1 elements; elements 1..n are shuffled, element 0 is never touched.
void shuffle_bytes(uint8_t* a, int n);
void load_rainbow(int n);

extern pixmap* rainbow_pixmap;
extern uint8_t palette_r[23], palette_g[23], palette_b[23];

// 1 when the whole text is a decimal integer that fits an int (blanks around
// it allowed): what every reader of a saved file takes as a number.
int parse_whole_number(const std::string& text, int& value);

// Exit status of fatal_error.
constexpr int fatal_exit_code = 3;

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void helpers_reset_state();
