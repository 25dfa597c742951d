#pragma once
// Reading screenshots in the layout's own unit: 15 twips to a pixel, pages at the screen's top left.
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

namespace e2e {

inline constexpr int twipsPerPixel = 15;
inline constexpr QSize screenSize{1280, 1024};

struct TwipsRect {
    int left, top, width, height;

    QRect pixels() const
    {
        return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
    }
    // The pixels well inside, clear of borders and of rounding at the edges.
    QRect inside(int margin) const { return pixels().adjusted(margin, margin, -margin, -margin); }
};

using ColourTest = std::function<bool(QRgb)>;

inline QColor pixelAt(const QImage &shot, int xTwips, int yTwips)
{
    return shot.pixelColor(xTwips / twipsPerPixel, yTwips / twipsPerPixel);
}

inline bool near(QRgb pixel, QColor colour, int tolerance = 3)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

inline const QColor peach{255, 224, 192};

inline bool isPeach(QRgb pixel) { return near(pixel, peach); }
inline bool isWhite(QRgb pixel) { return near(pixel, Qt::white, 2); }
// Text ink, grey or black; box frames and the pictures' pastel colours stay above it.
inline bool isInk(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128; }
// Black chalk on the green board, which never gets that dark.
inline bool isBoardInk(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 60; }
inline bool isDarkRed(QRgb pixel) { return qRed(pixel) >= 140 && qGreen(pixel) < 70 && qBlue(pixel) < 70; }
inline bool isStrongYellow(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 150; }
inline bool isBoardGreen(QRgb pixel) { return qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40; }
// The plain window background of a page without a colour of its own.
inline bool isPlainGrey(QRgb pixel)
{
    return qRed(pixel) >= 200 && std::abs(qRed(pixel) - qGreen(pixel)) <= 3 &&
           std::abs(qGreen(pixel) - qBlue(pixel)) <= 3;
}

inline int countPixels(const QImage &shot, QRect area, const ColourTest &test)
{
    area = area.intersected(shot.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(shot.pixel(x, y)) ? 1 : 0;
    return count;
}

inline bool allPixels(const QImage &shot, QRect area, const ColourTest &test)
{
    area = area.intersected(shot.rect());
    return !area.isEmpty() && countPixels(shot, area, test) == area.width() * area.height();
}

// The runs of neighbouring pixel columns that hold ink: one per glyph in a line of digits.
// A text cursor makes a run one column wide, so glyphRuns() leaves those out.
inline QList<QRect> inkRuns(const QImage &shot, QRect area, const ColourTest &ink = isInk)
{
    area = area.intersected(shot.rect());
    QList<QRect> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        int top = -1, bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (ink(shot.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top < 0)
            continue;
        const QRect column(x, top, 1, bottom - top + 1);
        if (!runs.isEmpty() && runs.last().right() == x - 1)
            runs.last() |= column;
        else
            runs.append(column);
    }
    return runs;
}

inline QList<QRect> glyphRuns(const QImage &shot, QRect area, const ColourTest &ink = isInk)
{
    QList<QRect> runs = inkRuns(shot, area, ink);
    runs.removeIf([](const QRect &run) { return run.width() < 2; });
    return runs;
}

// The ink of one glyph as a black and white picture, to compare glyphs drawn at different places.
inline QImage inkMask(const QImage &shot, QRect glyph, const ColourTest &ink = isInk)
{
    QImage mask(glyph.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            mask.setPixelColor(x, y, ink(shot.pixel(glyph.left() + x, glyph.top() + y)) ? Qt::black : Qt::white);
    return mask;
}

} // namespace e2e

// For gtest's messages; QRect lives in the global namespace, so its printer must too.
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}
