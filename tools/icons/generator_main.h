#pragma once

#include "bytes.h"

namespace icons {

// The whole of a generator's main: writes make() to the path given as the one argument.
int runGenerator(int argc, char** argv, Bytes (*make)());

}  // namespace icons
