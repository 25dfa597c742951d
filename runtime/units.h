#pragma once
// Twips and points become logical pixels in one place: 15 twips and 0.75 points to a pixel at
// 96 dots per inch. Qt's device pixel ratio then takes care of denser screens.
#include <QRect>
#include <cmath>

namespace runtime {

inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

inline QRect twipsToPixels(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// 9.75 and 13.5 points land on whole pixels (13 and 18), the sizes the layouts were drawn with.
inline int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

} // namespace runtime
