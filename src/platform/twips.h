#pragma once
// Positions and sizes given in twips (1/1440 inch); 15 twips per pixel at 96 dpi.
namespace ab {
inline constexpr int twipsPerPixel = 15;
inline constexpr int naarPixels(int twips) { return twips / twipsPerPixel; }
inline constexpr int naarTwips(int pixels) { return pixels * twipsPerPixel; }
} // namespace ab
