/*
 * Plays a sowing game with 48 balls on fourteen dishes: 0 and 7 are the stores of the Wizard and
 * the player, 1..6 the Wizard's row and 8..13 the player's. Each ball holds its own dish, and
 * counts are derived from the balls at rest. A move starts in mancala_start_sowing, is flown by
 * mancala_animate and ends in mancala_land_ball, which may start a capture, passes the turn and
 * calls the Wizard. He tries his moves on copied counts, so the balls stay untouched until he has
 * chosen.
 */
#include "games/mancala.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "games/game_frame.h"
#include "shell/buttons.h"
#include "shell/dice.h"
#include "shell/helpers.h"
#include "shell/text.h"

int mancala_x0 = 98, mancala_y0 = 342, mancala_dish_dx = 119, mancala_row_dy = 111, mancala_lift = 140;
// The height between the two flying lanes. The upper lies 140 above the row at 231, the lower 140
// below the row at 453, so 593 - 91 = 502. It is not computed from the variables above: a change
// to the row distance or the lift must be made here and in mancala_reset_state too.
int mancala_cross = 2 * (111 + 140);
int mancala_hop_ticks = 40, mancala_tick_ms = 2;
mancala_type mancala_balls[mancala_balls_count + 1];
int mancala_dish_x[14], mancala_dish_y[14];
picture* mancala_bgd_img = nullptr;
picture* mancala_top_img = nullptr;
picture* mancala_ball_img = nullptr;
picture* mancala_shadow_img = nullptr;
picture* mancala_dish_img = nullptr;
picture* mancala_dish2_img = nullptr;
picture* mancala_dishw_img = nullptr;
// 0 no round in play, 1 the player's move, 2 the Wizard's. The flight code reads the mover from
// here, so it must not change before the last ball has come to rest.
int mancala_state = 0;
int mancala_last_dish = 1;
int mancala_wizard_dish = 0;
int mancala_capture_dish = 0;
int mancala_capture_ticks = 0;
int mancala_last_ms = 0;
int mancala_reward_started = 0;

// Where the n-th ball resting in a dish lies, from the dish's centre; balls
// 22..42 reuse the slots a layer up, 43..48 two layers up.
static const int mancala_slot_table[22][2] = {
    {0, 0},
    {0, 0},    {31, 0},   {15, 26},   {-15, 26},  {-31, 0},  {-15, -26}, {15, -26},
    {0, 51},   {0, -51},  {30, 52},   {-30, 52},  {-30, -52}, {30, -52}, {15, 77},
    {-15, 77}, {-15, -77}, {15, -77}, {44, 25},   {-44, 25}, {-44, -25}, {44, -25},
};

// Balls travel towards lower dish numbers: right along the bottom row, left along the top one.
static int prev_dish(int d) { return d == 0 ? 13 : d - 1; }

// The dishes where a mover's flying balls turn from one lane to the other.
static int mancala_turn_dish(int d) {
    // Each side crosses at its own store and at the last dish before the other's store, which its
    // balls pass over.
    if (mancala_state == 1) return d == 7 || d == 1;
    return d == 0 || d == 8;
}

void mancala_load() {
    load_rainbow(22);
    mancala_bgd_img = load_picture("images/mancala/bgd.png");
    mancala_top_img = load_picture("images/mancala/top.png", PIC_MASKED | PIC_FILTERED);
    mancala_ball_img = load_picture("images/mancala/ball.png", PIC_MASKED | PIC_FILTERED);
    mancala_shadow_img = load_picture("images/mancala/shadow.png", PIC_MASKED | PIC_FILTERED);
    mancala_dish_img = load_picture("images/mancala/dish.png", PIC_MASKED | PIC_FILTERED);
    mancala_dish2_img = load_picture("images/mancala/dish2.png", PIC_MASKED | PIC_FILTERED);
    mancala_dishw_img = load_picture("images/mancala/dishw.png", PIC_MASKED | PIC_FILTERED);
    for (picture* p : {mancala_ball_img, mancala_shadow_img, mancala_dish_img, mancala_dish2_img, mancala_dishw_img})
        mid_handle(p);
    for (int i = 1; i <= mancala_balls_count; i++) {
        mancala_balls[i] = mancala_type{};
        int k = rand_int(1, 22);
        mancala_balls[i].r = palette_r[k];
        mancala_balls[i].g = palette_g[k];
        mancala_balls[i].b = palette_b[k];
    }
    for (int k = 0; k <= 7; k++) {
        mancala_dish_x[k] = mancala_x0 + mancala_dish_dx * k;
        mancala_dish_y[k] = mancala_y0;
    }
    // Dish 14 - k lies straight below dish k, so two facing dishes add up to 14: 1 and 13, 6 and
    // 8. The capture and the lane changes rely on it.
    for (int k = 1; k <= 6; k++) {
        mancala_dish_x[14 - k] = mancala_x0 + mancala_dish_dx * k;
        mancala_dish_y[k] = mancala_y0 - mancala_row_dy;
        mancala_dish_y[14 - k] = mancala_y0 + mancala_row_dy;
    }
    add_button("mancala", "New round", "", 512, 705, 1, 1);
}

void mancala_reset() {
    game_new_round("mancala", mancala_reward_started);
    int ball = 1;
    for (int first : {1, 8}) {
        int b = 5, sum = 0;
        for (int k = 0; k < 6; k++) {
            int d = first + k, n;
            // The first five dishes get 3 to 5 balls, the fifth at most 4 when the sum is already
            // above 18, and the sixth the rest of 24. The five add up to between 15 and 24, so the
            // sixth gets 9 to 0: 5, 5, 5, 5, 4 leaves it empty.
            if (k < 5) {
                if (sum > 18) b--;
                n = rand_int(3, b);
                sum += n;
            } else {
                n = 24 - sum;
            }
            // counted here: the old round's balls are not all dealt again yet
            for (int slot = 1; slot <= n; slot++, ball++) {
                mancala_type& m = mancala_balls[ball];
                m.dish = d;
                m.x = float(mancala_dish_x[d] + mancala_slot_table[slot][0]);
                m.y = float(mancala_dish_y[d] + mancala_slot_table[slot][1]);
                m.z = 0;
                m.steps = 0;
            }
        }
    }
    mancala_state = 1;
    // A new round may be asked for while balls are in the air, and without this they would fly on
    // from their new places.
    mancala_stop_motion();
}

void mancala_stop_motion() {
    for (int i = 1; i <= mancala_balls_count; i++) {
        mancala_balls[i].moving = 0;
        mancala_balls[i].dest = 0;
    }
    // 1 is no store, so neither the store highlight nor the text about another go appears.
    mancala_last_dish = 1;
    mancala_capture_ticks = 0;
    mancala_capture_dish = 0;
    mancala_wizard_dish = 0;
}

// A flying ball keeps a dish number, that of the dish it left or last passed, but is not counted.
// A dish therefore counts as empty as soon as its balls are launched.
int mancala_dish_count(int d) {
    int n = 0;
    for (int i = 1; i <= mancala_balls_count; i++)
        n += mancala_balls[i].dish == d && mancala_balls[i].moving == 0;
    return n;
}

int mancala_balls_moving() {
    for (int i = 1; i <= mancala_balls_count; i++)
        if (mancala_balls[i].moving) return 1;
    return 0;
}

int mancala_side_empty(int side) {
    int first = side == 1 ? 8 : 1;
    for (int d = first; d < first + 6; d++)
        if (mancala_dish_count(d)) return 0;
    return 1;
}

int mancala_game_over() {
    // More than 24 of the 48 cannot be overtaken. One empty row does not end the round; the other
    // side moves on.
    return mancala_dish_count(0) > 24 || mancala_dish_count(7) > 24 || (mancala_side_empty(1) && mancala_side_empty(2));
}

// ---------------------------------------------------------------- the Wizard

int mancala_last_landing(int a, int k, int mover) {
    // Destinations in sowing order, which is the balls' index order.
    std::vector<int> bound(static_cast<size_t>(k), 0);
    int n = a;
    for (int i = 0; i < k; i++) {
        n = prev_dish(n);
        if (mover == 1 && n == 0) n = 13;
        if (mover == 2 && n == 7) n = 6;
        bound[size_t(i)] = n;
    }
    // The group moves as one; at the end of each hop the first ball bound
    // for the dish under it comes to rest there.
    std::vector<char> landed(size_t(k), 0);
    // Example for the Wizard: 14 balls from dish 1 give the first and the fourteenth ball the
    // destination 0. One lands on arrival, the other right after the crossing there, and the
    // remaining twelve land on the way round to dish 1. The answer is 1, not the 0 where sowing by
    // hand would end.
    int left = k, last = a, d = a;
    auto land_one = [&](int at) {
        for (int i = 0; i < k; i++)
            if (!landed[size_t(i)] && bound[size_t(i)] == at) {
                landed[size_t(i)] = 1;
                left--;
                last = at;
                return;
            }
    };
    while (left > 0) {
        d = prev_dish(d);
        land_one(d);
        int turn = mover == 1 ? (d == 7 || d == 1) : (d == 0 || d == 8);
        if (turn && left > 0) {
            if (mover == 1 && d == 1) d = 13;
            if (mover == 2 && d == 8) d = 6;
            land_one(d);
        }
    }
    return last;
}

// With 14 balls or more from the dish beside its store the sowing drops two
// balls in the store; the last ball to come to rest, as the flight shows it,
// decides the extra move and the capture, here as on the board.
int mancala_simulate_sow(int counts[14], int d) {
    int k = counts[d];
    if (k <= 0) return 0;
    counts[d] = 0;
    int a = d;
    for (int i = 0; i < k; i++) {
        d = prev_dish(d);
        if (d == 7) d = 6;
        counts[d]++;
    }
    // The order of landing does not alter the counts, only which dish comes last, so just this
    // step needs the flight.
    d = mancala_last_landing(a, k, 2);
    if (d == 0) return 1;
    if (d >= 7) return 0;
    // A count of 1 means that the last ball fell into an empty dish. It goes to the store together
    // with the balls facing it.
    if (counts[d] == 1 && counts[14 - d] > 0) {
        counts[0] += counts[d] + counts[14 - d];
        counts[d] = counts[14 - d] = 0;
    }
    return 0;
}

// Scores each dish by the Wizard's store after the move, plus 5 for an extra go. With 10 in the
// store, a move that ends there scores 11 + 5 = 16 and beats a capture of five, which scores 15. A
// later dish with an equal score replaces the choice one time in three. The answer is 0 only when
// his row is empty.
int mancala_wizard_choice(const int counts[14]) {
    int best = -1000, choice = 0;
    for (int i = 1; i <= 6; i++) {
        if (counts[i] <= 0) continue;
        int copy[14];
        for (int d = 0; d < 14; d++) copy[d] = counts[d];
        int extra = mancala_simulate_sow(copy, i);
        int score = copy[0] + 5 * extra;
        if (score == best && rand_int(1, 3) == 1) choice = i;
        if (score > best) {
            choice = i;
            best = score;
        }
    }
    return choice;
}

// Called from mancala_land_ball, in the middle of a pass, so it draws and flips by itself to show
// the finished move during the pause. Only then are the marks of that move cleared.
void mancala_wizard_move() {
    mancala_draw();
    flip(1);
    delay(1000);
    mancala_stop_motion();
    int counts[14];
    for (int d = 0; d < 14; d++) counts[d] = mancala_dish_count(d);
    int choice = mancala_wizard_choice(counts);
    mancala_wizard_dish = choice;
    if (choice) mancala_start_sowing(choice);
}

// ---------------------------------------------------------------- sowing and flight

void mancala_start_sowing(int a) {
    // Deals destinations in index order, skipping the other side's store. Three balls from dish 9
    // are bound for 8, 7 and 6; three from the Wizard's dish 2 for 1, 0 and 13. All leave together
    // and drop out one by one.
    int n = a;
    for (int i = 1; i <= mancala_balls_count; i++) {
        mancala_type& m = mancala_balls[i];
        if (m.dish != a || m.moving) continue;
        n = prev_dish(n);
        if (mancala_state == 1 && n == 0) n = 13;
        if (mancala_state == 2 && n == 7) n = 6;
        m.dest = n;
        mancala_launch_ball(i);
    }
}

// Lifts the ball out of its row into the outer lane and sets its speed: 119 / 40 sideways a tick,
// so one hop is one dish. dy gets the sign opposite to the first crossing, because mancala_animate
// turns it round before each one.
void mancala_launch_ball(int ball) {
    mancala_type& m = mancala_balls[ball];
    m.dx = float(mancala_dish_dx) / float(mancala_hop_ticks);
    m.dy = float(mancala_cross) / float(mancala_hop_ticks);
    if (m.dish < 7) {
        m.dx = -m.dx;
        m.dy = -m.dy;
        m.y -= float(mancala_lift);
    } else {
        m.y += float(mancala_lift);
    }
    m.steps = 0;
    m.moving = 1;
}

// Takes the upper dish of the pair, 1..6, for either mover. Both dishes stand in one column, so
// all balls need the same time to the store: from dish 4 to store 7 it is 3 hops, 120 ticks.
void mancala_start_capture(int a) {
    mancala_capture_dish = a;
    int e = mancala_state == 2 ? 0 : 7;
    mancala_capture_ticks = std::abs(e - a) * mancala_hop_ticks;
    float dx = float(mancala_dish_dx) / float(mancala_hop_ticks);
    if (mancala_state == 2) dx = -dx;
    for (int i = 1; i <= mancala_balls_count; i++) {
        mancala_type& m = mancala_balls[i];
        if (m.moving || (m.dish != a && m.dish != 14 - a)) continue;
        m.moving = 3;
        m.dest = e;
        m.steps = 0;
        m.dx = dx;
        m.y += m.dish == a ? -float(mancala_lift) : float(mancala_lift);
    }
}

// Moves everything by one tick. moving is 1 along a lane, 2 while crossing between lanes and 3 in
// a capture. A sown ball may land at the end of a hop or of a crossing; if another has landed in
// the same tick it flies on, and meets its dish again after a crossing there or a full round.
void mancala_animate() {
    int landed = 0, arrived = 0;
    for (int i = 1; i <= mancala_balls_count; i++) {
        mancala_type& m = mancala_balls[i];
        if (m.moving == 1 || m.moving == 2) {
            if (m.moving == 1) m.x += m.dx;
            else m.y += m.dy;
            if (++m.steps < mancala_hop_ticks) continue;
            m.steps = 0;
            int crossed = m.moving == 2;
            if (crossed) {
                m.moving = 1;
                m.dx = -m.dx;
                // The other side's store is left out here: 13 stands below 1 and 6 above 8, so
                // only the number changes and the ball is already in the right column.
                if (mancala_state == 1 && m.dish == 1) m.dish = 13;
                if (mancala_state == 2 && m.dish == 8) m.dish = 6;
            } else {
                m.dish = prev_dish(m.dish);
            }
            // A ball comes to rest only at the end of a hop, one a tick.
            if (m.dish == m.dest && !landed) {
                landed = 1;
                m.dish = 14;   // not counted while it is placed
                m.moving = 0;
                mancala_land_ball(i, m.dest);
            } else if (!crossed && mancala_turn_dish(m.dish)) {
                m.dy = -m.dy;
                m.moving = 2;
            }
        } else if (m.moving == 3) {
            m.x += m.dx;
            if (++m.steps == mancala_capture_ticks) arrived = 1;
        }
    }
    // The first captured ball to finish its ticks brings down the whole group; mancala_land_ball
    // then sets each one exactly on its slot.
    if (arrived) {
        // one by one, so that only the last one sees the move complete
        for (int i = 1; i <= mancala_balls_count; i++) {
            if (mancala_balls[i].moving != 3) continue;
            mancala_balls[i].moving = 0;
            mancala_land_ball(i, mancala_balls[i].dest);
        }
        mancala_capture_ticks = 0;
    }
}

// Puts a ball to rest in the next free slot. When it was the last one moving, it also starts a
// capture or ends the move. The caller must have set moving to 0, or the move would never count as
// complete.
void mancala_land_ball(int ball, int d) {
    mancala_type& m = mancala_balls[ball];
    // The ball itself is not counted yet, hence the + 1. The 22nd ball takes slot 1 of layer 1,
    // the 43rd slot 1 of layer 2.
    int n = mancala_dish_count(d) + 1, layer = 0;
    if (n > 42) {
        layer = 2;
        n -= 42;
    } else if (n > 21) {
        layer = 1;
        n -= 21;
    }
    m.x = float(mancala_dish_x[d] + mancala_slot_table[n][0]);
    m.y = float(mancala_dish_y[d] + mancala_slot_table[n][1]);
    m.dish = d;
    m.z = layer;
    m.dest = 0;
    if (!mancala_balls_moving()) {
        // During a capture the ticks are not 0 and the dish where the sowing ended is kept.
        // Otherwise captured balls reaching the store would earn another go.
        if (mancala_capture_ticks == 0) mancala_last_dish = d;
        if (mancala_dish_count(d) == 1 && mancala_dish_count(14 - d) > 0) {
            if (mancala_state == 1 && d >= 8 && d <= 13) mancala_start_capture(14 - d);
            else if (mancala_state == 2 && d >= 1 && d <= 6) mancala_start_capture(d);
        }
    }
    if (mancala_balls_moving()) return;
    // The move is complete.
    int again = (mancala_state == 1 && mancala_last_dish == 7) || (mancala_state == 2 && mancala_last_dish == 0);
    if (!again) mancala_state = 3 - mancala_state;
    // The turn has already been passed, and mancala_frame settles the result from the stores.
    if (mancala_game_over()) return;
    if (mancala_state == 1 && mancala_side_empty(1)) mancala_state = 2;
    // If the Wizard's row is empty nothing starts here, and mancala_frame gives the turn back to
    // the player.
    if (mancala_state == 2 && !mancala_side_empty(2) && !mancala_game_over()) mancala_wizard_move();
}

// ---------------------------------------------------------------- the screen

int mancala_click() {
    for (int d = 8; d <= 13; d++) {
        if (!mouse_over_image(mancala_dish_img, float(mancala_dish_x[d]), float(mancala_dish_y[d]), 0)) continue;
        if (mancala_dish_count(d) == 0) return 0;
        // Clears the highlights and texts left by the previous move before the new one starts.
        mancala_stop_motion();
        mancala_start_sowing(d);
        return 1;
    }
    return 0;
}

const char* mancala_status_text() {
    if (mancala_state == 1) {
        int moving = mancala_balls_moving();
        // The capture dish stays set after the balls have landed, so the text also needs something
        // in motion.
        if (moving && mancala_capture_dish > 0) return "Well done! Extra goodies for you!";
        if (moving) return "Making your move";
        if (mancala_last_dish == 7) return "You have scored another go by ending in your target dish";
        if (mancala_side_empty(2)) return "The Wizard has no possible move - your move";
        return "Click on one of the bottom six dishes";
    }
    if (mancala_state == 2) {
        if (mancala_side_empty(1)) return "You have no possible move - the Wizard moves on!";
        return "Please wait while the Wizard has his turn";
    }
    return "Game Over";
}

void mancala_draw_status() {
    set_font(font_text);
    set_color(255, 255, 128);
    draw_text_box({mancala_status_text()}, 170, 695, 290, 0, 0, 100);
    set_color(255, 255, 255);
}

static void mancala_draw_ball(const mancala_type& m) {
    int count = m.dish >= 0 && m.dish <= 13 ? mancala_dish_count(m.dish) : 0;
    float s = 0;
    // Centres small groups, whose slots lean to the right. Two balls lie at 0 and 31 and move by
    // -16; four span -15 to 31 and move by -8, giving -23 to 23. From five on the slots are
    // balanced.
    if (m.y > 136 && m.y < 546) {
        if (count == 2 || count == 3) s = -16;
        else if (count == 4) s = -8;
    }
    set_color(m.r, m.g, m.b);
    draw_picture(mancala_shadow_img, m.x + s + 3, m.y + 3);
    draw_picture(mancala_ball_img, m.x + s, m.y);
}

void mancala_draw() {
    int blend = get_blend();
    set_blend(BLEND_ALPHA);
    set_color(255, 255, 255);
    set_alpha(1);
    draw_picture(mancala_bgd_img, 0, 0);
    set_alpha(mancala_state == 1 ? 0.3f : 1.0f);
    draw_picture(wizard_img, 60, 100);
    set_alpha(mancala_state == 2 ? 0.3f : 1.0f);
    draw_picture(player_icon.img100, 973, 603);
    if (mancala_last_dish == 0 || mancala_last_dish == 7) {
        set_color(255, 180, 0);
        set_alpha(0.8f);
        draw_picture(mancala_dish2_img, float(mancala_dish_x[mancala_last_dish]), float(mancala_dish_y[mancala_last_dish]));
    }
    int a = mancala_capture_dish;
    if (a > 0 && a < 14) {
        set_color(0, 255, 0);
        set_alpha(0.5f);
        draw_picture(mancala_dish_img, float(mancala_dish_x[a]), float(mancala_dish_y[a]));
        draw_picture(mancala_dish_img, float(mancala_dish_x[14 - a]), float(mancala_dish_y[14 - a]));
    }
    set_color(255, 255, 255);
    set_alpha(1);
    // Resting balls come first, then the top picture, then the moving balls above it. Within a
    // pass the layers go upwards, so stacked balls cover those beneath.
    for (int pass = 0; pass < 2; pass++) {
        if (pass == 1) {
            set_color(255, 255, 255);
            draw_picture(mancala_top_img, 10, 36);
        }
        for (int layer = 0; layer <= 2; layer++)
            for (int i = 1; i <= mancala_balls_count; i++) {
                const mancala_type& m = mancala_balls[i];
                if ((m.moving == 0) != (pass == 0) || m.z != layer) continue;
                mancala_draw_ball(m);
            }
    }
    set_color(255, 255, 255);
    if (mancala_wizard_dish > 0 && mancala_wizard_dish < 14) {
        set_alpha(0.6f);
        draw_picture(mancala_dishw_img, float(mancala_dish_x[mancala_wizard_dish]),
                     float(mancala_dish_y[mancala_wizard_dish]));
        set_alpha(1);
    }
    for (int d = 1; d <= 13; d++) {
        if (d == 7) continue;
        if (!mouse_over_image(mancala_dish_img, float(mancala_dish_x[d]), float(mancala_dish_y[d]), 0)) continue;
        int n = mancala_dish_count(d);
        if (n <= 0) continue;
        set_font(font_main);
        int y = d < 7 ? mancala_dish_y[d] - 113 : mancala_dish_y[d] + 107;
        draw_text_at(str(n), float(mancala_dish_x[d] - 2), float(y), 1, 1);
        break;
    }
    set_font(font_big);
    for (int d : {0, 7}) {
        int n = mancala_dish_count(d);
        if (n > 0) draw_text_shadow(str(n), float(mancala_dish_x[d]), float(mancala_dish_y[d] - 2), 1, 1, 1, 1);
    }
    mancala_draw_status();
    set_blend(blend);
    draw_score(512, 680, 1);
    draw_buttons("mancala");
}

void mancala_frame() {
    game_lazy_load("mancala", mancala_bgd_img != nullptr, mancala_load, mancala_reset);
    game_check_mastery(mancala_reward_started, mancala_draw);
    // The Wizard's turn is not reported to the gate, so New round works even then; a click on a
    // dish needs state 1 and no ball in the air.
    if (game_take_click("mancala", 0)) {
        if (clicked_button("mancala") != "") mancala_reset();
        else if (!mancala_balls_moving() && mancala_state == 1) mancala_click();
    }
    int now = millisecs();
    if (game_step_due(now, mancala_last_ms, mancala_tick_ms)) {
        // Takes the present time instead of adding the interval, so a slow pass or the Wizard's
        // pause is not made up by a burst of ticks.
        mancala_last_ms = now;
        mancala_animate();
    }
    if (!mancala_balls_moving()) {
        if (mancala_game_over()) {
            // The state drops to 0 below, so a result is recorded once. Equal stores count as a
            // loss for the player.
            if (mancala_state > 0) {
                if (mancala_dish_count(0) < mancala_dish_count(7)) game_player_won();
                else game_player_lost();
            }
            mancala_state = 0;
        } else {
            // Both rows empty would have ended the round above, so at most one of these two
            // applies.
            if (mancala_side_empty(1)) mancala_state = 2;
            if (mancala_side_empty(2)) mancala_state = 1;
        }
    }
    game_check_leave("mancala");
    mancala_draw();
}

void mancala_reset_state() {
    mancala_x0 = 98;
    mancala_y0 = 342;
    mancala_dish_dx = 119;
    mancala_row_dy = 111;
    mancala_lift = 140;
    mancala_hop_ticks = 40;
    mancala_tick_ms = 2;
    mancala_cross = 2 * (111 + 140);
    for (auto& v : mancala_balls) v = {};
    for (auto& v : mancala_dish_x) v = {};
    for (auto& v : mancala_dish_y) v = {};
    // The missing background makes the next mancala_frame load again, which rebuilds the dish
    // positions and ball colours cleared here.
    mancala_bgd_img = mancala_top_img = mancala_ball_img = mancala_shadow_img = nullptr;
    mancala_dish_img = mancala_dish2_img = mancala_dishw_img = nullptr;
    mancala_state = 0;
    mancala_last_dish = 1;
    mancala_wizard_dish = mancala_capture_dish = mancala_capture_ticks = 0;
    mancala_last_ms = 0;
    mancala_reward_started = 0;
}
