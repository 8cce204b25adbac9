// Pieces the reward pictures share: title lettering with a soft shadow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/kit/gen.h"

// Title lettering on a transparent canvas `height` high, as wide as the text
// plus a margin; no pure black, so it loads masked without holes.
canvas reward_title(const std::string& t, int size, int height, uint32_t colour, uint32_t shadow);

// A reward's piece of music: A A' B A in a key, mode, tempo and voice of its
// own, written to music/<name>.ogg; the seed makes each piece its own.
struct reward_piece {
    const char* name;    // "reward_<game>"
    int root;            // midi note of the key
    int minor;           // 1: a minor mode
    float bpm;
    std::vector<float> voice;
    uint64_t seed;
};
void reward_music(const reward_piece& p);
