#pragma once
// Reads the number the program wrote into a box from a screenshot: each glyph is matched with the
// digits drawn here in the same face, the nearest in shape winning.
#include "screen.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace e2e {

class DigitReader {
public:
    explicit DigitReader(const QFont &font)
    {
        for (int digit = 0; digit < 10; ++digit) {
            QImage canvas(64, 64, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(16, 44, QString::number(digit));
            painter.end();
            const QList<QRect> glyph = glyphRuns(canvas, canvas.rect());
            references_[digit] = glyph.size() == 1 ? shapeOf(canvas, glyph.front()) : Shape{};
        }
    }

    // The digits of the area, read left to right; none when the area holds no glyph or one that
    // is like no digit.
    std::optional<int> read(const QImage &shot, QRect area) const
    {
        const QList<QRect> glyphs = glyphRuns(shot, area);
        if (glyphs.isEmpty())
            return std::nullopt;
        int number = 0;
        for (const QRect &glyph : glyphs) {
            const Shape shape = shapeOf(shot, glyph);
            int best = -1;
            double bestDistance = std::numeric_limits<double>::max();
            for (int digit = 0; digit < 10; ++digit) {
                const double d = distance(shape, references_[digit]);
                if (d < bestDistance)
                    best = digit, bestDistance = d;
            }
            if (bestDistance > maxDistance)
                return std::nullopt;
            number = number * 10 + best;
        }
        return number;
    }

    // The number at the start of a line of text: the glyphs up to the first gap wider than a
    // digit's spacing.
    std::optional<int> readLeading(const QImage &shot, QRect area, int gap = 6) const
    {
        const QList<QRect> glyphs = glyphRuns(shot, area);
        if (glyphs.isEmpty())
            return std::nullopt;
        QRect number = glyphs.front();
        for (qsizetype i = 1; i < glyphs.size() && glyphs[i].left() - glyphs[i - 1].right() <= gap; ++i)
            number |= glyphs[i];
        return read(shot, number.adjusted(-1, -1, 1, 1));
    }

private:
    static constexpr int columns = 8, rows = 12;
    static constexpr double maxDistance = columns * rows / 4.0;

    // How much of each cell of the glyph's box is ink, from 0 to 1.
    struct Shape {
        std::array<double, columns * rows> ink{};
        double aspect = 0;
    };

    static Shape shapeOf(const QImage &image, QRect glyph)
    {
        Shape shape;
        shape.aspect = double(glyph.width()) / glyph.height();
        std::array<int, columns * rows> counts{};
        double darkest = 0;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const double dark = isInk(image.pixel(x, y)) ? 1.0 : 0.0;
                const int cell =
                    (y - glyph.top()) * rows / glyph.height() * columns + (x - glyph.left()) * columns / glyph.width();
                shape.ink[cell] += dark;
                ++counts[cell];
                darkest = std::max(darkest, dark);
            }
        }
        for (std::size_t i = 0; i < shape.ink.size(); ++i)
            shape.ink[i] = counts[i] && darkest > 0 ? shape.ink[i] / counts[i] / darkest : 0;
        return shape;
    }

    // Cell by cell difference in darkness, and a cell for every tenth of difference in proportion.
    static double distance(const Shape &a, const Shape &b)
    {
        double differing = 0;
        for (std::size_t i = 0; i < a.ink.size(); ++i)
            differing += std::abs(a.ink[i] - b.ink[i]);
        return differing + std::abs(a.aspect - b.aspect) * 10;
    }

    std::array<Shape, 10> references_;
};

} // namespace e2e
