/*
 * Plays one sprite movement at a time and then applies the change in the world it stands for.
 * start_anim fills the shared record anim and sets program to "anim"; start_overlay_anim does the
 * same from a table row after loading the pictures. From then on each call of anim_frame draws the
 * sprite, moves it when a step is due, and hands over to anim_finished after the last step or a
 * click. anim_finished picks the outcome by anim.name, so a new animation with its own outcome
 * needs a branch there.
 */
#include "world/anims.h"

#include "world/scene_walk.h"
#include "world/title.h"
#include "world/walk_extern.h"

anim_type anim;
int anim_started = 0;
int anim_done = 1;
int anim_interval = 10;

// Rows: name, start, end, effect sound, foreground picture ("" = none).
// Each rock starts where its overlay stands in its scene.
const anim_row_type overlay_anim_table[] = {
    {"ladder", 366, 768, 366, -136, "ladder", ""},
    {"51_rock", 486, 554, 486, 786, "rock1", ""},
    {"61_rock", 206, 245, 206, 644, "rock1", "61"},
    {"88_rock", 214, 344, 598, 543, "rock1", ""},
    {"tunes", 130, 768, 130, 643, "ladder", ""},
    {"10_rock", 476, 427, 690, 475, "rock1", "10"},
    {"", 0, 0, 0, 0, "", ""},
};

// Pictures that start_overlay_anim loaded for the animation now playing;
// they are freed when the next overlay animation loads its own.
static picture* anim_loaded_img = nullptr;
static picture* anim_loaded_overlay = nullptr;

// steps must not be 0, since the distance and the scale change are divided by it. The parameter
// scene hides the global of that name; here it is only the 0 or 1 for the background.
void start_anim(const std::string& name, picture* img, float x0, float y0, float x1, float y1,
                const std::string& sound, int steps, float final_scale, int scene, picture* overlay,
                int reversing) {
    anim.name = name;
    anim.img = img;
    anim.x = x0;
    anim.y = y0;
    anim.steps = steps;
    anim.final_scale = final_scale;
    anim.scene = scene;
    anim.overlay = overlay;
    anim.reversing = reversing;
    anim.count = 1;
    // The ladder row runs from y 768 to -136 in 200 steps, so dy is -904 / 200 = -4.52 and dx is
    // 0.
    anim.dx = (x1 - x0) / steps;
    anim.dy = (y1 - y0) / steps;
    anim_started = 0;
    anim_done = 0;
    if (sound != "") play_effect(sound, "wav");
    if (final_scale != 0) {
        anim.scale = 1;
        anim.delta_scale = (1 - final_scale) / steps;
    }
    program = "anim";
}

void start_overlay_anim(const std::string& name, int reversing) {
    int i = 0;
    while (overlay_anim_table[i].name[0] != 0 && name != overlay_anim_table[i].name) i++;
    const anim_row_type& row = overlay_anim_table[i];
    if (row.name[0] == 0) return;   // no such row: nothing to play

    // The sprites are loaded afresh on every start; the previous start's go.
    if (anim_loaded_img) free_picture(anim_loaded_img);
    if (anim_loaded_overlay) free_picture(anim_loaded_overlay);
    anim_loaded_img = load_picture(data_dir + "overlay/" + row.name + ".png", PIC_MASKED | PIC_FILTERED);
    anim_loaded_overlay = nullptr;
    if (row.foreground[0] != 0)
        anim_loaded_overlay =
            load_picture(data_dir + "overlay/" + row.foreground + ".png", PIC_MASKED | PIC_FILTERED);

    float x0 = row.x0, y0 = row.y0, x1 = row.x1, y1 = row.y1;
    if (reversing == 1) {
        x0 = row.x1;
        y0 = row.y1;
        x1 = row.x0;
        y1 = row.y0;
    }
    start_anim(row.name, anim_loaded_img, x0, y0, x1, y1, row.sound, 200, 0, 1, anim_loaded_overlay, reversing);
}

void anim_frame() {
    // A click skips the rest of the movement, but anim_finished still runs, so a skipped rock ends
    // in the same state as one that rolled all the way.
    if (left_click) {
        left_click = 0;
        anim_done = 1;
        anim_finished();
        return;
    }
    if (anim_done == 1) return;
    int now = millisecs();
    if (anim_started == 0) {
        anim.ms = now - anim_interval - 1;   // the first step is due at once
        anim_started = 1;
    }

    if (anim.name == "icon") {
        draw_picture(title_bgd_img, 0, 0);
    } else if (anim.scene == 0) {
        set_clear_color(0, 0, 0);
        cls();
    }

    if (anim.final_scale != 0) {
        anim.scale -= anim.delta_scale;
        // Passes can come faster than the steps; the sprite then shrinks
        // faster than it moves, but it never shrinks past its final size.
        if (anim.delta_scale > 0 && anim.scale < anim.final_scale) anim.scale = anim.final_scale;
        if (anim.delta_scale < 0 && anim.scale > anim.final_scale) anim.scale = anim.final_scale;
        set_scale(anim.scale, anim.scale);
    }
    draw_picture(anim.img, anim.x, anim.y);
    set_scale(1, 1);
    if (anim.overlay) draw_picture(anim.overlay, 0, 0);

    int since = now - anim.ms;
    // At most one step is made per call, and only after more than anim_interval ms, so 200 steps
    // at 10 ms take about 2.2 seconds or more. If the clock has jumped back, the negative
    // difference also forces a step, which sets anim.ms anew instead of stalling.
    if (since < 0 || since > anim_interval) {
        anim.x += anim.dx;
        anim.y += anim.dy;
        anim.ms = now;
        anim.count++;
        // count starts at 1, so this holds after exactly anim.steps moves, when the sprite has
        // covered the whole distance.
        if (anim.count > anim.steps) {
            anim_done = 1;
            anim_finished();
        }
    }
}

// The rock states: away (rolled out of the way) or back in place.
static void anim_rock_away(int with_h2) {
    overlay_hide(0);
    hotspot_hide(scene, 1);
    if (with_h2) hotspot_show(scene, 2);
}

static void anim_rock_back(int with_h2) {
    overlay_show(0);
    hotspot_show(scene, 1);
    if (with_h2) hotspot_hide(scene, 2);
}

void anim_finished() {
    const std::string& n = anim.name;
    int back = anim.reversing == 1;
    if (n == "ladder") {
        overlay_show(0);
        program = "scene";
    } else if (n == "10_rock") {
        if (back) {
            anim_rock_back(1);
            if (scene_exists(10)) scenes[10].l = 9;
        } else {
            anim_rock_away(1);
            if (scene_exists(10)) scenes[10].l = 0;
        }
        program = "scene";
    } else if (n == "51_rock" || n == "88_rock") {
        if (back)
            anim_rock_back(1);
        else
            anim_rock_away(1);
        program = "scene";
    } else if (n == "61_rock") {
        if (back) {
            overlay_show(0);
            if (scene_exists(61)) scenes[61].f = 0;
            hotspot_show(scene, 1);
        } else {
            overlay_hide(0);
            if (scene_exists(61)) scenes[61].f = 67;
            hotspot_hide(scene, 1);
        }
        program = "scene";
    } else if (n == "icon") {
        leave_icons_screen();
    } else if (n == "tunes") {
        program = "puzzle";
        puzzle_name = "tunes";
    } else {
        // A name without a rule of its own just goes back to the scene.
        program = "scene";
    }
}

// anim_done has to be 1 here, or anim_frame would go on with an empty record. The picture pointers
// are cleared so that the next start_overlay_anim does not free pictures of the earlier run.
void anims_reset_state() {
    anim = anim_type{};
    anim_started = 0;
    anim_done = 1;
    anim_interval = 10;
    anim_loaded_img = anim_loaded_overlay = nullptr;
}
