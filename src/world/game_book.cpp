#include "world/game_book.h"

void game_book_frame() {}
