#pragma once

// The one shared stand-in screen of what is not built yet. A row of the
// screen tables (src/app/screens.cpp) that points here goes when its screen
// is built.
void not_built_game_frame();     // a game: right click back to its scene
void not_built_reward_frame();   // a reward: right click back as a reward leaves
void not_built_screen_frame();   // any other screen: right click to the walk
