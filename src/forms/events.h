#pragma once

// What the runtime needs of a program to deliver its controls' events.

#include "objects.h"

#include <functional>
#include <string_view>

namespace forms {

// A control's Click procedure; it runs with the window as its object.
using Click = std::function<void(Form&)>;

// The procedure bound to the Click of the named control; empty for one that handles none.
using ClickBinder = std::function<Click(std::string_view control)>;

}  // namespace forms
