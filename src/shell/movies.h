// Frame-sequence movies: the "movie" reward screen and the walk into chess.
#pragma once

#include <string>

#include "shell/state.h"

struct movie_type {
    std::string name;
    int n = 0;         // last frame number
    int current = 0;   // frame shown now
    int dc = 0;        // +1 forwards, -1 backwards
    int ms = 0;        // time of the last step
    int x = 0, y = 0;  // where the frame is drawn
    int d = 0;         // delay of the current step
};

struct movie_row {
    const char* name;
    int last;
};

extern movie_type movie;
extern int movie_state;   // 0: set up in the next pass, 1: playing
extern int movie_delay;   // ms per frame
extern picture* movie_img;
extern picture* movie_frame_img;
// The built-in movie table, ended by the name "*".
extern const movie_row movie_table[];
// Draws the reward's caption while the movie reward sets up (the rewards'
// reward_draw_caption; filled by the top layer).
extern void (*movie_draw_caption)();

// The file of frame k of a movie ("nim2d", "nim3d", "boxes" or "chess").
std::string movie_frame_path(const std::string& name, int k);
// One timed step of the "movie" screen's playing order (0..n, hold, n..0,
// hold, ...): answers 1 when a step was due and was made.
int movie_advance(int t);

void movie_frame(const std::string& name);
void chess_movie_frame();

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void movies_reset_state();
