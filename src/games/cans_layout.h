// Where the cans stand on the shelf, where the win markers sit and where the
// water column rises, shared by the game and the painter of its pictures so
// that the art and the click boxes cannot drift apart. Plain data.
#pragma once

constexpr int cans_count = 20;

// Each can's box x1, y1, x2, y2, cans 1..20 (four cans each of 5, 4, 3, 2, 1).
inline constexpr int cans_boxes[cans_count + 1][4] = {
    {0, 0, 0, 0},
    {526, 358, 642, 391}, {621, 388, 744, 406}, {725, 407, 857, 428}, {851, 424, 1013, 453},
    {456, 404, 559, 433}, {548, 428, 660, 454}, {652, 443, 780, 485}, {771, 465, 923, 515},
    {393, 442, 482, 471}, {486, 462, 586, 495}, {589, 490, 700, 529}, {718, 514, 842, 571},
    {342, 470, 415, 506}, {427, 498, 514, 531}, {534, 525, 627, 575}, {661, 564, 768, 618},
    {291, 500, 358, 532}, {376, 528, 452, 563}, {483, 567, 562, 605}, {611, 610, 703, 655},
};

// The win markers' boxes, 1..4.
inline constexpr int cans_marker_boxes[5][4] = {
    {0, 0, 0, 0}, {289, 545, 311, 574}, {377, 579, 404, 612}, {483, 618, 515, 656}, {613, 672, 649, 711},
};

// The value of can k: 5 for cans 1-4 down to 1 for cans 17-20.
constexpr int cans_value_of(int k) { return 5 - (k - 1) / 4; }

constexpr int cans_goal = 27;
// The marker strip is drawn at this point before the markers are cut from it.
constexpr int cans_score_x = 285, cans_score_y = 541;
// The full cans fade in here over the scene while the game loads.
constexpr int cans_full_x = 292, cans_full_y = 368;
// The water pictures and the spill.
constexpr int cans_water_x = 74, cans_water_y = 277;
constexpr int cans_spill_x = 18, cans_spill_y = 706;
// A click inside the water column starts a new round.
constexpr int cans_column_x1 = 74, cans_column_y1 = 280, cans_column_x2 = 190, cans_column_y2 = 758;
