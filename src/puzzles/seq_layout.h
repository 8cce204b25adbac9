// Where the sequences puzzle writes its terms and finds its dials, buttons
// and arrows, shared by the puzzle and the painter of scene 28, which carries
// the dials, the "next" and "check" buttons and the arrow slots. Plain data.
#pragma once

constexpr int seq_count = 9;
constexpr int seq_terms = 6;

// The nine sequences; the sixth term is the answer.
inline constexpr int seq_table[seq_count + 1][seq_terms + 1] = {
    {},
    {0, 1, 4, 9, 16, 25, 36},
    {0, 1, 2, 4, 8, 16, 32},
    {0, 1, 3, 6, 10, 15, 21},
    {0, 1, 1, 2, 3, 5, 8},
    {0, 1, 8, 27, 64, 125, 216},
    {0, 1, 2, 6, 24, 120, 720},
    {0, 2, 3, 5, 7, 11, 13},
    {0, 7, 13, 19, 25, 31, 37},
    {0, 2, 6, 18, 54, 162, 486},
};

// Terms 1..5: where each is written and at what scale; the digits hang from
// the point (x - 50, y - 85).
inline constexpr int seq_term_x[6] = {0, 117, 287, 485, 683, 833};
inline constexpr int seq_term_y[6] = {0, 151, 193, 260, 365, 537};
inline constexpr float seq_term_scale[6] = {0, 0.33f, 0.44f, 0.58f, 0.76f, 1.0f};

constexpr int seq_dial_x = 202, seq_dial_y = 487;    // centre of dial 0
constexpr int seq_dial_pitch = 121;
constexpr int seq_dial_half_w = 54, seq_dial_half_h = 45;
constexpr int seq_arrow_x = 172, seq_arrow_y = 647, seq_arrow_pitch = 76;
// The painted buttons, bounds inclusive.
constexpr int seq_next_box[4] = {157, 574, 299, 619};
constexpr int seq_check_box[4] = {345, 574, 487, 619};
