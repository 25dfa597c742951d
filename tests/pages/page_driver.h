#pragma once
// Drives pages as a child would: clicks at the real position of a control and keys sent to the
// window, so that Qt's own hit testing and focus decide what receives them.
#include "runtime/page_registry.h"

#include <QPoint>
#include <QString>
#include <gtest/gtest.h>

namespace testing_pages {

// The centre of a control, in its page's coordinates.
QPoint centreOf(const runtime::Page &page, const char *control);

void clickAt(runtime::Page &page, QPoint position);
void click(runtime::Page &page, const char *control);
// The second click of a double click, on the page now under the pointer: within Qt's double-click
// interval of the click sent last.
void clickAgainAt(runtime::Page &page, QPoint position);
void typeText(runtime::Page &page, const QString &text);
void pressKey(runtime::Page &page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The name of the control that holds the keyboard focus, or empty.
QString focusedControl();
// Delivers the deferred deletions of unloaded pages.
void settle();

// A registry holding every page of the quiz, with the program's end recorded instead of quitting.
class QuizTest : public testing::Test {
protected:
    QuizTest();
    ~QuizTest() override;

    // The page now on screen under that name; fails the test when it is not shown.
    runtime::Page &shown(const char *name);
    // Whether a page of that name is loaded.
    bool isShown(const char *name) const;
    void startAt(const char *name);
    // Leaves each task page shown by its next picture, without a check, until `name` is shown.
    void leaveTasksUntil(const char *name);

    runtime::PageRegistry pages;
    bool ended = false;
};

} // namespace testing_pages
