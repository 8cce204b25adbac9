/*
 * Shows a row of strips whose colours the player steps by clicking, and tests the row after each
 * step. colours_frame loads and randomises on first use, draws, then handles the click;
 * colours_strips holds the current colours that drawing and both tests read. While colours_twinkle
 * is set, drawing itself changes the colours and the row cannot count as solved.
 */
#include "puzzles/colours.h"

#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "shell/helpers.h"
#include "world/scene_walk.h"

picture* colours_bgd_img = nullptr;
picture* colours_clue_img = nullptr;
picture* colours_strip_imgs[colours_strip_count + 1][colours_colour_count + 1];
int colours_strips[colours_strip_count + 1];
int colours_twinkle = 0;
int colours_input_on = 1;

static const char* colours_near_miss_text = "Colour order correct - but we're looking for a different layout!";

void colours_load() {
    colours_bgd_img = load_picture(data_dir + "images/colours/bgd.jpg");
    for (int c = 1; c <= colours_colour_count; c++) {
        picture* whole = load_picture(data_dir + "images/colours/" + str(c) + ".png", PIC_MASKED | PIC_FILTERED);
        // Each colour picture is drawn at the origin and the strips are then grabbed from the
        // drawn image, so the drawing must come first and colours_bounds gives the grab positions
        // directly. Strip 1 starts at 5 and is 95 - 5 = 90 wide.
        draw_picture(whole, 0, 0);
        for (int j = 1; j <= colours_strip_count; j++) {
            int w = colours_bounds[j + 1] - colours_bounds[j];
            colours_strip_imgs[j][c] = create_picture(w, colours_strip_h, 1, PIC_MASKED | PIC_FILTERED);
            grab_picture(colours_strip_imgs[j][c], colours_bounds[j], 0);
        }
        free_picture(whole);
    }
    // Covers the last colour picture left behind by the cutting.
    draw_picture(colours_bgd_img, 0, 0);
}

void colours_reset() {
    for (int j = 1; j <= colours_strip_count; j++) colours_strips[j] = rand_int(1, colours_colour_count);
    colours_twinkle = 1;
    colours_input_on = 1;
}

void colours_draw() {
    draw_picture(colours_bgd_img, 0, 0);
    for (int j = 1; j <= colours_strip_count; j++) {
        // Each strip has a 1 in 20 chance per frame of a new random colour, which may be the one
        // it already has.
        if (colours_twinkle && rand_int(1, 20) == 1) colours_strips[j] = rand_int(1, colours_colour_count);
        draw_picture(colours_strip_imgs[j][colours_strips[j]], colours_bounds[j] + colours_x0, colours_y0);
    }
    if (colours_is_solved() && puzzle_is_solved("colours")) puzzle_step_clue("colours", colours_clue_img);
}

int colours_strip_at_mouse() {
    for (int j = 1; j <= colours_strip_count; j++)
        if (mouse_in_rect(colours_bounds[j] + colours_x0, colours_y0, colours_bounds[j + 1] + colours_x0,
                          colours_y0 + colours_strip_h))
            return j;
    return 0;
}

// Strip j of the solution: three strips each of 6, 5, ..., 1.
static int colours_solution(int j) { return colours_colour_count - (j - 1) / 3; }

int colours_is_solved() {
    // A chance arrangement during the twinkling must not pass for a solution.
    if (colours_twinkle) return 0;
    for (int j = 1; j <= colours_strip_count; j++)
        if (colours_strips[j] != colours_solution(j)) return 0;
    return 1;
}

int colours_is_near_miss() {
    // Looks for 6, 5, 4, 3, 2, 1 repeated three times: strip 6 wants 6 - 5 = 1 and strip 7 wants 6
    // again. The solution has 6 in strip 2 where this wants 5, so both tests can never hold at
    // once.
    for (int j = 1; j <= colours_strip_count; j++)
        if (colours_strips[j] != colours_colour_count - (j - 1) % colours_colour_count) return 0;
    return 1;
}

static void colours_first_solution() {
    puzzle_solve_begin("colours");
    hotspot_show(88, 1);
    puzzle_start_clue("colours", colours_clue_img);
    puzzle_mark_finale();
    // Freezes the solved row; colours_reset turns the input on again.
    colours_input_on = 0;
}

void colours_frame() {
    if (!colours_bgd_img) {
        colours_load();
        colours_reset();
    }
    colours_draw();
    // No corner-icon test here: a click that hits no strip stays set, so the
    // icon can still take it.
    if (colours_input_on && left_click) {
        // Any click taken here stops the twinkling, even one beside the strips, and the colours
        // stay as they were last drawn.
        colours_twinkle = 0;
        int j = colours_strip_at_mouse();
        if (j != 0) {
            left_click = 0;
            // Colours only step downwards and wrap from 1 to 6, so going from 3 to 4 takes five
            // clicks.
            colours_strips[j] = colours_strips[j] == 1 ? colours_colour_count : colours_strips[j] - 1;
            if (colours_is_solved() && puzzle_may_play_finale("colours")) colours_first_solution();
            if (colours_is_near_miss()) message = colours_near_miss_text;
        }
    }
    puzzle_leave("colours");
}

void colours_reset_state() {
    // A null background makes the next colours_frame load and reset, which also replaces the zero
    // strip colours before they are used as an index.
    colours_bgd_img = colours_clue_img = nullptr;
    for (auto& row : colours_strip_imgs)
        for (auto& v : row) v = {};
    for (auto& v : colours_strips) v = {};
    colours_twinkle = 0;
    colours_input_on = 1;
}
