/*
 * Turns text files and lists of strings into positioned lines and draws them. A page goes from
 * read_text_lines, which keeps one file in shared globals, through layout_text_page, which wraps
 * text and interprets markup into a list of draw operations, to draw_text_page, which carries them
 * out. Boxes and bands take their lines from the caller and share layout_lines. Wrapped text and
 * page pictures are kept between calls because the same page is laid out again on each draw.
 * Widths and heights come from the current font, so the font has to be set before drawing.
 */
#include "shell/text.h"

#include <map>
#include <tuple>

#include "shell/helpers.h"
#include "shell/state.h"

picture* (*page_swap_picture)() = nullptr;

std::string text_lines[max_text_lines + 1];
int text_lines_count = 0;
std::string text_lines_path;
// These two change together: page_picture trusts page_img whenever the wanted name equals
// page_img_name.
picture* page_img = nullptr;
std::string page_img_name;
int reveal_pictures = 0;

// The player's name and small picture for "@" and "%%%".
static std::string page_player_name() { return player_icon.name; }
static picture* page_player_img() { return player_icon.img; }

// Only the last path is remembered, so reading A, B and then A again opens A twice. A change to
// the file on disk goes unseen until another path is read or the state is reset.
int read_text_lines(const std::string& path) {
    if (path == text_lines_path) return text_lines_count;
    // Without this, a file shorter than the previous one would leave old lines behind its own.
    for (int i = 1; i <= max_text_lines; i++) text_lines[i] = "";
    text_file* f = open_read(data_dir + path);
    if (!f) fatal_error("Can't read " + path);
    int n = 0;
    // A longer file is cut at the list's capacity.
    while (!file_eof(f) && n < max_text_lines) text_lines[++n] = read_line(f);
    close_file(f);
    text_lines_count = n;
    // Recorded only after the read is complete, since a matching path makes the next call return
    // the stored count without opening anything.
    text_lines_path = path;
    return n;
}

// ---------------------------------------------------------------- wrapping

std::vector<std::string> wrap_text(const std::string& s, int width,
                                   const std::function<int(const std::string&)>& measure) {
    // Greedy wrapping: each piece takes as many words as fit. With one unit per character and
    // width 9, "one two three" is 13 wide; "one two" (7) fits and is cut off at the space, and the
    // rest, "three", fits whole, giving two pieces. A single word wider than the width is not
    // broken but becomes a piece of its own that sticks out.
    std::vector<std::string> pieces;
    // The closing spaces guarantee a space after the last word, so the search by spaces can end a
    // piece there too.
    std::string t = s + "  ";
    std::string u = trim(t);
    if (measure(u) <= width) {
        pieces.push_back(u);
        return pieces;
    }
    // Positions are 1-based and 0 means not found. p is the space at which the current piece will
    // be cut.
    int p = instr(t, " ");
    for (;;) {
        // Take in words while the text up to the next space still fits.
        for (;;) {
            const int q = instr(t, " ", p + 1);
            // left(t, q - 1) is the text before the next space. When it is too wide, p still marks
            // the last space that fitted, or the first space if not even two words fit.
            if (q == 0 || measure(left(t, q - 1)) > width) break;
            p = q;
        }
        pieces.push_back(left(t, p - 1));
        // Skips the space at the cut, so the next piece starts with the following word.
        t = mid(t, p + 1);
        u = trim(t);
        if (u.empty()) break;
        if (measure(u) <= width) {
            pieces.push_back(u);
            break;
        }
        p = instr(t, " ");
        if (p == 0) {   // cannot happen while t keeps its two closing spaces
            pieces.push_back(u);
            break;
        }
    }
    return pieces;
}

static int current_font_width(const std::string& s) { return text_width(s); }

// Wrapping measures many prefixes; pages are redrawn every pass, so the
// pieces are kept per font, width and text.
static std::map<std::tuple<font*, int, std::string>, std::vector<std::string>> wrap_cache;

// Same result as the measuring version, but repeated calls with the same font, width and text cost
// only a lookup. The result is returned by value, so emptying the cache later does not disturb a
// caller.
std::vector<std::string> wrap_text(const std::string& s, int width) {
    auto& cache = wrap_cache;
    auto key = std::make_tuple(get_font(), width, s);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Keeps the cache from growing without limit as texts change. Everything goes at once, and the
    // pieces still in use are measured again on their next call.
    if (cache.size() > 4000) cache.clear();
    std::vector<std::string> pieces = wrap_text(s, width, current_font_width);
    cache.emplace(std::move(key), pieces);
    return pieces;
}

// Stacks the pieces downwards from 0. With h = 20 the list "a", "", "b" puts a at 0 and b at 30,
// and total becomes 50. When the capacity cuts the list, total covers only what was laid out up to
// there.
std::vector<line_type> layout_lines(const std::vector<std::string>& lines, int width, int h, int capacity,
                                    const std::function<int(const std::string&)>& measure, int& total) {
    std::vector<line_type> out;
    int offset = 0;
    for (const std::string& s : lines) {
        if (int(out.size()) >= capacity) break;   // a longer text is cut at the capacity
        if (s.empty()) {
            offset += h / 2;
            continue;
        }
        for (const std::string& piece : measure ? wrap_text(s, width, measure) : wrap_text(s, width)) {
            // Checked again here because one element can wrap into several pieces and reach the
            // capacity halfway through.
            if (int(out.size()) >= capacity) break;
            line_type l;
            l.l = piece;
            l.y = offset;
            out.push_back(l);
            offset += h;
        }
    }
    total = offset;
    return out;
}

// An empty measure function selects the cached wrapping, and the line height is taken from the
// same current font.
static std::vector<line_type> layout_current(const std::vector<std::string>& lines, int width, int capacity,
                                             int& total) {
    return layout_lines(lines, width, text_height(), capacity, nullptr, total);
}

// ---------------------------------------------------------------- boxes and bands

void draw_text_box(const std::vector<std::string>& lines, int cx, int cy, int width, int r, int g, int b) {
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    int big_h = 0;
    std::vector<line_type> ls = layout_current(lines, width, max_box_lines, big_h);
    for (line_type& l : ls) l.x = cx - text_width(l.l) / 2;
    int r0, g0, b0;
    get_color(r0, g0, b0);
    // The frame is a filled rectangle one pixel larger on each side than the one drawn over it.
    // With cx = 400 and width = 200 it starts at 289 and is 222 wide, while the inner one starts
    // at 290 and is 220 wide, so one pixel shows all round.
    draw_rect(float(cx - width / 2 - 11), float(cy - big_h / 2 - 6), float(width + 22), float(big_h + 17));
    set_color(r, g, b);
    draw_rect(float(cx - width / 2 - 10), float(cy - big_h / 2 - 5), float(width + 20), float(big_h + 15));
    // Back to the caller's colour, which therefore serves for both the frame and the text.
    set_color(r0, g0, b0);
    for (const line_type& l : ls) draw_text(l.l, float(l.x), float(cy - big_h / 2 + l.y));
    set_blend(old_blend);
}

// The colour is not touched, so the lines appear in whatever colour the caller has set.
void wrap_lines(const std::vector<std::string>& lines, int x, int y, int width) {
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    int big_h = 0;
    std::vector<line_type> ls = layout_current(lines, width, max_band_lines, big_h);
    for (line_type& l : ls) {
        l.x = x + (width - text_width(l.l)) / 2;
        draw_text(l.l, float(l.x), float(y + l.y));
    }
    set_blend(old_blend);
}

// ---------------------------------------------------------------- pages

// The picture named by a "%" or "#" line. page_img keeps the last one; a
// page that names several pictures keeps them all loaded, so that drawing it
// every pass loads nothing and no picture is freed while the page shows it.
static std::map<std::string, picture*> page_pictures;   // kept for the run

// Repeated calls for the same name return at once; another name is looked up in the map and loaded
// only the first time it is seen.
static picture* page_picture(const std::string& name) {
    auto* loaded = &page_pictures;
    if (name != page_img_name) {
        auto it = loaded->find(name);
        if (it == loaded->end()) it = loaded->emplace(name, load_picture(data_dir + name, PIC_MASKED | PIC_FILTERED)).first;
        page_img = it->second;
        page_img_name = name;
    }
    return page_img;
}

// Walks down a column with (cx, cy) as the pen: each line of the file adds its operations at the
// pen and moves it down by the height used. Nothing is drawn here, but the file and pictures may
// be loaded. The operations hold picture pointers without owning them.
std::vector<page_op> layout_text_page(const std::string& path, int x, int y, int width, int bottom, int x2,
                                      picture* pic, int centred, int h,
                                      const std::function<int(const std::string&)>& measure) {
    std::vector<page_op> ops;
    auto add_picture = [&ops](picture* img, int px, int py, float scale) {
        page_op op;
        op.img = img;
        op.x = px;
        op.y = py;
        op.scale = scale;
        ops.push_back(op);
    };
    int cx = x, cy = y;
    // The optional picture heads the first column only; the second column starts at y again.
    if (pic) {
        add_picture(pic, cx + (width - picture_width(pic)) / 2, cy, 1);
        cy += picture_height(pic) + h;
    }
    const int n = read_text_lines(path);
    for (int i = 1; i <= n; i++) {
        const std::string line = text_lines[i];
        if (cy > bottom) {   // on to the second column, only between file lines
            cx = x2;
            cy = y;
        }
        if (line.empty()) {
            cy += h / 2;
        } else if (line == "%%") {
            // "%%" and "%%%" are compared as whole lines before the test for a leading "%", which
            // would otherwise take the remaining signs for a picture's file name.
            cx = x2;
            cy = y;
        } else if (line == "%%%") {
            picture* face = page_player_img();
            add_picture(face, cx + (width - picture_width(face)) / 2, cy, 1);
            cy += picture_height(face);
        } else if (line[0] == '#') {
            if (!reveal_pictures) continue;   // hidden pictures take no room
            if (instr(path, "puzzle") > 0 && puzzle_name == "swap") {
                // In this case the file name written after "#" is not used; the picture comes from
                // the hook instead.
                picture* whole = page_swap_picture ? page_swap_picture() : nullptr;
                add_picture(whole, cx + 6, cy, 0.4f);
                cy += picture_height(whole);
            } else {
                picture* img = page_picture(line.substr(1));
                add_picture(img, cx + (width - picture_width(img)) / 2, cy, 1);
                cy += picture_height(img);
            }
        } else if (line[0] == '%') {
            picture* img = page_picture(line.substr(1));
            add_picture(img, cx + (width - picture_width(img)) / 2, cy, 1);
            cy += picture_height(img);
        } else {
            // The name goes in before wrapping, so that line breaks and centring allow for its
            // real width.
            const std::string s = replace_all(line, "@", page_player_name());
            for (const std::string& piece : measure ? wrap_text(s, width, measure) : wrap_text(s, width)) {
                page_op op;
                op.text = piece;
                const int pw = measure ? measure(piece) : text_width(piece);
                // Centring is per piece: with width 300 a piece 180 wide starts 60 to the right of
                // cx. Other values of centred align to the left edge.
                op.x = cx + (centred == 1 ? (width - pw) / 2 : 0);
                op.y = cy;
                ops.push_back(op);
                cy += h;
            }
        }
    }
    return ops;
}

// The blend mode is restored at the end, but the colour is left white, so a caller that goes on
// drawing in its own colour must set it again.
void draw_text_page(const std::string& path, int x, int y, int width, int bottom, int x2, picture* pic, int r,
                    int g, int b, int centred) {
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    const std::vector<page_op> ops =
        layout_text_page(path, x, y, width, bottom, x2, pic, centred, text_height(), nullptr);
    for (const page_op& op : ops) {
        if (op.img) {
            set_color(255, 255, 255);
            set_scale(op.scale, op.scale);
            draw_picture(op.img, float(op.x), float(op.y));
            // The scale is put back after each picture so that it does not carry over to the text
            // that follows.
            set_scale(1, 1);
        } else if (!op.text.empty()) {
            set_color(r, g, b);
            draw_text(op.text, float(op.x), float(op.y));
        }
    }
    set_blend(old_blend);
    set_color(255, 255, 255);
}

void text_reset_state() {
    for (auto& l : text_lines) l.clear();
    text_lines_count = 0;
    // With the path forgotten, the next read goes to the file again even if the name is the same.
    text_lines_path.clear();
    page_img = nullptr;
    page_img_name.clear();
    reveal_pictures = 0;
    // A font of the new run may take a freed font's address; a picture was read from the old folder.
    wrap_cache.clear();
    page_pictures.clear();
}
