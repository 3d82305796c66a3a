#pragma once
// The main window's refresh routine (Form1::toon) as the command groups and
// the open and save workflow of the main window get it.
#include "model/wijziging.h"

#include <functional>

namespace ab {

using Vernieuwing = std::function<void(const Wijziging &)>;

// Shows w through toon; without a refresh (a test) nothing happens.
inline void toonWijziging(const Vernieuwing &toon, const Wijziging &w)
{
    if (toon)
        toon(w);
}

} // namespace ab
