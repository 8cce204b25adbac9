/*
 * Runs a grid of candles in which pressing one flips it and its direct neighbours, and the goal is
 * to have all of them lit. lights_frame is a state machine on lights_stage: prepare a crossfade,
 * step it, load and deal a board, play, and finally show the solved room. Each call handles one
 * stage, so a change takes effect on the next frame. A candle's visible flag is the whole puzzle
 * state; drawing, the solved test and presses all use it.
 */
#include "puzzles/lights.h"

#include "puzzles/puzzle_frame.h"
#include "shell/fades.h"
#include "shell/flags.h"
#include "shell/sound.h"
#include "shell/helpers.h"
#include "shell/tables.h"
#include "world/scene_walk.h"
#include "world/title.h"

candle_type lights_candles[lights_rows * lights_cols + 1];

int lights_stage = 1;
int lights_sky_y = 0;
int lights_sky_time = 0;
int lights_resetting = 0;

picture* lights_unlit0_img = nullptr;
picture* lights_intro_img = nullptr;
picture* lights_unlit_img = nullptr;
picture* lights_sky_img = nullptr;
picture* lights_flames_img = nullptr;
picture* lights_clue_img = nullptr;

static const int lights_sky_lowest = -460;
static const int lights_exit_scene_from = 78, lights_exit_scene_to = 79;

// Candles are numbered from 1, row by row, so k = lights_cols + 1 gives row 2, column 1.
static int lights_row_of(int k) { return (k - 1) / lights_cols + 1; }
static int lights_col_of(int k) { return (k - 1) % lights_cols + 1; }

void lights_build_candles() {
    for (int k = 1; k <= lights_rows * lights_cols; k++) {
        candle_type& c = lights_candles[k];
        c.x1 = lights_rects[k][0];
        c.y1 = lights_rects[k][1];
        c.x2 = lights_rects[k][2];
        c.y2 = lights_rects[k][3];
        c.dx = 0;
        c.dy = 0;
        c.visible = 1;
    }
}

void lights_load() {
    lights_unlit_img = load_picture(data_dir + "images/lights/unlit.png", PIC_MASKED | PIC_FILTERED);
    lights_sky_img = load_picture(data_dir + "images/lights/sky.png");
    lights_flames_img =
        load_anim_picture(data_dir + "images/lights/flames.png", 16, 59, 0, 5, PIC_MASKED | PIC_FILTERED);
    picture* lit = load_picture(data_dir + "images/lights/lit.png");

    // The lit candles are cut from the lit room drawn on the back buffer.
    set_clear_color(0, 0, 0);
    cls();
    draw_picture(lit, 0, 0);
    // The rectangles must be filled in before the loop, which takes each picture's size and place
    // from them.
    lights_build_candles();
    for (int k = 1; k <= lights_rows * lights_cols; k++) {
        candle_type& c = lights_candles[k];
        c.img = create_picture(c.x2 - c.x1, c.y2 - c.y1, 1, PIC_MASKED | PIC_FILTERED);
        grab_picture(c.img, c.x1, c.y1);
    }
    free_picture(lit);
    lights_sky_time = millisecs();
}

void lights_toggle(int row, int column) {
    // Places off the board are ignored, so lights_press needs no edge tests. Without the column
    // test, column 0 of row 2 would flip the last candle of row 1.
    if (row < 1 || row > lights_rows || column < 1 || column > lights_cols) return;
    candle_type& c = lights_candles[lights_cols * (row - 1) + column];
    c.visible = !c.visible;
}

void lights_press(int row, int column) {
    // Pressing the same candle twice cancels out, and the order of presses makes no difference to
    // the result.
    lights_toggle(row, column);
    lights_toggle(row, column - 1);
    lights_toggle(row, column + 1);
    lights_toggle(row - 1, column);
    lights_toggle(row + 1, column);
}

int lights_is_solved() {
    for (int k = 1; k <= lights_rows * lights_cols; k++)
        if (!lights_candles[k].visible) return 0;
    return 1;
}

void lights_reset() {
    // While this is set, lights_draw does not step the clue, although the board starts all lit and
    // may be so again between presses.
    lights_resetting = 1;
    for (int k = 1; k <= lights_rows * lights_cols; k++) lights_candles[k].visible = 1;
    // Every board is made of presses from the all-lit board, so it can be solved.
    do {
        for (int i = 1; i <= 50; i++) {
            if (display_open()) {
                lights_draw();
                flip(0);
            }
            int row = rand_int(1, lights_rows);
            int column = rand_int(1, lights_cols);
            lights_press(row, column);
        }
    } while (lights_is_solved());
    lights_resetting = 0;
}

void lights_draw() {
    // The sky goes first and the masked room over it, so the sky shows only through the masked
    // parts.
    draw_picture(lights_sky_img, 0, lights_sky_y);
    draw_picture(lights_unlit_img, 0, 0);
    for (int k = 1; k <= lights_rows * lights_cols; k++) {
        candle_type& c = lights_candles[k];
        if (!c.visible) continue;
        // Each candle has a 1 in 100 chance per frame and axis of a new shift of -1, 0 or 1 pixel.
        // Its flame uses the same shift, so the two stay together.
        if (rand_int(1, 100) == 1) c.dx = rand_int(-1, 1);
        if (rand_int(1, 100) == 1) c.dy = rand_int(-1, 1);
        draw_picture(c.img, c.x1 + c.dx, c.y1 + c.dy);
        int row = lights_row_of(k);
        float s = lights_flame_scale[row];
        set_scale(s, s);
        draw_picture(lights_flames_img, c.x1 + c.dx + lights_flame_dx[row], c.y1 + c.dy + lights_flame_dy[row],
                     rand_int(0, 4));
        set_scale(1, 1);
    }
    // The sky climbs one pixel every two seconds or so and stops at -460, which takes over 15
    // minutes from 0.
    if (lights_sky_y > lights_sky_lowest && millisecs() - lights_sky_time > 2000) {
        lights_sky_y--;
        lights_sky_time = millisecs();
    }
    if (!lights_resetting && lights_is_solved() && puzzle_is_solved("lights"))
        puzzle_step_clue("lights", lights_clue_img);
}

void lights_click() {
    for (int k = 1; k <= lights_rows * lights_cols; k++) {
        const candle_type& c = lights_candles[k];
        // The click is used up only when it hits a candle; elsewhere left_click stays set for the
        // code that runs after. Returning at the first hit means one click makes one press.
        if (mouse_in_rect(c.x1, c.y1, c.x2, c.y2)) {
            left_click = 0;
            lights_press(lights_row_of(k), lights_col_of(k));
            return;
        }
    }
}

static void lights_first_solution() {
    puzzle_solve_begin("lights");
    hotspot_show(61, 1);
    puzzle_start_clue("lights", lights_clue_img);
    puzzle_mark_finale();
    scenes[lights_exit_scene_from].f = lights_exit_scene_to;
    // Stage 5 still draws the room but no longer takes clicks, so a solved board cannot be
    // changed.
    lights_stage = 5;
}

void lights_frame() {
    if (lights_stage == 1) {
        if (!lights_unlit0_img)
            lights_unlit0_img = load_picture(data_dir + "images/lights/unlit0.png", PIC_MASKED | PIC_FILTERED);
        if (!lights_intro_img) lights_intro_img = load_scene_image(scene);
        start_crossfade(lights_intro_img, lights_unlit0_img, 50);
        lights_stage = 2;
    } else if (lights_stage == 2) {
        if (crossfade_step()) {
            lights_sky_time = millisecs();
            lights_stage = 3;
        }
    } else if (lights_stage == 3) {
        // The sky picture marks the images as loaded, so they are read once, while lights_reset
        // deals a board each time this stage runs.
        if (!lights_sky_img) lights_load();
        lights_reset();
        lights_stage = 4;
    } else if (lights_stage == 4) {
        lights_draw();
        if (puzzle_click_waiting()) {
            lights_click();
            // Checked only right after a click, so the ending follows a player's press and not the
            // dealing of a board.
            if (lights_is_solved() && puzzle_may_play_finale("lights")) lights_first_solution();
        }
    } else if (lights_stage == 5) {
        lights_draw();
    }
    puzzle_leave("lights");
}

void lights_reset_state() {
    for (auto& c : lights_candles) c = candle_type{};
    // Stage 1 together with null pictures makes the next lights_frame load and fade in from the
    // beginning.
    lights_stage = 1;
    lights_sky_y = lights_sky_time = lights_resetting = 0;
    lights_unlit0_img = lights_intro_img = lights_unlit_img = nullptr;
    lights_sky_img = lights_flames_img = lights_clue_img = nullptr;
}
