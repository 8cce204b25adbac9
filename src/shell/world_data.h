// Built-in tables: constant data compiled into the program as ordered runs of
// typed items (integers, floats, strings), read in order through one movable
// cursor, `data_ptr`.
//
// A table is a static array of data_item. Point the cursor at a table with
// restore_data (by the array itself, or by the name of a label item placed in
// a registered array), then read items in order with read_int, read_float and
// read_str; every read moves the cursor on by one item. Label items are only
// markers: the readers step over them, so reading on past the end of one
// table reads the next table of the same array. An array ends with an end
// item (data_item{}): reading it gives 0, 0.0 or "" and the cursor stays on it,
// so a reader can never run off the end of the data.
//
// Plain C++ with no platform or SDL include, so that the resource generator
// can read the same tables as the program.
#pragma once

#include <string>

enum data_kind { DATA_END = 0, DATA_INT = 1, DATA_FLOAT = 2, DATA_STR = 3, DATA_LABEL = 4 };

struct data_item {
    int kind = DATA_END;
    int i = 0;
    float f = 0.0f;
    const char* s = "";

    constexpr data_item() = default;
    constexpr data_item(int v) : kind(DATA_INT), i(v) {}
    constexpr data_item(double v) : kind(DATA_FLOAT), f(float(v)) {}
    constexpr data_item(float v) : kind(DATA_FLOAT), f(v) {}
    constexpr data_item(const char* v) : kind(DATA_STR), s(v) {}
    constexpr data_item(int k, const char* v) : kind(k), s(v) {}
};

// A label item that restore_data(name) can find.
constexpr data_item data_label(const char* name) { return data_item(DATA_LABEL, name); }

// The read cursor. At program start it stands on the first item of the
// first table (the games table).
extern const data_item* data_ptr;

// Makes an array's labels known to restore_data(name). The world tables below
// are registered already; other modules register theirs once (for instance
// from a static initialiser) before restoring to one of their labels.
void register_data_block(const data_item* block);

// Points the cursor at a table.
void restore_data(const data_item* table);
// Points the cursor just after the label item with that name. An unknown
// label points it at an end item, so every read gives 0 or "".
void restore_data(const char* label);

// Reads the item under the cursor and moves on.
//  - as an integer: integers as they are, floats truncated toward zero,
//    strings by text-to-integer conversion (data_text_to_int);
//  - as a float: the numeric value, strings parsed as a decimal number;
//  - as a string: strings as stored, integers in decimal, floats with nine
//    significant digits and their trailing zeros ("1.50000000").
int read_int();
float read_float();
std::string read_str();

// Text to integer as the readers use it: leading white space skipped, an
// optional sign, then "%" for base 2, "$" for base 16 or else base 10, up to
// the first character that does not fit; no digits give 0. Saturates.
int data_text_to_int(const std::string& s);
// A float as text with nine significant digits and trailing zeros.
std::string data_float_text(float f);

// ---------------------------------------------------------------- the world tables

// One array holding, in this order, the labelled tables "games", "puzzles",
// "scenes", "arrows", "hotspots" and "overlays" (the overlays table follows
// the end item of the hotspots table, and its reader does not restore to it).
extern const data_item world_data[];
extern const int world_data_count;   // items in world_data, its end item included

// Row counts and array sizes of the world (arrays are 1-based, element 0 unused).
constexpr int world_games = 16;
constexpr int world_puzzles = 16;
constexpr int world_arrows = 4;
constexpr int world_hotspots = 35;
constexpr int world_overlays = 8;
constexpr int max_games = 17;
constexpr int max_puzzles = 17;
constexpr int max_scenes = 100;
constexpr int max_arrows = 5;
constexpr int max_hotspots = 40;
constexpr int max_overlays = 21;
