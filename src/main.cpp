/*
 * Hands the command line to game_main and returns its exit status.
 */
#include "shell/state.h"

int main(int argc, char** argv) { return game_main(argc, argv); }
