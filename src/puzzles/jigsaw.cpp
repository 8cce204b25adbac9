/*
 * Drives a jigsaw described by a jigsaw_type, which holds all state of its board and the hooks of
 * the puzzle that owns it. The first jigsaw_frame loads the pieces, then restores a save or
 * scatters them and starts the flight from home to the scattered places. Later frames draw, take a
 * click that picks up or drops, and move the held piece with its group. A drop may snap home, join
 * neighbours and lock. Positions are judged by a piece's offset from home (x0, y0): pieces with
 * equal offsets fit together, and offset 0 is the solved place.
 */
#include "puzzles/jigsaw.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "puzzles/puzzle_frame.h"
#include "world/anims.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/title.h"

// ---------------------------------------------------------------- loading

void jigsaw_build(jigsaw_type& j) {
    for (int i = 1; i <= j.count; i++) {
        j.pieces[i] = piece_type{};
        j.order[i] = i;
    }
    const int* d = j.neighbour_data;
    // The data is one flat run of rows, each ended by a 0, and must hold a row for every listed
    // piece. The row 2, 5, 12, 13, 16, 0 fills places 1 to 5; the rest stay 0, which ends the
    // search in jigsaw_in_list. Entries beyond list_len are read but dropped, so the next row
    // still starts in the right place.
    for (int i = 1; i <= j.listed; i++) {
        for (int k = 0; k <= jigsaw_max_list; k++) j.neighbours[i][k] = 0;
        // A row holds up to K entries; its 0 ends it and is not kept.
        int k = 0;
        while (*d != 0) {
            if (k < j.list_len) j.neighbours[i][++k] = *d;
            d++;
        }
        d++;
    }
    j.built = 1;
}

void jigsaw_load(jigsaw_type& j) {
    std::string folder = data_dir + "images/" + j.name + "/";
    set_clear_color(j.clear_r, j.clear_g, j.clear_b);
    cls();
    flip(1);
    cls();
    jigsaw_build(j);
    text_file* f = open_read(folder + "pieces.txt");
    for (int i = 1; i <= j.count; i++) {
        piece_type& p = j.pieces[i];
        // Each piece has two lines, x then y of its home. They are read in step with the pictures,
        // so the file must follow the piece numbers.
        p.x0 = f ? to_int(read_line(f)) : 0;
        p.y0 = f ? to_int(read_line(f)) : 0;
        p.img = load_picture(folder + str(i) + ".png", PIC_MASKED | PIC_FILTERED);
        draw_picture(p.img, p.x0, p.y0);
        flip(1);
        draw_picture(p.img, p.x0, p.y0);
        p.x = p.x0;
        p.y = p.y0;
        p.glow = load_picture(folder + "glow/" + str(i) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    if (f) close_file(f);
}

// ---------------------------------------------------------------- new board and the flight

void jigsaw_scatter(jigsaw_type& j) {
    int sw = display_open() ? display_width() : 1024, sh = display_open() ? display_height() : 768;
    for (int i = 1; i <= j.count; i++) {
        piece_type& p = j.pieces[i];
        int w = picture_width(p.img), h = picture_height(p.img);
        // Never within snapping distance of home, so no piece starts home.
        do {
            // The ranges keep the whole piece on the screen. An offset of snap or less on even one
            // axis is drawn again: with a snap of 20 and home at (300, 200), the place (500, 210)
            // is refused.
            p.x = rand_int(0, sw - w);
            p.y = rand_int(0, sh - h);
        } while (!(std::abs(p.x - p.x0) > j.snap && std::abs(p.y - p.y0) > j.snap));
        p.locked = 0;
    }
    for (int k = 1; k <= 1000; k++) {
        int a = rand_int(1, j.count), b = rand_int(1, j.count);
        std::swap(j.order[a], j.order[b]);
    }
}

void jigsaw_reset(jigsaw_type& j) {
    play_music("shatter");
    jigsaw_scatter(j);
    j.drag_piece = 0;
    j.flash_piece = 0;
    j.group_count = 0;
    for (int i = 1; i <= j.count; i++) {
        j.pieces[i].group = 0;
        j.pieces[i].flashed = 0;
    }
    if (j.has_play_switch) j.playing = 1;
}

// Needs the scattered x and y already set. The flight moves only xa and ya, so x and y hold the
// final place throughout. An offset of 300 over 60 steps makes 5 pixels a step.
void jigsaw_start_shatter(jigsaw_type& j) {
    for (int i = 1; i <= j.count; i++) {
        piece_type& p = j.pieces[i];
        p.xa = float(p.x0);
        p.ya = float(p.y0);
        p.dx = float(p.x - p.x0) / float(j.shatter_steps);
        p.dy = float(p.y - p.y0) / float(j.shatter_steps);
    }
    j.shatter_time = millisecs();
    j.shattering = 1;
    j.shatter_step = 0;
}

// A piece's shadow and then the piece, as held pieces and the flight show them.
static void jigsaw_draw_lifted(const piece_type& p, float x, float y) {
    set_color(0, 0, 0);
    set_alpha(0.2f);
    draw_picture(p.img, x + 10, y + 10);
    set_color(255, 255, 255);
    set_alpha(1);
    draw_picture(p.img, x, y);
}

void jigsaw_draw_shatter(jigsaw_type& j) {
    int blend = get_blend();
    set_clear_color(j.clear_r, j.clear_g, j.clear_b);
    cls();
    set_blend(BLEND_ALPHA);
    for (int k = 1; k <= j.count; k++) {
        const piece_type& p = j.pieces[j.order[k]];
        jigsaw_draw_lifted(p, p.xa, p.ya);
    }
    set_blend(blend);
    int since = millisecs() - j.shatter_time;
    // A negative difference, as when the millisecond counter wraps, counts as due too, so the
    // flight cannot get stuck.
    if (since < 0 || since > anim_interval) {
        for (int i = 1; i <= j.count; i++) {
            j.pieces[i].xa += j.pieces[i].dx;
            j.pieces[i].ya += j.pieces[i].dy;
        }
        j.shatter_step++;
        if (j.shatter_step >= j.shatter_steps) j.shattering = 0;
        j.shatter_time = millisecs();
    }
}

// ---------------------------------------------------------------- groups

// Calls f for p's group in piece-number order: the pieces sharing p's group
// id, or p alone when it has none.
template <class F>
static void jigsaw_for_group(jigsaw_type& j, int p, F f) {
    int g = j.pieces[p].group;
    // Group 0 means no group; without this case all loose pieces would be treated as one.
    if (g == 0) {
        f(p);
        return;
    }
    for (int q = 1; q <= j.count; q++)
        if (j.pieces[q].group == g) f(q);
}

void jigsaw_lock_group(jigsaw_type& j, int p) {
    jigsaw_for_group(j, p, [&](int q) { j.pieces[q].locked = 1; });
}

void jigsaw_mark_flashed(jigsaw_type& j, int p) {
    jigsaw_for_group(j, p, [&](int q) { j.pieces[q].flashed = 1; });
}

// Gives the members the lead's offset from home. A lead with home (100, 100) now at (130, 90) has
// the offset (30, -10), so a member with home (200, 100) goes to (230, 90). Working from home each
// time closes small gaps and lets no error build up.
void jigsaw_move_group(jigsaw_type& j, int p) {
    const piece_type& lead = j.pieces[p];
    if (lead.group == 0) return;
    int ox = lead.x - lead.x0, oy = lead.y - lead.y0;
    for (int q = 1; q <= j.count; q++) {
        piece_type& m = j.pieces[q];
        if (m.group != lead.group) continue;
        m.x = m.x0 + ox;
        m.y = m.y0 + oy;
    }
}

static int jigsaw_order_index(const jigsaw_type& j, int p) {
    for (int k = 1; k <= j.count; k++)
        if (j.order[k] == p) return k;
    return 0;
}

// The order runs from back to front, so the last entry is drawn on top. Raising 2 in 1, 2, 3, 4
// gives 1, 3, 4, 2.
void jigsaw_raise_piece(jigsaw_type& j, int p) {
    int k = jigsaw_order_index(j, p);
    if (k == 0) return;
    for (; k < j.count; k++) j.order[k] = j.order[k + 1];
    j.order[j.count] = p;
}

void jigsaw_lower_piece(jigsaw_type& j, int p) {
    int k = jigsaw_order_index(j, p);
    if (k == 0) return;
    for (; k > 1; k--) j.order[k] = j.order[k - 1];
    j.order[1] = p;
}

void jigsaw_raise_group(jigsaw_type& j, int p) {
    jigsaw_for_group(j, p, [&](int q) { jigsaw_raise_piece(j, q); });
}

void jigsaw_lower_group(jigsaw_type& j, int p) {
    jigsaw_for_group(j, p, [&](int q) { jigsaw_lower_piece(j, q); });
}

void jigsaw_merge_groups(jigsaw_type& j, int from, int to) {
    for (int q = 1; q <= j.count; q++)
        if (j.pieces[q].group == from) j.pieces[q].group = to;
}

static int jigsaw_in_list(const jigsaw_type& j, int owner, int other) {
    for (int k = 1; k <= j.list_len && j.neighbours[owner][k] != 0; k++)
        if (j.neighbours[owner][k] == other) return 1;
    return 0;
}

// Only pieces up to j.listed have a list, so for a pair with one unlisted piece the other's list
// decides, and two unlisted pieces are never neighbours. When both are listed only a's list is
// read, so the lists must name each other.
int jigsaw_are_neighbours(const jigsaw_type& j, int a, int b) {
    if (a > j.listed && b > j.listed) return 0;
    if (a > j.listed) return jigsaw_in_list(j, b, a);
    return jigsaw_in_list(j, a, b);
}

void jigsaw_try_join(jigsaw_type& j, int p) {
    // Two neighbours fit when their offsets from home nearly agree. With a snap of 20, offsets
    // (50, 30) and (60, 25) differ by 10 and 5 and join. Only group numbers change here;
    // jigsaw_join_dropped closes the gap afterwards.
    int ox = j.pieces[p].x - j.pieces[p].x0, oy = j.pieces[p].y - j.pieces[p].y0;
    int g = j.pieces[p].group;
    for (int q = 1; q <= j.count; q++) {
        if (!jigsaw_are_neighbours(j, p, q)) continue;
        piece_type& n = j.pieces[q];
        int qx = n.x - n.x0, qy = n.y - n.y0;
        if (std::abs(qx - ox) >= j.snap || std::abs(qy - oy) >= j.snap) continue;
        if (g == 0) {
            // Each new number takes a piece out of group 0, and none returns there before a reset,
            // so play from a fresh board cannot push group_count past the number of pieces.
            g = ++j.group_count;
            j.pieces[p].group = g;
        }
        if (n.group == 0)
            n.group = g;
        else
            jigsaw_merge_groups(j, n.group, g);
    }
}

void jigsaw_join_dropped(jigsaw_type& j, int p) {
    int g = j.pieces[p].group;
    if (g == 0) {
        jigsaw_try_join(j, p);
    } else {
        // Pieces that join during the loop are tried too when their number comes.
        for (int q = 1; q <= j.count; q++)
            if (j.pieces[q].group == g) jigsaw_try_join(j, q);
    }
    // The dropped piece leads, so the pieces it joined move to it and not the other way round.
    jigsaw_move_group(j, p);
}

int jigsaw_is_solved(const jigsaw_type& j) {
    if (!j.built) return 0;
    for (int i = 1; i <= j.count; i++)
        if (!j.pieces[i].locked) return 0;
    return 1;
}

// ---------------------------------------------------------------- drawing

void jigsaw_draw_held(jigsaw_type& j) {
    int d = j.drag_piece;
    if (j.pieces[d].group == 0) {
        jigsaw_draw_lifted(j.pieces[d], float(j.pieces[d].x), float(j.pieces[d].y));
        return;
    }
    // All shadows go down before any picture, so no shadow falls on a piece of the same group.
    int g = j.pieces[d].group;
    for (int q = 1; q <= j.count; q++)
        if (j.pieces[q].group == g) {
            set_color(0, 0, 0);
            set_alpha(0.2f);
            draw_picture(j.pieces[q].img, j.pieces[q].x + 10, j.pieces[q].y + 10);
        }
    set_color(255, 255, 255);
    set_alpha(1);
    for (int q = 1; q <= j.count; q++)
        if (j.pieces[q].group == g) draw_picture(j.pieces[q].img, j.pieces[q].x, j.pieces[q].y);
}

void jigsaw_draw_flash(jigsaw_type& j) {
    const piece_type& f = j.pieces[j.flash_piece];
    if (f.group == 0) {
        draw_picture(f.glow, f.x - 35, f.y - 35);
        return;
    }
    // Pieces that have already glowed are left out, so adding to a locked group lights up only the
    // new part. The glows come first so that they cannot cover the pictures.
    for (int q = 1; q <= j.count; q++) {
        const piece_type& m = j.pieces[q];
        if (m.group == f.group && !m.flashed) draw_picture(m.glow, m.x - 35, m.y - 35);
    }
    for (int q = 1; q <= j.count; q++) {
        const piece_type& m = j.pieces[q];
        if (m.group == f.group && !m.flashed) draw_picture(m.img, m.x, m.y);
    }
}

void jigsaw_draw(jigsaw_type& j) {
    int blend = get_blend();
    set_clear_color(j.clear_r, j.clear_g, j.clear_b);
    cls();
    set_blend(BLEND_ALPHA);
    for (int k = 1; k <= j.count; k++) {
        const piece_type& p = j.pieces[j.order[k]];
        draw_picture(p.img, p.x, p.y);
    }
    if (j.drag_piece != 0) jigsaw_draw_held(j);
    if (j.flash_piece != 0) {
        jigsaw_draw_flash(j);
        int since = millisecs() - j.flash_time;
        if (since < 0 || since > 400) {
            // The marking needs flash_piece, so it comes before the clearing; the hook runs last
            // and finds the glow already over.
            jigsaw_mark_flashed(j, j.flash_piece);
            j.flash_piece = 0;
            if (j.after_glow) j.after_glow();
        }
    }
    set_blend(blend);
    if (j.after_draw) j.after_draw();
}

// ---------------------------------------------------------------- clicks

static void jigsaw_drop(jigsaw_type& j) {
    int d = j.drag_piece;
    piece_type& p = j.pieces[d];
    // With a snap of 20 and home at (300, 200), a drop at (312, 195) is off by 12 and 5 and snaps.
    int snapped = std::abs(p.x - p.x0) < j.snap && std::abs(p.y - p.y0) < j.snap;
    if (snapped) {
        p.x = p.x0;
        p.y = p.y0;
        j.flash_piece = d;
        j.flash_time = millisecs();
        // Finished pieces go to the back, where they do not cover loose ones.
        jigsaw_lower_group(j, d);
    }
    jigsaw_join_dropped(j, d);
    // Locking or raising waits until after the join, so that pieces which have just joined are
    // included.
    if (snapped)
        jigsaw_lock_group(j, d);
    else
        jigsaw_raise_group(j, d);
    j.drag_piece = 0;
}

static void jigsaw_pick_up(jigsaw_type& j) {
    for (int k = j.count; k >= 1; k--) {
        int i = j.order[k];
        piece_type& p = j.pieces[i];
        if (!mouse_over_image(p.img, float(p.x), float(p.y), 0)) continue;
        // A locked piece does not end the search, so a loose one lying beneath it can still be
        // picked up.
        if (p.locked) {
            play_chimes();
            continue;
        }
        j.grab_dx = live_mouse_x() - p.x;
        j.grab_dy = live_mouse_y() - p.y;
        j.drag_piece = i;
        jigsaw_raise_group(j, i);
        return;
    }
}

void jigsaw_click(jigsaw_type& j) {
    if (j.drag_piece != 0)
        jigsaw_drop(j);
    else
        jigsaw_pick_up(j);
}

void jigsaw_frame(jigsaw_type& j) {
    if (!j.built) {
        jigsaw_load(j);
        if (!jigsaw_restore(j)) {
            jigsaw_reset(j);
            jigsaw_start_shatter(j);
        }
    }
    if (j.shattering) {
        // Any left click ends the flight at once, even over the corner icon.
        if (left_click) {
            // Nothing needs to be moved: x and y already hold the scattered places, and the next
            // frame draws them.
            j.shattering = 0;
            left_click = 0;
        } else {
            jigsaw_draw_shatter(j);
        }
        return;
    }
    jigsaw_draw(j);
    if (j.has_play_switch && !j.playing) return;
    if (puzzle_click_waiting()) {
        jigsaw_click(j);
        left_click = 0;
        if (j.after_click) j.after_click();
    }
    // The piece follows the mouse with no button held, from the click that picks it up to the
    // click that drops it.
    if (j.drag_piece != 0) {
        piece_type& p = j.pieces[j.drag_piece];
        p.x = live_mouse_x() - j.grab_dx;
        p.y = live_mouse_y() - j.grab_dy;
        jigsaw_move_group(j, j.drag_piece);
    }
}

// ---------------------------------------------------------------- save file

std::vector<std::string> jigsaw_save_lines(const jigsaw_type& j) {
    std::vector<std::string> lines;
    lines.push_back(str(j.group_count));
    for (int i = 1; i <= j.count; i++) {
        const piece_type& p = j.pieces[i];
        for (int v : {p.group, p.x, p.y, p.locked, j.order[i]}) lines.push_back(str(v));
    }
    return lines;
}

void jigsaw_save(jigsaw_type& j, int board_done) {
    puzzle_save_file(j.name, j.built, board_done, [&] { return jigsaw_save_lines(j); });
}

int jigsaw_save_valid(const jigsaw_type& j, const std::vector<std::string>& lines) {
    std::vector<int> v;
    if (int(lines.size()) != 1 + 5 * j.count || !save_file_numbers(lines, v)) return 0;
    int sw = display_open() ? display_width() : 1024, sh = display_open() ? display_height() : 768;
    if (v[0] < 0 || v[0] > j.count) return 0;
    std::vector<int> order(size_t(j.count) + 1, 0);
    for (int i = 1; i <= j.count; i++) {
        // Piece 3 has b = 10 and so the values 11 to 15; value 0 is the group count.
        int b = 5 * (i - 1);   // the line before piece i's five
        if (v[b + 1] < 0 || v[b + 1] > v[0]) return 0;
        // A piece may be dropped partly or wholly off the screen, so one screen's width or height
        // beyond each edge is accepted.
        if (v[b + 2] < -sw || v[b + 2] > 2 * sw || v[b + 3] < -sh || v[b + 3] > 2 * sh) return 0;
        if (v[b + 4] != 0 && v[b + 4] != 1) return 0;
        order[i] = v[b + 5];
    }
    // Each piece must stand in the drawing order exactly once; a missing one would be neither
    // drawn nor clickable.
    return save_values_permutation(order, 1, j.count);
}

// Fills in only what play changes. Homes and pictures must already be there from jigsaw_load, and
// a refused file leaves the board untouched.
int jigsaw_restore(jigsaw_type& j) {
    auto valid = [&](const std::vector<std::string>& lines) { return jigsaw_save_valid(j, lines); };
    std::vector<int> v;
    if (!save_file_read_numbers(puzzle_save_path(j.name), 1 + 5 * j.count, valid, v)) return 0;
    j.group_count = v[0];
    for (int i = 1; i <= j.count; i++) {
        int b = 5 * (i - 1);
        piece_type& p = j.pieces[i];
        p.group = v[b + 1];
        p.x = v[b + 2];
        p.y = v[b + 3];
        p.locked = v[b + 4];
        j.order[i] = v[b + 5];
    }
    if (j.has_play_switch) j.playing = 1;
    return 1;
}
