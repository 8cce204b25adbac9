// The six player characters, painted for the character choice, the flight,
// the corner icon and the 100-pixel portrait.
#pragma once

#include "gen/kit/gen.h"

struct character_info {
    const char* name;
    int w, h;          // size of the large picture
    int glow_x, glow_y;   // where the glow is drawn; the large picture sits 35 pixels in
};

// Rows 1..6 (row 0 unused), in the order of the character choice.
extern const character_info characters[7];

// The large picture of character k: transparent (alpha 0, black) around an
// opaque figure whose colours stay off pure black.
canvas paint_character(int k);
