// quillora-drive: runs the game headless in a program folder and feeds it a
// script of clicks, keys and timer ticks (see platform/drive_script.h).
//
//   quillora-drive [--dir DIR] SCRIPT      (SCRIPT "-" is standard input)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/drive_script.h"
#include "app/app.h"
#include "shell/state.h"

// Returns 2 so that main can end with it as a failed exit status; the --help branch drops the
// value and exits with 0.
static int usage() {
    std::fprintf(stderr, "usage: quillora-drive [--dir DIR] SCRIPT   (SCRIPT - reads standard input)\n");
    return 2;
}

int main(int argc, char** argv) {
    std::string dir = "build/game", script_path;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // A trailing --dir without a folder fails this test, is refused by the branches below and
        // ends in usage.
        if (a == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (script_path.empty() && (a == "-" || a[0] != '-')) {
            script_path = a;
        } else {
            return usage();
        }
    }
    if (script_path.empty()) return usage();

    // The final 0 keeps a value that is already in the environment, so a caller can still pick
    // another driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);

    std::error_code ec;
    // Read before chdir, and the script is opened before it too, so a relative script path counts
    // from the folder the program was started in.
    std::string started_in = std::filesystem::current_path(ec).string();
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script_path != "-") {
        file.open(script_path);
        if (!file) {
            std::fprintf(stderr, "quillora-drive: cannot read %s\n", script_path.c_str());
            return 2;
        }
        in = &file;
    }
    if (chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "quillora-drive: cannot enter %s\n", dir.c_str());
        return 2;
    }
    platform_keep_working_folder(1);
    platform_use_virtual_clock(1);
    platform_use_manual_ticks(1);
    drive_install(*in, started_in);
    // A count of 1 leaves out the options and the script path read above.
    return app_main(argc > 0 ? 1 : 0, argv);
}
