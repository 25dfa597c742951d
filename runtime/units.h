#pragma once
// Twips and points become logical pixels in one place: 15 twips and 0.75 points to a pixel at
// 96 dots per inch, times the page's scale where the screen is smaller than the page's layout.
// Qt's device pixel ratio then takes care of denser screens.
#include "runtime/layout.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace runtime {

inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

inline int twipsToPixels(int twips, double scale)
{
    return static_cast<int>(std::lround(twips * scale / twipsPerPixel));
}

inline QRect twipsToPixels(int left, int top, int width, int height, double scale = 1.0)
{
    return {twipsToPixels(left, scale), twipsToPixels(top, scale), twipsToPixels(width, scale),
            twipsToPixels(height, scale)};
}

// 9.75 and 13.5 points land on whole pixels (13 and 18), the sizes the layouts were drawn with.
inline int pointsToPixels(double points, double scale = 1.0)
{
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale)));
}

// The one factor, across and down alike, that the page is shown at: 1 where the primary screen's
// available area holds the page's controls, less where it does not, so that all of them are on it.
double pageScale(const PageRecord &page);
// The same for an available area of that size.
double pageScale(const PageRecord &page, QSize available);

} // namespace runtime
