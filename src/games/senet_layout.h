// Where the senet track's squares lie, where the dice stand and where the
// trapdoor sign, the message box and the button go, shared by the game and
// the painter of its board. Plain data.
#pragma once

constexpr int senet_squares = 29;   // pieces stand on 1..29; 30 is the bearing-off point

// The centre of each square, 0..30 (0 is never used).
inline constexpr int senet_points[senet_squares + 2][2] = {
    {0, 0},     {400, 686}, {323, 669}, {250, 642}, {184, 601}, {125, 548}, {82, 481},  {58, 404},
    {64, 324},  {97, 254},  {146, 197}, {206, 148}, {279, 113}, {352, 87},  {431, 71},  {515, 65},
    {593, 69},  {664, 82},  {739, 105}, {810, 139}, {872, 185}, {927, 248}, {960, 317}, {969, 399},
    {948, 473}, {910, 536}, {852, 598}, {783, 639}, {711, 670}, {636, 687}, {543, 700},
};

// A piece's click box reaches this far from its square's point.
constexpr int senet_reach = 33;
// The two safe squares, the trapdoor and where it drops a piece.
constexpr int senet_safe1 = 26, senet_safe2 = 28, senet_trapdoor = 27, senet_landing = 15;

constexpr int senet_player_die_x = 10, senet_wizard_die_x = 926, senet_die_y = 10, senet_die_size = 100;
constexpr int senet_trapdoor_x = 519, senet_trapdoor_y = 111;
constexpr int senet_icon_x = 110, senet_icon_y = 6;
constexpr int senet_wizard_x = 882, senet_wizard_y = 63;
constexpr int senet_message_x = 351, senet_message_y = 378, senet_message_w = 200;
constexpr int senet_button_x = 512, senet_button_y = 580;
constexpr int senet_badge_x = 881, senet_badge_y = 718;
