#pragma once

#include "bytes.h"

namespace icons {

// The zones' pointer: a hand pointing up, hot spot on the finger tip.
Bytes handCursorFile();

}  // namespace icons
