/*
 * Command-line entry point that writes the hand cursor file.
 */
#include "generator_main.h"
#include "hand_cursor.h"

int main(int argc, char** argv) { return icons::runGenerator(argc, argv, icons::handCursorFile); }
