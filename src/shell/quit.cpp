// The quit dialog: its own small event loop over the title background.
#include "shell/display.h"
#include "shell/helpers.h"
#include "shell/progress.h"
#include "shell/state.h"

void confirm_quit() {
    pointer_cur_img = pointer_img;
    // The dialog covers the whole screen. Screens that draw over what they
    // drew before (the curve toys, the chaos game's points) would keep it
    // under their next lines, so "no" gives both buffers back as they were.
    keep_display_buffers();
    for (;;) {
        mouse_x = live_mouse_x();
        mouse_y = live_mouse_y();
        draw_picture(title_bgd_img, 0, 0);
        draw_picture(exit_img, 376, 327);
        draw_picture(pointer_cur_img, float(mouse_x), float(mouse_y));
        flip(1);
        event e = wait_event();
        bool confirm = false;
        if (e.id == EVENT_TERMINATE) end_program(0);
        if (e.id == EVENT_KEY_DOWN && e.data == KEY_ESCAPE) confirm = true;
        // A Ctrl released while the dialog is open must not stay held for
        // the main loop, or every later left click would act as a right one.
        if (e.id == EVENT_KEY_UP && (e.data == KEY_LCTRL || e.data == KEY_RCTRL)) ctrl_down = 0;
        if (e.id == EVENT_MOUSE_DOWN && e.data == 1) {
            if (mouse_in_rect(527, 358, 605, 407)) confirm = true;
            else if (mouse_in_rect(417, 342, 498, 421)) {
                restore_display_buffers();
                return;
            }
        }
        if (confirm) {
            // The progress goes first, so that an unwritable options file
            // cannot lose it.
            save_progress();
            save_options();
            end_program(0);
        }
    }
}
