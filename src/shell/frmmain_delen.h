#pragma once
// What the main window's files share: the toolbar's command buttons and
// the images and tooltips they take from a scheme block.
#include "shell/schemamenu.h"

namespace ab::hoofdvenster {

// The toolbar's command buttons and the images of a scheme block they show.
inline constexpr int commandoKnoppen[iconenPerSchema] = {1, 2, 3, 4, 6, 8, 10, 12, 13, 15, 16};
inline constexpr int scheidingKnoppen[] = {5, 7, 9, 11, 14};
// The tooltip texts of the command buttons, in the order the click compares them.
inline constexpr int knopTeksten[iconenPerSchema] = {66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 328};

} // namespace ab::hoofdvenster
