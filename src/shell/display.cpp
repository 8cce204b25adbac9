// The display mode choice, "options.txt" and "refresh.txt".
#include "shell/display.h"

#include "shell/helpers.h"
#include "shell/save_file.h"

int option_slide = 1;
int option_sound = 1;
int option_music = 1;

const std::string options_path = "options.txt";
const std::string refresh_path = "refresh.txt";

void init_desktop_refresh() {
    platform_start();
    desktop_hz = desktop_refresh_rate();
}

void init_user_dir() { user_dir = ""; }

// Runs after init_desktop_refresh and init_user_dir: it overwrites the rate the first one queried
// and needs the folder the second one sets. Without the file that rate stays; a first line of 0
// makes choose_graphics_mode take its branch for an unknown rate.
void read_refresh_override() {
    text_file* f = open_read(user_dir + refresh_path);
    if (!f) return;
    desktop_hz = to_int(read_line(f));
    close_file(f);
}

// Windowed mode accepts any size without consulting the list. Full screen needs an exact width and
// height match, and on 0 chosen is left unset, so callers must test the answer first.
int choose_graphics_mode(const std::vector<display_mode>& modes, int w, int h, int is_windowed, int hz,
                         display_mode& chosen) {
    if (is_windowed) {
        chosen = {w, h, 0, 60};
        return 1;
    }
    if (hz != 0) {
        // Depth is the outer loop, so a 32-bit mode wins even when listed later: for 75 Hz, a list
        // of 16-bit then 32-bit at 75 gives 32.
        for (int depth : {32, 16})
            for (const display_mode& m : modes)
                if (m.width == w && m.height == h && m.depth == depth && m.hz == hz) {
                    chosen = {w, h, depth, hz};
                    return 1;
                }
        return 0;
    }
    // With a rate of 0 the listed rate is ignored: a 16-bit mode listed at 85 Hz is still opened
    // at 60.
    for (const display_mode& m : modes)
        if (m.width == w && m.height == h && m.depth == 16) {
            chosen = {w, h, 16, 60};
            return 1;
        }
    return 0;
}

int set_graphics_mode(int w, int h) {
    display_mode chosen;
    if (!choose_graphics_mode(list_display_modes(), w, h, windowed, desktop_hz, chosen)) return 0;
    return open_display(chosen.width, chosen.height, chosen.depth, chosen.hz);
}

// The order must match the indexes load_options reads.
std::vector<std::string> options_save_lines() { return {str(option_slide), str(option_sound), str(option_music)}; }

int options_save_valid(const std::vector<std::string>& lines) {
    std::vector<int> values;
    return lines.size() == 3 && save_file_numbers(lines, values);
}

void load_options() {
    std::vector<std::string> lines;
    // A failed read leaves the options as they are.
    if (!save_file_read(user_dir + options_path, 3, lines, SAVE_FIRST_LINES)) return;
    // Every line reads by text-to-integer conversion, which gives a valid
    // line its number and any other its leading digits, or 0 ("" for a
    // missing line gives 0).
    option_slide = to_int(lines[0]);
    option_sound = to_int(lines[1]);
    option_music = to_int(lines[2]);
}

void save_options() { save_file_write(user_dir + options_path, options_save_lines()); }

void display_reset_state() { option_slide = option_sound = option_music = 1; }
