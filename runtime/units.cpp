#include "runtime/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace runtime {

double pageScale(const PageRecord &page)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? pageScale(page, screen->availableGeometry().size()) : 1.0;
}

double pageScale(const PageRecord &page, QSize available)
{
    int right = 0, bottom = 0;
    for (const ControlRecord &control : page.controls) {
        right = std::max(right, control.left + control.width);
        bottom = std::max(bottom, control.top + control.height);
    }
    if (right == 0 || bottom == 0)
        return 1.0;
    if (twipsToPixels(right) <= available.width() && twipsToPixels(bottom) <= available.height())
        return 1.0;
    // A pixel short of the screen leaves room for rounding an edge and a size up.
    return std::min((available.width() - 1.0) * twipsPerPixel / right,
                    (available.height() - 1.0) * twipsPerPixel / bottom);
}

} // namespace runtime
