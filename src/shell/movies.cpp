#include "shell/movies.h"

void movie_frame(const std::string& name) {}
void chess_movie_frame() {}
