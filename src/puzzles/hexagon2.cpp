#include "puzzles/hexagon2.h"

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "shell/sound.h"

// The neighbours of the left halves 1..11; the right halves 12..22 have no
// list of their own. Piece 9's list names 15 where its pattern would give
// 16: kept as it stands, and the cut is drawn so that 9 and 16 only meet
// at a corner.
static const int hexagon2_neighbour_data[] = {
    2, 5, 12, 13, 16, 0,
    1, 3, 5, 6, 12, 13, 14, 16, 17, 0,
    2, 4, 6, 7, 13, 14, 15, 17, 18, 0,
    3, 7, 14, 15, 18, 0,
    1, 2, 6, 8, 9, 12, 13, 16, 17, 19, 20, 0,
    2, 3, 5, 7, 9, 10, 13, 14, 16, 17, 18, 20, 21, 0,
    3, 4, 6, 10, 11, 14, 15, 17, 18, 21, 22, 0,
    5, 9, 16, 19, 20, 0,
    5, 6, 8, 10, 15, 17, 19, 20, 21, 0,
    6, 7, 9, 11, 17, 18, 20, 21, 22, 0,
    7, 10, 18, 21, 22, 0,
};

static void hexagon2_after_click();
static void hexagon2_after_glow();

static jigsaw_type hexagon2_make() {
    jigsaw_type j;
    j.name = "hexagon2";
    j.count = 22;
    j.listed = 11;
    j.list_len = 13;
    j.clear_r = 20;
    j.clear_g = 219;
    j.clear_b = 255;
    j.has_play_switch = 0;
    j.neighbour_data = hexagon2_neighbour_data;
    j.after_click = hexagon2_after_click;
    j.after_glow = hexagon2_after_glow;
    return j;
}

jigsaw_type hexagon2_jigsaw = hexagon2_make();

void hexagon2_load() { jigsaw_load(hexagon2_jigsaw); }
void hexagon2_reset() { jigsaw_reset(hexagon2_jigsaw); }
void hexagon2_start_shatter() { jigsaw_start_shatter(hexagon2_jigsaw); }
int hexagon2_restore() { return jigsaw_restore(hexagon2_jigsaw); }
std::vector<std::string> hexagon2_save_lines() { return jigsaw_save_lines(hexagon2_jigsaw); }
int hexagon2_save_valid(const std::vector<std::string>& lines) { return jigsaw_save_valid(hexagon2_jigsaw, lines); }
int hexagon2_is_solved() { return jigsaw_is_solved(hexagon2_jigsaw); }
int hexagon2_pieces_built() { return hexagon2_jigsaw.built; }
// The corner icon also waits out the glow of the last snap: the menu opened
// there would leave the puzzle before its music and reveal.
int hexagon2_dragging() {
    return hexagon2_jigsaw.drag_piece != 0 || (hexagon2_jigsaw.flash_piece != 0 && hexagon2_is_solved());
}

void hexagon2_save() { jigsaw_save(hexagon2_jigsaw, hexagon2_is_solved()); }

// The last snap marks the puzzle solved at once, as the oct does, so that a
// save during the last glow never deletes the file of a puzzle that still
// counts as unsolved. The music and the reveal wait for the glow to end.
static void hexagon2_after_click() {
    if (hexagon2_is_solved() && !puzzle_is_solved("hexagon2")) puzzle_mark_solved();
}

static void hexagon2_after_glow() {
    if (!hexagon2_is_solved()) return;
    play_music("guitar");
    puzzle_mark_solved();
    curtain_reveal("scene/4.jpg");
    program = "scene";
}

void hexagon2_frame() {
    jigsaw_frame(hexagon2_jigsaw);
    // The glow of the last snap ends in the reveal, which itself leaves for
    // the scene walk: a right click during that glow is left to it, so that
    // leaving cannot skip the music and the reveal.
    if (hexagon2_jigsaw.flash_piece != 0 && hexagon2_is_solved()) right_click = 0;
    puzzle_leave("hexagon2");
}

void hexagon2_reset_state() { hexagon2_jigsaw = hexagon2_make(); }
