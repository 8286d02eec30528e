/*
 * Command-line entry point that writes the window icon file.
 */
#include "generator_main.h"
#include "window_icon.h"

int main(int argc, char** argv) { return icons::runGenerator(argc, argv, icons::windowIconFile); }
