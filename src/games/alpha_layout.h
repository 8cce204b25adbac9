// Where the letters game's grid, current letter, scores and word lists
// stand, shared by the game and the painter of its pictures. Plain data.
#pragma once

// Square (r, c), 1..5 each, has its top-left corner at
// (alpha_x0 + alpha_cell (c - 1), alpha_y0 + alpha_cell (r - 1)).
constexpr int alpha_x0 = 274, alpha_y0 = 150, alpha_cell = 95;
constexpr int alpha_base_x = 264, alpha_base_y = 140;   // the grid's base picture, 495 x 495
constexpr int alpha_letter_x = 464, alpha_letter_y = 22; // the letter to place; its box is one square
constexpr int alpha_player_score_x = 150, alpha_wizard_score_x = 913, alpha_score_y = 22;
constexpr int alpha_player_words_x = 100, alpha_wizard_words_x = 850, alpha_words_y = 140;
constexpr int alpha_words_step = 21, alpha_words_column = 81, alpha_words_bottom = 705;
