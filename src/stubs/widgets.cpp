// Temporary stand-ins for functions other areas will provide; the real
// definitions replace these weak ones at link time.
#include <string>

#include "shell/helpers.h"

__attribute__((weak)) picture* swap_picture_img = nullptr;
__attribute__((weak)) picture* swap_tiles_img = nullptr;
__attribute__((weak)) void swap_layout() {}
__attribute__((weak)) void swap_new_picture() {}
