// Solving the colours puzzle through the player's input: a click beside
// the strips stills their twinkle, then each strip is clicked down to its
// colour of the answer.
#include "colours.h"

#include <gtest/gtest.h>

#include "clicks.h"
#include "harness.h"
#include "puzzles/colours.h"
#include "puzzles/puzzle_frame.h"
#include "shell/flags.h"
#include "solve.h"

namespace {

void click_strip(int j, int times) {
    int x = colours_x0 + (colours_bounds[j] + colours_bounds[j + 1]) / 2, y = colours_y0 + colours_strip_h / 2;
    if (!solve_clear_of_icon(x, y)) ADD_FAILURE() << "strip " << j << " lies under the icon";
    for (int i = 0; i < times; i++) harness_click(x, y);
}

}  // namespace

void solve_colours() {
    if (!colours_bgd_img) harness_pass();   // loaded and dealt on the first pass
    if (!colours_input_on) return;          // solved: the strips take no clicks
    if (colours_twinkle) {
        harness_click(500, 600);   // below the strips: it stills them and changes none
        harness_settle();
    }
    // Each click steps a strip one colour down, 1 wrapping to 6.
    int clicks = 0;
    for (int j = 1; j <= colours_strip_count; j++) {
        int n = (colours_strips[j] - colours_answer(j) + colours_colour_count) % colours_colour_count;
        click_strip(j, n);
        clicks += n;
    }
    // Already in order without counting: once round one strip is the solving click.
    if (clicks == 0) click_strip(1, colours_colour_count);
    harness_settle();
    if (!puzzle_is_solved("colours") || colours_input_on)
        ADD_FAILURE() << "the strips were clicked into order but the puzzle is not solved";
}
