// Picture tutorials: a few pictures with captions over a frozen copy of the
// book page that opened them; each picture alternates with the one before.
#pragma once

#include <string>

#include "shell/state.h"
#include "shell/world_data.h"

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

// The tutorials table: rows of game name, page count, x, y, ended by "".
extern const data_item tutorials_data[];

void tute_frame();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void tutes_reset_state();
