// Dice that roll with a short animation, the win badge of the current game
// and the arrows marking a move on a square board.
#pragma once

#include <string>

#include "shell/state.h"

struct dice_type {
    picture* img = nullptr;   // 100 x 100 copy of the screen under the die
    int x = 0, y = 0;
    int val = 0;              // face shown, 1 to 6
};

constexpr int max_dice = 2;

extern dice_type dice[max_dice + 1];   // 1 .. dice_count
extern int dice_count;
extern picture* dice_faces[13];        // 1..6 faces, 7..12 their second looks
extern picture* score_imgs[5];         // badges for 0 to 4 wins
extern picture* arrow_heads_a[5];      // diagonal heads 1..4
extern picture* arrow_heads_b[5];      // straight heads: 1 up, 2 right, 3 down, 4 left
extern picture* arrow_up_img;
extern picture* arrow_down_img;

// Adds a die at (x, y), copying the screen under it; answers its number.
int add_dice(int x, int y);
// Rolls die n (20 frames, held in this pass) and answers the new value.
int roll_dice(int n);
void draw_dice(int n);
// The badge of the current game's wins at (x, y), or centred on x.
void draw_score(int x, int y, int centred);
// Arrows on a grid whose cell (1, 1) has its top-left corner at (ox, oy).
void draw_move_arrow(int ox, int oy, int cell, int r1, int c1, int r2, int c2);
void draw_straight_arrow(int ox, int oy, int cell, int r1, int c1, int r2, int c2);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void dice_reset_state();
