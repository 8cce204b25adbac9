/*
 * Runs the opening screens and the player's icon in the corner. title_frame loads and fades in the
 * title and passes on to the character choice, where icons_frame steps through icons_state: music,
 * fade, choice, glow and flight. icons_pick fills player_icon and loads the progress, and
 * leave_icons_screen picks the screen that follows. From then on player_icon_update opens the menu
 * from the corner, and other screens ask mouse_over_player_icon before they take a click.
 */
#include "world/title.h"

#include "world/anims.h"
#include "world/walk_extern.h"

// Functions of the puzzles that the walk and the corner icon ask. They may be null, so callers
// test a pointer before they call it.
walk_questions_type walk_questions;

int title_state = 0;
picture* title_word1_img = nullptr;
picture* title_word2_img = nullptr;
float title_alpha = 0;

// -1 starts the music, 0 fades in, 1 waits for a choice, 2 shows the glow, 3 starts the flight of
// the icon and 4 waits for its end.
int icons_state = -1;
picture* icons_img = nullptr;
float icons_alpha = 0;
picture* icon_glow_img = nullptr;
picture* icon_big_img = nullptr;
int icon_glow_x = 0, icon_glow_y = 0;
int icon_glow_ms = 0;

// A row holds the click box, the name, which is also the picture's file name, and the corner of
// the glow. Row 0 is blank, so the characters count from 1 to 6.
const icons_row_type icons_table[7] = {
    {0, 0, 0, 0, "", 0, 0},
    {162, 38, 423, 314, "Zelby", 141, 1},
    {512, 157, 683, 416, "Osko", 480, 134},
    {703, 46, 974, 368, "Mivvel", 712, 18},
    {52, 334, 250, 646, "Drune", 12, 307},
    {320, 423, 576, 717, "Faltz", 286, 392},
    {654, 479, 986, 733, "Sprondu", 650, 445},
};

// Draws a picture in alpha blend at the given opacity, then puts the blend
// mode back and the opacity to 1.
static void draw_faded(picture* p, float x, float y, float alpha) {
    int mode = get_blend();
    set_blend(BLEND_ALPHA);
    set_alpha(alpha);
    draw_picture(p, x, y);
    set_alpha(1);
    set_blend(mode);
}

// ---------------------------------------------------------------- title

void title_frame() {
    // The first pass loads and draws nothing yet. title_bgd_img is also the background of the
    // character choice, the puzzle book and the story pages.
    if (title_state == 0) {
        play_music("pizz");
        if (!title_bgd_img) title_bgd_img = load_picture(data_dir + "images/title/bgd.png", 0);
        if (!title_word1_img)
            title_word1_img = load_picture(data_dir + "images/title/quillora.png", PIC_MASKED | PIC_FILTERED);
        if (!title_word2_img)
            title_word2_img = load_picture(data_dir + "images/title/fernhaven.png", PIC_MASKED | PIC_FILTERED);
        title_state = 1;
    } else {
        draw_picture(title_bgd_img, 0, 0);
        draw_picture(title_word1_img, 228, 200);
        title_alpha += 0.002f;
        draw_faded(title_word2_img, 551, 340, title_alpha < 1 ? title_alpha : 1.0f);
        // With music on, the title stays until the tune ends. Without it the fade decides: steps
        // of 0.002 reach 1 after about 500 passes.
        if (option_music) {
            if (!sound_backend.playing(music_channel)) program = "icons";
        } else if (title_alpha >= 1) {
            program = "icons";
        }
    }
    if (left_click) {
        left_click = 0;
        stop_music();
        program = "icons";
    }
}

// ---------------------------------------------------------------- character choice

static void icons_pick(int k) {
    const icons_row_type& row = icons_table[k];
    player_icon.name = row.name;
    player_icon.img = load_picture(data_dir + "images/icons/small/" + row.name + ".png", PIC_MASKED | PIC_FILTERED);
    int w = picture_width(player_icon.img), h = picture_height(player_icon.img);
    // The icon sits 10 pixels from the left and bottom edges. On a display 768 high, a picture 60
    // high gets y1 = 698 and y2 = 758.
    player_icon.x1 = 10;
    player_icon.x2 = 10 + w;
    player_icon.y1 = display_height() - h - 10;
    player_icon.y2 = player_icon.y1 + h;
    player_icon.img100 = load_picture(data_dir + "images/icons/s100/" + row.name + ".png", PIC_MASKED | PIC_FILTERED);
    // The puzzle book draws this picture by its centre and relies on this handle.
    mid_handle(player_icon.img100);
    icon_big_img = load_picture(data_dir + "images/icons/" + row.name + ".png", PIC_MASKED | PIC_FILTERED);
    icon_glow_img = load_picture(data_dir + "images/icons/glow/" + row.name + ".png", PIC_MASKED | PIC_FILTERED);
    icon_glow_x = row.glow_x;
    icon_glow_y = row.glow_y;
    icon_glow_ms = millisecs();
    init_user_dir();
    load_progress();
    icons_state = 2;
}

// A click in the glow and flight steps ends the choice at once.
static int icons_click_leaves() {
    if (!left_click) return 0;
    left_click = 0;
    leave_icons_screen();
    return 1;
}

void icons_frame() {
    switch (icons_state) {
    case -1:
        play_music("icons");
        icons_state = 0;
        break;
    case 0:
        // A click cuts the fade short: 1 plus the step below is above 1, so the choice opens in
        // this same pass. The click is used up and cannot also pick a character.
        if (left_click) {
            left_click = 0;
            icons_alpha = 1;
        }
        if (!icons_img) icons_img = load_picture(data_dir + "images/icons/icons.png", PIC_MASKED | PIC_FILTERED);
        icons_alpha += 0.01f;
        if (icons_alpha > 1) {
            draw_picture(title_bgd_img, 0, 0);
            draw_picture(icons_img, 0, 0);
            pointer_on = 1;
            icons_state = 1;
        } else {
            draw_faded(title_bgd_img, 0, 0, icons_alpha);
            draw_faded(icons_img, 0, 0, icons_alpha);
        }
        break;
    case 1:
        draw_picture(title_bgd_img, 0, 0);
        draw_picture(icons_img, 0, 0);
        if (left_click) {
            left_click = 0;
            for (int k = 1; k <= 6; k++) {
                const icons_row_type& row = icons_table[k];
                if (mouse_in_rect(row.x1, row.y1, row.x2, row.y2)) {
                    icons_pick(k);
                    break;
                }
            }
        }
        break;
    case 2: {
        if (icons_click_leaves()) break;
        draw_picture(title_bgd_img, 0, 0);
        draw_picture(icons_img, 0, 0);
        draw_faded(icon_glow_img, icon_glow_x, icon_glow_y, 1);
        int since = millisecs() - icon_glow_ms;
        // A negative time means that the clock value has jumped back. It ends the glow as well, or
        // this step could wait far too long.
        if (since > 300 || since < 0) icons_state = 3;
        break;
    }
    case 3:
        if (icons_click_leaves()) break;
        draw_picture(title_bgd_img, 0, 0);
        start_anim("icon", icon_big_img, icon_glow_x + 35, icon_glow_y + 35, player_icon.x1, player_icon.y1, "", 100,
                   0.4f, 0, nullptr, 0);
        // The state moves on in the same pass, so the flight is started once; state 4 then waits
        // for anim_done.
        icons_state = 4;
        play_music("start1");
        draw_picture(title_bgd_img, 0, 0);
        draw_picture(icon_big_img, icon_glow_x + 35, icon_glow_y + 35);
        break;
    case 4:
        if (icons_click_leaves()) break;
        draw_picture(title_bgd_img, 0, 0);
        if (anim_done) leave_icons_screen();
        break;
    default: break;
    }
}

void leave_icons_screen() {
    program = start_program != "" ? start_program : "scene";
    // The story goes before start_program. return_program is not set here; leave_intro takes an
    // empty one as the walk.
    if (show_intro) program = "intro";
}

// ---------------------------------------------------------------- corner icon

void player_icon_update() {
    if (!mouse_over_player_icon()) return;
    draw_faded(player_icon.img, player_icon.x1, player_icon.y1, 1);
    // Opened from the walk, the menu gets "scene" as its way back. Opened from "puzzle_book",
    // whose name ends in "book", it leaves return_program as it was.
    if (left_click && mouse_over_player_icon()) {
        left_click = 0;
        // Pages opened from somewhere keep the way back to it.
        if (!(right(program, 4) == "book" || left(program, 6) == "how_to" || program == "puzzle_notes"))
            return_program = program;
        program = "menu";
        menu_pick_comic();
    }
}

int mouse_over_player_icon() {
    const walk_questions_type& q = walk_questions;
    // While a piece is being dragged the icon gives way, so a piece moved across the corner does
    // not open the menu. A null function counts as no drag.
    if (program == "puzzle" && puzzle_name == "hexagon2" && q.hexagon2_dragging && q.hexagon2_dragging()) return 0;
    if (program == "puzzle" && puzzle_name == "oct" && q.oct_dragging && q.oct_dragging()) return 0;
    return mouse_over_image(player_icon.img, player_icon.x1, player_icon.y1, 0);
}

// walk_questions is left alone, so its functions stay filled for the new run. title_state 0 makes
// title_frame load the pictures again, since their pointers are null.
void title_reset_state() {
    player_icon = icon_type{};
    title_state = 0;
    title_bgd_img = title_word1_img = title_word2_img = nullptr;
    title_alpha = 0;
    icons_state = -1;
    icons_img = nullptr;
    icons_alpha = 0;
    icon_glow_img = icon_big_img = nullptr;
    icon_glow_x = icon_glow_y = 0;
    icon_glow_ms = 0;
}
