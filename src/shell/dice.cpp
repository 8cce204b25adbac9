/*
 * Keeps up to two dice, the win badge and the move arrows, loading the pictures for each on first
 * use. A die saves the background under it when added, and every drawing of a face puts that
 * background back first, so the screen has to be painted before add_dice is called. add_dice
 * returns the number by which roll_dice and draw_dice know the die. Arrows are pieced together
 * from a shaft and a head, with the direction of the move choosing the pieces.
 */
#include "shell/dice.h"

#include <cstdlib>

#include "shell/helpers.h"
#include "shell/tables.h"

// Element 0 is unused, as dice are numbered from 1.
dice_type dice[max_dice + 1];
int dice_count = 0;
picture* dice_faces[13] = {};
picture* score_imgs[5] = {};
picture* arrow_heads_a[5] = {};
picture* arrow_heads_b[5] = {};
picture* arrow_up_img = nullptr;
picture* arrow_down_img = nullptr;

// The wins of the current game's row of the games table.
static int current_game_wins() {
    // Outside the table's rows 1 to max_games - 1 the answer is 0, which shows as the badge for no
    // wins.
    if (game_index < 1 || game_index >= max_games) return 0;
    return games[game_index].wins;
}

static void load_dice_faces() {
    for (int k = 1; k <= 6; k++) {
        dice_faces[k] = load_picture(data_dir + "images/dice/" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
        dice_faces[6 + k] = load_picture(data_dir + "images/dice/1" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
    }
}

int add_dice(int x, int y) {
    if (dice_count == 0 && !dice_faces[1]) load_dice_faces();
    // The list has room for two dice; a third would write past it.
    if (dice_count >= max_dice) fatal_error("need more dice");
    dice_count++;
    dice_type& d = dice[dice_count];
    d.x = x;
    d.y = y;
    d.img = create_picture(100, 100, 1, PIC_MASKED | PIC_FILTERED);
    // Copies what is on the screen now; anything already drawn on this spot becomes part of the
    // die's background.
    grab_picture(d.img, x, y);
    d.val = rand_int(1, 6);
    return dice_count;
}

static void draw_face(const dice_type& d, int face) {
    // Wipes the previous face, which would otherwise show through the transparent parts of the new
    // one.
    draw_picture(d.img, float(d.x), float(d.y));
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    draw_picture(dice_faces[face], float(d.x), float(d.y));
    set_blend(old_blend);
}

int roll_dice(int n) {
    if (n < 1 || n > dice_count) return 0;
    dice_type& d = dice[n];
    int face = 0;
    for (int frame = 1; frame <= 20; frame++) {
        // The first 19 frames also mix in the second looks 7 to 12; the last draws from 1 to 6, so
        // the die comes to rest on a plain face that is also its value.
        face = frame < 20 ? rand_int(1, 12) : rand_int(1, 6);
        draw_face(d, face);
        flip(1);
        delay(50);
    }
    d.val = face;
    return face;
}

void draw_dice(int n) {
    if (n < 1 || n > dice_count) return;
    const dice_type& d = dice[n];
    if (d.val > 0) draw_face(d, d.val);
}

void draw_score(int x, int y, int centred) {
    if (!score_imgs[0]) {
        for (int k = 0; k <= 4; k++)
            score_imgs[k] = load_picture(data_dir + "images/score/" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
    }
    int wins = current_game_wins();
    // More than four wins share the last badge: 7 becomes 4.
    if (wins > 4) wins = 4;
    if (wins < 0) wins = 0;
    picture* badge = score_imgs[wins];
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    // Centres by the width of badge 1 whatever the count, so the left edge stays put as wins are
    // added.
    const int bx = centred == 1 ? x - picture_width(score_imgs[1]) / 2 : x;
    draw_picture(badge, float(bx), float(y));
    set_blend(old_blend);
}

// ---------------------------------------------------------------- arrows

static int arrows_loaded = 0;

static void load_arrows() {
    arrows_loaded = 1;
    for (int k = 1; k <= 4; k++) {
        arrow_heads_a[k] = load_picture(data_dir + "images/arrow/a" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
        // The heads are placed by their middle, as the callers pass the centre of a square.
        mid_handle(arrow_heads_a[k]);
        arrow_heads_b[k] = load_picture(data_dir + "images/arrow/b" + str(k) + ".png", PIC_MASKED | PIC_FILTERED);
        mid_handle(arrow_heads_b[k]);
    }
    arrow_up_img = load_picture(data_dir + "images/arrow/up.png", PIC_MASKED | PIC_FILTERED);
    arrow_down_img = load_picture(data_dir + "images/arrow/down.png", PIC_MASKED | PIC_FILTERED);
}

void draw_straight_arrow(int ox, int oy, int cell, int r1, int c1, int r2, int c2) {
    if (!arrows_loaded) load_arrows();
    const int w = cell / 2;
    set_color(255, 0, 0);
    if (r1 == r2) {
        // Ordered so that the shaft's length is not negative. With cells of 60 and ox 0, a move
        // from column 5 to 2 gives a shaft from 90 to 270 and a left-pointing head at 90.
        const int ca = c1 < c2 ? c1 : c2, cb = c1 < c2 ? c2 : c1;
        const int xa = grid_x(ca, ox, cell) + w, xb = grid_x(cb, ox, cell) + w;
        draw_frame_outside(xa, grid_y(r1, oy, cell) + w, xb - xa, 0, 3);
    } else {
        const int ra = r1 < r2 ? r1 : r2, rb = r1 < r2 ? r2 : r1;
        const int ya = grid_y(ra, oy, cell) + w, yb = grid_y(rb, oy, cell) + w;
        draw_frame_outside(grid_x(c1, ox, cell) + w, ya, 0, yb - ya, 3);
    }
    set_color(255, 255, 255);
    int k;
    if (r1 == r2) k = c1 < c2 ? 2 : 4;
    else k = r1 < r2 ? 3 : 1;
    draw_picture(arrow_heads_b[k], float(grid_x(c2, ox, cell) + w), float(grid_y(r2, oy, cell) + w));
}

void draw_move_arrow(int ox, int oy, int cell, int r1, int c1, int r2, int c2) {
    if (!arrows_loaded) load_arrows();
    const int dr = r2 - r1, dc = c2 - c1;
    const int w = cell / 2;
    if (dr == 0 || dc == 0) {
        draw_straight_arrow(ox, oy, cell, r1, c1, r2, c2);
        return;
    }
    // Neither straight nor diagonal, such as a knight's move: a plain thick line without a head.
    if (std::abs(dr) != std::abs(dc)) {
        set_color(255, 0, 0);
        draw_thick_line(grid_x(c1, ox, cell) + w, grid_y(r1, oy, cell) + w, grid_x(c2, ox, cell) + w,
                        grid_y(r2, oy, cell) + w, 6, 1);
        set_color(255, 255, 255);
        return;
    }
    int m, sx, sy, u;
    picture* piece;
    // Shafts are laid from left to right, so a move to the left starts from its target square.
    // Moves 1 and 2 share the rising piece, 3 and 4 the falling one. For the falling pair sy is
    // one cell lower, which cancels the cell taken off in py below.
    if (dc > 0 && dr < 0) {
        m = 1, sx = grid_x(c1, ox, cell), sy = grid_y(r1, oy, cell), u = -cell, piece = arrow_up_img;
    } else if (dc < 0 && dr > 0) {
        m = 2, sx = grid_x(c2, ox, cell), sy = grid_y(r2, oy, cell), u = -cell, piece = arrow_up_img;
    } else if (dc < 0 && dr < 0) {
        m = 3, sx = grid_x(c2, ox, cell), sy = grid_y(r2, oy, cell) + cell, u = cell, piece = arrow_down_img;
    } else {
        m = 4, sx = grid_x(c1, ox, cell), sy = grid_y(r1, oy, cell) + cell, u = cell, piece = arrow_down_img;
    }
    const int old_blend = get_blend();
    set_blend(BLEND_ALPHA);
    int px = sx - 2 + w, py = sy - cell + 2 + w;
    // A move over n columns takes n pieces. From row 4, column 1 to row 2, column 3 with cells of
    // 60 and the origin at 0, they go to (28, 152) and (88, 92), leaving px at 148 and py at 32.
    for (int i = 1; i <= std::abs(dc); i++) {
        draw_picture(piece, float(px), float(py));
        px += cell;
        py += u;
    }
    int hx, hy;
    // Moves 1 and 4 end at the right, where the loop left px and py; taking u off undoes its last
    // vertical step. In the example above the head goes to (150, 94), by the target's centre at
    // (150, 90). Moves 2 and 3 end at the left, so their head is worked out from the starting
    // corner.
    if (m == 1 || m == 4) {
        hx = px + 2;
        hy = py - u + 2;
    } else {
        hx = sx + 2 + w;
        hy = sy - u + 2 - w;
    }
    if (m == 3 || m == 4) hy += cell;
    if (m == 3) hy += 4;
    draw_picture(arrow_heads_a[m], float(hx), float(hy));
    set_blend(old_blend);
}

void dice_reset_state() {
    for (auto& d : dice) d = dice_type{};
    // The zero count and the null face below together make the next add_dice load the faces again.
    dice_count = 0;
    for (auto& p : dice_faces) p = nullptr;
    for (auto& p : score_imgs) p = nullptr;
    for (auto& p : arrow_heads_a) p = nullptr;
    for (auto& p : arrow_heads_b) p = nullptr;
    arrow_up_img = arrow_down_img = nullptr;
    arrows_loaded = 0;
}
