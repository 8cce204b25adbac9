/*
 * Fills the hook tables before handing control to the shell.
 */
#include "app/app.h"

#include "shell/state.h"

int app_main(int argc, char** argv) {
    app_fill_hooks();
    return game_main(argc, argv);
}

void app_startup(const char* argv0) {
    app_fill_hooks();
    startup(argv0);
}
