#include "runtime/fonts.h"

#include "runtime/units.h"

#include <QStringList>

namespace runtime {

void installFaceSubstitutions()
{
    // Liberation Sans and Mono keep the metrics the captions were wrapped with; Andika stands in
    // for Comic Sans MS because Comic Neue has no Cyrillic. DejaVu is the last resort.
    QFont::insertSubstitutions("MS Sans Serif", QStringList() << "Liberation Sans" << "DejaVu Sans");
    QFont::insertSubstitutions("Courier New", QStringList() << "Liberation Mono" << "DejaVu Sans Mono");
    QFont::insertSubstitutions("Comic Sans MS", QStringList() << "Andika" << "DejaVu Sans");
}

QFont toQFont(const Font &font)
{
    QFont result(QString::fromUtf8(font.face));
    result.setPixelSize(pointsToPixels(font.points));
    result.setBold(font.style & Bold);
    result.setItalic(font.style & Italic);
    return result;
}

} // namespace runtime
