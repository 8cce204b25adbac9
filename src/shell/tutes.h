// Picture tutorials: a few pictures with captions over a frozen copy of the
// book page that opened them; each picture alternates with the one before.
#pragma once

#include <string>

#include "shell/state.h"

struct tute_type {
    int current = 0;
    int ms = 0;
    picture* prev_img = nullptr;
    picture* curr_img = nullptr;
    std::string text[9];
    int curr = 0;
    picture* bgd = nullptr;
    int n = 0;
    int x = 0, y = 0;
    std::string name;
};

extern tute_type tute;
extern int tute_ready;

// One row of the tutorials table.
struct tute_row_type {
    const char* name;
    int pages;
    int x, y;
};
extern const tute_row_type tute_rows[];
extern const int tute_row_count;

void tute_frame();
