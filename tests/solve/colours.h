// The colours puzzle's answer, shared with its own tests.
#pragma once

// The colour strip j (1..18) shows in the solution: three strips of 6, then
// three of 5, down to three of 1.
inline int colours_answer(int j) { return 6 - (j - 1) / 3; }
