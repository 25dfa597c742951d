/*
 * Turns layout records into live Qt widgets. Each constructor first runs place() for what the
 * kinds share, then sets what is particular to its own. Colours go through resolve(), whose empty
 * result leaves the fallback to the caller. A label settles its palette at construction, while a
 * text box keeps its colours to apply them again; an image fetches its picture when painted.
 */
#include "runtime/controls.h"

#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "runtime/units.h"

#include <QApplication>
#include <QPainter>
#include <optional>

namespace runtime {
namespace {

// Empty means that the record names no colour to paint. MenuText is read at call time, so a later
// call can give another colour.
std::optional<QColor> resolve(Colour colour)
{
    switch (colour.kind) {
    case Colour::Kind::Rgb:
        return QColor(colour.red, colour.green, colour.blue);
    case Colour::Kind::MenuText:
        return QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText);
    case Colour::Kind::Default:
    case Colour::Kind::Transparent:
        break;
    }
    return std::nullopt;
}

void place(QWidget &widget, const ControlRecord &record)
{
    widget.setObjectName(QString::fromUtf8(record.name));
    widget.setGeometry(twipsToPixels(record.left, record.top, record.width, record.height));
    if (record.other.tooltip)
        widget.setToolTip(QString::fromUtf8(record.other.tooltip));
    if (record.font.face)
        widget.setFont(toQFont(record.font));
    // An explicit hide() sticks: showing the page later does not bring this child into view.
    if (record.other.flags & Hidden)
        widget.hide();
}

} // namespace

QPointer<QWidget> &pageOfLastPress()
{
    static QPointer<QWidget> page;
    return page;
}

Label::Label(QWidget *page, const ControlRecord &record)
    : Clickable<QLabel>(page)
{
    place(*this, record);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | ((record.other.flags & Centred) ? Qt::AlignHCenter : Qt::AlignLeft));
    setText(QString::fromUtf8(record.content ? record.content : ""));

    // Colours the layout does not set are the platform's label colours, not the page's.
    const QPalette platform = QApplication::palette(this);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, resolve(record.colours.text).value_or(platform.color(QPalette::WindowText)));
    colours.setColor(QPalette::Window, resolve(record.colours.background).value_or(platform.color(QPalette::Window)));
    setPalette(colours);
    // Transparent resolves to nothing, so the palette holds the platform's colour; leaving the
    // fill off is what lets the page show through.
    setAutoFillBackground(record.colours.background.kind != Colour::Kind::Transparent);
}

TextBox::TextBox(QWidget *page, const ControlRecord &record)
    : QLineEdit(page)
    , colours_(record.colours)
    , tabIndex_(record.other.tabIndex)
{
    place(*this, record);
    setAlignment((record.other.flags & Centred) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    // QLineEdit shapes its whole text on every keystroke: 2,048 characters of any script still fit a frame.
    setMaxLength(2048);
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(!(record.other.flags & Disabled));
    applyColours();
}

void TextBox::applyColours()
{
    // Starting from the application's palette, not the box's own, drops the colours of an earlier
    // call.
    QPalette colours = QApplication::palette(this);
    if (const auto text = resolve(colours_.text))
        colours.setColor(QPalette::Text, *text);
    if (const auto background = resolve(colours_.background))
        colours.setColor(QPalette::Base, *background);
    // A disabled box keeps its background, the layout's or the platform's, and shows its text in a
    // grey dark enough for a child to read the score on it.
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    setPalette(colours);
}

Image::Image(QWidget *page, const ControlRecord &record)
    : Clickable<QWidget>(page)
    , picture_(record.content)
{
    place(*this, record);
    // Qt then skips clearing the widget before paintEvent(), so the picture has to cover all of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Image::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    // The scaled picture is kept until the size in device pixels changes: 100 by 50 at ratio 1.5
    // needs 150 by 75.
    if (scaled_.size() != device) {
        scaled_ = runtime::picture(picture_, device);
        // Without the ratio, that image would be drawn 150 by 75 logical pixels large and be cut
        // off.
        scaled_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), scaled_);
}

} // namespace runtime
