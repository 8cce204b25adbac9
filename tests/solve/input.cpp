// Input shared by the solvers.
#include "clicks.h"
#include "harness.h"
#include "solve.h"

void click_in_box(int x1, int y1, int x2, int y2, int button) {
    int x, y;
    solve_point_in(x1, y1, x2, y2, x, y);
    harness_click(x, y, button);
}
