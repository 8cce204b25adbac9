// Where the candles of the lights puzzle stand, shared by the puzzle and the
// painter of its room so that the flames sit on the painted wicks. Plain
// data, no platform include.
#pragma once

constexpr int lights_rows = 5, lights_cols = 5;

// Each candle's click rectangle x1, y1, x2, y2, candles 1..25 (back row first).
inline constexpr int lights_rects[lights_rows * lights_cols + 1][4] = {
    {0, 0, 0, 0},
    {346, 426, 403, 462}, {415, 425, 473, 462}, {484, 425, 543, 462}, {553, 423, 610, 461}, {622, 425, 677, 462},
    {313, 462, 381, 502}, {400, 461, 469, 502}, {487, 461, 557, 503}, {574, 461, 642, 502}, {661, 461, 733, 504},
    {256, 501, 342, 555}, {368, 503, 453, 555}, {480, 500, 568, 553}, {592, 502, 677, 554}, {704, 503, 787, 555},
    {181, 551, 291, 620}, {324, 552, 436, 621}, {467, 553, 574, 619}, {610, 555, 720, 620}, {753, 554, 863, 623},
    {89, 619, 224, 711},  {269, 617, 404, 710}, {449, 621, 586, 712}, {629, 621, 767, 713}, {811, 619, 949, 715},
};

// The flame of a lit candle, by row: scale and offset of its top-left from
// the candle's corner.
inline constexpr float lights_flame_scale[lights_rows + 1] = {0, 0.38f, 0.44f, 0.6f, 0.76f, 1.0f};
inline constexpr int lights_flame_dx[lights_rows + 1] = {0, 28, 30, 36, 47, 58};
inline constexpr int lights_flame_dy[lights_rows + 1] = {0, -2, -8, -12, -12, -12};
