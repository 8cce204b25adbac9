// The rules the two jigsaws oct and hexagon2 share: a picture cut into
// shaped pieces is shattered over the screen and dragged back. A piece
// dropped within 20 pixels of home snaps there, glows and locks; listed
// neighbours dropped in the right place relative to each other join into a
// group that moves, rises, sinks and locks as one. Every piece locked at home
// solves it.
//
// Each jigsaw is one jigsaw_type: its fixed description (how many pieces,
// which have neighbour lists, the board colour, where its files are) and its
// state. oct.h and hexagon2.h hold the two instances and their own frames.
#pragma once

#include <string>
#include <vector>

#include "shell/state.h"

constexpr int jigsaw_max_pieces = 32;
constexpr int jigsaw_max_listed = 17;
constexpr int jigsaw_max_list = 13;

struct jigsaw_type {
    // ---- fixed
    std::string name;            // "oct" or "hexagon2": its folder, save file and puzzle row
    int count = 0;               // pieces N
    int listed = 0;              // pieces 1..L have a neighbour list
    int list_len = 0;            // K: entries in a list
    int clear_r = 0, clear_g = 0, clear_b = 0;   // the board colour
    int has_play_switch = 0;     // 1: clicks and drags only while `playing` (oct)
    const int* neighbour_data = nullptr;   // the lists of pieces 1..L, each ended by 0
    void (*after_click)() = nullptr;       // runs after every handled click (the oct's solved test)
    void (*after_glow)() = nullptr;        // runs when a glow ends, inside the draw (hexagon2's)
    void (*after_draw)() = nullptr;        // runs at the end of the board's draw (the oct's clue)

    // ---- state
    piece_type pieces[jigsaw_max_pieces + 1];
    int built = 0;                             // 1 once loaded: the pieces exist
    int order[jigsaw_max_pieces + 1] = {};     // drawing order, entry 1 at the bottom
    int neighbours[jigsaw_max_listed + 1][jigsaw_max_list + 1] = {};   // rows 1..L, 0 ends a row
    int drag_piece = 0;                        // the piece held, 0 none
    int grab_dx = 0, grab_dy = 0;              // the pointer's offset from the held piece's corner
    int flash_piece = 0;                       // the piece whose group glows, 0 none
    int flash_time = 0;                        // when it snapped
    int snap = 20;                             // snap and join distance
    int group_count = 0;                       // the last group id given out
    int shattering = 0;                        // 1 while the shatter flight runs
    int shatter_step = 0;
    int shatter_steps = 200;
    int shatter_time = 0;
    int playing = 1;                           // the play switch (oct only)
};

// Loading: the pieces, their pictures and homes, the neighbour lists; the
// picture assembles on screen piece by piece.
void jigsaw_load(jigsaw_type& j);
// The pieces in their first order and the neighbour lists, without
// pictures or homes (jigsaw_load does this and reads them).
void jigsaw_build(jigsaw_type& j);
void jigsaw_scatter(jigsaw_type& j);
void jigsaw_reset(jigsaw_type& j);
void jigsaw_start_shatter(jigsaw_type& j);
void jigsaw_draw_shatter(jigsaw_type& j);
void jigsaw_draw(jigsaw_type& j);
void jigsaw_draw_held(jigsaw_type& j);
void jigsaw_draw_flash(jigsaw_type& j);
void jigsaw_click(jigsaw_type& j);
int jigsaw_is_solved(const jigsaw_type& j);
// One frame of the screen up to the leave (which each puzzle does itself).
void jigsaw_frame(jigsaw_type& j);

// Group operations, piece numbers 1..N.
void jigsaw_lock_group(jigsaw_type& j, int p);
void jigsaw_mark_flashed(jigsaw_type& j, int p);
void jigsaw_move_group(jigsaw_type& j, int p);
void jigsaw_raise_piece(jigsaw_type& j, int p);
void jigsaw_lower_piece(jigsaw_type& j, int p);
void jigsaw_raise_group(jigsaw_type& j, int p);
void jigsaw_lower_group(jigsaw_type& j, int p);
void jigsaw_merge_groups(jigsaw_type& j, int from, int to);
int jigsaw_are_neighbours(const jigsaw_type& j, int a, int b);
void jigsaw_try_join(jigsaw_type& j, int p);
void jigsaw_join_dropped(jigsaw_type& j, int p);

// Save file: the group counter, then group, x, y, locked and order entry of
// every piece.
// `board_done` tells the saver the file is no longer needed.
void jigsaw_save(jigsaw_type& j, int board_done);
int jigsaw_restore(jigsaw_type& j);
std::vector<std::string> jigsaw_save_lines(const jigsaw_type& j);
// The rule of both jigsaws' files, with the board's piece count: 1 + 5N
// whole numbers, every value one the board can hold (group ids up to the
// counter, which is at most N since a board gives out at most one id per
// piece; positions no further than a screen off it, as a dragged group may
// hang over the edge; locks 0 or 1; the order a permutation of 1..N).
int jigsaw_save_valid(const jigsaw_type& j, const std::vector<std::string>& lines);
