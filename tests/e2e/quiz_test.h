#pragma once
// The fixture of the end-to-end tests: a fresh X server and program per test, on its title page,
// and the steps a child takes from page to page.
#include "digits.h"
#include "options.h"
#include "pages.h"
#include "quiz_session.h"
#include "runtime/fonts.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>

namespace e2e {

class QuizTest : public testing::Test {
protected:
    void SetUp() override
    {
        session_ = std::make_unique<QuizSession>(windowManagerUnderTest());
        ASSERT_TRUE(session_->start()) << session_->lastError().toStdString();
        ASSERT_TRUE(waitFor(Page::Title));
    }

    void TearDown() override
    {
        if (session_ && HasFailure()) {
            keepShot("failed");
            std::cout << "program output:\n" << session_->programOutput().toStdString() << '\n';
        }
        session_.reset();
    }

    QuizSession &quiz() { return *session_; }
    const QImage &shot() const { return session_->lastScreenshot(); }

    // Saves the latest screenshot under /tmp/e2e-shots, named after the test and the window manager.
    void keepShot(const char *what)
    {
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        QString name =
            QStringLiteral("%1.%2-%3-%4")
                .arg(test->test_suite_name(), test->name(), quiz().hasWindowManager() ? "openbox" : "bare", what);
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        QDir().mkpath(QStringLiteral("/tmp/e2e-shots"));
        shot().save(QStringLiteral("/tmp/e2e-shots/%1.png").arg(name));
    }

    testing::AssertionResult waitFor(Page page)
    {
        if (quiz().waitUntil([page](const QImage &screen) { return shows(screen, page); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the " << pageName(page) << " did not appear: " << quiz().lastError().toStdString();
    }

    testing::AssertionResult click(const TwipsRect &area)
    {
        if (quiz().clickCentre(area))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << quiz().lastError().toStdString();
    }

    testing::AssertionResult clickAndWaitFor(const TwipsRect &area, Page page)
    {
        testing::AssertionResult clicked = click(area);
        return clicked ? waitFor(page) : clicked;
    }

    // From the title page to the given one, by the way a child would go, leaving every task
    // page on the way by its next picture.
    testing::AssertionResult reach(Page page)
    {
        if (page == Page::Title)
            return testing::AssertionSuccess();
        if (page == Page::About)
            return clickAndWaitFor(title::aboutArea, Page::About);
        testing::AssertionResult on = clickAndWaitFor(title::continueArea, Page::Task1);
        for (Page task : taskPages) {
            if (!on || task == page)
                return on;
            on = moveOn(task);
        }
        return on;
    }

    // Leaves a task page by its next picture for the page that follows it.
    testing::AssertionResult moveOn(Page task)
    {
        const Page follower = task == Page::Task6 ? Page::Results : static_cast<Page>(static_cast<int>(task) + 1);
        return clickAndWaitFor(task::nextPicture(task), follower);
    }

    // The total a task page's score box shows, or none when it shows no number.
    std::optional<int> score(Page page)
    {
        // Every task page's score box has the same font.
        static const DigitReader digits(runtime::toQFont(rowOf(page, taskOf(page).frame.scoreBox).font));
        return digits.read(shot(), task::scoreBox(page).inside(3));
    }

    // Types the answers into the boxes of the page shown one after another, moving on with Tab.
    testing::AssertionResult answer(const QStringList &answers)
    {
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if ((i > 0 && !quiz().key(QStringLiteral("Tab"))) ||
                (!answers[i].isEmpty() && !quiz().typeText(answers[i])))
                return testing::AssertionFailure() << quiz().lastError().toStdString();
        }
        return testing::AssertionSuccess();
    }

    testing::AssertionResult checkAnswers(Page page = Page::Task1)
    {
        testing::AssertionResult clicked = click(task::checkPicture(page));
        if (!clicked)
            return clicked;
        const QRect box = task::scoreBox(page).inside(3);
        if (quiz().waitUntil([&](const QImage &screen) { return !glyphRuns(screen, box).isEmpty(); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no score appeared: " << quiz().lastError().toStdString();
    }

    testing::AssertionResult exitsNormally()
    {
        const ExitResult exit = quiz().waitForExit();
        if (!exit.ended)
            return testing::AssertionFailure() << "the program is still running";
        if (exit.crashed)
            return testing::AssertionFailure() << "the program crashed";
        if (exit.code != 0)
            return testing::AssertionFailure() << "the program exited with " << exit.code;
        return testing::AssertionSuccess();
    }

private:
    std::unique_ptr<QuizSession> session_;
};

} // namespace e2e
