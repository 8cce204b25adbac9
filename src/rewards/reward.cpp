#include "rewards/reward.h"

#include "shell/helpers.h"

reward_row_type reward_table[reward_count + 1];

std::string reward_caption;
void (*reward_entry_reset[reward_count + 1])() = {};

int reward_row(const std::string& game) {
    for (int i = 1; i <= reward_count; i++)
        if (reward_table[i].game == game) return i;
    return 0;
}

void start_reward() {
    show_message_now("please wait");
    int i = reward_row(game_name);
    // No game of the table: a caller's mistake; stay on the current screen.
    if (i == 0) return;
    const reward_row_type& row = reward_table[i];
    play_music(row.music);
    program = row.screen;
    if (row.screen == "movie") movie_state = 0;
    if (reward_entry_reset[i]) reward_entry_reset[i]();
    // Cleared before the file is opened, so a missing file cannot leave the caption of an earlier
    // reward.
    reward_caption = "";
    text_file* f = open_read(data_dir + "text/music.txt");
    if (!f) return;
    // Keeps the last line read: cans, row 3, gets the third line. A file with fewer lines gives an
    // empty caption.
    for (int n = 1; n <= i; n++) {
        if (file_eof(f)) {
            reward_caption = "";
            break;
        }
        reward_caption = read_line(f);
    }
    close_file(f);
}

int reward_check_exit() {
    if (!right_click) return 0;
    pointer_on = 1;
    // Taken here, so one click leaves only one screen.
    right_click = 0;
    stop_music();
    // A reward resumed from a file that names no way back returns to the walk
    // rather than to no screen at all.
    program = reward_return_program != "" ? reward_return_program : "scene";
    return 1;
}

void reward_draw_title(picture* img) {
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    draw_picture(img, display_width() / 2, 75);
    set_blend(blend);
}

void reward_draw_caption() {
    set_font(font_text);
    for (int i = 1; i <= reward_count; i++)
        if (reward_table[i].caption_black && program == reward_table[i].screen) set_color(0, 0, 0);
    draw_text_shadow(reward_caption, 512, 745, 1, 1, 0, 0.6f);
    set_color(255, 255, 255);
}

void reward_reset_state() {
    reward_caption.clear();
}
