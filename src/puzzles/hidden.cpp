/*
 * Deals named pictures over a scene and has the player find the targets one by one. A null
 * hidden_scene_img marks the first frame, which loads the scene and then either restores a save or
 * deals a new board. After that a frame draws, puts the wanted name in the message box and handles
 * a click, which moves hidden_wanted on whether it hit or missed. hidden_found must equal the
 * number of targets no longer visible, since the save check compares the two. Each slot of
 * hidden_objects owns its pictures, and hidden_release frees them before the slot is filled anew.
 */
#include "puzzles/hidden.h"

#include <vector>

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "world/scene_walk.h"

hidden_type hidden_objects[hidden_count + 1];
picture* hidden_scene_img = nullptr;
picture* hidden_clue_img = nullptr;
int hidden_wanted = hidden_first_target;
int hidden_found = 0;

static const int hidden_cell = 128, hidden_grid_cols = 8;
static const int hidden_exit_from = 61, hidden_exit_to = 60;

std::string hidden_objects_folder() { return data_dir + "images/hidden/objects/"; }

static picture* hidden_picture(const std::string& folder, const std::string& name) {
    return load_picture(data_dir + "images/hidden/" + folder + "/" + name + ".png", PIC_MASKED | PIC_FILTERED);
}

static void hidden_release(hidden_type& o) {
    free_picture(o.img);
    free_picture(o.glow);
    o = hidden_type{};
}

void hidden_load() {
    hidden_scene_img = load_picture(data_dir + "scene/19.jpg");
    for (int i = 1; i <= hidden_count; i++) hidden_release(hidden_objects[i]);
}

// Takes names in listing order and stops at 71, so further pictures in the folder go unused. The
// ending is compared exactly: "A.PNG" is passed over, and so is a file called just ".png".
std::vector<std::string> hidden_object_names() {
    std::vector<std::string> names;
    for (const std::string& f : list_folder(hidden_objects_folder())) {
        if (int(names.size()) == hidden_count) break;
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ".png") == 0) names.push_back(f.substr(0, f.size() - 4));
    }
    return names;
}

void hidden_reset() {
    std::vector<std::string> names = hidden_object_names();
    // Fewer than 71 pictures cannot fill the table: the folder is as good as
    // missing, and the listing is never read past its end.
    if (int(names.size()) < hidden_count) fatal_error("Can't find " + hidden_objects_folder());
    // Slots 1 to 71 must end up holding 1 to 71 in some order, because each value less 1 indexes
    // the names. The shuffle thus decides anew which pictures are decoys and which are targets.
    uint8_t deal[hidden_count + 1];
    for (int j = 0; j <= hidden_count; j++) deal[j] = uint8_t(j);
    shuffle_bytes(deal, hidden_count);
    for (int j = 1; j <= hidden_count; j++) {
        hidden_type& o = hidden_objects[j];
        hidden_release(o);
        o.name = names[deal[j] - 1];
        o.img = hidden_picture("objects", o.name);
        if (j >= hidden_first_target) o.glow = hidden_picture("glow", o.name);
        o.visible = 1;
    }
    for (int j = 1; j < hidden_first_target; j++) {
        hidden_type& o = hidden_objects[j];
        o.x = rand_int(1, 1024 - picture_width(o.img));
        o.y = rand_int(1, 768 - picture_height(o.img));
    }
    uint8_t cells[hidden_targets + 1];
    cells[0] = 0;
    for (int k = 1; k <= hidden_targets; k++) cells[k] = uint8_t(hidden_first_target + k - 1);
    shuffle_bytes(cells, hidden_targets);
    for (int k = 1; k <= hidden_targets; k++) {
        hidden_type& o = hidden_objects[cells[k]];
        // Place k = 10 gives column 1, row 1 and so (128, 128). A picture that would stick out is
        // pushed back by the excess: 200 pixels wide at x = 896 it ends at 1096, 72 too far, and
        // moves to 824.
        int x = (k - 1) % hidden_grid_cols * hidden_cell, y = (k - 1) / hidden_grid_cols * hidden_cell;
        int over_x = x + picture_width(o.img) - 1024, over_y = y + picture_height(o.img) - 768;
        o.x = over_x > 0 ? x - over_x : x;
        o.y = over_y > 0 ? y - over_y : y;
    }
    hidden_wanted = hidden_first_target;
    hidden_found = 0;
}

// Searches upwards from the wanted target and wraps from 71 to 24. The last of the 48 steps comes
// back to the start, so a single target left is simply asked for again. With none left it answers
// 0 and hidden_wanted stays as it was.
int hidden_next_target() {
    int t = hidden_wanted;
    for (int step = 1; step <= hidden_targets; step++) {
        t = t >= hidden_count ? hidden_first_target : t + 1;
        if (hidden_objects[t].visible) {
            hidden_wanted = t;
            return 1;
        }
    }
    return 0;
}

void hidden_draw() {
    draw_picture(hidden_scene_img, 0, 0);
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    for (int i = 1; i <= hidden_count; i++) {
        const hidden_type& o = hidden_objects[i];
        if (o.visible) draw_picture(o.img, float(o.x), float(o.y));
    }
    set_blend(blend);
    set_font(font_number);
    set_color(255, 255, 192);
    draw_text_shadow(str(hidden_targets - hidden_found), 10, 10, 0, 0, 1, 1);
    set_color(255, 255, 255);
}

// Goes from the top picture down and compares names, skipping other targets, so the wanted one can
// be clicked even where another covers it. A click that misses it costs nothing but moves on to
// the next name.
void hidden_click() {
    const std::string& wanted = hidden_objects[hidden_wanted].name;
    for (int t = hidden_count; t >= hidden_first_target; t--) {
        hidden_type& o = hidden_objects[t];
        if (!o.visible || o.name != wanted || !mouse_over_image(o.img, float(o.x), float(o.y), 0)) continue;
        o.visible = 0;
        int blend = get_blend();
        set_blend(BLEND_ALPHA);
        draw_picture(o.glow, float(o.x - 35), float(o.y - 35));
        set_blend(blend);
        flip(1);
        delay(500);
        // The object is already invisible here, so the search cannot choose it again while others
        // remain.
        hidden_next_target();
        hidden_found++;
        return;
    }
    hidden_next_target();
}

std::vector<std::string> hidden_save_lines() {
    std::vector<std::string> lines = {str(hidden_found), str(hidden_wanted), str(hidden_count)};
    for (int i = 1; i <= hidden_count; i++) {
        const hidden_type& o = hidden_objects[i];
        lines.push_back(o.name);
        lines.push_back(str(o.x));
        lines.push_back(str(o.y));
        lines.push_back(str(o.visible));
    }
    return lines;
}

void hidden_save() {
    puzzle_save_file("hidden", hidden_scene_img != nullptr, hidden_found == hidden_targets, hidden_save_lines);
}

// A saved name must be a plain file name of the objects folder.
static int hidden_plain_name(const std::string& name) {
    if (name.empty() || name.size() > 64) return 0;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return 0;
    if (name.find("..") != std::string::npos) return 0;
    // Control characters are refused. The cast matters where char is signed: letters beyond ASCII
    // would be negative there and fall below 32.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32) return 0;
    return 1;
}

int hidden_save_valid(const std::vector<std::string>& lines) {
    if (int(lines.size()) != 3 + 4 * hidden_count) return 0;
    int found = 0, wanted = 0, count = 0;
    if (!parse_whole_number(lines[0], found) || !parse_whole_number(lines[1], wanted) ||
        !parse_whole_number(lines[2], count))
        return 0;
    // All 48 found is refused as well, since such a board has no visible target left to ask for.
    if (count != hidden_count || found < 0 || found >= hidden_targets) return 0;
    if (wanted < hidden_first_target || wanted > hidden_count) return 0;
    int targets_found = 0, wanted_visible = 0;
    for (int i = 1; i <= hidden_count; i++) {
        int x = 0, y = 0, visible = 0;
        if (!hidden_plain_name(lines[4 * i - 1]) || !parse_whole_number(lines[4 * i], x) ||
            !parse_whole_number(lines[4 * i + 1], y) || !parse_whole_number(lines[4 * i + 2], visible))
            return 0;
        if (visible != 0 && visible != 1) return 0;
        if (i >= hidden_first_target && !visible) targets_found++;
        if (i == wanted) wanted_visible = visible;
    }
    // The count must agree with the flags: a file that says 3 found needs exactly three invisible
    // targets. Decoys are not counted.
    return targets_found == found && wanted_visible;
}

int hidden_restore() {
    std::vector<std::string> lines;
    if (!save_file_read(puzzle_save_path("hidden"), 3 + 4 * hidden_count, lines, SAVE_EXACT_LINES)) return 0;
    if (!hidden_save_valid(lines)) return 0;   // a damaged file counts as none
    // The board is built up here first, so hidden_objects stays untouched if a picture turns out
    // not to load.
    hidden_type read[hidden_count + 1];
    for (int i = 1; i <= hidden_count; i++) {
        hidden_type& o = read[i];
        o.name = lines[4 * i - 1];
        parse_whole_number(lines[4 * i], o.x);
        parse_whole_number(lines[4 * i + 1], o.y);
        parse_whole_number(lines[4 * i + 2], o.visible);
    }
    // A name whose picture does not load counts as a damaged file too.
    for (int i = 1; i <= hidden_count; i++) {
        hidden_type& o = read[i];
        o.img = hidden_picture("objects", o.name);
        if (i >= hidden_first_target) o.glow = hidden_picture("glow", o.name);
        if (!o.img) {
            for (int k = 1; k <= i; k++) hidden_release(read[k]);
            return 0;
        }
    }
    for (int i = 1; i <= hidden_count; i++) {
        hidden_release(hidden_objects[i]);
        // The copy hands the picture pointers over to the table; from here on they must not be
        // released through the local array.
        hidden_objects[i] = read[i];
    }
    parse_whole_number(lines[0], hidden_found);
    parse_whole_number(lines[1], hidden_wanted);
    return 1;
}

static void hidden_first_solution() {
    puzzle_solve_begin("hidden");
    scenes[hidden_exit_from].l = hidden_exit_to;
    message = "";
    // Drawn once more so that the last object found and the old count are gone from the picture
    // before the clue starts.
    hidden_draw();
    puzzle_start_clue("hidden", hidden_clue_img);
    puzzle_mark_finale();
}

void hidden_frame() {
    if (!hidden_scene_img) {
        hidden_load();
        show_message_now("please wait");
        if (!hidden_restore()) hidden_reset();
    }
    hidden_draw();
    if (hidden_found < hidden_targets) message = hidden_objects[hidden_wanted].name;
    // Must come after the name is set above, or the message box would keep it after leaving.
    if (puzzle_leave("hidden")) message = "";
    if (puzzle_click_waiting() && hidden_found < hidden_targets) {
        left_click = 0;
        hidden_click();
        if (hidden_found == hidden_targets && puzzle_may_play_finale("hidden")) hidden_first_solution();
    }
    if (hidden_found == hidden_targets) puzzle_step_clue("hidden", hidden_clue_img);
}

void hidden_reset_state() {
    for (hidden_type& h : hidden_objects) h = hidden_type{};
    hidden_scene_img = hidden_clue_img = nullptr;
    hidden_wanted = hidden_first_target;
    hidden_found = 0;
}
