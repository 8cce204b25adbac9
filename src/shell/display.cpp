// The display mode choice, "options.txt" and "refresh.txt".
#include "shell/display.h"

#include "shell/helpers.h"

int option_slide = 1;
int option_sound = 1;
int option_music = 1;

const std::string options_path = "options.txt";
const std::string refresh_path = "refresh.txt";

void init_desktop_refresh() {
    // The platform has to be started before it is asked for the refresh rate.
    platform_start();
    desktop_hz = desktop_refresh_rate();
}

void init_user_dir() { user_dir = ""; }

// Replaces the rate found by init_desktop_refresh, so it has to run after that and after
// init_user_dir. Without the file the desktop's rate stands.
void read_refresh_override() {
    text_file* f = open_read(user_dir + refresh_path);
    if (!f) return;
    desktop_hz = to_int(read_line(f));
    close_file(f);
}

int choose_graphics_mode(const std::vector<display_mode>& modes, int w, int h, int is_windowed, int hz,
                         display_mode& chosen) {
    if (is_windowed) {
        // A window is not checked against the mode list; depth 0 marks it.
        chosen = {w, h, 0, 60};
        return 1;
    }
    if (hz != 0) {
        // A known rate must match exactly, with 32 bits preferred to 16. If 1024 x 768 is listed
        // at 60 but 75 is asked for, the answer is 0 and chosen is left alone.
        for (int depth : {32, 16})
            for (const display_mode& m : modes)
                if (m.width == w && m.height == h && m.depth == depth && m.hz == hz) {
                    chosen = {w, h, depth, hz};
                    return 1;
                }
        return 0;
    }
    // With the rate unknown, a 16-bit mode of the right size at whatever rate is enough, and it is
    // opened at 60.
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

void load_options() {
    text_file* f = open_read(user_dir + options_path);
    if (!f) return;
    // The order of the lines is the file's whole format and must match save_options.
    option_slide = to_int(read_line(f));
    option_sound = to_int(read_line(f));
    option_music = to_int(read_line(f));
    close_file(f);
}

void save_options() {
    // Written beside the old file and renamed over it, so that a failed
    // write never leaves the options empty.
    std::string path = user_dir + options_path;
    std::string temp = path + ".tmp";
    text_file* f = open_write(temp);
    if (!f) fatal_error("Unable to save to " + path);
    int ok = write_line(f, str(option_slide));
    // The &= form still makes the call after an earlier failure, and one failed line keeps ok at
    // 0.
    ok &= write_line(f, str(option_sound));
    ok &= write_line(f, str(option_music));
    // Closing comes before the rename and can itself report a failed write, in which case the old
    // file is left as it was.
    if (!close_file_checked(f)) ok = 0;
    if (ok && !rename_file(temp, path)) ok = 0;
    if (!ok) {
        delete_file(temp);
        fatal_error("Unable to save to " + path);
    }
}

// Resets the three options in memory; the options file is not touched.
void display_reset_state() { option_slide = option_sound = option_music = 1; }
