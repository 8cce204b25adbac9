// Scripted input for running the game headless: one command a line, read as
// the game asks for events.
//
//   tick N          N timer ticks, each advancing the virtual clock 20 ms
//   move X Y        the mouse moves
//   click X Y       move, left button down, left button up (rclick, mclick:
//                   right and middle button)
//   key NAME...     press and release each key in turn
//   keydown NAME    keyup NAME
//   shot FILE.png   save the frame presented last
//   seed N          seed the random generator
//   quit            a terminate request
//   # comment       blank lines are ignored as well
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/platform.h"

enum drive_step_kind { DRIVE_NOTHING = 0, DRIVE_EVENTS, DRIVE_TICKS, DRIVE_SHOT, DRIVE_SEED };

struct drive_step {
    int kind = DRIVE_NOTHING;
    std::vector<event> events;   // DRIVE_EVENTS
    long ticks = 0;              // DRIVE_TICKS
    std::string file;            // DRIVE_SHOT
    uint32_t seed = 0;           // DRIVE_SEED
};

// The key code of a script key name (case does not matter), 0 when unknown.
int drive_key_code(const std::string& name);
// Parses one line. Answers 1 and fills `step`, or 0 and sets `error`.
int drive_parse_line(const std::string& line, drive_step& step, std::string& error);
// Installs the event source that reads the script from `in` (which must
// outlive the run). Shot files are relative to `shot_dir` unless absolute.
// A line that does not parse ends the program with status 2.
void drive_install(std::istream& in, const std::string& shot_dir);
