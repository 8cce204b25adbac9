// Shared by the tests that play a screen through the drive tool: running a
// script, and the opening every such script starts with.
#pragma once

#include <cstdlib>
#include <string>

#include "harness.h"

#ifndef QUILLORA_GAME_DIR
#define QUILLORA_GAME_DIR "."
#endif

// Runs the drive tool on a script in the current program folder; answers
// the system() status (the game's own exit status in its high byte).
inline int drive(const std::string& script) {
    harness_write_file("script.txt", script);
    std::string cmd = std::string(QUILLORA_GAME_DIR) + "/quillora-drive --dir . script.txt > drive.log 2>&1";
    return std::system(cmd.c_str());
}

// The seed, then the title clicked on, the character choice shown at once
// and the first character picked without its flight.
inline std::string drive_pick_first_character(int seed) {
    return "seed " + std::to_string(seed) +
           "\n"
           "tick 3\n"
           "click 512 384\n"   // title: on to the character choice
           "tick 2\n"
           "click 512 384\n"   // the choice fades in at once
           "tick 2\n"
           "click 290 170\n"   // the first character
           "tick 2\n"
           "click 290 170\n";  // no flight
}
