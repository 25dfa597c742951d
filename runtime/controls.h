#pragma once
// The three control kinds as real Qt widgets. Each widget is the one source of truth for its
// text, caption, enabled state and visibility.
#include "runtime/layout.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <functional>

namespace runtime {

// The page whose control took the latest press; null once that page has gone.
QPointer<QWidget> &pageOfLastPress();

// Raises Click when the left button is pressed and released over the control. Qt delivers no
// mouse event to a disabled or hidden widget, so neither raises anything.
template <typename Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        pageOfLastPress() = this->window();
        event->accept();
    }
    // Qt sends the second press of a double click as this event to whatever is under the pointer
    // by then. It is a press only on the page that took the first one: a page that the first click
    // brought up must not take the second as a click of its own.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (pageOfLastPress() == this->window())
            mousePressEvent(event);
        else
            event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click && onClick)
            onClick();
    }

private:
    bool pressed_ = false;
};

class Label : public Clickable<QLabel> {
public:
    Label(QWidget *page, const ControlRecord &record);
    QString caption() const { return text(); }
    // A carriage return and line feed start a new line; Qt's plain-text layout breaks there.
    void setCaption(const QString &caption) { setText(caption); }
};

class TextBox : public QLineEdit {
public:
    TextBox(QWidget *page, const ControlRecord &record);
    int tabIndex() const { return tabIndex_; }
    // Resolves the layout's colours again, so that a system colour follows the system's palette.
    void applyColours();

private:
    Colours colours_;
    int tabIndex_;
};

class Image : public Clickable<QWidget> {
public:
    Image(QWidget *page, const ControlRecord &record);
    const char *picture() const { return picture_; }

protected:
    // Drawn the same whether enabled or not.
    void paintEvent(QPaintEvent *event) override;

private:
    const char *picture_;
    QImage scaled_;
};

} // namespace runtime
