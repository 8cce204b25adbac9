#pragma once

// Frames of the puzzles and games that are not built yet.
void not_built_puzzle_frame();
void not_built_game_frame();
