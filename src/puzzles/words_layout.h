// Where the words puzzle's letter ring, clue picture and buttons stand,
// shared by the puzzle and the painter of its background. Plain data.
#pragma once

// The centre of each letter of the ring, A to Z; a letter's click box runs
// words_letter_reach pixels round its centre.
inline constexpr int words_ring[26][2] = {
    {512, 50},  {623, 60},  {727, 88},  {818, 134}, {892, 194}, {944, 266}, {971, 344}, {971, 424}, {944, 502},
    {892, 574}, {818, 634}, {727, 680}, {623, 708}, {512, 718}, {401, 708}, {297, 680}, {206, 634}, {132, 574},
    {80, 502},  {53, 424},  {53, 344},  {80, 266},  {132, 194}, {206, 134}, {297, 88},  {401, 60},
};
constexpr int words_letter_reach = 30;

constexpr int words_picture_x = 280, words_picture_y = 177;   // the clue, 464 x 348
constexpr int words_picture_w = 464, words_picture_h = 348;
constexpr int words_frame_x = 260, words_frame_y = 157;       // its frame, 20 pixels round it

// Buttons: "next word" centred on x 512 at y 630; "try", "rubout" and
// "clear" with their left edge at x 793.
constexpr int words_next_x = 512, words_next_y = 630;
constexpr int words_buttons_x = 793;
constexpr int words_try_y = 245, words_rubout_y = 325, words_clear_y = 405;

// Label boxes: the typed text and the count.
constexpr int words_typed_x = 512, words_typed_y = 585;
constexpr int words_count_x = 512, words_count_y = 116;
