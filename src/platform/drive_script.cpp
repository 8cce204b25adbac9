/*
 * Feeds the game events from a text script in place of a real mouse and keyboard. drive_install
 * registers next_event as the event source, and each call there hands out one event: a tick still
 * owed, then a queued event, and only when both have run out the next script line is read and
 * parsed. Shots and seeds make no event; they are carried out as their line is read, after the
 * events of earlier lines have been handed over.
 */
#include "platform/drive_script.h"

#include <cstdio>
#include <deque>
#include <sstream>

namespace {

struct key_name_type {
    const char* name;
    int code;
};

// Names are in lower case, as drive_key_code lowers its argument before comparing.
const key_name_type key_names[] = {
    {"esc", KEY_ESCAPE},       {"escape", KEY_ESCAPE}, {"up", KEY_UP},       {"down", KEY_DOWN},
    {"left", KEY_LEFT},        {"right", KEY_RIGHT},   {"return", KEY_RETURN}, {"enter", KEY_RETURN},
    {"backspace", KEY_BACKSPACE}, {"lctrl", KEY_LCTRL}, {"rctrl", KEY_RCTRL},
};

// The whole word must be a number: for "12x" stol stops after 2 of 3 characters, so the answer is
// false. stol throws when there are no digits or the value does not fit, and that is a false as
// well.
bool read_int(std::istringstream& in, long& v) {
    std::string w;
    if (!(in >> w)) return false;
    size_t used = 0;
    try {
        v = std::stol(w, &used);
    } catch (...) {
        return false;
    }
    return used == w.size();
}

event make(int id, int data, int x, int y) {
    event e;
    e.id = id;
    e.data = data;
    e.x = x;
    e.y = y;
    return e;
}

// The script being run.
std::istream* script = nullptr;
std::string shots_dir;
long line_no = 0;
std::deque<event> pending;
long ticks_left = 0;

// Answers false at the end of the script. Ticks and queued events never wait together, because a
// line is read only when both are used up; that keeps the events in script order. A line that
// yields no event, such as "tick 0", just sends the loop on to the next.
bool next_event(event& e) {
    while (true) {
        if (ticks_left > 0) {
            ticks_left--;
            // The clock moves before the tick is handed out, so the game's handler already sees
            // the new time.
            platform_advance_clock(20);
            e = make(EVENT_TICK, 0, 0, 0);
            return true;
        }
        if (!pending.empty()) {
            e = pending.front();
            pending.pop_front();
            return true;
        }
        std::string line;
        if (!script || !std::getline(*script, line)) return false;
        line_no++;
        drive_step step;
        std::string error;
        if (!drive_parse_line(line, step, error)) {
            std::fprintf(stderr, "script line %ld: %s\n", line_no, error.c_str());
            end_program(2);
        }
        switch (step.kind) {
        case DRIVE_EVENTS:
            pending.insert(pending.end(), step.events.begin(), step.events.end());
            break;
        case DRIVE_TICKS:
            ticks_left = step.ticks;
            break;
        case DRIVE_SHOT: {
            // The game is waiting for input, so the frame presented last is complete.
            std::string path = step.file;
            if (!path.empty() && path[0] != '/' && !shots_dir.empty()) path = shots_dir + "/" + path;
            // A shot that cannot be saved is reported, but the script goes on.
            if (!save_front_png(path)) std::fprintf(stderr, "script line %ld: cannot save %s\n", line_no, path.c_str());
            break;
        }
        case DRIVE_SEED:
            seed_rnd(step.seed);
            break;
        default:
            break;
        }
    }
}

}  // namespace

int drive_key_code(const std::string& name) {
    std::string n = lower(name);
    for (const auto& k : key_names)
        if (n == k.name) return k.code;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return KEY_A + (n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return '0' + (n[0] - '0');
    // A lone "f" has already matched as a letter. "f5" gives 111 + 5 = 116; "f05" is refused
    // because 5 written back is "5", not "05".
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int k = to_int(n.substr(1));
        if (k >= 1 && k <= 12 && str(k) == n.substr(1)) return 111 + k;
    }
    return 0;
}

static int parse(const std::string& line, drive_step& step, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    // Blank lines and comments succeed with the step left at DRIVE_NOTHING. A # counts only at the
    // start of the first word, so "tick 5 # wait" fails as having extra words.
    if (!(in >> verb) || verb[0] == '#') return 1;
    std::string v = lower(verb);
    std::string extra;
    if (v == "tick") {
        long n = 1;
        std::string w;
        if (in >> w) {
            std::istringstream again(w);
            if (!read_int(again, n) || n < 0) {
                error = "tick needs a count of 0 or more";
                return 0;
            }
        }
        step.kind = DRIVE_TICKS;
        step.ticks = n;
    } else if (v == "move" || v == "click" || v == "rclick" || v == "mclick") {
        long x, y;
        if (!read_int(in, x) || !read_int(in, y)) {
            error = v + " needs X and Y";
            return 0;
        }
        step.kind = DRIVE_EVENTS;
        // A click moves the mouse to the spot first, so the game sees the new position before the
        // button goes down.
        step.events.push_back(make(EVENT_MOUSE_MOVE, 0, int(x), int(y)));
        if (v != "move") {
            int b = v == "click" ? 1 : v == "rclick" ? 2 : 3;
            step.events.push_back(make(EVENT_MOUSE_DOWN, b, int(x), int(y)));
            step.events.push_back(make(EVENT_MOUSE_UP, b, int(x), int(y)));
        }
    } else if (v == "key" || v == "keydown" || v == "keyup") {
        std::string name;
        int count = 0;
        step.kind = DRIVE_EVENTS;
        while (in >> name) {
            int code = drive_key_code(name);
            if (!code) {
                error = "unknown key " + name;
                return 0;
            }
            if (v != "keyup") step.events.push_back(make(EVENT_KEY_DOWN, code, 0, 0));
            if (v != "keydown") step.events.push_back(make(EVENT_KEY_UP, code, 0, 0));
            count++;
        }
        // "key a b" queues a down, a up, b down, b up. keydown and keyup take exactly one name.
        if (count == 0 || (v != "key" && count != 1)) {
            error = v == "key" ? "key needs one or more key names" : v + " needs one key name";
            return 0;
        }
    } else if (v == "shot") {
        if (!(in >> step.file)) {
            error = "shot needs a file name";
            return 0;
        }
        step.kind = DRIVE_SHOT;
    } else if (v == "seed") {
        long n;
        if (!read_int(in, n) || n < 0 || n > 0xFFFFFFFFL) {
            error = "seed needs a number from 0 to 4294967295";
            return 0;
        }
        step.kind = DRIVE_SEED;
        step.seed = uint32_t(n);
    } else if (v == "quit") {
        step.kind = DRIVE_EVENTS;
        step.events.push_back(make(EVENT_TERMINATE, 0, 0, 0));
    } else {
        error = "unknown command " + verb;
        return 0;
    }
    if (in >> extra) {
        error = "unexpected " + extra + " after " + verb;
        return 0;
    }
    return 1;
}

// Clears the step before parsing, so no events carry over from an earlier line, and again on
// failure, because parse may have filled part of it: "key a nosuch" has queued a by the time it
// fails.
int drive_parse_line(const std::string& line, drive_step& step, std::string& error) {
    step = drive_step{};
    error.clear();
    if (parse(line, step, error)) return 1;
    step = drive_step{};
    return 0;
}

void drive_install(std::istream& in, const std::string& shot_dir) {
    script = &in;
    shots_dir = shot_dir;
    line_no = 0;
    pending.clear();
    ticks_left = 0;
    platform_reset_input();
    platform_set_event_source(next_event);
}
