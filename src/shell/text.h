// Running text: text files read line by line, word wrapping, pages with
// their markup, framed text boxes and centred bands of lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/state.h"

struct line_type {
    std::string l;
    int x = 0, y = 0;   // y relative to the start of the layout
};

constexpr int max_text_lines = 39;    // lines kept from one file
constexpr int max_box_lines = 20;     // laid-out lines of a text box
constexpr int max_band_lines = 10;    // laid-out lines of wrap_lines

// Elements 1 .. text_lines_count hold the lines of the file text_lines_path.
extern std::string text_lines[max_text_lines + 1];
extern int text_lines_count;
extern std::string text_lines_path;
// The picture of the last "%" or "#" page line and its file name.
extern picture* page_img;
extern std::string page_img_name;
// While 0, "#" page lines draw nothing.
extern int reveal_pictures;
// The swap puzzle's whole picture, which "#" lines of its notes page show:
// the puzzle loads its pictures and lays out a new one first when its tiles
// are not loaded yet (filled by the top layer; null until it is built).
extern picture* (*page_swap_picture)();

// Reads a text file into text_lines (the same path twice reads once); a file
// that cannot be opened is fatal ("Can't read " + path). Longer files are cut
// at max_text_lines.
int read_text_lines(const std::string& path);

// Word wrap of one line to a pixel width, measured by `measure`.
std::vector<std::string> wrap_text(const std::string& s, int width,
                                   const std::function<int(const std::string&)>& measure);
// The same with the current font.
std::vector<std::string> wrap_text(const std::string& s, int width);
// Lays a list out: "" adds half a line, other elements are wrapped, each
// piece a line h apart (`measure` null: the current font). x is 0 in the
// result; total is the height. At most `capacity` lines are kept.
std::vector<line_type> layout_lines(const std::vector<std::string>& lines, int width, int h, int capacity,
                                    const std::function<int(const std::string&)>& measure, int& total);

// One thing a page draws: a text piece, or a picture at a scale.
struct page_op {
    std::string text;
    picture* img = nullptr;
    int x = 0, y = 0;
    float scale = 1;
};

// The page of a file laid out with line height h and the width function
// `measure` (null: the current font, wrapped pieces cached): what
// draw_text_page draws, in order. Reads the file and loads the pictures its
// lines name.
std::vector<page_op> layout_text_page(const std::string& path, int x, int y, int width, int bottom, int x2,
                                      picture* pic, int centred, int h,
                                      const std::function<int(const std::string&)>& measure);
// A file drawn as a page in one or two columns with the page markup.
void draw_text_page(const std::string& path, int x, int y, int width, int bottom, int x2, picture* pic, int r,
                    int g, int b, int centred);
// A list centred on (cx, cy) in a box framed in the current colour and
// filled with (r, g, b).
void draw_text_box(const std::vector<std::string>& lines, int cx, int cy, int width, int r, int g, int b);
// A list drawn centred between x and x + width, first line's top at y.
void wrap_lines(const std::vector<std::string>& lines, int x, int y, int width);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void text_reset_state();
