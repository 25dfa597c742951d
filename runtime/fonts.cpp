#include "runtime/fonts.h"

#include "runtime/units.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace runtime {

void installFaceSubstitutions()
{
    // Liberation Sans and Mono keep the metrics the captions were wrapped with; Andika stands in
    // for Comic Sans MS because Comic Neue has no Cyrillic. DejaVu is the last resort.
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Comic Sans MS", QStringList{"Andika", "DejaVu Sans"});
}

QFont toQFont(const Font &font, double scale)
{
    QFont result(QString::fromUtf8(font.face));
    result.setPixelSize(pointsToPixels(font.points, scale));
    result.setBold(font.style & Bold);
    result.setItalic(font.style & Italic);
    return result;
}

void prepareText(const PageRecord &page)
{
    QImage scratch(64, 64, QImage::Format_RGB32);
    QPainter painter(&scratch);
    const double scale = pageScale(page);
    for (const ControlRecord &control : page.controls) {
        if (control.kind == ControlKind::Image)
            continue;
        painter.setFont(control.font.face ? toQFont(control.font, scale) : QApplication::font());
        const bool caption = control.kind == ControlKind::Label && control.content;
        painter.drawText(0, 32, QString::fromUtf8(caption ? control.content : "0123456789+-.,"));
    }
}

} // namespace runtime
