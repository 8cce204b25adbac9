// The queens puzzle's answers, shared with its own tests.
#pragma once

// The four ways six queens stand on the board without attacking each other:
// the column of the queen in rows 1..6.
extern const int queens_solutions[4][6];
