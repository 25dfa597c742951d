/*
 * Drives the quiz's pages in tests by sending mouse and key events to a page's window, so that the
 * program's own hit testing and focus decide which control receives them. QuizTest registers the
 * pages, sets the shared total to zero and notes in a flag when the program ends. Tests show a
 * page with startAt() and fetch it with shown(), which waits until its window can take input;
 * events should be sent only after that.
 */
#include "tests/pages/page_driver.h"

#include "app/quiz_pages.h"
#include "attempt/module1.h"
#include "tasks/task_pages.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

namespace testing_pages {

// The centre is in the coordinates of the control's parent, which fits a click on the window as
// long as the control lies directly on the page. An unknown name fails the test but still returns
// (0, 0), so a click that follows lands in the page's top left corner.
QPoint centreOf(const runtime::Page &page, const char *control)
{
    auto *widget = page.findChild<QWidget *>(control);
    EXPECT_NE(widget, nullptr) << control;
    return widget ? widget->geometry().center() : QPoint();
}

void clickAt(runtime::Page &page, QPoint position)
{
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, position);
}

void click(runtime::Page &page, const char *control) { clickAt(page, centreOf(page, control)); }

// Taking the interval off again brings this click close enough to the one before for Qt to see a
// double click. It belongs right after a click at the same place.
void clickAgainAt(runtime::Page &page, QPoint position)
{
    // QTest moves its clock past the interval after every click, so that clicks stay single.
    QTest::lastMouseTimestamp -= QGuiApplication::styleHints()->mouseDoubleClickInterval();
    clickAt(page, position);
}

void typeText(runtime::Page &page, const QString &text)
{
    // Letters beyond Latin-1 have no key of QTest's; they arrive as the text of an unknown key.
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(page.windowHandle(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, page.windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pressKey(runtime::Page &page, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(page.windowHandle(), key, modifiers);
}

QString focusedControl()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Objects given to deleteLater() normally go when the event loop runs again. This deletes them at
// once, whichever object they are.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QuizTest::QuizTest()
    : pages([this] { ended = true; })
{
    addQuizPages(pages);
    // The total is a global and outlives each test, so the last test's score would otherwise carry
    // over.
    module1::TotalScore = 0;
}

QuizTest::~QuizTest() { settle(); }

bool QuizTest::isShown(const char *name) const
{
    const runtime::Page *page = pages.reference(name);
    return page && page->isVisible();
}

// A reference cannot stand for a missing page, so this throws and the test stops there instead of
// sending events to nothing.
runtime::Page &QuizTest::shown(const char *name)
{
    runtime::Page *page = pages.reference(name);
    if (!page || !page->isVisible()) {
        ADD_FAILURE() << name << " is not shown";
        throw std::runtime_error(std::string(name) + " is not shown");
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
    EXPECT_TRUE(QTest::qWaitForWindowActive(page));
    return *page;
}

void QuizTest::startAt(const char *name) { pages.show(name); }

void QuizTest::leaveTasksUntil(const char *name)
{
    // Follows the order of the task table and passes over tasks not on the screen, so it may start
    // from any task. The target is looked for before each click, and once more at the end for a
    // page that follows the last task.
    for (const tasks::TaskDefinition *task : tasks::taskPages()) {
        if (isShown(name))
            return;
        if (isShown(task->layout.name))
            click(shown(task->layout.name), task->frame.nextPicture);
    }
    EXPECT_TRUE(isShown(name)) << name << " is not reached by leaving the tasks";
}

} // namespace testing_pages
