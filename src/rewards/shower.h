// The character shower, the reward of chess: bursts of small tumbling
// characters are thrown from random points like fireworks and fall off the
// screen, while a congratulations picture in the middle fades away. Bursts
// come every pass while fewer than fifty fly, then now and then.
#pragma once

#include <list>

#include "rewards/shower_layout.h"
#include "shell/state.h"

struct shower_type {
    float x = 0, y = 0;     // the picture's centre
    float xs = 0, ys = 0;   // pixels per step
    int img_n = 0;          // the character strip, 0..5
    float frame = 0;        // the cell, drawn as its whole part, 0..19
};

extern std::list<shower_type> shower_list;   // the characters in the air, in creation order
extern int shower_count;                     // -1 until the pictures are loaded, then the list's length
extern int shower_last_ms;
extern picture* shower_imgs[6];
extern picture* shower_congrats_img;
extern float shower_congrats_alpha;          // start_reward sets it to 1

constexpr int shower_interval = 20;

void shower_frame();
void shower_spawn_burst();
void shower_step();
void shower_draw();   // the frame, into both buffers
void shower_reset_state();
