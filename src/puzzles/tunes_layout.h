// The tunes panel's buttons and the five fragments, shared by the puzzle and
// the painter of its panel, note pictures and music, so that a button's box,
// its lit picture and a fragment's notes agree. Plain data.
#pragma once

constexpr int tunes_fragments = 5;
constexpr int tunes_panel_x = 130, tunes_panel_y = 643;
constexpr int tunes_note_x = 25, tunes_note_y = 385;

// Each button's box in panel coordinates (x1, y1, x2, y2); 0 listens or
// tests, 1..5 play fragments.
inline constexpr int tunes_boxes[tunes_fragments + 1][4] = {
    {541, 16, 711, 69}, {62, 14, 129, 58}, {159, 15, 228, 57}, {257, 15, 324, 56}, {354, 16, 420, 57}, {448, 16, 517, 56}};

// The fragments' melodies: (midi note, beats), ended by a 0 beat. Every one
// starts on its own note and moves its own way, so that one hearing tells
// them apart; the note pictures show the same notes.
struct tunes_note {
    int midi;
    float beats;
};
inline constexpr tunes_note tunes_melodies[tunes_fragments + 1][9] = {
    {},
    {{60, 1}, {64, 1}, {67, 1}, {72, 2}, {0, 0}},                             // climbs a chord
    {{79, 0.5f}, {77, 0.5f}, {76, 0.5f}, {74, 0.5f}, {72, 2}, {0, 0}},        // runs down
    {{69, 0.5f}, {69, 0.5f}, {69, 0.5f}, {65, 2.5f}, {0, 0}},                 // knocks three times
    {{72, 1}, {79, 1}, {72, 1}, {67, 1}, {72, 1}, {0, 0}},                    // leaps up and down
    {{64, 1.5f}, {67, 0.5f}, {67, 1}, {62, 1.5f}, {65, 0.5f}, {65, 1}, {0, 0}},   // sways in threes
};
