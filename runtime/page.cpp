#include "runtime/page.h"

#include "runtime/page_registry.h"
#include "runtime/pictures.h"
#include "runtime/units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

namespace runtime {

Page::Page(PageRegistry &registry, const PageRecord &record)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , registry_(registry)
    , record_(record)
    , scale_(pageScale(record))
{
    setObjectName(QString::fromUtf8(record.name));
    setWindowTitle(QString());
    if (record.background.kind == Colour::Kind::Rgb) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window,
                         QColor(record.background.red, record.background.green, record.background.blue));
        setPalette(colours);
        setAutoFillBackground(true);
    }

    // Built back to front, so that each control lies over those listed after it.
    for (const ControlRecord &row : record.controls | std::views::reverse) {
        switch (row.kind) {
        case ControlKind::Label:
            new Label(this, row, scale_);
            break;
        case ControlKind::TextBox:
            focusOrder_.push_back(new TextBox(this, row, scale_));
            break;
        case ControlKind::Image:
            new Image(this, row, scale_);
            break;
        }
    }

    std::ranges::stable_sort(focusOrder_, {}, &TextBox::tabIndex);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

// The controls have no meta-object of their own, so findChild cannot tell their kinds apart.
template <typename Control>
Control &Page::control(const char *name, const char *kind) const
{
    auto *found = dynamic_cast<Control *>(findChild<QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly));
    if (!found)
        throw std::invalid_argument(std::string(record_.name) + " has no " + kind + " named " + name);
    return *found;
}

Label &Page::label(const char *name) const { return control<Label>(name, "Label"); }
TextBox &Page::textBox(const char *name) const { return control<TextBox>(name, "TextBox"); }
Image &Page::image(const char *name) const { return control<Image>(name, "Image"); }

void Page::onClick(const char *name, std::function<void()> handler)
{
    auto *target = findChild<QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (auto *label = dynamic_cast<Label *>(target))
        label->onClick = std::move(handler);
    else if (auto *image = dynamic_cast<Image *>(target))
        image->onClick = std::move(handler);
    else
        throw std::invalid_argument(std::string(record_.name) + " has no label or image " + name);
}

void Page::present()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a window manager nothing maximises a window, so it is given the screen's area too.
    if (screen)
        setGeometry(screen->availableGeometry());
    showMaximized();
    raise();
    // Under a bare X server nothing activates a new window; ask for the keyboard.
    activateWindow();
    const auto first = std::ranges::find_if(focusOrder_, &QWidget::isEnabled);
    if (first != focusOrder_.end())
        (*first)->setFocus(Qt::OtherFocusReason);
}

void Page::whenOnScreen(std::function<void()> then)
{
    onScreen_ = std::move(then);
    handOverIfOnScreen();
}

void Page::handOverIfOnScreen()
{
    if (!onScreen_ || !painted_ || !isActiveWindow())
        return;
    // After the paint event the frame still has to reach the screen; a queued call comes after.
    QTimer::singleShot(0, this, [this] {
        if (auto then = std::exchange(onScreen_, nullptr))
            then();
    });
}

bool Page::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { handOverIfOnScreen(); });
    // Windows hear of a new system palette; the boxes' system colours follow it.
    if (event->type() == QEvent::ApplicationPaletteChange)
        for (TextBox *box : focusOrder_)
            box->applyColours();
    return QWidget::event(event);
}

void Page::paintEvent(QPaintEvent *)
{
    painted_ = true;
    handOverIfOnScreen();
    if (!record_.picture)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
    painter.drawImage(QPoint(0, 0), picture(record_.picture));
}

void Page::closeEvent(QCloseEvent *event)
{
    event->ignore();
    registry_.closeRequested(*this);
}

} // namespace runtime
