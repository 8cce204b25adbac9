#include "world/puzzle_book.h"

void puzzle_book_frame() {}
