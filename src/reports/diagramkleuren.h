#pragma once
// The colours of the overview's bar diagram, set by the colour scheme: the
// bars blend from the first gradient colour towards the second; the
// diagram's background. Components 0..255; the background as 0xRRGGBB. The
// built-in scheme: black to white on white.
#include <QtGlobal>

namespace ab {

struct DiagramKleuren {
    int gradientR1 = 0, gradientG1 = 0, gradientB1 = 0;
    int gradientR2 = 255, gradientG2 = 255, gradientB2 = 255;
    quint32 achtergrond = 0xFFFFFF;
};

} // namespace ab
