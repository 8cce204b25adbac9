// Temporary stand-ins for functions and globals of other modules that the
// walk and the title use; the real definitions override them.
#include "world/walk_extern.h"

#define WEAK __attribute__((weak))

WEAK int code_is_nearly_solved() { return 0; }
WEAK int hexagon2_drag_piece = 0;
WEAK int oct_drag_piece = 0;
