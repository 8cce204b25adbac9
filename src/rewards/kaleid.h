// The kaleidoscope: a lens that follows the mouse shows an eight-fold
// mirrored view of a slowly turning picture.
#pragma once

#include <cstdint>
#include <string>

#include "shell/state.h"

extern picture* kaleid_img;
extern picture* kaleid_mask_img;
extern picture* kaleid_ring_img;
extern picture* kaleid_title_img;
extern picture* kaleid_lens_img;
extern int kaleid_angle;
extern int kaleid_last_ms;

void kaleid_frame();

// Builds the 256 x 256 lens (0xAARRGGBB, alpha 0 where nothing shows) for
// the lens centre (mx, my) and the picture turned by `angle` degrees about
// the screen centre (cx, cy). `img` (iw x ih) is the turning picture, `mask`
// (128 x 128) the quarter mask: a wedge pixel shows the picture where the mask
// is black.
void kaleid_build_lens(uint32_t* lens, const uint32_t* img, int iw, int ih, const uint32_t* mask, int mx, int my,
                       int cx, int cy, int angle);

// Puts every value of this file back as it is at program start (for a new
// run in the same process).
void kaleid_reset_state();
